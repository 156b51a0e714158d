#pragma once
// A package made of the insides of its parts, for tests that read what
// another writer's file holds: the main part, footnotes, headers, styles,
// numbering, settings and any more parts, each named by the main part.
#include <string>
#include <utility>
#include <vector>

#include "word/ooxml/package.h"

namespace testing_support {

// The namespaces every part made here declares on its root.
inline constexpr char kPackagePartNamespaces[] =
    " xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
    " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'"
    " xmlns:v='urn:schemas-microsoft-com:vml'"
    " xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'"
    " xmlns:wp='http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'"
    " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
    " xmlns:pic='http://schemas.openxmlformats.org/drawingml/2006/picture'";
inline constexpr char kOfficeRelationshipType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The insides of a package's parts; "" leaves a part out.
struct PackageParts {
  std::string body{};                  // the inside of w:body
  std::string footnotes{};             // the inside of w:footnotes
  std::vector<std::string> headers{};  // the inside of each w:hdr, as header1.xml, header2.xml … (rIdH1, rIdH2 …)
  std::string styles{};                // the inside of w:styles
  std::string numbering{};             // the inside of w:numbering
  std::string relationships{};         // more of the main part's relationships, behind those of the parts above
  std::string settings{};              // the inside of w:settings
  std::vector<std::pair<std::string, std::string>> more{};  // more parts, by name
  std::string declarations{};          // more namespace declarations on the main part's root
  std::string beforeBody{};            // more children of the main part's root, in front of w:body
};

inline std::string PackageOf(const PackageParts& parts) {
  const std::string rels =
      "<?xml version='1.0' encoding='UTF-8'?>"
      "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>";
  std::string documentRels = rels;
  std::vector<word::ooxml::PackagePart> out = {
      {"[Content_Types].xml",
       "<?xml version='1.0' encoding='UTF-8'?><Types "
       "xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
       "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
       "<Default Extension='xml' ContentType='application/xml'/>"
       "<Override PartName='/word/document.xml' "
       "ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/></Types>"},
      {"_rels/.rels", rels + "<Relationship Id='rId1' Type='" + kOfficeRelationshipType +
                          "officeDocument' Target='word/document.xml'/></Relationships>"},
      {"word/document.xml",
       std::string("<w:document") + kPackagePartNamespaces + parts.declarations + ">" + parts.beforeBody + "<w:body>" +
           parts.body + "</w:body></w:document>"}};
  if (!parts.footnotes.empty()) {
    documentRels += std::string("<Relationship Id='rIdF' Type='") + kOfficeRelationshipType +
                    "footnotes' Target='footnotes.xml'/>";
    out.push_back({"word/footnotes.xml", std::string("<w:footnotes") + kPackagePartNamespaces + ">" + parts.footnotes +
                                             "</w:footnotes>"});
  }
  for (std::size_t i = 0; i < parts.headers.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    documentRels += std::string("<Relationship Id='rIdH") + n + "' Type='" + kOfficeRelationshipType +
                    "header' Target='header" + n + ".xml'/>";
    out.push_back({"word/header" + n + ".xml",
                   std::string("<w:hdr") + kPackagePartNamespaces + ">" + parts.headers[i] + "</w:hdr>"});
  }
  const std::pair<const std::string*, const char*> named[] = {
      {&parts.styles, "styles"}, {&parts.numbering, "numbering"}, {&parts.settings, "settings"}};
  for (const auto& [inside, kind] : named) {
    if (inside->empty()) continue;
    documentRels += std::string("<Relationship Id='rId") + kind + "' Type='" + kOfficeRelationshipType + kind +
                    "' Target='" + kind + ".xml'/>";
    out.push_back({std::string("word/") + kind + ".xml",
                   std::string("<w:") + kind + kPackagePartNamespaces + ">" + *inside + "</w:" + kind + ">"});
  }
  out.push_back({"word/_rels/document.xml.rels", documentRels + parts.relationships + "</Relationships>"});
  for (const auto& [name, bytes] : parts.more) out.push_back({name, bytes});
  return word::ooxml::BuildPackage(out, u"parts.docx");
}

}  // namespace testing_support
