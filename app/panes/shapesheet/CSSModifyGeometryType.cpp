/*
 * Lets the user pick one segment kind for a geometry row. The table pairs each radio button's
 * window ID with its kind and sets the order on screen; GetKind and ButtonOf search it in opposite
 * directions, from the chosen button to the kind and from a kind to its button.
 */
#include "app/panes/shapesheet/CSSModifyGeometryType.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/geometry/DGPathSegType.h"
#include "model/shapesheet/ShapeSheetBlocks.h"

namespace {

struct KindButton {
  int id;
  DGPathSegType kind;
};
constexpr std::array<KindButton, 8> kKindButtons = {{
    {8182, ePathSegMoveTo},
    {8179, ePathSegLineTo},
    {8184, ePathSegCurveTo},
    {8185, ePathSegArcTo},
    {8186, ePathSegEllipticalArcTo},
    {8187, ePathSegInfiniteLine},
    {8188, ePathSegEllipse},
    {8189, ePathSegArcTo2},
}};

}  // namespace

CSSModifyGeometryType::CSSModifyGeometryType(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Shell::kSheetRowKindTitle)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Shell::kSheetRowKindPrompt)),
             wxSizerFlags().Border());
  for (const KindButton& entry : kKindButtons) {
    // The first button opens the group and those after it join, so choosing one clears the others.
    // The address comparison picks out the first table entry.
    const long style = &entry == kKindButtons.data() ? wxRB_GROUP : 0;
    auto* button = new wxRadioButton(this, entry.id, sheet_blocks::SegmentLabel(entry.kind), wxDefaultPosition,
                                     wxDefaultSize, style);
    sizer->Add(button, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
  }
  // ButtonOf looks the window up by ID, so this has to follow the loop that creates the buttons.
  ButtonOf(ePathSegMoveTo)->SetValue(true);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
  SetSizerAndFit(sizer);
}

int CSSModifyGeometryType::GetKind() const {
  for (const KindButton& entry : kKindButtons)
    if (ButtonOf(entry.kind)->GetValue()) return entry.kind;
  return ePathSegMoveTo;
}

wxRadioButton* CSSModifyGeometryType::ButtonOf(int kind) const {
  for (const KindButton& entry : kKindButtons)
    if (entry.kind == kind) return dynamic_cast<wxRadioButton*>(FindWindow(entry.id));
  return nullptr;
}
