/*
 * Holds the shapes put on line ends: custom caps built from a fill path and a stroke path, an
 * arrow cap that derives both from its measurements, and fixed outlines for the built-in caps.
 * Setters check their input before storing, so a refused value leaves the cap unchanged. Each
 * arrow setter rebuilds the paths, which keeps them in step with the measurements.
 */
#include "platform/gdiplus/drawing/LineCaps.h"

#include <cmath>

namespace Gdiplus {
namespace {

// The range test relies on the plain caps having consecutive enumeration values.
bool PlainCap(LineCap cap) { return cap >= LineCapFlat && cap <= LineCapTriangle; }

bool KnownCap(LineCap cap) {
  return PlainCap(cap) || (cap >= LineCapNoAnchor && cap <= LineCapArrowAnchor) || cap == LineCapCustom;
}

}  // namespace

CustomLineCap::CustomLineCap(const GraphicsPath* fillPath, const GraphicsPath* strokePath, LineCap baseCap,
                             REAL baseInset)
    : m_baseCap(PlainCap(baseCap) ? baseCap : LineCapFlat), m_baseInset(std::isfinite(baseInset) ? baseInset : 0) {
  if (fillPath != nullptr) m_fillPath = *fillPath;
  if (strokePath != nullptr) m_strokePath = *strokePath;
  if (!PlainCap(baseCap) || !std::isfinite(baseInset)) SetStatus(InvalidParameter);
}

Status CustomLineCap::SetStrokeCaps(LineCap startCap, LineCap endCap) {
  // Both caps are tested before either is stored, so a failure never changes just one.
  if (!KnownCap(startCap) || !KnownCap(endCap)) return SetStatus(InvalidParameter);
  m_strokeStartCap = startCap;
  m_strokeEndCap = endCap;
  return Ok;
}

Status CustomLineCap::GetStrokeCaps(LineCap* startCap, LineCap* endCap) const {
  if (startCap == nullptr || endCap == nullptr) return SetStatus(InvalidParameter);
  *startCap = m_strokeStartCap;
  *endCap = m_strokeEndCap;
  return Ok;
}

Status CustomLineCap::SetStrokeJoin(LineJoin lineJoin) {
  if (lineJoin < LineJoinMiter || lineJoin > LineJoinMiterClipped) return SetStatus(InvalidParameter);
  m_strokeJoin = lineJoin;
  return Ok;
}

Status CustomLineCap::SetBaseCap(LineCap baseCap) {
  if (!PlainCap(baseCap)) return SetStatus(InvalidParameter);
  m_baseCap = baseCap;
  return Ok;
}

Status CustomLineCap::SetBaseInset(REAL inset) {
  if (!std::isfinite(inset)) return SetStatus(InvalidParameter);
  m_baseInset = inset;
  return Ok;
}

Status CustomLineCap::SetWidthScale(REAL widthScale) {
  if (!std::isfinite(widthScale)) return SetStatus(InvalidParameter);
  m_widthScale = widthScale;
  return Ok;
}

AdjustableArrowCap::AdjustableArrowCap(REAL height, REAL width, bool isFilled)
    : CustomLineCap(CustomLineCapTypeAdjustableArrow), m_height(height), m_width(width), m_filled(isFilled) {
  // One bad measurement zeroes both, so Rebuild works with finite numbers and the arrow collapses
  // to a point.
  if (!std::isfinite(height) || !std::isfinite(width)) {
    SetStatus(InvalidParameter);
    m_height = m_width = 0;
  }
  Rebuild();
}

Status AdjustableArrowCap::SetHeight(REAL height) {
  if (!std::isfinite(height)) return SetStatus(InvalidParameter);
  m_height = height;
  Rebuild();
  return Ok;
}

Status AdjustableArrowCap::SetWidth(REAL width) {
  if (!std::isfinite(width)) return SetStatus(InvalidParameter);
  m_width = width;
  Rebuild();
  return Ok;
}

Status AdjustableArrowCap::SetMiddleInset(REAL middleInset) {
  if (!std::isfinite(middleInset)) return SetStatus(InvalidParameter);
  m_middleInset = middleInset;
  Rebuild();
  return Ok;
}

Status AdjustableArrowCap::SetFillState(bool isFilled) {
  m_filled = isFilled;
  Rebuild();
  return Ok;
}

// The tip sits on the line's end; a filled head takes the line in up to
// the middle of its base, an open head is two strokes over the line.
void AdjustableArrowCap::Rebuild() {
  const REAL half = m_width / 2;
  // Both paths are emptied because the fill state may have changed, and the old kind of head would
  // otherwise remain.
  m_fillPath.Reset();
  m_strokePath.Reset();
  if (m_filled) {
    // With height 4, width 2 and middle inset 1 the corners are (0, 0), (-1, -4), (0, -3) and (1,
    // -4), and the base inset is 3, exactly the depth of the notch.
    const PointF head[4] = {PointF(0, 0), PointF(-half, -m_height), PointF(0, m_middleInset - m_height),
                            PointF(half, -m_height)};
    m_fillPath.AddPolygon(head, 4);
    SetBaseInset(m_height - m_middleInset);
  } else {
    // One polyline from side to tip to side, so the two strokes meet in a join at the tip.
    const PointF head[3] = {PointF(-half, -m_height), PointF(0, 0), PointF(half, -m_height)};
    m_strokePath.AddLines(head, 3);
    SetBaseInset(0);
  }
}

// Outlines are given for a line of width 1 that ends at the origin, with positive y pointing
// beyond the end. The square cap thus spans the line's width and adds half of it in length, while
// the square anchor is twice as wide as the line and centred on its end.
GraphicsPath BuiltInCapPath(LineCap cap) {
  GraphicsPath path;
  switch (cap) {
    case LineCapSquare:
      path.AddRectangle(RectF(-0.5F, 0, 1, 0.5F));
      break;
    case LineCapRound:
      // A full circle: one half extends past the end and the other lies over the line.
      path.AddEllipse(RectF(-0.5F, -0.5F, 1, 1));
      break;
    case LineCapTriangle: {
      const PointF triangle[3] = {PointF(-0.5F, 0), PointF(0.5F, 0), PointF(0, 0.5F)};
      path.AddPolygon(triangle, 3);
      break;
    }
    case LineCapSquareAnchor:
      path.AddRectangle(RectF(-1, -1, 2, 2));
      break;
    case LineCapRoundAnchor:
      path.AddEllipse(RectF(-1, -1, 2, 2));
      break;
    case LineCapDiamondAnchor: {
      const PointF diamond[4] = {PointF(0, -1.5F), PointF(1.5F, 0), PointF(0, 1.5F), PointF(-1.5F, 0)};
      path.AddPolygon(diamond, 4);
      break;
    }
    case LineCapArrowAnchor: {
      const PointF arrow[3] = {PointF(0, 1), PointF(-1, -1), PointF(1, -1)};
      path.AddPolygon(arrow, 3);
      break;
    }
    // Flat, custom and unknown caps give an empty path.
    default:
      break;
  }
  return path;
}

}  // namespace Gdiplus
