#include "host/conversion.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "host/module.h"
#include "standardinfo/new_standard_builder.h"
#include "structure/bookmark_names.h"
#include "structure/section_role.h"
#include "styles/definers.h"
#include "styles/style_kit.h"
#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/model_state.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace host {

namespace {

using word::Text;

constexpr char16_t kOfferText[] = u"所打开的文件为旧格式，是否转换为新格式？\r\n转换后原文件仍以原形式存在。";
constexpr char16_t kEndAdvice[] =
    u"注意：转换可能只是部分！\r\n请对转换后的文本，根据原文和新国标GB 1.1进行检查，\r\n对没有转换来的内容，可进行复制。";
constexpr char16_t kPartNumberVariable[] = u"ParNo";

// The user's clipboard is set aside while the conversion copies with it, and
// given back on every way out.
class ClipboardKept {
 public:
  explicit ClipboardKept(word::Application& app) : clip_(app.Model().clipboard) { std::swap(kept_, clip_); }
  ~ClipboardKept() { std::swap(kept_, clip_); }
  ClipboardKept(const ClipboardKept&) = delete;
  ClipboardKept& operator=(const ClipboardKept&) = delete;

 private:
  word::model::Fragment& clip_;
  word::model::Fragment kept_;
};

// From `start` to the end of the section holding it, its closing break left
// behind. The last section has no break: its final paragraph mark goes along,
// so that its last paragraph keeps its style.
word::Range ToSectionEnd(word::Document& doc, int start) {
  word::Range at = doc.Range(start, start);
  int end = at.Sections().First().Range().End();
  if (end < doc.Content().End()) --end;
  return doc.Range(start, std::max(start, end));
}

// From the start of the bookmark (selected) to the end of its section.
word::Range FromBookmark(word::Document& old, const char16_t* name) {
  word::Range r = old.Bookmarks().Item(name).Range();
  r.Select();
  return ToSectionEnd(old, r.Start());
}

std::optional<word::Range> ForewordSource(word::Document& old) {
  if (old.Bookmarks().Exists(kOldForeword)) return FromBookmark(old, kOldForeword);
  if (old.Bookmarks().Exists(kOldForewordPosition)) {
    word::Range r = old.Bookmarks().Item(kOldForewordPosition).Range();
    r.Collapse(word::wd::kCollapseStart);
    r.Select();
    word::Range section = r.Sections().First().Range();
    const int start = section.Paragraphs().Item(3).Range().Start();
    return ToSectionEnd(old, start);
  }
  return std::nullopt;
}

std::optional<word::Range> BodySource(word::Document& old) {
  if (old.Bookmarks().Exists(kOldBody)) return FromBookmark(old, kOldBody);
  if (old.Bookmarks().Exists(kOldBodyRange)) {
    word::Range r = old.Bookmarks().Item(kOldBodyRange).Range();
    r.Select();
    word::Paragraphs paras = r.Paragraphs();
    for (int i = 1; i <= paras.Count(); ++i) {
      word::Range p = paras.Item(i).Range();
      if (p.Style().NameLocal() == kOldChapterStyle && word::InStr(p.Text(), u"范围") > 0)
        return ToSectionEnd(old, p.Start());
    }
  }
  return std::nullopt;
}

// Pastes what was copied at the start of `at`; returns the pasted range.
word::Range PasteAt(word::Range at) {
  at.Collapse(word::wd::kCollapseStart);
  at.Select();
  at.Paste();
  return at;
}

using StepRunner = std::function<bool(const word::Step&)>;
using ParagraphMend = std::function<void(word::Range paragraph)>;

// Copies `source` to the start of the range `where` gives in the new document;
// then, with the new document active, runs each mend as a step of its own on
// every paragraph of the section the copy landed in, and marks that section.
void CopyIntoSection(const StepRunner& step, word::Document& newDoc, word::Range& source,
                     const std::function<word::Range()>& where, std::initializer_list<ParagraphMend> mends,
                     const Text& bookmark) {
  std::optional<word::Range> pasted;
  step([&] {
    source.Select();
    source.Copy();
  });
  step([&] { pasted = PasteAt(where()); });
  step([&] {
    if (!pasted) word::Raise(word::err::kObjectNotSet);
    newDoc.Activate();
    word::Range section = pasted->Sections().First().Range();
    word::Paragraphs paras = section.Paragraphs();
    for (int i = 1; i <= paras.Count(); ++i)
      for (const ParagraphMend& mend : mends) step([&] { mend(paras.Item(i).Range()); });
    step([&] { newDoc.Bookmarks().Add(bookmark, pasted->Sections().First().Range()); });
  });
}

bool IsPartStandard(word::Document& old) {
  // A standard without a readable number is taken for a single standard.
  if (!old.Variables().Exists(kPartNumberVariable)) return false;
  return old.Variables().Item(kPartNumberVariable).Value().find(u'.') != Text::npos;
}

}  // namespace

Text CurrentReferencesLeadIn() {
  return Text(u"下列文件中的条款通过本标准的引用而成为本标准的条款。") +
         u"凡是注日期的引用文件，其随后所有的修改单（不包括勘误的内容）或" +
         u"修订版均不适用于本标准，然而，鼓励根据本标准达成协议的各方研究" +
         u"是否可使用这些文件的最新版本。凡是不注日期的引用文件，其最新版本适用" + u"于本标准。";
}

Text MappedStyle(const Text& oldStyle, const Text& paragraphText) {
  if (oldStyle == kOldBodyStyle) return Text(styles::kPara);
  if (oldStyle == kOldChapterStyle) return Text(styles::kChapter);
  if (oldStyle == kOldCaptionStyle)
    return Text(word::InStr(paragraphText, u"表") > 0 ? styles::kTableCaption : styles::kFigureCaption);
  static const char16_t* const kClauseLevels[] = {u"标题 2", u"标题 3", u"标题 4", u"标题 5", u"标题 6"};
  for (int level = 1; level <= 5; ++level) {
    if (oldStyle != kClauseLevels[level - 1]) continue;
    const bool untitled = word::InStr(paragraphText, u"。") > 0 || word::InStr(paragraphText, u"：") > 0 ||
                          word::InStr(paragraphText, u"；") > 0;
    const auto i = static_cast<std::size_t>(level - 1);
    return Text(untitled ? styles::kUntitledClauses[i] : styles::kClauses[i]);
  }
  return {};
}

namespace {

// The earlier foreword under the heading of the new foreword page.
void CopyForeword(const StepRunner& step, word::Document& newDoc, word::Document& oldDoc) {
  std::optional<word::Range> source;
  step([&] { source = ForewordSource(oldDoc); });
  if (!source) return;
  CopyIntoSection(
      step, newDoc, *source, [&] { return newDoc.Sections().Item(2).Range().Paragraphs().Item(2).Range(); },
      {[](word::Range p) {
        if (p.Style().NameLocal() == kOldBodyStyle) p.SetStyle(Text(styles::kPara));
      }},
      structure::SectionBookmark(structure::SectionRole::Foreword));
}

// The earlier body at the body's insertion point, its styles mapped to the
// current ones; gives the earlier body, when found, for the selection at the end.
std::optional<word::Range> CopyBody(const StepRunner& step, word::Application& app, word::Document& newDoc,
                                    word::Document& oldDoc) {
  std::optional<word::Range> source;
  step([&] { source = BodySource(oldDoc); });
  if (!source) return source;
  const Text oldLeadIn = kOldReferencesLeadIn;
  CopyIntoSection(
      step, newDoc, *source, [&] { return newDoc.Bookmarks().Item(structure::kBodyTextBookmark).Range(); },
      {// Only the earlier lead-in itself is replaced; the rest of its paragraph stays.
       [&](word::Range p) {
         const std::size_t at = word::InStr(p.Text(), oldLeadIn);
         if (at == 0) return;
         const int start = p.Start() + static_cast<int>(at) - 1;
         newDoc.Range(start, start + static_cast<int>(oldLeadIn.size())).SetText(CurrentReferencesLeadIn());
       },
       [&](word::Range p) {
         const Text style = MappedStyle(p.Style().NameLocal(), p.Text());
         if (style.empty()) return;
         if ((style == styles::kTableCaption || style == styles::kFigureCaption) && styles::StyleMissing(app, style))
           styles::DefineCaptionStyle(app, style);
         p.SetStyle(style);
       }},
      structure::SectionBookmark(structure::SectionRole::Body));
  return source;
}

// A part of a standard speaks of itself as "本部分", not "本标准".
void SayPart(word::Document& newDoc) {
  word::Find find = newDoc.Content().Find();
  find.ClearFormatting();
  find.Replacement().ClearFormatting();
  find.SetText(u"本标准");
  find.Replacement().SetText(u"本部分");
  find.SetMatchCase(true);
  find.SetMatchWholeWord(true);
  find.SetFormat(true);
  find.Execute(2);
}

void SayConversionEnded(word::Platform& platform, int failures) {
  if (failures == 0) {
    platform.MsgBox(Text(u"转换完成！\r\n") + kEndAdvice, word::mb::kOkOnly | word::mb::kInformation);
  } else {
    platform.MsgBox(u"转换结束，但有 " + word::Num(failures) + u" 步出错，未能全部转换！\r\n" + kEndAdvice,
                    word::mb::kOkOnly | word::mb::kExclamation);
  }
}

}  // namespace

void OfferConversion(Module& m, word::Document& oldDoc, const NewforOldLayout& layout) {
  word::Application& app = m.gWordApp();
  auto& platform = app.Platform();
  if (platform.MsgBox(kOfferText, word::mb::kYesNo | word::mb::kInformation) != word::mb::kYes) return;

  int failures = 0;
  const auto report = [&](const word::Error& e) {
    ++failures;
    platform.MsgBox(e.Description(), word::mb::kOkOnly | word::mb::kExclamation);
  };
  const StepRunner step = [&](const word::Step& s) { return word::TryStep(s, report); };
  ClipboardKept clipboard(app);

  const bool part = IsPartStandard(oldDoc);
  step([&] { BeginBusy(m); });

  word::Document* newDoc = nullptr;
  step([&] { newDoc = &standardinfo::AddStandardDocument(m); });
  if (!newDoc) {
    // Nothing to convert into: the earlier document is left alone.
    step([&] { EndBusy(m); });
    return;
  }

  failures += LoadOldStandardInfo(m, *newDoc, oldDoc, layout);
  CopyForeword(step, *newDoc, oldDoc);
  const std::optional<word::Range> body = CopyBody(step, app, *newDoc, oldDoc);
  if (part) step([&] { SayPart(*newDoc); });
  step([&] { newDoc->UndoClear(); });
  step([&] { EndBusy(m); });

  SayConversionEnded(platform, failures);
  word::TryStep([&] {
    if (part) {
      newDoc->Range(0, 0).Select();
    } else if (body) {
      body->Select();
    }
  });
  word::TryStep([&] { newDoc->Activate(); });
}

}  // namespace host
