#include "examples/old_standard.h"

#include <stdexcept>
#include <vector>

#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/selection.h"
#include "word/model/variables.h"

namespace examples {

namespace {

using word::Text;

struct Para {
  const char16_t* text;
  const char16_t* style;  // nullptr: the body style
  bool newSection;        // a page-starting section break in front of it
};

// Cover, foreword, body and back cover, as the earlier layout wrote them.
const std::vector<Para>& Paragraphs() {
  static const std::vector<Para> paras{
      {u"Q/KST", nullptr, false},
      {u"企业标准", nullptr, false},
      {u"Q/KST 002\u25002001", nullptr, false},
      {u"产品包装要求", nullptr, false},
      {u"前    言", nullptr, true},
      {u"本标准由质量管理部提出。", u"正文首行缩进", false},
      {u"本标准起草单位：标准化室。", u"正文首行缩进", false},
      {u"产品包装要求", nullptr, true},
      {u"范围", u"标题 1", false},
      {u"本标准规定了产品包装的要求。", u"正文首行缩进", false},
      {u"规范性引用文件", u"标题 1", false},
      {u"下列标准所包含的条文，通过在本标准中引用而构成为本标准的条文。", u"正文首行缩进", false},
      {u"要求", u"标题 1", false},
      {u"包装材料", u"标题 2", false},
      {u"包装材料应符合表1的规定。", u"标题 3", false},
      {u"表1 包装材料", u"题注", false},
      {u"图1 包装箱", u"题注", false},
      {u"Q/KST 002\u25002001", nullptr, true},
  };
  return paras;
}

// The earlier layout's information variables: the maker marker without the
// current layout marker, and the record under its earlier names.
const std::vector<std::pair<const char16_t*, const char16_t*>>& Variables() {
  static const std::vector<std::pair<const char16_t*, const char16_t*>> vars{
      {u"DEVELOPER", u"Kestrova"},
      {u"SortMark", u"A01 "},
      {u"Tag", u"Q/KST"},
      {u"IssueDate", u"2001-08-01"},
      {u"ImplementDate", u"2001-09-01"},
      {u"ParNo", u"Q/KST 002\u25002001"},
      {u"ParName", u"产品包装要求"},
      {u"ReplaceNo", u"Q/KST 002\u25001998"},
      {u"ParNameEng", u"Packing requirements for products"},
  };
  return vars;
}

word::Range ParagraphRange(word::Document& doc, int index) { return doc.Paragraphs().Item(index).Range(); }

// The first paragraph that starts with `text`.
word::Range ParagraphWith(word::Document& doc, const char16_t* text) {
  word::Paragraphs ps = doc.Paragraphs();
  for (int i = 1; i <= ps.Count(); ++i)
    if (word::InStr(ps.Item(i).Range().Text(), Text(text)) == 1) return ps.Item(i).Range();
  throw std::logic_error("no paragraph starts with " + word::ToUtf8(text));
}

}  // namespace

word::Document& MakeOldStandard(word::Application& app) {
  word::Document& doc = app.Documents().Add();
  const auto& paras = Paragraphs();
  Text all;
  for (std::size_t i = 0; i < paras.size(); ++i) all += (i ? u"\r" : u"") + Text(paras[i].text);
  doc.Content().InsertAfter(all);
  for (std::size_t i = 0; i < paras.size(); ++i)
    if (paras[i].style) ParagraphRange(doc, static_cast<int>(i) + 1).SetStyle(Text(paras[i].style));
  // Breaks from the back, so that the paragraph numbers in front stay put.
  for (std::size_t i = paras.size(); i-- > 0;) {
    if (!paras[i].newSection) continue;
    word::Range at = ParagraphRange(doc, static_cast<int>(i) + 1);
    at.Collapse(word::wd::kCollapseStart);
    at.Select();
    doc.Selection().InsertBreak(2);
  }
  doc.Bookmarks().Add(u"Dw前言", ParagraphWith(doc, u"本标准由质量管理部提出"));
  doc.Bookmarks().Add(u"Dw首页", ParagraphWith(doc, u"范围"));
  for (const auto& [name, value] : Variables()) doc.Variables().Add(name, value);
  doc.Range(0, 0).Select();
  return doc;
}

}  // namespace examples
