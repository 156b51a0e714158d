#pragma once
// The standard's information record: 21 document variables, each value taken
// from a control of an information form by a fixed rule.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "word/model/text.h"

namespace standardinfo {

namespace var {
inline constexpr char16_t IndustryName[] = u"IndustryName";
inline constexpr char16_t IndustryDm[] = u"IndustryDm";
inline constexpr char16_t ParNo[] = u"ParNo";
inline constexpr char16_t SymbolNo[] = u"SymbolNo";
inline constexpr char16_t SequenceNo[] = u"SequenceNo";
inline constexpr char16_t PartNo[] = u"PartNo";
inline constexpr char16_t SortMark[] = u"SortMark";
inline constexpr char16_t ParName[] = u"ParName";
inline constexpr char16_t ParNameEng[] = u"ParNameEng";
inline constexpr char16_t IssueDate[] = u"IssueDate";
inline constexpr char16_t ImplementDate[] = u"ImplementDate";
inline constexpr char16_t IssueOrgan[] = u"IssueOrgan";
inline constexpr char16_t Tag[] = u"Tag";
inline constexpr char16_t ISO[] = u"ISO";
inline constexpr char16_t InternationName[] = u"InternationName";
inline constexpr char16_t Records[] = u"Records";
inline constexpr char16_t ReplaceNo[] = u"ReplaceNo";
inline constexpr char16_t ICSSortMark[] = u"ICSSortMark";
inline constexpr char16_t Developer[] = u"Developer";
inline constexpr char16_t Ver[] = u"Ver";
inline constexpr char16_t DBPrint[] = u"DBPrint";
}  // namespace var

inline constexpr char16_t kDeveloperValue[] = u"Kestrova";
inline constexpr char16_t kLayoutVersion[] = u"20";
inline constexpr char16_t kFilingPrefix[] = u"BAH";

// The adoption degrees in list order; the stored code is each item's first three characters.
inline constexpr std::array<std::u16string_view, 3> kAdoptionDegrees{u"IDT 等同", u"MOD 修改", u"NEQ 非等效"};

// The control values a writer reads, under the controls' names.
struct InfoFieldValues {
  word::Text mEnterpriseName;  // the form's copy of the enterprise name
  word::Text gEnterpriseCode;  // the installation's code at the moment of writing
  word::Text Textbzh, TextDh, TxtBzNo, TxtBzPart;
  bool OptStruction2 = false;  // a part of a standard
  word::Text textfl, TextBzmc, textenglish;
  word::Text TxtTempFbrq, TxtTempSsrq;
  word::Text Textbj, cmbCycd, TextIso, TextIsoEmc;
  bool ChkBah = false;
  word::Text Textbah;
  bool ChkDt = false;
  word::Text TextDtbzh, cmbIcstext;
  bool OptDouble = true;
};

using Variable = std::pair<word::Text, word::Text>;

// The two writers differ only in where PartNo goes.
enum class WriterOrder { Wizard, InfoDialog };

// The 21 variables in the writer's order.
std::vector<Variable> ComposeRecord(const InfoFieldValues& fields, WriterOrder order);

// ISO: the degree code and the international number behind it, or empty.
word::Text ComposeIsoValue(word::TextView degree, word::TextView isoNumber);

// What a stored ISO value gives back: the degree's list position (-1 when its
// first three characters are no degree code) and the number behind the code.
struct IsoReading {
  int degreeIndex = -1;
  word::Text number;
};
IsoReading ReadIsoValue(word::TextView stored);

// The filing number of a stored Records value (its "BAH" dropped).
word::Text FilingNumberOf(word::TextView records);

// One pass over the document's variables in collection order: each variable
// whose name equals one of `names` without regard to letter case is matched
// (and counted, whatever its value); the pass ends once as many variables as
// there are names have matched. Returns the matches as (name as listed, value).
std::vector<Variable> ScanVariables(const std::vector<Variable>& variables,
                                    const std::vector<std::u16string_view>& names);

// The names the information dialog scans, and the two the earlier-layout loader scans.
const std::vector<std::u16string_view>& DialogScannedNames();
const std::vector<std::u16string_view>& LoaderScannedNames();

}  // namespace standardinfo
