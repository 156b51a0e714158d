#include "tests/word/dense_packages.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "word/ooxml/docx_reader.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/package.h"

namespace testing_support {

namespace {

// Just short of the reader's limit for one part.
constexpr std::size_t kPartBytes = 15u << 20;

constexpr const char* kNamespaces = kPackagePartNamespaces;
constexpr const char* kRelationshipType = kOfficeRelationshipType;

using Parts = PackageParts;

// Repeats `element(i)` until the part holds `bytes`, or `count` times.
std::string Repeated(const std::function<std::string(int)>& element, std::size_t bytes, int count = -1) {
  std::string out;
  for (int i = 0; count < 0 ? out.size() < bytes : i < count; ++i) out += element(i);
  return out;
}

}  // namespace


namespace {

std::string N(int i) { return std::to_string(i); }

// A paragraph numbered in the list of the id, at its first level.
std::string Numbered(int list) {
  return "<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='" + N(list) + "'/></w:numPr></w:pPr>"
         "<w:r><w:t>x</w:t></w:r></w:p>";
}

constexpr char kSectionBreak[] = "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>";

// `count` sections, each with references to header parts; `reference(i)`
// gives the section's w:sectPr content.
std::string Sections(int count, const std::function<std::string(int)>& references) {
  return Repeated([&](int i) { return "<w:p><w:pPr><w:sectPr>" + references(i) + "</w:sectPr></w:pPr></w:p>"; },
                  0, count - 1);
}

}  // namespace

std::string SectionBreaksPackage(int breaks) {
  return PackageOf({Repeated([](int) { return kSectionBreak; }, 0, breaks) + "<w:p/>", "", {}});
}

std::vector<DensePackage> DensePackages(double share) {
  const auto bytes = static_cast<std::size_t>(share * kPartBytes);
  const int bound = static_cast<int>(share * static_cast<double>(word::ooxml::kLimits.max_sections));
  std::vector<DensePackage> out;
  auto add = [&out](std::string name, const Parts& parts) { out.push_back({std::move(name), PackageOf(parts)}); };

  add("empty paragraphs", {Repeated([](int) { return "<w:p/>"; }, bytes), "", {}});
  add("sections past the bound", {Repeated([](int) { return kSectionBreak; }, bytes), "", {}});
  out.push_back({"sections at the bound", SectionBreaksPackage(bound - 1)});
  {
    // Every section its own header, as many as the archive may hold.
    const int count = std::min(bound, static_cast<int>(share * 9000));
    Parts parts{Sections(count, [](int i) { return "<w:headerReference w:type='default' r:id='rIdH" + N(i + 1) + "'/>"; }),
                "", std::vector<std::string>(static_cast<std::size_t>(count), "<w:p><w:fldSimple w:instr='PAGE'><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>")};
    add("a header per section", parts);
  }
  {
    // Six headers and footers in every section, two parts taking turns: each
    // part read once for each slot and shared by the sections that name it.
    auto references = [](int i) {
      std::string r;
      for (const char* kind : {"headerReference", "footerReference"}) {
        for (const char* type : {"default", "first", "even"}) {
          r += std::string("<w:") + kind + " w:type='" + type + "' r:id='rIdH" + N(i % 2 + 1) + "'/>";
        }
      }
      return r;
    };
    add("headers and footers in every section",
        {Sections(bound, references), "", {"<w:p><w:fldSimple w:instr='PAGE'/></w:p>", "<w:p><w:r><w:t>b</w:t></w:r><w:fldSimple w:instr='PAGE'/></w:p>"}});
  }
  {
    // One large header every section shows, named by each or by the first
    // alone (the others inherit it): a save lays the pages out for its page
    // number, and measures it once.
    const int count = bound - static_cast<int>(share * 5);
    const std::string header = "<w:p><w:fldSimple w:instr='PAGE'/></w:p>" +
                               Repeated([](int) { return "<w:p/>"; }, 0, static_cast<int>(share * 100'000));
    const std::string named = "<w:headerReference w:type='default' r:id='rIdH1'/>";
    add("one large header every section names", {Sections(count, [&](int) { return named; }), "", {header}});
    add("one large header every section inherits",
        {Sections(count, [&](int i) { return i == 0 ? named : std::string(); }), "", {header}});
  }
  add("bookmarks", {Repeated([](int i) {
                      return "<w:p><w:bookmarkStart w:id='" + N(i) + "' w:name='b" + N(i) +
                             "'/><w:r><w:t>x</w:t></w:r><w:bookmarkEnd w:id='" + N(i) + "'/></w:p>";
                    }, bytes),
                    "",
                    {}});
  add("fields", {Repeated([](int i) {
                   return std::string(i % 2 ? "<w:p><w:fldSimple w:instr='PAGE'/></w:p>"
                                            : "<w:p><w:fldSimple w:instr='SEQ t'><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>");
                 }, bytes),
                 "",
                 {}});
  // Fields with empty results standing at one place, each updated to a number.
  add("fields at one place",
      {"<w:p>" +
           Repeated([](int) { return std::string("<w:fldSimple w:instr='SEQ t'/>"); }, 0,
                    static_cast<int>(share * static_cast<double>(word::ooxml::kLimits.max_fields) * 0.95)) +
           "</w:p>",
       "",
       {}});
  {
    // Fields nested in one another, each beginning in the result of the one
    // around it, all open at once (a run each, their ends in one run), and
    // runs of text in the innermost: half the part each.
    const std::string open = "<w:r><w:fldChar w:fldCharType='begin'/><w:instrText>SEQ t</w:instrText>"
                             "<w:fldChar w:fldCharType='separate'/><w:t>1</w:t></w:r>";
    const std::string end = "<w:fldChar w:fldCharType='end'/>";
    const int count = static_cast<int>(bytes / 2 / (open.size() + end.size()));
    add("fields nested in one another",
        {"<w:p>" + Repeated([&](int) { return open; }, 0, count) +
             Repeated([](int) { return std::string("<w:r><w:t>x</w:t></w:r>"); }, bytes / 2) + "<w:r>" +
             Repeated([&](int) { return end; }, 0, count) + "</w:r></w:p>",
         "",
         {}});
  }
  {
    // Fields nested in one another's codes, each beginning in the code of the
    // one around it, their ends in one run (what an update computes from the
    // inner ones' values).
    const std::string open = "<w:r><w:fldChar w:fldCharType='begin'/><w:instrText>= 1 + </w:instrText></w:r>";
    const std::string end = "<w:instrText>1</w:instrText><w:fldChar w:fldCharType='separate'/><w:t>2</w:t>"
                            "<w:fldChar w:fldCharType='end'/>";
    const int count = static_cast<int>(bytes / (open.size() + end.size()));
    add("fields nested in one another's codes",
        {"<w:p>" + Repeated([&](int) { return open; }, 0, count) + "<w:r>" + Repeated([&](int) { return end; }, 0, count) +
             "</w:r></w:p>",
         "",
         {}});
  }
  {
    // A PAGE field in a header nested in the codes of macro buttons, each
    // showing a letter and the value of the one inside it (what a save
    // computes for the page number).
    const std::string begin = "<w:r><w:fldChar w:fldCharType='begin'/></w:r>";
    const std::string code = "<w:r><w:instrText>MACROBUTTON m x</w:instrText></w:r>";
    const std::string end = "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
    const int count = static_cast<int>(bytes / (begin.size() + code.size() + end.size()));
    const std::string header = "<w:p>" + Repeated([&](int) { return begin + code; }, 0, count) + begin +
                               "<w:r><w:instrText xml:space='preserve'> PAGE </w:instrText></w:r>" + end +
                               Repeated([&](int) { return end; }, 0, count) + "</w:p>";
    add("a page number nested in macro buttons' codes",
        {"<w:p/><w:sectPr><w:headerReference w:type='default' r:id='rIdH1'/></w:sectPr>", "", {header}});
  }
  {
    // Deleted text, each piece referring to one footnote, which a save
    // writes again for each.
    add("deleted text referring to one footnote",
        {Repeated([](int i) {
           return "<w:p><w:del w:id='" + N(i) + "' w:author='a'><w:r><w:footnoteReference w:id='1'/></w:r></w:del></w:p>";
         }, bytes),
         "<w:footnote w:id='1'><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t>note</w:t></w:r></w:p></w:footnote>",
         {}});
  }
  {
    // References in the main text, each to a footnote of its own.
    std::string references, footnotes;
    for (int i = 1; footnotes.size() < bytes; ++i) {
      references += "<w:p><w:r><w:footnoteReference w:id='" + N(i) + "'/></w:r></w:p>";
      footnotes += "<w:footnote w:id='" + N(i) + "'><w:p><w:r><w:footnoteRef/></w:r></w:p></w:footnote>";
    }
    add("footnotes", {references, footnotes, {}});
  }
  {
    // Paragraph styles, each based on the one before; a paragraph of the last.
    Parts parts{"", "", {}};
    parts.styles = Repeated([](int i) {
      return "<w:style w:type='paragraph' w:styleId='s" + N(i) + "'><w:name w:val='Style " + N(i) +
             "'/><w:basedOn w:val='s" + N(i - 1) + "'/></w:style>";
    }, bytes);
    parts.body = "<w:p><w:pPr><w:pStyle w:val='s1'/></w:pPr><w:r><w:t>x</w:t></w:r></w:p>";
    add("styles", parts);
  }
  {
    // List templates, each linked to a style of its own (half the part's
    // size: a template takes the model more than its bytes).
    const int count = static_cast<int>(bytes / 2 / 256);
    Parts parts{"<w:p><w:pPr><w:pStyle w:val='s0'/></w:pPr></w:p>", "", {}};
    parts.numbering = Repeated([](int i) {
      return "<w:abstractNum w:abstractNumId='" + N(i) + "'><w:lvl w:ilvl='0'><w:pStyle w:val='s" + N(i) +
             "'/></w:lvl></w:abstractNum>";
    }, 0, count) + Repeated([](int i) {
      return "<w:num w:numId='" + N(i + 1) + "'><w:abstractNumId w:val='" + N(i) + "'/></w:num>";
    }, 0, count);
    parts.styles = Repeated([](int i) {
      return "<w:style w:type='paragraph' w:styleId='s" + N(i) + "'><w:name w:val='Item " + N(i) +
             "'/><w:pPr><w:numPr><w:numId w:val='" + N(i + 1) + "'/></w:numPr></w:pPr></w:style>";
    }, 0, count);
    add("list templates linked to styles", parts);
  }
  {
    // One list's level overridden again and again, over numbered paragraphs.
    const std::string level =
        "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl></w:abstractNum>";
    Parts overrides{Repeated([](int) { return Numbered(1); }, bytes / 2), "", {}};
    overrides.numbering = level + "<w:num w:numId='1'><w:abstractNumId w:val='0'/>" +
                          Repeated([](int) { return std::string("<w:lvlOverride w:ilvl='0'/>"); }, bytes / 2) +
                          "</w:num>";
    add("overrides of one list's level", overrides);
    // Lists of one paragraph each, each restarting the template's level.
    const int count = static_cast<int>(bytes / 160);
    Parts lists{Repeated([](int i) { return Numbered(i + 1); }, 0, count), "", {}};
    lists.numbering = level + Repeated([](int i) {
      return "<w:num w:numId='" + N(i + 1) + "'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'>"
             "<w:startOverride w:val='1'/></w:lvlOverride></w:num>";
    }, 0, count);
    add("lists of one paragraph each", lists);
  }
  add("frames", {Repeated([](int i) {
                   return "<w:p><w:pPr><w:framePr w:w='" + N(100 + i % 2) + "'/></w:pPr></w:p>";
                 }, bytes),
                 "",
                 {}});
  // Formats that differ in one or two fields only: runs of one paragraph in
  // their spacing and scale, paragraphs in the space of their borders.
  add("runs differing in spacing and scale",
      {"<w:p>" + Repeated([](int i) {
         return "<w:r><w:rPr><w:spacing w:val='" + N(i % 1000) + "'/><w:w w:val='" + N(1 + i / 1000 % 600) +
                "'/></w:rPr><w:t>x</w:t></w:r>";
       }, bytes) + "</w:p>",
       "",
       {}});
  add("paragraphs differing in their borders' space",
      {Repeated([](int i) {
         std::string sides;
         for (int k = 0; k < 4; ++k) {
           sides += std::string("<w:") + (k == 0 ? "top" : k == 1 ? "left" : k == 2 ? "bottom" : "right") +
                    " w:val='single' w:space='" + N(i >> (5 * k) & 31) + "'/>";
         }
         return "<w:p><w:pPr><w:pBdr>" + sides + "</w:pBdr></w:pPr></w:p>";
       }, bytes),
       "",
       {}});
  add("one-cell tables",
      {Repeated([](int) { return "<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>"; }, bytes), "", {}});
  add("table rows", {"<w:tbl>" + Repeated([](int) { return "<w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>"; }, bytes) +
                         "</w:tbl><w:p/>",
                     "",
                     {}});
  // What the model keeps as it was read: formulas, pictures (their part
  // missing), hyperlinks around runs and the marks of comments' ranges.
  add("kept objects", {Repeated([](int i) {
                         return "<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath><w:hyperlink r:id='rIdL'><w:r><w:t>y</w:t>"
                                "</w:r></w:hyperlink><w:commentRangeStart w:id='" + N(i) + "'/><w:r><w:drawing><wp:inline>"
                                "<wp:extent cx='1' cy='1'/><a:graphic><a:graphicData uri='p'><pic:pic><pic:blipFill>"
                                "<a:blip r:embed='rIdI'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline>"
                                "</w:drawing></w:r><w:commentRangeEnd w:id='" + N(i) + "'/></w:p>";
                       }, bytes),
                       "",
                       {},
                       "",
                       "",
                       std::string("<Relationship Id='rIdL' Type='") + kRelationshipType +
                           "hyperlink' Target='http://example.invalid/' TargetMode='External'/><Relationship Id='rIdI' Type='" +
                           kRelationshipType + "image' Target='media/missing.png'/>"});
  {
    // Kept content's namespaces: declarations on the root that the kept
    // formulas do not use (as many formulas as the model holds), and prefixes
    // each of which names a kept element.
    Parts unused{Repeated([](int) { return "<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></w:p>"; }, bytes / 4), "", {}};
    unused.declarations = Repeated([](int i) { return " xmlns:p" + N(i) + "='urn:p" + N(i) + "'"; }, bytes / 2);
    add("declarations kept elements do not use", unused);
    Parts prefixes{"", "", {}};
    for (int i = 0; prefixes.body.size() < bytes / 2; ++i) {
      prefixes.declarations += " xmlns:p" + N(i) + "='urn:p" + N(i) + "'";
      prefixes.body += "<w:p><w:r><w:t>a</w:t></w:r><p" + N(i) + ":x p" + N(i) + ":a='1'/></w:p>";
    }
    add("prefixes each naming a kept element", prefixes);
  }
  {
    // Pictures each naming a relationship of its own (their parts missing),
    // and pictures all naming one media part.
    auto pictures = [](const std::function<std::string(int)>& id) {
      return [id](int i) {
        return "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='1' cy='1'/><a:graphic><a:graphicData uri='p'>"
               "<pic:pic><pic:blipFill><a:blip r:embed='" + id(i) + "'/></pic:blipFill></pic:pic></a:graphicData>"
               "</a:graphic></wp:inline></w:drawing></w:r></w:p>";
      };
    };
    Parts own{Repeated(pictures([](int i) { return "rIdI" + N(i); }), bytes / 2), "", {}};
    for (int i = 0; own.relationships.size() < bytes / 2; ++i) {
      own.relationships += "<Relationship Id='rIdI" + N(i) + "' Type='" + kRelationshipType + "image' Target='media/image" +
                           N(i) + ".png'/>";
    }
    add("pictures each naming a relationship of its own", own);
    Parts one{Repeated(pictures([](int) { return "rIdI"; }), bytes), "", {}};
    one.relationships = std::string("<Relationship Id='rIdI' Type='") + kRelationshipType + "image' Target='media/image.png'/>";
    one.more.push_back({"word/media/image.png", std::string(64, 'p')});
    add("pictures naming one media part", one);
  }
  {
    // Comments, each with its range's marks and its reference.
    Parts comments{Repeated([](int i) {
                     return "<w:p><w:commentRangeStart w:id='" + N(i) + "'/><w:r><w:t>a</w:t></w:r><w:commentRangeEnd w:id='" +
                            N(i) + "'/><w:r><w:commentReference w:id='" + N(i) + "'/></w:r></w:p>";
                   }, bytes / 2),
                   "",
                   {}};
    comments.relationships = std::string("<Relationship Id='rIdC' Type='") + kRelationshipType + "comments' Target='comments.xml'/>";
    comments.more.push_back({"word/comments.xml", "<w:comments" + std::string(kNamespaces) + ">" + Repeated([](int i) {
      return "<w:comment w:id='" + N(i) + "' w:author='A'><w:p><w:r><w:t>note</w:t></w:r></w:p></w:comment>";
    }, bytes / 2) + "</w:comments>"});
    add("comments", comments);
  }
  {
    // One kept element: a deleted run of U+007F and as many relationship ids.
    Parts deleted{"<w:p><w:del w:id='1'><w:r><w:delText>" + std::string(bytes / 2, '\x7F') + "</w:delText></w:r>" +
                      Repeated([](int) { return std::string("<w:r><w:object><v:shape r:id='rIdL'/></w:object></w:r>"); },
                               bytes / 2) +
                      "</w:del></w:p>",
                  "",
                  {}};
    deleted.relationships = std::string("<Relationship Id='rIdL' Type='") + kRelationshipType +
                            "hyperlink' Target='http://example.invalid/' TargetMode='External'/>";
    add("a deleted run beside many relationship ids", deleted);
  }
  // A property element the writer makes, kept beside the model's value, of
  // children each of a name of its own (a paragraph's border and a quarter
  // of the part's elements).
  add("a kept property of many children",
      {"<w:p><w:pPr><w:pBdr><w:top w:val='single' w:sz='4'/>" +
           Repeated([](int i) { return "<w:x" + N(i) + "/>"; }, bytes / 4) + "</w:pBdr></w:pPr><w:r><w:t>a</w:t></w:r></w:p>",
       "",
       {}});
  {
    // Fonts: families the machine lacks, each asking for a character of
    // every page of 256 (a surrogate pair for those of the surrogates), and
    // runs each naming fonts of their own.
    std::string everyPage;
    for (int page = 0; page < 256; ++page) {
      if (page >= 0xD8 && page <= 0xDF) continue;
      const int c = page << 8 | 0x41;
      everyPage += c < 0x80 ? std::string(1, static_cast<char>(c))
                   : c < 0x800 ? std::string{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))}
                               : std::string{static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                                             static_cast<char>(0x80 | (c & 0x3F))};
    }
    everyPage += "\xF0\xA0\x80\x80";  // U+20000
    add("families each asking for a character of every page", {Repeated([&](int i) {
          return "<w:p><w:r><w:rPr><w:rFonts w:ascii='Family " + N(i) + "' w:hAnsi='Family " + N(i) +
                 "' w:eastAsia='\xE5\xAD\x97\xE4\xBD\x93" + N(i) + "'/></w:rPr><w:t>" + everyPage + "</w:t></w:r></w:p>";
        }, bytes), "", {}});
    add("runs each naming fonts of their own", {Repeated([](int i) {
          return "<w:p>" + Repeated([i](int j) {
            const std::string name = "Run " + N(i * 40 + j);
            return "<w:r><w:rPr><w:rFonts w:ascii='" + name + "' w:eastAsia='" + name +
                   "'/></w:rPr><w:t>a\xE5\xAD\x97</w:t></w:r>";
          }, 0, 40) + "</w:p>";
        }, bytes), "", {}});
  }
  add("text boxes", {Repeated([](int) {
                       return "<w:p><w:r><w:pict><v:shape style='width:10pt;height:10pt'><v:textbox><w:txbxContent>"
                              "<w:p/></w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
                     }, bytes),
                     "",
                     {}});
  return out;
}

}  // namespace testing_support
