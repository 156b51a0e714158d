/*
 * Builds the 21 record variables from a form's values and reads stored ISO and filing values back.
 * Scanning matches a document's variables against name lists in one pass.
 */
#include "standardinfo/record_values.h"

namespace standardinfo {

using word::Text;
using word::TextView;

Text ComposeIsoValue(TextView degree, TextView isoNumber) {
  // A blank degree drops the ISO number too. For example, "IDT 等同" with " ISO 1 " gives "IDTISO
  // 1".
  if (word::Trim(degree).empty()) return {};
  return word::Left(degree, 3) + word::Trim(isoNumber);
}

IsoReading ReadIsoValue(TextView stored) {
  IsoReading reading;
  reading.number = word::Mid(stored, 4);
  Text code = word::Left(stored, 3);
  // The three codes are distinct, so at most one index matches; no match leaves -1.
  for (std::size_t i = 0; i < kAdoptionDegrees.size(); ++i)
    if (code == kAdoptionDegrees[i].substr(0, 3)) reading.degreeIndex = static_cast<int>(i);
  return reading;
}

Text FilingNumberOf(TextView records) { return word::Mid(records, 4); }

std::vector<Variable> ComposeRecord(const InfoFieldValues& f, WriterOrder order) {
  // The international name is kept only when a degree is chosen, and the replaced and filing
  // numbers only when their boxes are ticked.
  bool degreeChosen = !word::Trim(f.cmbCycd).empty();
  Text partNo = f.OptStruction2 ? word::Trim(f.TxtBzPart) : Text();
  std::vector<Variable> out{
      {var::IndustryName, f.mEnterpriseName},
      {var::IndustryDm, f.gEnterpriseCode},
      {var::ParNo, word::Trim(f.Textbzh)},
      {var::SymbolNo, word::Trim(f.TextDh)},
      {var::SequenceNo, word::Trim(f.TxtBzNo)},
      {var::SortMark, word::Left(f.textfl, 4)},
      {var::ParName, word::Trim(f.TextBzmc)},
      {var::ParNameEng, f.textenglish},
      {var::IssueDate, f.TxtTempFbrq},
      {var::ImplementDate, f.TxtTempSsrq},
      {var::IssueOrgan, f.mEnterpriseName},
      {var::Tag, word::Trim(f.Textbj)},
      {var::ISO, ComposeIsoValue(f.cmbCycd, f.TextIso)},
      {var::InternationName, degreeChosen ? word::Trim(f.TextIsoEmc) : Text()},
      {var::Records, f.ChkBah ? kFilingPrefix + word::Trim(f.Textbah) : Text()},
      {var::ReplaceNo, f.ChkDt ? word::Trim(f.TextDtbzh) : Text()},
      {var::ICSSortMark, word::Trim(f.cmbIcstext)},
      {var::Developer, kDeveloperValue},
      {var::Ver, kLayoutVersion},
      {var::DBPrint, f.OptDouble ? u"T" : u"F"},
  };
  // The wizard writes PartNo right after SequenceNo, the dialog after InternationName.
  auto at = order == WriterOrder::Wizard ? 5 : 14;
  // The list has 20 entries. Index 5 falls right after SequenceNo (4), and index 14 right after
  // InternationName (13).
  out.insert(out.begin() + at, Variable{var::PartNo, partNo});
  return out;
}

std::vector<Variable> ScanVariables(const std::vector<Variable>& variables,
                                    const std::vector<std::u16string_view>& names) {
  std::vector<Variable> matches;
  std::size_t counted = 0;
  // Each match counts, so a name that appears twice in the collection is returned twice and ends
  // the pass one match sooner.
  for (const auto& [name, value] : variables) {
    for (auto wanted : names) {
      if (word::EqualsNoCase(name, wanted)) {
        matches.emplace_back(Text(wanted), value);
        ++counted;
        break;
      }
    }
    // The pass stops once the count of matches equals the count of names.
    if (counted == names.size()) break;
  }
  return matches;
}

const std::vector<std::u16string_view>& DialogScannedNames() {
  static const std::vector<std::u16string_view> names{var::ISO, var::ReplaceNo, var::Records, var::PartNo,
                                                      var::InternationName, var::ICSSortMark, var::ParNameEng};
  return names;
}

const std::vector<std::u16string_view>& LoaderScannedNames() {
  static const std::vector<std::u16string_view> names{var::ReplaceNo, var::ParNameEng};
  return names;
}

}  // namespace standardinfo
