/*
 * Shows balloons in one of two ways: a modeless balloon becomes the assistant's current balloon,
 * and any other mode asks the dialog host for a button. Each is noted in the host's transcript.
 * The assistant tracks the one balloon on screen through current_; Show, NewBalloon and Visible
 * first check that the assistant is available.
 */
#include "word/shell/assistant.h"

#include "word/shell/dialog_host.h"
#include "word/model/error.h"

namespace word {

BalloonLabel& Balloon::Labels(int n) {
  if (n < 1 || n > static_cast<int>(labels_.size())) Raise(err::kInvalidArgument);
  return labels_[static_cast<std::size_t>(n - 1)];
}

// Delegates to the non-const overload so that both share one range check.
const BalloonLabel& Balloon::Labels(int n) const { return const_cast<Balloon*>(this)->Labels(n); }

word::Text Balloon::Describe() const {
  word::Text s = Heading + u" | " + Text;
  int number = 0;
  for (const auto& l : labels_) {
    // Empty labels are skipped and take no number; labels "A", "", "B" in numbered form give "1. A
    // | 2. B".
    if (l.Text.empty()) continue;
    ++number;
    s += u" | " + (BalloonType == balloon::kTypeNumbers ? Num(number) + u". " : word::Text(u"- ")) + l.Text;
  }
  return s;
}

bool Balloon::Shown() const { return assistant_.current_.get() == this; }

int Balloon::Show() {
  assistant_.Require();
  if (Mode == balloon::kModeModeless) {
    // A different balloon already on screen is closed first, so at most one is current.
    if (assistant_.current_ && assistant_.current_.get() != this) assistant_.current_->Close();
    // shared_from_this requires the balloon to be owned by a shared_ptr, as NewBalloon makes it.
    assistant_.current_ = shared_from_this();
    assistant_.host_.Note(u"balloon shown: " + Describe());
    return balloon::kButtonNull;
  }
  return assistant_.host_.ShowBalloon(*this);
}

void Balloon::Close() {
  if (!Shown()) return;
  assistant_.host_.Note(u"balloon closed: " + Heading);
  assistant_.current_.reset();
}

void Assistant::Require() const {
  if (!available_) Raise(err::kNoAssistant);
}

bool Assistant::Visible() const {
  Require();
  return visible_;
}

void Assistant::SetVisible(bool on) {
  Require();
  visible_ = on;
}

std::shared_ptr<Balloon> Assistant::NewBalloon() {
  Require();
  return std::make_shared<Balloon>(*this);
}

int DialogHost::ShowBalloon(Balloon& balloon) {
  Write(u"balloon shown: " + balloon.Describe());
  Answer a = Take(Kind::kBalloon, u"balloon \"" + balloon.Heading + u"\"");
  // The answer's balloon callback chooses the button for this balloon.
  int button = a.balloon(balloon);
  Write(u"  answered: button " + Num(button));
  return button;
}

}  // namespace word
