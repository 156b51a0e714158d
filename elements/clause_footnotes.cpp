#include "elements/clause_footnotes.h"

#include <optional>
#include <utility>
#include <vector>

#include "component/module.h"
#include "elements/element_steps.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/footnotes.h"
#include "word/model/font.h"
#include "word/model/paragraphs.h"
#include "word/model/selection.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace elements {

namespace {

using word::Text;

// The footnote's first paragraph, its mark's copy included: not superscript,
// in the clause-footnote style.
void UnraiseFirstParagraph(const word::Footnote& f) {
  f.Range().Paragraphs().Item(1).Range().Font().SetSuperscript(0);
}
void StyleFirstParagraph(const word::Footnote& f) {
  f.Range().Paragraphs().Item(1).Range().SetStyle(Text(kClauseFootnoteStyle));
}

// Every footnote whose mark is not its place's gets that mark in place, all
// in one pass over the text; the ones already right are not touched.
void RenumberPass(word::Document& doc) {
  // A new mark never changes the order, so one list serves the whole pass.
  std::vector<word::Footnote> notes = doc.Footnotes().All();
  std::vector<std::pair<word::Footnote, Text>> changed;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Text mark = ClauseFootnoteMark(static_cast<int>(i) + 1);
    if (notes[i].Reference().Text() != mark) changed.emplace_back(notes[i], std::move(mark));
  }
  doc.Footnotes().SetReferenceMarks(changed);
  for (const auto& [f, mark] : changed) {
    UnraiseFirstParagraph(f);
    StyleFirstParagraph(f);
  }
}

// Where the mark of a footnote over the selection goes: behind what is
// selected, which stays as it is; over whole paragraphs, behind the last
// one's text, inside it, not at the start of the paragraph after.
word::Range MarkPlace(word::Range selected) {
  int at = selected.End();
  if (at > selected.Start()) {
    selected.SetRange(at - 1, at);
    if (selected.Text() == u"\r") --at;
  }
  selected.SetRange(at, at);
  return selected;
}

}  // namespace

Text ClauseFootnoteMark(int index) { return word::Num(index) + u"）"; }

void InsertClauseFootnote(component::Module& m) {
  word::Application& app = m.gWordGlobal();
  // Each step takes the document anew: without one every step fails, and
  // each failure is reported on its own.
  auto doc = [&app]() -> word::Document& { return app.ActiveDocument(); };
  int retries = 0;
  bool refused = false;
  // One handler for every step: a footnote in a footnote is refused, a missing
  // style is defined without a message, anything else is reported and passed over.
  auto step = [&](const word::Step& s) {
    if (refused) return;
    for (;;) {
      try {
        s();
        return;
      } catch (const word::Error& e) {
        if (e.Number() == word::err::kFootnoteNotAllowed) {
          app.Platform().MsgBox(kFootnoteInFootnoteMessage, word::mb::kOkOnly | word::mb::kExclamation);
          refused = true;
          return;
        }
        if (e.Number() != word::err::kNameMissing) {
          ReportError(app, e);
          return;
        }
      }
      try {
        styles::DefineClauseFootnoteStyle(app);
      } catch (const word::Error& e) {
        ReportError(app, e);
        return;
      }
      if (++retries >= 2) return;
    }
  };
  int before = 0;
  std::optional<word::Footnote> added;
  // The new footnote; a step that needs it fails as one without it does.
  auto theFootnote = [&added]() -> word::Footnote& {
    if (!added) word::Raise(word::err::kObjectNotSet);
    return *added;
  };
  step([&] { before = doc().Footnotes().Count(); });
  step([&] { doc().Footnotes().SetLocation(0); });
  step([&] { doc().Footnotes().SetNumberingRule(0); });
  step([&] { doc().Footnotes().SetStartingNumber(1); });
  step([&] { doc().Footnotes().SetNumberStyle(0); });
  step([&] { added = doc().Footnotes().Add(MarkPlace(app.Selection().Range()), ClauseFootnoteMark(before + 1)); });
  step([&] { theFootnote().Index(); });
  step([&] { theFootnote().Range().Select(); });
  step([&] { UnraiseFirstParagraph(theFootnote()); });
  step([&] { StyleFirstParagraph(theFootnote()); });
  if (before <= 2) {
    step([&] {
      word::Range separator = doc().Footnotes().Separator();
      separator.Delete();
      separator.InsertBefore(kClauseFootnoteSeparator);
    });
  }
  if (before >= 1) step([&] { RenumberPass(doc()); });
  step([&] { theFootnote().Range().Select(); });
}

void RenumberClauseFootnotes(component::Module& m) {
  word::Application& app = m.gWordGlobal();
  word::Document& doc = app.ActiveDocument();
  if (doc.Footnotes().Count() == 0) return;
  const word::Range kept = app.Selection().Range();
  RenumberPass(doc);
  kept.Select();
}

frmJZ::frmJZ(word::Application& app)
    : OptionDialog(app, u"frmJZ",
                   {u"条文的脚注",
                    u"条文的脚注：用来提供附加信息，应尽量少用脚注。\n            不应包含要求。\n",
                    {{u"OptionButton1", u"插入条文脚注"}, {u"OptionButton2", u"更新文档中的条文脚注"}},
                    u"cmdOk",
                    u"CmdCancel"}) {
  Controls(u"cmdOk").Click = [this] { cmdOk_Click(); };
}

void frmJZ::cmdOk_Click() {
  RunAndUnload([this] {
    if (Selected(u"OptionButton1")) InsertClauseFootnote(Mod());
    if (Selected(u"OptionButton2")) MakeJZOrder();
  });
}

void frmJZ::MakeJZOrder() { RenumberClauseFootnotes(Mod()); }

}  // namespace elements
