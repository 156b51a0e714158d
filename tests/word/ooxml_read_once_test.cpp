// What the reader fills by slot or by id is filled once: a header or footer
// slot named twice in one section, a footnote, list, abstract list or style
// defined twice. Whatever wins, every anchor of the document read stands in
// one of its stories, and the document opens, saves under a new name and
// reads back with the winner in place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/word/dense_packages.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/fields.h"
#include "word/model/lists.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/ooxml/docx_reader.h"

using namespace word;
using namespace word::model;

namespace {

// Each header part: its name as the text of its first paragraph, then a page
// field, a bookmark and a text box (anchors that a story read and lost would
// leave behind).
std::string HeaderPart(const std::string& name) {
  return "<w:p><w:r><w:t>" + name + "</w:t></w:r></w:p>"
         "<w:p><w:bookmarkStart w:id='" + name + "' w:name='at_" + name + "'/>"
         "<w:fldSimple w:instr='PAGE'><w:r><w:t>9</w:t></w:r></w:fldSimple><w:bookmarkEnd w:id='" + name + "'/>"
         "<w:r><w:pict><v:shape style='width:10pt;height:10pt'><v:textbox><w:txbxContent>"
         "<w:p><w:r><w:t>box</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
}

std::vector<std::string> Headers() { return {HeaderPart("first"), HeaderPart("second"), HeaderPart("third")}; }

std::string Reference(const char* kind, const char* type, int part) {
  return std::string("<w:") + kind + "Reference w:type='" + type + "' r:id='rIdH" + std::to_string(part) + "'/>";
}

// A body of two sections: the first closed by a paragraph's properties.
std::string TwoSections(const std::string& first, const std::string& last) {
  return "<w:p><w:pPr><w:sectPr>" + first + "</w:sectPr></w:pPr><w:r><w:t>one</w:t></w:r></w:p>"
         "<w:p><w:r><w:t>two</w:t></w:r></w:p><w:sectPr>" + last + "</w:sectPr>";
}

Text FirstParagraph(const Story* s) {
  if (!s) return u"(linked)";
  return s->Slice(0, s->ParaEnd(0) - 1);
}

// The first paragraph's text of a section's header or footer slot.
std::function<Text(const DocData&)> Slot(std::size_t section, std::size_t slot) {
  return [=](const DocData& d) { return FirstParagraph(d.sections.at(section)->headersFooters[slot].get()); };
}

// Every anchor of the document in one of its stories, within it; false
// when some stands in a story the document no longer holds.
bool ExpectAnchorsInStories(Document& doc) {
  const std::vector<Story*> stories = doc.Editor().AllStories();
  bool all = true;
  auto check = [&](const Anchor& a, const char* what) {
    const bool live = std::find(stories.begin(), stories.end(), a.story) != stories.end();
    EXPECT_TRUE(live) << what << " stands in a story the document no longer holds";
    all = all && live;
    if (!live) return;
    EXPECT_LE(0, a.Start()) << what;
    EXPECT_LE(a.Start(), a.End()) << what;
    EXPECT_LE(a.End(), a.story->Size()) << what;
  };
  const DocData& d = doc.Data();
  for (const auto& f : d.fields) check(*f->result, "a field");
  for (const auto& b : d.bookmarks) check(*b.anchor, "a bookmark");
  for (const auto& f : d.footnotes) {
    check(*f->reference, "a footnote's reference");
    EXPECT_TRUE(f->text) << "a footnote without its text";
    all = all && f->text;
  }
  for (const auto& s : d.shapes) check(*s->anchor, "a shape");
  for (const auto& t : d.tocs) check(*t->range, "a table of contents");
  return all;
}

struct ReadCase {
  const char* name;
  testing_support::PackageParts parts;
  std::function<Text(const DocData&)> probe;  // of the document read back
  Text expected;
};

std::vector<ReadCase> ReadCases() {
  const std::string numbered = "<w:p><w:pPr><w:pStyle w:val='L'/><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/>"
                               "</w:numPr></w:pPr><w:r><w:t>item</w:t></w:r></w:p>";
  auto abstract = [](const char* id, const char* format) {
    return std::string("<w:abstractNum w:abstractNumId='") + id + "'><w:lvl w:ilvl='0'><w:start w:val='1'/>"
           "<w:numFmt w:val='decimal'/><w:lvlText w:val='" + format + "'/></w:lvl></w:abstractNum>";
  };
  auto num = [](const char* id, const char* abstractId) {
    return std::string("<w:num w:numId='") + id + "'><w:abstractNumId w:val='" + abstractId + "'/></w:num>";
  };
  auto firstNumber = [](const DocData& d) {
    const auto& list = d.lists.at(1);
    return list.tmpl->levels[0].numberFormat;
  };
  return {
      {"two default headers",
       {TwoSections("", Reference("header", "default", 1) + Reference("header", "default", 2)), "", Headers()},
       Slot(1, 0), u"first"},
      {"an unknown type, then the default: the default wins",
       {TwoSections("", Reference("header", "odd", 1) + Reference("header", "default", 2)), "", Headers()},
       Slot(1, 0), u"second"},
      {"a footer of an unknown type after the default",
       {TwoSections("", Reference("footer", "default", 2) + Reference("footer", "odd", 3)), "", Headers()},
       Slot(1, 3), u"second"},
      {"an unknown type alone stands for the default",
       {TwoSections("", Reference("header", "first", 3) + Reference("header", "odd", 1) + Reference("header", "odd", 2)),
        "", Headers()},
       Slot(1, 0), u"first"},
      {"two even footers",
       {TwoSections(Reference("footer", "even", 3) + Reference("footer", "even", 2), ""), "", Headers()},
       Slot(0, 5), u"third"},
      {"two first-page headers in both sections",
       {TwoSections(Reference("header", "first", 1) + Reference("header", "first", 2),
                    Reference("header", "first", 2) + Reference("header", "first", 3)),
        "", Headers()},
       Slot(1, 1), u"second"},
      {"the previous section's header named again, then another",
       {TwoSections(Reference("header", "default", 1), Reference("header", "default", 1) + Reference("header", "default", 2)),
        "", Headers()},
       Slot(1, 0), u"(linked)"},
      {"a reference to no part, then one",
       {TwoSections("", "<w:headerReference w:type='default' r:id='rIdNone'/>" + Reference("header", "default", 2)),
        "", Headers()},
       Slot(1, 0), u"second"},
      {"a footnote defined twice and referred to twice",
       {"<w:p><w:r><w:footnoteReference w:id='1'/></w:r><w:r><w:footnoteReference w:id='1'/></w:r></w:p>",
        "<w:footnote w:id='1'><w:p><w:r><w:t>note one</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id='1'><w:p><w:r><w:t>note two</w:t></w:r></w:p></w:footnote>",
        {}},
       [](const DocData& d) { return d.footnotes.size() == 1 ? FirstParagraph(d.footnotes[0]->text.get()) : u"?"; },
       u"note one"},
      {"two references whose custom marks follow in one run",
       {"<w:p><w:r><w:footnoteReference w:customMarkFollows='1' w:id='1'/>"
        "<w:footnoteReference w:customMarkFollows='1' w:id='2'/><w:t>*</w:t></w:r></w:p>",
        "<w:footnote w:id='1'><w:p><w:r><w:t>note one</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id='2'><w:p><w:r><w:t>note two</w:t></w:r></w:p></w:footnote>",
        {}},
       [](const DocData& d) {
         Text out;
         for (const auto& f : d.footnotes) out += FirstParagraph(f->text.get()) + u"|";
         return out;
       },
       u"note one|note two|"},
      {"a list defined twice",
       {numbered, "", {}, "", abstract("0", "%1.") + abstract("1", "(%1)") + num("1", "0") + num("1", "1")},
       firstNumber, u"%1."},
      {"an abstract list defined twice",
       {numbered, "", {}, "", abstract("0", "%1.") + abstract("0", "(%1)") + num("1", "0")},
       firstNumber, u"%1."},
      {"a style id defined twice",
       {numbered, "", {},
        "<w:style w:type='paragraph' w:styleId='L'><w:name w:val='Listed'/></w:style>"
        "<w:style w:type='paragraph' w:styleId='L'><w:name w:val='Other'/></w:style>",
        ""},
       [](const DocData& d) { return d.main.Para(0).style->name; }, u"Listed"},
  };
}

TEST(OoxmlReadOnce, WhatIsFilledBySlotOrIdIsReadOnceAndSurvivesSaveAs) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("read-once-" + std::to_string(::getpid()) + ".docx");
  const Text name = FromUtf8(file.string());
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = app.Documents().Add(ooxml::ReadDocx(testing_support::PackageOf(c.parts), u"once.docx"));
    if (!ExpectAnchorsInStories(doc)) continue;  // what follows would read freed memory
    for (Story* s : doc.Editor().AllStories())
      for (int k = 0; k < s->ParaCount(); ++k) NumberOf(doc, *s, k);
    doc.Content().Fields().Update();
    doc.SaveAs(name);  // updates the page fields of headers and footers
    Document& back = app.Documents().Open(name);
    ExpectAnchorsInStories(back);
    EXPECT_EQ(ToUtf8(c.probe(back.Data())), ToUtf8(c.expected));
  }
  std::filesystem::remove(file);
}

// A story that goes takes with it its anchors, its place in the registry and
// its cached list numbers, and the text boxes anchored in it with theirs.
TEST(OoxmlReadOnce, AStoryThatGoesLeavesNothingOfItBehind) {
  const std::string textBoxInTextBox =
      "<w:p><w:r><w:t>x</w:t></w:r><w:r><w:pict><v:shape style='width:10pt;height:10pt'><v:textbox><w:txbxContent>"
      "<w:p><w:r><w:pict><v:shape style='width:10pt;height:10pt'><v:textbox><w:txbxContent>"
      "<w:p><w:r><w:t>inner</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>"
      "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
  struct Going {
    const char* name;
    std::function<void(Document&)> remove;
  };
  const Going cases[] = {
      {"a header linked to the previous section's",
       [](Document& doc) { doc.Sections().Item(2).Headers().Item(1).SetLinkToPrevious(true); }},
      {"the paragraph holding a text box in a text box, deleted",
       [](Document& doc) { doc.Content().Paragraphs().First().Range().Delete(); }},
  };
  for (const Going& c : cases) {
    SCOPED_TRACE(c.name);
    Application app;
    Document& doc = app.Documents().Add(ooxml::ReadDocx(
        testing_support::PackageOf({textBoxInTextBox + TwoSections("", Reference("header", "default", 1)), "", Headers()}),
        u"going.docx"));
    const std::vector<Story*> before = doc.Editor().AllStories();
    std::vector<std::shared_ptr<Anchor>> held;  // a range in each, as a command holds one
    for (Story* s : before) {
      NumbersOf(doc, *s);
      held.push_back(doc.Editor().NewAnchor(s, 0, 0));
    }
    ASSERT_EQ(doc.Data().shapes.size(), 3u);  // two in the body, one in the header
    c.remove(doc);
    const std::vector<Story*> after = doc.Editor().AllStories();
    EXPECT_EQ(after.size() + 2, before.size());
    for (Story* s : before) {
      if (std::find(after.begin(), after.end(), s) == after.end()) {
        EXPECT_FALSE(doc.Editor().KeepsStateOf(s));
      }
    }
    ExpectAnchorsInStories(doc);
    for (const auto& sh : doc.Data().shapes) EXPECT_FALSE(sh->anchor->dead);
  }
}

}  // namespace
