/*
 * Builds guide lines and answers questions about their direction and their selection band.
 * InitGuideLine sets the cells, the geometry and the format while the shape is frozen, then
 * unfreezes it and evaluates it. The angle cell decides the direction: the geometry runs along the
 * local width in either case, and IsVertical and IsHorizontal read nothing but that angle. The
 * selection band is worked out in device pixels from the current size and the page's zoom.
 */
#include "model/geometry/DGGuideLine.h"

#include <cmath>
#include <new>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

constexpr float kAngleTolerance = 0.0001f;
// Band corners closer than this on one axis are made equal, so that the
// band stays axis-aligned after rounding.
constexpr float kBandSnap = 0.1f;
constexpr int kGuideDash = 10;
constexpr unsigned kGuideLocks = DGProtectionSheetU::kLockFormat | DGProtectionSheetU::kLockRotate;

// Makes b's coordinate equal to a's where they differ by less than the snap.
void Align(float a, float& b) {
  if (std::fabs(a - b) < kBandSnap) b = a;
}

}  // namespace

DGGuideLine::DGGuideLine() : DGGuideLine(eObjGuideLine) {}

DGGuideLine::DGGuideLine(DGObject_Type type) : DGShape(type) {
  // Guides stay out of the page's extent and take no connectors.
  m_miscSheet.AddMiscFlag(DGMiscSheet::kIgnoreExtend);
  m_protection.LockFlag(DGProtectionSheetU::kLockConnector);
}

DGObject* DGGuideLine::Clone(int flags) {
  auto* copy = new (std::nothrow) DGGuideLine;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

// The inner fabs lets -90 count as vertical like 90.
bool DGGuideLine::IsVertical() const { return std::fabs(std::fabs(m_angle.ResultFloat()) - 90) < kAngleTolerance; }

bool DGGuideLine::IsHorizontal() const { return std::fabs(m_angle.ResultFloat()) < kAngleTolerance; }

void DGGuideLine::InitGuideLine(PointF position, float length, bool vertical) {
  // Frozen until all cells are in place, so that points set meanwhile are not converted through a
  // transform that is still incomplete.
  AddSelFlag(kSelFrozen, false);
  m_width.SetResultFloat(length);
  m_height.SetResultFloat(0);
  m_localPin.X.SetWidthFormula(0.5f, false);
  m_localPin.Y.SetHeightFormula(0.5f, false);
  m_parentPin.SetResultPointF(position);
  m_angle.SetFormula(vertical ? "GUARD(90)" : "GUARD(0)");
  m_protection.LockFlag(kGuideLocks);
  AddGuideGeometry(position, length);
  SetGuideFormat();
  RemoveSelFlag(kSelFrozen, false);
  // These steps build on each other: the transform cells are evaluated before the transform is
  // updated from them, and the outline comes last because it needs the finished geometry.
  SetMaster();
  EvaluateTransFormula();
  UpdateTransform();
  BuildDependents();
  EvaluateDataFormula();
  UpdateOutline(false);
}

void DGGuideLine::AddGuideGeometry(PointF position, float length) {
  auto* section = new DGPathSegList(this);
  section->InfiniteLine(PointF(0, position.Y), PointF(length, position.Y), true);
  // Replaces the numbers passed above with formulas in the local frame, so the line follows later
  // changes of Width. The end's formula refers to Geometry1, so this section has to be the shape's
  // first.
  if (DGPathSegInfiniteLine* line = section->GetTail()->ToInfiniteLine()) {
    line->GetDGStartPt().X.SetResultFloat(0);
    line->GetDGStartPt().Y.SetFormula("Height*0.5");
    line->GetDGEndPt().X.SetFormula("Width");
    // The end keeps the start's height: the line stays level in its frame.
    line->GetDGEndPt().Y.SetFormula("Geometry1.Y1");
  }
  section->SetGeometryClosed(false);
  section->SetGeometryNoFill(true);
  section->SetGeometryNoLine(false);
  section->SetGeometryNoSnap(false);
  AddPathSegList(section);
}

void DGGuideLine::SetGuideFormat() {
  m_format.m_fill.SetNone();
  m_format.m_effect.SetMode(0);
  m_format.m_line.m_paint.SetSolidColor(DGColor(0xFF, 0, 0, 0xFF));
  m_format.m_line.m_weight = 1;
  m_format.m_line.m_dash.SetID(kGuideDash);
  m_protection.LockFlag(DGProtectionSheetU::kLockFormat);
}

void DGGuideLine::GetSelectedRectForTools(Gdiplus::GraphicsPath& path, float /*margin*/) {
  DGPage* page = GetPage();
  if (!page) return;
  const float scale = page->GetDZFactor();
  const float w = GetWidth();
  const float h = GetHeight();
  // The offset is divided by the zoom because the matrix below multiplies by it: at scale 2 the
  // 0.5 units become one device pixel.
  PointF corners[4] = {{0, -1 / scale}, {w, -1 / scale}, {w, h + 1 / scale}, {0, h + 1 / scale}};
  Gdiplus::Matrix toDevice;
  GetGlobalTransformWithoutScale(toDevice);
  toDevice.Scale(scale, scale, Gdiplus::MatrixOrderAppend);
  toDevice.TransformPoints(corners, 4);
  path.Reset();
  // Tested after the reset, so a caller's old path is emptied for a too short line as well.
  if (w < 1 && h < 1) return;
  // Each corner is compared with the one before it, already aligned. Without this, neighbours at
  // 100.46 and 100.52 would round to 100 and 101 and tilt the band.
  for (int k = 1; k < 4; ++k) {
    Align(corners[k - 1].X, corners[k].X);
    Align(corners[k - 1].Y, corners[k].Y);
  }
  for (PointF& corner : corners) corner = corner.Rounded();
  path.AddPolygon(corners, 4);
}
