// The cached placement of a text block following its owner: moves shift the
// caches without a new layout, zooming scales the plain placing cells.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/core/DGItem.h"
#include "model/core/ItemAngles.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

// Page offsets become whole editor-box units, halves away from zero.
int RoundOffset(float d) { return static_cast<int>(std::lround(d)); }

}  // namespace

void DGText::OffsetOutline(float dx, float dy) {
  m_outline.X += dx;
  m_outline.Y += dy;
}

// The outline takes the exact shift and the editor box the rounded one: 2.5 moves the box by 3,
// and -2.5 by -3. Opposite edges get the same whole number, so the box keeps its size.
void DGText::MoveUpdateText(float dx, float dy) {
  OffsetOutline(dx, dy);
  const int x = RoundOffset(dx);
  const int y = RoundOffset(dy);
  m_editLeft += x;
  m_editRight += x;
  m_editTop += y;
  m_editBottom += y;
}

void DGText::Zoom3(float factor) {
  // A cell with a formula is not multiplied; its result comes from the evaluation that follows.
  // The angle is left out because scaling does not turn the block.
  for (FFloat* cell : {&m_parentPin.X, &m_parentPin.Y, &m_localPin.X, &m_localPin.Y, &m_width, &m_height})
    if (cell->IsNoFormula()) *cell *= factor;
  EvaluateFormula();
  const DGPage* page = m_owner ? m_owner->GetPage() : nullptr;
  // The text is scaled by the page's own zoom as well: factor 2 on a page zoomed to 1.5 gives 3. A
  // block without an owner or page counts as zoom 1.
  ZoomRTF(m_rtf, factor * (page ? page->GetZoomFactor() : 1.f));
  if (IsEditing()) {
    // The editor shows the scaled sizes at once.
    TextRichEdit& editor = RichEdit();
    editor.ShowWindow(false);
    editor.SetRTF(m_rtf);
    editor.SetSel(0, -1);
    OnChangeRichedit();
    TextFormattedDraw::Instance().SetText(m_rtf);
    editor.ShowWindow(false);
  }
  // Runs after ZoomRTF, so that the text and the rebuilt data come from the scaled RTF.
  CreateTextFromRTF(m_rtf);
  RebuildRichEditData();
}

// Builds the block-to-page matrix from the current cells, inverts it and tests the point in the
// block's own unturned coordinates. Empty or ownerless blocks are never hit, nor is one whose
// matrix has no inverse.
bool DGText::IsPtOnObj(Gdiplus::PointF point) const {
  if (IsTextEmpty() || !m_owner) return false;
  Gdiplus::Matrix toPage;
  m_owner->GetGlobalTransformWithoutScale(toPage);
  const Gdiplus::PointF pin = m_parentPin.ResultPointF();
  const Gdiplus::PointF anchor = m_localPin.ResultPointF();
  // These calls prepend, so a block point meets them in reverse: the anchor moves to the origin,
  // the block turns about it, and the pin puts it in the owner.
  toPage.Translate(pin.X, pin.Y);
  toPage.Rotate(m_angle.ResultFloat());
  toPage.Translate(-anchor.X, -anchor.Y);
  if (toPage.Invert() != Gdiplus::Ok) return false;
  toPage.TransformPoints(&point);
  // Blocks that grow to the left or upwards have negative sizes.
  const float w = m_width.ResultFloat();
  const float h = m_height.ResultFloat();
  // The range runs from the smaller to the larger of 0 and the size: a width of -30 accepts x from
  // -30 to 0, edges included.
  return point.X >= std::min(0.f, w) && point.X <= std::max(0.f, w) && point.Y >= std::min(0.f, h) &&
         point.Y <= std::max(0.f, h);
}

// The block's angle adds to the owner's and is wrapped; without an owner it is returned as stored.
float DGText::GetGlobalAngle() const {
  const float own = m_angle.ResultFloat();
  return m_owner ? WrapItemAngle(own + m_owner->GetGlobalAngle()) : own;
}

Gdiplus::PointF DGText::GetGlobalPin() const {
  Gdiplus::PointF pin = m_parentPin.ResultPointF();
  if (m_owner) {
    Gdiplus::Matrix toPage;
    m_owner->GetGlobalTransformWithoutScale(toPage);
    toPage.TransformPoints(&pin);
  }
  return pin;
}

// The corner of the block as if it were not turned: a page pin at (100, 50) with a local pin of
// (20, 10) gives (80, 40) at any angle.
Gdiplus::PointF DGText::GetTopLeftPt() const {
  const Gdiplus::PointF pin = GetGlobalPin();
  const Gdiplus::PointF local = m_localPin.ResultPointF();
  return {pin.X - local.X, pin.Y - local.Y};
}

// Smallest upright box around the rectangle once turned about the pin. A 40 by 20 rectangle at (0,
// 0), turned by 90 about (20, 10), gives a box at (10, -10) sized 20 by 40.
Gdiplus::RectF DGText::GetImageRealOutline(const CRect& r, float angle, Gdiplus::PointF pin) {
  Gdiplus::PointF corners[] = {{static_cast<float>(r.left), static_cast<float>(r.top)},
                               {static_cast<float>(r.right), static_cast<float>(r.top)},
                               {static_cast<float>(r.right), static_cast<float>(r.bottom)},
                               {static_cast<float>(r.left), static_cast<float>(r.bottom)}};
  if (angle != 0) {
    Gdiplus::Matrix turn;
    turn.RotateAt(angle, pin);
    turn.TransformPoints(corners, 4);
  }
  float x0 = corners[0].X, y0 = corners[0].Y, x1 = x0, y1 = y0;
  for (const Gdiplus::PointF& p : corners) {
    x0 = std::min(x0, p.X);
    y0 = std::min(y0, p.Y);
    x1 = std::max(x1, p.X);
    y1 = std::max(y1, p.Y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Recomputes the outline from the editor box, angle and pin, replacing shifts added by
// OffsetOutline. Those three must be up to date first.
void DGText::UpdateOutline() { m_outline = GetImageRealOutline(GetEditRect(), GetGlobalAngle(), GetGlobalPin()); }
