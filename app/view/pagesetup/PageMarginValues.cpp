/*
 * Copies the document's page margins into dialog values and writes them back, each margin only if
 * it passes a limit taken from the smallest pages.
 */
#include "app/view/pagesetup/PageMarginValues.h"

#include <algorithm>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/DGUnits.h"

namespace {

// Where the search for the smallest page side starts.
constexpr float kNoPageSide = 1000000;

}  // namespace

PageMarginValues PageMarginValues::Shown(const DocConfig& settings) {
  return {settings.PageMarginLeft, settings.PageMarginRight, settings.PageMarginTop, settings.PageMarginBottom,
          static_cast<int>(settings.PageMarginUnit)};
}

bool PageMarginValues::Apply(DGDocument& document) const {
  if (!document.GetActivePage()) return false;
  // The two sides are searched separately, so the limits can come from different pages.
  float narrowest = kNoPageSide, lowest = kNoPageSide;
  for (int i = 0; i < document.GetPagesCount(); ++i) {
    const DGPage* page = document.GetPageByIndex(i);
    narrowest = std::min(narrowest, page->GetWidth());
    lowest = std::min(lowest, page->GetHeight());
  }
  DocConfig& settings = document.GetDocConfig();
  settings.PageMarginUnit = static_cast<unsigned>(unit);
  const auto take = [this](float& stored, float margin, float side) {
    // The margin is converted to pixels before the comparison. With a narrowest page of 1000
    // pixels the limit is 200: a left margin of 150 pixels is stored, one of 250 leaves the old
    // number.
    if (margin >= 0 && GetPixelValue(margin, unit) < kLargestShare * side) stored = margin;
  };
  take(settings.PageMarginLeft, left, narrowest);
  take(settings.PageMarginRight, right, narrowest);
  take(settings.PageMarginTop, top, lowest);
  take(settings.PageMarginBottom, bottom, lowest);
  return true;
}
