#include "structure/contents_dialog.h"

#include <vector>

#include "component/busy.h"
#include "structure/contents_title.h"
#include "structure/page_procedures.h"
#include "structure/form_placement.h"
#include "structure/optional_page.h"
#include "structure/parts.h"
#include "word/model/application.h"
#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/paragraphs.h"
#include "word/shell/platform.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/steps.h"
#include "word/model/toc.h"

namespace structure {

namespace {

using word::Text;

constexpr int kMaxDepth = 5;
constexpr int kMiddleDotLeader = 5;

struct Box {
  const char16_t* name;
  const char16_t* caption;
  double left, top, width, height;
  int tab;
};

constexpr Box kBoxes[] = {
    {u"ChkT", u"带有标题的条", 10.6, 18.0, 29.9, 5.3, 0},
    {u"ChkFT", u"带有标题的附录条", 10.6, 27.2, 31.2, 5.3, 2},
    {u"ChkD", u"图", 10.6, 36.3, 29.9, 6.3, 6},
    {u"ChkFd", u"附录图", 46.6, 36.0, 29.9, 6.3, 8},
    {u"ChKB", u"表", 10.6, 46.6, 29.9, 6.3, 7},
    {u"ChkFb", u"附录表", 46.6, 46.2, 29.9, 6.3, 9},
};

// The lists of figures and tables: the box that asks for one, the caption
// style it lists, in the order the lists follow the contents.
struct CaptionList {
  const char16_t* box;
  const char16_t* style;
};
constexpr CaptionList kCaptionLists[] = {
    {u"ChkD", u"标准图题"}, {u"ChkFd", u"附录图题"}, {u"ChKB", u"标准表题"}, {u"ChkFb", u"附录表题"}};

void BuildContentsLayout(word::Form& f) {
  auto& label = f.Add<word::Label>(u"Label1");
  label.SetCaption(u"目次为可选要素。所列内容为：\r\n    前言、引言、章、附录、参考文献、索引及以下可选内容；");
  PlaceMm(label, 6.3, 4.2, 91.0, 8.5);
  for (const Box& b : kBoxes) {
    auto& box = f.Add<word::CheckBox>(b.name);
    box.SetCaption(b.caption);
    PlaceMm(box, b.left, b.top, b.width, b.height, b.tab);
  }
  const std::pair<const char16_t*, double> lists[] = {{u"CmbT", 18.0}, {u"CmbFt", 27.2}};
  int tab = 1;
  for (auto [name, top] : lists) {
    auto& list = f.Add<word::ComboBox>(name);
    list.SetStyle(word::ComboStyle::kDropDownList);
    list.SetEnabled(false);
    PlaceMm(list, 45.5, top, 30.7, 5.3, tab);
    tab += 2;
  }
  const std::pair<const char16_t*, const char16_t*> buttons[] = {{u"CommandButton1", u"确定"},
                                                                 {u"CommandButton2", u"取消"}};
  double left = 50.8;
  tab = 4;
  for (auto [name, caption] : buttons) {
    auto& button = f.Add<word::CommandButton>(name);
    button.SetCaption(caption);
    PlaceMm(button, left, 61.4, 19.1, 6.7, tab++);
    left += 19.0;
  }
}

// The depth a table lists: the highest k of the styles that `counts` for k.
template <class Counts>
int DepthOf(const word::HeadingStyles& styles, Counts counts) {
  int depth = 0;
  for (int i = 1; i <= styles.Count() && depth < kMaxDepth; ++i) {
    const Text name = styles.Item(i).Style();
    for (int k = depth + 1; k <= kMaxDepth; ++k) {
      if (counts(name, k)) depth = k;
    }
  }
  return depth;
}

Text ClauseStyle(const char16_t* family, int k) { return Text(family) + word::Num(k); }

// Whether the table stands on the contents page.
bool OnContentsPage(const word::TableOfContents& toc, const word::Range& page) {
  return toc.Range().Start() >= page.Start() && toc.Range().End() <= page.End();
}

}  // namespace

Text ContentsStyleList(int clauseDepth, int annexClauseDepth) {
  Text list = u"前言标题,1,章,1";
  for (int i = 1; i <= clauseDepth; ++i) list += u"," + ClauseStyle(u"条", i) + u",1";
  list += u",附录标题,1,附录章,1";
  for (int i = 1; i <= annexClauseDepth; ++i) list += u"," + ClauseStyle(u"附录条", i) + u",1";
  list += u",参考标题,1";
  return list;
}

frmAddContent::frmAddContent(word::Application& app) : word::Form(app, u"frmAddContent") {
  SetCaption(u"目次");
  BuildContentsLayout(*this);
  Controls(u"ChkT").Click = [this] { ChkT_Click(); };
  Controls(u"ChkFT").Click = [this] { ChkFT_Click(); };
  Controls(u"CommandButton1").Click = [this] { CommandButton1_Click(); };
  Controls(u"CommandButton2").Click = [this] { CommandButton2_Click(); };
}

void frmAddContent::Initialize() {
  word::Document& doc = App().ActiveDocument();
  auto report = [this](const word::Error& e) { App().Platform().MsgBox(e.Description()); };
  word::RunSteps(
      {
          [&] { savedSelection_ = App().Selection().Range(); },
          [&] {
            for (const char16_t* list : {u"CmbT", u"CmbFt"}) {
              for (int k = 1; k <= kMaxDepth; ++k) Controls<word::ComboBox>(list).AddItem(ClauseStyle(u"条", k));
            }
          },
          [&] { updateMode_ = PartPresent(doc, SectionRole::Contents); },
          [&] { ReadPresets(); },
          [&] {
            if (!updateMode_) return;
            GoToPart(doc, SectionRole::Contents);
            App().Selection().Collapse(word::wd::kCollapseStart);
          },
      },
      report);
}

void frmAddContent::ReadPresets() {
  word::TablesOfContents tables = App().ActiveDocument().TablesOfContents();
  if (tables.Count() == 0) return;
  const word::HeadingStyles first = tables.Item(1).HeadingStyles();
  const int clauses = DepthOf(first, [](const Text& name, int k) { return name == ClauseStyle(u"条", k); });
  const int annexClauses = DepthOf(first, [](const Text& name, int k) {
    return name.find(ClauseStyle(u"附录条", k)) != Text::npos;
  });
  const std::pair<const char16_t*, const char16_t*> depths[] = {{u"ChkT", u"CmbT"}, {u"ChkFT", u"CmbFt"}};
  for (int i = 0; i < 2; ++i) {
    const int depth = i == 0 ? clauses : annexClauses;
    Controls<word::CheckBox>(depths[i].first).SetValue(depth > 0);
    Controls<word::ComboBox>(depths[i].second).SetListIndex(depth - 1);
  }
  for (int t = 2; t <= tables.Count(); ++t) {
    const word::HeadingStyles styles = tables.Item(t).HeadingStyles();
    for (int i = 1; i <= styles.Count(); ++i) {
      for (const CaptionList& list : kCaptionLists) {
        if (styles.Item(i).Style().find(list.style) != Text::npos)
          Controls<word::CheckBox>(list.box).SetValue(true);
      }
    }
  }
}

void frmAddContent::ChkT_Click() { FollowBox(u"ChkT", u"CmbT"); }

void frmAddContent::ChkFT_Click() { FollowBox(u"ChkFT", u"CmbFt"); }

void frmAddContent::FollowBox(const char16_t* box, const char16_t* levels) {
  const bool on = Controls<word::CheckBox>(box).Value();
  auto& list = Controls<word::ComboBox>(levels);
  list.SetEnabled(on);
  list.SetListIndex(on ? 0 : -1);
}

// Cancel gives the selection back; the close box runs neither button, so in
// an update the cursor stays at the start of the contents page.
void frmAddContent::CommandButton2_Click() {
  if (savedSelection_) savedSelection_->Select();
  Unload();
}

void frmAddContent::PrepareUpdate() {
  word::Document& doc = App().ActiveDocument();
  word::Selection& sel = App().Selection();
  auto report = [this](const word::Error& e) { App().Platform().MsgBox(e.Description()); };
  bool titleLost = false;
  word::RunSteps(
      {
          [&] { GoToPart(doc, SectionRole::Contents); },
          [&] {
            word::Paragraphs paragraphs = CurrentSection(doc).Range().Paragraphs();
            titleLost = paragraphs.Count() == 1;
            if (!titleLost) return;
            paragraphs.Item(1).Range().Select();
            sel.Collapse(word::wd::kCollapseStart);
          },
      },
      report);
  if (titleLost) word::RunSteps(ContentsPageTitleSteps(App()), report);
  word::RunSteps(
      {
          [&] {
            // Only the page's own tables go; one the user placed elsewhere stays.
            const word::Range page = PartRange(doc, SectionRole::Contents);
            word::TablesOfContents tables = doc.TablesOfContents();
            for (int i = tables.Count(); i >= 1; --i) {
              if (OnContentsPage(tables.Item(i), page)) tables.Item(i).Delete();
            }
          },
          [&] {
            GoToPart(doc, SectionRole::Contents);
            CurrentSection(doc).Range().Paragraphs().Item(2).Range().Select();
            sel.Collapse(word::wd::kCollapseStart);
          },
      },
      report);
}

void frmAddContent::AddTables() {
  word::Document& doc = App().ActiveDocument();
  word::Selection& sel = App().Selection();
  auto depth = [this](const char16_t* box, const char16_t* list) {
    if (!Controls<word::CheckBox>(box).Value()) return 0;
    const Text& text = Controls<word::ComboBox>(list).Text();
    return text.empty() ? 0 : text.back() - u'0';
  };
  auto add = [&](const Text& styles) {
    doc.TablesOfContents().Add(sel.Range(), styles, false, true, true, true);
  };
  auto report = [this](const word::Error& e) { App().Platform().MsgBox(e.Description()); };
  std::vector<word::Step> steps{
      [&] { add(ContentsStyleList(depth(u"ChkT", u"CmbT"), depth(u"ChkFT", u"CmbFt"))); },
      [&] { sel.Collapse(word::wd::kCollapseEnd); },
  };
  for (const CaptionList& list : kCaptionLists) {
    steps.push_back([&, list] {
      if (Controls<word::CheckBox>(list.box).Value()) add(Text(list.style) + u",1");
    });
    steps.push_back([&] { sel.Collapse(word::wd::kCollapseEnd); });
  }
  word::RunSteps(steps, report);
}

void frmAddContent::CommandButton1_Click() {
  word::Document& doc = App().ActiveDocument();
  word::TryStep(
      [&] {
        component::BusyBracket busy(ModuleOf(services_));
        if (updateMode_) {
          PrepareUpdate();
        } else {
          InsertContentsPage(ModuleOf(services_));
          if (!PartPresent(doc, SectionRole::Contents)) return;
        }
        AddTables();
        // From here on nothing is reported, so that the closing steps run.
        const auto& info = InfoOf(OptionalPage::Contents);
        word::RunSteps({
            [&] {
              const word::Range page = PartRange(doc, SectionRole::Contents);
              word::TablesOfContents tables = doc.TablesOfContents();
              for (int i = 1; i <= tables.Count(); ++i) {
                if (OnContentsPage(tables.Item(i), page)) tables.Item(i).SetTabLeader(kMiddleDotLeader);
              }
            },
            [&] { services_.setInsertItemState(info.pageWord, info.insertTag, true, kUpdateContentsCaption); },
            [&] { services_.setInsertItemState(info.pageWord, info.deleteTag, true, u""); },
        });
      },
      [this](const word::Error& e) { App().Platform().MsgBox(e.Description()); });
  word::TryStep([this] { Unload(); });
}

}  // namespace structure
