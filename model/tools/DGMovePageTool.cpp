#include "model/tools/DGMovePageTool.h"

#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"

using Gdiplus::Point;
using Gdiplus::PointF;

namespace {

// The closed hand shown while the page is held.
constexpr DGCursor_Style kCursorHandHolding = 3;

}  // namespace

DGMovePageTool::DGMovePageTool(DGToolSet* toolSet) : DGTool(toolSet, eToolMovePage) {}

bool DGMovePageTool::SetActive() { return SetActiveTakingSelection(); }

void DGMovePageTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() != kOperateReady) return;
  DGView* view = GetView();
  if (!view) return;
  SetToolOperating(true);
  SetLastPoint(point);
  m_pressScroll = view->GetScrollPosition();
}

void DGMovePageTool::MouseMove(PointF point, unsigned keys) {
  DGView* view = GetView();
  if (!view) return;
  if (IsToolOperating() && GetActivePage()) ScrollBy(point);
  view->UpdateCursor(GetCursorStyle(point, keys));
}

// The press point stays the reference for the whole drag, so every step
// scrolls from the position saved at the press; the halves truncate
// toward zero.
void DGMovePageTool::ScrollBy(PointF point) {
  DGView* view = GetView();
  const PointF press = GetLastPoint();
  const int dx = static_cast<int>(point.X - press.X);
  const int dy = static_cast<int>(point.Y - press.Y);
  view->ScrollToPosition(Point(m_pressScroll.X - dx / 2, m_pressScroll.Y - dy / 2));
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateClient(DGView::kRepaintPage, true);
}

void DGMovePageTool::LButtonUp(PointF /*point*/, unsigned /*keys*/) { SetToolOperating(false); }

void DGMovePageTool::LButtonDblClk(PointF /*point*/, unsigned /*keys*/) { SetOperateState(kOperateReady); }

DGCursor_Style DGMovePageTool::GetCursorStyle(PointF point, unsigned keys) {
  return IsToolOperating() ? kCursorHandHolding : DGTool::GetCursorStyle(point, keys);
}
