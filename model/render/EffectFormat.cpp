// The page area that an item's shadow covers, without the view's zoom.
#include "model/render/EffectFormat.h"

#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/support/RectHelpers.h"
#include "model/geometry/Angles.h"
#include "model/render/LineFormat.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;
using Gdiplus::PointF;
using Gdiplus::RectF;

RectF Shadow::GetOutline(Gdiplus::GraphicsPath& path, const LineFormat* line) const {
  RectF bounds;
  path.GetBounds(&bounds);
  if (Mode == kInner) return bounds;
  // The shadow turns about the bottom centre of what casts it.
  const PointF pivot(bounds.X + bounds.Width * 0.5f, bounds.Y + bounds.Height);
  Matrix shadow;
  shadow.Translate(-pivot.X, -pivot.Y, MatrixOrderAppend);
  if (Mode == kPerspective) {
    const float angle = Angle * Angles::kRadiansPerDegreeRoundedToFloat;
    shadow.Scale(1, Scale, MatrixOrderAppend);
    shadow.Shear(-std::sin(angle), 0, MatrixOrderAppend);
    shadow.Scale(1, std::cos(angle), MatrixOrderAppend);
  } else {
    shadow.Scale(Scale, Scale, MatrixOrderAppend);
  }
  shadow.Translate(OffsetX + pivot.X, OffsetY + pivot.Y, MatrixOrderAppend);
  PointF corners[4] = {{bounds.X, bounds.Y},
                       {bounds.X + bounds.Width, bounds.Y},
                       {bounds.X + bounds.Width, bounds.Y + bounds.Height},
                       {bounds.X, bounds.Y + bounds.Height}};
  shadow.TransformPoints(corners, 4);
  RectF covered = GetPointsBounds(corners, 4);
  if (line) covered.Inflate(line->m_weight, line->m_weight);
  return covered;
}

RectF Shadow::GetOutline(DGItem& item) const {
  if (Mode == kNone) return RectF(0, 0, 0, 0);
  if (Mode == kInner) return item.GetOutline();
  Gdiplus::GraphicsPath path;
  item.GetPath(path, true);
  if (path.GetPointCount() == 0) return RectF(0, 0, 0, 0);
  return GetOutline(path, &item.GetLineFormat());
}
