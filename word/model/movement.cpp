#include "word/model/movement.h"

#include <algorithm>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/enums.h"
#include "word/model/error.h"

namespace word::model {

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000 || c == kParagraphMark || c == kLineBreakChar; }

struct Units {
  Document& doc;
  const Story& s;
  int unit;
  int size() const { return s.Size(); }

  bool IsBoundary(int p) const {
    if (p <= 0 || p >= size()) return true;
    switch (unit) {
      case wd::kCharacter: return true;
      case wd::kWord: return IsSpace(s.CharAt(p - 1)) && !IsSpace(s.CharAt(p));
      case wd::kParagraph:
      case wd::kLine: return Editor::ParaStart(s, Editor::ParaIndexAt(s, p)) == p;
      case wd::kSection: {
        if (&s != &doc.Data().main) return false;
        auto& ed = doc.Editor();
        return ed.SectionStart(ed.SectionIndexAt(p)) == p;
      }
      case wd::kStory: return false;
      default: Raise(err::kInvalidArgument);
    }
  }
  int Next(int p) const {  // the first boundary after p (size at most)
    if (p >= size()) return size();
    switch (unit) {
      case wd::kCharacter: return p + 1;
      case wd::kParagraph:
      case wd::kLine: return s.ParaEnd(Editor::ParaIndexAt(s, p));
      case wd::kSection: {
        if (&s != &doc.Data().main) return size();
        auto& ed = doc.Editor();
        return ed.SectionEnd(ed.SectionIndexAt(p));
      }
      default: {
        int q = p + 1;
        while (q < size() && !IsBoundary(q)) ++q;
        return q;
      }
    }
  }
  int Prev(int p) const {  // the last boundary before p (0 at least)
    if (p <= 0) return 0;
    switch (unit) {
      case wd::kCharacter: return p - 1;
      case wd::kParagraph:
      case wd::kLine: return Editor::ParaStart(s, Editor::ParaIndexAt(s, p - 1));
      case wd::kSection: {
        if (&s != &doc.Data().main) return 0;
        auto& ed = doc.Editor();
        return ed.SectionStart(ed.SectionIndexAt(p - 1));
      }
      default: {
        int q = p - 1;
        while (q > 0 && !IsBoundary(q)) --q;
        return q;
      }
    }
  }
};

}  // namespace

int MoveSpan(Document& doc, Anchor& a, int unit, int count, bool keepOffEnd) {
  if (count == 0) return 0;
  Units u{doc, *a.story, unit};
  int limit = keepOffEnd ? std::max(0, u.size() - 1) : u.size();
  bool collapsed = a.Start() == a.End();
  int moved = 0;
  int pos;
  if (count > 0) {
    pos = a.End();
    if (!collapsed || !u.IsBoundary(pos)) {
      if (!u.IsBoundary(pos)) pos = u.Next(pos);
      moved = 1;
    }
    while (moved < count) {
      int n = std::min(u.Next(pos), limit);
      if (n <= pos) break;
      pos = n;
      ++moved;
    }
    pos = std::min(pos, limit);
  } else {
    pos = a.Start();
    if (!collapsed || !u.IsBoundary(pos)) {
      if (!u.IsBoundary(pos)) pos = u.Prev(pos);
      moved = 1;
    }
    while (moved < -count) {
      if (pos <= 0) break;
      pos = u.Prev(pos);
      ++moved;
    }
    moved = -moved;
  }
  a.SetCollapsed(pos);
  return moved;
}

int MoveEdge(Document& doc, Anchor& a, int unit, int count, bool startEdge) {
  Units u{doc, *a.story, unit};
  int pos = startEdge ? a.Start() : a.End();
  int moved = 0;
  if (unit == wd::kStory) {
    pos = count > 0 ? u.size() : 0;
    moved = count > 0 ? 1 : -1;
  } else {
    for (; moved < count && pos < u.size(); ++moved) pos = u.Next(pos);
    for (; moved > count && pos > 0; --moved) pos = u.Prev(pos);
  }
  if (startEdge) {
    a.SetStart(pos);
    if (a.End() < pos) a.SetEnd(pos);
  } else {
    a.SetEnd(pos);
    if (a.Start() > pos) a.SetStart(pos);
  }
  return moved;
}

int ExpandSpan(Document& doc, Anchor& a, int unit) {
  Units u{doc, *a.story, unit};
  int before = a.End() - a.Start();
  if (unit == wd::kStory) {
    a.Set(0, u.size());
  } else {
    if (!u.IsBoundary(a.Start())) a.SetStart(u.Prev(a.Start()));
    if (a.End() == a.Start() || !u.IsBoundary(a.End())) a.SetEnd(u.Next(a.End()));
  }
  return a.End() - a.Start() - before;
}

int OffRowEnd(const Story& s, int p) {
  if (p < 0 || p >= s.Size()) return p;
  // A row end is never the story's last paragraph: something follows it.
  for (int k = s.ParaIndexAt(p); s.Para(k).kind == ParaEnd::RowEnd; ++k) p = s.ParaEnd(k);
  return p;
}

}  // namespace word::model
