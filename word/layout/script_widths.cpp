#include "word/layout/script_widths.h"

#include <map>
#include <mutex>
#include <utility>

#include "word/layout/text_measure.h"

namespace word::layout {

namespace {

// The tables of the process, and the lock that makes them and their pages.
struct Tables {
  std::mutex lock;
  std::map<std::pair<const FaceWidths*, const FaceWidths*>, std::unique_ptr<ScriptWidths>> byFonts;
};

Tables& ProcessTables() {
  // Never destroyed: threads of the pool may measure text while the process ends.
  static Tables* const tables = new Tables;
  return *tables;
}

}  // namespace

const ScriptWidths& ScriptWidths::Of(const FaceWidths& latin, const FaceWidths& eastAsian) {
  Tables& tables = ProcessTables();
  std::lock_guard lock(tables.lock);
  std::unique_ptr<ScriptWidths>& table = tables.byFonts[{&latin, &eastAsian}];
  if (!table) table.reset(new ScriptWidths(latin, eastAsian));
  return *table;
}

ScriptWidths::ScriptWidths(const FaceWidths& latin, const FaceWidths& eastAsian) : faces_{&latin, &eastAsian} {
  for (auto& page : pages_) page.store(NotMade(), std::memory_order_relaxed);
}

const Measured* ScriptWidths::NotMade() {
  static const auto page = [] {
    std::array<Measured, 256> p;
    p.fill(Measured{0.f, Measured::kStop});
    return p;
  }();
  return page.data();
}

const Measured* ScriptWidths::Make(unsigned script, unsigned page) const {
  std::lock_guard lock(ProcessTables().lock);
  if (const Measured* made = pages_[script << 8 | page].load(std::memory_order_acquire); made != NotMade()) return made;
  auto measured = std::make_unique<Measured[]>(256);
  const std::uint16_t* const classes = CharClasses() + (page << 8);
  // The fonts the page's characters are set in, read as far as it needs them.
  bool uses[3] = {};
  for (unsigned i = 0; i < 256; ++i) uses[ScriptAfter(script, classes[i])] = true;
  const float* const ems[3] = {nullptr, uses[kLatin] ? faces_[0]->Page(page) : nullptr,
                               uses[kAsian] ? faces_[1]->Page(page) : nullptr};
  bool weak = false;  // whether a character of the page takes the script in front
  for (unsigned i = 0; i < 256; ++i) {
    const unsigned own = static_cast<unsigned>(classes[i] >> kScriptShift);
    weak = weak || own == kWeak;
    measured[i] = {ems[own != kWeak ? own : script][i], classes[i]};
  }
  for (unsigned i = 0; page == 0 && i < 0x20; ++i) measured[i].cls |= Measured::kStop;  // marks and breaks
  // A page of Chinese characters (or of Latin letters) is the same page
  // behind text of either script.
  const Measured* const made = made_.emplace_back(std::move(measured)).get();
  for (unsigned s : {kLatin, kAsian})
    if (s == script || !weak) pages_[s << 8 | page].store(made, std::memory_order_release);
  return made;
}

}  // namespace word::layout
