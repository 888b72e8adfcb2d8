// The paint of the view: the active page is drawn into a back buffer of
// the client size only as far as the pending repaint level asks, and the
// buffer is copied to the window, with the active tool's overlay over it.
#include <algorithm>
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/render/DrawFlags.h"
#include "model/render/ViewTool.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Bitmap;
using Gdiplus::Graphics;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The largest side a cairo image surface can have.
constexpr int kMaxBackBufferSide = 32767;

bool UsableSize(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxBackBufferSide && height <= kMaxBackBufferSide;
}

std::unique_ptr<Bitmap> NewBitmap(int width, int height) {
  auto bitmap = std::make_unique<Bitmap>(width, height, Gdiplus::PixelFormat32bppARGB);
  if (bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return bitmap;
}

// Where the page's origin shows in the buffer: whole pixels, so the page
// and the overlays drawn over it line up.
PointF PageOffset(const DGPage& page, const CRect& doc) {
  const PointF origin = page.GetTopLeftPt();
  return {static_cast<float>(RoundHalfAway(origin.X - static_cast<float>(doc.left))),
          static_cast<float>(RoundHalfAway(origin.Y - static_cast<float>(doc.top)))};
}

// The buffer's pixels of one client rectangle onto the same place of the
// window.
void CopyFromBuffer(Graphics& screen, Bitmap& buffer, const CRect& rect) {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, static_cast<int>(buffer.GetWidth()));
  const int bottom = std::min(rect.bottom, static_cast<int>(buffer.GetHeight()));
  if (right <= left || bottom <= top) return;
  screen.DrawImage(&buffer, Gdiplus::Rect(left, top, right - left, bottom - top), left, top, right - left, bottom - top,
                   Gdiplus::UnitPixel);
}

RectF Scaled(const RectF& r, float s) { return s == 1 ? r : RectF(r.X * s, r.Y * s, r.Width * s, r.Height * s); }

}  // namespace

void DGView::OnDraw(Graphics& screen) { OnDraw(screen, {GetClientRect()}); }

void DGView::OnDraw(Graphics& screen, const std::vector<CRect>& update) {
  DGPage* page = GetActivePage();
  if (m_nRepaintLevel == kRepaintNone || !page) return;
  const float s = page->GetDZFactor();
  CRect doc = GetClientRect();
  ClientToDoc(doc);
  if (!UsableSize(doc.Width(), doc.Height())) return;
  if (!m_pMemBitmap) {
    m_pMemBitmap = NewBitmap(doc.Width(), doc.Height());
    if (!m_pMemBitmap) return;
    m_nRepaintLevel = kRepaintPage;
  }
  if (m_nRepaintLevel >= kRepaintRect) DrawPageIntoBuffer(*page, doc, s);
  for (const CRect& rect : update) CopyFromBuffer(screen, *m_pMemBitmap, rect);
  DrawToolOverlay(screen, *page, doc);
  m_preFormat = 0;
  m_nRepaintLevel = kRepaintBuffer;
  m_rcRepaint = RectF();
}

void DGView::DrawPageIntoBuffer(DGPage& page, const CRect& doc, float s) {
  Graphics buffer(m_pMemBitmap.get());
  const PointF offset = PageOffset(page, doc);
  buffer.TranslateTransform(offset.X, offset.Y);
  const PointF origin = page.GetTopLeftPt();
  RectF visible(static_cast<float>(doc.left) - origin.X, static_cast<float>(doc.top) - origin.Y,
                static_cast<float>(doc.Width()), static_cast<float>(doc.Height()));
  if (s != 1) visible = RectF(visible.X / s, visible.Y / s, visible.Width / s, visible.Height / s);
  const bool whole = m_nRepaintLevel == kRepaintPage || m_rcRepaint.IsEmptyArea();
  RectF region;
  if (whole) {
    RectF::Intersect(region, visible, page.GetOutline());
  } else {
    if (!RectF::Intersect(region, m_rcRepaint, visible)) RectF::Intersect(region, page.GetOutline(), visible);
    m_rcRepaint = region;
  }
  page.SetDisplayRegion(region);
  if (whole)
    page.Draw(buffer, DrawFlags::kScreen);
  else
    DrawPendingRect(page, buffer, s);
  if (m_bSyncZoomPan) {
    SynchronizeZoomPan();
    m_bSyncZoomPan = false;
  }
}

void DGView::DrawPendingRect(DGPage& page, Graphics& buffer, float s) {
  const RectF area = Scaled(m_rcRepaint, s);
  const int width = RoundHalfAway(area.Width);
  const int height = RoundHalfAway(area.Height);
  if (width <= 0 || height <= 0) return;
  // Whole pixels of the buffer, so that they take what a whole paint gives
  // them; the page's own clips stay inside the container's.
  const Gdiplus::GraphicsState outside = buffer.Save();
  buffer.SetClip(Gdiplus::Rect(RoundHalfAway(area.X), RoundHalfAway(area.Y), width, height));
  buffer.BeginContainer();
  page.Draw(buffer, DrawFlags::kScreen);
  buffer.Restore(outside);
}

void DGView::DrawToolOverlay(Graphics& screen, const DGPage& page, const CRect& doc) {
  m_overlayShown = OverlayInk();
  if (ViewTool* tool = GetActiveTool()) DrawOverlayOn(screen, *tool, page, doc);
}

void DGView::DrawOverlayOn(Graphics& g, ViewTool& tool, const DGPage& page, const CRect& doc) {
  const Gdiplus::GraphicsState state = g.Save();
  const PointF offset = PageOffset(page, doc);
  g.TranslateTransform(offset.X, offset.Y);
  tool.Draw(g);
  g.Restore(state);
}

CRect DGView::OverlayInk() {
  ViewTool* tool = GetActiveTool();
  const DGPage* page = GetActivePage();
  const CRect client = GetClientRect();
  if (!tool || !page || !UsableSize(client.Width(), client.Height())) return {};
  CRect doc = client;
  ClientToDoc(doc);
  const cairo_rectangle_t area{0, 0, static_cast<double>(client.Width()), static_cast<double>(client.Height())};
  const Gdiplus::CairoSurfacePtr recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &area));
  {
    Graphics g(recording.get());
    DrawOverlayOn(g, *tool, *page, doc);
  }
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  cairo_recording_surface_ink_extents(recording.get(), &x, &y, &width, &height);
  if (width <= 0 || height <= 0) return {};
  // One more pixel for the anti-aliased edges the extents round away.
  return {static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)) - 1,
          static_cast<int>(std::ceil(x + width)) + 1, static_cast<int>(std::ceil(y + height)) + 1};
}
