/*
 * Lists packages written by other programs, each with the counts it must show, and opens and saves
 * one on request. KeptSaved reads a fixture's file into document data and writes it straight back.
 * Only when fieldsUpdated is set does the data pass through an Application document first, so that
 * its fields can be updated before the write. The corpus is built once on first use and returned
 * by reference, and each entry is named by its file in test output.
 */
#pragma once
// The packages other programs on this machine write (kept/, made by
// kept/make_corpus.py), each with what it is there to show: an open and a
// save with no edit must keep all of it.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/common/file_bytes.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/fields.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

namespace testing_support {

// One kept package and what a round trip must preserve for it.
struct KeptFixture {
  // The file name under KeptFolder(), which also serves as the label for reading and writing.
  const char* file;
  // Counts (package_counts.h) the file must hold, so that a walk that counts
  // nothing in both packages cannot pass for one that keeps everything.
  std::vector<std::string> holds;
  // Why the office suite draws the saved file otherwise than the original,
  // where it must (null: it draws both alike).
  const char* drawnOtherwise = nullptr;
  // Its fields updated before the save (which builds its tables of contents
  // again): an update of what did not change changes nothing either.
  bool fieldsUpdated = false;
};

// Named by its file in test results.
inline void PrintTo(const KeptFixture& fixture, std::ostream* out) { *out << fixture.file; }

// The path is built from the TESMARA_SOURCE_DIR macro, which the build must define, so the lookup
// does not depend on the working directory.
inline std::filesystem::path KeptFolder() { return std::filesystem::path(TESMARA_SOURCE_DIR) / "tests/word/kept"; }

// The fixture's file opened and saved (its fields updated first where it says so).
inline std::string KeptSaved(const KeptFixture& fixture) {
  // The label passes from UTF-8 into the model's text type and is used for both the read and the
  // write.
  const word::Text label = word::FromUtf8(fixture.file);
  std::unique_ptr<word::model::DocData> data = word::ooxml::ReadDocx(FileBytes(KeptFolder() / fixture.file), label);
  // Without a field update, the read data is written back directly, with no Application involved.
  if (!fixture.fieldsUpdated) return word::ooxml::WriteDocx(*data, label);
  word::Application app;
  // The data is moved into the document, which leaves `data` empty, so the write must go through
  // doc.Data().
  word::Document& doc = app.Documents().Add(std::move(data), label);
  // The update runs before the write, so the saved file holds the updated field results.
  doc.Fields().Update();
  return word::ooxml::WriteDocx(doc.Data(), label);
}

// The function-local static is built on the first call, and the returned reference stays valid for
// the rest of the run.
inline const std::vector<KeptFixture>& KeptCorpus() {
  // Entries are written in member order: file, holds, then optionally drawnOtherwise and
  // fieldsUpdated. The contents entry passes nullptr to reach the flag.
  static const std::vector<KeptFixture> corpus = {
      {"python-docx-picture-table.docx",
       {"document: drawings (w:drawing)", "media: image part of 87 bytes",
        "document: merged cells, first (w:vMerge restart)",
        "styles: default language w:val=en-US w:eastAsia=en-US w:bidi=ar-SA", "settings: default tab stop 720"}},
      {"pandoc-prose-formulas.docx",
       {"document: equations (m:oMath)", "document: equation characters (m:t)", "document: drawings (w:drawing)",
        "document: hyperlink to https://example.org/density-method", "footnotes: footnotes (w:footnote)",
        "styles: default language w:val=en-US w:eastAsia=en-US w:bidi=ar-SA",
        "styles: theme font asciiTheme=minorHAnsi", "parts: theme"}},
      {"office-html.docx",
       {"document: drawings (w:drawing)", "document: nested tables (w:tbl in w:tc)",
        "document: merged cells, first (w:vMerge restart)", "document: hyperlink to https://example.org/holders"}},
      {"office-odt.docx",
       {"endnotes: endnotes (w:endnote)", "document: endnote marks (w:endnoteReference)",
        "comments: comments (w:comment)", "document: comment marks (w:commentReference)",
        "document: comment range starts", "document: insertions (w:ins)", "document: deletions (w:del)",
        "document: deleted characters (w:delText)", "document: drawings (w:drawing)"}},
      {"office-rtf.docx",
       {"document: drawings (w:drawing)", "document: merged cells, continued (w:vMerge)",
        "document: hyperlink to https://example.org/rtf"}},
      {"hand-ruby.docx", {"document: ruby (w:ruby)"}},
      {"hand-alternate-content.docx", {"document: text characters (w:t)"}},
      {"hand-ptab-sym.docx", {"document: positional tabs (w:ptab)", "document: symbol Symbol F0B7"}},
      {"hand-tables.docx",
       {"document: merged cells, first (w:vMerge restart)", "document: nested tables (w:tbl in w:tc)"}},
      {"hand-table-properties.docx",
       {"document: table property tblStyle(val=LightGrid)", "document: table property tblLayout(type=autofit)",
        "document: table property tcW(type=pct w=1667)", "document: table property gridBefore(val=1)",
        "document: table property tblHeader()", "document: merged cells, continued (w:vMerge)"}},
      {"hand-theme-tabs.docx",
       {"styles: theme font asciiTheme=majorHAnsi", "document: theme font asciiTheme=majorHAnsi", "parts: theme",
        "settings: default tab stop 720", "styles: styles of language w:val=de-DE"}},
      {"hand-header-footnote-drawings.docx",
       {"header: drawings (w:drawing)", "footnotes: drawings (w:drawing)", "footnotes: footnotes (w:footnote)"}},
      {"hand-shapes.docx",
       {"document: shape geometry ellipse", "document: shape geometry star5", "document: shape geometry roundRect",
        "document: custom geometries (a:custGeom)", "document: inline drawings (wp:inline)",
        "document: anchored drawings (wp:anchor)", "document: wrapping (wp:wrapSquare)",
        "document: drawing named Remarks box", "document: drawing named Rule line"}},
      {"hand-ids.docx", {"document: nested tables (w:tbl in w:tc)", "document: bookmarks (w:bookmarkStart)"}},
      {"hand-style-names.docx", {"styles: style named 正文缩进", "styles: style named 标题 2"}},
      {"hand-added-by-the-program.docx",
       {"footnotes: footnotes (w:footnote)", "document: footnote marks (w:footnoteReference)"}},
      {"hand-no-styles.docx", {"document: text characters (w:t)"}},
      {"hand-blocks-last.docx",
       {"document: nested tables (w:tbl in w:tc)", "document: imported chunks (w:altChunk)"},
       "a cell must end in a paragraph (the word processor refuses the original): the office suite draws the "
       "original's table out of its cell, and the saved file's in it"},
      {"hand-fields.docx",
       {"document: field locks (w:fldLock)", "header: field locks (w:fldLock)", "document: fields marked dirty (w:dirty)",
        "document: fields in a field's code", "header: fields in a field's code",
        "document: form field data ffData(name(val=Weighed) enabled() calcOnExit(val=0) checkBox(sizeAuto() "
        "default(val=1)))"}},
      {"hand-contents.docx", {"document: field code characters (w:instrText, w:fldSimple)"}},
      {"hand-footnotes-kept.docx",
       {"document: footnote mark naming \" A note of deleted words.\"", "document: deletions (w:del)",
        "document: footnote mark naming \" A note in a nested table.\"",
        "document: footnote mark naming \" A note in alternate content.\"",
        "document: footnote mark naming \" The last note, of plain text again.\""}},
      {"hand-list-overrides.docx",
       {"numbering: level override lvlOverride(ilvl=0 startOverride(val=5))",
        "document: lists the paragraphs number in (w:numId)"}},
      {"hand-fields-in-wrappers.docx",
       {"document: fields whole inside w:hyperlink", "document: fields whole inside w:sdt",
        "document: fields whole inside w:ins", "document: bookmarks (w:bookmarkStart)"}},
      {"python-docx-page-break.docx", {"document: text characters (w:t)"}},
      {"hand-marks-in-formulas.docx",
       {"document: equations (m:oMath)", "document: bookmarks (w:bookmarkStart)",
        "document: field code characters (w:instrText, w:fldSimple)"}},
      {"hand-field-end-deleted.docx",
       {"document: deletions (w:del)", "document: deleted characters (w:delText)", "document: field locks (w:fldLock)",
        "document: field code characters (w:instrText, w:fldSimple)"}},
      {"python-docx-merged-down.docx",
       {"document: merged cells, first (w:vMerge restart)", "document: merged cells, continued (w:vMerge)"}},
      {"python-docx-row-skipping-a-column.docx", {"document: table property gridBefore(val=1)"}},
      {"hand-contents-numbered.docx",
       {"document: hyperlink to #_Toc200", "document: hyperlink to #_Toc203", "document: bookmarks (w:bookmarkStart)"},
       nullptr,
       true},
      {"office-footnotes.docx",
       {"footnotes: footnotes (w:footnote)", "styles: style named Footnote Characters",
        "styles: style named Footnote Reference"}},
      {"hand-bookmarks-nested.docx", {"document: bookmarks (w:bookmarkStart)", "document: nested tables (w:tbl in w:tc)"}},
      {"hand-alternate-fallbacks.docx",
       {"document: footnote marks in alternate content fallbacks", "footnotes: footnotes (w:footnote)"}},
  };
  // The returned reference is shared by every caller.
  return corpus;
}

}  // namespace testing_support
