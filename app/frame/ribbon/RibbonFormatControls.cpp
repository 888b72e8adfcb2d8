/*
 * Copies the selected item's fill colour, line colour, line weight and dash into the ribbon's
 * buttons and galleries. The item is only read; the controls are found by command id, so copies in
 * several categories change together.
 */
#include "app/frame/ribbon/RibbonFormatControls.h"

#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/shell/CommandIds.h"
#include "app/view/GalleryFormats.h"
#include "model/core/DGItem.h"

namespace {

// The colour as the buttons show it: opaque.
wxColour ButtonColour(const Paint& paint) {
  // A button shows a single colour, so the one at position 0 stands for the whole paint; its alpha
  // is dropped.
  const Gdiplus::Color colour = paint.GetColorAt(0).ToColor();
  return {colour.GetR(), colour.GetG(), colour.GetB()};
}

void SetButtonColours(wxWindow& ribbon, int id, const wxColour& colour) {
  ForEachRibbonElement<CRibbonColorButton>(ribbon, id,
                                           [&colour](CRibbonColorButton& button) { button.SetColor(colour); });
}

// A position beyond the entries, -1 included, selects none.
void SelectGalleryPositions(wxWindow& ribbon, int id, int position) {
  ForEachRibbonElement<CRibbonListButton>(ribbon, id,
                                          [position](CRibbonListButton& gallery) { gallery.SelectPosition(position); });
}

}  // namespace

void UpdateRibbonFormatControls(DGItem* item, wxWindow& ribbon) {
  if (!item || item->GetObjectType() == eObjMulSel) return;
  const ShapeFormat& format = item->GetFormat();
  const LineFormat& line = item->GetLineFormat();
  SetButtonColours(ribbon, CommandIds::kFillColorButton, ButtonColour(format.m_fill));
  SetButtonColours(ribbon, CommandIds::kLineColorButton, ButtonColour(line.m_paint));
  // The index in the table is used as the gallery position, so the gallery's entries must keep the
  // table's order.
  for (size_t i = 0; i < kGalleryLineWeights.size(); ++i)
    if (line.m_weight == kGalleryLineWeights[i]) {
      SelectGalleryPositions(ribbon, CommandIds::kLineWeightGallery, static_cast<int>(i));
      break;
    }
  // Dash ids count from 1 and positions from 0: id 3 selects position 2, and id 0 gives -1.
  SelectGalleryPositions(ribbon, CommandIds::kLineDashGallery, line.m_dash.GetID() - 1);
}
