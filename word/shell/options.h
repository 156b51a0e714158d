#pragma once
// The word processor's application-wide options the procedures set: the
// default folders and the print options.
#include <map>

#include "word/model/text.h"

namespace word {

namespace path {
inline constexpr int kDocuments = 0;
}  // namespace path

class Options {
 public:
  Options();
  // The default folder of a kind (0: documents); "" for a kind never set.
  Text DefaultFilePath(int kind) const;
  void SetDefaultFilePath(int kind, Text folder);

  bool UpdateFieldsAtPrint = false;
  bool UpdateLinksAtPrint = false;
  Text DefaultTray = u"使用打印机设置";
  bool PrintBackground = true;
  bool PrintProperties = false;
  bool PrintFieldCodes = false;
  bool PrintHiddenText = false;
  bool PrintDrawingObjects = true;
  bool PrintDraft = false;
  bool PrintReverse = false;
  bool MapPaperSize = true;
  // The border a new table or border line gets: width in eighths of a point
  // (4 = 0.5 pt), line style (1 single), colour index (0 automatic).
  int DefaultBorderLineWidth = 4;
  int DefaultBorderLineStyle = 1;
  int DefaultBorderColorIndex = 0;

 private:
  std::map<int, Text> paths_;
};

}  // namespace word
