#include "structure/page_number_frame.h"

#include "word/model/frames.h"
#include "word/model/range.h"
#include "word/model/units.h"

namespace structure {

void FormatPageNumberFrame(const word::Range& footer, int alignment) {
  word::Range number = footer.Frames().Item(1).Range();
  word::ParaProps para;
  para.leftIndent = para.rightIndent = word::MillimetersToPoints(5);
  para.alignment = alignment;
  number.ParagraphFormat().Apply(para);
  word::FontProps font;
  font.nameFarEast = u"宋体";
  font.nameAscii = font.nameOther = u"Times New Roman";
  font.size = 9;
  number.Font().Apply(font);
}

}  // namespace structure
