// Shearing a shape and the shapes inside it: the shear goes into the local
// transform, the geometry is taken to the page, and the box is refitted
// unrotated around it; UpdateShearData then writes the relative formulas
// again in the new box.
#include <algorithm>
#include <cmath>

#include "model/core/ForEachChildItem.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

// The smallest side a sheared box takes, so that its geometry stays
// relative to something.
constexpr float kMinShearSide = 0.1f;

template <class Each>
void ForEachChildShape(DGShape& shape, Each each) {
  ForEachChildItem(shape, [&](DGItem& child) {
    if (DGShape* member = child.ObjToShape()) each(*member);
  });
}

}  // namespace

void DGShape::Shear(float shearX, float shearY) {
  // Factors that are not numbers shear nothing; the refit still runs, so
  // that UpdateShearData finds what it expects.
  const bool finite = std::isfinite(shearX) && std::isfinite(shearY);
  if (finite && (shearX != 0 || shearY != 0)) m_matrix.Shear(shearX, shearY, Gdiplus::MatrixOrderAppend);
  Gdiplus::GraphicsPath path;
  GetPath(path, true);
  const Gdiplus::RectF bounds = GetPathOutline(path);
  // The global pin is kept in the parent-pin cells until UpdateShearData
  // carries it into the parent's frame.
  m_parentPin.SetResultPointF(GetGlobalPin());
  UpdateToAbsValue();
  m_angle.SetResultFloat(0);
  m_width.SetResultFloat(std::max(bounds.Width, kMinShearSide));
  m_height.SetResultFloat(std::max(bounds.Height, kMinShearSide));
  ForEachChildShape(*this, [](DGShape& member) { member.Shear(0, 0); });
}

void DGShape::UpdateShearData() {
  const DGItem* group = GetGroupParent();
  if (group && group->ObjToShape()) {
    // A group without extent leaves its members' sizes as values.
    const float groupWidth = group->GetWidth();
    const float groupHeight = group->GetHeight();
    if (groupWidth != 0) m_width.SetWidthFormula(GetWidth() / groupWidth, true);
    if (groupHeight != 0) m_height.SetHeightFormula(GetHeight() / groupHeight, true);
    SetGlobalPin(m_parentPin.ResultPointF(), true);
  }
  EvaluateFormula(m_localPin);
  EvaluateTransFormula();
  UpdateTransform();
  InitRelativeData(true);
  EvaluateDataFormula();
  ForEachChildShape(*this, [](DGShape& member) { member.UpdateShearData(); });
  UpdateOutline(false);
  BuildDependents();
}
