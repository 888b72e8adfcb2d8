/*
 * Holds what path segments share: an end point in formula cells, a joint type and a pointer to
 * their section. SetPointValue turns page points into the shape's frame and stores them relative
 * to its size; GetPointValue turns them back. Both ask LiveShape first, and without a live shape
 * the numbers pass through unconverted. A segment keeps no start point of its own but uses the end
 * of the segment before it. Graph calls are handed to PathSegCells, and the remaining helpers read
 * and write XML and path text.
 */
#include "model/geometry/DGPathSeg.h"

#include <cmath>

#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// Page points this close to the local axes are taken as lying on them.
constexpr float kAxisSnap = 0.01f;

float SnapToAxis(float v) { return std::fabs(v) < kAxisSnap ? 0.0f : v; }

}  // namespace

DGPathSeg::DGPathSeg(DGPathSegType type, DGPathSegList* section, DGPathSegJointType joint)
    : m_type(type), m_jointType(joint), m_parentList(section) {}

DGPathSeg::DGPathSeg(DGPathSegType type, const FPoint& end, DGPathSegList* section, DGPathSegJointType joint)
    : m_type(type), m_jointType(joint), m_parentList(section), m_endPt(end) {}

// The copy points to the same section as its source, but this does not enter it in that section's
// list.
DGPathSeg::DGPathSeg(const DGPathSeg& other)
    : m_type(other.m_type), m_jointType(other.m_jointType), m_parentList(other.m_parentList), m_endPt(other.m_endPt) {}

DGPathSeg& DGPathSeg::operator=(const DGPathSeg& other) {
  if (this == &other) return *this;
  m_type = other.m_type;
  m_jointType = other.m_jointType;
  m_parentList = other.m_parentList;
  m_endPt = other.m_endPt;
  return *this;
}

PointF DGPathSeg::GetEndPt(bool page) const { return GetPointValue(m_endPt, page); }

void DGPathSeg::SetEndPt(PointF point, bool page) { SetPointValue(point, m_endPt, page); }

// The first segment has no predecessor and starts at (0, 0), in page coordinates too.
PointF DGPathSeg::GetStartPt(bool page) const {
  const DGPathSeg* previous = GetPrevSeg();
  return previous ? previous->GetEndPt(page) : PointF();
}

// Moves the end of the previous segment, so that one changes shape as well. For the first segment
// the call does nothing.
void DGPathSeg::SetStartPt(PointF point, bool page) {
  if (DGPathSeg* previous = GetPrevSeg()) previous->SetEndPt(point, page);
}

// Reads the stored numbers as page or local points, depending on `page`, and writes them back
// through SetPointValue. Running it twice with `page` true would convert values that are already
// local.
void DGPathSeg::InitRelativeData(bool page) {
  for (FPoint* point : PlacedPoints()) SetPointValue(point->ResultPointF(), *point, page);
  SetEndPt(m_endPt.ResultPointF(), page);
}

void DGPathSeg::UpdateToAbsValue() {
  for (FPoint* point : PlacedPoints()) *point = GetPointValue(*point, true);
  m_endPt = GetEndPt(true);
}

// Leaves plain page coordinates without formulas, relations or master, so the points no longer
// follow the shape.
void DGPathSeg::ClearSegmentData() {
  FreezePoint(m_endPt, GetEndPt(true));
  for (FPoint* point : PlacedPoints()) FreezePoint(*point, GetPointValue(*point, true));
}

void DGPathSeg::Zoom3(float factor) {
  // A cell with a formula is left alone: one such as Width times a fraction already follows the
  // size, and scaling its result would count the zoom twice.
  for (FFloat* cell : {&m_endPt.X, &m_endPt.Y})
    if (cell->IsNoFormula()) cell->SetFloatValue(cell->ResultFloat() * factor);
}

void DGPathSeg::EvaluateDataFormula() {
  if (!m_parentList || !m_parentList->GetParent()) return;
  m_endPt.Evaluate();
}

void DGPathSeg::SetMaster(DGItem* item) { PathSegCells::SetMaster(GraphCells(), item); }

void DGPathSeg::BuildDependents() { PathSegCells::BuildDependents(GraphCells()); }

void DGPathSeg::BuildUnsettledDependents() { PathSegCells::BuildUnsettledDependents(GraphCells()); }

bool DGPathSeg::BuildSettledDependents() { return PathSegCells::BuildSettledDependents(GraphCells()); }

void DGPathSeg::ClearDeps(bool otherItemsOnly) { PathSegCells::ClearRelations(GraphCells(), otherItemsOnly); }

void DGPathSeg::GetAllDependents2(std::vector<FValue*>& out) { PathSegCells::GetAllDependents2(GraphCells(), out); }

void DGPathSeg::GetValues(std::vector<FValue*>& out) { PathSegCells::Append(Cells(), out); }

DGPathSeg* DGPathSeg::GetPrevSeg() const { return m_parentList ? m_parentList->GetPrevSeg(this) : nullptr; }

DGPathSeg* DGPathSeg::GetNextSeg() const { return m_parentList ? m_parentList->GetNextSeg(this) : nullptr; }

bool DGPathSeg::IsLastSeg() const { return m_parentList && m_parentList->GetTail() == this; }

wchar_t DGPathSeg::GetTypeAsLetter() const {
  switch (m_type) {
    case ePathSegClosePath:
      return L'z';
    case ePathSegMoveTo:
      return L'M';
    case ePathSegLineTo:
      return L'L';
    case ePathSegCurveTo:
      return L'C';
    default:
      return 0;
  }
}

// Adding a half in single precision would round the sum first: a value just
// below a half would reach 1, and odd whole numbers beyond 2^23 the next.
float DGPathSeg::RoundHalfAway(float value) { return std::round(value); }

std::string DGPathSeg::PathNumber(float value, bool rounded) {
  return Platform::FormatFixed(rounded ? RoundHalfAway(value) : value, 2);
}

// Null without a section, without a shape, or while the shape is frozen. In the frozen state
// points can be stored as given before the transform is ready.
DGShape* DGPathSeg::LiveShape() const {
  DGShape* shape = m_parentList ? m_parentList->GetParent() : nullptr;
  return shape && !shape->IsSelFlag(DGShape::kSelFrozen) ? shape : nullptr;
}

PointF DGPathSeg::GetPointValue(const FPoint& cells, bool page) const {
  PointF point = cells.ResultPointF();
  DGShape* shape = page ? LiveShape() : nullptr;
  if (shape) {
    Gdiplus::Matrix matrix;
    shape->GetGlobalTransformWithoutScale(matrix);
    matrix.TransformPoints(&point);
  }
  return point;
}

// Stores a value as a fraction of the size: 25 in a width of 100 becomes Width times 0.25. A
// guarded cell keeps its formula. At a size of 1 or less the division would give huge or infinite
// factors, so the plain number is kept.
void DGPathSeg::StoreRelative(FFloat& cell, float value, float size, bool byWidth) {
  if (cell.IsGuard()) return;
  if (size > 1) {
    if (byWidth)
      cell.SetWidthFormula(value / size, false);
    else
      cell.SetHeightFormula(value / size, false);
  } else {
    // Reads the cell, not `value`, so callers must assign the new value to it before they call.
    cell.SetResultFloat(cell.ResultFloat());
  }
}

void DGPathSeg::SetPointValue(PointF point, FPoint& cells, bool page) {
  if (DGShape* shape = LiveShape()) {
    if (page) {
      shape->ToLocal(point);
      // Removes the small remainder of the conversion: a local 0.004 becomes 0, so a point on an
      // axis gets a factor of exactly 0.
      point = PointF(SnapToAxis(point.X), SnapToAxis(point.Y));
    }
    cells = point;
    StoreRelative(cells.X, point.X, shape->GetWidth(), true);
    StoreRelative(cells.Y, point.Y, shape->GetHeight(), false);
    cells.X.SetMaster(shape);
    cells.Y.SetMaster(shape);
  } else {
    cells.X.SetResultFloat(point.X);
    cells.Y.SetResultFloat(point.Y);
  }
  // The formulas may have changed above, so the dependency links are built anew, after the master
  // is set.
  cells.X.RebuildDependents();
  cells.Y.RebuildDependents();
}

void DGPathSeg::SetValueFormula(float value, FFloat& cell, bool byWidth, bool page) {
  if (DGShape* shape = LiveShape()) {
    if (page) {
      // A length is a distance, not a place: converting (value, 0) as a
      // point would subtract the shape's offset from it. The frame change
      // applies to the vector from the page origin instead.
      PointF origin(0, 0);
      // With an unrotated shape at offset (100, 50), a length of 30 gives (-100, -50) and (-70,
      // -50), again 30 apart. The distance formula also holds when the frame is rotated.
      PointF tip(value, 0);
      shape->ToLocal(origin);
      shape->ToLocal(tip);
      const float length = std::hypot(tip.X - origin.X, tip.Y - origin.Y);
      // A distance has no sign, so the sign of the input is put back.
      value = value < 0 ? -length : length;
    }
    cell = value;
    StoreRelative(cell, value, byWidth ? shape->GetWidth() : shape->GetHeight(), byWidth);
    cell.SetMaster(shape);
  } else {
    cell.SetResultFloat(value);
  }
  cell.RebuildDependents();
}

void DGPathSeg::FreezePoint(FPoint& cells, PointF pagePoint) {
  cells = pagePoint;
  FreezeCell(cells.X);
  FreezeCell(cells.Y);
}

void DGPathSeg::FreezeCell(FValue& cell) {
  cell.ClearFormula();
  cell.ClearRelations(false);
  cell.SetMaster(nullptr);
}

void DGPathSeg::AddJointType(xml_node* element) const {
  SectionXml::AddAttribute(element, "JointType", std::to_string(static_cast<int>(m_jointType)));
}

void DGPathSeg::ParseJointType(const xml_node& element) {
  const std::string_view text = SectionXml::AttributeText(element, "JointType");
  // A missing or empty attribute keeps the current joint type.
  if (!text.empty()) m_jointType = static_cast<DGPathSegJointType>(SectionXml::ToInt(text));
}

void DGPathSeg::ParseCell(const xml_node& element, const char* name, FValue& cell) {
  if (const xml_node* child = SectionXml::First(element, name)) cell.Parse(child);
}

// Returns the new element so that the caller can add further cells to it, or null when none was
// made.
DGPathSeg::xml_node* DGPathSeg::SaveEndPoint(xml_node* node, const char* name, unsigned flags) {
  xml_node* element = SectionXml::AppendElement(node, name);
  if (!element) return nullptr;
  m_endPt.X.SaveTo(element, "X", flags);
  m_endPt.Y.SaveTo(element, "Y", flags);
  AddJointType(element);
  return element;
}

bool DGPathSeg::ParseEndPoint(const xml_node* element) {
  // A missing element counts as success and leaves the end point as it was.
  if (!element) return true;
  ParseJointType(*element);
  // Every row of every section comes through here: both coordinates are
  // found in one walk over the children, the first child of each name
  // counting, as ParseCell would find it.
  static constexpr std::string_view kCoordinates[] = {"X", "Y"};
  const auto [x, y] = SectionXml::FirstOfEach(*element, kCoordinates);
  if (x) m_endPt.X.Parse(x);
  if (y) m_endPt.Y.Parse(y);
  return true;
}

std::string DGPathSeg::PointText(PointF point, bool rounded) {
  return PathNumber(point.X, rounded) + "," + PathNumber(point.Y, rounded);
}

// Writes an SVG arc command; for example radii 10 and 5, no rotation, small arc, sweep on and end
// (30, 40) give "A10.00 5.00 0.00 0 1 30.00,40.00".
std::string DGPathSeg::ArcText(float xRadius, float yRadius, float rotation, bool large, bool sweep, PointF end) {
  return "A" + PathNumber(xRadius, false) + " " + PathNumber(yRadius, false) + " " + PathNumber(rotation, false) +
         (large ? " 1" : " 0") + (sweep ? " 1 " : " 0 ") + PointText(end, false);
}
