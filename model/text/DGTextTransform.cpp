// Placing a text block by its cells: the local transform, and the edits
// that move, turn and resize a block. Each edit writes the cells as
// multiples of the owner's size, so that the block follows when its owner
// is resized; a guarded cell keeps its value.
#include <cmath>
#include <initializer_list>

#include "model/core/DGItem.h"
#include "model/core/ItemAngles.h"
#include "model/core/ScaleAnchor.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Sizes that formulas may divide by.
bool IsUsableSize(float size) { return std::isfinite(size) && size >= 1; }

// One pin coordinate as a multiple of the owner's width or height, or a
// plain value when that size is too small to divide by.
void StoreRelative(FFloat& cell, float value, float size, bool byWidth) {
  // A value of 50 in an owner 200 wide is stored as 0.25 of the width, so widening the owner to
  // 300 gives 75. A size below 1 or not finite would make the ratio useless, so the plain value is
  // stored.
  if (!cell.IsGuard()) cell.SetFloatValue(value);
  if (!IsUsableSize(size))
    cell.SetResultFloat(value);
  else if (byWidth)
    cell.SetWidthFormula(value / size, false);
  else
    cell.SetHeightFormula(value / size, false);
}

void Relink(std::initializer_list<FFloat*> cells) {
  for (FFloat* cell : cells) cell->RebuildDependents();
}

}  // namespace

// Caches the block-to-owner matrix. The steps turn the block about its local pin and then carry
// that pin onto the parent pin: with local (20, 10) and parent (100, 50), the point (20, 10) lands
// on (100, 50) at any angle. Changes to the pins or angle show in m_matrix only after another
// call.
void DGText::UpdateTransform() {
  const PointF local = m_localPin.ResultPointF();
  const PointF parent = m_parentPin.ResultPointF();
  m_matrix.Reset();
  m_matrix.Translate(-local.X, -local.Y, Gdiplus::MatrixOrderAppend);
  m_matrix.Rotate(m_angle.ResultFloat(), Gdiplus::MatrixOrderAppend);
  m_matrix.Translate(local.X, local.Y, Gdiplus::MatrixOrderAppend);
  m_matrix.Translate(parent.X - local.X, parent.Y - local.Y, Gdiplus::MatrixOrderAppend);
}

void DGText::GetGlobalTransformWithoutScale(Gdiplus::Matrix& m) const {
  m.Reset();
  if (m_owner) m_owner->GetGlobalTransformWithoutScale(m);
  // Prepended, so that a point passes through the block's matrix first and the owner's second. It
  // uses the cached matrix, not the current cells.
  m.Multiply(&m_matrix, Gdiplus::MatrixOrderPrepend);
}

// Half the size is added to the unturned corner, so the block's angle plays no part.
PointF DGText::GetCenterPt() const {
  const PointF topLeft = GetTopLeftPt();
  return {topLeft.X + m_width.ResultFloat() / 2, topLeft.Y + m_height.ResultFloat() / 2};
}

// With fromPage the point is in page coordinates and is converted first; otherwise it must already
// be in the owner's. Without an owner nothing changes. The cached matrix is not updated here.
void DGText::SetGlobalPin(PointF p, bool fromPage) {
  if (!m_owner) return;
  if (fromPage) m_owner->ToLocal(p);
  StoreRelative(m_parentPin.X, p.X, m_owner->GetWidth(), true);
  StoreRelative(m_parentPin.Y, p.Y, m_owner->GetHeight(), false);
  Relink({&m_parentPin.X, &m_parentPin.Y});
}

// Stores the size relative to the owner, by a method that depends on the angle: width by width and
// height by height when unturned, a joint formula when turned. Without an owner, or when a turned
// block's owner is under 1 in either direction, plain values are stored.
void DGText::SetSize(float w, float h) {
  if (!m_owner) {
    m_width.SetResultFloat(w);
    m_height.SetResultFloat(h);
    return;
  }
  const float ownerW = m_owner->GetWidth();
  const float ownerH = m_owner->GetHeight();
  const float angle = m_angle.ResultFloat();
  if (!m_width.IsGuard()) m_width.SetFloatValue(w);
  if (!m_height.IsGuard()) m_height.SetFloatValue(h);
  if (angle == 0) {
    StoreRelative(m_width, w, ownerW, true);
    StoreRelative(m_height, h, ownerH, false);
  } else if (IsUsableSize(ownerW) && IsUsableSize(ownerH)) {
    // A turned block spans both of the owner's directions.
    SetTurnedSizeFormulas(m_width, m_height, w, h, angle, ownerW, ownerH, false);
  } else {
    m_width.SetResultFloat(w);
    m_height.SetResultFloat(h);
  }
  Relink({&m_width, &m_height});
}

// Takes a page angle and stores the part the owner does not supply: 90 asked under an owner at 30
// stores 60.
void DGText::SetGlobalAngle(float angle) {
  if (!m_owner) return;
  const float old = m_angle.ResultFloat();
  m_angle.SetResultFloat(WrapItemAngle(angle - m_owner->GetGlobalAngle()));
  m_angle.RebuildDependents();
  // The size formulas depend on the angle, so they are rewritten at the same size. The cell is
  // read back, so an angle that did not change leaves them alone.
  if (m_angle.ResultFloat() != old) SetSize(m_width.ResultFloat(), m_height.ResultFloat());
}

void DGText::Rotate(float angle) {
  m_angle.SetResultFloat(WrapItemAngle(m_angle.ResultFloat() + angle));
  SetSize(m_width.ResultFloat(), m_height.ResultFloat());
}

// The target is the block's own angle within its owner, not the page angle: from 30 to 90 it turns
// by 60.
void DGText::RotateTo(float angle) { Rotate(angle - m_angle.ResultFloat()); }

void DGText::Move(float dx, float dy) {
  // A zero move returns early, so the pin's formulas are not rewritten for nothing.
  if (dx == 0 && dy == 0) return;
  const PointF pin = GetGlobalPin();
  // The pin is shifted in page coordinates and converted back, so dx and dy are page distances
  // even inside a turned owner.
  SetGlobalPin(PointF(pin.X + dx, pin.Y + dy), true);
}

void DGText::MoveTo(PointF p) {
  const PointF centre = GetCenterPt();
  Move(p.X - centre.X, p.Y - centre.Y);
}

// With outlineOnly just the cached outline shifts and the cells stay. Otherwise the pin and the
// matrix move too, keeping all three in step.
void DGText::MoveForDisplay(float dx, float dy, bool outlineOnly) {
  if (!outlineOnly) {
    const PointF pin = GetGlobalPin();
    SetGlobalPin(PointF(pin.X + dx, pin.Y + dy), true);
    UpdateTransform();
  }
  OffsetOutline(dx, dy);
}

void DGText::ScaleOffset(float dw, float dh, unsigned handle) {
  if (!std::isfinite(dw) || !std::isfinite(dh)) return;
  const float oldW = m_width.ResultFloat();
  const float oldH = m_height.ResultFloat();
  // Shrinking stops at zero: a width of 50 with dw -80 uses -50.
  if (oldW + dw < 0) dw = -oldW;
  if (oldH + dh < 0) dh = -oldH;
  m_width = oldW + dw;
  m_height = oldH + dh;
  // The local pin may be a formula of the block's size, so it is evaluated after the new size is
  // set and before it is used for the shift.
  for (FFloat* pin : {&m_localPin.X, &m_localPin.Y}) EvaluateCell(*pin);
  // Read back from the cells, so the shift and the stored size follow what the cells hold, not
  // what was asked.
  const float newW = m_width.ResultFloat();
  const float newH = m_height.ResultFloat();
  const PointF local = m_localPin.ResultPointF();
  const PointF shift = ScaleAnchor::Shift(handle, oldW, newW, oldH, newH);
  // Mapped by the transform of the old placement: the fixed point is where
  // it was before the resize.
  SetGlobalPin(m_matrix.Transform(PointF(local.X + shift.X, local.Y + shift.Y)), false);
  SetSize(newW, newH);
}

RectF DGText::GetEditingOutline() const {
  const PointF topLeft = GetTopLeftPt();
  const float w = m_width.ResultFloat();
  const float h = m_height.ResultFloat();
  const int t = m_editBottom - m_editTop;
  // In this mode the frame takes its sides from the editor box and is centred on the block's
  // height, with a margin of 1 all round. For h 40 and t 21 it starts 9 below the block's top and
  // is 23 high.
  if (IsTextMode(kModeExtend)) {
    const float y = topLeft.Y + h / 2 - static_cast<float>(t / 2) - 1;
    return {static_cast<float>(m_editLeft - 1), y, static_cast<float>(m_editRight - m_editLeft + 2),
            static_cast<float>(t + 2)};
  }
  if (h > t) return {topLeft.X, topLeft.Y, w, h};
  float y = 0;
  // Text at least as tall as the block overflows away from its aligned edge. Middle alignment with
  // h 40 and t 60 starts 10 above the top, then 1 more for the margin, and the frame is 62 high.
  switch (m_textFormat.m_vAlign) {
    case DGText_Align_Top:
      y = topLeft.Y;
      break;
    case DGText_Align_Middle:
      y = topLeft.Y + h / 2 - t / 2.f;
      break;
    default:
      y = topLeft.Y + h - t;
      break;
  }
  return {topLeft.X, y - 1, w, static_cast<float>(t + 2)};
}

RectF DGText::GetTextAdjustBox() const {
  const PointF topLeft = GetTopLeftPt();
  return {topLeft.X, topLeft.Y, m_width.ResultFloat(), m_height.ResultFloat()};
}

void DGText::GetSelectedRectForTools(Gdiplus::GraphicsPath& path) {
  path.Reset();
  const float w = m_width.ResultFloat();
  const float h = m_height.ResultFloat();
  // Only a block under 1 in both directions leaves the path empty.
  if (w < 1 && h < 1) return;
  PointF corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  Gdiplus::Matrix toView;
  GetGlobalTransformWithoutScale(toView);
  if (const DGPage* page = m_owner ? m_owner->GetPage() : nullptr) {
    // Appended, so the view scale applies after the block and its owner have been placed on the
    // page.
    const float s = page->GetDZFactor();
    toView.Scale(s, s, Gdiplus::MatrixOrderAppend);
  }
  toView.TransformPoints(corners, 4);
  for (PointF& corner : corners) corner = corner.Rounded();
  // A box without width or height shows as the edge it still has.
  if (w < 1)
    path.AddLine(corners[0], corners[3]);
  else if (h < 1)
    path.AddLine(corners[0], corners[1]);
  else
    path.AddPolygon(corners, 4);
}
