/*
 * Tests command bars, their controls, the component registry and template macros, all reached
 * through an Application's Platform. The fixture registers a factory under kComponentProgId whose
 * objects append each invoked method name to the shared calls vector. It also loads one template
 * whose macros each map to that ProgId and a list of methods. A button click, a drop-down pick or
 * a macro run is then checked by the names that land in calls. Document bars are added after the
 * customization context is set to a document key, and the tests check that they appear only in
 * that document's list and go when it is removed or closed.
 */
#include "word/shell/commandbars.h"

#include <gtest/gtest.h>

#include "word/shell/addins.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/shell/dialog_host.h"
#include "word/model/error.h"
#include "word/shell/platform.h"
#include "word/system/registry.h"
#include "word/shell/window.h"

namespace {

using word::Text;

// Stands in for the system's class: records the methods called by name.
class RecordingObject : public word::AutomationObject {
 public:
  // Holds a reference, not a copy, so the vector must outlive every object the factory makes; the
  // fixture's calls member does.
  explicit RecordingObject(std::vector<Text>& calls) : calls_(calls) {}
  void Invoke(word::TextView method) override {
    // Raising before recording keeps a failed method out of calls; the registry test expects this
    // error to carry number 438.
    if (method == u"gBroken") word::Raise(word::err::kNoSuchMethod);
    calls_.emplace_back(method);
  }

 private:
  std::vector<Text>& calls_;
};

class CommandBarTest : public ::testing::Test {
 protected:
  CommandBarTest() {
    // The factory captures this, so each Create gives a fresh recorder writing into the fixture's
    // calls.
    platform.Registry().Register(word::kComponentProgId,
                                 [this] { return std::make_unique<RecordingObject>(calls); });
    // Each macro names a ProgId and the methods invoked on a new object in order, so AutoExec
    // yields two entries.
    platform.AddIns().Add(u"BZMAIN20.DOT", {{u"ApplyBzT1", word::kComponentProgId, {u"gApplyBzT1"}},
                                            {u"BzListSelect", word::kComponentProgId, {u"gBzListSelect"}},
                                            {u"AutoExec", word::kComponentProgId, {u"bzContent", u"wdMain"}}});
  }
  // The bar belongs to whichever document the context was set to just before Add; calling this
  // twice adds a second bar of the same name.
  word::CommandBar& DocumentBar(word::DocumentKey doc) {
    auto& bars = platform.CommandBars();
    bars.SetCustomizationContext(doc);
    auto& bar = bars.Add(u"企业标准2", word::cb::kTop, true);
    bar.Visible = true;
    return bar;
  }

  word::Application app;
  word::Platform& platform = app.Platform();
  std::vector<Text> calls;
  // Only the addresses of these two ints are used, as document keys; their values are never read.
  int docA = 0;
  int docB = 0;
};

TEST_F(CommandBarTest, DocumentBarsBelongToTheirDocumentOnly) {
  DocumentBar(&docA);
  DocumentBar(&docA).Visible = false;  // two bars may share a name
  auto names = [](const std::vector<word::CommandBar*>& bars) {
    std::vector<Text> out;
    for (auto* b : bars) out.push_back(b->Name);
    return out;
  };
  // Of() with no key gives only these application bars, in this order.
  std::vector<Text> app4 = {u"Menu Bar", u"Standard", u"Formatting", u"Text Box"};
  EXPECT_EQ(names(platform.CommandBars().Of()), app4);
  auto ofA = platform.CommandBars().Of(&docA);
  // Four application bars followed by the document's two, in the order they were added, so index 4
  // is the visible one and index 5 the hidden one.
  ASSERT_EQ(ofA.size(), 6u);
  EXPECT_TRUE(ofA[4]->Visible);
  EXPECT_FALSE(ofA[5]->Visible);
  EXPECT_EQ(names(platform.CommandBars().Of(&docB)), app4);
  // A document bar can't be found under another document's key.
  EXPECT_THROW(platform.CommandBars().Item(u"企业标准2", &docB), word::Error);
  platform.RemoveDocument(&docA);
  EXPECT_EQ(names(platform.CommandBars().Of(&docA)), app4);
}

TEST_F(CommandBarTest, ControlsAddInsertFindAndBuiltIns) {
  auto& bar = DocumentBar(&docA);
  auto& controls = bar.Controls();
  controls.Add(word::cb::kButton).Caption = u"章";
  controls.Add(word::cb::kButton).Caption = u"信息";
  // The third argument places the control before position 2 (1-based): 章, 信息 becomes 章, 插入, 信息,
  // and the combo at 3 gives 章, 插入, combo, 信息, with 上标 appended as the fifth.
  auto& popup = dynamic_cast<word::CommandBarPopup&>(controls.Add(word::cb::kPopup, 0, 2));
  popup.Caption = u"插入";
  auto& combo = dynamic_cast<word::CommandBarComboBox&>(controls.Add(word::cb::kDropDown, 0, 3));
  combo.Tag = u"BzListTag";
  auto& sup = controls.Add(word::cb::kButton, word::cb::kSuperscript);
  EXPECT_EQ(sup.Id(), 57);
  EXPECT_EQ(sup.Caption, u"上标");
  // An unknown built-in id and an unsupported control type (7) are both rejected.
  EXPECT_THROW(controls.Add(word::cb::kButton, 9999), word::Error);
  EXPECT_THROW(controls.Add(7), word::Error);

  ASSERT_EQ(controls.Count(), 5);
  EXPECT_EQ(controls.Item(1).Caption, u"章");
  EXPECT_EQ(controls.Item(2).Caption, u"插入");
  EXPECT_EQ(&controls.Item(u"插入"), &popup);
  EXPECT_THROW(controls.Item(u"附录"), word::Error);
  EXPECT_EQ(bar.FindControl(word::cb::kDropDown, u"BzListTag"), &combo);
  EXPECT_EQ(bar.FindControl(word::cb::kButton, u"BzListTag"), nullptr);
  // Top level only: a tagged control inside a popup is not found.
  popup.Controls().Add(word::cb::kButton).Tag = u"目次1";
  EXPECT_EQ(bar.FindControl(word::cb::kButton, u"目次1"), nullptr);
}

TEST_F(CommandBarTest, ClicksAndPicksRunTheTemplateMacroOfTheClass) {
  auto& bar = DocumentBar(&docA);
  auto& chap = bar.Controls().Add(word::cb::kButton);
  chap.OnAction = u"ApplyBzT1";
  auto& combo = dynamic_cast<word::CommandBarComboBox&>(bar.Controls().Add(word::cb::kDropDown));
  for (const char16_t* item : {u"正文标题", u"正文无标题", u"附录标题", u"附录无标题"}) combo.AddItem(item);
  // Starting from 1 shows that the value the macro sees (3) comes from the pick, not from the
  // earlier index.
  combo.SetListIndex(1);
  int seenIndex = 0;
  // Registering again replaces the factory; since the object is created only when the macro runs,
  // ListIndex read here is the value the macro would see.
  platform.Registry().Register(word::kComponentProgId, [&] {
    seenIndex = combo.ListIndex();  // the macro sees the new pick
    return std::make_unique<RecordingObject>(calls);
  });
  combo.OnAction = u"BzListSelect";

  chap.UserClick();
  // 附录标题 is the third of four items, so the pick sets ListIndex to 3.
  combo.UserPick(u"附录标题");
  EXPECT_EQ(calls, (std::vector<Text>{u"gApplyBzT1", u"gBzListSelect"}));
  EXPECT_EQ(seenIndex, 3);
  EXPECT_EQ(combo.Text(), u"附录标题");
  // Position 5 is past the four items and raises a host error, not a model error.
  EXPECT_THROW(combo.UserPick(5), word::HostError);

  chap.Enabled = false;
  // A disabled control refuses the click before any macro runs, so calls stays at two entries.
  EXPECT_THROW(chap.UserClick(), word::HostError);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CommandBarTest, DropDownPositionsAreOneBased) {
  auto& combo = dynamic_cast<word::CommandBarComboBox&>(DocumentBar(&docA).Controls().Add(word::cb::kDropDown));
  // Inserting at position 1 twice leaves a, b, and the plain AddItem appends c at 3.
  combo.AddItem(u"b", 1);
  combo.AddItem(u"a", 1);
  combo.AddItem(u"c");
  EXPECT_EQ(combo.List(1), u"a");
  EXPECT_EQ(combo.List(3), u"c");
  // Index 0 means nothing is picked, and Text is empty.
  EXPECT_EQ(combo.ListIndex(), 0);
  EXPECT_EQ(combo.Text(), u"");
  // Positions are 1-based, so 0 is out of range, as is 4 with three items.
  EXPECT_THROW(combo.List(0), word::Error);
  EXPECT_THROW(combo.SetListIndex(4), word::Error);
}

TEST_F(CommandBarTest, TemplateMacrosRunAndGoWithTheirTemplate) {
  platform.RunMacro(u"autoexec");  // macro names ignore case
  EXPECT_EQ(calls, (std::vector<Text>{u"bzContent", u"wdMain"}));
  EXPECT_THROW(platform.RunMacro(u"NoSuchMacro"), word::Error);

  // Unloading the template takes its macros away.
  auto& addIns = platform.AddIns();
  ASSERT_EQ(addIns.Count(), 1);
  EXPECT_EQ(addIns.Item(1).Name(), u"BZMAIN20.DOT");
  addIns.Delete(addIns.Item(1));
  EXPECT_EQ(addIns.Count(), 0);
  EXPECT_THROW(platform.RunMacro(u"ApplyBzT1"), word::Error);
}

TEST(ComponentRegistry, RegisterCreateUnregisterAndCanUnload) {
  word::ComponentRegistry registry;
  std::vector<Text> calls;
  EXPECT_THROW(registry.Create(word::kComponentProgId), word::Error);
  registry.Register(word::kComponentProgId, [&] { return std::make_unique<RecordingObject>(calls); });
  EXPECT_TRUE(registry.IsRegistered(u"morvessa.BZBASPART20"));
  EXPECT_TRUE(registry.CanUnload());
  {
    auto object = registry.Create(u"Morvessa.bzBasPart20");
    object->Invoke(u"gLookAbout");
    EXPECT_FALSE(registry.CanUnload());
    try {
      object->Invoke(u"gBroken");
      FAIL();
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), 438);
    }
  }
  EXPECT_TRUE(registry.CanUnload());
  EXPECT_TRUE(registry.Unregister(word::kComponentProgId));
  EXPECT_FALSE(registry.Unregister(word::kComponentProgId));
  try {
    registry.Create(word::kComponentProgId);
    FAIL();
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), 429);
  }
}

TEST(DocumentBars, GoWhenTheirDocumentCloses) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  auto& bars = app.Platform().CommandBars();
  bars.SetCustomizationContext(&doc);
  bars.Add(u"企业标准2");
  // Set so the check below can show that closing resets the window state.
  app.Platform().WindowOf(&doc).WindowState = 1;
  EXPECT_EQ(bars.Of(&doc).size(), 5u);
  // The address is kept before Close because doc refers to a document that is gone afterwards.
  const void* key = &doc;
  app.Documents().Close(doc);
  EXPECT_EQ(bars.Of(key).size(), 4u);
  // Closing the document that is the customization context clears the context as well.
  EXPECT_EQ(bars.CustomizationContext(), nullptr);
  EXPECT_EQ(app.Platform().WindowOf(key).WindowState, 0);
}

}  // namespace
