// Repaint requests: a level that only grows until the next paint and a
// pending page rectangle for partial repaints.
#include <algorithm>

#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"

using Gdiplus::RectF;

namespace {

// Shapes repaint a little beyond their outlines: line ends, handles and
// anti-aliased edges.
constexpr float kShapeMargin = 8;
constexpr float kRedrawMargin = 5;

}  // namespace

void DGView::RaiseLevel(unsigned level) {
  m_nRepaintLevel = std::max(m_nRepaintLevel, level);
  if (level >= kRepaintRect) m_bSyncZoomPan = true;
}

void DGView::InvalidateWindow(const CRect* rect, bool erase) {
  if (m_host) m_host->InvalidateRect(rect, erase);
}

void DGView::ViewInvalidate(unsigned level, bool /*overlay*/, bool erase) {
  RaiseLevel(level);
  InvalidateWindow(nullptr, erase);
}

void DGView::ViewInvalidateClient(unsigned level, bool /*overlay*/, bool erase) {
  RaiseLevel(level);
  const CRect client = GetClientRect();
  InvalidateWindow(&client, erase);
}

void DGView::ViewInvalidateRect(RectF rect, unsigned level, bool /*overlay*/, bool pageUnits, bool erase) {
  RaiseLevel(level);
  if (pageUnits) PageToClient(rect);
  const CRect pixels{RoundHalfAway(rect.X), RoundHalfAway(rect.Y), RoundHalfAway(rect.X + rect.Width),
                     RoundHalfAway(rect.Y + rect.Height)};
  InvalidateWindow(&pixels, erase);
}

void DGView::ViewInvalidateShapes(RectF rect, bool syncZoomPan, bool /*overlay*/, bool erase) {
  rect.Inflate(kShapeMargin, kShapeMargin);
  if (m_nRepaintLevel < kRepaintRect) {
    m_nRepaintLevel = kRepaintRect;
    SetRedrawRect(rect);
  } else if (m_nRepaintLevel == kRepaintRect) {
    if (m_rcRepaint.IsEmptyArea())
      SetRedrawRect(rect);
    else
      RectF::Union(m_rcRepaint, m_rcRepaint, rect);
  }
  m_bSyncZoomPan = syncZoomPan;
  const CRect client = GetClientRect();
  InvalidateWindow(&client, erase);
}

void DGView::SetRedrawRect(RectF rect) {
  rect.Inflate(kRedrawMargin, kRedrawMargin);
  m_rcRepaint = rect;
}

void DGView::SetDirty() {
  DropBuffers();
  m_nRepaintLevel = kRepaintRect;
}
