/*
 * Drives the form controls, the forms built on them and the dialog host entirely from code, with
 * no window ever shown. A form is obtained from the platform's Forms collection, which builds and
 * initializes an instance on first request. Show and MsgBox do not wait: they take the next answer
 * queued on the DialogHost with AnswerForm or AnswerMessageBox, so every answer must be queued
 * before the call that consumes it. A missing, mismatched or unused answer raises word::HostError,
 * which is kept apart from the word::Error thrown for misuse from code.
 */
#include <gtest/gtest.h>

#include "word/model/application.h"
#include "word/model/error.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace {

using word::Text;

// Counts how often each event ran, and what the box held then.
struct EventLog {
  // Counts Change events; `seen` records the text at each Change, which is how a test traces every
  // step of simulated typing.
  int changes = 0;
  int clicks = 0;
  std::vector<Text> seen;
  // Replaces whatever Change and Click handlers the control had. The handlers keep the addresses
  // of the log and the control, so both must stay in place while events can fire.
  void Hook(word::Control& c) {
    c.Change = [this, &c] {
      ++changes;
      // Controls not derived from EditControl count the change without recording any text.
      if (auto* e = dynamic_cast<word::EditControl*>(&c)) seen.push_back(e->Text());
    };
    c.Click = [this] { ++clicks; };
  }
};

class ComboBoxTest : public ::testing::Test {
 protected:
  // The items are added before the log is hooked, so nothing the filling raises is counted, and
  // each test starts from zero changes with ListIndex at -1.
  ComboBoxTest() {
    for (const char16_t* s : {u"GB/T", u"Q/", u"DB"}) box.AddItem(s);
    log.Hook(box);
  }
  word::ComboBox box{u"cboKind"};
  EventLog log;
};

// With three items the valid indexes are 0 to 2, plus -1 for no item. Setting the current index
// again raises no Change, and -1 empties the text and counts as a change.
TEST_F(ComboBoxTest, ListIndexShowsItemAndRaisesChangeOnlyWhenItMoves) {
  EXPECT_EQ(box.ListCount(), 3);
  EXPECT_EQ(box.ListIndex(), -1);
  box.SetListIndex(1);
  EXPECT_EQ(box.Text(), u"Q/");
  EXPECT_EQ(box.Value(), u"Q/");
  box.SetListIndex(1);
  EXPECT_EQ(log.changes, 1);
  box.SetListIndex(-1);
  EXPECT_EQ(box.Text(), u"");
  EXPECT_EQ(log.changes, 2);
  EXPECT_THROW(box.SetListIndex(3), word::Error);
  EXPECT_THROW(box.SetListIndex(-2), word::Error);
  EXPECT_THROW(box.List(3), word::Error);
}

// The duplicate "Q/" sits at index 3. Moving from 3 to 1 keeps the same text yet is still counted,
// which makes two changes in all.
TEST_F(ComboBoxTest, EqualItemsKeepTheIndexChosen) {
  box.AddItem(u"Q/");
  box.SetListIndex(3);
  EXPECT_EQ(box.ListIndex(), 3);
  box.SetListIndex(1);  // same text, other item: still a change
  EXPECT_EQ(box.ListIndex(), 1);
  EXPECT_EQ(log.changes, 2);
}

// SetText selects the item whose text matches. A repeat of the same text raises nothing, while
// text matching no item sets the index to -1 and still counts as a change.
TEST_F(ComboBoxTest, TextFromCodeFindsItsItemOrNone) {
  box.SetText(u"DB");
  EXPECT_EQ(box.ListIndex(), 2);
  box.SetText(u"DB");
  EXPECT_EQ(log.changes, 1);
  box.SetText(u"other");
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(log.changes, 2);
}

// The two changes are the accepted SetText and the Clear. The refused text raises none.
TEST_F(ComboBoxTest, PickOnlyRefusesForeignTextAndClearEmptiesIt) {
  box.SetStyle(word::ComboStyle::kDropDownList);
  EXPECT_THROW(box.SetText(u"other"), word::Error);
  box.SetText(u"GB/T");
  EXPECT_EQ(box.ListIndex(), 0);
  box.Clear();
  EXPECT_EQ(box.ListCount(), 0);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(box.Text(), u"");
  EXPECT_EQ(log.changes, 2);
}

// In an editable box, Clear empties the item list but leaves the shown text alone, so the next
// item added takes index 0.
TEST_F(ComboBoxTest, EditableClearKeepsTextButForgetsTheItem) {
  box.SetListIndex(0);
  box.Clear();
  EXPECT_EQ(box.Text(), u"GB/T");
  EXPECT_EQ(box.ListIndex(), -1);
  box.AddItem(u"X");
  EXPECT_EQ(box.List(0), u"X");
}

// The index follows its item: inserting at 0 moves 2 to 3, removing item 0 moves it back to 2, and
// removing the selected item leaves -1.
TEST_F(ComboBoxTest, RemovingAndInsertingItemsKeepsTheSelectionOnItsItem) {
  box.SetListIndex(2);
  box.AddItem(u"first", 0);
  EXPECT_EQ(box.ListIndex(), 3);
  box.RemoveItem(0);
  EXPECT_EQ(box.ListIndex(), 2);
  box.RemoveItem(2);
  EXPECT_EQ(box.ListIndex(), -1);
}

// The outer change fires first, and its handler sets index 0, which fires one nested change. The
// nested call sees GB/T and stops, so the count is 2 rather than a loop.
TEST_F(ComboBoxTest, ChangeHandlerMayReenter) {
  // A handler that normalises what the user chose, as the catalogue boxes do.
  box.Change = [this] {
    ++log.changes;
    if (box.Text() == u"DB") box.SetListIndex(0);
  };
  box.SetListIndex(2);
  EXPECT_EQ(box.Text(), u"GB/T");
  EXPECT_EQ(log.changes, 2);
}

// UserType raises a Change for each character. "DB" first yields "D", then "DB". With kComplete,
// typing "q" completes without regard to case to "Q/" and logs it. In "Qx", the "Q" lands on the
// same "Q/" and raises nothing, then "x" gives "Qx", which matches no item. In the pick-only box,
// "b" reaches beta and "br" reaches bravo. "zz" begins no item, so the text stays. A bad or
// disabled UserPick raises HostError, not Error.
TEST_F(ComboBoxTest, UserTypingEditableAndPickOnly) {
  box.SetMatchEntry(word::MatchMode::kNone);
  box.UserType(u"DB");
  EXPECT_EQ(box.ListIndex(), 2);
  EXPECT_EQ(log.seen, (std::vector<Text>{u"D", u"DB"}));

  // Completing boxes show the first item the typed text begins.
  box.SetMatchEntry(word::MatchMode::kComplete);
  log.seen.clear();
  box.UserType(u"q");
  EXPECT_EQ(box.Text(), u"Q/");
  EXPECT_EQ(box.ListIndex(), 1);
  box.UserType(u"Qx");
  EXPECT_EQ(log.seen, (std::vector<Text>{u"Q/", u"Qx"}));
  EXPECT_EQ(box.ListIndex(), -1);
  box.UserType(u"");
  EXPECT_EQ(box.Text(), u"");

  word::ComboBox pick(u"cboPick");
  for (const char16_t* s : {u"alpha", u"beta", u"bravo"}) pick.AddItem(s);
  pick.SetStyle(word::ComboStyle::kDropDownList);
  pick.UserType(u"br");
  EXPECT_EQ(pick.Text(), u"bravo");
  pick.UserType(u"zz");
  EXPECT_EQ(pick.Text(), u"bravo");
  pick.UserPick(0);
  EXPECT_EQ(pick.Text(), u"alpha");
  EXPECT_THROW(pick.UserPick(7), word::HostError);
  pick.SetEnabled(false);
  EXPECT_THROW(pick.UserPick(1), word::HostError);
}

// A small dialog of the kind the component's forms are: two options in a frame, a
// text box that validates on leaving, a check box and two buttons.
class SampleForm : public word::Form {
 public:
  // OptA and OptB are added inside Frame1, while OptOther goes on the form itself, so they make
  // two separate option groups. CmdOk is the Default button, which Enter presses, and CmdCancel
  // the Cancel button, which Escape presses.
  explicit SampleForm(word::Application& app) : Form(app, u"frmSample") {
    SetCaption(u"示例");
    auto& frame = Add<word::FormFrame>(u"Frame1");
    optA = &Add<word::OptionButton>(u"OptA", &frame);
    optB = &Add<word::OptionButton>(u"OptB", &frame);
    optOther = &Add<word::OptionButton>(u"OptOther");
    name = &Add<word::TextBox>(u"TxtName");
    check = &Add<word::CheckBox>(u"ChkOn");
    ok = &Add<word::CommandButton>(u"CmdOk");
    cancel = &Add<word::CommandButton>(u"CmdCancel");
    ok->SetDefault(true);
    cancel->SetCancel(true);
    optA->Click = [this] { clicks.push_back(u"A"); };
    optB->Click = [this] { clicks.push_back(u"B"); };
    // Setting the flag to true cancels the update: the text "bad" is refused and the focus cannot
    // leave.
    name->BeforeUpdate = [this](bool& c) {
      ++beforeUpdates;
      c = name->Text() == u"bad";
    };
    // Replacing the key with 0 drops it, so '#' never reaches the text.
    name->KeyPress = [](char16_t& k) {
      if (k == u'#') k = 0;
    };
    // OK unloads the form, so the next Get gives a fresh instance. Cancel only hides it, so its
    // values survive.
    ok->Click = [this] {
      result = u"ok:" + name->Text();
      Unload();
    };
    cancel->Click = [this] { Hide(); };
  }
  // Runs once for each instance. Setting optA from code raises its Click, which is the "A" the
  // tests see first.
  void Initialize() override {
    ++initializations;
    optA->SetValue(true);
  }
  // Records every close request with its mode. Setting the flag from refuseClose keeps the form
  // loaded.
  void QueryClose(bool& c, word::CloseMode mode) override {
    closes.push_back(mode);
    c = refuseClose;
  }

  word::OptionButton* optA;
  word::OptionButton* optB;
  word::OptionButton* optOther;
  word::TextBox* name;
  word::CheckBox* check;
  word::CommandButton* ok;
  word::CommandButton* cancel;
  std::vector<Text> clicks;
  std::vector<word::CloseMode> closes;
  int initializations = 0;
  int beforeUpdates = 0;
  bool refuseClose = false;
  Text result;
};

// The members are initialized in order, so `app` exists before `host` and `form` are taken from
// it. Getting the form builds it and runs Initialize.
class FormTest : public ::testing::Test {
 protected:
  word::Application app;
  word::DialogHost& host = app.Platform().Host();
  SampleForm& form = app.Platform().Forms().Get<SampleForm>();
};

// Setting a value from code fires Click only when the value changes. Setting optB clears optA in
// the same frame, which adds a second "A", and repeating it adds nothing. The check box fires once
// for the two equal SetValue calls, then UserClick toggles it to false and fires again.
TEST_F(FormTest, CodeSetValuesFireOnceAndOptionGroupsFollowTheirContainer) {
  EXPECT_EQ(form.initializations, 1);
  EXPECT_EQ(form.clicks, (std::vector<Text>{u"A"}));
  form.optOther->SetValue(true);  // another container: the frame's group stays
  EXPECT_TRUE(form.optA->Value());
  form.optB->SetValue(true);
  EXPECT_FALSE(form.optA->Value());
  EXPECT_TRUE(form.optOther->Value());
  form.optB->SetValue(true);
  EXPECT_EQ(form.clicks, (std::vector<Text>{u"A", u"A", u"B"}));  // A cleared, B set

  int checkClicks = 0;
  form.check->Click = [&] { ++checkClicks; };
  form.check->SetValue(true);
  form.check->SetValue(true);
  form.check->UserClick();
  EXPECT_FALSE(form.check->Value());
  EXPECT_EQ(checkClicks, 2);

  int changes = 0;
  form.name->Change = [&] { ++changes; };
  form.name->SetText(u"x");
  form.name->SetText(u"x");
  EXPECT_EQ(changes, 1);
}

// BeforeUpdate runs only when focus leaves a box the user typed in. Text set from code, or a visit
// with no typing, never triggers it.
TEST_F(FormTest, BeforeUpdateOnlyWhenTheUserLeavesAnEditedBox) {
  form.name->SetText(u"from code");
  form.check->UserClick();  // focus moves, but nothing was typed
  EXPECT_EQ(form.beforeUpdates, 0);

  form.name->UserType(u"bad");
  bool before = form.check->Value();
  form.check->UserClick();  // cancelled: the focus stays, the click is lost
  EXPECT_EQ(form.beforeUpdates, 1);
  EXPECT_TRUE(form.name->HasFocus());
  EXPECT_EQ(form.check->Value(), before);

  form.name->UserType(u"good");
  form.check->UserClick();
  EXPECT_EQ(form.beforeUpdates, 2);
  EXPECT_TRUE(form.check->HasFocus());
  form.name->UserFocus();
  form.check->UserFocus();  // left again without editing
  EXPECT_EQ(form.beforeUpdates, 2);
}

// "a#bcdef" loses the '#' in KeyPress, then is cut to four characters: "abcd". Each UserType
// replaces the text. A single-line box drops the newline, while a multi-line box with
// EnterKeyBehavior stores it as \r\n. A MaxLength of 0 sets no limit.
TEST_F(FormTest, TypingHonoursKeyPressMaxLengthAndEnter) {
  form.name->SetMaxLength(4);
  form.name->UserType(u"a#bcdef");
  EXPECT_EQ(form.name->Text(), u"abcd");
  form.name->UserType(u"x\ny");
  EXPECT_EQ(form.name->Text(), u"xy");
  form.name->SetMaxLength(0);
  form.name->SetMultiLine(true);
  form.name->SetEnterKeyBehavior(true);
  form.name->UserType(u"x\ny");
  EXPECT_EQ(form.name->Text(), u"x\r\ny");
}

// Misuse from code, such as SetFocus on a disabled box or a bad name, throws Error, while refused
// user actions throw HostError. Lookup by name ignores case, but the typed lookup also checks the
// control's type.
TEST_F(FormTest, DisabledHiddenAndLockedControlsRefuseTheUser) {
  form.name->SetEnabled(false);
  EXPECT_THROW(form.name->SetFocus(), word::Error);
  EXPECT_THROW(form.name->UserType(u"a"), word::HostError);
  form.name->SetEnabled(true);
  form.name->SetLocked(true);
  EXPECT_THROW(form.name->UserType(u"a"), word::HostError);
  form.ok->SetVisible(false);
  EXPECT_THROW(form.ok->UserClick(), word::HostError);
  try {
    form.Controls(u"Missing");
    FAIL();
  } catch (const word::Error& e) {
    EXPECT_NE(e.Description().find(u"Missing"), Text::npos);
  }
  EXPECT_EQ(&form.Controls<word::TextBox>(u"txtname"), form.name);
  EXPECT_THROW(form.Controls<word::CheckBox>(u"TxtName"), word::Error);
}

// The queued answer types into the box and presses Enter, which clicks the default OK. That
// unloads the form, with QueryClose reporting kCode. An empty form name in AnswerForm lets the
// answer match whichever form is shown.
TEST_F(FormTest, ShowIsAnsweredByTheHostAndUnloadStartsAFreshInstance) {
  host.AnswerForm(u"frmSample", [](word::Form& f) {
    f.Controls<word::TextBox>(u"TxtName").UserType(u"张三");
    f.UserPressEnter();
  });
  form.Show();
  EXPECT_EQ(form.result, u"ok:张三");
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.closes, (std::vector<word::CloseMode>{word::CloseMode::kCode}));

  SampleForm& fresh = app.Platform().Forms().Get<SampleForm>();
  EXPECT_NE(&fresh, &form);
  EXPECT_EQ(fresh.name->Text(), u"");
  EXPECT_EQ(fresh.initializations, 1);

  // Hidden, not unloaded: the same instance keeps its values.
  host.AnswerForm({}, [](word::Form& f) { f.UserPressEscape(); });
  fresh.name->SetText(u"kept");
  fresh.Show();
  EXPECT_EQ(&app.Platform().Forms().Get<SampleForm>(), &fresh);
  EXPECT_EQ(fresh.name->Text(), u"kept");
}

// The close box passes kControlMenu each time, even when the close is refused.
TEST_F(FormTest, CloseBoxRunsQueryCloseWhichMayRefuse) {
  form.refuseClose = true;
  form.UserClose();
  EXPECT_TRUE(form.Loaded());
  form.refuseClose = false;
  form.UserClose();
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.closes,
            (std::vector<word::CloseMode>{word::CloseMode::kControlMenu, word::CloseMode::kControlMenu}));
}

TEST_F(FormTest, HostRaisesInsteadOfWaiting) {
  // No answer waiting: not a word::Error, which the component's handlers
  // would report and go on from.
  EXPECT_THROW(form.Show(), word::HostError);
  EXPECT_FALSE(form.Visible());
  // An answer for another form.
  host.AnswerForm(u"frmOther", [](word::Form&) {}, u"line 3");
  try {
    form.Show();
    FAIL();
  } catch (const word::HostError& e) {
    EXPECT_EQ(e.Number(), word::err::kBadAnswer);
    EXPECT_NE(e.Message().find(u"line 3"), Text::npos);
  }
  host.ClearAnswers();
  // An answer that leaves the form open.
  host.AnswerForm({}, [](word::Form&) {});
  EXPECT_THROW(form.Show(), word::HostError);
  EXPECT_FALSE(form.Visible());
  // Answers nobody asked for.
  host.AnswerMessageBox(word::mb::kOk, u"line 9");
  EXPECT_THROW(host.CheckNoneWaiting(), word::HostError);
}

// A MultiPage's value is a page index, so with two pages 2 is out of range. The spin button starts
// at its minimum and clamps both code and user steps to 1–12.
TEST_F(FormTest, MultiPageAndSpinButtonClampAndReportChanges) {
  auto& pages = form.Add<word::MultiPage>(u"mpg");
  form.AddPage(pages, u"Page0", u"开始");
  form.AddPage(pages, u"Page1", u"名称");
  int changes = 0;
  pages.Change = [&] { ++changes; };
  pages.SetValue(1);
  pages.SetValue(1);
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(pages.SetValue(2), word::Error);
  EXPECT_EQ(pages.Pages(1).Caption(), u"名称");

  auto& spin = form.Add<word::SpinButton>(u"spn");
  spin.SetMin(1);
  spin.SetMax(12);
  EXPECT_EQ(spin.Value(), 1);
  spin.SetValue(40);
  EXPECT_EQ(spin.Value(), 12);
  spin.UserSpinUp();
  EXPECT_EQ(spin.Value(), 12);
  spin.UserSpinDown();
  EXPECT_EQ(spin.Value(), 11);
}

// Answers are consumed in the order queued. The style argument is a sum that the host splits into
// buttons, icon and default button, and the title defaults to "Tesmara". A box with no answer is
// still recorded, and an answer that is not one of the box's buttons is refused.
TEST(MessageBoxes, AreAnsweredAndRecordedInOrder) {
  word::Application app;
  auto& host = app.Platform().Host();
  host.AnswerMessageBox(word::mb::kOk);
  host.AnswerMessageBox(word::mb::kNo);
  EXPECT_EQ(app.Platform().MsgBox(u"第一条"), word::mb::kOk);
  EXPECT_EQ(app.Platform().MsgBox(u"插入引言页？", word::mb::kYesNo + word::mb::kQuestion +
                                                      word::mb::kDefaultButton2, u"标题"),
            word::mb::kNo);
  const auto& boxes = host.MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, u"Tesmara");
  EXPECT_EQ(boxes[0].icon, 0);
  EXPECT_EQ(boxes[0].answer, word::mb::kOk);
  EXPECT_EQ(boxes[1].prompt, u"插入引言页？");
  EXPECT_EQ(boxes[1].buttons, word::mb::kYesNo);
  EXPECT_EQ(boxes[1].icon, word::mb::kQuestion);
  EXPECT_EQ(boxes[1].defaultButton, 2);
  EXPECT_EQ(boxes[1].title, u"标题");

  // No answer: recorded all the same, and a clear error.
  EXPECT_THROW(app.Platform().MsgBox(u"无人应答", word::mb::kExclamation), word::HostError);
  EXPECT_EQ(host.MessageBoxes().back().prompt, u"无人应答");
  // Yes is no button of an OK box.
  host.AnswerMessageBox(word::mb::kYes);
  EXPECT_THROW(app.Platform().MsgBox(u"只有确定"), word::HostError);
}

// After PushScope, only answers queued inside the scope can be used. PopScope drops the inner
// answer that was never used, leaving the outer one, and popping the outermost scope does nothing.
TEST(DialogHostScopes, AStepTakesOnlyTheAnswersGivenForIt) {
  word::Application app;
  auto& host = app.Platform().Host();
  host.AnswerMessageBox(word::mb::kOk, u"line 2");
  host.PushScope();
  EXPECT_THROW(app.Platform().MsgBox(u"内层"), word::HostError);
  host.AnswerMessageBox(word::mb::kOk, u"line 5");
  EXPECT_EQ(host.Waiting(), 1u);
  host.PopScope();
  EXPECT_EQ(host.Waiting(), 1u);
  EXPECT_EQ(app.Platform().MsgBox(u"外层"), word::mb::kOk);
  host.PopScope();  // the outermost scope stays
  EXPECT_EQ(host.Waiting(), 0u);
}

}  // namespace
