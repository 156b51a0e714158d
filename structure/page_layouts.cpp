#include "structure/page_layouts.h"

#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/units.h"

namespace structure {

namespace {

constexpr float kA4Width = 210;
constexpr float kA4Height = 297;
constexpr float kCharsPerLine = 45;
constexpr int kPortrait = 0;
constexpr int kAlignTop = 0;
constexpr int kDefaultTray = 0;

}  // namespace

PageLayout StandardPageLayout(bool doubleSided) {
  return {31.5f, 23, 25, 20, 24, 17.5f, std::nullopt, word::wd::kSectionNewPage,
          std::nullopt, doubleSided, 43};
}

PageLayout CoverPageLayout() {
  return {9, 20, 25, 15, 0, 0, kDefaultTray, word::wd::kSectionNewPage, false, std::nullopt, 47};
}

PageLayout BackCoverPageLayout() {
  return {25, 24, 20, 20, 0, 0, kDefaultTray, word::wd::kSectionEvenPage, false, std::nullopt, 47};
}

std::vector<word::Step> PageSetupSteps(word::Document& doc, const PageLayout& l) {
  // Each step takes the selection's page setup afresh, as each statement of a
  // With block on the selection would act on the section it then holds.
  auto on = [&doc](auto set) -> word::Step {
    return [&doc, set] {
      word::PageSetup ps = doc.Selection().PageSetup();
      set(ps);
    };
  };
  auto mm = [](float v) { return word::MillimetersToPoints(v); };
  std::vector<word::Step> steps{
      on([](word::PageSetup& ps) { ps.SetLineNumberingActive(0); }),
      on([](word::PageSetup& ps) { ps.SetOrientation(kPortrait); }),
      on([v = mm(l.topMargin)](word::PageSetup& ps) { ps.SetTopMargin(v); }),
      on([v = mm(l.bottomMargin)](word::PageSetup& ps) { ps.SetBottomMargin(v); }),
      on([v = mm(l.leftMargin)](word::PageSetup& ps) { ps.SetLeftMargin(v); }),
      on([v = mm(l.rightMargin)](word::PageSetup& ps) { ps.SetRightMargin(v); }),
      on([v = mm(0)](word::PageSetup& ps) { ps.SetGutter(v); }),
      on([v = mm(l.headerDistance)](word::PageSetup& ps) { ps.SetHeaderDistance(v); }),
      on([v = mm(l.footerDistance)](word::PageSetup& ps) { ps.SetFooterDistance(v); }),
      on([v = mm(kA4Width)](word::PageSetup& ps) { ps.SetPageWidth(v); }),
      on([v = mm(kA4Height)](word::PageSetup& ps) { ps.SetPageHeight(v); }),
  };
  if (l.tray) {
    steps.push_back(on([v = *l.tray](word::PageSetup& ps) { ps.SetFirstPageTray(v); }));
    steps.push_back(on([v = *l.tray](word::PageSetup& ps) { ps.SetOtherPagesTray(v); }));
  }
  steps.push_back(on([v = l.sectionStart](word::PageSetup& ps) { ps.SetSectionStart(v); }));
  steps.push_back(on([](word::PageSetup& ps) { ps.SetOddAndEvenPagesHeaderFooter(1); }));
  steps.push_back(on([](word::PageSetup& ps) { ps.SetDifferentFirstPageHeaderFooter(0); }));
  steps.push_back(on([](word::PageSetup& ps) { ps.SetVerticalAlignment(kAlignTop); }));
  if (l.suppressEndnotes)
    steps.push_back(
        on([v = *l.suppressEndnotes](word::PageSetup& ps) { ps.SetSuppressEndnotes(v ? 1 : 0); }));
  if (l.mirrorMargins)
    steps.push_back(
        on([v = *l.mirrorMargins](word::PageSetup& ps) { ps.SetMirrorMargins(v ? 1 : 0); }));
  steps.push_back(on([](word::PageSetup& ps) { ps.SetTwoOnOne(0); }));
  steps.push_back(on([](word::PageSetup& ps) { ps.SetGutterOnTop(0); }));
  steps.push_back(on([](word::PageSetup& ps) { ps.SetCharsLine(kCharsPerLine); }));
  steps.push_back(on([v = l.linesPage](word::PageSetup& ps) { ps.SetLinesPage(v); }));
  return steps;
}

}  // namespace structure
