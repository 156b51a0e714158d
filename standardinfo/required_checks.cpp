/*
 * Keeps the eight required-field checks with their messages, focus controls and wizard pages.
 * CheckFails tests one check by number. FirstFailingCheck walks an order of numbers and stops at
 * the first failure.
 */
#include "standardinfo/required_checks.h"

#include <array>

namespace standardinfo {

bool IsEmptyField(word::TextView text) { return word::IsBlank(text); }

const std::vector<RequiredCheck>& RequiredChecks() {
  static const std::vector<RequiredCheck> checks{
      {1, u"请输入标准名称！", u"TextBzmc", 1},
      {2, u"请输入标准代号！", u"TextDh", 2},
      {3, u"请输入标准顺序号！", u"TxtBzNo", 2},
      {4, u"请输入标准的标记符号！", u"Textbj", 2},
      {5, u"请输入标准部分号！", u"TxtBzPart", 2},
      {6, u"请输入代替标准编号！", u"TextDtbzh", 2},
      {7, u"请输入标准分类号！", u"textfl", 3},
      {8, u"请输入国际标准编号！", u"TextIso", 4},
  };
  return checks;
}

// Numbers outside 1 to 8 throw std::out_of_range from at.
const RequiredCheck& RequiredCheckNumber(int number) { return RequiredChecks().at(static_cast<std::size_t>(number - 1)); }

bool CheckFails(int number, const RequiredFieldValues& f) {
  switch (number) {
    case 1: return IsEmptyField(f.TextBzmc);
    case 2: return IsEmptyField(f.TextDh);
    case 3: return IsEmptyField(f.TxtBzNo);
    case 4: return IsEmptyField(f.Textbj);
    // The part number is required only for a part of a standard, and the replaced number only when
    // ChkDt is set.
    case 5: return f.OptStruction2 && IsEmptyField(f.TxtBzPart);
    case 6: return f.ChkDt && IsEmptyField(f.TextDtbzh);
    case 7: return IsEmptyField(f.textfl);
    // The ISO number is required only when an adoption degree is chosen.
    case 8: return !IsEmptyField(f.cmbCycd) && IsEmptyField(f.TextIso);
    default: return false;
  }
}

std::optional<RequiredCheck> FirstFailingCheck(const RequiredFieldValues& fields, std::span<const int> order) {
  for (int number : order)
    if (CheckFails(number, fields)) return RequiredCheckNumber(number);
  return std::nullopt;
}

std::vector<int> WizardPageChecks(int page) {
  switch (page) {
    case 1: return {1};
    case 2: return {2, 3, 4, 5, 6};
    case 3: return {7};
    case 4: return {8};
    // Pages outside 1 to 4 have no checks, so Next passes on them.
    default: return {};
  }
}

std::span<const int> WholeCheckOrder() {
  static constexpr std::array<int, 8> order{1, 2, 3, 4, 5, 6, 7, 8};
  return order;
}

std::span<const int> DialogCheckOrder() {
  // The dialog checks the replaced number last, after the ISO check.
  static constexpr std::array<int, 8> order{1, 2, 3, 4, 5, 7, 8, 6};
  return order;
}

}  // namespace standardinfo
