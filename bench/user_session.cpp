#include "bench/user_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/command_bar.h"
#include "host/host_services.h"
#include "host/module.h"
#include "host/page_dialogs.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/toc.h"
#include "word/shell/dialog_host.h"
#include "word/shell/forms/controls.h"
#include "word/shell/forms/forms.h"
#include "word/shell/platform.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Each command's time by kind, in the order the kinds first ran.
class Timings {
 public:
  template <class Command>
  void Time(const std::string& kind, Command command) {
    const auto start = Clock::now();
    command();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!times_.count(kind)) order_.push_back(kind);
    times_[kind].push_back(ms);
  }
  void Print() const {
    for (const std::string& kind : order_) {
      std::vector<double> t = times_.at(kind);
      std::sort(t.begin(), t.end());
      std::printf("%s\t%zu\t%.4f\t%.4f\t%.4f\n", kind.c_str(), t.size(), t[t.size() / 2], t.back(), t.front());
    }
  }

 private:
  std::vector<std::string> order_;
  std::map<std::string, std::vector<double>> times_;
};

// A dialog shown by `show`, played by `play` (which must close it).
template <class Play>
void WithDialog(word::Application& app, const word::Text& form, Play play) {
  app.Platform().Host().AnswerForm(form, play, u"user session");
}

void Click(word::Form& f, const char16_t* name) { f.Controls(name).UserClick(); }
void Set(word::Form& f, const char16_t* name, const word::Text& text) {
  f.Controls<word::TextBox>(name).SetText(text);
}

}  // namespace

int RunUserSession(const word::Text& path) {
  word::Application app;
  host::Module module{app};
  module.AttachWordApp();
  host::AttachHostServices(module);
  Timings t;
  word::Document* doc = nullptr;
  t.Time("open", [&] {
    doc = &app.Documents().Open(path);
    host::BuildCommandBar(module, *doc);
  });
  word::DialogHost& dialogs = app.Platform().Host();

  const int bodyStart = doc->Sections().Item(2).Range().Start();
  const int bodyEnd = doc->Sections().Item(3).Range().Start();
  const int middle = (bodyStart + bodyEnd) / 2;

  // The first key after opening at the body's start, then the first in its
  // middle and at its end: none should pay for the edits before it.
  for (const auto& [kind, at] : {std::pair{"first key at start", bodyStart}, std::pair{"first key in middle", middle},
                                 std::pair{"first key at end", bodyEnd - 2}}) {
    doc->Range(at, at).Select();
    t.Time(kind, [&] { doc->Selection().TypeText(u"字"); });
  }

  // Typing in the middle of the body, a new paragraph every 40 keys.
  doc->Range(middle, middle).Select();
  for (int i = 1; i <= 2000; ++i) {
    if (i % 40 == 0) {
      t.Time("enter", [&] { doc->Selection().TypeParagraph(); });
    } else {
      t.Time("type", [&] { doc->Selection().TypeText(u"字"); });
    }
  }

  // 10,000 characters of the body copied, pasted near its start.
  const int from = bodyStart + (bodyEnd - bodyStart) / 4;
  doc->Range(from, from + 10000).Copy();
  const int to = bodyStart + 100;
  doc->Range(to, to).Select();
  const int unpasted = doc->Content().End();
  t.Time("paste 10,000", [&] { doc->Selection().Paste(); });
  // Copied cells paste as paragraphs, leaving their rows' end marks behind,
  // and footnote marks pasted in front of others number them anew: the text
  // grows by about the length copied.
  const int grown = doc->Content().End() - unpasted;
  if (grown < 9900 || grown > 10100) throw std::runtime_error("the paste went wrong");

  // A contents page in front of the body (the standard, written without the
  // workbench, lacks the bookmark that says where: the user agrees).
  const int tables = doc->TablesOfContents().Count();
  doc->Range(bodyStart, bodyStart).Select();
  WithDialog(app, u"frmAddContent", [&dialogs](word::Form& f) {
    dialogs.AnswerMessageBox(6, u"user session");
    Click(f, u"CommandButton1");
  });
  t.Time("contents page", [&] { host::ShowContentsDialog(module); });
  if (doc->TablesOfContents().Count() <= tables) throw std::runtime_error("no contents were added");

  // An annex in front of the first: the annexes there move up a letter.
  const int before = doc->Content().End();
  WithDialog(app, u"BzInsertFrm", [](word::Form& f) {
    Set(f, u"TextBox2", u"a");
    Set(f, u"TextBox1", u"试验方法");
    Click(f, u"cmdOk");
  });
  t.Time("annex in front", [&] { host::ShowAnnexDialog(module); });
  if (doc->Content().End() <= before) throw std::runtime_error("no annex was inserted");

  std::printf("command\tcount\tmedian ms\tslowest ms\tquickest ms\n");
  t.Print();
  return 0;
}

}  // namespace bench
