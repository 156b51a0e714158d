// The document_parts fuzz target's count of the characters a package's text
// holds is made from the format, apart from the reader's own tables: text in
// any element of the format that holds it is counted, so that a reader that
// misses it fails the target.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fuzz/text_count.h"

namespace {

std::int64_t Count(const std::string& paragraphContent) {
  fuzz::TextParts parts;
  parts.document =
      "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
      " xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'"
      " xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'><w:body><w:p>" +
      paragraphContent + "</w:p></w:body></w:document>";
  return fuzz::CountText(parts);
}

TEST(FuzzTextCount, EveryElementOfTheFormatThatHoldsTextIsCounted) {
  const std::string run = "<w:r><w:t>甲</w:t></w:r>";
  struct Case {
    std::string content;
    std::int64_t chars;
  };
  const Case cases[] = {
      {run, 1},
      {"<w:r><w:t>a&#1;b&#13;&#10;&#9;</w:t></w:r>", 4},  // control characters and returns are no text
      {"<w:r><w:tab/><w:ptab w:alignment='center'/><w:br/><w:cr/><w:noBreakHyphen/><w:softHyphen/></w:r>", 6},
      {"<w:r><w:sym w:char='F020'/><w:sym w:char='D800'/><w:sym w:char='FFFF'/><w:sym w:char='1F'/></w:r>", 1},
      {"<w:hyperlink>" + run + "</w:hyperlink><w:smartTag>" + run + "</w:smartTag><w:customXml>" + run +
           "</w:customXml><w:sdt><w:sdtContent>" + run + "</w:sdtContent></w:sdt><w:dir>" + run + "</w:dir><w:bdo>" +
           run + "</w:bdo><w:fldSimple w:instr='PAGE'>" + run + "</w:fldSimple><w:ins>" + run + "</w:ins><w:moveTo>" +
           run + "</w:moveTo>",
       9},
      // What the model keeps as it was read: deletions, the guide of ruby with its base, equations,
      // each picture as one character and the text of a text box.
      {"<w:del><w:r><w:delText>乙</w:delText></w:r></w:del><w:moveFrom>" + run + "</w:moveFrom>", 2},
      {"<w:r><w:ruby><w:rt><w:r><w:t>jiǎ</w:t></w:r></w:rt><w:rubyBase>" + run + "</w:rubyBase></w:ruby></w:r>", 4},
      {"<m:oMath><m:r><m:t>ρV</m:t></m:r></m:oMath>", 2},
      {"<w:r><w:drawing/><w:pict><w:txbxContent><w:p>" + run + "</w:p></w:txbxContent></w:pict><w:object/></w:r>", 3},
      {"<mc:AlternateContent><mc:Choice Requires='wps wp14'>" + run + "</mc:Choice><mc:Fallback/></mc:AlternateContent>", 1},
      {"<mc:AlternateContent><mc:Choice Requires='wps other'/><mc:Fallback>" + run + run + "</mc:Fallback></mc:AlternateContent>", 2},
      {"<w:r><w:fldChar w:fldCharType='begin'/><w:instrText>PAGE</w:instrText></w:r><w:r><w:t>x</w:t>"
       "<w:fldChar w:fldCharType='separate'/><w:t>12</w:t><w:fldChar w:fldCharType='end'/></w:r>",
       2},
  };
  for (const Case& c : cases) EXPECT_EQ(Count(c.content), c.chars) << c.content;
}

}  // namespace
