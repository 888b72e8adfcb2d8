// Text on a path: glyph figures to geometry sections, then a box around
// them with the geometry relative to it.
#include "model/text/DGTextPath.h"

#include <vector>

#include "model/formula/sheet/DGMiscSheet.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// The close flag shares the type byte with the point kind, so the byte is masked before it is
// compared: a line point that ends a closed figure reads 0x81, and 0x81 & 0x0F gives 1, the line
// kind.
constexpr Gdiplus::BYTE kKindMask = 0x0F;
// Flatness of the outline that measures the letters' bounds.
constexpr float kOutlineFlatness = 0.25f;

}  // namespace

DGTextPath::DGTextPath() : DGShape(eObjTextPath) { m_miscSheet.AddMiscFlag(DGMiscSheet::kFillAlternate); }

DGObject* DGTextPath::Clone(int flags) {
  auto* copy = new DGTextPath;
  copy->Assign(*this, flags);
  return copy;
}

bool DGTextPath::GenerateGeoms(const Gdiplus::GraphicsPath& path) {
  const int count = path.GetPointCount();
  if (count <= 0) return false;
  std::vector<PointF> points(static_cast<size_t>(count));
  std::vector<Gdiplus::BYTE> types(static_cast<size_t>(count));
  path.GetPathPoints(points.data(), count);
  path.GetPathTypes(types.data(), count);
  DGPathSegList* section = nullptr;
  // Each start point opens a new section, and the points after it go to that section until the
  // next start. Line or curve points before the first start are skipped.
  for (size_t i = 0; i < points.size(); ++i) {
    const Gdiplus::BYTE kind = types[i] & kKindMask;
    if (kind == Gdiplus::PathPointTypeStart) {
      section = new DGPathSegList(this);
      AddPathSegList(section);
      section->MoveTo(points[i], true);
    } else if (section && kind == Gdiplus::PathPointTypeLine) {
      section->LineTo(points[i], true);
    } else if (section && kind == Gdiplus::PathPointTypeBezier && i + 2 < points.size()) {
      section->CurveTo(points[i], points[i + 1], points[i + 2], true);
      // A curve uses three points, so the index moves on to its end point. The close test below
      // then reads the end point's flags: a curve at points 1 to 3 is tested at 3.
      i += 2;
    }
    if (section && (types[i] & Gdiplus::PathPointTypeCloseSubpath)) {
      section->SetGeometryNoFill(false);
      section->SetGeometryClosed(true);
    }
  }
  return true;
}

void DGTextPath::InitData(Gdiplus::GraphicsPath& path, PointF pin) {
  // The sections are taken before Outline rewrites the path, so they keep the original curves. The
  // outlined path serves only for the bounds.
  GenerateGeoms(path);
  path.Outline(nullptr, kOutlineFlatness);
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  m_width.SetResultFloatForce(bounds.Width);
  m_height.SetResultFloatForce(bounds.Height);
  m_localPin.X.SetWidthFormula(0.5f, false);
  m_localPin.Y.SetHeightFormula(0.5f, false);
  // Both pins mark the middle of the bounds. For bounds at (10, 20) sized 40 by 10, the local pin
  // is (20, 5) and the parent pin (30, 25), which puts the top left corner back at (10, 20).
  m_parentPin.X.SetResultFloatForce(bounds.X + bounds.Width * 0.5f);
  m_parentPin.Y.SetResultFloatForce(bounds.Y + bounds.Height * 0.5f);
  m_angle.SetResultFloatForce(0);
  // Built around the letters where they lie, then moved to the pin.
  FinishBuilding(true, true);
  m_parentPin.X.SetResultFloatForce(pin.X);
  m_parentPin.Y.SetResultFloatForce(pin.Y);
  UpdateTransform();
  UpdateOutline(false);
  CalcAlginment(false);
}
