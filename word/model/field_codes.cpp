#include "word/model/field_codes.h"

#include <algorithm>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/field_formulas.h"
#include "word/model/lists.h"
#include "word/model/pagination.h"

namespace word::model {

namespace {

// The token of code that starts at or after i (i moves past it); false when
// none is left. Fields are updated often: tokens are views, not copies.
bool NextToken(TextView code, std::size_t& i, TextView& token) {
  while (i < code.size()) {
    char16_t c = code[i];
    if (c == u' ' || c == u'\t' || c == 0x3000) {
      ++i;
    } else if (c == u'"') {
      std::size_t e = code.find(u'"', i + 1);
      if (e == TextView::npos) e = code.size();
      token = code.substr(i + 1, e - i - 1);
      i = e + 1;
      return true;
    } else if (c == u'\\' && i + 1 < code.size()) {
      token = code.substr(i, 2);
      i += 2;
      return true;
    } else {
      std::size_t e = i;
      while (e < code.size() && code[e] != u' ' && code[e] != u'\t' && code[e] != u'\\' && code[e] != u'"') ++e;
      if (e == i) ++e;  // a backslash that ends the code stands alone
      token = code.substr(i, e - i);
      i = e;
      return true;
    }
  }
  return false;
}

std::vector<TextView> TokenViews(TextView code) {
  std::vector<TextView> out;
  std::size_t i = 0;
  for (TextView t; NextToken(code, i, t);) out.push_back(t);
  return out;
}

}  // namespace

std::vector<Text> FieldTokens(TextView code) {
  std::vector<Text> out;
  for (TextView t : TokenViews(code)) out.emplace_back(t);
  return out;
}

bool HasSwitch(TextView code, TextView sw) {
  const auto tokens = TokenViews(code);
  return std::any_of(tokens.begin(), tokens.end(), [&](TextView t) { return EqualsNoCase(t, sw); });
}

int FieldTypeOf(TextView code) {
  std::size_t i = 0;
  TextView k;
  if (!NextToken(code, i, k)) return -1;
  if (EqualsNoCase(k, u"SEQ")) return 12;
  if (EqualsNoCase(k, u"TOC")) return 13;
  if (EqualsNoCase(k, u"PAGE")) return 33;
  if (EqualsNoCase(k, u"MACROBUTTON")) return 51;
  return -1;
}

Text FieldKeyword(int type) {
  switch (type) {
    case 12: return u"SEQ";
    case 13: return u"TOC";
    case 33: return u"PAGE";
    case 51: return u"MACROBUTTON";
    default: return Text();
  }
}

static Text Formatted(int n, TextView format) {
  if (n == 0) return u"0";
  if (EqualsNoCase(format, u"ALPHABETIC")) return format == u"alphabetic" ? FormatNumber(n, 4) : FormatNumber(n, 3);
  if (EqualsNoCase(format, u"ROMAN")) return format == u"roman" ? FormatNumber(n, 2) : FormatNumber(n, 1);
  return Num(n);
}

namespace {

// The first section showing a header or footer is the one that owns it; -1
// for a story that is no header or footer.
int OwnerOf(const DocData& d, const Story& s) {
  for (std::size_t i = 0; i < d.sections.size(); ++i)
    for (const auto& hf : d.sections[i]->headersFooters)
      if (hf.get() == &s) return static_cast<int>(i);
  return -1;
}

}  // namespace

int SectionOfStory(Document& doc, const Story& s, int pos) {
  DocData& d = doc.Data();
  if (&s == &d.main) return doc.Editor().SectionIndexAt(pos);
  if (const int owner = OwnerOf(d, s); owner >= 0) return owner;
  // A footnote's or text box's text shows where its reference or anchor stands.
  for (const auto& f : d.footnotes)
    if (f->text.get() == &s && f->reference->story == &d.main) return doc.Editor().SectionIndexAt(f->reference->Start());
  for (const auto& shape : d.shapes)
    if (shape->text.get() == &s && shape->anchor->story != &s)
      return SectionOfStory(doc, *shape->anchor->story, shape->anchor->Start());
  return 0;
}

PageNumbers::PageNumbers(Document& doc) {
  const auto& secs = doc.Data().sections;
  int n = 1;
  for (std::size_t i = 0; i < secs.size(); ++i) {
    const auto& pn = secs[i]->pageNumbers;
    n = (i == 0 || pn.restartNumberingAtSection) ? (pn.restartNumberingAtSection ? pn.startingNumber : 1) : n + 1;
    numbers_.push_back(FormatNumber(n, pn.numberStyle));
  }
}

const Text& PageNumbers::Of(int section) const {
  return numbers_[static_cast<std::size_t>(std::clamp(section, 0, static_cast<int>(numbers_.size()) - 1))];
}

const FieldContext::Seq& FieldContext::SeqOf(const Text& code) {
  auto found = seqCodes_.find(code);
  if (found != seqCodes_.end()) return found->second;
  Seq out;
  const auto t = TokenViews(code);
  if (t.size() >= 2) {
    out.named = true;
    out.id = Text(t[1]);
    for (std::size_t i = 2; i < t.size(); ++i) {
      TextView sw = t[i];
      if (sw == u"\\h" || sw == u"\\H") out.hide = true;
      else if (sw == u"\\c" || sw == u"\\C") out.repeat = true;
      else if (sw == u"\\r" || sw == u"\\R") {
        out.reset = true;
        long long v = 0;
        if (i + 1 < t.size() && ParseInt(t[i + 1], v)) {
          out.resetTo = static_cast<int>(v);
          ++i;
        }
      } else if (sw == u"\\*" && i + 1 < t.size()) {
        out.format = Text(t[++i]);
      }
    }
  }
  return seqCodes_.emplace(code, std::move(out)).first->second;
}

const Text& FieldContext::PageNumberAt(const Story& s, int pos) {
  if (auto known = pageOf.find(&s); known != pageOf.end()) return known->second;
  DocData& d = doc_.Data();
  if (!numbers_) {
    numbers_ = std::make_unique<PageNumbers>(doc_);
    for (std::size_t i = 0; i < d.sections.size(); ++i)
      for (const auto& hf : d.sections[i]->headersFooters)
        if (hf) showing_.emplace(hf.get(), static_cast<int>(i));
  }
  if (&s == &d.main) return numbers_->Of(doc_.Editor().SectionIndexAt(pos));
  auto found = showing_.find(&s);
  if (found == showing_.end()) found = showing_.emplace(&s, SectionOfStory(doc_, s, pos)).first;
  return numbers_->Of(found->second);
}

namespace {

// The result of a code (its nested fields' values in place) at `at`.
std::optional<Text> ResultOfCode(const Text& fieldCode, const Anchor& place, FieldContext& context) {
  SeqCounters& seq = context.seq;
  if (fieldCode.find_first_not_of(u" \t\u3000") == Text::npos) return Text();  // no token at all
  int type = FieldTypeOf(fieldCode);
  if (type == 12) {
    const FieldContext::Seq& code = context.SeqOf(fieldCode);
    if (!code.named) return Text();
    auto at = seq.find(code.id);
    if (at == seq.end()) at = seq.emplace(code.id, 0).first;
    int& counter = at->second;
    if (code.reset)
      counter = code.resetTo;
    else if (!code.repeat)
      ++counter;
    return code.hide ? Text() : Formatted(counter, code.format);
  }
  if (type == 33) return context.PageNumberAt(*place.story, place.Start());
  if (type == 51) {
    // MACROBUTTON name display-text: the text as written after the name.
    TextView code = fieldCode;
    std::size_t i = code.find_first_not_of(u' ');
    i = code.find(u' ', i);                              // after the keyword
    if (i != TextView::npos) i = code.find_first_not_of(u' ', i);
    if (i != TextView::npos) i = code.find(u' ', i);     // after the macro name
    if (i == TextView::npos) return Text();
    return Text(code.substr(i + 1));
  }
  if (std::optional<Text> value = FormulaResult(fieldCode)) return value;
  return ComparisonResult(fieldCode);
}

// Whether a field shows text of its own code: a macro button its display
// text, a comparison the text it chooses. Nested in another's code, such a
// field keeps the result it has: its text stands in its code already, with
// the fields nested in it, which a result would hold a second time.
bool ShowsTextOfItsCode(TextView code) {
  std::size_t i = 0;
  TextView keyword;
  return NextToken(code, i, keyword) && (EqualsNoCase(keyword, u"MACROBUTTON") || EqualsNoCase(keyword, u"IF"));
}

// The longest value a nested field gives the code around it: the value of a
// field that shows text of its code holds the values of the fields nested in
// that text, so that without a bound fields nested D deep would give values
// of D²/2 characters in all.
constexpr std::size_t kLongestNestedValue = 255;

// A value the code around its field is computed from: one word, which a
// comparison or a formula may take apart from the words around it, and no
// longer than the bound.
bool Carried(TextView value) {
  return !value.empty() && value.size() <= kLongestNestedValue &&
         value.find_first_of(u" \t\"\\\u3000") == TextView::npos;
}

// The code with each field nested in it given the value computed for it
// where one is (innermost first, so that an outer one is computed from the
// inner's value) but for the fields that show text of their codes, as it is
// written into `written`; returns the code with each nested field in place of
// its result, which the field's own result is computed from (none where a
// nested value is not carried). Walked once, each character written once and
// a result replaced at most once, however deep the fields nest; each value
// carried into the code around it is bounded.
std::optional<Text> CodeWithValues(TextView code, const Anchor& at, FieldContext& context, Text& written) {
  struct Open {
    Text code, result;                    // each with the nested fields' values in their places
    std::size_t resultAt = Text::npos;  // where its result begins in `written`, once separated
    bool oneWord = true;
  };
  std::vector<Open> open;
  Text values;
  bool oneWord = true;
  written.clear();
  written.reserve(code.size());
  // Where the value of what comes next goes: the code or the result of the
  // innermost open field, or the outermost code.
  auto valueText = [&]() -> Text& {
    if (open.empty()) return values;
    return open.back().resultAt == Text::npos ? open.back().code : open.back().result;
  };
  auto close = [&]() {
    Open f = std::move(open.back());
    open.pop_back();
    if (std::optional<Text> value = f.oneWord ? ResultOfCode(f.code, at, context) : std::nullopt) {
      if (!ShowsTextOfItsCode(f.code)) {
        if (f.resultAt == Text::npos) {
          written += kFieldSeparator;
        } else {
          written.resize(f.resultAt);
        }
        written += *value;
      }
      f.result = std::move(*value);
    }
    written += kFieldEnd;
    const bool carried = Carried(f.result);
    (open.empty() ? oneWord : open.back().oneWord) &= carried;
    if (carried) valueText() += f.result;
  };
  WalkNestedFields(
      code,
      [&](std::size_t from, std::size_t to, bool) {
        const TextView text = code.substr(from, to - from);
        written += text;
        valueText() += text;
      },
      [&](char16_t c) {
        if (c == kFieldEnd) return close();
        written += c;
        if (c == kFieldBegin) open.emplace_back();
        else open.back().resultAt = written.size();
      });
  while (!open.empty()) close();
  return oneWord ? std::optional<Text>(std::move(values)) : std::nullopt;
}

}  // namespace

std::optional<Text> FieldResult(const FieldData& f, FieldContext& context, Text* code) {
  if (f.marks.locked) return std::nullopt;
  if (f.code.find(kFieldBegin) == Text::npos) return ResultOfCode(f.code, *f.result, context);
  Text written;
  const std::optional<Text> values = CodeWithValues(f.code, *f.result, context, written);
  if (code) *code = std::move(written);
  return values ? ResultOfCode(*values, *f.result, context) : std::nullopt;
}

std::optional<Text> UpdatedResult(FieldData& f, FieldContext& context) {
  Text code;
  std::optional<Text> result = FieldResult(f, context, &code);
  if (!f.marks.locked && f.code.find(kFieldBegin) != Text::npos) f.code = std::move(code);
  if (result) f.marks.dirty = false;
  return result;
}

Text BalancedFieldCode(TextView code) {
  if (code.find_first_of(u"\x13\x14\x15") == TextView::npos) return Text(code);
  Text out;
  std::vector<bool> separated;
  for (const char16_t c : code) {
    if (c == kFieldBegin) {
      separated.push_back(false);
    } else if (c == kFieldSeparator) {
      if (separated.empty() || separated.back()) continue;
      separated.back() = true;
    } else if (c == kFieldEnd) {
      if (separated.empty()) continue;
      separated.pop_back();
    }
    out += c;
  }
  out.append(separated.size(), kFieldEnd);
  return out;
}

bool HoldsPageField(TextView code) {
  for (std::size_t at = code.find(kFieldBegin); at != TextView::npos; at = code.find(kFieldBegin, at + 1)) {
    // The nested field's own code ends at the next mark (`PAGE` right in front of its separator or end).
    const std::size_t end = code.find_first_of(u"\x13\x14\x15", at + 1);
    if (FieldTypeOf(code.substr(at + 1, end == TextView::npos ? TextView::npos : end - at - 1)) == 33) return true;
  }
  return false;
}

namespace {

// Whether the span holds the text already: told by its length first, so that
// fields nested in one another's results are not each read whole.
bool Holds(const Anchor& a, const Text& text) {
  return static_cast<std::size_t>(a.End() - a.Start()) == text.size() && a.story->Slice(a.Start(), a.End()) == text;
}

}  // namespace

void SetFieldResult(Document& doc, FieldData& f, const std::optional<Text>& text) {
  Anchor& a = *f.result;
  if (text) f.marks.dirty = false;
  if (!text || Holds(a, *text)) return;
  doc.Editor().ReplaceSpan(a, *text);
}

std::vector<FieldData*> MainFieldsInOrder(Document& doc) {
  std::vector<FieldData*> out;
  for (auto& f : doc.Data().fields)
    if (f->result->story == &doc.Data().main) out.push_back(f.get());
  std::stable_sort(out.begin(), out.end(), [](FieldData* a, FieldData* b) {
    return a->result->Start() < b->result->Start();
  });
  return out;
}

namespace {

// Gives each field its result (in document order within each story), all in
// one pass: a result depends on no other's text, only on the counters and
// the pages.
void SetFieldResults(Document& doc, const std::vector<FieldData*>& fields, FieldContext& context) {
  std::vector<Editor::SpanText> changed;
  // A result replaced may take a field inside it along: the anchors held here
  // outlive their fields, and a dead one is passed over.
  std::vector<std::shared_ptr<Anchor>> held;
  for (FieldData* f : fields) {
    held.push_back(f->result);
    std::optional<Text> text = UpdatedResult(*f, context);
    Anchor& a = *f->result;
    if (!text || Holds(a, *text)) continue;
    changed.push_back({&a, std::move(*text)});
  }
  doc.Editor().ReplaceSpans(std::move(changed));
}

}  // namespace

void UpdateMainFields(Document& doc) {
  FieldContext context(doc);
  SetFieldResults(doc, MainFieldsInOrder(doc), context);
}

void UpdateHeaderFooterPageFields(Document& doc) {
  std::vector<FieldData*> pageFields;
  for (auto& f : doc.Data().fields) {
    const Anchor& a = *f->result;
    const bool headerFooter = a.story && a.story->type >= 6 && a.story->type <= 11;
    if (!a.dead && headerFooter && (FieldTypeOf(f->code) == 33 || HoldsPageField(f->code))) pageFields.push_back(f.get());
  }
  if (pageFields.empty()) return;
  // Each shows the number of the first page its header or footer stands on,
  // and so do the PAGE fields nested in another's code.
  FieldContext context(doc);
  context.pageOf = doc.App().Pages().HeaderFooterPageNumbers(doc);
  SetFieldResults(doc, pageFields, context);
}

}  // namespace word::model
