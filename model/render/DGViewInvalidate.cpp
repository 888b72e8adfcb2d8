// Repaint requests: a level that only grows until the next paint and a
// pending page rectangle for partial repaints.
#include <algorithm>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"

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

RectF DGView::EditedOutline() {
  if (const DGText* text = GetEditingText()) return text->GetEditingOutline();
  const DGToolSet* tools = GetToolSet();
  const DGItem* item = tools && tools->GetEditingCell() ? GetActiveObj() : nullptr;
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
