// Conversions between client pixels, document coordinates and page units.
// Every float to pixel conversion rounds half away from zero.
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"

using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::RectF;

// Moves points and rectangles between client pixels, document coordinates (client plus scroll
// position) and page units (document minus the page's top left, divided by the display factor).
// The ClientToPage overloads go through ClientToDoc and return a new value, while the PageToClient
// overloads scale up first, use DocToClient for the scroll and change their argument in place.
// Without a host the scroll is zero and the client area empty; without an active page the display
// factor is 1.
float DGView::GetDisplayFactor() const {
  const DGPage* page = GetActivePage();
  return page ? page->GetDZFactor() : 1.0f;
}

CRect DGView::GetClientRect() const { return m_host ? m_host->GetClientRect() : CRect{}; }

Point DGView::GetScrollPosition() const { return m_host ? m_host->GetScrollPosition() : Point(); }

void DGView::ScrollToPosition(Point position) {
  if (!m_host) return;
  m_host->ScrollToPosition(position);
  // The buffer still holds the page at the old scroll position, so the level must reach a page
  // repaint; a lower one could copy the old pixels again.
  ViewInvalidateClient(kRepaintPage, false, false);
}

void DGView::ClientToDoc(Point& point) const {
  const Point scroll = GetScrollPosition();
  point.X += scroll.X;
  point.Y += scroll.Y;
}

void DGView::ClientToDoc(CRect& rect) const {
  const Point scroll = GetScrollPosition();
  rect = {rect.left + scroll.X, rect.top + scroll.Y, rect.right + scroll.X, rect.bottom + scroll.Y};
}

void DGView::DocToClient(PointF& point) const {
  const Point scroll = GetScrollPosition();
  // The fraction is lost here: 10.5 with a scroll of 3 becomes 11 - 3 = 8.
  point.X = static_cast<float>(RoundHalfAway(point.X) - scroll.X);
  point.Y = static_cast<float>(RoundHalfAway(point.Y) - scroll.Y);
}

void DGView::DocToClient(CRect& rect) const {
  const Point scroll = GetScrollPosition();
  rect = {rect.left - scroll.X, rect.top - scroll.Y, rect.right - scroll.X, rect.bottom - scroll.Y};
}

PointF DGView::ClientToPage(Point client) const {
  ClientToDoc(client);
  PointF result(static_cast<float>(client.X), static_cast<float>(client.Y));
  const DGPage* page = GetActivePage();
  // Without a page the result stays in document coordinates, with the scroll already added.
  if (!page) return result;
  const PointF origin = page->GetTopLeftPt();
  result = PointF(result.X - origin.X, result.Y - origin.Y);
  const float s = page->GetDZFactor();
  if (s != 1) result = PointF(result.X / s, result.Y / s);
  return result;
}

RectF DGView::ClientToPage(const CRect* client) const {
  CRect doc = client ? *client : CRect{};
  ClientToDoc(doc);
  RectF result(static_cast<float>(doc.left), static_cast<float>(doc.top), static_cast<float>(doc.Width()),
               static_cast<float>(doc.Height()));
  const DGPage* page = GetActivePage();
  if (!page) return result;
  const PointF origin = page->GetTopLeftPt();
  // The origin moves only the position, while the factor below also divides the size. With scroll
  // 50, origin 30 and factor 2, a left edge at 100 becomes (150 - 30) / 2 = 60.
  result.X -= origin.X;
  result.Y -= origin.Y;
  const float s = page->GetDZFactor();
  if (s != 1) result = RectF(result.X / s, result.Y / s, result.Width / s, result.Height / s);
  return result;
}

void DGView::PageToClient(PointF& point) const {
  const DGPage* page = GetActivePage();
  if (!page) return;
  const float s = page->GetDZFactor();
  if (s != 1) point = PointF(point.X * s, point.Y * s);
  const PointF origin = page->GetTopLeftPt();
  point = PointF(point.X + origin.X, point.Y + origin.Y);
  // DocToClient rounds, so only the whole part goes through it and the fraction is added back
  // afterwards. A document x of 25.25 with scroll 20 gives 25 - 20 + 0.25 = 5.25.
  const int x = RoundHalfAway(point.X);
  const int y = RoundHalfAway(point.Y);
  PointF whole(static_cast<float>(x), static_cast<float>(y));
  DocToClient(whole);
  point = PointF(whole.X + (point.X - static_cast<float>(x)), whole.Y + (point.Y - static_cast<float>(y)));
}

void DGView::PageToClient(RectF& rect) const {
  const DGPage* page = GetActivePage();
  if (!page) return;
  const float s = page->GetDZFactor();
  if (s != 1) rect = RectF(rect.X * s, rect.Y * s, rect.Width * s, rect.Height * s);
  // Rounds the edges, not the size, so rectangles sharing an edge meet on the same pixel. X 0.25
  // with width 1.5 spans 0 to 2, two pixels wide.
  CRect corners{RoundHalfAway(rect.X), RoundHalfAway(rect.Y), RoundHalfAway(rect.X + rect.Width),
                RoundHalfAway(rect.Y + rect.Height)};
  DocToClient(corners);
  const PointF origin = page->GetTopLeftPt();
  rect = RectF(static_cast<float>(corners.left) + origin.X, static_cast<float>(corners.top) + origin.Y,
               static_cast<float>(corners.Width()), static_cast<float>(corners.Height()));
}

void DGView::PageToClient(CRect& rect) const {
  const DGPage* page = GetActivePage();
  if (!page) return;
  const float s = page->GetDZFactor();
  const auto scaled = [s](int side) { return RoundHalfAway(static_cast<float>(side) * s); };
  CRect corners{scaled(rect.left), scaled(rect.top), scaled(rect.right), scaled(rect.bottom)};
  DocToClient(corners);
  const PointF origin = page->GetTopLeftPt();
  // Second rounding, needed because the origin may be fractional: a side of 3 at factor 1.5 gives
  // 4.5, so 5, and an origin of 0.25 leaves it at 5.
  rect = {RoundHalfAway(static_cast<float>(corners.left) + origin.X),
          RoundHalfAway(static_cast<float>(corners.top) + origin.Y),
          RoundHalfAway(static_cast<float>(corners.right) + origin.X),
          RoundHalfAway(static_cast<float>(corners.bottom) + origin.Y)};
}

PointF DGView::GetCenterPt() const {
  const CRect client = GetClientRect();
  const RectF visible = ClientToPage(&client);
  return PointF(visible.X + visible.Width * 0.5f, visible.Y + visible.Height * 0.5f);
}
