#include "fuzz/visible_document.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/word/ooxml_document_model.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/model_data.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/utf8.h"

namespace fuzz {

namespace {

using word::model::DocData;
using word::model::Story;

// A document's stories by what a user calls them, each with its name; a
// header or footer is the story its section shows (a linked one its owner's).
struct NamedStory {
  std::string name;
  Story* story;
};

std::vector<NamedStory> Stories(word::Document& doc) {
  DocData& d = doc.Data();
  std::vector<NamedStory> out{{"main text", &d.main}};
  for (std::size_t s = 0; s < d.sections.size(); ++s) {
    for (int slot = 0; slot < 6; ++slot) {
      const word::Section section = doc.Sections().Item(static_cast<int>(s) + 1);
      const word::HeadersFooters all = slot < 3 ? section.Headers() : section.Footers();
      Story* shown = nullptr;
      try {
        shown = &all.Item(slot % 3 + 1).StoryRef();
      } catch (const word::Error&) {
        // None shown: neither this section nor one before it has its own.
      }
      out.push_back({"section " + std::to_string(s + 1) + (slot < 3 ? " header " : " footer ") +
                         std::to_string(slot % 3 + 1),
                     shown});
    }
  }
  for (std::size_t i = 0; i < d.footnotes.size(); ++i) out.push_back({"footnote " + std::to_string(i + 1), d.footnotes[i]->text.get()});
  for (std::size_t i = 0; i < d.shapes.size(); ++i) out.push_back({"shape " + std::to_string(i + 1), d.shapes[i]->text.get()});
  return out;
}

std::string NameOf(const std::vector<NamedStory>& stories, const Story* s) {
  for (const NamedStory& n : stories) {
    if (n.story == s) return n.name;
  }
  return "a story no one shows";
}

std::string Span(const std::vector<NamedStory>& stories, const word::model::Anchor& a) {
  return NameOf(stories, a.story) + " " + std::to_string(a.Start()) + "-" + std::to_string(a.End());
}

// The fields, bookmarks and footnote references as sorted lines.
std::vector<std::string> Marks(word::Document& doc, const std::vector<NamedStory>& stories) {
  const DocData& d = doc.Data();
  std::vector<std::string> out;
  for (const auto& f : d.fields)
    out.push_back("field " + word::ToUtf8(f->code) + " " + ooxml_test::FieldMarksText(f->marks) + "at " +
                  Span(stories, *f->result));
  for (const word::model::BookmarkData& b : d.bookmarks)
    out.push_back("bookmark " + word::ToUtf8(b.name) + " at " + Span(stories, *b.anchor));
  for (const auto& f : d.footnotes)
    out.push_back("footnote " + word::ToUtf8(f->mark) + " at " + Span(stories, *f->reference));
  // What the file held that the model does not read: the marks kept between
  // characters, and the parts carried (the theme, endnotes, comments …).
  for (const word::model::KeptMarkData& m : d.keptMarks) out.push_back("kept mark " + m.xml->xml + " at " + Span(stories, *m.anchor));
  for (const auto* rels : {&d.keptDocumentRels, &d.keptPackageRels}) {
    for (const word::model::KeptRelation& r : *rels) {
      if (r.external || r.part) out.push_back("kept part " + r.type + " " + (r.part ? r.part->bytes : r.target));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Comparison {
 public:
  Comparison(word::Document& a, word::Document& b) : a_(a), b_(b), sa_(Stories(a)), sb_(Stories(b)) {}

  std::string Run() {
    Check(sa_.size() == sb_.size(), "the stories: " + std::to_string(sa_.size()) + " and " + std::to_string(sb_.size()));
    for (std::size_t i = 0; i < std::min(sa_.size(), sb_.size()); ++i) StoryEq(sa_[i], sb_[i]);
    const std::vector<std::string> ma = Marks(a_, sa_), mb = Marks(b_, sb_);
    std::vector<std::string> only;
    std::set_symmetric_difference(ma.begin(), ma.end(), mb.begin(), mb.end(), std::back_inserter(only));
    for (const std::string& m : only)
      Check(false, (std::binary_search(ma.begin(), ma.end(), m) ? "only in the first: " : "only in the second: ") + m);
    return out_.str();
  }

 private:
  void Check(bool ok, const std::string& what) {
    if (!ok) out_ << what << "\n";
  }

  void StoryEq(const NamedStory& x, const NamedStory& y) {
    if (!x.story || !y.story) {
      Check(!x.story && !y.story, x.name + ": shown in one only");
      return;
    }
    const Story& s = *x.story;
    const Story& t = *y.story;
    const word::Text text = s.Slice(0, s.Size());
    Check(text == t.Slice(0, t.Size()),
          x.name + ": the text\n  " + word::ToUtf8(text) + "\n  " + word::ToUtf8(t.Slice(0, t.Size())));
    if (text != t.Slice(0, t.Size()) || s.ParaCount() != t.ParaCount()) {
      Check(s.ParaCount() == t.ParaCount(), x.name + ": the paragraphs");
      return;
    }
    for (int c = 0; c < s.Size(); ++c) {
      // A row's end mark shows nothing and has no format in a file.
      if (s.CharAt(c) == word::model::kCellMark && s.Para(s.ParaIndexAt(c)).kind == word::model::ParaEnd::RowEnd) continue;
      if (!(ooxml_test::AsInAFile(a_.Data().fonts[s.FmtAt(c)]) == ooxml_test::AsInAFile(b_.Data().fonts[t.FmtAt(c)]))) {
        Check(false, x.name + ": the character format at " + std::to_string(c) + " (character " +
                         std::to_string(static_cast<int>(s.CharAt(c))) + ")" +
                         ooxml_test::FontPropsDifference(a_.Data().fonts[s.FmtAt(c)], b_.Data().fonts[t.FmtAt(c)]));
        break;
      }
    }
    for (int p = 0; p < s.ParaCount(); ++p) {
      const word::model::ParaData& u = s.Para(p);
      const word::model::ParaData& v = t.Para(p);
      const std::string n = x.name + ", paragraph " + std::to_string(p + 1) + ": ";
      if (u.kind == word::model::ParaEnd::RowEnd) continue;  // a row's end has no format of its own
      const word::Text su = u.style ? u.style->name : u"", sv = v.style ? v.style->name : u"";
      Check(su == sv, n + "the style " + word::ToUtf8(su) + " and " + word::ToUtf8(sv));
      Check(ooxml_test::AsInAFile(a_.Data().paraFormats[u.paraFormat]) ==
                ooxml_test::AsInAFile(b_.Data().paraFormats[v.paraFormat]),
            n + "the direct format");
      const word::Text la = ListString(a_, x.story, p), lb = ListString(b_, y.story, p);
      Check(la == lb, n + "the number " + word::ToUtf8(la) + " and " + word::ToUtf8(lb));
    }
  }

  static word::Text ListString(word::Document& doc, Story* s, int p) {
    return word::Range(&doc, s, s->ParaStart(p), s->ParaEnd(p) - 1).ListFormat().ListString();
  }

  word::Document& a_;
  word::Document& b_;
  std::vector<NamedStory> sa_, sb_;
  std::ostringstream out_;
};

}  // namespace

std::string VisibleDifferences(word::Document& a, word::Document& b) {
  // Headers and footers show the page numbers of the pages they stand on,
  // whatever number a field's result last held.
  word::model::UpdateHeaderFooterPageFields(a);
  word::model::UpdateHeaderFooterPageFields(b);
  return Comparison(a, b).Run();
}

}  // namespace fuzz
