/*
 * Scans the shape's sections and stops at the first one that shows; a null section counts as not
 * showing.
 */
#include "interchange/office/GeometryShown.h"

#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

bool NoShowGeom(const DGShape& shape) {
  for (int i = 0; i < shape.GetGeomCount(); ++i) {
    const DGPathSegList* section = shape.GetPathSegListAt(i);
    if (section && !section->IsGeometryNoShow() && (!section->IsGeometryNoFill() || !section->IsGeometryNoLine()))
      return false;
  }
  return true;
}
