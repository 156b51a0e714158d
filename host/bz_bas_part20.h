#pragma once
// The automation class: the one entrance the template's macros call. It keeps
// no state of its own; everything that lives between calls is in the Module.
#include <span>

#include "host/module.h"
#include "word/model/text.h"

namespace host {

class bzBasPart20 {
 public:
  explicit bzBasPart20(Module& module) : m_(module) {}

  // The interface, in its fixed order.
  void gApplyLx();
  void gApplyZu();
  void gApplySL();
  void gApplyFigureFootnotes();
  void gApplyFootnotes();
  void gApplyFigureFont();
  void gApplyShuNuFt();
  void gApplyLastLine();
  void gLookHelp();
  void gLookAbout();
  void gLookSingle();
  void gBzListSelect();
  void gApplyBzT1();
  void gApplyBzT2();
  void gApplyBzT3();
  void gApplyBzT4();
  void gApplyBzT5();
  void gApplyBzT6();
  void gApplyBzT0();
  void gApplyfigureT();
  void gApplyTableT();
  void gApplyTable();
  void gInsertMcPage();
  void gDeleteMcPage();
  void gInsertYYPage();
  void gDeleteYYPage();
  void gInsertFLPage();
  void gDeleteFLPage();
  void gInsertSYPage();
  void gDeleteSYPage();
  void gInsertWXPage();
  void gDeleteWXPage();
  void gFileOpen();
  void gFileNewDefault();
  void gFileNew();
  void gToolsOptions();
  void gToolsOptionsSave();
  void gFilePrintDefault();
  void gFilePrint();
  void gEditCopy();
  void gEditCut();
  void gFileSaveAs();
  void gAutoExit();
  void bzContent();
  void wdMain();

  Module& module() { return m_; }

 private:
  Module& m_;
};

// One entry of the class's interface: callable by name and through the table.
struct InterfaceMethod {
  const char16_t* Name;
  void (bzBasPart20::*Call)();
};

// The 45 methods in interface order.
std::span<const InterfaceMethod> InterfaceMethods();

}  // namespace host
