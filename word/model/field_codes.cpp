#include "word/model/field_codes.h"

#include <algorithm>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/lists.h"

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
  Text f = UCase(format);
  if (f == u"ALPHABETIC") return format == u"alphabetic" ? FormatNumber(n, 4) : FormatNumber(n, 3);
  if (f == u"ROMAN") return format == u"roman" ? FormatNumber(n, 2) : FormatNumber(n, 1);
  return Num(n);
}

int SectionOfStory(Document& doc, const Story& s, int pos) {
  DocData& d = doc.Data();
  if (&s == &d.main) return doc.Editor().SectionIndexAt(pos);
  for (std::size_t i = 0; i < d.sections.size(); ++i)
    for (std::size_t slot = 0; slot < 6; ++slot) {
      // The story shown by section i in this slot: its own or the nearest owner before it.
      for (std::size_t j = i + 1; j-- > 0;) {
        auto& hf = d.sections[j]->headersFooters[slot];
        if (!hf) continue;
        if (hf.get() == &s) return static_cast<int>(i);
        break;
      }
    }
  return 0;
}

Text PageNumberText(Document& doc, int section) {
  auto& secs = doc.Data().sections;
  int n = 1;
  for (int i = 0; i <= section && i < static_cast<int>(secs.size()); ++i) {
    const auto& pn = secs[static_cast<std::size_t>(i)]->pageNumbers;
    n = (i == 0 || pn.restartNumberingAtSection) ? (pn.restartNumberingAtSection ? pn.startingNumber : 1) : n + 1;
  }
  int style = secs[static_cast<std::size_t>(std::clamp(section, 0, static_cast<int>(secs.size()) - 1))]->pageNumbers.numberStyle;
  return FormatNumber(n, style);
}

Text FieldResult(Document& doc, const FieldData& f, SeqCounters& seq) {
  if (f.code.find_first_not_of(u" \t\u3000") == Text::npos) return Text();  // no token at all
  int type = FieldTypeOf(f.code);
  if (type == 12) {
    const auto t = TokenViews(f.code);
    if (t.size() < 2) return Text();
    TextView id = t[1];
    bool hide = false, repeat = false, reset = false;
    int resetTo = 0;
    TextView format;
    for (std::size_t i = 2; i < t.size(); ++i) {
      TextView sw = t[i];
      if (sw == u"\\h" || sw == u"\\H") hide = true;
      else if (sw == u"\\c" || sw == u"\\C") repeat = true;
      else if (sw == u"\\r" || sw == u"\\R") {
        reset = true;
        long long v = 0;
        if (i + 1 < t.size() && ParseInt(t[i + 1], v)) {
          resetTo = static_cast<int>(v);
          ++i;
        }
      } else if (sw == u"\\*" && i + 1 < t.size()) {
        format = t[++i];
      }
    }
    auto at = seq.find(id);
    if (at == seq.end()) at = seq.emplace(Text(id), 0).first;
    int& counter = at->second;
    if (reset)
      counter = resetTo;
    else if (!repeat)
      ++counter;
    return hide ? Text() : Formatted(counter, format);
  }
  if (type == 33) {
    const Anchor& a = *f.result;
    return PageNumberText(doc, SectionOfStory(doc, *a.story, a.start));
  }
  if (type == 51) {
    // MACROBUTTON name display-text: the text as written after the name.
    TextView code = f.code;
    std::size_t i = code.find_first_not_of(u' ');
    i = code.find(u' ', i);                              // after the keyword
    if (i != TextView::npos) i = code.find_first_not_of(u' ', i);
    if (i != TextView::npos) i = code.find(u' ', i);     // after the macro name
    if (i == TextView::npos) return Text();
    return Text(code.substr(i + 1));
  }
  return f.result->story->Slice(f.result->start, f.result->end);
}

void SetFieldResult(Document& doc, FieldData& f, const Text& text) {
  Anchor& a = *f.result;
  Story& s = *a.story;
  if (s.Slice(a.start, a.end) == text) return;
  doc.Editor().ReplaceSpan(a, text);
}

std::vector<FieldData*> MainFieldsInOrder(Document& doc) {
  std::vector<FieldData*> out;
  for (auto& f : doc.Data().fields)
    if (f->result->story == &doc.Data().main) out.push_back(f.get());
  std::stable_sort(out.begin(), out.end(), [](FieldData* a, FieldData* b) {
    return a->result->start != b->result->start ? a->result->start < b->result->start : a->serial < b->serial;
  });
  return out;
}

void UpdateMainFields(Document& doc) {
  SeqCounters seq;
  // A result written over may take a field inside it along: its anchor, held
  // here, says so.
  std::vector<std::pair<FieldData*, std::shared_ptr<Anchor>>> fields;
  for (FieldData* f : MainFieldsInOrder(doc)) fields.emplace_back(f, f->result);
  for (auto& [f, result] : fields)
    if (!result->dead) SetFieldResult(doc, *f, FieldResult(doc, *f, seq));
}

void UpdateHeaderFooterPageFields(Document& doc) {
  SeqCounters unused;
  for (auto& f : doc.Data().fields) {
    const Anchor& a = *f->result;
    const bool headerFooter = a.story && a.story->type >= 6 && a.story->type <= 11;
    if (a.dead || !headerFooter || FieldTypeOf(f->code) != 33) continue;
    SetFieldResult(doc, *f, FieldResult(doc, *f, unused));
  }
}

}  // namespace word::model
