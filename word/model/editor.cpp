#include "word/model/editor.h"

#include <algorithm>
#include <map>
#include <new>
#include <unordered_set>
#include <utility>

#include "word/model/document.h"
#include "word/model/formulas.h"
#include "word/model/invariants.h"
#include "word/model/merged_cells.h"
#include "word/model/movement.h"

namespace word::model {

const FontProps& DefaultFont() {
  static const FontProps f = [] {
    FontProps d;
    d.name = u"Times New Roman";
    d.nameAscii = u"Times New Roman";
    d.nameOther = u"Times New Roman";
    d.nameFarEast = u"宋体";
    d.size = 10.5f;
    d.bold = d.italic = d.underline = d.strikeThrough = d.doubleStrikeThrough = 0;
    d.outline = d.emboss = d.shadow = d.hidden = d.smallCaps = d.allCaps = 0;
    d.colorIndex = d.engrave = d.superscript = d.subscript = 0;
    d.spacing = 0;
    d.scaling = 100;
    d.position = 0;
    d.kerning = 1;
    d.animation = d.disableCharacterSpaceGrid = d.emphasisMark = 0;
    return d;
  }();
  return f;
}

const ParaProps& DefaultPara() {
  static const ParaProps p = [] {
    ParaProps d;
    d.leftIndent = d.rightIndent = d.firstLineIndent = d.spaceBefore = d.spaceAfter = 0;
    d.lineSpacingRule = 0;
    d.lineSpacing = 12;
    d.alignment = 0;
    d.widowControl = 1;
    d.keepWithNext = d.keepTogether = d.pageBreakBefore = d.noLineNumber = 0;
    d.hyphenation = 1;
    d.outlineLevel = 10;
    d.autoAdjustRightIndent = 1;
    d.disableLineHeightGrid = 0;
    d.farEastLineBreakControl = d.wordWrap = d.hangingPunctuation = 1;
    d.halfWidthPunctuationOnTopOfLine = 0;
    d.addSpaceBetweenFarEastAndAlpha = d.addSpaceBetweenFarEastAndDigit = 1;
    d.baseLineAlignment = 4;
    d.tabStops = std::vector<TabStopData>{};
    d.shadingTexture = d.shadingForegroundPatternColorIndex = d.shadingBackgroundPatternColorIndex = 0;
    d.borderTop = d.borderLeft = d.borderBottom = d.borderRight = BorderData{};
    d.borderDistanceFromTop = d.borderDistanceFromBottom = 1;
    d.borderDistanceFromLeft = d.borderDistanceFromRight = 4;
    d.borderShadow = 0;
    return d;
  }();
  return p;
}

Editor::Editor(Document& doc) : doc_(doc) {}

DocData& Editor::Data() { return doc_.Data(); }

std::shared_ptr<Anchor> Editor::NewAnchor(Story* story, int start, int end, AnchorKind kind) {
  auto a = std::make_shared<Anchor>();
  a->story = story;
  a->Set(start, std::max(start, end));
  a->kind = kind;
  Register(a);
  return a;
}



std::pair<int, int> Editor::ParaSpan(const Story& s, int start, int end) {
  int a = ParaIndexAt(s, start);
  int b = end > start ? ParaIndexAt(s, end - 1) : a;
  return {a, std::max(a, b)};
}

std::uint32_t Editor::InsertionFormat(const Story& s, int p) {
  return BesideFormulaAtItsEdge(s, p, WithoutObject(NeighbourFormat(s, p)));
}

std::uint32_t Editor::BesideFormulaAtItsEdge(const Story& s, int p, std::uint32_t fmt) {
  const DocData& d = Data();
  if (fmt == 0 || fmt >= d.fonts.size() || !IsFormula(d.fonts[fmt].wrapper.get())) return fmt;
  if (pendingStory_ == &s && pendingPos_ == p && pendingVersion_ == version_) return fmt;
  const KeptXml* formula = d.fonts[fmt].wrapper.get();
  auto inFormula = [&](int q) {
    if (q < 0 || q >= s.Size()) return false;
    const char16_t c = s.CharAt(q);
    const std::uint32_t f = s.FmtAt(q);
    return c != kParagraphMark && c != kCellMark && c != kBreakChar && f < d.fonts.size() &&
           d.fonts[f].wrapper.get() == formula;
  };
  if (inFormula(p - 1) && inFormula(p)) return fmt;
  return BesideFormula(fmt);
}

std::uint32_t Editor::BesideFormula(std::uint32_t fmt) {
  if (fmt == 0 || fmt >= Data().fonts.size() || !IsFormula(Data().fonts[fmt].wrapper.get())) return fmt;
  FontProps beside = Data().fonts[fmt];
  beside.wrapper = beside.wrapper->outer;
  return Intern(beside);
}

std::uint32_t Editor::WithoutObject(std::uint32_t fmt) { return WithoutKept(fmt, &FontProps::object); }

std::uint32_t Editor::WithoutWrapper(std::uint32_t fmt) { return WithoutKept(fmt, &FontProps::wrapper); }

std::uint32_t Editor::WithoutKept(std::uint32_t fmt, std::shared_ptr<const KeptXml> FontProps::*kept) {
  const DocData& d = Data();
  if (fmt == 0 || fmt >= d.fonts.size() || !(d.fonts[fmt].*kept)) return fmt;
  FontProps f = d.fonts[fmt];
  (f.*kept).reset();
  return Intern(f);
}

std::uint32_t Editor::NeighbourFormat(const Story& s, int p) const {
  if (s.Size() == 0) return 0;
  if (pendingStory_ == &s && pendingPos_ == p && pendingVersion_ == version_) return pendingFmt_;
  p = std::clamp(p, 0, s.Size() - 1);
  // Every paragraph ends with one of these: behind any other character p is
  // inside its paragraph, and the paragraph need not be looked up.
  if (const char16_t c = p > 0 ? s.CharAt(p - 1) : kParagraphMark; c != kParagraphMark && c != kBreakChar && c != kCellMark)
    return s.FmtAt(p - 1);
  int ps = ParaStart(s, ParaIndexAt(s, p));
  if (p > ps) return s.FmtAt(p - 1);
  return s.FmtAt(p);
}

std::uint32_t Editor::MarkFormat(const Story& s, int p) {
  if (s.Size() == 0) return 0;
  p = std::clamp(p, 0, s.Size() - 1);
  const int mark = s.ParaEnd(ParaIndexAt(s, p)) - 1;
  bool behindReference = false;
  if (p > 0) ForEachReferenceOver(s, p - 1, p, [&](const Anchor& r) { behindReference = behindReference || r.End() == p; });
  return p == mark || behindReference ? s.FmtAt(mark) : InsertionFormat(s, p);
}

bool Editor::EndsParagraphText(const Story& s, int p) {
  if (p <= 0 || p >= s.Size()) return false;
  const int k = ParaIndexAt(s, p);
  return p > ParaStart(s, k) && p == s.ParaEnd(k) - 1;
}

std::pair<int, int> Editor::EndsAfterInsert(const Anchor& a, int p, int n, bool inFront, bool endsText,
                                             std::span<const Anchor* const> behind) {
  int start = a.Start(), end = a.End();
  if (end < p) return {start, end};
  // A field with an empty result has no text to tell its side by: it stays
  // in front of text typed behind it (at the end of a paragraph, or from an
  // insertion point that stands behind it); anywhere else, as at the start
  // of a paragraph, the text goes in front of it.
  if (a.kind == AnchorKind::Atomic && !inFront && start == p && end == p &&
      (endsText || std::find(behind.begin(), behind.end(), &a) != behind.end()))
    return {start, end};
  if (a.kind == AnchorKind::Atomic || inFront) {
    if (start >= p) {
      start += n;
      end += n;
    } else if (end > p) {
      end += n;
    }
  } else {
    if (start > p) start += n;
    if (end > p) end += n;
  }
  return {start, end};
}

void Editor::ShiftOnInsert(Anchor& a, int p, int n, bool inFront, bool endsText,
                           std::span<const Anchor* const> behind) {
  const auto [start, end] = EndsAfterInsert(a, p, n, inFront, endsText, behind);
  a.Set(start, end);
}

void Editor::ShiftOnDelete(Anchor& a, int start, int end) {
  if (a.End() <= start) return;
  const int d = end - start;
  auto move = [&](int q) { return q >= end ? q - d : (q > start ? start : q); };
  a.Set(move(a.Start()), move(a.End()));
}

// Only the anchors at p are looked at: the story's order of ends moves all
// those behind p at once.
void Editor::ShiftAnchorsInsert(Story& s, int p, int n, bool inFront, bool endsText,
                                std::span<const Anchor* const> behind) {
  if (StoryAnchors* list = anchors_.Of(&s))
    list->Insert(p, n, [&](const Anchor& a, bool isEnd) {
      const auto ends = EndsAfterInsert(a, p, n, inFront, endsText, behind);
      return isEnd ? ends.second : ends.first;
    });
  if constexpr (kCheckInvariants) CheckAnchorOrder(s, anchors_.Of(&s), p, p + n);
}

void Editor::ShiftAnchorsDelete(Story& s, int start, int end) {
  if (StoryAnchors* list = anchors_.Of(&s)) list->Delete(start, end);
  if constexpr (kCheckInvariants) CheckAnchorOrder(s, anchors_.Of(&s), start, start);
}

// Bookmarks, fields, footnotes and shapes wholly inside a deleted span go with
// it; a bookmark that holds one of the marks kept stays.
void Editor::DropContentInside(Story& s, int start, int end, const std::vector<int>& kept) {
  // What goes has an end in [start, end]; most deletions hold none.
  StoryAnchors* list = anchors_.Of(&s);
  if (!list || !list->AnyWithin(start, end)) return;
  auto inside = [&](const Anchor& a) {
    if (a.story != &s) return false;
    if (a.Start() < start || a.End() > end) return false;
    if (a.Start() < a.End()) return true;
    return a.Start() > start && a.Start() < end;
  };
  DocData& d = Data();
  d.bookmarks.EraseIf([&](const BookmarkData& b) {
    if (!inside(*b.anchor)) return false;
    const auto mark = std::lower_bound(kept.begin(), kept.end(), b.anchor->Start());
    if (mark != kept.end() && *mark < b.anchor->End()) return false;
    b.anchor->dead = true;
    return true;
  });
  // An empty field at the start of a paragraph belongs to that paragraph: a
  // deletion of whole paragraphs from there takes it along.
  auto startsParagraph = [&s](int p) { return p == ParaStart(s, ParaIndexAt(s, p)); };
  const bool wholeParagraphs = startsParagraph(start) && (end >= s.Size() - 1 || startsParagraph(end));
  auto fieldInside = [&](const Anchor& a) {
    return inside(a) || (wholeParagraphs && a.story == &s && a.Start() == start && a.End() == start);
  };
  std::erase_if(d.fields, [&](const std::unique_ptr<FieldData>& f) {
    if (!fieldInside(*f->result)) return false;
    f->result->dead = true;
    return true;
  });
  // Each list is judged whole and its going items leave it before their
  // stories are forgotten (forgetting a text box's story drops the shapes
  // anchored in it from the same list).
  auto dropWithStories = [&](auto& items, auto gone) {
    std::remove_reference_t<decltype(items)> going;
    for (auto& item : items)
      if (gone(*item)) going.push_back(std::move(item));
    std::erase(items, nullptr);
    for (const auto& item : going) ForgetStory(item->text.get());
  };
  dropWithStories(d.footnotes, [&](const FootnoteData& f) {
    if (!inside(*f.reference)) return false;
    f.reference->dead = true;
    return true;
  });
  // A shape goes with the paragraph it is anchored to.
  dropWithStories(d.shapes, [&](const ShapeData& sh) {
    const Anchor& a = *sh.anchor;
    if (a.story != &s) return false;
    if (a.Start() < start || a.Start() >= end) return false;
    int k = ParaIndexAt(s, a.Start());
    return ParaStart(s, k) >= start && s.ParaEnd(k) <= end;
  });
  std::erase_if(d.tocs, [&](const std::unique_ptr<TocData>& t) {
    if (!inside(*t->range)) return false;
    t->range->dead = true;
    return true;
  });
}

void Editor::DropFramesAndTablesOf(const Story& s, int from, int to) {
  DocData& data = Data();
  std::vector<Story*> stories;  // listed only when a frame or table is not held elsewhere in s
  auto heldElsewhere = [&](int ParaData::*member, int id) {
    auto holds = [&](const Story& story, int a, int b) {
      for (int k = a; k < b; ++k)
        if (story.Para(k).*member == id) return true;
      return false;
    };
    if (holds(s, 0, from) || holds(s, to, s.ParaCount())) return true;
    if (stories.empty()) stories = AllStories();
    return std::any_of(stories.begin(), stories.end(), [&](const Story* other) {
      return other != &s && holds(*other, 0, other->ParaCount());
    });
  };
  for (int k = from; k < to; ++k) {
    const ParaData& p = s.Para(k);
    if (p.tableId && data.tables.count(p.tableId) && !heldElsewhere(&ParaData::tableId, p.tableId))
      data.tables.erase(p.tableId);
    if (p.frameId && data.frames.count(p.frameId) && !heldElsewhere(&ParaData::frameId, p.frameId))
      data.frames.erase(p.frameId);
  }
}

int Editor::Insert(Story& s, int p, TextView text, std::uint32_t fmt, bool inFront,
                   std::span<const Anchor* const> behind) {
  if (text.empty()) return p;
  int size = s.Size();
  p = std::clamp(p, 0, std::max(0, size - 1));
  const bool endsText = EndsParagraphText(s, p);
  int n = static_cast<int>(text.size());
  p = OutsideMarks(s, p);
  int k = ParaIndexAt(s, p);
  // Each mark splits off a paragraph in front of the one it was typed in, with that one's record.
  ParaData split = std::as_const(s).Para(k);
  split.kind = ParaEnd::Paragraph;
  // Memory running out leaves the document as it was: the undo entry is
  // made first, and each step below either succeeds or changes nothing, so
  // that those done before it can be taken back.
  undo_.emplace_back(u"Typing");
  int added = 0;
  bool textIn = false;
  try {
    s.InsertText(p, text, fmt);
    textIn = true;
    // A mark typed inside a hyperlink or an insertion ends the paragraph
    // outside it, as a file holds it; a tab or a break typed in a formula
    // ends the formula, and what follows it goes beside.
    const std::uint32_t markFmt = WithoutWrapper(fmt);
    std::uint32_t beside = fmt;
    for (int j = 0; j < n; ++j) {
      const char16_t c = text[static_cast<std::size_t>(j)];
      if (beside == fmt && EndsFormula(c)) beside = BesideFormula(fmt);
      if (beside != fmt) s.SetFmt(p + j, beside);
      if (c == kCellMark && markFmt != fmt) s.SetFmt(p + j, markFmt);
      if (c != kParagraphMark) continue;
      if (markFmt != fmt) s.SetFmt(p + j, markFmt);
      s.InsertPara(k + added, split, p + j + 1);
      ++added;
    }
    ShiftAnchorsInsert(s, p, n, inFront, endsText, behind);
  } catch (...) {
    if (added > 0) s.EraseParas(k, added);
    if (textIn) s.EraseText(p, p + n);
    undo_.pop_back();
    throw;
  }
  if (&s == &Data().main)
    for (auto& sec : Data().sections)
      if (sec->breakPos >= p) sec->breakPos += n;
  Touch();
  Recorded();
  if constexpr (kCheckInvariants) {
    // The insert is done: a check without the memory to run lets it stand.
    try {
      CheckInvariants(s, p, p + n, &Data());
    } catch (const std::bad_alloc&) {
    }
  }
  return p;
}

int Editor::OutsideMarks(const Story& s, int p) {
  p = OffRowEnd(s, p);  // nothing is put into a row's end mark
  // Nor into a footnote's reference mark, which stands as one character.
  if (const Anchor* r = ReferenceAround(s, p, p)) p = r->End();
  // Nor into a cell a merge down takes in: the merge's first cell shows in its place.
  return EndOfMergesFirstCell(Data(), s, p);
}

// The footnotes stand in the order of their references in the main text, so
// a binary search finds the last one starting in front of `end`; marks do not
// overlap, so those in front of it end in front of its start.
template <class Visit>
void Editor::ForEachReferenceOver(const Story& s, int start, int end, Visit visit) {
  const auto& notes = Data().footnotes;
  auto overlaps = [&](const Anchor& r) { return r.story == &s && r.Start() < r.End() && r.Start() < end && r.End() > start; };
  if (&s != &Data().main) {
    for (const auto& f : notes)
      if (overlaps(*f->reference)) visit(*f->reference);
    return;
  }
  auto it = std::partition_point(notes.begin(), notes.end(),
                                 [end](const std::unique_ptr<FootnoteData>& f) { return f->reference->Start() < end; });
  while (it != notes.begin()) {
    const Anchor& r = *(*--it)->reference;
    if (r.story != &s) continue;
    if (r.End() <= start) break;
    if (overlaps(r)) visit(r);
  }
}

const Anchor* Editor::ReferenceAround(const Story& s, int start, int end) {
  const Anchor* found = nullptr;
  ForEachReferenceOver(s, start, end + 1, [&](const Anchor& r) {
    if (r.Start() < start && end < r.End()) found = &r;
  });
  return found;
}

void Editor::SetPendingFormat(const Story& s, int p, std::uint32_t fmt) {
  pendingStory_ = &s;
  pendingPos_ = p;
  pendingFmt_ = fmt;
  pendingVersion_ = version_;
}

void Editor::LeaveFormula() {
  if (pendingStory_ && IsFormula(FontAt(pendingFmt_).wrapper.get())) pendingStory_ = nullptr;
}

namespace {

// The paragraphs [first, last] of the table row that paragraph k stands in.
std::pair<int, int> RowParas(const Story& s, int k) {
  const ParaData& p = s.Para(k);
  int first = k, last = k;
  while (first > 0 && s.Para(first - 1).tableId == p.tableId && s.Para(first - 1).row == p.row &&
         s.Para(first - 1).kind != ParaEnd::RowEnd)
    --first;
  while (last + 1 < s.ParaCount() && s.Para(last).kind != ParaEnd::RowEnd) ++last;
  return {first, last};
}

}  // namespace

void Editor::WholeReferences(const Story& s, int& start, int& end) {
  int from = start, to = end;
  ForEachReferenceOver(s, start, end, [&](const Anchor& r) {
    from = std::min(from, r.Start());
    to = std::max(to, r.End());
  });
  start = from;
  end = to;
}

void Editor::KeepAnchoredObjects(const Story& s, int from, int to, bool wholeParagraph, std::vector<int>& kept) const {
  // Only where a paragraph stays does a drawing anchored to it stay; most
  // spans hold none.
  if (wholeParagraph || from >= to) return;
  const DocData& d = doc_.Data();
  std::vector<char16_t> scratch;
  const char16_t* text = s.TextIn(from, to, scratch);
  for (const char16_t* c = std::find(text, text + (to - from), kObjectChar); c != text + (to - from);
       c = std::find(c + 1, text + (to - from), kObjectChar)) {
    const int pos = from + static_cast<int>(c - text);
    const std::uint32_t fmt = s.FmtAt(pos);
    if (fmt < d.fonts.size() && d.fonts[fmt].object && d.fonts[fmt].object->anchored) kept.push_back(pos);
  }
}

void Editor::Delete(Story& s, int start, int end) {
  WholeReferences(s, start, end);
  DeleteKeepingCells(s, start, end);
}

void Editor::DeleteKeepingCells(Story& s, int start, int end) {
  start = std::max(0, start);
  end = std::min(end, s.Size() - 1);
  if (start >= end) return;
  // A row wholly inside the span goes with it; of any other row only the
  // cells' text goes, their marks stay (and so does the mark of a paragraph
  // in front of such a row), so that the table keeps its cells.
  auto [ka, kb] = ParaSpan(s, start, end);
  std::vector<int> kept;
  std::vector<std::pair<int, int>> goneRows;  // table, row
  auto inside = [&](int k) { return s.ParaEnd(k) - 1 >= start && s.ParaEnd(k) - 1 < end; };
  auto wholeRow = [&](int k) {
    auto [first, last] = RowParas(s, k);
    return s.ParaStart(first) >= start && s.ParaEnd(last) <= end;
  };
  for (int k = ka; k <= kb; ++k) {
    const ParaData& p = s.Para(k);
    KeepAnchoredObjects(s, std::max(start, s.ParaStart(k)), std::min(end, s.ParaEnd(k)),
                        s.ParaStart(k) >= start && s.ParaEnd(k) <= end, kept);
    if (!inside(k)) continue;
    if (!p.tableId) {
      if (k + 1 < s.ParaCount() && s.Para(k + 1).tableId && s.ParaEnd(k) < end && !wholeRow(k + 1))
        kept.push_back(s.ParaEnd(k) - 1);
    } else if (p.kind == ParaEnd::Cell || p.kind == ParaEnd::RowEnd) {
      if (!wholeRow(k)) kept.push_back(s.ParaEnd(k) - 1);
      else if (p.kind == ParaEnd::RowEnd) goneRows.emplace_back(p.tableId, p.row);
    }
  }
  // Cells merged down keep their first cell (or the deletion is refused).
  if (!goneRows.empty()) LeaveMergesOfRows(s, Data(), goneRows, ka, kb);
  // What the whole span holds goes with it, though the span goes in pieces.
  if (!kept.empty()) DropContentInside(s, start, end, kept);
  int hi = end;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    DeleteSpan(s, *it + 1, hi);
    hi = *it;
  }
  DeleteSpan(s, start, hi);
  // The rows that went leave the table's records, and the rows behind them
  // move up. A table's rows that go stand together: each table's records
  // close up once, and one walk renumbers the rows behind.
  DocData& data = Data();
  struct Gone {
    int first, count;
  };
  std::map<int, Gone> goneOf;  // by table
  for (const auto& [id, row] : goneRows) {
    auto [it, added] = goneOf.try_emplace(id, Gone{row, 0});
    ++it->second.count;
  }
  for (const auto& entry : goneOf) {
    const Gone& gone = entry.second;
    auto t = data.tables.find(entry.first);
    if (t == data.tables.end() || gone.first < 1) continue;
    auto erase = [&gone](auto& records) {
      const auto from = std::min(records.size(), static_cast<std::size_t>(gone.first - 1));
      const auto to = std::min(records.size(), from + static_cast<std::size_t>(gone.count));
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(from), records.begin() + static_cast<std::ptrdiff_t>(to));
    };
    erase(t->second.rows);
    erase(t->second.cells);
  }
  // What is left of the tables behind the rows stands among the marks the
  // span kept or right behind them; only the records whose row changes are
  // written (a write marks its paragraph changed).
  const int remains = start + static_cast<int>(kept.size());  // the span's kept marks end here
  const Story& read = s;
  for (int k = goneOf.empty() ? s.ParaCount() : ParaIndexAt(s, start); k < s.ParaCount(); ++k) {
    const ParaData& p = read.Para(k);
    const auto gone = p.tableId ? goneOf.find(p.tableId) : goneOf.end();
    if (gone == goneOf.end()) {
      if (s.ParaStart(k) >= remains) break;
    } else if (p.row >= gone->second.first) {
      s.Para(k).row -= gone->second.count;
    }
  }
  if constexpr (kCheckInvariants) CheckInvariants(s, start, start, &data);
}

void Editor::DeleteSpan(Story& s, int start, int end) {
  if (start >= end) return;
  int d = end - start;
  int ka = ParaIndexAt(s, start);
  int kb = ParaIndexAt(s, end);
  DocData& data = Data();
  bool isMain = &s == &data.main;
  if (ka < kb && start > ParaStart(s, ka)) {
    // Joining two paragraphs: the result keeps the first one's formatting.
    auto& from = s.Para(ka);
    auto& to = s.Para(kb);
    to.style = from.style;
    to.paraFormat = from.paraFormat;
    to.listId = from.listId;
    to.listLevel = from.listLevel;
    to.frameId = from.frameId;
  }
  DropContentInside(s, start, end);
  if (isMain) {
    auto& secs = data.sections;
    std::unique_ptr<SectionData> firstRemoved;
    for (std::size_t i = 0; i < secs.size();) {
      int b = secs[i]->breakPos;
      if (b >= start && b < end) {
        if (i == 0 && !firstRemoved) {
          firstRemoved = std::move(secs[i]);
        } else {
          for (auto& hf : secs[i]->headersFooters) LetGoOfHeaderFooter(hf);
        }
        secs.erase(secs.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (b >= end) secs[i]->breakPos -= d;
      ++i;
    }
    // The first section always owns its headers and footers.
    if (firstRemoved) {
      for (std::size_t slot = 0; slot < 6; ++slot) {
        if (!secs[0]->headersFooters[slot])
          secs[0]->headersFooters[slot] = std::move(firstRemoved->headersFooters[slot]);
        else
          LetGoOfHeaderFooter(firstRemoved->headersFooters[slot]);
      }
    }
  }
  DropFramesAndTablesOf(s, ka, kb);
  s.EraseParas(ka, kb - ka);
  s.EraseText(start, end);
  ShiftAnchorsDelete(s, start, end);
  Touch();
  Record(u"Delete");
}

bool Editor::Overwrite(Story& s, int start, TextView text, std::uint32_t fmt) {
  const int n = static_cast<int>(text.size());
  if (n == 0 || start < 0 || start + n >= s.Size()) return false;
  auto structural = [](char16_t c) { return c == kParagraphMark || c == kBreakChar || c == kCellMark; };
  for (int i = 0; i < n; ++i)
    if (structural(text[static_cast<std::size_t>(i)]) || structural(s.CharAt(start + i))) return false;
  for (int i = 0; i < n; ++i) {
    s.SetChar(start + i, text[static_cast<std::size_t>(i)]);
    s.SetFmt(start + i, fmt);
  }
  Touch();
  Record(u"Typing");
  if constexpr (kCheckInvariants) CheckInvariants(s, start, start + n, &Data());
  return true;
}

void Editor::ReplaceSpan(Anchor& own, TextView text) {
  Story& s = *own.story;
  int start = own.Start(), oldEnd = own.End();
  int n = static_cast<int>(text.size());
  // A result of the same width (most renumbered fields) is written over the
  // old one: what stands at either side of it stays on its side.
  if (n == oldEnd - start && Overwrite(s, start, text, InsertionFormat(s, start))) return;
  // Collapsed anchors at the old end that stand in front of the new text stay there.
  std::vector<Anchor*> stay;  // kept alive by the registry meanwhile
  if (start == oldEnd)
    if (StoryAnchors* list = anchors_.Of(&s))
      list->ForEachAt(start, [&](Anchor& a) {
        if (&a != &own && a.Start() == start && a.End() == start) stay.push_back(&a);
      });
  int at = oldEnd;
  if (n > 0) at = Insert(s, oldEnd, text, InsertionFormat(s, start));
  if (at != oldEnd) {
    // The result stood where no text goes (a row's end mark): it follows its text.
    own.Set(at, at + n);
    if (oldEnd > start) DeleteKeepingCells(s, start, oldEnd);
    return;
  }
  for (auto& a : stay)
    if (a->kind == AnchorKind::Atomic) a->SetCollapsed(start);  // an earlier field at the same place
  own.Set(start, oldEnd + n);
  if (oldEnd > start) DeleteKeepingCells(s, start, oldEnd);
  own.Set(start, start + n);
}

void Editor::InsertSectionBreak(int p, int breakType) {
  DocData& data = Data();
  Story& s = data.main;
  p = OutsideMarks(s, std::clamp(p, 0, s.Size() - 1));
  // Nor has a field's result (a caption's number): the break goes behind it.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& f : data.fields)
      if (const Anchor& r = *f->result; r.story == &s && r.Start() < p && p < r.End()) {
        p = r.End();
        moved = true;
      }
  }
  int k = ParaIndexAt(s, p);
  // A table has no section break inside it: the break goes in front of it.
  if (const int table = s.Para(k).tableId) {
    while (k > 0 && s.Para(k - 1).tableId == table) --k;
    p = ParaStart(s, k);
  }
  int sec = SectionIndexAt(p);
  std::uint32_t fmt = InsertionFormat(s, p);
  const bool endsText = EndsParagraphText(s, p);
  ParaData nd = s.Para(k);
  nd.kind = ParaEnd::SectionBreak;
  nd.tableId = nd.row = nd.col = 0;
  s.InsertText(p, TextView(&kBreakChar, 1), fmt);
  s.InsertPara(k, nd, p + 1);
  for (auto& x : data.sections)
    if (x->breakPos >= p) x->breakPos += 1;
  // The first half keeps the ownership of headers and footers and its start;
  // the second half keeps the closing break and links to the first.
  SectionData& old = *data.sections[static_cast<std::size_t>(sec)];
  auto first = std::make_unique<SectionData>();
  first->pageSetup = old.pageSetup;
  first->pageNumbers = old.pageNumbers;
  for (std::size_t slot = 0; slot < 6; ++slot) first->headersFooters[slot] = std::move(old.headersFooters[slot]);
  first->breakPos = p;
  switch (breakType) {
    case 3: old.pageSetup.sectionStart = 0; break;
    case 4: old.pageSetup.sectionStart = 3; break;
    case 5: old.pageSetup.sectionStart = 4; break;
    default: old.pageSetup.sectionStart = 2; break;
  }
  data.sections.insert(data.sections.begin() + sec, std::move(first));
  ShiftAnchorsInsert(s, p, 1, false, endsText);
  Touch();
  Record(u"Section break");
  if constexpr (kCheckInvariants) CheckInvariants(s, p, p + 1, &Data());
}

const FontProps& Editor::FontAt(std::uint32_t id) const {
  const auto& fonts = doc_.Data().fonts;
  static const FontProps empty;
  return id < fonts.size() ? fonts[id] : empty;
}

template <class Props, class Get>
static Props Resolve(const StyleData* st, const Props& defaults, Get get) {
  const StyleData* chain[32];
  int n = 0;
  for (const StyleData* x = st; x && n < 32; x = x->base) {
    bool seen = false;
    for (int i = 0; i < n; ++i) seen = seen || chain[i] == x;
    if (seen) break;
    chain[n++] = x;
  }
  Props out = defaults;
  for (int i = n - 1; i >= 0; --i) out.Merge(get(chain[i]));
  return out;
}

FontProps Editor::StyleFont(const StyleData* st) const {
  FontProps f = Resolve(st, DefaultFont(), [](const StyleData* x) -> const FontProps& { return x->font; });
  f.name = f.nameAscii;
  return f;
}

ParaProps Editor::StylePara(const StyleData* st) const {
  return Resolve(st, DefaultPara(), [](const StyleData* x) -> const ParaProps& { return x->para; });
}

FontProps Editor::EffectiveFont(const Story& s, int pos) const {
  pos = std::clamp(pos, 0, s.Size() - 1);
  const ParaData& p = s.Para(ParaIndexAt(s, pos));
  FontProps f = StyleFont(p.style);
  f.Merge(FontAt(s.FmtAt(pos)));
  f.name = f.nameAscii;
  return f;
}

ParaProps Editor::EffectivePara(const ParaData& p) const {
  ParaProps out = StylePara(p.style);
  out.Merge(ParaFormat(doc_.Data(), p.paraFormat));
  return out;
}

StyleData* Editor::NormalStyle() {
  StyleData* s = FindStyle(Data(), u"正文");
  if (!s) s = Data().styles.front().get();
  return s;
}

int Editor::SectionCount() const { return static_cast<int>(doc_.Data().sections.size()); }

int Editor::SectionIndexAt(int pos) const {
  const auto& secs = doc_.Data().sections;
  for (std::size_t i = 0; i + 1 < secs.size(); ++i)
    if (pos <= secs[i]->breakPos) return static_cast<int>(i);
  return static_cast<int>(secs.size()) - 1;
}

int Editor::SectionStart(int index) const {
  if (index <= 0) return 0;
  return doc_.Data().sections[static_cast<std::size_t>(index) - 1]->breakPos + 1;
}

int Editor::SectionEnd(int index) const {
  const auto& secs = doc_.Data().sections;
  if (index >= static_cast<int>(secs.size()) - 1) return doc_.Data().main.Size();
  return secs[static_cast<std::size_t>(index)]->breakPos + 1;
}

void Editor::Record(const char16_t* what) {
  undo_.emplace_back(what);
  Recorded();
}

void Editor::Recorded() {
  if (undo_.size() > kMaxUndoEntries) undo_.pop_front();
  doc_.SetSaved(false);
}

std::vector<Story*> Editor::AllStories() {
  DocData& d = Data();
  std::vector<Story*> out{&d.main};
  std::unordered_set<const Story*> shown;  // a story that sections share, listed once
  for (auto& sec : d.sections)
    for (auto& hf : sec->headersFooters)
      if (hf && shown.insert(hf.get()).second) out.push_back(hf.get());
  for (auto& f : d.footnotes) out.push_back(f->text.get());
  if (d.footnoteSeparator) out.push_back(d.footnoteSeparator.get());
  for (auto& sh : d.shapes)
    if (sh->text) out.push_back(sh->text.get());
  return out;
}

}  // namespace word::model
