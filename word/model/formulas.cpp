#include "word/model/formulas.h"

namespace word::model {

namespace {

// Its namespace is declared by the part that holds it.
constexpr std::string_view kFormula = "<m:oMath/>";
constexpr std::string_view kStart = "<m:oMath>", kEnd = "</m:oMath>";
// A tab, and the line, page (or section) and column breaks.
constexpr std::u16string_view kNotInFormula = u"\t\n\v\f\x0E";

}  // namespace

std::shared_ptr<const KeptXml> NewFormula(std::shared_ptr<const KeptXml> outer) {
  auto formula = std::make_shared<KeptXml>();
  formula->xml = kFormula;
  formula->level = KeptLevel::Paragraph;
  formula->outer = std::move(outer);
  return formula;
}

bool IsFormula(const KeptXml* wrapper) {
  if (!wrapper) return false;
  const std::string_view xml = wrapper->xml;
  constexpr std::string_view kName = "<m:oMath";
  return xml.starts_with(kName) && xml.size() > kName.size() &&
         std::string_view(" />").find(xml[kName.size()]) != std::string_view::npos;
}

std::optional<std::string_view> FormulaContent(std::string_view xml) {
  if (xml == kFormula) return std::string_view();
  if (!xml.starts_with(kStart) || !xml.ends_with(kEnd)) return std::nullopt;
  return xml.substr(kStart.size(), xml.size() - kStart.size() - kEnd.size());
}

bool EndsFormula(char16_t c) { return kNotInFormula.find(c) != std::u16string_view::npos; }

}  // namespace word::model
