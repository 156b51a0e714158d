#include "host/command_bar.h"

#include <vector>

#include "host/bar_access.h"
#include "host/module.h"
#include "structure/bookmark_names.h"
#include "structure/parts.h"
#include "structure/section_role.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/steps.h"

namespace host {
namespace {

using word::CommandBar;
using word::CommandBarControl;
using word::CommandBarControls;
using word::Step;
using word::Text;

// Each property is written on its own: one that cannot be written costs only
// that property.
void WriteEach(const std::vector<Step>& steps) { word::RunSteps(steps); }

// The controls of the bar's popup with that caption; raises when missing.
CommandBarControls& PopupControls(CommandBar& bar, const Text& caption) {
  return ControlsOf(bar.Controls().Item(caption));
}

// A new button's fields, in the order they are written. A button on the bar
// also takes a tag; one in a popup also takes its enabled state. Built-in
// controls keep their own tooltip, state and command.
void WriteButtonFields(CommandBarControl& c, const CmdBarItem& item, bool onBar) {
  bool own = item.Id == 0;
  std::vector<Step> steps;
  if (item.BeginGroup) steps.push_back([&] { c.BeginGroup = true; });
  steps.push_back([&] { c.Caption = item.Caption; });
  steps.push_back([&] { SetStyle(c, item.Style); });
  if (own) {
    steps.push_back([&] { c.TooltipText = item.TooltipText; });
    steps.push_back([&] { SetState(c, item.State); });
  }
  if (onBar && !item.Tag.empty()) steps.push_back([&] { c.Tag = item.Tag; });
  if (!item.ShortcutText.empty()) steps.push_back([&] { SetShortcutText(c, item.ShortcutText); });
  if (own) steps.push_back([&] { c.OnAction = item.OnAction; });
  steps.push_back([&] { c.Visible = true; });
  if (!onBar) steps.push_back([&] { c.Enabled = item.Enabled; });
  WriteEach(steps);
}

void AddBarButtons(CommandBar& bar) {
  for (const auto& item : BarButtonItems()) AddBarButton(item, bar);
}

void AddTopPopups(CommandBar& bar) {
  for (const auto& item : TopPopupItems()) AddBarPopup(item, bar);
}

void AddOtherStyleButtons(CommandBar& bar) {
  for (const auto& item : OtherStyleItems()) AddPopupButton(item, kOtherStylePopup, bar);
}

void AddLastLineButton(CommandBar& bar, word::Document& doc) {
  bool hasLastLine = doc.Bookmarks().Exists(structure::kLastLineBookmark);
  AddPopupButton(LastLineItem(hasLastLine), kOtherStylePopup, bar);
}

void AddHelpButtons(CommandBar& bar) {
  for (const auto& item : HelpItems()) AddPopupButton(item, kHelpPopup, bar);
}

void AddInsertSubPopups(CommandBar& bar) {
  for (const auto& item : InsertSubPopupItems()) AddSubPopup(item, kInsertPopup, bar);
}

void AddContentsItems(word::Document& doc, CommandBar& bar) {
  bool present = false;
  word::TryStep([&] {
    present = structure::PartPresent(doc, structure::SectionRole::Contents);
  });
  const Text pageWord = structure::InfoOf(structure::OptionalPage::Contents).pageWord;
  word::RunSteps({
      [&] { AddOrUpdateInsertItem(ContentsInsertItem(present), pageWord, bar); },
      [&] { AddOrUpdateInsertItem(ContentsDeleteItem(present), pageWord, bar); },
  });
}

void AddPageItems(const PageItems& page, word::Document& doc, CommandBar& bar) {
  // A part counts only where its bookmark stands in the main text, as the
  // page commands find it.
  bool present = structure::PartPresent(doc, structure::InfoOf(page.Page).role);
  AddOrUpdateInsertItem(PageInsertItem(page, present), PageWordOf(page), bar);
  AddOrUpdateInsertItem(PageDeleteItem(page, present), PageWordOf(page), bar);
}

}  // namespace

void AddBarButton(const CmdBarItem& item, CommandBar& bar) {
  if (bar.Controls().Find(item.Caption)) return;
  CommandBarControl* c = nullptr;
  word::TryStep([&] { c = &bar.Controls().Add(kControlButton, item.Id); });
  if (c) WriteButtonFields(*c, item, /*onBar=*/true);
}

void AddBarPopup(const CmdBarItem& item, CommandBar& bar) {
  if (bar.Controls().Find(item.Caption)) return;
  CommandBarControl& c = bar.Controls().Add(kControlPopup, 0, item.Before);
  if (item.BeginGroup) c.BeginGroup = true;
  c.Caption = item.Caption;
  c.TooltipText = item.TooltipText;
  c.Visible = item.Visible;
}

void AddSubPopup(const CmdBarItem& item, const Text& popupCaption, CommandBar& bar) {
  CommandBarControls& controls = PopupControls(bar, popupCaption);
  if (controls.Find(item.Caption)) return;
  CommandBarControl& c = controls.Add(kControlPopup, item.Id);
  if (item.BeginGroup) c.BeginGroup = true;
  c.Caption = item.Caption;
  if (item.Id != 0)
    SetStyle(c, item.Style);
  else
    c.TooltipText = item.TooltipText;
  if (!item.ShortcutText.empty()) SetShortcutText(c, item.ShortcutText);
  if (item.Id == 0) c.OnAction = item.OnAction;
  c.Visible = true;
}

void AddPopupButton(const CmdBarItem& item, const Text& popupCaption, CommandBar& bar) {
  CommandBarControls* controls = nullptr;
  word::TryStep([&] { controls = &PopupControls(bar, popupCaption); });
  if (!controls || controls->Find(item.Caption)) return;
  CommandBarControl* c = nullptr;
  word::TryStep([&] { c = &controls->Add(kControlButton, item.Id); });
  if (c) WriteButtonFields(*c, item, /*onBar=*/false);
}

void AddOrUpdateInsertItem(const CmdBarItem& item, const Text& pageWord, CommandBar& bar) {
  CommandBarControls* controls = nullptr;
  word::TryStep([&] { controls = &ControlsOf(PopupControls(bar, kInsertPopup).Item(pageWord)); });
  if (!controls) return;
  if (CommandBarControl* found = FindByTag(*controls, item.Tag)) {
    found->Enabled = item.Enabled;
    found->Caption = item.Caption;
    return;
  }
  CommandBarControl* c = nullptr;
  word::TryStep([&] { c = &controls->Add(kControlButton, 0); });
  if (!c) return;
  std::vector<Step> steps;
  if (item.BeginGroup) steps.push_back([&] { c->BeginGroup = true; });
  steps.push_back([&] { c->Tag = item.Tag; });
  steps.push_back([&] { c->Caption = item.Caption; });
  steps.push_back([&] { SetStyle(*c, item.Style); });
  steps.push_back([&] { c->TooltipText = item.TooltipText; });
  steps.push_back([&] { SetState(*c, item.State); });
  if (!item.ShortcutText.empty()) steps.push_back([&] { SetShortcutText(*c, item.ShortcutText); });
  steps.push_back([&] { c->Enabled = item.Enabled; });
  steps.push_back([&] { c->OnAction = item.OnAction; });
  steps.push_back([&] { c->Visible = true; });
  WriteEach(steps);
}

void AddListSelectCombo(CommandBar& bar) {
  const ListSelectCombo& spec = WritingModeCombo();
  if (FindByTag(bar.Controls(), spec.Tag)) return;
  word::CommandBarComboBox* c = nullptr;
  word::TryStep([&] { c = &AsComboBox(bar.Controls().Add(kControlDropDown, 0, spec.Before)); });
  if (!c) return;
  std::vector<Step> steps{
      [&] { c->BeginGroup = true; },
      [&] { c->Caption = spec.Caption; },
      [&] { c->Tag = spec.Tag; },
      [&] { c->Width = spec.Width; },
      [&] { c->Style = spec.Style; },
      [&] { c->TooltipText = spec.TooltipText; },
      [&] { c->Visible = true; },
      [&] { c->OnAction = spec.OnAction; },
  };
  for (std::size_t i = 0; i < spec.Items.size(); ++i)
    steps.push_back([&, i] { c->AddItem(spec.Items[i], static_cast<int>(i) + 1); });
  steps.push_back([&] { c->DropDownLines = spec.DropDownLines; });
  steps.push_back([&] { c->DropDownWidth = spec.DropDownWidth; });
  steps.push_back([&] { c->SetListIndex(spec.ListIndex); });
  WriteEach(steps);
}

void BuildCommandBar(Module& m, word::Document& doc) {
  word::CommandBars* bars = nullptr;
  word::TryStep([&] { bars = &AllBars(m); });
  if (!bars) return;
  bars->SetCustomizationContext(KeyOf(doc));
  // The earliest version of the word processor makes no test and always adds the bar.
  if (m.gNotWord97) {
    for (CommandBar* existing : bars->Of(KeyOf(doc)))
      if (existing->Name == kStandardBarName) return;
  }
  CommandBar* bar = nullptr;
  word::TryStep([&] { bar = &bars->Add(kStandardBarName, 1, true); });
  if (!bar) return;
  bar->Visible = true;
  CommandBar& b = *bar;
  word::RunSteps({
      [&] { AddBarButtons(b); },
      [&] { AddTopPopups(b); },
      [&] { AddOtherStyleButtons(b); },
      [&] { AddLastLineButton(b, doc); },
      [&] { AddHelpButtons(b); },
      [&] { AddListSelectCombo(b); },
      [&] { AddInsertSubPopups(b); },
      [&] { AddContentsItems(doc, b); },
  });
  for (const auto& page : PlainPageItems()) word::TryStep([&] { AddPageItems(page, doc, b); });
}

}  // namespace host
