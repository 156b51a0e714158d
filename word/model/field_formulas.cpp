#include "word/model/field_formulas.h"

#include <cmath>
#include <vector>

#include "word/model/field_codes.h"

namespace word::model {

namespace {

// How deep parentheses and signs may nest: a code nests no deeper in use,
// and the parse below recurses once for each.
constexpr int kDeepest = 64;
// Past this a double no longer holds every whole number exactly.
constexpr double kLargest = 1e15;

// Numbers, + - * / and parentheses; none for anything else or a division by zero.
class Arithmetic {
 public:
  explicit Arithmetic(TextView s) : s_(s) {}

  std::optional<double> Whole() {
    std::optional<double> v = Sum(0);
    Skip();
    if (!v || i_ != s_.size() || !std::isfinite(*v)) return std::nullopt;
    return v;
  }

 private:
  void Skip() {
    while (i_ < s_.size() && (s_[i_] == u' ' || s_[i_] == u'\t' || s_[i_] == 0x3000)) ++i_;
  }
  bool Take(char16_t c) {
    Skip();
    if (i_ >= s_.size() || s_[i_] != c) return false;
    ++i_;
    return true;
  }

  std::optional<double> Sum(int depth) {
    std::optional<double> v = Product(depth);
    while (v) {
      if (Take(u'+')) {
        const std::optional<double> r = Product(depth);
        if (!r) return std::nullopt;
        *v += *r;
      } else if (Take(u'-')) {
        const std::optional<double> r = Product(depth);
        if (!r) return std::nullopt;
        *v -= *r;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> Product(int depth) {
    std::optional<double> v = Signed(depth);
    while (v) {
      if (Take(u'*')) {
        const std::optional<double> r = Signed(depth);
        if (!r) return std::nullopt;
        *v *= *r;
      } else if (Take(u'/')) {
        const std::optional<double> r = Signed(depth);
        if (!r || *r == 0) return std::nullopt;
        *v /= *r;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> Signed(int depth) {
    if (depth > kDeepest) return std::nullopt;
    if (Take(u'-')) {
      const std::optional<double> v = Signed(depth + 1);
      return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (Take(u'+')) return Signed(depth + 1);
    if (Take(u'(')) {
      const std::optional<double> v = Sum(depth + 1);
      return v && Take(u')') ? v : std::nullopt;
    }
    return Number();
  }

  std::optional<double> Number() {
    Skip();
    const std::size_t from = i_;
    double v = 0;
    while (i_ < s_.size() && s_[i_] >= u'0' && s_[i_] <= u'9') v = v * 10 + (s_[i_++] - u'0');
    if (i_ < s_.size() && s_[i_] == u'.') {
      ++i_;
      for (double unit = 0.1; i_ < s_.size() && s_[i_] >= u'0' && s_[i_] <= u'9'; unit /= 10) v += unit * (s_[i_++] - u'0');
    }
    if (i_ == from || (i_ == from + 1 && s_[from] == u'.')) return std::nullopt;
    return v;
  }

  TextView s_;
  std::size_t i_ = 0;
};

std::optional<Text> WholeNumber(double v) {
  if (std::fabs(v) >= kLargest || v != std::floor(v)) return std::nullopt;
  return Num(static_cast<long long>(v));
}

// Whether tokens from `from` on are only switches that keep the result's
// format as it is (\* MERGEFORMAT, \* CHARFORMAT), which change no value.
bool OnlyFormatKept(const std::vector<Text>& tokens, std::size_t from) {
  for (std::size_t i = from; i < tokens.size(); i += 2) {
    if (tokens[i] != u"\\*" || i + 1 >= tokens.size()) return false;
    if (!EqualsNoCase(tokens[i + 1], u"MERGEFORMAT") && !EqualsNoCase(tokens[i + 1], u"CHARFORMAT")) return false;
  }
  return true;
}

}  // namespace

std::optional<Text> FormulaResult(TextView code) {
  std::size_t at = code.find_first_not_of(u" \t\u3000");
  if (at == TextView::npos || code[at] != u'=') return std::nullopt;
  ++at;
  const std::size_t switches = std::min(code.find(u'\\', at), code.size());
  if (!OnlyFormatKept(FieldTokens(code.substr(switches)), 0)) return std::nullopt;
  const std::optional<double> v = Arithmetic(code.substr(at, switches - at)).Whole();
  return v ? WholeNumber(*v) : std::nullopt;
}

std::optional<Text> ComparisonResult(TextView code) {
  const std::vector<Text> t = FieldTokens(code);
  if (t.size() < 5 || !EqualsNoCase(t[0], u"IF")) return std::nullopt;
  const std::size_t texts = t.size() >= 6 && t[5].rfind(u'\\', 0) != 0 ? 2 : 1;
  if (!OnlyFormatKept(t, 4 + texts)) return std::nullopt;
  const Text& op = t[2];
  int order = 0;  // left against right: -1, 0, 1
  const std::optional<double> left = Arithmetic(t[1]).Whole(), right = Arithmetic(t[3]).Whole();
  if (left && right) {
    order = *left < *right ? -1 : *left > *right ? 1 : 0;
  } else if ((op == u"=" || op == u"<>") && t[3].find_first_of(u"*?") == Text::npos) {
    order = t[1] == t[3] ? 0 : 1;  // words are only told equal or not
  } else {
    return std::nullopt;
  }
  bool holds;
  if (op == u"=") holds = order == 0;
  else if (op == u"<>") holds = order != 0;
  else if (op == u"<") holds = order < 0;
  else if (op == u">") holds = order > 0;
  else if (op == u"<=") holds = order <= 0;
  else if (op == u">=") holds = order >= 0;
  else return std::nullopt;
  if (holds) return t[4];
  return texts == 2 ? t[5] : Text();
}

}  // namespace word::model
