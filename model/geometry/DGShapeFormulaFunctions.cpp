// The geometry facts that formula functions ask of a shape: the ellipse of
// an elliptical arc, and which section and segment hold a cell.
#include <algorithm>
#include <vector>

#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

DGPathSegEllipticalArcTo* DGShape::EllipticalArcAt(int section, int segment) const {
  DGPathSeg* found = GetPathSegAt(section - 1, segment - 1);
  if (!found || found->GetType() != ePathSegEllipticalArcTo) return nullptr;
  return found->ToEllipticalArcTo();
}

bool DGShape::_FEllipseAngle(int section, int segment, float& out) {
  DGPathSegEllipticalArcTo* arc = EllipticalArcAt(section, segment);
  if (!arc) return false;
  out = arc->_ELLIPSE_ANGLE();
  return true;
}

bool DGShape::_FEllipseAspect(int section, int segment, float& out) {
  DGPathSegEllipticalArcTo* arc = EllipticalArcAt(section, segment);
  if (!arc) return false;
  out = arc->_ELLIPSE_ASPECT();
  return true;
}

void DGShape::FindSegmentOfCell(FValue* cell, int& section, int& segment) const {
  std::vector<FValue*> cells;
  for (section = 0; section < GetGeomCount(); ++section) {
    const DGPathSegList* list = m_geoms[section];
    for (segment = 0; segment < list->GetCount(); ++segment) {
      cells.clear();
      list->GetAt(segment)->GetValues(cells);
      if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return;
    }
  }
  section = segment = -1;
}

int DGShape::_FGeomIndex(FValue* cell) const {
  int section = -1;
  int segment = -1;
  FindSegmentOfCell(cell, section, segment);
  return section;
}

int DGShape::_FSegmentIndex(FValue* cell) const {
  int section = -1;
  int segment = -1;
  FindSegmentOfCell(cell, section, segment);
  return segment;
}
