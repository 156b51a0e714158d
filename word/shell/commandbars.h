#pragma once
// Command bars: the application's bars and the bars that belong to a document
// (added while the customization context is that document). Bars hold
// controls: buttons, drop-downs and popups with controls of their own. The
// user's click on a control runs its OnAction macro through the add-ins'
// macro tables; built-in controls (a non-zero id) run the built-in command
// (builtin_commands.h).
#include <functional>
#include <memory>
#include <vector>

#include "word/model/shell_hooks.h"
#include "word/model/text.h"

namespace word {

class Platform;
class CommandBar;
class CommandBarControls;

namespace cb {
// Control types.
inline constexpr int kButton = 1;
inline constexpr int kDropDown = 3;
inline constexpr int kComboBox = 4;
inline constexpr int kPopup = 10;
// Bar positions.
inline constexpr int kTop = 1;
// Button styles.
inline constexpr int kStyleDefault = 0;
inline constexpr int kStyleIcon = 1;
inline constexpr int kStyleCaption = 2;
// Built-in controls this layer knows.
inline constexpr int kEquationEditor = 26;
inline constexpr int kSuperscript = 57;
inline constexpr int kSubscript = 58;
}  // namespace cb

class CommandBarControl {
 public:
  virtual ~CommandBarControl();
  CommandBarControl(const CommandBarControl&) = delete;
  CommandBarControl& operator=(const CommandBarControl&) = delete;

  int Type() const { return type_; }
  int Id() const { return id_; }
  bool BuiltIn() const { return id_ != 0; }
  // The bar the control sits on, at whatever depth.
  CommandBar& Bar() const { return bar_; }

  Text Caption;
  Text Tag;
  Text TooltipText;
  Text OnAction;
  bool BeginGroup = false;
  bool Visible = true;
  bool Enabled = true;
  int Width = 0;

  // The user clicks the control: its OnAction macro runs (a built-in control
  // runs its built-in command). Raises when the control is disabled or hidden.
  virtual void UserClick();

 protected:
  CommandBarControl(CommandBar& bar, int type, int id);
  // Runs the control's action without the user checks.
  void Execute();

 private:
  CommandBar& bar_;
  int type_;
  int id_;
};

class CommandBarButton : public CommandBarControl {
 public:
  CommandBarButton(CommandBar& bar, int id) : CommandBarControl(bar, cb::kButton, id) {}
  int Style = cb::kStyleDefault;
  int State = 0;  // 0 up, -1 down
  Text ShortcutText;
};

// A drop-down (or combo box): its list positions are 1-based, 0 is none.
class CommandBarComboBox : public CommandBarControl {
 public:
  CommandBarComboBox(CommandBar& bar, int type) : CommandBarControl(bar, type, 0) {}
  // index 0 appends; otherwise the item goes in at that 1-based position.
  void AddItem(const word::Text& text, int index = 0);
  void RemoveItem(int index);
  void Clear();
  const word::Text& List(int index) const;  // raises out of range
  int ListCount() const { return static_cast<int>(items_.size()); }
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);  // 0..ListCount; raises otherwise
  word::Text Text() const;             // the chosen item, "" when none
  int Style = 0;
  int DropDownLines = 0;
  int DropDownWidth = 0;
  // The user picks an item (1-based): ListIndex is set first, then OnAction runs.
  void UserPick(int index);
  void UserPick(const word::Text& item);

 private:
  std::vector<word::Text> items_;
  int listIndex_ = 0;
};

class CommandBarPopup : public CommandBarControl {
 public:
  explicit CommandBarPopup(CommandBar& bar);
  ~CommandBarPopup() override;
  CommandBarControls& Controls() { return *controls_; }
  const CommandBarControls& Controls() const { return *controls_; }
  // Opening a popup only shows its controls.
  void UserClick() override;

 private:
  std::unique_ptr<CommandBarControls> controls_;
};

class CommandBarControls {
 public:
  explicit CommandBarControls(CommandBar& bar) : bar_(bar) {}
  int Count() const { return static_cast<int>(controls_.size()); }
  CommandBarControl& Item(int index) const;  // 1-based; raises out of range
  // The first control with that caption (exact); raises when there is none.
  CommandBarControl& Item(TextView caption) const;
  CommandBarControl* Find(TextView caption) const;
  // type 1 button, 3 drop-down, 4 combo box, 10 popup; a non-zero id adds the
  // built-in control of that id; before (1-based) inserts there, 0 appends.
  CommandBarControl& Add(int type, int id = 0, int before = 0);
  void Delete(const CommandBarControl& control);

  auto begin() const { return controls_.begin(); }
  auto end() const { return controls_.end(); }

 private:
  CommandBar& bar_;
  std::vector<std::unique_ptr<CommandBarControl>> controls_;
};

class CommandBar {
 public:
  CommandBar(Platform& platform, Text name, int position, bool temporary, DocumentKey context);
  CommandBar(const CommandBar&) = delete;
  CommandBar& operator=(const CommandBar&) = delete;

  Text Name;
  bool Visible = false;
  bool Enabled = true;
  int Position() const { return position_; }
  bool Temporary() const { return temporary_; }
  // nullptr: an application bar; otherwise the document it belongs to.
  DocumentKey Context() const { return context_; }
  CommandBarControls& Controls() { return controls_; }
  const CommandBarControls& Controls() const { return controls_; }
  // Top-level only: the first control of that type and tag, nullptr when absent.
  CommandBarControl* FindControl(int type, TextView tag) const;
  Platform& Owner() const { return platform_; }

 private:
  Platform& platform_;
  int position_;
  bool temporary_;
  DocumentKey context_;
  CommandBarControls controls_;
};

class CommandBars {
 public:
  // Starts with the application bars "Menu Bar" (visible), "Standard",
  // "Formatting" (both visible) and "Text Box" (hidden).
  explicit CommandBars(Platform& platform);
  CommandBars(const CommandBars&) = delete;
  CommandBars& operator=(const CommandBars&) = delete;

  // Where Add puts new bars: nullptr for the application, or a document.
  DocumentKey CustomizationContext() const { return context_; }
  void SetCustomizationContext(DocumentKey doc) { context_ = doc; }

  // A new bar (hidden, like a new bar of the word processor) in the context.
  CommandBar& Add(Text name, int position = cb::kTop, bool temporary = false);

  // The application's bars, then those of `doc` (when given), in the order
  // they were added. Two bars may share a name.
  std::vector<CommandBar*> Of(DocumentKey doc = nullptr) const;
  // The first bar of that name in Of(doc); raises when there is none.
  CommandBar& Item(TextView name, DocumentKey doc = nullptr) const;
  // The document is gone: its bars go with it.
  void RemoveDocument(DocumentKey doc);
  void Delete(const CommandBar& bar);

 private:
  Platform& platform_;
  DocumentKey context_ = nullptr;
  std::vector<std::unique_ptr<CommandBar>> bars_;
};

// The caption a built-in control starts with; "" for ids this layer lacks.
Text BuiltInControlCaption(int id);

}  // namespace word
