// A "Geometry" section as one geometry section of the shape. Rows replace
// the segment at their position (IX counts from 1), so a page shape keeps
// the rows of its master that it does not name; a row of another kind
// takes the old segment's place. Points stay in the drawing's upward sense
// until the whole shape is turned (VsdxImporterShapes.cpp); relative rows
// carry formulas in the shape's size that already measure downward.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/VsdxTextRuns.h"
#include "model/connect/DGConnectLine.h"
#include "model/formula/cells/FString.h"
#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegInfiniteLine.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGPathSegNURBSTo.h"
#include "model/geometry/DGPathSegPolyLineTo.h"
#include "model/geometry/DGShape.h"
#include "model/import/CurveLists.h"
#include "model/import/DrawingXmlText.h"
#include "platform/core/Numbers.h"

using DrawingXml::Attr;

namespace {

// How a row's cell reaches its segment.
enum class Store { kX, kY, kRelX, kRelY, kLength, kAngle, kNumber };

struct RowKind {
  std::string_view T;
  DGPathSegType type;
  bool relative;
};
constexpr RowKind kRowKinds[] = {
    {"MoveTo", ePathSegMoveTo, false},
    {"RelMoveTo", ePathSegMoveTo, true},
    {"LineTo", ePathSegLineTo, false},
    {"RelLineTo", ePathSegLineTo, true},
    {"SplineKnot", ePathSegLineTo, false},
    {"PolylineTo", ePathSegPolyLineTo, false},
    {"NURBSTo", ePathSegNURBSTo, false},
    {"ArcTo", ePathSegArcTo, false},
    {"EllipticalArcTo", ePathSegEllipticalArcTo, false},
    {"RelEllipticalArcTo", ePathSegEllipticalArcTo, true},
    {"Ellipse", ePathSegEllipse, false},
    {"InfiniteLine", ePathSegInfiniteLine, false},
    {"RelCubBezTo", ePathSegCurveTo, true},
    {"RelQuadBezTo", ePathSegCurveTo, true},
};

const RowKind* RowKindOf(std::string_view T) {
  for (const RowKind& kind : kRowKinds)
    if (kind.T == T) return &kind;
  return nullptr;
}

std::unique_ptr<DGPathSeg> NewSegment(DGPathSegType type, DGPathSegList* section) {
  switch (type) {
    case ePathSegMoveTo:
      return std::make_unique<DGPathSegMoveTo>(section);
    case ePathSegArcTo:
      return std::make_unique<DGPathSegArcTo>(section);
    case ePathSegEllipticalArcTo:
      return std::make_unique<DGPathSegEllipticalArcTo>(section);
    case ePathSegEllipse:
      return std::make_unique<DGPathSegEllipse>(section);
    case ePathSegInfiniteLine:
      return std::make_unique<DGPathSegInfiniteLine>(section);
    case ePathSegCurveTo:
      return std::make_unique<DGPathSegCurveTo>(section);
    case ePathSegPolyLineTo:
      return std::make_unique<DGPathSegPolyLineTo>(section);
    case ePathSegNURBSTo:
      return std::make_unique<DGPathSegNURBSTo>(section);
    default:
      return std::make_unique<DGPathSegLineTo>(section);
  }
}

// The cell the row's cell of that name feeds, and how; null for a cell the
// row's kind does not have.
FFloat* TargetOf(DGPathSeg& segment, const RowKind& kind, std::string_view name, Store& store) {
  const bool relative = kind.relative;
  // An infinite line's X and Y are its first point, A and B its second.
  FPoint& end = kind.type == ePathSegInfiniteLine ? static_cast<DGPathSegInfiniteLine&>(segment).GetDGStartPt()
                                                  : segment.GetDGEndPt();
  if (name == "X" || name == "Y") {
    const bool x = name == "X";
    store = relative ? (x ? Store::kRelX : Store::kRelY) : (x ? Store::kX : Store::kY);
    return x ? &end.X : &end.Y;
  }
  const auto point = [&](FPoint& cells, bool x) {
    store = relative ? (x ? Store::kRelX : Store::kRelY) : (x ? Store::kX : Store::kY);
    return x ? &cells.X : &cells.Y;
  };
  switch (kind.type) {
    case ePathSegArcTo:
      store = Store::kLength;
      return name == "A" ? &static_cast<DGPathSegArcTo&>(segment).GetDGDist() : nullptr;
    case ePathSegEllipticalArcTo: {
      auto& arc = static_cast<DGPathSegEllipticalArcTo&>(segment);
      if (name == "A" || name == "B") return point(arc.GetDGCtrlPt(), name == "A");
      store = name == "C" ? Store::kAngle : Store::kNumber;
      return name == "C" ? &arc.GetDGAxisRotation() : name == "D" ? &arc.GetDGRadiusRatio() : nullptr;
    }
    case ePathSegEllipse: {
      auto& ellipse = static_cast<DGPathSegEllipse&>(segment);
      if (name == "A" || name == "B") return point(ellipse.GetDGPointA(), name == "A");
      if (name == "C" || name == "D") return point(ellipse.GetDGPointB(), name == "C");
      return nullptr;
    }
    case ePathSegInfiniteLine:
      return name == "A" || name == "B" ? point(segment.GetDGEndPt(), name == "A") : nullptr;
    case ePathSegNURBSTo: {
      auto& nurbs = static_cast<DGPathSegNURBSTo&>(segment);
      store = Store::kNumber;
      if (name == "A") return &nurbs.GetDGA();
      if (name == "B") return &nurbs.GetDGB();
      if (name == "C") return &nurbs.GetDGC();
      return name == "D" ? &nurbs.GetDGD() : nullptr;
    }
    case ePathSegCurveTo: {
      auto& curve = static_cast<DGPathSegCurveTo&>(segment);
      if (name == "A" || name == "B") return point(curve.GetDGFirstCtrlPt(), name == "A");
      if (name == "C" || name == "D") return point(curve.GetDGSecondCtrlPt(), name == "C");
      return nullptr;
    }
    default:
      return nullptr;
  }
}

void StoreCell(VsdxCell& cell, FFloat& target, Store store, const DGItem& item) {
  switch (store) {
    case Store::kX:
    case Store::kLength:
      VsdxCells::SetLengthCell(cell, VsdxInvert::kNone, target);
      break;
    case Store::kY:
      VsdxCells::SetLengthCell(cell, VsdxInvert::kInShape, target);
      break;
    case Store::kRelX:
      target.SetFormulaForce("Width*" + Platform::FormatGeneral(cell.Value));
      target.SetFloatValue(static_cast<float>(item.GetWidth() * cell.Value));
      break;
    case Store::kRelY:
      // The value in the drawing's sense, which the shape's turn brings to
      // what the formula, measured downward, gives.
      target.SetFormulaForce("Height*" + Platform::FormatGeneral(1 - cell.Value));
      target.SetFloatValue(static_cast<float>(item.GetHeight() * cell.Value));
      break;
    case Store::kAngle:
      // The drawing turns the axis against its upward y axis.
      VsdxCells::SetAngleCell(cell, VsdxInvert::kOpposite, target);
      break;
    case Store::kNumber:
      target.SetFloatValue(static_cast<float>(VsdxCells::ConvertCellValue(cell, true)));
      VsdxCells::ApplyCellFormula(cell, target);
      break;
  }
}

// The formula text of a polyline (A) or NURBS curve (E), which holds its
// points; null for other cells.
FString* TextTargetOf(DGPathSeg& segment, std::string_view name) {
  if (DGPathSegPolyLineTo* polyline = segment.ToPolyLineTo(); polyline && name == "A") return &polyline->GetDGA();
  if (DGPathSegNURBSTo* nurbs = segment.ToNURBSTo(); nurbs && name == "E") return &nurbs->GetDGE();
  return nullptr;
}

// A connector's route points that lie half its extent from its begin
// point lie on it: the drawing measures them from the other end. Off for
// other items, for an extent under a tenth, and while the extent follows
// the end point.
struct ConnectorSnap {
  bool onX = false;
  bool onY = false;
  float halfWidth = 0;
  float halfHeight = 0;

  explicit ConnectorSnap(DGItem& item) {
    if (!item.ObjToConnectLine()) return;
    const float width = std::fabs(item.GetWidth());
    const float height = std::fabs(item.GetHeight());
    onX = width > 0.1f && item.GetDGWidth().GetFormulaU8().find("EndX") == std::string::npos;
    onY = height > 0.1f && item.GetDGHeight().GetFormulaU8().find("EndY") == std::string::npos;
    halfWidth = width / 2;
    halfHeight = height / 2;
  }
  void Apply(FFloat& cell, bool x) const {
    if (!(x ? onX : onY)) return;
    if (std::fabs(std::fabs(cell.ResultFloat()) - (x ? halfWidth : halfHeight)) < 0.01f) cell.SetFloatValue(0);
  }
};

void ReadRow(const rapidxml::xml_node<>& row, DGPathSeg& segment, const RowKind& kind, const DGItem& item,
             const ConnectorSnap& snap, VsFormulaProc& translator) {
  VsdxCell cell;
  cell.translator = &translator;
  for (const rapidxml::xml_node<>* node = row.first_node("Cell"); node; node = node->next_sibling("Cell")) {
    VsdxCells::ParseCell(cell, *node);
    if (FString* text = TextTargetOf(segment, cell.N)) {
      VsdxCells::ApplyCellFormula(cell, *text);
      *text = cell.V;
      continue;
    }
    Store store = Store::kNumber;
    FFloat* target = TargetOf(segment, kind, cell.N, store);
    if (!target) continue;
    StoreCell(cell, *target, store, item);
    if ((kind.T == "MoveTo" || kind.T == "LineTo") && (store == Store::kX || store == Store::kY))
      snap.Apply(*target, store == Store::kX);
    // A quadratic curve is a cubic one whose two control points agree.
    if (kind.T == "RelQuadBezTo") {
      auto& curve = static_cast<DGPathSegCurveTo&>(segment);
      curve.GetDGSecondCtrlPt() = curve.GetDGFirstCtrlPt();
    }
  }
}

FBool* FlagOf(DGPathSegList& section, std::string_view name) {
  if (name == "NoFill") return &section.GetDGNoFill();
  if (name == "NoLine") return &section.GetDGNoLine();
  if (name == "NoShow") return &section.GetDGNoShow();
  if (name == "NoSnap") return &section.GetDGNoSnap();
  return nullptr;
}

}  // namespace

void VsdxImporter::ParseSectionGeometry(const Node& element, DGItem& item) {
  DGShape* shape = item.ObjToShape();
  if (!shape || VsdxTextRuns::IsDeleted(element)) return;
  DGPathSegList* section = shape->GetPathSegListAt(DrawingXml::IntAttr(element, "IX", 0));
  if (!section) {
    section = new DGPathSegList(shape);
    shape->AddPathSegList(section);
  }
  const ConnectorSnap snap(item);
  std::vector<DGPathSeg*> removals;
  std::vector<const Node*> flags;
  for (const Node* child = element.first_node(); child; child = child->next_sibling()) {
    const std::string_view name(child->name(), child->name_size());
    if (name == "Cell" && FlagOf(*section, Attr(*child, "N"))) flags.push_back(child);
    if (name == "Row") {
      const long position = static_cast<long>(DrawingXml::IntAttr(*child, "IX", 0)) - 1;
      DGPathSeg* candidate =
          position >= 0 && position < section->GetCount() ? section->GetAt(static_cast<int>(position)) : nullptr;
      const RowKind* kind = RowKindOf(Attr(*child, "T"));
      if (VsdxTextRuns::IsDeleted(*child)) {
        if (candidate && std::find(removals.begin(), removals.end(), candidate) == removals.end())
          removals.push_back(candidate);
        continue;
      }
      if (!kind) continue;
      DGPathSeg* segment = candidate;
      if (!candidate || candidate->GetType() != kind->type) {
        std::unique_ptr<DGPathSeg> fresh = NewSegment(kind->type, section);
        segment = fresh.get();
        if (candidate) {
          std::erase(removals, candidate);
          section->ReplaceSegment(candidate, std::move(fresh));
        } else {
          section->AddTail(std::move(fresh));
        }
      }
      ReadRow(*child, *segment, *kind, item, snap, m_translator);
    }
    // A section that ends where it starts is closed, whatever it says.
    if (section->GetCount() >= 2) {
      const Gdiplus::PointF first = section->GetHead()->GetDGEndPt().ResultPointF();
      const Gdiplus::PointF last = section->GetTail()->GetDGEndPt().ResultPointF();
      if (first.X == last.X && first.Y == last.Y) section->GetDGClosed().SetResultBool(true);
    }
  }
  for (DGPathSeg* segment : removals) section->RemoveSegment(segment, true);
  VsdxCell cell;
  cell.translator = &m_translator;
  for (const Node* node : flags) {
    VsdxCells::ParseCell(cell, *node);
    VsdxCells::SetBoolCell(cell, *FlagOf(*section, cell.N));
  }
}

namespace {

constexpr float kPixelsPerInch = 96;

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A point of a list in the shape's downward frame: relative to its size
// (type 0, with formulas) or in inches measured upward.
FPoint ListPoint(double x, double y, bool relativeX, bool relativeY, const DGItem& item, bool formulas) {
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  FPoint point;
  point.X.SetFloatValue(static_cast<float>(relativeX ? width * x : x * kPixelsPerInch));
  point.Y.SetFloatValue(static_cast<float>(relativeY ? height * (1 - y) : height - y * kPixelsPerInch));
  if (formulas && relativeX) point.X.SetFormulaForce("Width*" + Platform::FormatGeneral(x));
  if (formulas && relativeY) point.Y.SetFormulaForce("Height*" + Platform::FormatGeneral(1 - y));
  return point;
}

// The polyline as a line to its end point, after lines through the points
// of its list; false when its list is too short, which ends the shape's
// conversion.
bool ConvertPolyline(DGPathSegList& section, DGPathSegPolyLineTo& polyline, const DGItem& item) {
  const std::string text = UpperCase(polyline.GetDGA().ResultStringU8());
  auto line = std::make_unique<DGPathSegLineTo>(polyline.GetDGEndPt(), &section, eJointCorner);
  DGPathSeg* end = line.get();
  section.ReplaceSegment(&polyline, std::move(line));
  if (!text.starts_with("POLYLINE")) return true;
  const std::vector<double> numbers = CurveLists::ListNumbers(text, "POLYLINE");
  if (numbers.size() < 2) return false;
  const bool relativeX = static_cast<int>(numbers[0]) == 0;
  const bool relativeY = static_cast<int>(numbers[1]) == 0;
  for (size_t i = 2; i + 1 < numbers.size(); i += 2)
    section.InsertBefore(
        end, std::make_unique<DGPathSegLineTo>(ListPoint(numbers[i], numbers[i + 1], relativeX, relativeY, item, true),
                                               &section, eJointCorner));
  return true;
}

// The NURBS curve as cubic curves from the point before it; false when
// its list is too short, which ends the shape's conversion.
bool ConvertNurbs(DGPathSegList& section, DGPathSegNURBSTo& nurbs, DGItem& item) {
  const int position = section.GetPathSegIndex(&nurbs);
  std::vector<Gdiplus::PointF> points;
  if (const DGPathSeg* before = section.GetAt(position - 1)) points.push_back(before->GetDGEndPt().ResultPointF());
  std::vector<float> knots{nurbs.GetDGC().ResultFloat()};
  std::vector<float> weights{nurbs.GetDGD().ResultFloat()};
  const std::string text = UpperCase(nurbs.GetDGE().ResultStringU8());
  int degree = 0;
  if (text.starts_with("NURBS")) {
    const std::vector<double> fields = CurveLists::ListNumbers(text, "NURBS");
    if (fields.size() < 4) return false;
    degree = static_cast<int>(fields[1]);
    const bool relativeX = static_cast<int>(fields[2]) == 0;
    const bool relativeY = static_cast<int>(fields[3]) == 0;
    for (size_t at = 4; at + 3 < fields.size(); at += 4) {
      points.push_back(ListPoint(fields[at], fields[at + 1], relativeX, relativeY, item, false).ResultPointF());
      knots.push_back(static_cast<float>(fields[at + 2]));
      weights.push_back(static_cast<float>(fields[at + 3]));
    }
    knots.push_back(nurbs.GetDGA().ResultFloat());
    knots.push_back(static_cast<float>(fields[0]));
    weights.push_back(nurbs.GetDGB().ResultFloat());
  }
  points.push_back(nurbs.GetDGEndPt().ResultPointF());
  DGConnectLine* connector = item.ObjToConnectLine();
  // A connector drawn along a curve routes as a curved one.
  if (connector) connector->SetConLineType(1);
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  const auto cells = [&](Gdiplus::PointF at) {
    FPoint point(at);
    if (!connector && width != 0 && height != 0) {
      point.X.SetWidthFormula(at.X / width, false);
      point.Y.SetHeightFormula(at.Y / height, false);
      point.X.SetFloatValue(at.X);
      point.Y.SetFloatValue(at.Y);
    }
    return point;
  };
  std::vector<Gdiplus::PointF> bezier;
  const DGPathSeg* after = &nurbs;
  if (CurveLists::NurbsBezier(knots, points, degree, weights, bezier)) {
    for (size_t i = 0; 3 * i + 3 < bezier.size(); ++i) {
      auto curve = std::make_unique<DGPathSegCurveTo>(cells(bezier[3 * i + 1]), cells(bezier[3 * i + 2]),
                                                      cells(bezier[3 * i + 3]), &section, eJointCollinear);
      const DGPathSeg* inserted = curve.get();
      section.InsertAfter(after, std::move(curve));
      after = inserted;
    }
  } else if (connector) {
    section.InsertAfter(after, std::make_unique<DGPathSegLineTo>(FPoint(points.back()), &section, eJointCorner));
  }
  section.RemoveSegment(&nurbs, true);
  return true;
}

}  // namespace

void VsdxImporter::ConvertSpecialGeometry(DGShape& shape) {
  for (int i = 0; i < shape.GetGeomCount(); ++i) {
    DGPathSegList* section = shape.GetPathSegListAt(i);
    for (int j = 0; section && j < section->GetCount(); ++j) {
      DGPathSeg* segment = section->GetAt(j);
      if (DGPathSegPolyLineTo* polyline = segment->ToPolyLineTo()) {
        if (!ConvertPolyline(*section, *polyline, shape)) return;
      } else if (DGPathSegNURBSTo* nurbs = segment->ToNURBSTo()) {
        const int before = section->GetCount();
        if (!ConvertNurbs(*section, *nurbs, shape)) return;
        // Past the curves that took the segment's place.
        j += section->GetCount() - before;
      }
    }
  }
}
