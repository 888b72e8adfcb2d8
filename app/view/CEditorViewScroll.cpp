// Scrolling and zoom of the drawing view: scroll bars, the mouse wheel, the
// page centring, the refresh after a page change and the status bar's zoom
// slider. The page keeps its scroll point and zoom.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/view/CEditorView.h"
#include "app/view/ZoomScale.h"
#include "app/view/events/ZoomControlsEvent.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/undo/ActionManager.h"
#include "platform/core/MouseKeys.h"
#include "platform/core/Numbers.h"

using Gdiplus::Point;

namespace {

// The wheel turns by this much per notch.
constexpr int kWheelDelta = 120;
// Lines scrolled per notch.
constexpr int kWheelLines = 3;

// The new position of a bar after a scroll message of that type.
int ScrollTarget(wxEventType type, int position, int thumb, int line, int page, int end) {
  if (type == wxEVT_SCROLLWIN_TOP || type == wxEVT_SCROLL_TOP) return 0;
  if (type == wxEVT_SCROLLWIN_BOTTOM || type == wxEVT_SCROLL_BOTTOM) return end;
  if (type == wxEVT_SCROLLWIN_LINEUP || type == wxEVT_SCROLL_LINEUP) return position - line;
  if (type == wxEVT_SCROLLWIN_LINEDOWN || type == wxEVT_SCROLL_LINEDOWN) return position + line;
  if (type == wxEVT_SCROLLWIN_PAGEUP || type == wxEVT_SCROLL_PAGEUP) return position - page;
  if (type == wxEVT_SCROLLWIN_PAGEDOWN || type == wxEVT_SCROLL_PAGEDOWN) return position + page;
  return thumb;
}

}  // namespace

// Only the page's scroll point is set: (total - client) / 2 on each axis,
// halves truncated, two pixels higher vertically.
void CEditorView::CenterView() {
  DGPage* page = GetActivePage();
  if (!page) return;
  const Gdiplus::Size total = page->GetPageTotalSize();
  const CRect client = DGView::GetClientRect();
  page->SetScrollPoint({(total.Width - client.Width()) / 2, (total.Height - client.Height()) / 2 - 2});
}

void CEditorView::FitPage() {
  DGPage* page = GetActivePage();
  if (!page) return;
  const CRect client = DGView::GetClientRect();
  page->Zoom(ZoomScale::FitPage(client.Width(), client.Height(), page->GetWidth(), page->GetHeight(),
                                ::GetDPI().GetDevScale()));
  CenterView();
}

void CEditorView::RefreshPageInfo(unsigned reason) {
  DGPage* page = GetActivePage();
  if (!page) return;
  // A page turned to for the first time, as the later pages of a drawing
  // just opened, shows whole like the first one: fitted again while the
  // scroll bars settle around it.
  if (reason == kRefreshPageSize && m_bFitUnplacedPages && IsUnplaced(*page)) {
    m_nSizeCount = 1;
    m_bFitWhileSettling = true;
    PlaceSettlingPage();
  }
  const Gdiplus::Size total = page->GetPageTotalSize();
  UpdatePageInfo();
  UpdateZoomControls();
  ViewInvalidateClient(kRepaintPage, false, false);
  m_host.SetScrollSizes(total, {kPageStep, kPageStep}, {kLineStep, kLineStep});
  ScrollToPosition(page->GetScrollPoint());
  if (reason == kRefreshPageSize || reason == kRefreshOrientation) ResizeZoomPanWindow();
}

void CEditorView::ScrollAxis(int orient, int position) {
  Point target = GetScrollPosition();
  (orient == wxHORIZONTAL ? target.X : target.Y) = position;
  ScrollToPosition(target);
  if (DGPage* page = GetActivePage()) page->SetScrollPoint(GetScrollPosition());
}

void CEditorView::ScrollStep(int orient, wxEventType type) {
  const Point position = GetScrollPosition();
  const bool horizontal = orient == wxHORIZONTAL;
  const int end = horizontal ? m_host.GetTotalSize().Width : m_host.GetTotalSize().Height;
  const int at = horizontal ? position.X : position.Y;
  ScrollAxis(orient, ScrollTarget(type, at, at, kLineStep, kPageStep, end));
}

void CEditorView::OnVScroll(wxScrollWinEvent& event) {
  const Point position = GetScrollPosition();
  const int end = m_host.GetTotalSize().Height;
  ScrollAxis(wxVERTICAL,
             ScrollTarget(event.GetEventType(), position.Y, event.GetPosition(), kLineStep, kPageStep, end));
}

void CEditorView::OnHScroll(wxScrollEvent& event) {
  const Point position = GetScrollPosition();
  const int end = m_host.GetTotalSize().Width;
  ScrollAxis(wxHORIZONTAL,
             ScrollTarget(event.GetEventType(), position.X, event.GetPosition(), kLineStep, kPageStep, end));
}

// Ctrl zooms (also with Shift), Shift scrolls sideways, as does a sideways
// wheel; the plain wheel scrolls up and down.
void CEditorView::OnMouseWheel(wxMouseEvent& event) {
  if (!GetActivePage()) {
    event.Skip();
    return;
  }
  // A tilted wheel has a message of its own; it scrolls sideways unless
  // Ctrl zooms.
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL && !event.ControlDown())
    ScrollWheelHorizontally(event.GetWheelRotation());
  else
    MouseWheel(MouseKeysOf(event), static_cast<short>(event.GetWheelRotation()), {event.GetX(), event.GetY()});
}

void CEditorView::MouseWheel(unsigned mouseKeys, short delta, Gdiplus::Point /*client*/) {
  if (mouseKeys & MK_CONTROL)
    ZoomWheel(delta);
  else if (mouseKeys & MK_SHIFT)
    ScrollWheelHorizontally(delta);
  else
    ScrollWheelVertically(delta);
}

void CEditorView::ZoomWheel(int delta) {
  DGPage* page = GetActivePage();
  // The zoom the user chose: the page's display zoom is rounded to whole
  // pixels of the paper and would never land exactly on a step.
  const std::optional<float> next = ZoomScale::NextWheelStep(page->GetUserZoomFactor(), delta / 6);
  if (next) ApplyZoom(*next);
}

void CEditorView::ScrollWheelHorizontally(int delta) { ScrollAxis(wxHORIZONTAL, GetScrollPosition().X + delta / 3); }

// A third of the delta, in whole lines as a scroll view turns a wheel delta
// into lines: one notch scrolls one line.
void CEditorView::ScrollWheelVertically(int delta) {
  const int lines = Platform::MulDiv(-(delta / 3), kWheelLines, kWheelDelta);
  ScrollAxis(wxVERTICAL, GetScrollPosition().Y + lines * kLineStep);
}

void CEditorView::ApplyZoom(float factor) {
  GetActivePage()->Zoom(factor);
  RefreshPageInfo(kRefreshZoom);
}

void CEditorView::OnZoomSlider(int position) {
  const std::optional<int> percent = ZoomScale::SliderPercent(position);
  DGPage* page = GetActivePage();
  if (!percent || !page) return;
  const float factor = static_cast<float>(*percent) * 0.01f;
  if (std::abs(page->GetUserZoomFactor() - factor) > 0.0001f) ApplyZoom(factor);
  UpdateZoomControls();
}

// The slider and the percentage are the top-level window's, which hears of
// the zoom through an event; a window that does not handle it ignores it.
void CEditorView::UpdateZoomControls() {
  DGPage* page = GetActivePage();
  if (!page) return;
  const float z = page->GetUserZoomFactor();
  wxCommandEvent event(EVT_ZOOM_CONTROLS, GetId());
  event.SetInt(ZoomScale::SliderPosition(z));
  event.SetString(wxString::Format("%d%%", ZoomScale::Percent(z)));
  TellTopLevelWindow(event);
}
