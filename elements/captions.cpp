#include "elements/captions.h"

#include "structure/annex_heading.h"
#include "styles/definers.h"
#include "styles/style_kit.h"
#include "word/model/application.h"
#include "word/model/captions.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/model/selection.h"
#include "word/model/steps.h"
#include "word/model/styles.h"

namespace elements {

namespace {

using word::Text;
using word::wd::kCaptionPositionAbove;
using word::wd::kCaptionPositionBelow;

// Both body captions go below the paragraph at a collapsed selection; the
// label's own position does not enter.
constexpr int kCaptionBelow = kCaptionPositionBelow;

struct CaptionKind {
  const char16_t* label;
  int labelPosition;  // for a label made here
  const char16_t* style;
  const char16_t* word;          // annex captions: the word in front of the letter
  const char16_t* sequenceCode;  // annex captions: the number inside the annex
};

constexpr CaptionKind kBodyFigure{u"图", kCaptionPositionBelow, kBodyFigureCaptionStyle, nullptr, nullptr};
constexpr CaptionKind kBodyTable{u"表", kCaptionPositionAbove, kBodyTableCaptionStyle, nullptr, nullptr};
constexpr CaptionKind kAnnexFigure{u"附录图", kCaptionPositionBelow, kAnnexFigureCaptionStyle, u"图 ", u"SEQ 附录图 "};
constexpr CaptionKind kAnnexTable{u"附录表", kCaptionPositionAbove, kAnnexTableCaptionStyle, u"表 ", u"SEQ 附录表"};
constexpr char16_t kAnnexLetterCode[] = u"SEQ 附录 \\* ALPHABETIC\\c";

// An existing caption style is applied as it is, never defined again.
void DefineStyleIfMissing(word::Application& app, const CaptionKind& kind) {
  if (styles::StyleMissing(app, kind.style)) styles::DefineCaptionStyle(app, kind.style);
}

// Each step takes the selection anew, so that without a document each one
// fails on its own and the procedures that pass over failures do.
std::vector<word::Step> BodyCaptionSteps(word::Application& app, const CaptionKind& kind) {
  return {
      [&app, &kind] { structure::EnsureCaptionLabel(app, kind.label, kind.labelPosition); },
      [&app] { app.Selection().Collapse(word::wd::kCollapseEnd); },
      [&app, &kind] { app.Selection().InsertCaption(kind.label, u"", kCaptionBelow); },
      [&app] { app.Selection().Collapse(word::wd::kCollapseEnd); },
      [&app, &kind] { DefineStyleIfMissing(app, kind); },
      [&app] { app.ActiveDocument().Fields().Update(); },
      [&app, &kind] { app.Selection().SetStyle(app.ActiveDocument().Styles().Item(Text(kind.style))); },
  };
}

void AddFieldAtSelection(word::Application& app, const Text& code) {
  app.ActiveDocument().Fields().Add(app.Selection().Range(), -1, code, true);
}

void InsertAnnexCaption(word::Application& app, const CaptionKind& annex, const CaptionKind& body) {
  // Without an annex heading in front there is no letter to count from (the
  // caption would read 图 0.1): the body caption stands in.
  // Without a document there is none either; every step below passes over its failure.
  bool annexBefore = false;
  word::TryStep([&] { annexBefore = AnnexHeadingBefore(app); }, [](const word::Error&) {});
  if (!annexBefore) {
    word::RunSteps(BodyCaptionSteps(app, body));
    return;
  }
  auto sel = [&app]() -> word::Selection& { return app.Selection(); };
  word::RunSteps({
      [&app, &annex] { structure::EnsureCaptionLabel(app, annex.label, annex.labelPosition); },
      [&sel] { sel().Collapse(word::wd::kCollapseEnd); },
      [&sel, &annex] { sel().TypeText(annex.word); },
      [&app] { AddFieldAtSelection(app, kAnnexLetterCode); },
      [&sel] { sel().Collapse(word::wd::kCollapseEnd); },
      [&sel] { sel().TypeText(u"."); },
      [&sel] { sel().Collapse(word::wd::kCollapseEnd); },
      [&app, &annex] { AddFieldAtSelection(app, annex.sequenceCode); },
      [&sel] { sel().Collapse(word::wd::kCollapseEnd); },
      [&app, &annex] { DefineStyleIfMissing(app, annex); },
      [&sel, &annex] { sel().Paragraphs().SetStyle(Text(annex.style)); },
      [&app] { app.ActiveDocument().Fields().Update(); },
  });
}

}  // namespace

bool AnnexHeadingBefore(word::Application& app) {
  word::Selection& sel = app.Selection();
  if (sel.StoryType() != word::wd::kMainTextStory) return false;
  word::Fields before = app.ActiveDocument().Range(0, sel.Start()).Fields();
  for (const word::Field& f : before.All()) {
    if (word::Trim(f.Code()) == structure::kAnnexSequenceFields[0]) return true;
  }
  return false;
}

void InsertFigureCaption(word::Application& app) { word::RunInOrder(BodyCaptionSteps(app, kBodyFigure)); }

void InsertTableCaption(word::Application& app) { word::RunSteps(BodyCaptionSteps(app, kBodyTable)); }

void InsertAnnexFigureCaption(word::Application& app) { InsertAnnexCaption(app, kAnnexFigure, kBodyFigure); }

void InsertAnnexTableCaption(word::Application& app) { InsertAnnexCaption(app, kAnnexTable, kBodyTable); }

}  // namespace elements
