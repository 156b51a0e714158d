#pragma once
// Paragraphs of a span, and a paragraph's list formatting.
#include <optional>

#include "word/model/range.h"
#include "word/model/styles.h"

namespace word {

class ListTemplate;

class Paragraph {
 public:
  explicit Paragraph(word::Range r) : r_(std::move(r)) {}
  word::Range Range() const { return r_; }
  word::Style Style() const { return r_.Style(); }
  void SetStyle(const word::Text& name) { r_.SetStyle(name); }
  void SetStyle(const word::Style& s) { r_.SetStyle(s); }
  word::ParagraphFormat Format() const { return r_.ParagraphFormat(); }
  word::Font Font() const { return r_.Font(); }
  int OutlineLevel() const;
  Paragraph Next() const;      // 5941 after the last
  Paragraph Previous() const;  // 5941 before the first

 private:
  word::Range r_;
};

// The paragraphs that a span touches (a span ending right after a paragraph
// mark does not reach into the next paragraph; a collapsed span has one).
class Paragraphs {
 public:
  // listOnly: only paragraphs with a number or bullet (ListParagraphs).
  Paragraphs(word::Document* doc, model::Story* story, int start, int end, bool listOnly = false);
  int Count() const;
  Paragraph Item(int index) const;  // 1-based; 5941 otherwise
  Paragraph operator()(int index) const { return Item(index); }
  Paragraph First() const { return Item(1); }
  Paragraph Last() const { return Item(Count()); }
  void SetStyle(const word::Text& name);
  void SetStyle(const word::Style& s);
  word::Style Style() const;

 private:
  word::Document* doc_;
  model::Story* story_;
  int firstPara_ = 0, lastPara_ = -1;
  std::vector<int> listIndexes_;
  bool listOnly_ = false;
};

class ListFormat {
 public:
  explicit ListFormat(word::Range r) : r_(std::move(r)) {}
  // The number as shown in front of the first paragraph ("" when none).
  word::Text ListString() const;
  // 0 none, 2 bullet, 3 simple numbering, 4 outline numbering.
  int ListType() const;
  int ListLevelNumber() const;
  void SetListLevelNumber(int v);
  // The template numbering the first paragraph (nothing: nullopt).
  std::optional<word::ListTemplate> ListTemplate() const;
  // Numbers the span's paragraphs with a (gallery) template. A new list
  // restarts at StartAt; continuePrevious follows the nearest earlier list made
  // from the same template. applyTo: 0 whole list, 2 this point forward, 4 selection.
  void ApplyListTemplate(const word::ListTemplate& tmpl, bool continuePrevious = false, int applyTo = 0);
  void RemoveNumbers();

 private:
  word::Range r_;
};

// Find and Replace over the main story (a range's Find searches inside it).
class Replacement {
 public:
  word::Text Text() const { return text_; }
  void SetText(const word::Text& t) { text_ = t; }
  void SetStyle(const word::Text& name) { style_ = name; }
  word::Text StyleName() const { return style_; }
  void ClearFormatting() { style_.clear(); }

 private:
  word::Text text_;
  word::Text style_;
};

class Find {
 public:
  explicit Find(word::Range scope);
  word::Text Text() const;
  void SetText(const word::Text& t);
  bool MatchCase() const;
  void SetMatchCase(bool v);
  // Whole word: the match is not preceded or followed by a letter or digit of
  // the Latin, Greek or Cyrillic scripts. CJK characters are words of their own,
  // so a Chinese search text matches wherever it stands.
  bool MatchWholeWord() const;
  void SetMatchWholeWord(bool v);
  // Format: match and replace paragraph style and font as given below.
  bool Format() const;
  void SetFormat(bool v);
  void SetStyle(const word::Text& name);
  void ClearFormatting();
  word::Replacement& Replacement();
  bool Forward() const;
  void SetForward(bool v);
  int Wrap() const;
  void SetWrap(int v);
  // replace: 0 none (the range moves onto the match), 1 one, 2 all. Returns
  // whether anything was found.
  bool Execute(int replace = 0);
  int Replacements() const { return replaced_; }

 private:
  struct State;
  std::shared_ptr<State> s_;
  int replaced_ = 0;
};


}  // namespace word
