#pragma once
// A word processor with the component loaded and attached, and one blank
// document active.
#include <gtest/gtest.h>

#include <functional>

#include "host/bar_access.h"
#include "host/command_bar.h"
#include "host/command_bar_items.h"
#include "host/host_services.h"
#include "host/module.h"
#include "word/model/application.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/shell/platform.h"
#include "tests/common/raised.h"

namespace host::testing {

// The first visible bar 企业标准2 of a document.
inline word::CommandBar& StandardBarOf(word::Application& app, word::Document& d) {
  for (auto* bar : app.Platform().CommandBars().Of(KeyOf(d)))
    if (bar->Name == kStandardBarName && bar->Visible) return *bar;
  throw std::runtime_error("no visible bar");
}

class HostTest : public ::testing::Test {
 protected:
  HostTest() : module(app), doc(app.Documents().Add()) {
    module.AttachWordApp();
    AttachHostServices(module);
  }

  word::DialogHost& Host() { return app.Platform().Host(); }
  word::CommandBars& Bars() { return app.Platform().CommandBars(); }

  // The document's bars named 企业标准2.
  std::vector<word::CommandBar*> StandardBars() {
    std::vector<word::CommandBar*> found;
    for (auto* bar : Bars().Of(KeyOf(doc)))
      if (bar->Name == kStandardBarName) found.push_back(bar);
    return found;
  }
  word::CommandBar& Bar() {
    auto bars = StandardBars();
    if (bars.empty()) throw std::runtime_error("no bar");
    return *bars.front();
  }
  word::CommandBarControl& Popup(std::u16string_view caption) {
    return Bar().Controls().Item(caption);
  }
  word::CommandBarControl& PageItem(std::u16string_view pageWord, std::u16string_view tag) {
    auto& page = ControlsOf(ControlsOf(Popup(kInsertPopup)).Item(pageWord));
    auto* item = FindByTag(page, tag);
    if (!item) throw std::runtime_error("no page item");
    return *item;
  }
  word::CommandBarControl& OtherStyleItem(std::u16string_view caption) {
    return ControlsOf(Popup(kOtherStylePopup)).Item(caption);
  }
  word::CommandBarComboBox& WritingModeList() {
    return AsComboBox(*Bar().FindControl(kControlDropDown, kBzListTag));
  }
  // Marks the whole main text with a bookmark.
  void Mark(const word::Text& name) { doc.Bookmarks().Add(name, doc.Content()); }
  // The number f raises (0 when it raises nothing), and its description.
  static int Raised(const std::function<void()>& f, word::Text* description = nullptr) {
    return testing_support::Raised(f, description);
  }

  word::Application app;
  Module module;
  word::Document& doc;
};

}  // namespace host::testing
