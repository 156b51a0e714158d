#pragma once
// The assistant and its balloons. A modeless balloon stays on screen until
// closed or replaced (Show returns at once); a modal one waits for a button,
// which the dialog host answers. The host's transcript records each balloon.
#include <array>
#include <memory>

#include "word/model/text.h"

namespace word {

class DialogHost;

namespace balloon {
inline constexpr int kIconNone = 0;
inline constexpr int kIconTip = 3;
inline constexpr int kButtonSetNone = 0;
inline constexpr int kButtonSetOk = 1;
inline constexpr int kTypeButtons = 0;
inline constexpr int kTypeBullets = 1;
inline constexpr int kTypeNumbers = 2;
inline constexpr int kModeModal = 0;
inline constexpr int kModeAutoDown = 1;
inline constexpr int kModeModeless = 2;
inline constexpr int kButtonNull = 0;
}  // namespace balloon

struct BalloonLabel {
  word::Text Text;
};

class Assistant;

class Balloon : public std::enable_shared_from_this<Balloon> {
 public:
  explicit Balloon(Assistant& assistant) : assistant_(assistant) {}
  word::Text Heading;
  word::Text Text;
  int Icon = balloon::kIconNone;
  int Button = balloon::kButtonSetOk;
  int BalloonType = balloon::kTypeButtons;
  int Mode = balloon::kModeModal;
  // 1 to 5; raises otherwise.
  BalloonLabel& Labels(int n);
  const BalloonLabel& Labels(int n) const;
  // Modeless: shows it and returns 0 at once. Otherwise the host answers
  // with the button pressed.
  int Show();
  // Takes it off the screen (nothing when it is not shown).
  void Close();
  bool Shown() const;
  // One line: heading, text and the labels, numbered or bulleted.
  word::Text Describe() const;

 private:
  Assistant& assistant_;
  std::array<BalloonLabel, 5> labels_;
};

class Assistant {
 public:
  explicit Assistant(DialogHost& host) : host_(host) {}
  // Whether the assistant is installed at all; when not, reading or setting
  // Visible and making balloons raise.
  bool Available() const { return available_; }
  void SetAvailable(bool on) { available_ = on; }
  bool Visible() const;
  void SetVisible(bool on);
  std::shared_ptr<Balloon> NewBalloon();
  // The balloon on screen, nullptr when none.
  Balloon* Current() const { return current_.get(); }

 private:
  friend class Balloon;
  void Require() const;
  DialogHost& host_;
  bool available_ = true;
  bool visible_ = false;
  std::shared_ptr<Balloon> current_;
};

}  // namespace word
