#pragma once
// Runs a session script against the word-processor model: start-up as the
// template's start macro does it, the script's actions with their answers, and
// the exit macro at the end. The transcript goes to `out`, errors to `err`.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tesmara/script.h"

namespace word {
class Application;
class Form;
class CommandBarControl;
}  // namespace word

namespace tesmara {

struct RunOptions {
  // Where the session's files go: relative file names in the answers of the
  // open and save-as dialogs are taken relative to it (a file to open that is
  // not there is looked for beside the session script). Empty: the current folder.
  std::filesystem::path outDir;
  bool quiet = false;
};

class SessionRunner {
 public:
  SessionRunner(word::Application& app, RunOptions options, std::ostream& out, std::ostream& err);
  // True when the session ran cleanly: no error of the script, of its answers
  // or of the component, and no save refused. The first error stops it (a
  // save refused whose message the script answered does not); the exit macro
  // still runs.
  bool Run(const Script& script);

 private:
  // Runs one step with its answers in their own scope; a word-processor
  // error stops the session as any fault of the session does.
  template <class F>
  void WithAnswers(const std::vector<Answer>& answers, int line, F&& body);
  void Queue(const Answer& answer);
  void DoAction(const Step& step);
  void PlayForm(word::Form& form, const std::vector<Step>& steps);
  void DoFormStep(word::Form& form, const Step& step);
  word::CommandBarControl& FindBarControl(const Step& step);
  void Move(const Step& step);
  word::Text ResolveFile(const word::Text& name, bool toOpen) const;
  void NoteFilesWritten();
  // A file named in a save answer, with its time now.
  void WatchNamed(const std::filesystem::path& file);
  // Documents opened or created since the last look, with their own visible
  // command bars.
  void NoteDocuments(bool print = true);
  void Print(const std::string& line);
  void Error(int line, const std::string& message);

  word::Application& app_;
  RunOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::string file_;
  int errors_ = 0;
  // The files saves wrote since the last look, in order.
  std::vector<std::filesystem::path> written_;
  // Why each save since the last look was refused.
  std::vector<std::string> refused_;
  // Files named in save answers, reported wherever they are (once outside
  // the folder looked at).
  std::map<std::filesystem::path, std::filesystem::file_time_type> named_;
  std::set<std::filesystem::path> namedWritten_;
  // The documents open at the last look (a closed one's address may come back
  // for a new document only within one step).
  std::vector<const void*> documents_;
};

}  // namespace tesmara
