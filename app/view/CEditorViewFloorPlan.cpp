// The floor-plan tab's commands: the drawing scale and the wall thickness
// typed into the tab's edits, the dimension precision and when floor-plan
// texts show. The edits are read and written where the ribbon holds them.
#include <wx/textctrl.h>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/RibbonControl.h"
#include "app/view/events/ActiveItemEvent.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/tools/DGTool.h"
#include "model/tools/FloorPlanEdits.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/core/Numbers.h"

namespace {

// The help topic of the scale's apply button and the scale step's name.
constexpr const char* kDrawingScaleTopic = "drawingscale.htm";
// Passed as the last argument of GetShapeByType: the search inside selected shapes uses this one,
// the search of a whole layer the other.
constexpr int kInnermost = 0;
constexpr int kOutermost = 1;
// Floor-plan texts on every shape, or on selected shapes only.
constexpr int kTextsAlways = 1;
constexpr int kTextsWhenSelected = 0;
// The document's diagram-kind flag of floor plans.
constexpr int kFloorPlanKind = 4;

// The ribbon's edit of the id in the view's top-level window; null when
// the window shows no such edit.
wxTextCtrl* RibbonEdit(wxWindow& view, int id) { return FindRibbonControl<wxTextCtrl>(view, id); }

std::string Utf8(const wxTextCtrl& edit) { return edit.GetValue().utf8_string(); }

// Any id but the "always" command counts as "when selected", so a third command bound to these
// handlers would need its own case here. The result is compared directly with the page's stored
// mode.
int TextsModeOf(int command) {
  return command == CommandIds::kShowFloorPlanTextsAlways ? kTextsAlways : kTextsWhenSelected;
}

}  // namespace

void CEditorView::BindFloorPlanCommands() {
  using namespace CommandIds;
  Bind(wxEVT_MENU, &CEditorView::OnDrawingScaleEdit, this, kDrawingScaleEdit);
  Bind(wxEVT_MENU, &CEditorView::OnDrawingScale, this, kDrawingScale);
  Bind(wxEVT_MENU, &CEditorView::OnWallThicknessEdit, this, kWallThicknessEdit);
  Bind(wxEVT_MENU, &CEditorView::OnWallThicknessSelected, this, kWallThicknessSelected);
  Bind(wxEVT_MENU, &CEditorView::OnWallThicknessAll, this, kWallThicknessAll);
  // The menu's own id is part of this range, but the update range below starts one id later, so
  // the menu entry itself gets no check mark from here.
  Bind(wxEVT_MENU, &CEditorView::OnDimensionPrecision, this, kDimensionPrecisionMenu, kDimensionPrecisionLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateDimensionPrecision, this, kDimensionPrecisionMenu + 1,
       kDimensionPrecisionLast);
  for (const int command : {kShowFloorPlanTextsAlways, kShowFloorPlanTextsSelected}) {
    Bind(wxEVT_MENU, &CEditorView::OnShowFloorPlanTexts, this, command);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateShowFloorPlanTexts, this, command);
  }
}

// Runs when a scale is typed. The parsed scale is written back, so the edit shows the number
// really applied, and the shown wall thickness is converted to it before the page changes.
void CEditorView::OnDrawingScaleEdit(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  wxTextCtrl* scaleEdit = RibbonEdit(*this, CommandIds::kDrawingScaleEdit);
  if (!page || !scaleEdit) return;
  const float scale = FloorPlanEdits::ScaleFromText(Utf8(*scaleEdit));
  scaleEdit->ChangeValue(Platform::FormatGeneral(scale));
  if (wxTextCtrl* thickness = RibbonEdit(*this, CommandIds::kWallThicknessEdit)) {
    // The page must still hold its old scale here, as the conversion goes from GetHpScale() to the
    // new one. After ApplyDrawingScale both would be the same scale.
    const std::string shown =
        FloorPlanEdits::RescaledThickness(Utf8(*thickness), page->GetHpScale(), scale, page->GetPageUnitStr());
    thickness->ChangeValue(wxString::FromUTF8(shown));
  }
  ApplyDrawingScale(*page, scale);
}

// Applies the scale as it stands in the edit. Unlike OnDrawingScaleEdit, it rewrites neither the
// scale nor the thickness text. The help topic shows even without a page.
void CEditorView::OnDrawingScale(wxCommandEvent&) {
  ShowHelpTopic(kDrawingScaleTopic);
  DGPage* page = GetActivePage();
  wxTextCtrl* scaleEdit = RibbonEdit(*this, CommandIds::kDrawingScaleEdit);
  if (page && scaleEdit) ApplyDrawingScale(*page, FloorPlanEdits::ScaleFromText(Utf8(*scaleEdit)));
}

// When SetScale reports false, nobody is told and nothing is repainted.
void CEditorView::ApplyDrawingScale(DGPage& page, float scale) {
  if (!FloorPlanEdits::SetScale(page, scale, TextIds::Steps::kScale)) return;
  TellActiveItemEdited();
  ViewInvalidateClient(kRepaintPage, true, false);
}

// A selection in which no wall is found counts like no selection: the typed thickness then goes to
// the walls of the active layer.
void CEditorView::OnWallThicknessEdit(wxCommandEvent&) {
  std::vector<DGItem*> walls = SelectedWalls();
  if (walls.empty()) walls = LayerWalls();
  ApplyWallThickness(walls, true);
}

// There is no fallback to the layer here: without selected walls the list passed on is empty.
void CEditorView::OnWallThicknessSelected(wxCommandEvent&) { ApplyWallThickness(SelectedWalls(), false); }

void CEditorView::OnWallThicknessAll(wxCommandEvent&) { ApplyWallThickness(LayerWalls(), false); }

// The typed text becomes a real thickness first and then a page thickness, which the walls take.
// With rewrite set, the edit is put into its standard form even if no wall changes afterwards.
void CEditorView::ApplyWallThickness(const std::vector<DGItem*>& walls, bool rewrite) {
  DGPage* page = GetActivePage();
  wxTextCtrl* edit = RibbonEdit(*this, CommandIds::kWallThicknessEdit);
  if (!page || !edit) return;
  const double real = FloorPlanEdits::RealThickness(*page, edit->GetValue().ToStdWstring());
  if (rewrite) edit->ChangeValue(FloorPlanEdits::ThicknessText(*page, real));
  if (!FloorPlanEdits::SetWallThickness(*page, walls, FloorPlanEdits::PageThickness(*page, real))) return;
  // The active tool refreshes its control points from the changed walls before the repaint is
  // asked for.
  if (DGToolSet* tools = GetToolSet(); tools && tools->GetActiveTool())
    tools->GetActiveTool()->UpdateOperatingCpts(false);
  ViewInvalidateClient(kRepaintPage, true, false);
  TellActiveItemEdited();
}

// A multiple selection is first opened into its members, any other active item stands alone. A
// member that is a wall is taken itself and not searched; other members are searched for walls
// inside them. The loop relies on GetShapeByType adding to the list: one selected wall and a group
// with two found walls should give three.
std::vector<DGItem*> CEditorView::SelectedWalls() {
  DGItem* active = GetActiveObj();
  std::vector<DGItem*> selected;
  if (active && active->GetObjectType() == eObjMulSel)
    static_cast<DGMulSel*>(active)->GetObjectVector(selected);
  else if (active)
    selected.push_back(active);
  std::vector<DGItem*> walls;
  for (DGItem* item : selected) {
    if (ShapeKinds::Of(*item) == ShapeKinds::kWall)
      walls.push_back(item);
    else
      item->GetShapeByType(walls, ShapeKinds::kWall, kInnermost);
  }
  return walls;
}

// Empty without a page or an active layer.
std::vector<DGItem*> CEditorView::LayerWalls() {
  std::vector<DGItem*> walls;
  DGPage* page = GetActivePage();
  if (DGLayer* layer = page ? page->GetActiveLayer() : nullptr)
    layer->GetShapeByType(walls, ShapeKinds::kWall, kOutermost);
  return walls;
}

void CEditorView::OnDimensionPrecision(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page) return;
  const Gdiplus::RectF area =
      FloorPlanEdits::SetDimensionPrecision(*page, FloorPlanEdits::PrecisionCode(event.GetId()));
  // An empty area means there is nothing to redraw.
  if (!area.IsEmptyArea()) ViewInvalidateShapes(area, true, true, false);
}

void CEditorView::OnUpdateDimensionPrecision(wxUpdateUIEvent& event) {
  if (DGPage* page = GetActivePage())
    event.Check(page->GetHpPrecision() == FloorPlanEdits::PrecisionCode(event.GetId()));
}

void CEditorView::OnShowFloorPlanTexts(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  const int mode = TextsModeOf(event.GetId());
  // Choosing the mode already set leaves the page untouched and saves a repaint.
  if (!page || page->GetHpDispMode() == mode) return;
  page->SetHpDispMode(mode);
  ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::OnUpdateShowFloorPlanTexts(wxUpdateUIEvent& event) {
  const DGPage* page = GetActivePage();
  event.Check(page && page->GetHpDispMode() == TextsModeOf(event.GetId()));
}

// ChangeValue sends no text event, unlike SetValue, so showing the page's scale isn't taken for
// typing.
void CEditorView::ShowDrawingScale() {
  DGPage* page = GetActivePage();
  wxTextCtrl* edit = RibbonEdit(*this, CommandIds::kDrawingScaleEdit);
  if (page && edit) edit->ChangeValue(Platform::FormatGeneral(page->GetHpScale()));
}

// The edit keeps its text unless the item is a wall with a "WallT" property and the document is a
// floor plan. The kind is tested as one bit of the mask: 6 (4 + 2) passes, 3 (2 + 1) doesn't.
void CEditorView::ShowWallThickness(DGItem& item) {
  DGPage* page = GetActivePage();
  const DGProperty* thickness = item.GetPropertySheet().GetByName("WallT", true);
  wxTextCtrl* edit = RibbonEdit(*this, CommandIds::kWallThicknessEdit);
  if (!page || !thickness || !edit || ShapeKinds::Of(item) != ShapeKinds::kWall ||
      (m_pEditorDoc->GetDocConfig().SolMask & kFloorPlanKind) == 0)
    return;
  edit->ChangeValue(wxString::FromUTF8(FloorPlanEdits::WallThicknessShown(*page, thickness->Value.ResultDouble())));
}

// Without an active item no event is sent.
void CEditorView::TellActiveItemEdited() {
  if (!GetActiveObj()) return;
  wxCommandEvent edited(EVT_ACTIVE_ITEM, GetId());
  TellTopLevelWindow(edited);
}
