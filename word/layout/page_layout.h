#pragma once
// The pages of a document: its main story laid out on the sections' page
// setup, the way the word processor fills pages: every character as wide as
// the font it is set in makes it (font_faces.h; by its class where no font is
// found, text_measure.h) and every line as high as its font size, its
// spacing and the document grid make it. The result depends on the fonts the
// machine has, and on nothing else.
//
// What it gives: the page of every paragraph of the main story, each page's
// section and its number as the section's numbering shows it, and the first
// page on which a header or footer shows.
#include <unordered_map>
#include <vector>

#include "word/model/text.h"

namespace word {
class Document;
}

namespace word::model {
class Story;
}

namespace word::layout {

struct Page {
  int section = 0;          // 0-based section whose text it holds (a blank page: the section before the break)
  int number = 1;           // its number as the section counts
  int numberStyle = 0;      // 0 Arabic, 1 upper Roman, 2 lower Roman, 3 A, 4 a
  bool blank = false;       // left empty so that the next section starts on an odd or even page
  bool firstOfSection = false;
};

struct Pages {
  std::vector<Page> pages;           // at least one
  std::vector<int> paraPage;         // page of the first line of each paragraph of the main story
  // The number of a page as its footer shows it.
  Text NumberText(int page) const;
  // The page of paragraph k of the main story (the last page for k out of range).
  int PageOfParagraph(int k) const;
};

// On up to `threads` threads (0: as many as help); the pages are the same for any count.
Pages LayOut(Document& doc, int threads = 0);

// The first page on which each header or footer story shows, a page with text
// before a blank one; a story no page shows is not in the map. One pass over
// the pages, however many stories are asked about.
std::unordered_map<const model::Story*, int> FirstPagesShowing(const Document& doc, const Pages& pages);

}  // namespace word::layout
