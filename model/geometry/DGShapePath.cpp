// The shape's paths and outline, and the fitting of its box to the geometry.
#include <algorithm>
#include <vector>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Extents at or below single-precision epsilon count as none.
constexpr float kNoExtent = 1.1920929e-7f;
// Beyond this on both axes a path is taken as runaway and measured empty.
constexpr float kRunawayExtent = 100000;
// The smallest box side that refitting gives a flat geometry.
constexpr float kMinBoundSide = 0.1f;
constexpr float kOutlineFlatness = 0.25f;
// Outline paths up to this many points keep their arrays for the next one.
constexpr int kKeptOutlinePoints = 4096;

// After the box of a frozen shape was placed: its cells evaluated in their
// new setting, its transform rebuilt, the freeze lifted and its geometry
// made relative to the new box.
void Settle(DGShape& shape) {
  shape.SetMaster();
  shape.EvaluateTransFormula();
  shape.UpdateTransform();
  shape.RemoveSelFlag(DGShape::kSelFrozen, false);
  shape.InitRelativeData(true);
  shape.EvaluateDataFormula();
}

// The empty path an outline is measured on. Every shape's outline is measured
// after a page is read and again after each edit; one path per thread keeps
// its arrays from one shape to the next instead of allocating two and
// freeing them for each, unless a large outline left them large. Nothing
// that measuring an outline reaches measures another one, so the path is
// never in use twice.
GraphicsPath& EmptyOutlinePath() {
  thread_local GraphicsPath path;
  if (path.GetPointCount() > kKeptOutlinePoints)
    path = GraphicsPath();
  else
    path.Reset();
  return path;
}

}  // namespace

void DGShape::AddSections(GraphicsPath& path, SectionTest test) const {
  // Room for a point per segment and a start per section, so that the path
  // of lines that most shapes have grows once instead of once per doubling.
  int points = path.GetPointCount();
  for (const DGPathSegList* section : m_geoms)
    if (section && test(*section)) points += section->GetCount() + 1;
  path.Reserve(points);
  for (const DGPathSegList* section : m_geoms)
    if (section && test(*section)) section->AddToPath(path, nullptr);
}

void DGShape::GetPath(GraphicsPath& path, bool global) {
  // A shape without sections (all of them deleted, or none yet) is its box,
  // as a plain item is, so it can still be hit and drawn.
  if (m_geoms.empty()) {
    DGItem::GetPath(path, global);
    return;
  }
  AddSections(path, [](const DGPathSegList&) { return true; });
  if (!global || IsSelFlag(kSelFrozen)) return;
  if (HasGroupParent()) {
    Matrix matrix;
    GetGlobalTransformWithoutScale(matrix);
    path.Transform(&matrix);
  } else {
    path.Transform(&m_matrix);
  }
}

bool DGShape::GetFillPath(GraphicsPath& path) {
  bool sameAsLine = true;
  for (const DGPathSegList* section : m_geoms) {
    if (!section || section->IsGeometryNoShow()) continue;
    if (section->IsGeometryNoFill() != section->IsGeometryNoLine()) sameAsLine = false;
  }
  AddSections(path, [](const DGPathSegList& s) { return !s.IsGeometryNoShow() && !s.IsGeometryNoFill(); });
  return sameAsLine;
}

void DGShape::GetLinePath(GraphicsPath& path) {
  AddSections(path, [](const DGPathSegList& s) { return !s.IsGeometryNoShow() && !s.IsGeometryNoLine(); });
}

RectF DGShape::GetPathOutline(GraphicsPath& path) {
  path.Flatten(nullptr, kOutlineFlatness);
  RectF bounds;
  path.GetBounds(&bounds);
  if (m_outline.Width == 0) m_outline.Width = 1;
  if (m_outline.Height == 0) m_outline.Height = 1;
  if (bounds.Width > kRunawayExtent && bounds.Height > kRunawayExtent) return RectF(0, 0, 0, 0);
  if (bounds.Width == 0 && bounds.Height == 0) {
    const PointF pin = GetGlobalPin();
    return RectF(pin.X, pin.Y, 1, 1);
  }
  return bounds;
}

void DGShape::PathInt(GraphicsPath& path) {
  std::vector<PointF> points(path.PathPoints().begin(), path.PathPoints().end());
  const std::vector<Gdiplus::BYTE> types(path.PathTypes().begin(), path.PathTypes().end());
  for (PointF& point : points) point = point.Rounded();
  const GraphicsPath rounded(points.data(), types.data(), static_cast<int>(points.size()));
  path.Reset();
  path.AddPath(&rounded, false);
}

void DGShape::UpdateOutline(bool /*notify*/) {
  if (m_miscSheet.HideShape.ResultBool()) {
    const PointF pin = GetGlobalPin();
    m_outline = RectF(pin.X, pin.Y, 0, 0);
    return;
  }
  GraphicsPath& path = EmptyOutlinePath();
  GetPath(path, true);
  if (path.GetPointCount() == 0) {
    m_outline = RectF(0, 0, 0, 0);
    return;
  }
  m_outline = GetPathOutline(path);
  if (m_outline.Width > kNoExtent && m_outline.Height > kNoExtent) return;
  if (m_outline.Width == 0 && m_outline.Height == 0) {
    const PointF pin = GetGlobalPin();
    m_outline = RectF(pin.X, pin.Y, 1, 1);
    return;
  }
  if (m_outline.Width == 0) m_outline.Width = 1;
  if (m_outline.Height == 0) m_outline.Height = 1;
}

void DGShape::PlaceBox(RectF rect) {
  PlaceInRect(rect);
  Settle(*this);
  BuildDependents();
}

void DGShape::InitData(RectF rect, bool spawnPoints, bool /*keepText*/) {
  AddSelFlag(kSelFrozen, false);
  PlaceBox(rect);
  UpdateOutline(false);
  FinishInit(spawnPoints);
}

void DGShape::InitData(bool spawnPoints) {
  AddSelFlag(kSelFrozen, false);
  UpdateOutline(false);
  PlaceBox(GetOutline());
  FinishInit(spawnPoints);
}

void DGShape::FinishInit(bool spawnPoints) {
  CalcAlginment(false);
  if (spawnPoints) AutoSpawnCPoints(false);
}

RectF DGShape::GeometryBounds(bool local) {
  GraphicsPath path;
  GetPath(path, true);
  Matrix toLocal;
  GetGlobalTransformWithoutScale(toLocal);
  if (local && toLocal.Invert() == Gdiplus::Ok) path.Transform(&toLocal);
  RectF box = GetPathOutline(path);
  box.Width = std::max(box.Width, kMinBoundSide);
  box.Height = std::max(box.Height, kMinBoundSide);
  return box;
}

void DGShape::ReBoundShape(bool absolute) {
  AddSelFlag(kSelFrozen, false);
  RectF box = GeometryBounds(!absolute);
  if (absolute) {
    UpdateToAbsValue();
    m_angle.SetResultFloat(0);
    m_width.SetResultFloat(box.Width);
    m_height.SetResultFloat(box.Height);
    m_localPin.Evaluate();
  } else {
    m_width.SetResultFloat(box.Width);
    m_height.SetResultFloat(box.Height);
    const PointF globalPin = GetGlobalPin();
    const PointF oldPin = m_localPin.ResultPointF();
    Matrix turn;
    turn.RotateAt(GetGlobalAngle(), globalPin);
    m_localPin.Evaluate();
    const PointF newPin = m_localPin.ResultPointF();
    if (IsFlipX()) box.X = 2 * oldPin.X - box.X - box.Width;
    if (IsFlipY()) box.Y = 2 * oldPin.Y - box.Y - box.Height;
    PointF pin(globalPin.X + box.X + (newPin.X - oldPin.X), globalPin.Y + box.Y + (newPin.Y - oldPin.Y));
    turn.TransformPoints(&pin);
    SetGlobalPin(pin, true);
    SetSize(box.Width, box.Height, true, true);
  }
  Settle(*this);
  UpdateOutline(false);
  BuildDependents();
  CalcAlginment(true);
}
