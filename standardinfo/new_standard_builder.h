#pragma once
// The build of a new standard from the wizard's fields, which the wizard's
// Finish runs once every required field is there.
#include "word/model/steps.h"
#include "word/model/text.h"

namespace component {
class Module;
}
namespace word {
class Application;
class Document;
}  // namespace word

namespace standardinfo {

class frmWizD;

inline constexpr char16_t kTemplateFileName[] = u"BzTemplate.dot";
inline constexpr char16_t kBodyTextBookmark[] = u"DWBzZw";
inline constexpr char16_t kBodySectionBookmark[] = u"BzSecZW5";
// Where the style definers park the selection in a document made from the template.
inline constexpr char16_t kParkingBookmark[] = u"DWBZ";

// Builds the new document in a fixed order of steps, each failure reported as
// its number and description before the next step runs; then hides and
// unloads the wizard. When the new document cannot be made, that is reported,
// nothing else is touched and the wizard stays open with what was typed.
void BuildNewStandard(frmWizD& wizard);

// The layout steps shared by a new standard and a converted one. On the
// conversion road the foreword's closing lines, the body skeleton and the undo
// list are left alone, and the first failure goes to the caller.
enum class LayoutRoad { kNewStandard, kConversion };
void LayOutStandard(frmWizD& wizard, component::Module& m, word::Document& doc, LayoutRoad road,
                    const word::ErrorReport& report);

// Lays out doc, a new document for an earlier-layout standard, from the
// wizard's fields (loaded, never shown); unloads the wizard at the end.
void NewforOld(frmWizD& wizard, component::Module& m, word::Document& doc);

// The template of the install folder ("" when the install folder is not
// known: nothing is looked for at the root of the file system).
word::Text TemplatePath(const word::Text& installPath);

// The new document: on the template when the install folder holds it, else a
// blank one whose styles are all defined at once. It becomes the active one.
word::Document& AddStandardDocument(component::Module& m);

// Writes the template: a blank document with the whole style catalogue and
// the parking bookmark, saved as a package at path. Leaves the document that
// was active before active again. Raises when it cannot be saved.
void MakeStandardTemplate(word::Application& app, const word::Text& path);

}  // namespace standardinfo
