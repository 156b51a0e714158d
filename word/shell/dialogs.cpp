/*
 * Builds the built-in dialogs from a fixed table of numbers, names and preset fields, and carries
 * out what Show does when the dialog host answers OK. A BuiltInDialog copies its row's fields, and
 * Show and Display both ask the host through Ask. On OK, Show runs the action registered in
 * Dialogs, or else a fallback for printing and the documents folder. DialogHost::ShowDialog is
 * defined here too; it describes the dialog's fields before and after the answer plays.
 */
#include "word/shell/dialogs.h"

#include "word/shell/dialog_host.h"
#include "word/model/error.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"

namespace word {

namespace {

struct DialogKind {
  int number;
  const char16_t* name;
  std::vector<std::pair<Text, Text>> fields;
};

const std::vector<DialogKind>& Kinds() {
  // Built once on first use; every field value is kept as text, numbers included.
  static const std::vector<DialogKind> kinds = {
      {dlg::kFileOpen, u"FileOpen", {{u"Name", u""}, {u"Format", u"0"}, {u"ReadOnly", u"0"}, {u"AddToMru", u"1"}}},
      {dlg::kFileSaveAs,
       u"FileSaveAs",
       {{u"Name", u""}, {u"Format", u"0"}, {u"Password", u""}, {u"WritePassword", u""}, {u"AddToMru", u"1"}}},
      {dlg::kFilePrint,
       u"FilePrint",
       {{u"Range", u"0"}, {u"NumCopies", u"1"}, {u"Pages", u""}, {u"duplexprint", u"0"}, {u"Collate", u"1"}}},
      {dlg::kToolsOptionsSave,
       u"ToolsOptionsSave",
       {{u"CreateBackup", u"0"}, {u"FastSaves", u"0"}, {u"FormsData", u"0"}, {u"AutoSave", u"1"}}},
      {dlg::kToolsOptions, u"ToolsOptions", {{u"DocumentsPath", u""}}},
  };
  return kinds;
}

Text Describe(const BuiltInDialog& d) {
  Text s = Num(d.Number()) + u" " + d.Name() + u" (";
  bool first = true;
  for (const auto& [name, value] : d.Fields()) {
    if (!first) s += u", ";
    // A password is never shown: only that one was given.
    const bool secret = !value.empty() && UCase(name).find(u"PASSWORD") != Text::npos;
    s += name + u"=" + (secret ? Text(u"(hidden)") : value);
    first = false;
  }
  return s + u")";
}

}  // namespace

BuiltInDialog::BuiltInDialog(Platform& platform, int number) : platform_(platform), number_(number) {
  for (const auto& k : Kinds()) {
    if (k.number != number) continue;
    name_ = k.name;
    fields_ = k.fields;
    // The options dialog starts from the current documents folder rather than a fixed preset.
    if (number == dlg::kToolsOptions) SetField(u"DocumentsPath", platform.Options().DefaultFilePath(path::kDocuments));
    return;
  }
  // Reached only when no row of the table has this number.
  Raise(err::kInvalidArgument, u"no built-in dialog " + Num(number));
}

std::pair<Text, Text>* BuiltInDialog::Find(TextView name) {
  for (auto& f : fields_) {
    if (EqualsNoCase(f.first, name)) return &f;
  }
  return nullptr;
}

const std::pair<Text, Text>* BuiltInDialog::Find(TextView name) const {
  // Shares the non-const search, where the first field matching without regard to case wins.
  return const_cast<BuiltInDialog*>(this)->Find(name);
}

bool BuiltInDialog::HasField(TextView name) const { return Find(name) != nullptr; }

const Text& BuiltInDialog::Field(TextView name) const {
  if (const auto* f = Find(name)) return f->second;
  Raise(err::kInvalidArgument, u"dialog " + name_ + u" has no field '" + Text(name) + u"'");
}

void BuiltInDialog::SetField(TextView name, Text value) {
  auto* f = Find(name);
  if (!f) Raise(err::kInvalidArgument, u"dialog " + name_ + u" has no field '" + Text(name) + u"'");
  f->second = std::move(value);
}

int BuiltInDialog::Ask(const char16_t* how) {
  (void)how;
  return platform_.Host().ShowDialog(*this);
}

int BuiltInDialog::Display() { return Ask(u"display"); }

int BuiltInDialog::Show() {
  int result = Ask(u"show");
  // Cancel, or any result other than -1, returns at once and carries out nothing.
  if (result != dlg::kOk) return result;
  // A registered action takes the place of every fallback below, the print and options ones
  // included.
  if (const auto* action = platform_.Dialogs().Action(number_)) {
    (*action)(*this);
  } else if (number_ == dlg::kFilePrint) {
    PrintJob job;
    job.document = platform_.ActiveDocumentName();
    long long copies = 1;
    // A NumCopies of "3" prints 3 copies; text that does not parse as an integer gives 1.
    job.copies = ParseInt(Field(u"NumCopies"), copies) ? static_cast<int>(copies) : 1;
    // Duplex is on only when the field is exactly "1".
    job.duplex = Field(u"duplexprint") == u"1";
    job.pages = Field(u"Pages");
    platform_.PrintOut(job);
  } else if (number_ == dlg::kToolsOptions) {
    platform_.Options().SetDefaultFilePath(path::kDocuments, Field(u"DocumentsPath"));
  } else {
    platform_.Host().Note(u"  (" + name_ + u" carried out: nothing more to do here)");
  }
  return result;
}

const std::function<void(BuiltInDialog&)>* Dialogs::Action(int number) const {
  auto it = actions_.find(number);
  // An entry holding an empty function counts as none, so the fallbacks in Show run.
  return it == actions_.end() || !it->second ? nullptr : &it->second;
}

int DialogHost::ShowDialog(BuiltInDialog& dialog) {
  Write(u"built-in dialog shown: " + Describe(dialog));
  // A dialog answer numbered 0 fits any dialog; a different number raises here, before Take,
  // leaving the answer queued.
  if (!Top().empty() && Top().front().kind == Kind::kDialog && Top().front().number != 0 &&
      Top().front().number != dialog.Number()) {
    const Answer& a = Top().front();
    RaiseHost(err::kBadAnswer, u"built-in dialog " + Num(dialog.Number()) + u" appeared but the next answer" +
                               (a.origin.empty() ? Text() : u" (" + a.origin + u")") + u" is for dialog " +
                               Num(a.number));
  }
  Answer a = Take(Kind::kDialog, u"built-in dialog " + Num(dialog.Number()) + u" " + dialog.Name());
  int result = a.dialog(dialog);
  // Only -1 is written as OK and every other result as Cancel; the fields are described again as
  // the answer left them.
  Write(Text(u"  answered: ") + (result == dlg::kOk ? u"OK" : u"Cancel") + u" " + Describe(dialog));
  return result;
}

}  // namespace word
