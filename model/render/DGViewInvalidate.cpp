// Repaint requests: a level that only grows until the next paint and a
// pending page rectangle for partial repaints.
#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/render/ViewTool.h"
#include "model/render/ViewToolHost.h"
#include "model/text/DGText.h"

using Gdiplus::RectF;

namespace {

// Shapes repaint a little beyond their outlines: line ends, handles and
// anti-aliased edges.
constexpr float kShapeMargin = 8;
constexpr float kRedrawMargin = 5;
// An edited box narrower or lower than this has nothing to leave out.
constexpr float kFlatEdge = 1.1920929e-7f;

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

RectF DGView::PendShapes(RectF rect, bool syncZoomPan) {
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
  return rect;
}

void DGView::ViewInvalidateShapes(RectF rect, bool syncZoomPan, bool /*overlay*/, bool erase) {
  PendShapes(rect, syncZoomPan);
  const CRect client = GetClientRect();
  InvalidateWindow(&client, erase);
}

void DGView::ViewInvalidatePreview(RectF rect, bool syncZoomPan, bool erase) {
  const RectF grown = PendShapes(rect, syncZoomPan);
  // Without a buffer the next paint draws the whole page into a new one,
  // and the window shows all of it.
  if (!m_pMemBitmap) {
    const CRect client = GetClientRect();
    InvalidateWindow(&client, erase);
    return;
  }
  const CRect pixels = ClientPixelsAround(grown);
  InvalidateWindow(&pixels, erase);
  // The overlay as the window shows it and as the next paint draws it: a
  // text's preview may move the frame around it.
  for (const CRect& overlay : {m_overlayShown, OverlayPixels()})
    if (overlay.Width() > 0 && overlay.Height() > 0) InvalidateWindow(&overlay, erase);
}

void DGView::ViewInvalidateFeedback() {
  RaiseLevel(kRepaintOverlay);
  // Without a buffer the next paint draws the whole page anyway.
  if (!m_pMemBitmap) {
    const CRect client = GetClientRect();
    InvalidateWindow(&client, false);
    return;
  }
  for (const CRect& overlay : {m_overlayShown, OverlayInk()})
    if (overlay.Width() > 0 && overlay.Height() > 0) InvalidateWindow(&overlay, false);
}

CRect DGView::OverlayPixels() {
  ViewTool* tool = GetActiveTool();
  const DGPage* page = GetActivePage();
  if (!tool || !page) return {};
  RectF area = tool->CalcToolDirtyRect();
  if (area.IsEmptyArea()) return {};
  const float margin = ViewTool::kInvalidateMargin / page->GetDZFactor();
  area.Inflate(margin, margin);
  return ClientPixelsAround(area);
}

CRect DGView::ClientPixelsAround(RectF rect) const {
  PageToClient(rect);
  // One more pixel takes in the rounding of the page's origin in the buffer.
  return {static_cast<int>(std::floor(rect.X)) - 1, static_cast<int>(std::floor(rect.Y)) - 1,
          static_cast<int>(std::ceil(rect.X + rect.Width)) + 1, static_cast<int>(std::ceil(rect.Y + rect.Height)) + 1};
}

RectF DGView::EditedOutline() {
  if (const DGText* text = GetEditingText()) return text->GetEditingOutline();
  const DGItem* item = m_toolHost && m_toolHost->GetEditingCell() ? GetActiveObj() : nullptr;
  return item ? item->GetOutline() : RectF();
}

void DGView::ViewInvalidateExclude(bool overlay) {
  const RectF edited = EditedOutline();
  const DGPage* page = GetActivePage();
  if (!page || edited.Width <= kFlatEdge || edited.Height <= kFlatEdge) {
    ViewInvalidateClient(kRepaintOverlay, overlay, false);
    return;
  }
  const RectF around = page->GetOutline();
  const float pageRight = around.X + around.Width;
  const float pageBottom = around.Y + around.Height;
  const float editedRight = edited.X + edited.Width;
  const float editedBottom = edited.Y + edited.Height;
  for (const RectF& part : {RectF(around.X, around.Y, around.Width, edited.Y - around.Y),
                            RectF(around.X, editedBottom, around.Width, pageBottom - editedBottom),
                            RectF(around.X, around.Y, edited.X - around.X, around.Height),
                            RectF(editedRight, around.Y, pageRight - editedRight, around.Height)})
    ViewInvalidateRect(part, kRepaintOverlay, overlay, true, false);
}

void DGView::SetRedrawRect(RectF rect) {
  rect.Inflate(kRedrawMargin, kRedrawMargin);
  m_rcRepaint = rect;
}

void DGView::SetDirty() {
  DropBuffers();
  m_nRepaintLevel = kRepaintRect;
}
