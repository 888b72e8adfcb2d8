/*
 * Copies the ruler and grid settings of a page and its document into plain values, changes them
 * from list entries and typed text, and writes them back in one go. Nothing reaches the page or
 * the document before Apply, so dropping the values leaves both as they were. ChooseUnit
 * overwrites the subdivisions, so a count typed before the unit is chosen is lost.
 */
#include "app/view/pagesetup/RulerGridValues.h"

#include <algorithm>
#include <iterator>

#include "app/view/CEditorView.h"
#include "app/view/pagesetup/TypedNumbers.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"

namespace {

// The subdivision count above which a typed count becomes the most.
constexpr int kLargestTypedCount = 11;

}  // namespace

RulerGridValues RulerGridValues::Shown(DGDocument& document, const DGPage& page) {
  RulerGridValues values;
  values.unit = page.GetPageUnit();
  values.style = page.GetGridStyle();
  values.color = page.GetGridColor();
  values.space = page.GetGridSpace();
  values.subdivisions = page.GetGridSubdivisions();
  values.showGrid = document.GetDocConfig().ShowGrid;
  values.showRuler = document.GetDocConfig().ShowRuler;
  return values;
}

// A style outside the list only shows as the third entry; the stored style keeps its number until
// an entry is chosen, and Apply writes that number back.
int RulerGridValues::StyleEntry(int style) {
  if (style == kStyles[0]) return 0;
  if (style == kStyles[1]) return 1;
  return 2;
}

void RulerGridValues::ChooseStyleEntry(int entry) {
  if (entry < 0 || entry >= static_cast<int>(std::size(kStyles))) return;
  style = kStyles[entry];
}

void RulerGridValues::ChooseUnit(int newUnit) {
  unit = newUnit;
  if (newUnit == DGUnit_YD || newUnit == DGUnit_FT || newUnit == DGUnit_IN)
    subdivisions = 4;
  else if (newUnit == DGUnit_PT || newUnit == DGUnit_PIXEL)
    subdivisions = 10;
  else
    subdivisions = 2;
}

void RulerGridValues::TypeSpace(std::wstring_view text) {
  const float typed = TypedNumbers::LeadingDecimal(text);
  // A text without digits reads as 0, so an edit emptied while typing keeps the last space.
  if (!(typed > 0)) return;
  space = std::min(typed, kLargestSpace);
}

void RulerGridValues::TypeSubdivisions(std::wstring_view text) {
  const int typed = TypedNumbers::LeadingWhole(text);
  // Typing 11 keeps 11, while 12 or 500 gives 12; an empty text reads as 0 and gives 1.
  subdivisions = typed > kLargestTypedCount ? kMostSubdivisions : std::max(typed, kFewestSubdivisions);
}

void RulerGridValues::Apply(DGDocument& document, DGPage& page, DGView* view) const {
  page.SetPageUnit(unit, true);
  document.GetDocConfig().ShowGrid = showGrid;
  document.GetDocConfig().ShowRuler = showRuler;
  page.SetGrid(style, color, space, subdivisions);
  // The values are stored even without a view.
  if (!view) return;
  view->CenterView();
  view->RefreshPageInfo(CEditorView::kRefreshPageUnit);
}
