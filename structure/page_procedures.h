#pragma once
// The optional pages' procedures behind the 插入 popup. Each works on the
// active document, asks and reports through message boxes (title "Tesmara"),
// runs inside the busy bracket, which it closes on every way out, and passes
// no error of the word processor on to its caller.
namespace component {
class Module;
}

namespace structure {

enum class OptionalPage;

// The introduction (引言) behind the foreword, with the insertion point left
// in its empty body paragraph. Refused when the foreword's bookmark is
// missing, and when the standard has an introduction already (a second one
// would leave the first without its bookmarks, so that it could never be
// deleted again).
void InsertIntroductionPage(component::Module& m);

// The bibliography (参考文献) in front of the index, else behind the annexes,
// else behind the body; the index (索引) behind the bibliography, else behind
// the annexes, else behind the body. The end line moves onto the new page
// when it stood in the part the page goes behind. When the page exists
// already, or no part to place it by is found, the user is asked whether to
// insert it at the insertion point instead.
void InsertBibliographyPage(component::Module& m);
void InsertIndexPage(component::Module& m);

// The contents page (目次) in front of the foreword (without the foreword's
// bookmark: in front of the current section, once the user agrees), with the
// insertion point left where the contents are to go. Does not touch the bar.
void InsertContentsPage(component::Module& m);

// Deletes the page's whole section after the user's Yes, resets its 插入
// items, and mends what the deletion breaks: a section that the page was split
// off in front of (the contents always are) gets back its start, headers,
// footers and numbering, the foreword numbers its pages from 1 when the
// contents go, a section that the page was put into at the cursor is whole
// again, and an end line that went with the annexes, the bibliography or the
// index is drawn again at the end of the nearest part before it.
void DeleteOptionalPage(component::Module& m, OptionalPage page);

}  // namespace structure
