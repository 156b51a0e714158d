#pragma once
// A word-processor application with one blank document, as a new standard made
// without the document template starts.
#include <gtest/gtest.h>

#include <vector>

#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/model/document.h"

namespace styles_test {

class StylesTest : public ::testing::Test {
 protected:
  StylesTest() : doc(app.Documents().Add()) {}

  // Fills the document with one paragraph per style name, in order, and gives
  // each its style.
  void WriteParagraphs(const std::vector<styles::Name>& styleNames) {
    word::Text text;
    for (std::size_t i = 0; i < styleNames.size(); ++i) {
      if (i) text += u'\r';
      text += u"p" + word::Num(static_cast<long long>(i + 1));
    }
    app.Selection().TypeText(text);
    for (std::size_t i = 0; i < styleNames.size(); ++i)
      doc.Paragraphs().Item(static_cast<int>(i) + 1).SetStyle(word::Text(styleNames[i]));
  }

  word::Text ListString(int paragraph) {
    return doc.Paragraphs().Item(paragraph).Range().ListFormat().ListString();
  }

  word::Style StyleOf(styles::Name name) { return doc.Styles().Item(word::Text(name)); }

  word::Application app;
  word::Document& doc;
};

}  // namespace styles_test
