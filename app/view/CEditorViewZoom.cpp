// The zoom commands of the drawing view (the zoom dialog among them),
// zooming to a rectangle or an item, jumping to a shape and the page's
// measuring unit. Zooming is no edit: it files no undo step, so undo after
// a zoom undoes the last edit.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CZoomDialog.h"
#include "app/view/ZoomScale.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/tools/DGTool.h"
#include "model/tools/PageSetupEdit.h"

using Gdiplus::PointF;

namespace {

// The room the fit-width zoom leaves, and the room beside a zoomed
// rectangle, in pixels.
constexpr float kFitWidthMargin = 10;
constexpr float kZoomToSizeMargin = 50;
// The zoom dialog's whole page leaves this much more room than fit page,
// and the zooms it may set lie above the first bound, up to the second.
constexpr int kDialogFitExtraMargin = 20;
constexpr float kSmallestDialogZoom = 0.01f;
constexpr float kLargestDialogZoom = 10;
// Smaller sides give no zoom.
constexpr float kSmallestSide = 1.1920929e-7f;
// The page units of the unit commands from kPageUnitFirst on; the first
// command, without a unit of its own, chooses millimetres.
constexpr int kMillimetres = 10001;
constexpr std::array<int, 9> kUnits = {kMillimetres, kMillimetres, 10002, 10003, 10008, 10005, 10004, 10007, 10006};

int RoundHalfAway(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void CEditorView::BindZoomCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnZoom, this, CommandIds::kZoomDialog, CommandIds::kZoomToDrawing);
  Bind(wxEVT_MENU, &CEditorView::OnPageUnit, this, CommandIds::kPageUnitFirst, CommandIds::kPageUnitLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdatePageUnit, this, CommandIds::kPageUnitFirst + 1,
       CommandIds::kPageUnitLast);
}

void CEditorView::OnZoom(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page) return;
  EndTextEditing();
  const CRect client = DGView::GetClientRect();
  const float scale = ::GetDPI().GetDevScale();
  switch (event.GetId()) {
    case CommandIds::kZoomDialog: {
      // The dialog's whole page leaves 40 pixels of the client area.
      const float whole =
          ZoomScale::FitPage(client.Width() - kDialogFitExtraMargin, client.Height() - kDialogFitExtraMargin,
                             page->GetWidth(), page->GetHeight(), scale);
      CZoomDialog dialog(this, page->GetUserZoomFactor(), whole);
      if (dialog.ShowModal() != wxID_OK) return;
      const float chosen = dialog.GetZoom();
      if (!(chosen > kSmallestDialogZoom && chosen <= kLargestDialogZoom)) return;
      page->Zoom(chosen);
      break;
    }
    case CommandIds::kZoom100:
      if (page->GetUserZoomFactor() == 1) return;
      page->Zoom(1);
      CenterView();
      break;
    case CommandIds::kZoomFitPage:
      FitPage();
      break;
    case CommandIds::kZoomFitWidth:
      page->Zoom((static_cast<float>(client.Width()) - kFitWidthMargin) / (page->GetWidth() * scale));
      CenterView();
      break;
    case CommandIds::kZoomIn:
    case CommandIds::kZoomOut:
      if (!StepZoom(event.GetId() == CommandIds::kZoomIn ? 1 : -1)) return;
      break;
    case CommandIds::kZoomToDrawing: {
      const Gdiplus::RectF drawing = page->GetOutline2(DGItem::kOutlinePainted);
      ZoomToSize(drawing.X, drawing.Y, drawing.Width, drawing.Height);
      return;
    }
    default:
      return;
  }
  RefreshPageInfo(kRefreshZoom);
}

// Zooming in past the slider's last position stays there; zooming out of
// a zoom beyond it does nothing.
bool CEditorView::StepZoom(int direction) {
  DGPage* page = GetActivePage();
  int position = ZoomScale::SliderPosition(page->GetUserZoomFactor()) + direction;
  if (direction > 0) position = std::min(position, ZoomScale::kSliderPositions);
  const std::optional<int> percent = ZoomScale::SliderPercent(position);
  if (!percent) return false;
  page->Zoom(static_cast<float>(*percent) * 0.01f);
  return true;
}

void CEditorView::ZoomToSize(float x, float y, float width, float height) {
  DGPage* page = GetActivePage();
  if (width <= kSmallestSide || height <= kSmallestSide || !page) return;
  const CRect client = DGView::GetClientRect();
  page->Zoom(std::min(static_cast<float>(client.Height()) / height,
                      (static_cast<float>(client.Width()) - kZoomToSizeMargin) / width) /
             ::GetDPI().GetDevScale());
  ScrollPageTo({x + width / 2, y + height / 2});
  RefreshPageInfo(kRefreshZoom);
}

void CEditorView::ScrollPageTo(PointF centre) {
  DGPage* page = GetActivePage();
  page->GetPageTotalSize();  // places the page's origin for the zoom
  const float d = page->GetDZFactor();
  const PointF origin = page->GetTopLeftPt();
  const CRect client = DGView::GetClientRect();
  page->SetScrollPoint({RoundHalfAway(centre.X * d + origin.X - static_cast<float>(client.Width() / 2)),
                        RoundHalfAway(centre.Y * d + origin.Y - static_cast<float>(client.Height() / 2))});
}

void CEditorView::ZoomView(DGItem* item, float zoom) {
  DGPage* page = GetActivePage();
  if (!m_pEditorDoc || !page || !item) return;
  page->Zoom(zoom);
  ScrollPageTo(item->GetCenterPt());
  RefreshPageInfo(kRefreshZoom);
}

// A missing page or shape changes nothing, the active page included.
void CEditorView::GotoShape(int shapeId, int pageId) {
  if (!m_pEditorDoc || pageId <= 0 || shapeId < 0) return;
  DGPage* page = m_pEditorDoc->GetPageByID(static_cast<unsigned long>(pageId));
  DGObject* object = page ? page->GetObjectByID(static_cast<unsigned long>(shapeId)) : nullptr;
  DGItem* item = object ? object->ObjToItem() : nullptr;
  if (!item) return;
  if (page != GetActivePage()) m_pEditorDoc->SetActivePage(page);
  ScrollPageTo(item->GetCenterPt());
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->SelectObject(item);
  RefreshPageInfo(kRefreshZoom);
}

// Choosing the unit the page has already still files a step.
void CEditorView::OnPageUnit(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page || !m_pEditorDoc) return;
  PageSetupEdit::SetUnit(*m_pEditorDoc, *page, kUnits[event.GetId() - CommandIds::kPageUnitFirst]);
  CenterView();
  RefreshPageInfo(kRefreshPageUnit);
}

void CEditorView::OnUpdatePageUnit(wxUpdateUIEvent& event) {
  const DGPage* page = GetActivePage();
  if (page) event.Check(page->GetPageUnit() == kUnits[event.GetId() - CommandIds::kPageUnitFirst]);
}
