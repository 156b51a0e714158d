#pragma once
// A package made of a document's XML parts joined in one text: the main part,
// then the styles, numbering, footnotes, header, settings, endnotes and
// comments parts, each after a line "--part--" (the later ones may be left out). The input of the
// document_parts fuzz target, and of tests that read handmade parts.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "word/ooxml/package.h"

namespace fuzz {

inline constexpr std::string_view kPartSeparator = "\n--part--\n";

// The part names and their relationship types, in the order of the text.
inline constexpr std::array<std::pair<const char*, const char*>, 8> kJoinedParts = {{
    {"document.xml", ""},
    {"styles.xml", "styles"},
    {"numbering.xml", "numbering"},
    {"footnotes.xml", "footnotes"},
    {"header1.xml", "header"},
    {"settings.xml", "settings"},
    {"endnotes.xml", "endnotes"},
    {"comments.xml", "comments"},
}};

// The parts' texts, in the order of kJoinedParts; those left out are missing.
inline std::vector<std::string_view> JoinedPieces(std::string_view joined) {
  std::vector<std::string_view> pieces;
  while (pieces.size() < kJoinedParts.size()) {
    const std::size_t end = joined.find(kPartSeparator);
    pieces.push_back(joined.substr(0, end));
    if (end == std::string_view::npos) break;
    joined.remove_prefix(end + kPartSeparator.size());
  }
  return pieces;
}

// The relationship of the header is "rId5", for a w:headerReference.
inline std::string PartsPackage(std::string_view joined) {
  const std::string rels =
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
  std::string documentRels = rels;
  for (std::size_t i = 1; i < kJoinedParts.size(); ++i) {
    documentRels += "<Relationship Id=\"rId" + std::to_string(i + 1) +
                    "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
                    kJoinedParts[i].second + "\" Target=\"" + kJoinedParts[i].first + "\"/>";
  }
  std::vector<word::ooxml::PackagePart> parts = {
      {"[Content_Types].xml",
       R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
       R"(<Default Extension="xml" ContentType="application/xml"/>)"
       R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)"},
      {"_rels/.rels",
       rels + R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)"},
      {"word/_rels/document.xml.rels", documentRels + "</Relationships>"}};
  const std::vector<std::string_view> pieces = JoinedPieces(joined);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    parts.push_back({std::string("word/") + kJoinedParts[i].first, std::string(pieces[i])});
  }
  return word::ooxml::BuildPackage(parts, u"fuzz.docx");
}

}  // namespace fuzz
