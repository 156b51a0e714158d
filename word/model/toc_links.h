#pragma once
// The links of a table of contents whose code says \h: each entry a
// hyperlink (kept wrapper, model/kept_content.h) to a bookmark of its own at
// its heading, as the word processor builds them.
#include <memory>
#include <unordered_map>
#include <vector>

#include "word/model/kept_content.h"
#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::model {

// Whether a table's entries link to their headings (its code's \h).
bool LinksEntries(const TocData& t);

// The bookmark a hyperlink wrapper leads to (w:anchor); empty for none.
Text HyperlinkAnchor(const KeptXml& wrapper);

// An entry's link: the hyperlink around it and the bookmark it leads to.
struct HeadingLink {
  std::shared_ptr<const KeptXml> wrapper;
  Text bookmark;
};

class HeadingLinks {
 public:
  // Takes the links the table's entries hold now, and the bookmarks of the
  // main story by the paragraph they start in.
  HeadingLinks(Document& doc, const TocData& t);
  // The link of the entry of the heading at paragraph k: the link an entry
  // had to a bookmark at that heading, as it was read; else one to a
  // bookmark "_Toc…" of the heading's, made over its text where it has none.
  HeadingLink Of(int k);

 private:
  Text NewName();
  Document& doc_;
  std::unordered_map<Text, std::shared_ptr<const KeptXml>> held_;  // by upper-case bookmark name
  std::unordered_map<int, std::vector<Text>> marksAt_;             // names by paragraph
  long long next_ = 1;
};

}  // namespace word::model
