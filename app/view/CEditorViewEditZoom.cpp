// Text typed below 100 % is hard to read and hard to place: editing a text
// block or a table cell zooms the page to 100 % around it, and the end of
// the editing brings back the zoom and the place the user had.
#include "app/view/CEditorView.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"

using Gdiplus::RectF;

namespace {

// Zooms this close below 100 % are taken as 100 %: a block zooms only
// beyond it, a cell from it on.
constexpr float kEditZoomTolerance = 0.001f;

}  // namespace

void CEditorView::ZoomForEditing(RectF edited, EditedBox kind) {
  DGPage* page = GetActivePage();
  if (!page) return;
  const float zoom = page->GetUserZoomFactor();
  const float below = 1 - zoom;
  if (kind == EditedBox::kText ? below <= kEditZoomTolerance : below < kEditZoomTolerance) {
    ViewInvalidateShapes(edited, true, true, false);
    return;
  }
  m_viewBeforeEditing = ViewBeforeEditing{zoom, page->GetScrollPoint()};
  page->Zoom(1);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  if (!edited.IsEmptyArea())
    ScrollPagePointToCentre(*page, {edited.X + edited.Width / 2, edited.Y + edited.Height / 2});
  RefreshPageInfo(kRefreshZoom);
}

void CEditorView::RestoreEditingZoom(RectF edited) {
  DGPage* page = GetActivePage();
  if (!page) return;
  if (!m_viewBeforeEditing) {
    if (!edited.IsEmptyArea()) ViewInvalidateShapes(edited, true, true, false);
    return;
  }
  page->Zoom(m_viewBeforeEditing->zoom);
  page->SetScrollPoint(m_viewBeforeEditing->scroll);
  m_viewBeforeEditing.reset();
  RefreshPageInfo(kRefreshZoom);
  SetFocus();
}
