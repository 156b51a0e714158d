#include "tesmara/runner.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include <sys/stat.h>
#include "word/shell/addins.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/shell/assistant.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/model_state.h"
#include "word/shell/forms/form.h"
#include "word/model/paragraphs.h"
#include "word/shell/platform.h"
#include "word/model/range.h"
#include "word/model/scope_guard.h"
#include "word/model/selection.h"

namespace tesmara {

namespace fs = std::filesystem;
using word::Text;

namespace {

std::string U8(const Text& t) { return word::ToUtf8(t); }

// Whether a file is where this program's standard output or error goes (a
// transcript redirected into the folder watched): the session does not write it.
bool IsOwnOutput(const fs::path& file) {
  struct stat s {};
  if (::stat(file.c_str(), &s) != 0) return false;
  for (int fd : {1, 2}) {
    struct stat out {};
    if (::fstat(fd, &out) == 0 && out.st_dev == s.st_dev && out.st_ino == s.st_ino) return true;
  }
  return false;
}
Text Origin(int line) { return u"line " + word::Num(line); }

// Where a step without a line of its own runs.
constexpr int kStartUp = 0;
constexpr int kExit = -1;

// The replaced commands a session runs by their everyday names.
Text CommandMacro(const Text& name) {
  static const std::pair<const char16_t*, const char16_t*> kCommands[] = {
      {u"open", u"FileOpen"},          {u"new", u"FileNew"},
      {u"new-default", u"FileNewDefault"}, {u"save-as", u"FileSaveAs"},
      {u"print", u"FilePrint"},        {u"print-default", u"FilePrintDefault"},
      {u"options", u"ToolsOptions"},   {u"save-options", u"ToolsOptionsSave"},
      {u"copy", u"EditCopy"},          {u"cut", u"EditCut"},
  };
  for (const auto& [word, macro] : kCommands) {
    if (word::EqualsNoCase(name, word)) return macro;
  }
  return {};
}

bool ParseBool(const Text& v, bool& out) {
  for (const char16_t* t : {u"true", u"yes", u"on", u"1"}) {
    if (word::EqualsNoCase(v, t)) return out = true, true;
  }
  for (const char16_t* f : {u"false", u"no", u"off", u"0"}) {
    if (word::EqualsNoCase(v, f)) return out = false, true;
  }
  return false;
}

// What a control shows, for "expect": a line break of a text box as the
// script writes it, "\n".
Text ValueOf(const word::Control& c) {
  if (auto* e = dynamic_cast<const word::EditControl*>(&c)) {
    Text t = e->Text();
    for (std::size_t at = t.find(u"\r\n"); at != Text::npos; at = t.find(u"\r\n", at + 1)) t.replace(at, 2, u"\n");
    return t;
  }
  if (auto* s = dynamic_cast<const word::StateControl*>(&c)) return s->Value() ? u"true" : u"false";
  if (auto* m = dynamic_cast<const word::MultiPage*>(&c)) return word::Num(m->Value());
  if (auto* n = dynamic_cast<const word::SpinButton*>(&c)) return word::Num(n->Value());
  return c.Caption();
}

}  // namespace

SessionRunner::SessionRunner(word::Application& app, RunOptions options, std::ostream& out, std::ostream& err)
    : app_(app), options_(std::move(options)), out_(out), err_(err) {}

void SessionRunner::Print(const std::string& line) {
  if (!options_.quiet) out_ << line << '\n' << std::flush;
}

void SessionRunner::Error(int line, const std::string& message) {
  ++errors_;
  err_ << file_;
  if (line > 0) err_ << ':' << line;
  if (line == kStartUp) err_ << ": start-up";
  if (line == kExit) err_ << ": exit";
  err_ << ": error: " << message << '\n' << std::flush;
}

bool SessionRunner::Run(const Script& script) {
  file_ = script.file;
  auto& platform = app_.Platform();
  platform.Host().OnTranscript = [this](const Text& line) { Print(U8(line)); };
  app_.Model().fileWritten = [this](const fs::path& file) {
    std::error_code ec;
    written_.push_back(fs::absolute(file, ec).lexically_normal());
  };
  app_.Model().saveRefused = [this](const word::Error& e) { refused_.push_back(U8(e.Description())); };
  word::ScopeGuard detach([&] {
    platform.Host().OnTranscript = nullptr;
    app_.Model().fileWritten = nullptr;
    app_.Model().saveRefused = nullptr;
  });
  NoteDocuments(false);
  bool exited = false;
  try {
    WithAnswers(script.startAnswers, kStartUp, [&] { platform.RunMacro(u"AutoExec"); });
    for (const Step& action : script.actions) {
      if (exited) throw SessionError(action.line, "an action after 'exit'");
      if (platform.QuitRequested()) throw SessionError(action.line, "the word processor has quit");
      exited = action.verb == "exit";
      WithAnswers(action.answers, action.line, [&] { DoAction(action); });
    }
  } catch (const SessionError& e) {
    Error(e.Line(), e.what());
  }
  // The word processor closes after a stop as after the last action: the exit
  // macro puts the user's settings back (with no answers: a stopped session
  // has none left for it).
  if (!exited && !platform.QuitRequested()) {
    try {
      WithAnswers({}, kExit, [&] { platform.RunMacro(u"AutoExit"); });
    } catch (const SessionError& e) {
      Error(e.Line(), e.what());
    }
  }
  return errors_ == 0;
}

template <class F>
void SessionRunner::WithAnswers(const std::vector<Answer>& answers, int line, F&& body) {
  auto& host = app_.Platform().Host();
  host.PushScope();
  word::ScopeGuard pop([&] { host.PopScope(); });
  for (const Answer& a : answers) Queue(a);
  // The saves refused in this step are its own to report (a stop says what
  // went wrong, and they go with it); those of the step around it wait.
  std::vector<std::string> around = std::exchange(refused_, {});
  word::ScopeGuard restore([&] { refused_ = std::move(around); });
  try {
    body();
  } catch (const word::Error& e) {
    // What the word processor would show as a macro's run-time error. Nobody
    // is there to read it: the session stops before a later step types or
    // saves over a file on a state the script did not expect.
    throw SessionError(line, "error " + std::to_string(e.Number()) + ": " + U8(e.Description()));
  } catch (const word::HostError& e) {
    throw SessionError(line, U8(e.Message()));
  }
  try {
    host.CheckNoneWaiting();
  } catch (const word::HostError& e) {
    throw SessionError(line, U8(e.Message()));
  }
  NoteFilesWritten();
  // A save refused whose message box the script answered: the session goes
  // on as scripted, but has not done what it was run for.
  for (const std::string& why : refused_) Error(line, "not saved: " + why);
  NoteDocuments();
}

void SessionRunner::Queue(const Answer& a) {
  auto& host = app_.Platform().Host();
  switch (a.kind) {
    case AnswerKind::kMessageBox:
      host.AnswerMessageBox(a.result, Origin(a.line), a.name);
      break;
    case AnswerKind::kBalloon:
      host.AnswerBalloon([r = a.result](word::Balloon&) { return r; }, Origin(a.line));
      break;
    case AnswerKind::kBuiltIn:
      host.AnswerDialog(
          a.number,
          [this, &a](word::BuiltInDialog& d) {
            for (const auto& [field, value] : a.fields) {
              bool isFile = word::EqualsNoCase(field, u"Name") &&
                            (d.Number() == word::dlg::kFileOpen || d.Number() == word::dlg::kFileSaveAs);
              try {
                Text v = isFile ? ResolveFile(value, d.Number() == word::dlg::kFileOpen) : value;
                if (isFile && d.Number() == word::dlg::kFileSaveAs) WatchNamed(word::ToUtf8(v));
                d.SetField(field, v);
              } catch (const word::Error& e) {
                throw SessionError(a.line, U8(e.Description()));
              }
            }
            return a.result;
          },
          Origin(a.line));
      break;
    case AnswerKind::kDialog:
      host.AnswerForm(a.name, [this, &a](word::Form& f) { PlayForm(f, a.steps); }, Origin(a.line));
      break;
  }
}

Text SessionRunner::ResolveFile(const Text& name, bool toOpen) const {
  fs::path p(word::ToUtf8(name));
  if (name.empty() || p.is_absolute()) return name;
  // A relative name is taken inside the folder: one that climbs out of it
  // would write (or read) where the session was not given to.
  const fs::path normal = p.lexically_normal();
  if (!normal.empty() && *normal.begin() == "..") {
    word::Raise(word::err::kInvalidArgument,
                u"the name '" + name + u"' leaves the " + (options_.outDir.empty() ? u"current folder" : u"--out folder") +
                    u": give a name inside it, or a full path");
  }
  fs::path inOut = options_.outDir.empty() ? normal : options_.outDir / normal;
  std::error_code ec;
  if (toOpen && !fs::exists(inOut, ec)) {
    // A file the session brings with it, such as an example document.
    fs::path beside = fs::path(file_).parent_path() / normal;
    if (fs::exists(beside, ec)) return word::FromUtf8(beside.string());
  }
  return word::FromUtf8(inOut.string());
}

void SessionRunner::PlayForm(word::Form& form, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    WithAnswers(step.answers, step.line, [&] { DoFormStep(form, step); });
  }
}

void SessionRunner::DoFormStep(word::Form& form, const Step& step) {
  if (step.verb == "close") return form.UserClose();
  if (step.verb == "enter") return form.UserPressEnter();
  if (step.verb == "escape") return form.UserPressEscape();
  const Text& name = step.path.at(0);
  if (!form.HasControl(name)) {
    throw SessionError(step.line, "dialog '" + U8(form.Name()) + "' has no control '" + U8(name) + "'");
  }
  word::Control& c = form.Controls(name);
  auto fail = [&](const std::string& why) -> SessionError {
    return SessionError(step.line, "control '" + U8(name) + "': " + why);
  };
  if (step.verb == "click") return c.UserClick();
  if (step.verb == "expect" && step.path.size() == 2) {  // expect CONTROL enabled = VALUE
    bool want = false;
    if (!ParseBool(step.value, want)) throw fail("expected true or false");
    if (c.Enabled() != want) throw fail(c.Enabled() ? "enabled, expected disabled" : "disabled, expected enabled");
    return;
  }
  if (step.verb == "expect") {
    if (ValueOf(c) != step.value) {
      throw fail("expected \"" + U8(step.value) + "\", found \"" + U8(ValueOf(c)) + "\"");
    }
    return;
  }
  if (step.verb == "pick") {
    auto* combo = dynamic_cast<word::ComboBox*>(&c);
    if (!combo) throw fail("not a combo box");
    for (int i = 0; i < combo->ListCount(); ++i) {
      if (combo->List(i) == step.value) return combo->UserPick(i);
    }
    throw fail("no item \"" + U8(step.value) + "\"");
  }
  // set
  if (step.value.find(u'\n') != Text::npos) {
    // A line break is typed as Ctrl+Enter, which only a multi-line text box takes.
    auto* box = dynamic_cast<word::TextBox*>(&c);
    if (!box || !box->MultiLine()) throw fail("takes no line break: it is not a multi-line text box");
    return box->UserTypeLines(step.value);
  }
  if (auto* edit = dynamic_cast<word::EditControl*>(&c)) return edit->UserType(step.value);
  if (auto* state = dynamic_cast<word::StateControl*>(&c)) {
    bool want = false;
    if (!ParseBool(step.value, want)) throw fail("expected true or false");
    if (state->Value() == want) return;
    if (!want && dynamic_cast<word::OptionButton*>(state)) throw fail("an option is cleared by choosing another");
    return state->UserClick();
  }
  long long n = 0;
  if (auto* pages = dynamic_cast<word::MultiPage*>(&c)) {
    if (!word::ParseInt(step.value, n)) throw fail("expected a page number");
    return pages->UserSelectPage(static_cast<int>(n));
  }
  if (auto* spin = dynamic_cast<word::SpinButton*>(&c)) {
    if (!word::ParseInt(step.value, n)) throw fail("expected a number");
    // Each press must bring the value closer without passing n: a step
    // larger than the distance left, or a limit, means n cannot be reached.
    while (spin->Value() != n) {
      const long long before = spin->Value();
      const bool up = n > before;
      up ? spin->UserSpinUp() : spin->UserSpinDown();
      const long long after = spin->Value();
      if (up ? after <= before || after > n : after >= before || after < n) {
        throw fail("cannot reach " + std::to_string(n) + " (at " + std::to_string(after) + ")");
      }
    }
    return;
  }
  throw fail("cannot be set");
}

word::CommandBarControl& SessionRunner::FindBarControl(const Step& step) {
  auto& platform = app_.Platform();
  word::DocumentKey doc = nullptr;
  if (app_.Documents().Count() > 0) doc = &app_.ActiveDocument();
  for (word::CommandBar* bar : platform.CommandBars().Of(doc)) {
    if (!bar->Visible) continue;
    word::CommandBarControl* c = bar->Controls().Find(step.path[0]);
    for (std::size_t i = 1; c && i < step.path.size(); ++i) {
      auto* popup = dynamic_cast<word::CommandBarPopup*>(c);
      if (!popup) throw SessionError(step.line, "'" + U8(c->Caption) + "' is not a popup");
      popup->UserClick();
      c = popup->Controls().Find(step.path[i]);
      if (!c) throw SessionError(step.line, "popup '" + U8(popup->Caption) + "' has no control '" + U8(step.path[i]) + "'");
    }
    if (c) return *c;
  }
  throw SessionError(step.line, "no visible command bar has a control '" + U8(step.path[0]) + "'");
}

void SessionRunner::Move(const Step& step) {
  const Text& where = step.value;
  bool select = step.verb == "select";
  word::Selection& sel = app_.Selection();
  if (where == u"bookmark") {
    if (step.path.size() != 1) throw SessionError(step.line, "expected: " + step.verb + " bookmark NAME");
    app_.ActiveDocument().Bookmarks().Item(step.path[0]).Select();
    if (!select) sel.Collapse(word::wd::kCollapseStart);
  } else if (where == u"start" && !select) {
    sel.HomeKey(word::wd::kStory);
  } else if (where == u"end" && !select) {
    sel.EndKey(word::wd::kStory);
  } else if (where == u"next-paragraph" && !select) {
    // As the user's Ctrl+Down: to the start of the paragraph after the
    // cursor's. Past the last one is the script's mistake, not a place.
    try {
      sel.GoToNextParagraph();
    } catch (const word::Error&) {
      throw SessionError(step.line, "no paragraph after the cursor's");
    }
  } else if (where == u"all" && select) {
    app_.ActiveDocument().Content().Select();
  } else if (where == u"paragraph" || where == u"paragraph-start" || where == u"paragraph-end") {
    word::Range para = sel.Range().Paragraphs().First().Range();
    para.Select();
    if (where == u"paragraph-start") sel.Collapse(word::wd::kCollapseStart);
    if (where == u"paragraph-end") {
      // In front of the paragraph mark, where typing goes on.
      para.SetStart(para.End() - 1);
      para.Collapse(word::wd::kCollapseStart);
      para.Select();
    }
  } else {
    throw SessionError(step.line, "unknown place '" + U8(where) + "' for " + step.verb);
  }
}

void SessionRunner::DoAction(const Step& step) {
  auto& platform = app_.Platform();
  if (step.verb == "click") {
    word::CommandBarControl& c = FindBarControl(step);
    Print("click: " + U8(c.Caption));
    c.UserClick();
  } else if (step.verb == "pick") {
    auto* combo = dynamic_cast<word::CommandBarComboBox*>(&FindBarControl(step));
    if (!combo) throw SessionError(step.line, "'" + U8(step.path.back()) + "' is not a drop-down");
    Print("pick: " + U8(combo->Caption) + " = " + U8(step.value));
    combo->UserPick(step.value);
  } else if (step.verb == "macro") {
    if (!platform.AddIns().FindMacro(step.value)) {
      throw SessionError(step.line, "no loaded template has the macro '" + U8(step.value) + "'");
    }
    platform.RunMacro(step.value);
  } else if (step.verb == "command") {
    Text macro = CommandMacro(step.value);
    if (macro.empty()) throw SessionError(step.line, "unknown command '" + U8(step.value) + "'");
    platform.RunMacro(macro);
  } else if (step.verb == "type") {
    app_.Selection().TypeText(step.value);
  } else if (step.verb == "enter") {
    app_.Selection().TypeParagraph();
  } else if (step.verb == "goto" || step.verb == "select") {
    Move(step);
  } else if (step.verb == "exit") {
    platform.RunMacro(u"AutoExit");
  }
}

void SessionRunner::NoteDocuments(bool print) {
  std::vector<const void*> now;
  for (word::Document* doc : app_.Documents().All()) {
    now.push_back(doc);
    if (!print || std::find(documents_.begin(), documents_.end(), doc) != documents_.end()) continue;
    // A new document's name names no file.
    std::error_code ec;
    const bool fromFile = fs::is_regular_file(fs::path(U8(doc->FullName())), ec);
    Print((fromFile ? "document opened: " : "document created: ") + U8(doc->FullName()) +
          (doc->ReadOnly() ? " (read-only)" : ""));
    for (word::CommandBar* bar : app_.Platform().CommandBars().Of(doc)) {
      if (bar->Context() == doc && bar->Visible) Print("  command bar: " + U8(bar->Name));
    }
  }
  documents_ = std::move(now);
}

// The files the saves of the last action wrote, each once, as the folder
// looked at names them: those in the --out folder (at any depth) or, without
// one, directly in the working folder; elsewhere only those a save answer
// named, the first time.
void SessionRunner::WatchNamed(const fs::path& file) {
  std::error_code ec;
  const fs::path path = fs::absolute(file, ec).lexically_normal();
  named_.try_emplace(path, fs::last_write_time(path, ec));
}

void SessionRunner::NoteFilesWritten() {
  std::vector<fs::path> written = std::move(written_);
  written_.clear();
  std::error_code ec;
  // A file a save answer named may have been written by other means than
  // the word processor's save: it counts once its time has changed.
  for (auto& [file, time] : named_) {
    const auto now = fs::last_write_time(file, ec);
    if (ec || now == time) continue;
    time = now;
    written.push_back(file);
  }
  if (written.empty()) return;
  const fs::path root = options_.outDir.empty() ? fs::current_path(ec) : fs::path(options_.outDir);
  const fs::path absRoot = fs::absolute(root, ec).lexically_normal();
  std::vector<fs::path> printed;
  for (const fs::path& file : written) {
    if (std::find(printed.begin(), printed.end(), file) != printed.end() || IsOwnOutput(file)) continue;
    const fs::path inRoot = file.lexically_relative(absRoot);
    const bool under = !inRoot.empty() && *inRoot.begin() != ".." &&
                       (!options_.outDir.empty() || inRoot.parent_path().empty());
    if (under) {
      Print("file written: " + (root / inRoot).string());
    } else {
      if (!named_.count(file) || !namedWritten_.insert(file).second) continue;
      Print("file written: " + file.string());
    }
    printed.push_back(file);
  }
}

}  // namespace tesmara
