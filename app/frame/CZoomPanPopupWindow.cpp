/*
 * Sizes and positions a floating frame around the overview, which is its child and is deleted with
 * it. The parent must not be null, as PlaceNearPoint asks it for its position.
 */
#include "app/frame/CZoomPanPopupWindow.h"

#include <wx/display.h>

#include <algorithm>

#include "app/frame/CZoomPan.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/view/ZoomPanGeometry.h"
#include "model/core/TextIds.h"

CZoomPanPopupWindow::CZoomPanPopupWindow(wxWindow* parent)
    : wxMiniFrame(parent, wxID_ANY, LoadResString(TextIds::Frame::kZoomPanTitle), wxDefaultPosition, wxDefaultSize,
                  wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW),
      m_overview(new CZoomPan(this)) {}

void CZoomPanPopupWindow::PlaceNearPoint(int contentWidth, int contentHeight) {
  // Without a requested point the parent's position picks the monitor; a point on no monitor falls
  // back to the first one.
  const int index =
      wxDisplay::GetFromPoint(m_requested == wxPoint(-1, -1) ? GetParent()->GetScreenPosition() : m_requested);
  const wxRect work = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
  const wxSize frame = GetSize() - GetClientSize();
  // The limit applies to the outer size: with a work area 1280 wide and borders of 16, a content
  // width of 2000 becomes 1264.
  const int width = std::min(contentWidth, work.width - frame.x);
  const int height = std::min(contentHeight, work.height - frame.y);
  SetClientSize(width, height);
  const ZoomPanGeometry::Point placed = ZoomPanGeometry::PlacePopup(
      {work.x, work.y, work.width, work.height}, {m_requested.x, m_requested.y}, width + frame.x, height + frame.y);
  Move(placed.x, placed.y);
  m_overview->SetSize(0, 0, width, height);
  ShowWithoutActivating();
}

void CZoomPanPopupWindow::RepaintOverview() { m_overview->Refresh(false); }
