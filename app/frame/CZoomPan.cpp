/*
 * Paints a view's active page scaled into the window and turns mouse drags on it into zooming of
 * the active view. The mouse handlers feed the tracker, which holds the rectangles; OnPaint draws
 * them over the page, and a rectangle returned on button-up goes to ZoomViewToRect. Painting and
 * zooming both take the page's place from PagePlacement, so window points and page areas agree.
 * The view is held by a weak reference that turns null when the view is destroyed, so it is looked
 * up afresh on each use.
 */
#include "app/frame/CZoomPan.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <cairo.h>
#include <memory>

#include "app/frame/CMainFrame.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

// How the overview asks the page to draw itself: the shapes without the
// view's own marks.
constexpr unsigned kZoomPanDrawFlags = 0x10386;
constexpr Gdiplus::ARGB kZoomPanTrackGrey = 0xFF808080;
constexpr Gdiplus::ARGB kZoomPanTrackGreen = 0xFF00FF00;
constexpr Gdiplus::ARGB kZoomPanViewRed = 0xFFFF0000;
constexpr float kZoomPanViewPen = 3;

ZoomPanGeometry::Point ZoomPanPointOf(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }

void DrawZoomPanRect(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const ZoomPanGeometry::Rect& r) {
  g.DrawRectangle(&pen, r.x, r.y, r.width, r.height);
}

// The scale belongs to the page object, which the editor view uses too, so it is swapped for the
// overview's and put back after drawing; otherwise the view would inherit the overview's scale.
// Save and Restore undo only the translation.
void DrawPageScaled(Gdiplus::Graphics& g, DGPage& page, const ZoomPanGeometry::Placement& placement, unsigned flags) {
  const float keptX = page.GetDrawingScaleX(), keptY = page.GetDrawingScaleY();
  const Gdiplus::GraphicsState state = g.Save();
  page.SetDrawingScale(placement.scale, placement.scale);
  g.TranslateTransform(static_cast<float>(placement.offsetX), static_cast<float>(placement.offsetY));
  page.Draw(g, flags);
  g.Restore(state);
  page.SetDrawingScale(keptX, keptY);
}

}  // namespace

CZoomPan::CZoomPan(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(*wxWHITE);
  m_view = ActiveView();
  Bind(wxEVT_PAINT, &CZoomPan::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CZoomPan::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CZoomPan::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CZoomPan::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CZoomPan::OnCaptureLost, this);
}

CEditorView* CZoomPan::View() const { return dynamic_cast<CEditorView*>(m_view.get()); }

CEditorView* CZoomPan::ActiveView() {
  CMainFrame* frame = CMainFrame::Get();
  return frame ? dynamic_cast<CEditorView*>(frame->GetActiveEditorView()) : nullptr;
}

// The mouse is released first, so no capture outlives the drag being forgotten. With the view
// null, the next paint adopts whichever view is active then.
void CZoomPan::ResetTracking() {
  if (HasCapture()) ReleaseMouse();
  m_view = nullptr;
  m_tracker.Reset();
}

ZoomPanGeometry::Placement CZoomPan::PagePlacement() const {
  const CEditorView* view = View();
  const DGPage* page = view ? view->GetActivePage() : nullptr;
  // Without a view or page the caller gets a default placement, not an error.
  if (!page) return {};
  const wxSize client = GetClientSize();
  return ZoomPanGeometry::PlacePage(client.x, client.y, page->GetWidth(), page->GetHeight());
}

void CZoomPan::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  if (!m_view) m_view = ActiveView();
  CEditorView* view = View();
  DGPage* page = view ? view->GetActivePage() : nullptr;
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  const std::unique_ptr<wxGraphicsContext> context(cairo && page ? cairo->CreateContext(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  // This one test also covers a missing view or page, because the context is made only when there
  // is a page; below it, view and page can be used unchecked. The window then stays plain
  // background.
  if (!native) return;
  Gdiplus::Graphics g(native);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  const DGDocument* document = view->GetEditorDoc();
  // A view without a document counts as showing page breaks.
  const bool breaksShown = !document || document->GetDocConfig().ShowPageBreak;
  DrawPageScaled(g, *page, PagePlacement(), kZoomPanDrawFlags | (breaksShown ? 0 : DocConfig::kHidePageBreaks));
  if (m_tracker.ShowsTracking()) {
    // A solid grey line goes down first and green dashes, 4 units on and 4 off, over it, so grey
    // shows in the gaps.
    DrawZoomPanRect(g, Gdiplus::Pen(Gdiplus::Color(kZoomPanTrackGrey), 1), m_tracker.TrackingRect());
    Gdiplus::Pen dashed(Gdiplus::Color(kZoomPanTrackGreen), 1);
    const float dashes[] = {4, 4};
    dashed.SetDashPattern(dashes, 2);
    DrawZoomPanRect(g, dashed, m_tracker.TrackingRect());
  }
  if (m_tracker.ViewRect().HasArea())
    DrawZoomPanRect(g, Gdiplus::Pen(Gdiplus::Color(kZoomPanViewRed), kZoomPanViewPen), m_tracker.ViewRect());
}

void CZoomPan::OnLeftDown(wxMouseEvent& event) {
  m_tracker.ButtonDown(ZoomPanPointOf(event));
  // With the capture, moves and the button-up still arrive when the pointer leaves the window
  // during a drag.
  if (!HasCapture()) CaptureMouse();
}

void CZoomPan::OnMotion(wxMouseEvent& event) {
  if (!m_tracker.IsDragging()) {
    const ZoomPanGeometry::Hit hit = ZoomPanGeometry::HitTest(m_tracker.ViewRect(), ZoomPanPointOf(event));
    SetCursor(CEditorView::GetCursorHandle(static_cast<DGCursor_Style>(ZoomPanGeometry::CursorOf(hit))));
    return;
  }
  // If the view closed during the drag, the tracker is given a size of 0 by 0.
  const wxSize viewSize = m_view ? m_view->GetClientSize() : wxSize();
  m_tracker.Drag(ZoomPanPointOf(event), viewSize.x, viewSize.y);
  Refresh(false);
}

void CZoomPan::OnLeftUp(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  if (const std::optional<ZoomPanGeometry::Rect> applied = m_tracker.ButtonUp(ZoomPanPointOf(event)))
    ZoomViewToRect(*applied);
  Refresh(false);
}

void CZoomPan::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The capture is already gone here, so it must not be released again; the drag ends without
  // zooming the view.
  m_tracker.CancelDrag();
  Refresh(false);
}

void CZoomPan::ZoomViewToRect(const ZoomPanGeometry::Rect& rect) {
  CEditorView* view = ActiveView();
  // Set before PagePlacement is called below, which reads m_view: the rectangle must be converted
  // with the page of the view about to be zoomed, even if another view was active when the
  // overview was painted.
  m_view = view;
  if (!view || !view->GetActivePage()) return;
  const ZoomPanGeometry::PageArea area = ZoomPanGeometry::ToPageArea(rect, PagePlacement());
  view->ZoomToSize(area.x, area.y, area.width, area.height);
}
