/*
 * Keeps the loaded add-in templates and runs their macros by name. AddIns owns each AddIn through
 * a unique_ptr, so the references that Add and Item return stay valid while other templates are
 * added. Run finds a macro across the templates, creates its automation object through the
 * registry and invokes the macro's methods in order. GlobalTemplateMacros builds the macro table
 * of the global template, where every macro forwards to methods of a single component class.
 */
#include "word/addins.h"

#include <memory>
#include <span>

#include "word/error.h"
#include "word/registry.h"

namespace word {

// The match ignores case, and the first macro with that name wins; the result is null when no
// macro matches.
const TemplateMacro* AddIn::FindMacro(TextView name) const {
  for (const auto& m : macros_) {
    if (EqualsNoCase(m.name, name)) return &m;
  }
  return nullptr;
}

AddIn& AddIns::Add(Text name, std::vector<TemplateMacro> macros) {
  items_.push_back(std::make_unique<AddIn>(std::move(name), std::move(macros)));
  return *items_.back();
}

// Indexing is one-based, so index 1 is the first template added; 0 or any index past Count()
// raises kMemberMissing.
AddIn& AddIns::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return *items_[static_cast<std::size_t>(index - 1)];
}

void AddIns::Delete(const AddIn& addIn) {
  // The match is by address, so only that very object is removed; an add-in that is not in the
  // list leaves the list unchanged.
  std::erase_if(items_, [&](const auto& a) { return a.get() == &addIn; });
}

// Templates are searched in the order they were added, so when two share a macro name, the earlier
// template's macro runs.
const TemplateMacro* AddIns::FindMacro(TextView name) const {
  for (const auto& a : items_) {
    if (const TemplateMacro* m = a->FindMacro(name)) return m;
  }
  return nullptr;
}

void AddIns::Run(TextView name) {
  const TemplateMacro* found = FindMacro(name);
  if (!found) Raise(err::kMacroMissing, u"no loaded template has the macro '" + Text(name) + u"'");
  // A copy: the macro may unload its own template (the exit does).
  TemplateMacro macro = *found;
  // Each run creates a fresh object from the macro's program id and invokes every listed method on
  // that one object in order, so AutoExec calls bzContent and then wdMain.
  std::shared_ptr<AutomationObject> object = registry_.Create(macro.progId);
  for (const Text& method : macro.methods) object->Invoke(method);
}

std::vector<TemplateMacro> GlobalTemplateMacros() {
  // Command-bar macros: the class method is the macro's name with "g" before it.
  static const char16_t* const kBarMacros[] = {
      u"LookSingle",    u"ApplyBzT1",      u"ApplyBzT2",      u"ApplyBzT3",         u"ApplyBzT4",
      u"ApplyBzT5",     u"ApplyBzT6",      u"ApplyBzT0",      u"ApplyfigureT",      u"ApplyTableT",
      u"ApplyTable",    u"ApplyLx",        u"ApplyZu",        u"ApplySL",           u"ApplyFootnotes",
      u"ApplyFigureFootnotes", u"ApplyShuNuFt", u"ApplyFigureFont", u"ApplyLastLine", u"LookHelp",
      u"LookAbout",     u"BzListSelect",   u"InsertMcPage",   u"DeleteMcPage",      u"InsertYYPage",
      u"DeleteYYPage",  u"InsertFLPage",   u"DeleteFLPage",   u"InsertWXPage",      u"DeleteWXPage",
      u"InsertSYPage",  u"DeleteSYPage",
  };
  // The word processor's commands the template replaces, same rule.
  static const char16_t* const kReplacedCommands[] = {
      u"FileOpen",  u"FileNewDefault", u"FileNew", u"ToolsOptions", u"ToolsOptionsSave",
      u"FilePrintDefault", u"FilePrint", u"EditCopy", u"EditCut", u"FileSaveAs",
  };
  // Each table name becomes a macro that calls one method, its name with a "g" prefix, so FileOpen
  // calls gFileOpen. AutoExec and AutoExit are added after the table names.
  std::vector<TemplateMacro> out;
  auto forward = [&](std::span<const char16_t* const> names) {
    for (const char16_t* name : names) out.push_back({name, kComponentProgId, {Text(u"g") + name}});
  };
  forward(kBarMacros);
  forward(kReplacedCommands);
  out.push_back({u"AutoExec", kComponentProgId, {u"bzContent", u"wdMain"}});
  out.push_back({u"AutoExit", kComponentProgId, {u"gAutoExit"}});
  return out;
}

}  // namespace word
