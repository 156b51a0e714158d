#include "elements/figure_font.h"

#include "word/model/application.h"
#include "word/model/font.h"
#include "word/model/selection.h"

namespace elements {

void ApplyFigureFontToSelection(word::Application& app) {
  word::Font font = app.Selection().Font();
  font.SetNameFarEast(u"宋体");
  font.SetNameAscii(u"宋体");
  font.SetNameOther(u"Times New Roman");
  font.SetSize(7.5F);
  font.SetBold(0);
  font.SetItalic(0);
  font.SetUnderline(0);
  for (auto off : {&word::Font::SetStrikeThrough, &word::Font::SetDoubleStrikeThrough, &word::Font::SetOutline,
                   &word::Font::SetEmboss, &word::Font::SetShadow, &word::Font::SetHidden, &word::Font::SetSmallCaps,
                   &word::Font::SetAllCaps}) {
    (font.*off)(0);
  }
  font.SetColorIndex(0);
  for (auto off : {&word::Font::SetEngrave, &word::Font::SetSuperscript, &word::Font::SetSubscript}) (font.*off)(0);
  font.SetSpacing(0);
  font.SetScaling(100);
  font.SetPosition(0);
  font.SetKerning(1);
  font.SetAnimation(0);
  font.SetDisableCharacterSpaceGrid(0);
  font.SetEmphasisMark(0);
}

}  // namespace elements
