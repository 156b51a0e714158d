#pragma once
// The page setups of a standard: the standard page of the front matter and body,
// and the cover's and back cover's own pages. Lengths in millimetres; an empty
// field is left as the section has it.
#include <optional>
#include <vector>

#include "word/model/steps.h"

namespace word {
class Document;
}

namespace structure {

struct PageLayout {
  float topMargin, bottomMargin, leftMargin, rightMargin;
  float headerDistance, footerDistance;
  std::optional<int> tray;  // first and other pages' tray
  int sectionStart;
  std::optional<bool> suppressEndnotes;
  std::optional<bool> mirrorMargins;
  float linesPage;
};

PageLayout StandardPageLayout(bool doubleSided);
PageLayout CoverPageLayout();
PageLayout BackCoverPageLayout();

// One step per property set on the page setup of the section that holds the
// selection, in the order the properties are written: grid last, after the
// page size and margins.
std::vector<word::Step> PageSetupSteps(word::Document& doc, const PageLayout& layout);

}  // namespace structure
