/*
 * Constructs and clones Bezier objects, where a clone starts as eObjBezier before Assign fills it.
 */
#include "model/geometry/DGBezier.h"

#include <new>

DGBezier::DGBezier() : DGBezier(eObjBezier) {}

DGBezier::DGBezier(DGObject_Type type) : DGLine(type, nullptr) {}

DGObject* DGBezier::Clone(int flags) {
  auto* copy = new (std::nothrow) DGBezier;
  if (copy) copy->Assign(*this, flags);
  return copy;
}
