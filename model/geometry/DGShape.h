#pragma once
// The placed item whose outline is drawn from geometry: an ordered list of
// geometry sections that the shape owns, each a list of path segments whose
// coordinates are formulas relative to the shape's Width and Height. Groups,
// images, rectangles, lines, curves, connectors and the other drawn items
// derive from it.
//
// Interactive geometry editing freezes the shape first (ClearSegmentsData:
// every point becomes a plain page coordinate and selection flag 0x100 is
// set), moves points in page coordinates, and then refits the box to the
// geometry (ReBoundShape), which writes the relative formulas again.
#include <memory>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "model/core/DGItem.h"
#include "model/geometry/DGPathSegList.h"

namespace Gdiplus {
class Brush;
}  // namespace Gdiplus
class DGPathSeg;
class DGPathSegEllipticalArcTo;

class DGShape : public DGItem {
 public:
  // Selection flag of frozen geometry.
  static constexpr unsigned kSelFrozen = kSelUntransformed;
  // Cell IDs of geometry section n (from 1) start at kGeomIdBase + kGeomIdBlock * n.
  static constexpr int kGeomIdBase = 49000;
  static constexpr int kGeomIdBlock = 1000;

  DGShape();
  explicit DGShape(DGObject_Type type);
  ~DGShape() override;

  const DGShape* ObjToShape() const override { return this; }
  DGShape* ObjToShape() override { return this; }
  // The item part, then copies of the other shape's sections (formulas
  // kept); nothing at all when other is not a shape.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // The item's element, then "Geometries" with one "Geometry" per section.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  // "Geometries" children and the older "path" element become sections.
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;

  // The box from the geometry's page outline.
  void InitData(bool spawnPoints) override;
  // The box from a rectangle, after the geometry was built in page
  // coordinates; the segments become relative to the new box.
  void InitData(Gdiplus::RectF rect, bool spawnPoints, bool keepText) override;
  // Every section, whatever its flags; in page coordinates when asked and
  // not frozen.
  void GetPath(Gdiplus::GraphicsPath& path, bool global) override;
  // The fill with the shadow passes around it, then the line; shapes draw
  // no text here (DGShapeDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  void Zoom3(float factor) override;
  void UpdateOutline(bool notify) override;
  void EvaluateDataFormula() override;
  void SetMaster() override;
  void BuildDependents() override;
  // The sections link after the child items: the shape is linked whole,
  // then outlined.
  void LinkAndOutline() override;
  void ClearDependents() override;
  void RebuildData() override;
  // Item cells by the item's numbers, geometry cells by 49000 + 1000 n +
  // the section number.
  int GetValueID(FValue* cell) override;
  FValue* GetValueByID(int id) override;
  // The item's snapshot, then for a full snapshot the geometry values.
  void GetUndoVals(UndoItemData* data) override;
  void SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) override;
  // Fits the box to the frozen geometry: with absolute false the shape keeps
  // its rotation and flips and the geometry stays where it is on the page;
  // with true the box becomes unrotated around the geometry's page extent.
  virtual void ReBoundShape(bool absolute);

  // Shears the local transform by the factors (after its present turn and
  // scale), takes the geometry to page coordinates and gives the shape an
  // unrotated box of the geometry's page extent, keeping its global pin in
  // the parent-pin cells; its member shapes follow without a shear of their
  // own. UpdateShearData must follow on the same shape.
  virtual void Shear(float shearX, float shearY);
  // After Shear: members size by their group's formulas, the pins return to
  // the parent's frame and the geometry becomes relative to the new box.
  virtual void UpdateShearData();

  // True when the page point lies on a filled, shown section (while the
  // fill paints), within half the line weight plus the pick distance of a
  // stroked, shown section's outline (while the line paints), or on a text.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // Fills out, unless it already names a shape, with the first vertex or
  // straight-edge point of a shown, stroked section within distance of the
  // page point (part 5), else asks the child items.
  void VertexAt(Gdiplus::PointF point, DGConnectTo& out, float distance, int kind) override;
  // Moves the page point onto the first segment end within distance, of
  // any section; false, with the point untouched, when there is none.
  bool GetVertexAt(Gdiplus::PointF& point, float distance) const;

  // Nearly every shape has a single section: its pointer lives in the shape
  // itself, so reading a page allocates no section list for such shapes.
  using SectionList = boost::container::small_vector<DGPathSegList*, 1>;

  SectionList& GetGeomsList() { return m_geoms; }
  int GetGeomCount() const { return static_cast<int>(m_geoms.size()); }
  // The first section, appended empty (and not yet linked) when there is none.
  DGPathSegList* GetFirstSegList();
  // Takes the section over and appends it with this shape as its owner.
  void AddPathSegList(DGPathSegList* section);
  DGPathSegList* GetPathSegListAt(int index) const;
  // Deletes the section at that position: formulas that read its segments
  // keep their last values as constants, and references to the sections
  // behind it are renumbered. Nothing for a position out of range.
  void RemovePathSegList(int index);
  DGPathSeg* GetPathSegAt(int section, int segment) const;
  // Both -1 for null or a segment that no section holds.
  void GetPathSegIndex(const DGPathSeg* segment, int& section, int& index) const;
  DGPathSegList* GetPathSegListContain(const DGPathSeg* segment) const;
  void GetGeomsCells(std::vector<FValue*>& out);

  // Bounds of a path, flattened in place; degenerate extents give a 1 by 1
  // box at the pin, a path more than 100000 wide and high the empty box.
  Gdiplus::RectF GetPathOutline(Gdiplus::GraphicsPath& path);
  // Rounds every point half away from zero, keeping the point types.
  static void PathInt(Gdiplus::GraphicsPath& path);
  // The shown, filled sections; true when the fill path equals the line
  // path (every shown section is filled exactly when it is stroked).
  bool GetFillPath(Gdiplus::GraphicsPath& path);
  // The shown, stroked sections.
  void GetLinePath(Gdiplus::GraphicsPath& path);

  // Reads one shape of a foreign drawing's XML from the text, which starts
  // at the shape's "<Shape" tag: the transform values, then one section
  // per geometry block (curved rows other than splines become straight
  // lines), relative to the new box.
  void ReadFromForeignXml(std::string_view text);

  void InitRelativeData(bool page);
  void UpdateToAbsValue();
  // Freezes every segment to page coordinates and marks the shape frozen.
  void ClearSegmentsData();

  // A geometry cell named in a formula: section and segment from 1, the
  // cell by its name's number in the formula vocabulary. False when the
  // section, the segment or the cell does not exist.
  bool _FSegmentParams(int geometry, int segment, int code, float& out);
  // Makes cell a dependent of that geometry cell.
  bool _FSegmentDep(int geometry, int segment, int code, FValue* cell);
  // The axis rotation and the radius ratio of the elliptical arc at the
  // segment (from 1) of the section (from 1); false when there is none.
  bool _FEllipseAngle(int section, int segment, float& out);
  bool _FEllipseAspect(int section, int segment, float& out);
  // The section, and the segment within it, whose segment cells hold the
  // cell, from 0; -1 when no segment holds it.
  int _FGeomIndex(FValue* cell) const;
  int _FSegmentIndex(FValue* cell) const;
  // SETGEOMNUMBER: the target section (from 0; 0 or below: the sections
  // themselves) is brought to `count` repetitions of the pattern section's
  // segments after its first, behind `skip` leading segments (or
  // sections). False, nothing changed, for a place out of range, a
  // negative count, a count already met, or a result beyond
  // kMaxRepeatedSegments segments or kMaxRepeatedSections sections, the
  // bounds that keep a formula from filling memory.
  bool _FCloneGeoms(int pattern, int target, int count, int skip);
  static constexpr long long kMaxRepeatedSegments = 10000;
  static constexpr long long kMaxRepeatedSections = 1000;
  // ADDSEGMENT: a new control row and a line-to that follows it, splitting
  // the first section's last segment at its middle.
  void _FAction_Add_Segment();
  // REMOVESEGMENT: the last control row and the line-to before the first
  // section's last segment go; at least two segments stay.
  void _FAction_Remove_Segment();

 protected:
  void ClearGeoms();
  // The elliptical arc through a control point at that place; null when none.
  DGPathSegEllipticalArcTo* EllipticalArcAt(int section, int segment) const;
  // Section and segment (from 0) whose cells hold the cell; both -1 when none.
  void FindSegmentOfCell(FValue* cell, int& section, int& segment) const;
  bool RepeatSegments(const DGPathSegList& pattern, int target, int count, int skip);
  bool RepeatSections(int count, int skip);
  // The end of a builder: the shape owns and links its cells, evaluates
  // them, places itself, lifts the freeze and measures its outline and
  // alignment. With pageGeometry the segment points, still page points,
  // first become relative to the new box. With defaultFormats the shape
  // takes the document's quick style once its cells are linked.
  void FinishBuilding(bool pageGeometry, bool defaultFormats);
  // Text block 1 over the whole box, pinned at its centre, attached.
  void AttachBoxText();
  // Fill, shadows and line of the shape (DGShapeDraw.cpp); with preview
  // the page's pending live-preview format is laid over the shape's own.
  void DrawGeometry(Gdiplus::Graphics& g, unsigned flags, bool preview);
  // The "RemoveSeg" action is offered only while a vertex can go.
  void EnableRemoveSegment(bool enable);

 private:
  // Pieces of the foreign drawing reader (DGShapeForeignXml.cpp).
  void ReadForeignTransform(std::string_view text);
  void ReadForeignGeometry(std::string_view block);
  // The brush of the fill over its gradient box, placed by the drawing
  // matrix; a path gradient follows the device path.
  std::unique_ptr<Gdiplus::Brush> FillBrush(const Paint& fill, const Gdiplus::GraphicsPath& device,
                                            const Gdiplus::RectF& box, const Gdiplus::Matrix& m);
  // The geometry cell that a formula reference names and the value it reads.
  FValue* FindGeometryCell(int geometry, int segment, int code, float& value) const;
  // Adds the sections that pass the test, in local coordinates.
  using SectionTest = bool (*)(const DGPathSegList&);
  void AddSections(Gdiplus::GraphicsPath& path, SectionTest test) const;
  // Angle 0, the rectangle's size and centre, the pin at the box centre;
  // then the frozen geometry becomes relative to the new box.
  void PlaceBox(Gdiplus::RectF rect);
  // The alignment cells follow the new box; connection points on request.
  void FinishInit(bool spawnPoints);
  // The geometry's bounds in page coordinates (frozen points as they are) or
  // in the shape's current local frame, each side at least 0.1.
  Gdiplus::RectF GeometryBounds(bool local);

  SectionList m_geoms;
};
