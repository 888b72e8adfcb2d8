#pragma once
// One drawing command of a geometry section (move, line, arc, curve, ...)
// whose coordinates live in formula cells, so that a shape's outline follows
// its Width and Height through formulas such as Width*0.25. The base holds
// what every kind shares: the kind, the joint type, the owning section and
// the end-point cells, and the rules by which points are read and written in
// the shape's local frame or in page coordinates.
//
// While the shape is frozen for interactive editing (selection flag 0x100),
// and for a segment without a live shape, the cells hold plain numbers and
// reads and writes in page coordinates are not transformed.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/formula/cells/FPoint.h"
#include "model/geometry/DGPathSegType.h"
#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
}

class DGItem;
class DGShape;
class DGPathSegList;
class DGPathSegCurveTo;
class DGPathSegEllipticalArcTo;
class DGPathSegArcTo;
class DGPathSegArcTo2;
class DGPathSegInfiniteLine;
class DGPathSegEllipse;
class DGPathSegPolyLineTo;
class DGPathSegNURBSTo;

class DGPathSeg {
 public:
  using xml_node = rapidxml::xml_node<>;

  // Storing the section pointer does not insert the segment into it.
  DGPathSeg(DGPathSegType type, DGPathSegList* section, DGPathSegJointType joint);
  // The end point's cells copied with their formulas and rate modes, as the
  // kinds' copying constructors take them.
  DGPathSeg(DGPathSegType type, const FPoint& end, DGPathSegList* section, DGPathSegJointType joint);
  DGPathSeg(const DGPathSeg& other);
  // Kind, joint type, section pointer and the end-point cells with their
  // formulas.
  DGPathSeg& operator=(const DGPathSeg& other);
  virtual ~DGPathSeg() = default;

  virtual Gdiplus::PointF GetEndPt(bool page) const;
  virtual void SetEndPt(Gdiplus::PointF point, bool page);
  // The previous segment's end point; (0, 0) without one.
  virtual Gdiplus::PointF GetStartPt(bool page) const;
  virtual void SetStartPt(Gdiplus::PointF point, bool page);
  virtual void SaveTo(xml_node* /*node*/, unsigned /*flags*/) {}
  virtual std::string ToPathString(bool /*rounded*/) const { return {}; }
  // With page, a detached copy holding page coordinates as plain numbers;
  // without, a detached copy of the cells with their formulas. The caller
  // owns it.
  virtual DGPathSeg* Clone(bool page) const = 0;
  // Empties the path and puts this segment's own figure into it.
  virtual void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const = 0;
  // Stores the points again, so that values frozen in page coordinates come
  // back as formulas relative to the shape's size. The three below treat
  // every one of PlacedPoints() as they treat the end point.
  virtual void InitRelativeData(bool page);
  // The points as page values, formulas left alone.
  virtual void UpdateToAbsValue();
  // Freezes the points to page values without formulas and without owner.
  virtual void ClearSegmentData();
  // Scales the cells that have no formula.
  virtual void Zoom3(float factor);
  virtual void EvaluateDataFormula();
  // The segment's cells in the order its row numbers them, the end point
  // first. The formula-graph operations below walk them for every kind.
  virtual PathSegCells::CellList Cells() { return {&m_endPt.X, &m_endPt.Y}; }
  void SetMaster(DGItem* item);
  void BuildDependents();
  // BuildDependents after the cells were linked when the segment was added
  // and have dropped no links since.
  void BuildUnsettledDependents();
  // BuildDependents, then whether BuildUnsettledDependents would find
  // nothing more to link.
  bool BuildSettledDependents();
  void ClearDeps(bool otherItemsOnly);
  void GetAllDependents2(std::vector<FValue*>& out);
  // Cells() in their order.
  void GetValues(std::vector<FValue*>& out);

  virtual DGPathSegCurveTo* ToCurveTo() { return nullptr; }
  virtual DGPathSegEllipticalArcTo* ToEllipticalArcTo() { return nullptr; }
  virtual DGPathSegArcTo* ToArcTo() { return nullptr; }
  virtual DGPathSegArcTo2* ToEllipticalArcTo2() { return nullptr; }
  virtual DGPathSegInfiniteLine* ToInfiniteLine() { return nullptr; }
  virtual DGPathSegEllipse* ToEllipse() { return nullptr; }
  virtual DGPathSegPolyLineTo* ToPolyLineTo() { return nullptr; }
  virtual DGPathSegNURBSTo* ToNURBSTo() { return nullptr; }

  DGPathSegType GetType() const { return m_type; }
  DGPathSegJointType GetJointType() const { return m_jointType; }
  void SetJointType(DGPathSegJointType joint) { m_jointType = joint; }
  DGPathSegList* GetParentList() const { return m_parentList; }
  void SetParentList(DGPathSegList* section) { m_parentList = section; }
  FPoint& GetDGEndPt() { return m_endPt; }
  const FPoint& GetDGEndPt() const { return m_endPt; }

  // Neighbours as the section reports them (wrapping while it is closed);
  // null without a section.
  DGPathSeg* GetPrevSeg() const;
  DGPathSeg* GetNextSeg() const;
  bool IsLastSeg() const;
  // 'z', 'M', 'L' or 'C'; kinds drawn by their own figures have no letter
  // and give 0.
  wchar_t GetTypeAsLetter() const;

  // Half away from zero, as path strings round coordinates.
  static float RoundHalfAway(float value);
  // A coordinate of a path string: fixed notation with two decimals, first
  // rounded to a whole number when asked.
  static std::string PathNumber(float value, bool rounded);

 protected:
  // The cells in the order the formula graph links and walks them: Cells()
  // unless a kind leads with others.
  virtual PathSegCells::CellList GraphCells() { return Cells(); }
  // The points a kind places on the page besides the end point (control
  // points, the ellipse's axis points), in the order they are stored.
  virtual std::vector<FPoint*> PlacedPoints() { return {}; }
  // The section's shape while it can hold relative formulas: null without a
  // section or shape, and while the shape is frozen.
  DGShape* LiveShape() const;
  Gdiplus::PointF GetPointValue(const FPoint& cells, bool page) const;
  // Stores a point: relative to the live shape's size as formulas, or as
  // plain numbers; page points are first brought into the local frame.
  void SetPointValue(Gdiplus::PointF point, FPoint& cells, bool page);
  // Stores a length relative to the shape's width or height.
  void SetValueFormula(float value, FFloat& cell, bool byWidth, bool page);
  // Freezes a point pair to the given page values: formulas other than
  // guarded ones are dropped, every link is cut and the owner cleared.
  static void FreezePoint(FPoint& cells, Gdiplus::PointF pagePoint);
  // Drops a cell's unguarded formula and cuts its links (the frozen state of
  // cells that are not points).
  static void FreezeCell(FValue& cell);

  // XML frame of the kinds: the joint-type attribute and its reading.
  void AddJointType(xml_node* element) const;
  void ParseJointType(const xml_node& element);
  // Reads a cell from the child of that exact name; missing keeps it.
  static void ParseCell(const xml_node& element, const char* name, FValue& cell);
  // The element of a kind with the end point written as "X" and "Y" and the
  // joint type; the kind appends its further cells. Null when node is null
  // or outside a document.
  xml_node* SaveEndPoint(xml_node* node, const char* name, unsigned flags);
  // Reads "JointType", "X" and "Y"; always true.
  bool ParseEndPoint(const xml_node* element);
  // "x,y" of a path string.
  static std::string PointText(Gdiplus::PointF point, bool rounded);
  // "A rx ry rotation large sweep x,y": an elliptical arc of a path string,
  // numbers unrounded and flags as 0 or 1.
  static std::string ArcText(float xRadius, float yRadius, float rotation, bool large, bool sweep, Gdiplus::PointF end);

  DGPathSegType m_type;
  DGPathSegJointType m_jointType;
  DGPathSegList* m_parentList;
  FPoint m_endPt;

 private:
  // A coordinate relative to the size when the size is above 1, else a
  // plain number; a guarded cell is left as it is.
  static void StoreRelative(FFloat& cell, float value, float size, bool byWidth);
};
