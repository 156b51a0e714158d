/*
 * Turns a session script's text into a Script. The Parser decodes the text as UTF-8, splits it
 * into lines and reads them top to bottom, sorting each into an action, a dialog step, an answer,
 * or the opening or closing of a dialog block. Answers attach to the step before them, and those
 * before any action become start-up answers. Dialog blocks nest on a stack and close into dialog
 * answers that carry their own steps. LoadScript reads a file up to the size limit and hands the
 * text to ParseScript, and the faults found here are thrown as SessionError with their line.
 */
#include "tesmara/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "word/shell/dialog_host.h"
#include "word/model/utf8.h"

namespace tesmara {

namespace {

using word::Text;

// Newline is not a blank here: lines are split on it before stripping, so only the carriage return
// of a CRLF ending is left to strip.
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; }

Text Strip(word::TextView s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return Text(s.substr(b, e - b));
}

// A value as written: "quoted" (with \" and \\) keeps its blanks; \n in it
// is a line break.
Text Unquote(int line, const Text& s) {
  // Only a value that starts with a quote and has at least two characters is unquoted; anything
  // else, a lone `"` included, is returned unchanged.
  if (s.size() < 2 || s.front() != u'"') return s;
  Text out;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char16_t c = s[i];
    // A backslash with nothing after it is kept as is, and the loop then ends, so `"a\` fails as a
    // missing closing quote.
    if (c == u'\\' && i + 1 < s.size()) {
      ++i;
      // Only \n is translated; any other escaped character stands for itself, so \" gives " and \t
      // gives t.
      out += s[i] == u'n' ? u'\n' : s[i];
    } else if (c == u'"') {
      // The closing quote must be the last character: `"a"b` is refused.
      if (i + 1 != s.size()) throw SessionError(line, "text after the closing quote");
      return out;
    } else {
      out += c;
    }
  }
  throw SessionError(line, "missing closing quote");
}

// Splits "a > b > c" into its captions.
std::vector<Text> SplitPath(int line, const Text& s) {
  std::vector<Text> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = s.find(u'>', start);
    // Each caption is stripped and then unquoted, so `File > "Save As"` gives the captions File
    // and Save As.
    Text part = Unquote(line, Strip(word::TextView(s).substr(start, at == Text::npos ? Text::npos : at - start)));
    // Catches a doubled or trailing '>', as in "a >> b" or "a >".
    if (part.empty()) throw SessionError(line, "empty caption in '" + word::ToUtf8(s) + "'");
    parts.push_back(part);
    if (at == Text::npos) return parts;
    start = at + 1;
  }
}

// "left = right": both sides, stripped; right unquoted.
void SplitAssign(int line, const Text& s, Text& left, Text& right, bool required = true) {
  // The split is at the first '=', so the value may hold more: `Name = a=b` gives Name and a=b.
  std::size_t eq = s.find(u'=');
  if (eq == Text::npos) {
    if (required) throw SessionError(line, "expected NAME = VALUE");
    left = Strip(s);
    right.clear();
    return;
  }
  left = Strip(word::TextView(s).substr(0, eq));
  right = Unquote(line, Strip(word::TextView(s).substr(eq + 1)));
  // The left side is checked after the right is unquoted, so a bad quote on the right is reported
  // first.
  if (left.empty()) throw SessionError(line, "expected NAME = VALUE");
}

// Words separated by blanks; "quoted words" keep theirs.
std::vector<Text> Words(int line, const Text& s) {
  std::vector<Text> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i == s.size()) break;
    std::size_t start = i;
    bool quoted = false;
    // Blanks end a word only outside quotes; inside quotes a backslash skips the next character,
    // so \" does not close the quote.
    while (i < s.size() && (quoted || !IsSpace(s[i]))) {
      if (s[i] == u'\\' && quoted) ++i;
      else if (s[i] == u'"') quoted = !quoted;
      ++i;
    }
    if (quoted) throw SessionError(line, "missing closing quote");
    Text w = s.substr(start, i - start);
    std::size_t eq = w.find(u'=');
    // In FIELD="VALUE" only the part after '=' is unquoted: `Text="a b"` becomes Text=a b.
    if (eq != Text::npos && eq + 1 < w.size() && w[eq + 1] == u'"') {
      w = w.substr(0, eq + 1) + Unquote(line, w.substr(eq + 1));
    } else {
      w = Unquote(line, w);
    }
    out.push_back(w);
  }
  return out;
}

const std::map<std::string, int>& BuiltInResults() {
  // The keys are upper case; callers pass names through Upper, so OK, ok and Ok all match.
  static const std::map<std::string, int> r = {{"OK", -1}, {"CANCEL", 0}};
  return r;
}

std::string Upper(const Text& t) { return word::ToUtf8(word::UCase(t)); }

class Parser {
 public:
  Parser(const std::string& text, std::string file) : file_(std::move(file)) {
    // The limit applies to the raw bytes, before decoding.
    if (text.size() > kMaxScriptBytes) {
      throw SessionError(0, "the session is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
    }
    Text all;
    if (const std::size_t bad = word::DecodeUtf8(text, all); bad != std::string::npos) {
      const std::size_t lineStart = text.rfind('\n', bad == 0 ? 0 : bad - 1);
      const std::size_t column = lineStart == std::string::npos || bad == 0 ? bad + 1 : bad - lineStart;
      const auto line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n')) + 1;
      throw SessionError(line, "invalid UTF-8 at byte " + std::to_string(column) + " of the line");
    }
    // A leading byte-order mark is dropped, so the first verb still matches.
    if (!all.empty() && all[0] == 0xFEFF) all.erase(0, 1);
    std::size_t start = 0;
    // `<=` keeps a last empty line after a final newline, and gives empty text one empty line.
    while (start <= all.size()) {
      std::size_t end = all.find(u'\n', start);
      lines_.push_back(all.substr(start, end == Text::npos ? Text::npos : end - start));
      if (end == Text::npos) break;
      start = end + 1;
    }
  }

  Script Parse() {
    Script script;
    script.file = file_;
    // The whole script is read as one block; answers before its first action become the start-up
    // answers.
    Block top = ParseBlock();
    script.startAnswers = std::move(top.leading);
    script.actions = std::move(top.steps);
    return script;
  }

 private:
  struct Block {
    std::vector<Answer> leading;
    std::vector<Step> steps;
  };

  static bool IsAnswerVerb(const std::string& v) {
    // These verbs are answers to what the previous step shows, never steps of their own.
    return v == "dialog" || v == "msgbox" || v == "builtin" || v == "balloon";
  }

  // A block being read: the whole script, or a dialog's steps up to its "end"
  // (then `dialog` is the answer they go into).
  struct Open {
    Block block;
    Answer dialog;
    bool inDialog = false;
  };

  // Adds an answer to the block: after its last step, or before the first
  // action of the script (start-up's answers).
  static void AddAnswer(int line, Open& open, Answer a) {
    // Answers always go to the last step of the innermost open block.
    if (!open.block.steps.empty()) {
      open.block.steps.back().answers.push_back(std::move(a));
    } else if (open.inDialog) {
      throw SessionError(line, "an answer inside a dialog must follow the step that shows it");
    } else {
      open.block.leading.push_back(std::move(a));
    }
  }

  // Reads every line. Dialogs nest through a stack of open blocks, not
  // recursion, so no script can exhaust the program's stack.
  Block ParseBlock() {
    // The first entry is the whole script and is never a dialog.
    std::vector<Open> open(1);
    while (next_ < lines_.size()) {
      // next_ moves before use, so line is the 1-based number of the line read.
      int line = static_cast<int>(++next_);
      Text text = Strip(lines_[next_ - 1]);
      // A comment is a whole line whose first non-blank character is '#'.
      if (text.empty() || text[0] == u'#') continue;
      std::size_t blank = text.find_first_of(u" \t");
      std::string verb = word::ToUtf8(text.substr(0, blank));
      Text rest = blank == Text::npos ? Text() : Strip(word::TextView(text).substr(blank));
      if (verb == "end") {
        if (!open.back().inDialog) throw SessionError(line, "'end' without 'dialog'");
        // The closed dialog's steps move into its answer, which joins the enclosing block under
        // the dialog's own line, so it answers the step before the `dialog` line.
        Open done = std::move(open.back());
        open.pop_back();
        done.dialog.steps = std::move(done.block.steps);
        AddAnswer(done.dialog.line, open.back(), std::move(done.dialog));
        continue;
      }
      if (verb == "dialog") {
        std::vector<Text> words = Words(line, rest);
        if (words.size() != 1) throw SessionError(line, "expected: dialog FORM (or *)");
        // A nested dialog must follow a step of the current dialog; a top-level dialog before any
        // action becomes a start-up answer.
        if (open.back().inDialog && open.back().block.steps.empty()) {
          throw SessionError(line, "an answer inside a dialog must follow the step that shows it");
        }
        // open also holds the top block, so at most kMaxDialogDepth dialogs are open at once.
        if (open.size() > kMaxDialogDepth) {
          throw SessionError(line, "dialogs nested deeper than " + std::to_string(kMaxDialogDepth));
        }
        Open dialog;
        dialog.inDialog = true;
        dialog.dialog.line = line;
        dialog.dialog.kind = AnswerKind::kDialog;
        // `*` is stored as an empty name.
        dialog.dialog.name = words[0] == u"*" ? Text() : words[0];
        open.push_back(std::move(dialog));
        continue;
      }
      if (IsAnswerVerb(verb)) {
        AddAnswer(line, open.back(), ParseAnswer(line, verb, rest));
        continue;
      }
      open.back().block.steps.push_back(open.back().inDialog ? ParseDialogStep(line, verb, rest)
                                                             : ParseAction(line, verb, rest));
    }
    // Only the innermost unclosed dialog is reported, at its `dialog` line.
    if (open.back().inDialog) throw SessionError(open.back().dialog.line, "'dialog' without 'end'");
    return std::move(open.front().block);
  }

  Answer ParseAnswer(int line, const std::string& verb, const Text& rest) {
    Answer a;
    a.line = line;
    std::vector<Text> words = Words(line, rest);
    if (verb == "msgbox") {
      a.kind = AnswerKind::kMessageBox;
      if (words.empty()) throw SessionError(line, "expected: msgbox OK|Yes|No|Cancel [TEXT]");
      a.result = word::ResultFromName(words[0]);
      // A result of 0 is how an unknown answer name is recognised here.
      if (a.result == 0) throw SessionError(line, "unknown answer '" + word::ToUtf8(words[0]) + "'");
      std::size_t after = rest.find(words[0]) + words[0].size();
      // The text is cut from the raw rest rather than rebuilt from words, so its blanks survive:
      // `msgbox Yes Save changes?` gives Yes and "Save changes?".
      a.name = Unquote(line, Strip(word::TextView(rest).substr(after)));
    } else if (verb == "builtin") {
      a.kind = AnswerKind::kBuiltIn;
      long long number = 0;
      if (words.size() < 2 || !word::ParseInt(words[0], number) || !BuiltInResults().count(Upper(words[1]))) {
        throw SessionError(line, "expected: builtin NUMBER OK|Cancel [FIELD=VALUE ...]");
      }
      a.number = static_cast<int>(number);
      a.result = BuiltInResults().at(Upper(words[1]));
      for (std::size_t i = 2; i < words.size(); ++i) {
        std::size_t eq = words[i].find(u'=');
        if (eq == Text::npos || eq == 0) throw SessionError(line, "expected FIELD=VALUE");
        // Each field is split at its first '='; the value was already unquoted by Words.
        a.fields.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
      }
    } else {
      a.kind = AnswerKind::kBalloon;
      long long button = 0;
      if (words.size() != 1 || !word::ParseInt(words[0], button)) throw SessionError(line, "expected: balloon BUTTON");
      a.result = static_cast<int>(button);
    }
    return a;
  }

  Step ParseAction(int line, const std::string& verb, const Text& rest) {
    Step s;
    s.line = line;
    s.verb = verb;
    if (verb == "click") {
      s.path = SplitPath(line, rest);
    } else if (verb == "pick") {
      Text left;
      // A pick takes a caption path on the left and a value on the right, as in `Format > Font =
      // Arial`.
      SplitAssign(line, rest, left, s.value);
      s.path = SplitPath(line, left);
    } else if (verb == "macro" || verb == "command") {
      // Only a space is refused inside the name; the rest is kept whole.
      if (rest.empty() || rest.find(u' ') != Text::npos) throw SessionError(line, "expected: " + verb + " NAME");
      s.value = rest;
    } else if (verb == "type") {
      // The rest was stripped, so quotes are needed to keep leading or trailing blanks.
      s.value = Unquote(line, rest);
      if (s.value.empty()) throw SessionError(line, "expected: type TEXT");
    } else if (verb == "goto" || verb == "select") {
      std::vector<Text> words = Words(line, rest);
      if (words.empty()) throw SessionError(line, "expected: " + verb + " WHERE");
      // The first word says where; any further words are kept in path.
      s.value = words[0];
      s.path.assign(words.begin() + 1, words.end());
    } else if (verb == "enter" || verb == "exit") {
      if (!rest.empty()) throw SessionError(line, "'" + verb + "' takes nothing more");
    } else {
      throw SessionError(line, "unknown action '" + verb + "'");
    }
    return s;
  }

  Step ParseDialogStep(int line, const std::string& verb, const Text& rest) {
    Step s;
    s.line = line;
    s.verb = verb;
    if (verb == "set" || verb == "pick" || verb == "expect") {
      Text name;
      SplitAssign(line, rest, name, s.value);
      s.path = {name};
      // "expect CONTROL enabled = VALUE" checks a property instead of the value.
      const std::size_t blank = name.find(u' ');
      // With a blank in the name, `expect OK enabled = true` becomes the path {OK, enabled}; no
      // other property is accepted.
      if (verb == "expect" && blank != Text::npos) {
        Text property = Strip(word::TextView(name).substr(blank + 1));
        if (property != u"enabled") throw SessionError(line, "expected: expect CONTROL [enabled] = VALUE");
        s.path = {name.substr(0, blank), property};
      }
    } else if (verb == "click") {
      if (rest.empty()) throw SessionError(line, "expected: click CONTROL");
      // The whole rest is the control's name, unquoted, so it may hold blanks.
      s.path = {Unquote(line, rest)};
    } else if (verb == "close" || verb == "enter" || verb == "escape") {
      if (!rest.empty()) throw SessionError(line, "'" + verb + "' takes nothing more");
    } else {
      throw SessionError(line, "unknown dialog step '" + verb + "'");
    }
    return s;
  }

  std::string file_;
  std::vector<Text> lines_;
  std::size_t next_ = 0;
};

}  // namespace

Script ParseScript(const std::string& text, const std::string& file) { return Parser(text, file).Parse(); }

Script LoadScript(const std::string& path) {
  auto fail = [&](const std::string& why) { return SessionError(0, "cannot read session '" + path + "': " + why); };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw fail(std::strerror(errno));
  // Closes the descriptor on every way out, throws included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // A failed fstat is not an error here; a failing read reports it instead.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) throw fail("it is a folder");
  // Read one byte past the limit, so that a larger session (or an endless
  // device) is told apart without reading it all.
  std::string text;
  char buf[64 * 1024];
  while (text.size() <= kMaxScriptBytes) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fail(std::strerror(errno));
    if (got == 0) break;
    text.append(buf, static_cast<std::size_t>(got));
  }
  // A file read past the limit reaches the parser, which refuses it by size.
  return ParseScript(text, path);
}

}  // namespace tesmara
