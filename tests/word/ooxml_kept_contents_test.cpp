// Another writer's contents whose entries link to their headings (\h), built
// again by a field update: each entry links to a bookmark of its own at its
// heading (a heading new since gets one), the bookmarks stay on the headings,
// and a second update changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kept_edits.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/fields.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/model/toc.h"
#include "word/model/toc_links.h"

// A namespace of its own: a unity build joins this file with others.
namespace ooxml_kept_contents {
namespace {

using testing_support::KeptEdits;

class OoxmlKeptContents : public KeptEdits {
 protected:
  // Each entry of the document's first table of contents as "text -> the
  // text of the bookmark it links to".
  static std::vector<std::string> Entries(word::Document& doc) {
    std::vector<std::string> out;
    word::Paragraphs entries = doc.TablesOfContents()(1).Range().Paragraphs();
    for (int i = 1; i <= entries.Count(); ++i) {
      word::Range entry = entries(i).Range();
      if (entry.Text() == u"\r") continue;  // the paragraph of the field's end
      const auto& wrapper = doc.Editor().FontAt(doc.Data().main.FmtAt(entry.Start())).wrapper;
      const word::Text name = wrapper ? word::model::HyperlinkAnchor(*wrapper) : u"";
      const word::Text target = doc.Bookmarks().Exists(name) ? doc.Bookmarks()(name).Range().Text() : u"(none)";
      out.push_back(word::ToUtf8(entry.Text()) + " -> " + word::ToUtf8(target));
    }
    return out;
  }
};

TEST_F(OoxmlKeptContents, AnUpdateLinksEachEntryToItsOwnHeadingAndLeavesTheBookmarksThere) {
  word::Document& doc = Open("hand-contents-numbered.docx");
  // A heading written since the contents were made.
  word::Selection& sel = doc.Selection();
  const int end = doc.Content().End() - 1;
  doc.Range(end, end).Select();
  sel.TypeParagraph();
  sel.TypeText(u"Results");
  sel.SetStyle(u"标题 1");
  doc.Fields().Update();
  const std::vector<std::string> entries = {
      "1\tScope\t1\r -> Scope", "1.1\tSamples\t1\r -> Samples", "2\tMethod\t1\r -> Method",
      "2.1\tWeighing\t1\r -> Weighing", "3\tResults\t1\r -> Results"};
  EXPECT_EQ(Entries(doc), entries);
  const int bookmarks = doc.Bookmarks().Count();
  doc.Fields().Update();
  EXPECT_EQ(Entries(doc), entries);
  EXPECT_EQ(doc.Bookmarks().Count(), bookmarks);  // the new heading's bookmark is taken again
  SavedTwice(doc);
  for (const char* target : {"#_Toc200", "#_Toc201", "#_Toc202", "#_Toc203"})
    EXPECT_EQ(Count(std::string("document: hyperlink to ") + target), 1) << target;
  EXPECT_EQ(Count("document: bookmarks (w:bookmarkStart)"), 5);
}

}  // namespace
}  // namespace ooxml_kept_contents
