#pragma once
// A document window: its state, scroll bars and rulers, and the view flags of
// the window and of its active pane.
#include "word/model/text.h"

namespace word {

namespace view {
inline constexpr int kNormal = 1;
inline constexpr int kOutline = 2;
inline constexpr int kPage = 3;
}  // namespace view

namespace window_state {
inline constexpr int kNormal = 0;
inline constexpr int kMaximize = 1;
inline constexpr int kMinimize = 2;
}  // namespace window_state

struct View {
  int Type = view::kNormal;
  int SplitSpecial = 0;  // 0: no special pane (footnotes, headers...) shown
  bool ShowAnimation = true;
  bool ShowPicturePlaceHolders = false;
  bool ShowFieldCodes = false;
  bool ShowBookmarks = false;
  int FieldShading = 2;  // 0 never, 1 always, 2 when selected
  bool ShowTabs = false;
  bool ShowSpaces = false;
  bool ShowParagraphs = false;
  bool ShowHyphens = false;
  bool ShowHiddenText = false;
  bool ShowAll = false;
  bool ShowDrawings = true;
  bool ShowObjectAnchors = false;
  bool ShowTextBoundaries = true;
  bool ShowHighlight = true;
  bool ShowOptionalBreaks = false;
};

// Without a special pane the active pane shows the window's own view; with
// one (View().SplitSpecial not 0) the active pane is that pane, with its view.
class Pane {
 public:
  explicit Pane(struct View& view) : view_(&view) {}
  struct View& View() { return *view_; }

 private:
  struct View* view_;
};

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int WindowState = window_state::kNormal;
  bool DisplayHorizontalScrollBar = true;
  bool DisplayVerticalScrollBar = true;
  bool DisplayVerticalRuler = false;
  bool DisplayScreenTips = true;
  struct View& View() { return view_; }
  Pane ActivePane() { return Pane(view_.SplitSpecial == 0 ? view_ : specialPane_); }

 private:
  struct View view_;
  struct View specialPane_;
};

}  // namespace word
