#include "styles/park_selection.h"

#include <algorithm>
#include <array>

#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/scope_guard.h"

namespace styles {
namespace {

constexpr std::array<Name, 4> kParkingStyles{kPara, kClauses[0], kChapter, kNormal};

bool IsParkingStyle(const word::Paragraph& paragraph) {
  word::Style style = paragraph.Style();
  if (style.IsNothing()) return false;
  word::Text name = style.NameLocal();
  return std::find(kParkingStyles.begin(), kParkingStyles.end(), name) != kParkingStyles.end();
}

void Park(word::Application& app) {
  word::Document& doc = app.ActiveDocument();
  if (doc.Bookmarks().Exists(u"DWBZ")) {
    doc.Bookmarks().Item(u"DWBZ").Select();
    return;
  }
  word::Selection& selection = app.Selection();
  word::Range section = selection.Sections().First().Range();
  section.Select();
  word::Paragraphs paragraphs = section.Paragraphs();
  // The four styles rank alike: the earliest paragraph in any of them wins.
  for (int i = 1; i <= paragraphs.Count(); ++i) {
    word::Paragraph paragraph = paragraphs.Item(i);
    if (IsParkingStyle(paragraph)) {
      paragraph.Range().Select();
      return;
    }
  }
}

}  // namespace

ParkSelection::ParkSelection(word::Application& app) {
  held_.emplace(app.Selection().Range());
  word::ScopeGuard giveBack([this] { held_->Select(); });
  Park(app);
  giveBack.Dismiss();
}

ParkSelection::~ParkSelection() {
  try {
    held_->Select();
  } catch (...) {
    // The document went away meanwhile: there is no selection to give back.
  }
}

}  // namespace styles
