#include "app/frame/ribbon/RibbonFormatControls.h"

#include <array>
#include <functional>

#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/shell/CommandIds.h"
#include "model/core/DGItem.h"

namespace {

// The line weights of the weight gallery's entries, in points.
constexpr std::array<float, 9> kLineWeights{0.25f, 0.75f, 1, 1.5f, 2, 3, 4, 5, 6};

void ForEachWithId(wxWindow& root, int id, const std::function<void(wxWindow&)>& apply) {
  for (wxWindow* child : root.GetChildren()) {
    if (child->GetId() == id) apply(*child);
    ForEachWithId(*child, id, apply);
  }
}

// The colour as the buttons show it: opaque.
wxColour ButtonColour(const Paint& paint) {
  const Gdiplus::Color colour = paint.GetColorAt(0).ToColor();
  return {colour.GetR(), colour.GetG(), colour.GetB()};
}

void SetButtonColours(wxWindow& ribbon, int id, const wxColour& colour) {
  ForEachWithId(ribbon, id, [&colour](wxWindow& window) {
    if (auto* button = dynamic_cast<CRibbonColorButton*>(&window)) button->SetColor(colour);
  });
}

// A position beyond the entries, -1 included, selects none.
void SelectGalleryPositions(wxWindow& ribbon, int id, int position) {
  ForEachWithId(ribbon, id, [position](wxWindow& window) {
    auto* gallery = dynamic_cast<CRibbonListButton*>(&window);
    if (!gallery) return;
    const bool listed = position >= 0 && static_cast<unsigned>(position) < gallery->GetCount();
    gallery->SetSelection(listed ? gallery->GetItem(static_cast<unsigned>(position)) : nullptr);
  });
}

}  // namespace

void UpdateRibbonFormatControls(DGItem* item, wxWindow& ribbon) {
  if (!item || item->GetObjectType() == eObjMulSel) return;
  const ShapeFormat& format = item->GetFormat();
  const LineFormat& line = item->GetLineFormat();
  SetButtonColours(ribbon, CommandIds::kFillColorButton, ButtonColour(format.m_fill));
  SetButtonColours(ribbon, CommandIds::kLineColorButton, ButtonColour(line.m_paint));
  for (size_t i = 0; i < kLineWeights.size(); ++i)
    if (line.m_weight == kLineWeights[i]) {
      SelectGalleryPositions(ribbon, CommandIds::kLineWeightGallery, static_cast<int>(i));
      break;
    }
  SelectGalleryPositions(ribbon, CommandIds::kLineDashGallery, line.m_dash.GetID() - 1);
}
