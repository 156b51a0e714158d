#pragma once
// Sections, page setup, headers and footers, page numbers.
//
// Page settings that are document-wide in effect: OddAndEvenPagesHeaderFooter
// and MirrorMargins (the word processor keeps them once per document); setting
// them through any section's PageSetup sets them for all. Every other property
// belongs to its section and is copied when a section is split.
#include "word/model/frames.h"
#include "word/model/range.h"

namespace word {

class Document;
namespace model {
struct SectionData;
class Story;
}  // namespace model

class PageSetup {
 public:
  // sections: the sections it acts on (a PageSetup of a range may span several).
  PageSetup(word::Document* doc, int firstSection, int lastSection)
      : doc_(doc), first_(firstSection), last_(lastSection) {}
  float TopMargin() const;
  void SetTopMargin(float v);
  float BottomMargin() const;
  void SetBottomMargin(float v);
  float LeftMargin() const;
  void SetLeftMargin(float v);
  float RightMargin() const;
  void SetRightMargin(float v);
  float Gutter() const;
  void SetGutter(float v);
  float HeaderDistance() const;
  void SetHeaderDistance(float v);
  float FooterDistance() const;
  void SetFooterDistance(float v);
  float PageWidth() const;
  void SetPageWidth(float v);
  float PageHeight() const;
  void SetPageHeight(float v);
  int Orientation() const;
  void SetOrientation(int v);
  int FirstPageTray() const;
  void SetFirstPageTray(int v);
  int OtherPagesTray() const;
  void SetOtherPagesTray(int v);
  int SectionStart() const;
  void SetSectionStart(int v);
  int OddAndEvenPagesHeaderFooter() const;
  void SetOddAndEvenPagesHeaderFooter(int v);
  int DifferentFirstPageHeaderFooter() const;
  void SetDifferentFirstPageHeaderFooter(int v);
  int VerticalAlignment() const;
  void SetVerticalAlignment(int v);
  int SuppressEndnotes() const;
  void SetSuppressEndnotes(int v);
  int MirrorMargins() const;
  void SetMirrorMargins(int v);
  int TwoOnOne() const;
  void SetTwoOnOne(int v);
  int GutterOnTop() const;
  void SetGutterOnTop(int v);
  int GutterPos() const;
  void SetGutterPos(int v);
  float CharsLine() const;
  void SetCharsLine(float v);
  float LinesPage() const;
  void SetLinesPage(float v);
  int LayoutMode() const;
  void SetLayoutMode(int v);
  // LineNumbering.Active
  int LineNumberingActive() const;
  void SetLineNumberingActive(int v);

 private:
  template <class F>
  auto Read(F f) const;
  template <class F>
  void Write(F f);
  word::Document* doc_;
  int first_, last_;
};

class PageNumbers;

// A header or footer of a section. A linked one reads and writes the nearest
// previous section that has its own.
class HeaderFooter {
 public:
  HeaderFooter(word::Document* doc, int section, int slot) : doc_(doc), section_(section), slot_(slot) {}
  word::Range Range() const;
  bool LinkToPrevious() const;
  // False: the section gets its own copy of what it showed; True: its own goes.
  void SetLinkToPrevious(bool v);
  bool IsHeader() const { return slot_ < 3; }
  bool Exists() const;
  word::PageNumbers PageNumbers() const;
  int Index() const { return slot_ % 3 + 1; }

  model::Story& StoryRef() const;  // the story shown (the owner's)

 private:
  word::Document* doc_;
  int section_;  // 1-based
  int slot_;     // 0-5
};

class HeadersFooters {
 public:
  HeadersFooters(word::Document* doc, int section, bool headers) : doc_(doc), section_(section), headers_(headers) {}
  // 1 primary, 2 first page, 3 even pages; 5941 otherwise.
  HeaderFooter Item(int index) const;
  HeaderFooter operator()(int index) const { return Item(index); }
  int Count() const { return 3; }

 private:
  word::Document* doc_;
  int section_;
  bool headers_;
};

class PageNumber {
 public:
  PageNumber(word::Document* doc, int frameId) : doc_(doc), frameId_(frameId) {}
  int Alignment() const;
  void SetAlignment(int v);
  void Delete();

 private:
  word::Document* doc_;
  int frameId_;
};

// Page numbering of a section: settings of the section (copied on a split) and
// the page-number frames of its header or footer.
class PageNumbers {
 public:
  PageNumbers(word::Document* doc, int section, int slot) : doc_(doc), section_(section), slot_(slot) {}
  // A PAGE field in a frame, in the header or footer; alignment 0 left,
  // 1 centre, 2 right, 3 inside, 4 outside.
  PageNumber Add(int alignment = 2, bool firstPage = true);
  int Count() const;
  PageNumber Item(int index) const;
  int NumberStyle() const;
  void SetNumberStyle(int v);
  bool RestartNumberingAtSection() const;
  void SetRestartNumberingAtSection(bool v);
  int StartingNumber() const;
  void SetStartingNumber(int v);
  bool IncludeChapterNumber() const;
  void SetIncludeChapterNumber(bool v);
  int ChapterPageSeparator() const;
  void SetChapterPageSeparator(int v);
  int HeadingLevelForChapter() const;
  void SetHeadingLevelForChapter(int v);
  bool ShowFirstPageNumber() const;
  void SetShowFirstPageNumber(bool v);

 private:
  word::Document* doc_;
  int section_;
  int slot_;
};

class Section {
 public:
  Section(word::Document* doc, int index) : doc_(doc), index_(index) {}
  int Index() const { return index_; }
  // First character through its closing break (the last section: through the
  // final paragraph mark).
  word::Range Range() const;
  word::PageSetup PageSetup() const { return word::PageSetup(doc_, index_, index_); }
  HeadersFooters Headers() const { return HeadersFooters(doc_, index_, true); }
  HeadersFooters Footers() const { return HeadersFooters(doc_, index_, false); }

 private:
  word::Document* doc_;
  int index_;  // 1-based, at the time of the call
};

class Sections {
 public:
  // first..last: the sections of the range it came from (1..Count for a document).
  Sections(word::Document* doc, int first, int last) : doc_(doc), first_(first), last_(last) {}
  int Count() const { return last_ - first_ + 1; }
  Section Item(int index) const;  // 1-based within; 5941 otherwise
  Section operator()(int index) const { return Item(index); }
  Section First() const { return Item(1); }
  Section Last() const { return Item(Count()); }
  word::PageSetup PageSetup() const { return word::PageSetup(doc_, first_, last_); }

 private:
  word::Document* doc_;
  int first_, last_;
};

}  // namespace word
