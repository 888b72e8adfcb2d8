// The rulers around the drawing view: the record of the page's place, unit
// and zoom they draw from, sent whenever the view scrolls, zooms or resizes.
#include "app/view/CEditorView.h"
#include "app/view/ruler/DGRuler.h"
#include "app/view/ruler/RulerInfo.h"
#include "model/document/page/DGPage.h"

void CEditorView::ScrollToPosition(Gdiplus::Point position) {
  DGView::ScrollToPosition(position);
  UpdateRulers();
}

void CEditorView::UpdateRulers() {
  DGPage* page = GetActivePage();
  if (!m_pRulers || !page) return;
  RulerInfo record;
  record.mode = RulerInfo::kRepaint;
  record.unit = page->GetPageUnit();
  const Gdiplus::Point scroll = GetScrollPosition();
  record.scrollX = scroll.X;
  record.scrollY = scroll.Y;
  CRect client = DGView::GetClientRect();
  ClientToDoc(client);
  record.clientLeft = client.left;
  record.clientTop = client.top;
  record.clientRight = client.right;
  record.clientBottom = client.bottom;
  // The total size places page zero, so it comes first.
  const Gdiplus::Size total = page->GetPageTotalSize();
  const Gdiplus::PointF origin = page->GetTopLeftPt();
  const float zoom = page->GetDZFactor();
  record.pageX = origin.X;
  record.pageY = origin.Y;
  record.pageWidth = page->GetWidth() * zoom;
  record.pageHeight = page->GetHeight() * zoom;
  record.totalWidth = total.Width;
  record.totalHeight = total.Height;
  record.zoom = zoom;
  m_pRulers->UpdateRulers(record);
}
