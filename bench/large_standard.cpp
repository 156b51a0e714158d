#include "bench/large_standard.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "component/module.h"
#include "structure/headers_footers.h"
#include "styles/definers.h"
#include "styles/style_kit.h"
#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/fields.h"
#include "word/model/footnotes.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/styles.h"
#include "word/model/selection.h"
#include "word/model/tables.h"
#include "word/model/toc.h"
#include "word/model/variables.h"

namespace bench {

namespace {

using word::Text;

// A small fixed generator, so that every run writes the same standard.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ >> 11);
  }
  int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1)); }

 private:
  std::uint64_t state_;
};

constexpr std::array<const char16_t*, 40> kPhrases{
    u"产品",     u"应符合",   u"的规定",     u"试验方法", u"检验规则", u"包装",     u"运输",     u"贮存",
    u"标志",     u"技术要求", u"供需双方",   u"按照",     u"进行",     u"不应低于", u"不大于",   u"测量",
    u"样品",     u"外观",     u"尺寸偏差",   u"质量",     u"合格",     u"判定",     u"出厂检验", u"型式检验",
    u"原材料",   u"工艺",     u"设备",       u"环境温度", u"相对湿度", u"记录",     u"报告",     u"批次",
    u"抽样",     u"允许",     u"表面",       u"无裂纹",   u"涂层",     u"强度",     u"连接",     u"安装"};
constexpr std::array<const char16_t*, 6> kMarks{u"，", u"，", u"；", u"、", u"：", u"，"};

// Chinese text of `length` characters or a little more: phrases of the
// trade, single characters and figures, with punctuation, ending in "。".
Text Sentence(Random& r, int length) {
  Text t;
  while (static_cast<int>(t.size()) < length) {
    const int pick = r.Between(0, 9);
    if (pick < 5) {
      t += kPhrases[r.Next() % kPhrases.size()];
    } else if (pick < 8) {
      t += static_cast<char16_t>(0x4E00 + r.Next() % 0x1800);
    } else if (pick == 8) {
      t += word::FromUtf8(std::to_string(r.Between(1, 2000)));
    } else {
      t += kMarks[r.Next() % kMarks.size()];
    }
  }
  t += u"。";
  return t;
}

// What is added to a paragraph after the text is in place.
enum class Extra { None, Table, Caption, Footnote, AnnexBreak };

struct Para {
  Text text;
  Text style;  // empty: the document's default
  Extra extra = Extra::None;
  Text fieldCode;  // for captions: the SEQ field behind the label
  int start = 0;   // the paragraph's position in the main text
};

class Planner {
 public:
  explicit Planner(int target) : target_(std::max(target, 200)), r_(0x7E5A17A) {}

  std::vector<Para> Plan(LargeStandardCounts& c) {
    Add(u"目\u3000\u3000次", styles::kMcTitle);
    Add(u"", u"");  // the contents go here
    Add(u"企业标准编写示例", u"");
    const int annexes = std::clamp(target_ / 1000, 1, 26);
    const int bodyEnd = target_ - target_ / 10;
    while (static_cast<int>(paras_.size()) < bodyEnd) Chapter(styles::kChapter, styles::kClauses, false, bodyEnd);
    const int perAnnex = (target_ - static_cast<int>(paras_.size())) / annexes;
    for (int a = 0; a < annexes; ++a) {
      Add(Text(u"附\u3000录\u3000") + static_cast<char16_t>(u'A' + a) + u"（规范性附录）" + Sentence(r_, 8),
          styles::kAnnexTitle, a == 0 ? Extra::AnnexBreak : Extra::None);
      const int end = static_cast<int>(paras_.size()) + perAnnex;
      while (static_cast<int>(paras_.size()) < end) Chapter(styles::kAnnexChapter, styles::kAnnexClauses, true, end);
    }
    for (const Para& p : paras_) {
      c.tables += p.extra == Extra::Table;
      c.captions += p.extra == Extra::Caption;
      c.footnotes += p.extra == Extra::Footnote;
    }
    c.paragraphs = static_cast<int>(paras_.size()) + c.tables * 16;  // each table's cells and the paragraph behind it
    c.annexes = annexes;
    return std::move(paras_);
  }

 private:
  void Add(Text text, word::TextView style, Extra extra = Extra::None, Text code = {}) {
    paras_.push_back({std::move(text), Text(style), extra, std::move(code), 0});
  }

  // A chapter: its title, then clauses that go down one level at most at a
  // time, each with a few paragraphs of text.
  void Chapter(word::TextView chapterStyle, const std::array<styles::Name, 5>& clauseStyles, bool annex, int end) {
    Add(Sentence(r_, r_.Between(4, 10)), chapterStyle);
    int depth = 0;
    for (int clause = r_.Between(3, 12); clause > 0 && static_cast<int>(paras_.size()) < end; --clause) {
      depth = std::clamp(depth + r_.Between(-2, 1), 0, 4);
      if (depth == 0 && clause % 2) depth = 1;
      Add(Sentence(r_, r_.Between(4, 12)), clauseStyles[static_cast<std::size_t>(depth)]);
      for (int n = r_.Between(2, 8); n > 0; --n) Body(annex);
    }
  }

  void Body(bool annex) {
    ++body_;
    if (body_ % 29 == 0) {
      Add(Text(u"表") + (annex ? u"A." : u"") + u"  " + Sentence(r_, 6),
          annex ? styles::kAnnexTableCaption : styles::kTableCaption, Extra::Caption,
          annex ? u"SEQ 附录表 \\* ARABIC" : u"SEQ 表 \\* ARABIC");
      Add(u"", styles::kPara, Extra::Table);
      return;
    }
    if (body_ % 17 == 0) {
      Add(Text(u"图") + (annex ? u"A." : u"") + u"  " + Sentence(r_, 6),
          annex ? styles::kAnnexFigureCaption : styles::kFigureCaption, Extra::Caption,
          annex ? u"SEQ 附录图 \\* ARABIC" : u"SEQ 图 \\* ARABIC");
      return;
    }
    Add(Sentence(r_, r_.Between(50, 199)), styles::kPara, body_ % 41 == 0 ? Extra::Footnote : Extra::None);
  }

  int target_;
  Random r_;
  int body_ = 0;
  std::vector<Para> paras_;
};

// Where a caption's number goes: behind its label (表, 图, or 表A.).
int LabelLength(const Text& caption) { return caption.find(u"  ") != Text::npos ? static_cast<int>(caption.find(u"  ")) + 1 : 1; }

}  // namespace

word::Document& MakeLargeStandard(word::Application& app, int paragraphs, LargeStandardCounts* counts) {
  LargeStandardCounts c;
  std::vector<Para> paras = Planner(paragraphs).Plan(c);
  word::Document& doc = app.Documents().Add();
  styles::DefineAllStyles(app);
  for (styles::Name caption : {styles::kFigureCaption, styles::kTableCaption, styles::kAnnexFigureCaption, styles::kAnnexTableCaption})
    if (styles::StyleMissing(app, caption)) styles::DefineCaptionStyle(app, caption);

  // In writing order, each paragraph in front of the empty last one (which
  // keeps the default style), as a writer types the standard from the front:
  // every edit lands at the end of the text written so far.
  Random r(0xF007);
  int footnote = 0;
  auto tail = [&doc] { return doc.Content().End() - 1; };
  for (Para& p : paras) {
    if (p.extra == Extra::AnnexBreak) {
      doc.Range(tail(), tail()).Select();
      doc.Selection().InsertBreak(2);
    }
    if (p.extra == Extra::Table) {
      const int at = tail();
      doc.Tables().Add(doc.Range(at, at), 4, 4);
      // A cell is its text and its mark; the 4 x 4 cells and the row ends
      // stand one after the other from `at`, filled from the last.
      for (int row = 3; row >= 0; --row)
        for (int col = 3; col >= 0; --col) {
          const int cell = at + row * 5 + col;
          doc.Range(cell, cell).InsertBefore(Sentence(r, r.Between(2, 12)));
        }
    }
    p.start = tail();
    doc.Range(p.start, p.start).InsertBefore(p.text + u"\r");
    const int end = p.start + static_cast<int>(p.text.size());
    if (!p.style.empty()) doc.Range(p.start, end).SetStyle(p.style);
    if (p.extra == Extra::Caption) {
      const int at = p.start + LabelLength(p.text);
      doc.Fields().Add(doc.Range(at, at), -1, p.fieldCode);
    } else if (p.extra == Extra::Footnote) {
      doc.Footnotes().Add(doc.Range(end, end), word::FromUtf8(std::to_string(++footnote)) + u"\uFF09",
                          Sentence(r, r.Between(20, 60)));
    }
  }
  // The body's section, then the contents at the front.
  doc.Range(paras[2].start, paras[2].start).Select();
  doc.Selection().InsertBreak(2);
  doc.TablesOfContents().Add(doc.Range(paras[1].start, paras[1].start), Text(styles::kAnnexTitle) + u",1", true, false,
                             true, true, 1, 3);

  const std::array<const char16_t*, 3> bookmarks{u"Dw目次", u"BzSecZW5", u"BzSecFL6"};
  const int sections = doc.Sections().Count();
  for (int i = 0; i < std::min(sections, 3); ++i) doc.Bookmarks().Add(bookmarks[static_cast<std::size_t>(i)], doc.Sections().Item(i + 1).Range());
  // The wizard's headers and footers: the standard's number over every page,
  // the contents counted in Roman numbers from I, the body and the annexes
  // in Arabic from 1 (a save lays the pages out for these page fields).
  component::Module module{app};
  doc.Range(0, 0).Select();
  structure::SetSectionHeaders(module, false, true, u"Q/KST 900—2026");
  structure::SetSectionPageNumbers(module, false, true, true);
  if (sections > 1) {
    doc.Sections().Item(2).Range().Select();
    doc.Selection().Collapse(word::wd::kCollapseStart);
    structure::SetSectionHeaders(module, true, true, u"Q/KST 900—2026");
    structure::SetSectionPageNumbers(module, false, true, false);
  }
  doc.Variables().Add(u"Ver", u"20");
  doc.Variables().Add(u"ParNo", u"Q/KST 900\u20142026");
  doc.Variables().Add(u"ParName", u"企业标准编写示例");
  doc.Range(0, 0).Select();
  if (counts) *counts = c;
  return doc;
}

LargeStandardCounts CountStandard(word::Document& doc) {
  LargeStandardCounts c;
  word::Paragraphs paras = doc.Paragraphs();
  c.paragraphs = paras.Count();
  for (int i = 1; i <= c.paragraphs; ++i)
    c.annexes += paras.Item(i).Style().NameLocal() == styles::kAnnexTitle;
  c.tables = doc.Tables().Count();
  for (const word::Field& f : doc.Fields().All()) {
    const Text code = word::Trim(f.Code());
    for (const char16_t* label : {u"SEQ 表 ", u"SEQ 图 ", u"SEQ 附录表 ", u"SEQ 附录图 "})
      if (code.starts_with(label)) ++c.captions;
  }
  c.footnotes = doc.Footnotes().Count();
  c.contents = doc.TablesOfContents().Count();
  return c;
}

word::Text LargeStandardFile(const std::string& folder, int paragraphs) {
  // Raise the version whenever the generator writes another document.
  constexpr int kVersion = 3;
  return word::FromUtf8(folder + "/large-standard-v" + std::to_string(kVersion) + "-" + std::to_string(paragraphs) + ".docx");
}

void WriteLargeStandard(const word::Text& path, int paragraphs) {
  struct stat st{};
  if (::stat(word::ToUtf8(path).c_str(), &st) == 0 && st.st_size > 0) return;
  word::Application app;
  word::Document& doc = MakeLargeStandard(app, paragraphs);
  doc.SaveAs(path);
  doc.Close();
}

}  // namespace bench
