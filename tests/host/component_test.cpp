#include <vector>

#include "host/bz_bas_part20.h"
#include "host/registration.h"
#include "host_fixture.h"
#include "word/shell/addins.h"
#include "word/model/error.h"
#include "word/system/registry.h"

namespace host::testing {
namespace {

using word::Text;

class ComponentTest : public HostTest {
 protected:
  ComponentTest() { RegisterComponent(app.Platform().Registry(), module); }
};

TEST_F(ComponentTest, FortyFiveMethodsInInterfaceOrder) {
  auto methods = InterfaceMethods();
  ASSERT_EQ(methods.size(), 45u);
  EXPECT_EQ(Text(methods[0].Name), u"gApplyLx");
  EXPECT_EQ(Text(methods[11].Name), u"gBzListSelect");
  EXPECT_EQ(Text(methods[18].Name), u"gApplyBzT0");
  EXPECT_EQ(Text(methods[42].Name), u"gAutoExit");
  EXPECT_EQ(Text(methods[44].Name), u"wdMain");
}

TEST_F(ComponentTest, MacroTableOfTheGlobalTemplate) {
  auto macros = GlobalTemplateMacros();
  auto find = [&](const Text& name) -> const word::TemplateMacro* {
    for (const auto& m : macros) {
      if (m.name == name) return &m;
    }
    return nullptr;
  };
  ASSERT_NE(find(u"ApplyfigureT"), nullptr);
  EXPECT_EQ(find(u"ApplyfigureT")->methods, (std::vector<Text>{u"gApplyfigureT"}));
  EXPECT_EQ(find(u"FileSaveAs")->methods, (std::vector<Text>{u"gFileSaveAs"}));
  EXPECT_EQ(find(u"AutoExec")->methods, (std::vector<Text>{u"bzContent", u"wdMain"}));
  EXPECT_EQ(find(u"AutoExit")->methods, (std::vector<Text>{u"gAutoExit"}));
  EXPECT_EQ(macros.size(), 32u + 10u + 2u);
}

TEST_F(ComponentTest, CreatedByIdentifierAndCalledByName) {
  BuildCommandBar(module, doc);
  auto object = app.Platform().Registry().Create(word::kComponentProgId);
  object->Invoke(u"gApplyBzT0");
  EXPECT_EQ(doc.Paragraphs().Item(1).Style().NameLocal(), u"段");
  EXPECT_EQ(Raised([&] { object->Invoke(u"gNoSuchThing"); }), word::err::kNoSuchMethod);
}

TEST_F(ComponentTest, BarMacrosReachTheClass) {
  app.Platform().AddIns().Add(host::kGlobalTemplateName, host::GlobalTemplateMacros());
  BuildCommandBar(module, doc);
  Bar().Controls().Item(u"段").UserClick();
  EXPECT_EQ(doc.Paragraphs().Item(1).Style().NameLocal(), u"段");
  // Every macro a control of the bar runs exists in the template.
  std::vector<const word::CommandBarControls*> pending{&Bar().Controls()};
  while (!pending.empty()) {
    const auto* controls = pending.back();
    pending.pop_back();
    for (const auto& c : *controls) {
      if (auto* popup = dynamic_cast<word::CommandBarPopup*>(c.get())) {
        pending.push_back(&popup->Controls());
      } else if (!c->OnAction.empty()) {
        EXPECT_NE(app.Platform().AddIns().FindMacro(c->OnAction), nullptr)
            << word::ToUtf8(c->OnAction);
      }
    }
  }
}

}  // namespace
}  // namespace host::testing
