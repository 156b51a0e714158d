/*
 * Checks the smallest path through the document model: there is no active document until one is
 * added, a blank document is a single paragraph mark in the style named 正文, and typed line breaks
 * become paragraph marks.
 */
#include <gtest/gtest.h>

#include "word/application.h"
#include "word/document.h"

namespace {

TEST(DocumentModel, BlankDocumentHasOneParagraphInNormalStyle) {
  word::Application app;
  EXPECT_THROW(app.ActiveDocument(), word::Error);
  auto& doc = app.Documents().Add();
  EXPECT_EQ(&app.ActiveDocument(), &doc);
  EXPECT_EQ(doc.Range().Text(), u"\r");
  EXPECT_EQ(doc.Paragraphs().Count(), 1);
  EXPECT_EQ(doc.Paragraphs()(1).Style().NameLocal(), u"正文");
  // The pair \r\n counts as one break, so the text gains one paragraph mark and the count goes
  // from one to two, not three.
  app.Selection().TypeText(u"a\r\nb");
  EXPECT_EQ(doc.Range().Text(), u"a\rb\r");
  EXPECT_EQ(doc.Paragraphs().Count(), 2);
}

}  // namespace
