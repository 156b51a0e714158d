/*
 * Finds and replaces text or paragraph styles within a range's story. Settings live in a State
 * held by shared_ptr, so copies of one Find share them. Execute scans from the scope's start: with
 * text it looks for the expanded needle, optionally folding case, checking whole words and the
 * paragraph's style; with empty text and a style it finds the next paragraph in that style.
 * replace 0 moves the scope onto the first hit, 1 replaces the first hit, and any other value
 * replaces every hit up to the scope's end, counting them in replaced_.
 */
#include <algorithm>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/paragraphs.h"

namespace word {

struct Find::State {
  explicit State(word::Range r) : scope(std::move(r)) {}
  word::Range scope;
  word::Text text;
  bool matchCase = false, wholeWord = false, format = false, forward = true;
  int wrap = 0;
  word::Text style;
  word::Replacement repl;
};

namespace {

// ^p paragraph mark, ^t tab, ^l line break, ^^ caret.
word::Text Expand(const word::Text& t) {
  // "a^pb" becomes a, paragraph mark, b; an unknown pair such as "^x" and a lone trailing caret
  // are copied unchanged.
  word::Text out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == u'^' && i + 1 < t.size()) {
      char16_t n = t[i + 1];
      char16_t c = n == u'p' ? u'\r' : n == u't' ? u'\t' : n == u'l' ? char16_t{11} : n == u'^' ? u'^' : 0;
      if (c) {
        out.push_back(c);
        ++i;
        continue;
      }
    }
    out.push_back(t[i]);
  }
  return out;
}

// Letters and digits of the alphabetic scripts make words; CJK characters
// stand alone, so they never join a neighbour into one word.
bool WordChar(char16_t c) {
  // Beyond ASCII, only the listed code point ranges count as word characters, less the two
  // excluded points.
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x52F);
}

// Only ASCII a to z fold, so a case-insensitive search still tells accented capitals from their
// small letters.
char16_t Fold(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

}  // namespace

Find::Find(word::Range scope) : s_(std::make_shared<State>(std::move(scope))) {}

word::Text Find::Text() const { return s_->text; }
void Find::SetText(const word::Text& t) { s_->text = t; }
bool Find::MatchCase() const { return s_->matchCase; }
void Find::SetMatchCase(bool v) { s_->matchCase = v; }
bool Find::MatchWholeWord() const { return s_->wholeWord; }
void Find::SetMatchWholeWord(bool v) { s_->wholeWord = v; }
bool Find::Format() const { return s_->format; }
void Find::SetFormat(bool v) { s_->format = v; }
void Find::SetStyle(const word::Text& name) {
  s_->style = name;
  s_->format = true;
}
void Find::ClearFormatting() {
  s_->style.clear();
  s_->format = false;
}
word::Replacement& Find::Replacement() { return s_->repl; }
bool Find::Forward() const { return s_->forward; }
void Find::SetForward(bool v) { s_->forward = v; }
int Find::Wrap() const { return s_->wrap; }
void Find::SetWrap(int v) { s_->wrap = v; }

bool Find::Execute(int replace) {
  auto& doc = s_->scope.Parent();
  auto& ed = doc.Editor();
  auto& story = s_->scope.StoryRef();
  const word::Text needle = Expand(s_->text);
  const word::Text with = Expand(s_->repl.Text());
  const bool byStyle = s_->format && !s_->style.empty();
  // The count starts over on each call.
  replaced_ = 0;
  int from = s_->scope.Start();
  bool found = false;
  while (true) {
    int limit = s_->scope.End();
    int ms = -1, me = -1;
    if (needle.empty()) {
      // Empty text with no style to search for finds nothing and changes nothing.
      if (!byStyle) return false;
      // The hit is the part of the first paragraph in the style that lies from from up to limit,
      // starting the scan at the paragraph holding from.
      for (int k = model::Editor::ParaIndexAt(story, from); k < story.ParaCount(); ++k) {
        int ps = std::max(from, model::Editor::ParaStart(story, k));
        int pe = story.ParaEnd(k);
        if (ps >= limit) break;
        if (story.Para(k).style->name == s_->style) {
          ms = ps;
          me = std::min(pe, limit);
          break;
        }
      }
    } else {
      // The scope with a character either side (for whole words), copied
      // once: t[i - lo] is the story's character i.
      const int lo = std::max(0, from - 1), hi = std::min(story.Size(), limit + 1);
      // For from 5 and limit 9 this copies story characters 4 to 9, clamped to the story's bounds.
      const word::Text t = story.Slice(lo, hi);
      auto at = [&](int i) { return t[static_cast<std::size_t>(i - lo)]; };
      // The loop stops once the needle would reach past limit, so a hit never crosses the scope's
      // end.
      for (int i = from; i + static_cast<int>(needle.size()) <= limit; ++i) {
        bool eq = true;
        for (std::size_t j = 0; j < needle.size() && eq; ++j) {
          char16_t a = at(i + static_cast<int>(j)), b = needle[j];
          eq = s_->matchCase ? a == b : Fold(a) == Fold(b);
        }
        if (!eq) continue;
        int e = i + static_cast<int>(needle.size());
        // A hit is rejected only where word characters meet across its edge: "cat" inside "cats"
        // fails, while a needle that ends in a non-word character may touch a letter.
        if (s_->wholeWord && ((i > 0 && WordChar(at(i - 1)) && WordChar(needle.front())) ||
                              (e < hi && WordChar(at(e)) && WordChar(needle.back()))))
          continue;
        // Only the paragraph holding the hit's start is checked against the style.
        if (byStyle && story.Para(model::Editor::ParaIndexAt(story, i)).style->name != s_->style)
          continue;
        ms = i;
        me = e;
        break;
      }
    }
    if (ms < 0) break;
    found = true;
    if (replace == 0) {
      s_->scope.SetRange(ms, me);
      return true;
    }
    word::Range hit(&doc, &story, ms, me);
    // A style-only search keeps the paragraph's text and only restyles it.
    if (!needle.empty()) hit.SetText(with);
    if (s_->format && !s_->repl.StyleName().empty()) hit.SetStyle(s_->repl.StyleName());
    ++replaced_;
    // The next scan starts behind the replacement text, so text just inserted is never searched
    // again.
    from = std::max(hit.End(), needle.empty() ? me : hit.End());
    // Forces progress by at least one character, so a style hit whose replacement ends at or
    // before its start does not loop.
    if (needle.empty() && from <= ms) from = ms + 1;
    if (replace == 1) break;
  }
  (void)ed;
  return found;
}

word::Find Range::Find() const { return word::Find(*this); }

}  // namespace word
