/*
 * Shows the assistant's help balloons for the wizard frmWizD. A fixed table maps each page index
 * to a balloon text and its numbered tips. ShowWizardBalloon replaces the balloon on screen with
 * the page's one, and CloseWizardBalloon takes it away and restores the assistant's earlier
 * visibility. The state lives in the wizard's mHelp: the balloon it holds, and the visibility read
 * once before the help first changes the assistant. Each call that reaches the assistant runs
 * inside word::TryStep, and a failure disables the help toggle; a failed show also releases the
 * toggle and drops the balloon.
 */
#include "standardinfo/wizard_assistant.h"

#include <iterator>

#include "standardinfo/frm_wiz_d.h"
#include "word/model/application.h"
#include "word/shell/assistant.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace standardinfo {

namespace {

using Tip = std::u16string_view;

// Each tip array fills the numbered labels of one page's balloon, its first entry going to label
// 1. kBalloons below indexes the pages 0 to 6 in order.
constexpr Tip kNameTips[] = {u"标准名称为必备要素。对名称需换行显示时可按Ctrl+Enter键来实现。",
                             u"标准的发布与实施日期由标准的审批部门在发布标准时确定。"};
constexpr Tip kNumberTips[] = {u"单独标准：在一般情况下，针对每个标准化对象应编制一项单独的标准，作为一个整体。",
                               u"部分：在特殊情况下，可在相同的顺序号下，将一项标准分成若干单独的部分。",
                               u"代替多个标准时，多个标准编号之间用逗号分开。"};
constexpr Tip kClassTips[] = {u"分类号的选择：要先选取大类后，再根据实际情况，选取分类号。",
                              u"备案号：由当地标准化行政主管部门赋予。"};
constexpr Tip kAdoptionTips[] = {u"采标程度分为：等同（IDT）、修改（MOD）、非等效（NEQ）三种。",
                                 u"国际标准英文名称：当与标准的英文名称相同时，不用标出。"};
constexpr Tip kOtherTips[] = {u"对多个提出单位或起草单位或主要起草人之间，应用顿号“、”分隔。",
                              u"当设置为单面打印时，页眉的标准编号、页脚的页码都为右对齐。"};

// The dash of "GB/T 1.1—2000" is the long one here, unlike the wizard's start page.
constexpr WizardBalloonText kBalloons[] = {
    {u"企业标准向导将按国家标准GB/T 1.1\u20142000\r\n建立起新的企业标准", {}},
    {u"输入标准名称", kNameTips},
    {u"标准编号", kNumberTips},
    {u"分类", kClassTips},
    {u"采标情况", kAdoptionTips},
    {u"其它", kOtherTips},
    {u"完成！", {}},
};

word::Assistant& AssistantOf(frmWizD& w) { return w.App().Platform().Assistant(); }

// Takes the balloon on screen away, if there is one.
void CloseBalloon(frmWizD& w) {
  // The balloon is moved out of mHelp before Close, so the wizard no longer holds it even when
  // Close throws. DoEvents then gives the platform a turn at its pending events.
  if (!w.mHelp.balloon) return;
  auto balloon = std::move(w.mHelp.balloon);
  w.mHelp.balloon.reset();
  balloon->Close();
  w.App().Platform().DoEvents();
}

// What the user had before the wizard's help showed the assistant; read once.
void RememberVisibility(frmWizD& w) {
  // Only the first call reads the assistant; later calls keep that first answer, which
  // CloseWizardBalloon gives back.
  if (w.mHelp.visibilityKnown) return;
  w.mHelp.assistantWasVisible = AssistantOf(w).Visible();
  w.mHelp.visibilityKnown = true;
}

// The help is given up for this wizard: the toggle is released and stays disabled.
void GiveUpHelp(frmWizD& w) {
  // The balloon is dropped without Close being called on it.
  w.mHelp.balloon.reset();
  w.tglAssistant().SetEnabled(false);
  w.tglAssistant().SetValue(false);
}

}  // namespace

std::span<const WizardBalloonText> WizardBalloons() { return kBalloons; }

void CheckAssistantVisible(frmWizD& w) {
  // Reading the visibility here also fills mHelp, so ShowWizardBalloon does not read it again
  // after the help has changed it.
  if (!word::TryStep([&] { RememberVisibility(w); })) w.tglAssistant().SetEnabled(false);
}

void ShowWizardBalloon(frmWizD& w, int page) {
  auto& assistant = AssistantOf(w);
  auto& platform = w.App().Platform();
  bool shown = word::TryStep([&] {
    RememberVisibility(w);
    // The assistant is hidden first and shown again only when a balloon follows, so a page outside
    // the table leaves it hidden.
    assistant.SetVisible(false);
    CloseBalloon(w);
    // Pages outside 0 to 6, such as -1 or 7, only close the balloon on screen.
    if (page < 0 || page >= static_cast<int>(std::size(kBalloons))) return;
    const WizardBalloonText& content = kBalloons[static_cast<std::size_t>(page)];
    auto balloon = assistant.NewBalloon();
    assistant.SetVisible(true);
    platform.SetScreenUpdating(true);
    platform.ScreenRefresh();
    balloon->Heading = kBalloonHeading;
    balloon->Button = word::balloon::kButtonSetNone;
    balloon->Icon = word::balloon::kIconTip;
    balloon->Text = word::Text(content.text);
    // Tip i goes to label i + 1; for example, the three kNumberTips fill labels 1 to 3.
    if (!content.tips.empty()) {
      balloon->BalloonType = word::balloon::kTypeNumbers;
      for (std::size_t i = 0; i < content.tips.size(); ++i)
        balloon->Labels(static_cast<int>(i) + 1).Text = word::Text(content.tips[i]);
    }
    // The balloon is modeless, so the wizard stays usable while it is up. It is stored in mHelp
    // only after Show has returned, and CloseBalloon finds it there.
    balloon->Mode = word::balloon::kModeModeless;
    balloon->Show();
    w.mHelp.balloon = std::move(balloon);
  });
  // A failure anywhere above also releases the toggle, not only disables it.
  if (!shown) GiveUpHelp(w);
}

void CloseWizardBalloon(frmWizD& w) {
  bool closed = word::TryStep([&] {
    CloseBalloon(w);
    // The assistant is left as the user had it before the help showed it.
    if (w.mHelp.visibilityKnown) AssistantOf(w).SetVisible(w.mHelp.assistantWasVisible);
  });
  // A failed close only disables the toggle; the screen is refreshed either way.
  if (!closed) w.tglAssistant().SetEnabled(false);
  w.App().Platform().ScreenRefresh();
}

void ToggleWizardAssistant(frmWizD& w) {
  // The toggle's new value decides: down shows the balloon of the page on view, up closes it.
  if (w.tglAssistant().Value()) {
    ShowWizardBalloon(w, w.mpgSteps().Value());
  } else {
    CloseWizardBalloon(w);
  }
}

}  // namespace standardinfo
