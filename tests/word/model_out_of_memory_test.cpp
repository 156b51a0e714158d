// Memory running out in the middle of an insert leaves the document as it
// was: each allocation of the insert is made to fail in turn.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/invariants.h"
#include "word/model/model_data.h"
#include "word/model/range.h"

namespace {

// Allocations that still succeed before one fails; below zero, none fails.
std::atomic<long> allocationsLeft{-1};

}  // namespace

// This test program's allocations, so that one can be made to fail. (g++
// takes the free of what this operator new returns for a mismatch.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (allocationsLeft.load() >= 0 && allocationsLeft.fetch_sub(1) == 0) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Every other form of new and delete that this program's code may reach goes
// the same way, so that no memory is taken by one allocator and given back to
// another (the sanitizers' own, say).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (allocationsLeft.load() >= 0 && allocationsLeft.fetch_sub(1) == 0) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& n) noexcept { return operator new(size, n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

using word::Text;

// What an insert may change: the text, each paragraph's span, the places of
// a bookmark and of a range, the undo list and the saved state.
std::vector<int> Places(word::Document& doc, const word::Range& range) {
  std::vector<int> out;
  const auto& main = doc.Data().main;
  for (int i = 0; i < main.ParaCount(); ++i) out.push_back(main.ParaEnd(i));
  word::Range marked = doc.Bookmarks().Item(u"甲").Range();
  for (int v : {marked.Start(), marked.End(), range.Start(), range.End(), doc.UndoCount(), doc.Saved() ? 1 : 0})
    out.push_back(v);
  return out;
}

TEST(OutOfMemory, AnInsertThatRunsOutOfMemoryLeavesTheDocumentAsItWas) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  doc.Content().InsertAfter(u"一二三\r四五六\r七八九");
  doc.Bookmarks().Add(u"甲", doc.Range(2, 6));
  const word::Range around = doc.Range(1, 9);
  doc.SetSaved(true);
  // Text without marks, with marks, and more than a chunk of the storage holds.
  Text many;
  while (many.size() < 20000) many += u"条文\r";
  auto& editor = doc.Editor();
  for (const Text& text : {Text(u"x"), Text(u"ab\rcd\re"), many}) {
    SCOPED_TRACE(text.size());
    for (long failAt = 0;; ++failAt) {
      ASSERT_LT(failAt, 10000) << "the insert never succeeds";
      const Text before = doc.Content().Text();
      const std::vector<int> places = Places(doc, around);
      bool failed = false;
      allocationsLeft = failAt;
      try {
        editor.Insert(doc.Data().main, 4, text, 0);
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      allocationsLeft = -1;
      if (!failed) {
        EXPECT_EQ(doc.Content().Text().size(), before.size() + text.size());
        break;
      }
      SCOPED_TRACE(failAt);
      EXPECT_EQ(doc.Content().Text(), before);
      EXPECT_EQ(Places(doc, around), places);
      word::model::CheckInvariants(doc.Data().main, 0, -1, &doc.Data());
    }
    doc.SetSaved(true);
  }
}

}  // namespace
