#pragma once
// The wizard's help: while its help toggle is down, the assistant shows a
// modeless balloon with tips for the page on view, replaced on each page change
// and closed by the toggle, Cancel, the close box and Finish. An assistant that
// cannot be reached or cannot show a balloon leaves the toggle disabled and the
// wizard working without help.
#include <memory>
#include <span>
#include <string_view>

namespace word {
class Balloon;
}

namespace standardinfo {

class frmWizD;

inline constexpr char16_t kBalloonHeading[] = u"企业标准向导";

// The balloon of one wizard page: its text and its numbered tips (none on the
// first and the last page).
struct WizardBalloonText {
  std::u16string_view text;
  std::span<const std::u16string_view> tips;
};
// The balloons of pages 0 to 6.
std::span<const WizardBalloonText> WizardBalloons();

// What one wizard instance keeps of its help: the balloon on screen and
// whether the assistant was visible before the help showed it.
struct WizardHelp {
  std::shared_ptr<word::Balloon> balloon;
  bool assistantWasVisible = false;
  bool visibilityKnown = false;
};

// Disables the help toggle when the assistant cannot be reached.
void CheckAssistantVisible(frmWizD& wizard);
// The balloon of the page, in place of the one on screen. A page without a
// balloon only closes the one on screen.
void ShowWizardBalloon(frmWizD& wizard, int page);
// Closes the balloon and gives the assistant back the visibility it had.
void CloseWizardBalloon(frmWizD& wizard);
void ToggleWizardAssistant(frmWizD& wizard);

}  // namespace standardinfo
