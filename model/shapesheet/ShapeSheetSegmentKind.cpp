// A geometry row of the grid given another segment kind: the new segment
// ends where the old one did, so that the figure keeps its vertices.
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FPoint.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegArcTo2.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/ShapeSheetManager.h"

namespace {

// A point whose coordinates follow the shape's width and height.
FPoint SizeRelative(float widthFactor, float heightFactor) {
  FPoint point;
  point.X.SetWidthFormula(widthFactor, false);
  point.Y.SetHeightFormula(heightFactor, false);
  return point;
}

// A new segment of the kind ending at the point; null for the kinds the grid
// does not make (a close, an infinite line, polylines and NURBS, which need
// more than an end point), and for an elliptical arc through a control
// point, which is made from page points (EllipticalArcEndingAt).
DGPathSeg* SegmentOfKind(int kind, const FPoint& end, DGPathSegList* section) {
  const FFloat zero;
  switch (kind) {
    case ePathSegMoveTo:
      return new DGPathSegMoveTo(end, section, eJointCorner);
    case ePathSegLineTo:
      return new DGPathSegLineTo(end, section, eJointCorner);
    case ePathSegCurveTo:
      return new DGPathSegCurveTo(end, end, end, section, eJointCorner);
    case ePathSegArcTo:
      return new DGPathSegArcTo(end, zero, section, eJointCorner);
    case ePathSegArcTo2:
      return new DGPathSegArcTo2(end, zero, zero, zero, zero, section, eJointCorner);
    case ePathSegEllipse:
      return new DGPathSegEllipse(end, SizeRelative(0, 0.5f), SizeRelative(0.5f, 0), section);
    default:
      return nullptr;
  }
}

// An elliptical arc ending where the old segment did, its control point
// and centre at the page's origin for the user to set. It is built from page
// points, so that its end lands where the old one was on the page.
DGPathSeg* EllipticalArcEndingAt(const DGPathSeg& old, DGPathSegList* section) {
  return new DGPathSegEllipticalArcTo(old.GetEndPt(true), Gdiplus::PointF(0, 0), Gdiplus::PointF(0, 0), section,
                                      eJointCorner);
}

bool ReplaceSegment(DGShape& shape, int sectionIndex, int segmentIndex, int kind) {
  DGPathSegList& section = *shape.GetPathSegListAt(sectionIndex);
  const DGPathSeg& old = *section.GetAt(segmentIndex);
  const FPoint origin;
  const FPoint& end = old.GetType() == ePathSegClosePath ? origin : old.GetDGEndPt();
  DGPathSeg* segment =
      kind == ePathSegEllipticalArcTo ? EllipticalArcEndingAt(old, &section) : SegmentOfKind(kind, end, &section);
  if (!segment) return false;
  section.InsertAt(segmentIndex + 1, segment);
  section.RemoveAt(segmentIndex, true);
  section.SetMaster(&shape);
  section.BuildDependents();
  section.EvaluateDataFormula();
  return true;
}

}  // namespace

bool ShapeSheetManager::ModifyRow(int kind) {
  SheetBlock* block = m_current.block;
  if (!block || !m_item) return false;
  if (block->GetBlockType() != SheetBlock::kGeometry) {
    m_current.Clear();
    return false;
  }
  DGShape* shape = m_item->ObjToShape();
  if (!shape) return false;
  const int index = block->GetIndex();
  const int k = m_current.row - 3;
  DGPathSegList* section = shape->GetPathSegListAt(index);
  const DGPathSeg* segment = section ? section->GetAt(k) : nullptr;
  if (!segment) {
    UpdateSheet();
    return true;
  }
  if ((segment->GetType() == ePathSegMoveTo && k == 0) || segment->GetType() == kind) return false;
  return StructureStep(TextIds::Steps::kChangeRow,
                       [index, k, kind](DGItem& item) { return ReplaceSegment(*item.ObjToShape(), index, k, kind); });
}
