#pragma once
// While styles are added and defined, the selection stands on a paragraph in a
// plain style of the standard; the user's selection is given back when the
// parking ends, on every way out, failures included.
#include <optional>

#include "word/model/range.h"

namespace word {
class Application;
}

namespace styles {

class ParkSelection {
 public:
  // Holds the selection's range and parks the selection: on the bookmark DWBZ
  // when the document has it, else on the first paragraph of the selection's
  // first section styled 段, 条1, 章 or 正文, else on that whole section.
  explicit ParkSelection(word::Application& app);
  // Selects the held range again.
  ~ParkSelection();
  ParkSelection(const ParkSelection&) = delete;
  ParkSelection& operator=(const ParkSelection&) = delete;

  // The selection as it was before the parking.
  const word::Range& Held() const { return *held_; }

 private:
  std::optional<word::Range> held_;
};

}  // namespace styles
