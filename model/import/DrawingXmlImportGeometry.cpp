// A "Geom" section of the drawing as one geometry section of the shape. Rows
// pair with the master's rows by position (a counter of the rows read), so a
// page shape inherits the formulas of the row it overrides. Every vertical
// coordinate is turned over into the model's downward y axis: the cell gets
// a formula measured from the top when it has none, and its number is
// turned over at once. Rows the model has no segment for are expanded: a
// polyline into line segments, a NURBS curve into cubic curves.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGShape.h"
#include "model/import/CurveLists.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"

using namespace DrawingXml;
using Gdiplus::PointF;
using Kind = DrawingFormulaTranslator;

namespace {

// The first and last points of a closed section lie closer than this.
constexpr float kClosedDistance = 0.01f;
constexpr double kDegreesPerRadian = 57.29577951308232;
// A NURBS row as cubic curves to its end point, from the section's current
// point (already in the model's frame) through the control points of its
// list NURBS(knotLast, degree, xType, yType, x1, y1, knot1, weight1, ...).
// A row whose list gives no curve ends in a line to its end point.
void AddNurbs(const DrawingXml::Node& row, DGPathSegList& section, const FPoint& end, DGItem& item) {
  const auto number = [&row](const char* name, double fallback) {
    const DrawingXml::Node* cell = Child(&row, name);
    return cell ? ToFloat(Text(*cell), fallback) : fallback;
  };
  const DrawingXml::Node* list = Child(&row, "E");
  const std::vector<double> fields = list ? CurveLists::ListNumbers(Text(*list), "NURBS") : std::vector<double>{};
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  DGConnectLine* connector = item.ObjToConnectLine();
  // A connector drawn along a curve routes as a curved one.
  if (connector) connector->SetConLineType(1);
  const auto turned = [&](double y) { return static_cast<float>(connector ? -y : height - y); };
  std::vector<PointF> polygon;
  if (const DGPathSeg* last = section.GetTail()) polygon.push_back(last->GetDGEndPt().ResultPointF());
  std::vector<float> knots{static_cast<float>(number("C", 0))};
  std::vector<float> weights{static_cast<float>(number("D", 1))};
  const int degree = fields.size() >= 4 ? static_cast<int>(fields[1]) : 0;
  if (fields.size() >= 4) {
    const double xScale = fields[2] == 0 ? width : fields[2] == 1 ? DrawingXmlImport::kPixelsPerInch : 1;
    const double yScale = fields[3] != 0 ? DrawingXmlImport::kPixelsPerInch : height;
    for (size_t at = 4; at < fields.size(); at += 4) {
      const auto field = [&](size_t offset, double fallback) {
        return at + offset < fields.size() ? fields[at + offset] : fallback;
      };
      polygon.push_back(PointF(static_cast<float>(field(0, 0) * xScale), turned(field(1, 0) * yScale)));
      knots.push_back(static_cast<float>(field(2, 0)));
      weights.push_back(static_cast<float>(field(3, 1)));
    }
    knots.push_back(static_cast<float>(number("A", 0)));
    knots.push_back(static_cast<float>(fields[0]));
    weights.push_back(static_cast<float>(number("B", 1)));
  }
  polygon.push_back(end.ResultPointF());
  std::vector<PointF> bezier;
  if (CurveLists::NurbsBezier(knots, polygon, degree, weights, bezier)) {
    for (size_t i = 0; 3 * i + 3 < bezier.size(); ++i)
      section.AddTail(new DGPathSegCurveTo(FPoint(bezier[3 * i + 1]), FPoint(bezier[3 * i + 2]),
                                           FPoint(bezier[3 * i + 3]), &section, eJointCorner));
    return;
  }
  section.AddTail(new DGPathSegLineTo(end, &section, eJointCorner));
}

}  // namespace

void DrawingXmlImport::BuildGeometry(const Node* element, viShape& shape, bool master) {
  DGShape* item = shape.item ? shape.item->ObjToShape() : nullptr;
  if (!element || !item || !(item->GetObjectType() & eObjShapeBit)) return;
  if (!master && (shape.replaceFlags & kReplaceGeometry)) {
    while (item->GetGeomCount() > 0) item->RemovePathSegList(item->GetGeomCount() - 1);
    shape.replaceFlags &= ~kReplaceGeometry;
  }
  DGShape* masterShape = m_inheritItem ? m_inheritItem->ObjToShape() : nullptr;
  const DGPathSegList* masterSection = masterShape ? masterShape->GetPathSegListAt(item->GetGeomCount()) : nullptr;
  auto section = std::make_unique<DGPathSegList>(item);
  // The drawing fills, strokes and shows a section that says nothing else.
  section->SetGeometryNoFill(false);
  section->SetGeometryNoLine(false);
  section->SetGeometryNoShow(false);
  const float height = item->GetHeight();
  const float width = item->GetWidth();
  int rowCounter = 0;
  DGPathSeg* masterRow = nullptr;
  // Reads a point's cells with the master row's, kind 1 for y, turned over.
  const auto readPoint = [&](FPoint& point, const Node& row, const char* x, const char* y, const FPoint* from) {
    BuildFloatValue(point.X, Child(&row, x), from ? &from->X : nullptr, Kind::kNotVertical);
    if (const Node* node = Child(&row, y)) {
      BuildFloatValue(point.Y, node, from ? &from->Y : nullptr, Kind::kItemFrame);
      point.Y.SetFloatValue(InvertInItem(*item, point.Y.ResultFloat()));
    }
  };
  const auto add = [&section](DGPathSeg* segment) { section->AddTail(segment); };
  for (const Node* row = element->first_node(); row; row = row->next_sibling()) {
    if (row->type() != rapidxml::node_element) continue;
    const std::string_view name(row->name(), row->name_size());
    if (!section->GetDGClosed().IsGuard()) section->GetDGClosed().SetResultBoolForce(false);
    if (name == "NoFill" || name == "NoLine" || name == "NoShow" || name == "NoSnap") {
      FBool& cell = name == "NoFill"   ? section->GetDGNoFill()
                    : name == "NoLine" ? section->GetDGNoLine()
                    : name == "NoShow" ? section->GetDGNoShow()
                                       : section->GetDGNoSnap();
      const FBool* from = nullptr;
      if (masterSection) {
        auto* source = const_cast<DGPathSegList*>(masterSection);
        from = name == "NoFill"   ? &source->GetDGNoFill()
               : name == "NoLine" ? &source->GetDGNoLine()
               : name == "NoShow" ? &source->GetDGNoShow()
                                  : &source->GetDGNoSnap();
      }
      BuildBoolValue(cell, row, from);
      continue;
    }
    const bool known = name == "MoveTo" || name == "LineTo" || name == "ArcTo" || name == "EllipticalArcTo" ||
                       name == "Ellipse" || name == "InfiniteLine" || name == "PolylineTo" || name == "NURBSTo";
    if (!known) continue;
    if (masterSection && rowCounter < masterSection->GetCount()) masterRow = masterSection->GetAt(rowCounter);
    ++rowCounter;
    if (!master && ToInt(Attr(*row, "Del"), 0) == 1) continue;
    const DGPathSegType rowType = name == "MoveTo"            ? ePathSegMoveTo
                                  : name == "ArcTo"           ? ePathSegArcTo
                                  : name == "EllipticalArcTo" ? ePathSegEllipticalArcTo
                                  : name == "Ellipse"         ? ePathSegEllipse
                                  : name == "InfiniteLine"    ? ePathSegInfiniteLine
                                                              : ePathSegLineTo;
    const bool anyType = rowType == ePathSegMoveTo || rowType == ePathSegLineTo;
    DGPathSeg* sameRow = masterRow && (anyType || masterRow->GetType() == rowType) ? masterRow : nullptr;
    FPoint end;
    readPoint(end, *row, "X", "Y", sameRow ? &sameRow->GetDGEndPt() : nullptr);
    if (name == "MoveTo") {
      add(new DGPathSegMoveTo(end, section.get(), eJointCorner));
    } else if (name == "ArcTo") {
      FFloat bulge;
      auto* masterArc = dynamic_cast<DGPathSegArcTo*>(sameRow);
      BuildFloatValue(bulge, Child(row, "A"), masterArc ? &masterArc->GetDGDist() : nullptr, Kind::kNotVertical);
      add(new DGPathSegArcTo(end, bulge, section.get(), eJointCorner));
    } else if (name == "EllipticalArcTo") {
      FPoint control;
      readPoint(control, *row, "A", "B", nullptr);
      FFloat angle;
      FFloat ratio;
      const Node* c = Child(row, "C");
      const Node* d = Child(row, "D");
      // The drawing turns the axis against its upward y axis, in radians.
      angle.SetResultFloatForce(static_cast<float>(-(c ? ToFloat(Text(*c)) : 0) * kDegreesPerRadian));
      ratio.SetResultFloatForce(static_cast<float>(d ? ToFloat(Text(*d), 1) : 1));
      const DGPathSeg* last = section->GetTail();
      const PointF start = last ? last->GetDGEndPt().ResultPointF() : PointF();
      const PointF points[] = {start, control.ResultPointF(), end.ResultPointF()};
      float radius1 = 0, radius2 = 0;
      PointF centre;
      DGPathSegEllipticalArcTo::CalEllipseParams(points, angle.ResultFloat(), ratio.ResultFloat(), radius1, radius2,
                                                 centre);
      FPoint centreCells(centre);
      add(new DGPathSegEllipticalArcTo(end, control, centreCells, angle, ratio, section.get(), eJointCorner));
    } else if (name == "Ellipse") {
      auto* masterEllipse = dynamic_cast<DGPathSegEllipse*>(sameRow);
      FPoint first;
      FPoint second;
      readPoint(first, *row, "A", "B", masterEllipse ? &masterEllipse->GetDGPointA() : nullptr);
      readPoint(second, *row, "C", "D", masterEllipse ? &masterEllipse->GetDGPointB() : nullptr);
      add(new DGPathSegEllipse(end, first, second, section.get()));
    } else if (name == "InfiniteLine") {
      FPoint second;
      readPoint(second, *row, "A", "B", nullptr);
      add(new DGPathSegInfiniteLine(end, second, section.get()));
    } else if (name == "PolylineTo") {
      // The points of the list, relative to the box (type 0) or in inches.
      const Node* list = Child(row, "A");
      const std::vector<double> numbers =
          list ? CurveLists::ListNumbers(Text(*list), "POLYLINE") : std::vector<double>{};
      const bool relativeX = numbers.size() >= 2 && numbers[0] == 0;
      const bool relativeY = numbers.size() >= 2 && numbers[1] == 0;
      for (size_t i = 2; i + 1 < numbers.size(); i += 2) {
        const float x = static_cast<float>(numbers[i] * (relativeX ? width : kPixelsPerInch));
        const float y = static_cast<float>(numbers[i + 1] * (relativeY ? height : kPixelsPerInch));
        add(new DGPathSegLineTo(FPoint(PointF(x, InvertInItem(*item, y))), section.get(), eJointCorner));
      }
      add(new DGPathSegLineTo(end, section.get(), eJointCorner));
    } else if (name == "NURBSTo") {
      AddNurbs(*row, *section, end, *item);
    } else {
      add(new DGPathSegLineTo(end, section.get(), eJointCorner));
    }
  }
  if (section->GetCount() >= 2) {
    const PointF first = section->GetHead()->GetDGEndPt().ResultPointF();
    const PointF last = section->GetTail()->GetDGEndPt().ResultPointF();
    if (std::fabs(first.X - last.X) < kClosedDistance && std::fabs(first.Y - last.Y) < kClosedDistance)
      section->SetGeometryClosed(true);
  }
  item->AddPathSegList(section.release());
}
