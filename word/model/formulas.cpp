#include "word/model/formulas.h"

#include <string_view>

namespace word::model {

namespace {

// Its namespace is declared by the part that holds it.
constexpr std::string_view kFormula = "<m:oMath/>";

}  // namespace

std::shared_ptr<const KeptXml> NewFormula(std::shared_ptr<const KeptXml> outer) {
  auto formula = std::make_shared<KeptXml>();
  formula->xml = kFormula;
  formula->level = KeptLevel::Paragraph;
  formula->outer = std::move(outer);
  return formula;
}

bool IsFormula(const KeptXml* wrapper) { return wrapper && wrapper->xml.starts_with("<m:oMath"); }

}  // namespace word::model
