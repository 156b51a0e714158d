/*
 * Reads a document's information-record variables back into a form's controls. Direct reads look
 * up single variables by name; optional ones come from one ScanVariables pass. Class lists are
 * chosen by prefix, the major list first, then the minor list below it.
 */
#include "standardinfo/record_reader.h"

#include <optional>

namespace standardinfo {

using word::ComboBox;
using word::Text;
using word::TextView;

namespace {

// A lookup by name, as the document's variable collection matches names.
std::optional<Text> Lookup(const std::vector<Variable>& variables, TextView name) {
  // The first name matching without regard to letter case wins.
  for (const auto& [n, v] : variables)
    if (word::EqualsNoCase(n, name)) return v;
  return std::nullopt;
}

// Selects the first item whose first `length` characters equal `key`'s; false when none does.
bool SelectByPrefix(ComboBox& box, TextView key, std::size_t length) {
  // The key is cut to `length` characters and compared with each item cut to the same length.
  Text wanted = word::Left(key, length);
  for (int i = 0; i < box.ListCount(); ++i) {
    if (word::Left(box.List(i), length) == wanted) {
      box.SetListIndex(i);
      return true;
    }
  }
  return false;
}

// A major class or field, then the class or group below it.
void SelectClass(ComboBox& major, ComboBox& minor, TextView value, std::size_t majorLength,
                 std::size_t minorLength) {
  // When no major item matches, the minor list is disabled, but the minor list is still searched.
  if (!SelectByPrefix(major, value, majorLength)) minor.SetEnabled(false);
  SelectByPrefix(minor, value, minorLength);
}

}  // namespace

RecordAsRead ReadRecord(const std::vector<Variable>& variables, InfoFields& f, RecordReader reader,
                        const std::function<void(TextView)>& onReadFailure) {
  bool dialog = reader == RecordReader::kInfoDialog;
  // Each direct read of a missing name reports it, date reads included, before the caller falls
  // back.
  auto read = [&](TextView name) {
    auto value = Lookup(variables, name);
    if (!value && onReadFailure) onReadFailure(name);
    return value;
  };
  RecordAsRead asRead;

  // The major class list is matched on the first character. The minor list is matched on the whole
  // value in the dialog and on 4 characters in the loader.
  if (auto sortMark = read(var::SortMark); sortMark && !sortMark->empty())
    SelectClass(f.CmbDr, f.textfl, *sortMark, 1, dialog ? sortMark->size() : 4);
  if (auto tag = read(var::Tag)) f.Textbj.SetText(*tag);
  // A missing date reads as the empty text and empties the three boxes.
  f.SetDateBoxes(true, SplitStoredDate(read(var::IssueDate).value_or(Text())));
  f.SetDateBoxes(false, SplitStoredDate(read(var::ImplementDate).value_or(Text())));
  if (auto number = read(var::ParNo)) f.Textbzh.SetText(*number);
  // Taken from the control, so a missing ParNo leaves the number the box already held.
  asRead.mOldNumber = f.Textbzh.Text();
  if (auto name = read(var::ParName)) f.TextBzmc.SetText(*name);

  if (dialog) {
    if (auto code = read(var::SymbolNo)) f.TextDh.SetText(*code);
    if (auto sequence = read(var::SequenceNo)) f.TxtBzNo.SetText(*sequence);
    auto print = read(var::DBPrint);
    // A missing DBPrint or "T" means double-sided; any other value means single-sided.
    asRead.mOldDoubleSided = !print || *print == u"T";
    (asRead.mOldDoubleSided ? f.OptDouble : f.Optsingle).SetValue(true);
  } else {
    f.OptDouble.SetValue(true);
  }

  // The loader scans only ReplaceNo and ParNameEng, so the other branches below run only for the
  // dialog.
  const auto& names = dialog ? DialogScannedNames() : LoaderScannedNames();
  std::optional<Text> icsClass;
  for (const auto& [name, value] : ScanVariables(variables, names)) {
    // An empty value changes no control and does not tick any box.
    if (value.empty()) continue;
    if (name == var::ISO) {
      auto iso = ReadIsoValue(value);
      f.TextIso.SetText(iso.number);
      // A stored code that matches no degree leaves the degree list as it was.
      if (iso.degreeIndex >= 0) f.cmbCycd.SetListIndex(iso.degreeIndex);
    } else if (name == var::ReplaceNo) {
      f.TextDtbzh.SetText(value);
      f.ChkDt.SetValue(true);
    } else if (name == var::Records) {
      f.Textbah.SetText(FilingNumberOf(value));
      f.ChkBah.SetValue(true);
    } else if (name == var::PartNo) {
      f.OptStruction2.SetValue(true);
      f.TxtBzPart.SetText(value);
    } else if (name == var::InternationName) {
      f.TextIsoEmc.SetText(value);
    } else if (name == var::ICSSortMark) {
      icsClass = value;
    } else if (name == var::ParNameEng) {
      f.textenglish.SetText(value);
    }
  }
  // The ICS class is applied after the pass: the major list by its first two characters, the minor
  // list by the whole value.
  if (icsClass) SelectClass(f.cmbIcsDl, f.cmbIcstext, *icsClass, 2, icsClass->size());
  return asRead;
}

}  // namespace standardinfo
