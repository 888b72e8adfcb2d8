#pragma once
// One geometry section of a shape: an ordered list of path segments that the
// section owns, and five boolean cells that say whether it is closed, filled,
// stroked, shown and snapped to. The section turns its segments into path
// figures, builds segments from page points, numbers its cells for undo and
// the operation assistant, and relays the formula-graph operations to every
// segment.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <rapidxml/rapidxml.hpp>

#include "model/formula/cells/FBool.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
class Matrix;
}  // namespace Gdiplus

class DGItem;
class DGPathSeg;
class DGShape;
class FValue;
struct UndoItemData;

class DGPathSegList {
 public:
  using xml_node = rapidxml::xml_node<>;

  // Section numbers of the flag cells; segment cells are numbered from
  // kFirstSegmentNumber on, one block of kSegmentBlock per position.
  static constexpr int kClosedNumber = 0;
  static constexpr int kNoFillNumber = 1;
  static constexpr int kNoLineNumber = 2;
  static constexpr int kNoShowNumber = 3;
  static constexpr int kNoSnapNumber = 4;
  static constexpr int kFlagCount = kNoSnapNumber + 1;
  static constexpr int kSegmentBlock = 10;
  // Section numbers stay below this so that they never run into the next
  // section's cell IDs; segments at positions beyond it have no numbers.
  static constexpr int kNumberLimit = 1000;

  explicit DGPathSegList(DGShape* owner);
  // Flags with their formulas and clones of the segments (formulas kept);
  // the copy has no owner until its new shape sets one.
  DGPathSegList(const DGPathSegList& other);
  // Replaces this section's segments by clones of the other's, so that each
  // section keeps owning its own; flags and owner are taken over.
  DGPathSegList& operator=(const DGPathSegList& other);
  virtual ~DGPathSegList();
  // A new copy, owned by the caller.
  DGPathSegList* Clone() const { return new DGPathSegList(*this); }

  // Deletes the segments and sets the flags back to their defaults.
  void Clear();

  DGShape* GetParent() const { return m_owner; }
  // Rows read for another owner were bound to that one (see m_linkedOnRead).
  void SetParent(DGShape* owner) {
    if (owner != m_owner) m_linkedOnRead = false;
    m_owner = owner;
  }
  // The number formulas name the section by (Geometry1 is the first); 0
  // while no shape holds it.
  int GetSectionNumber() const;

  int GetCount() const { return static_cast<int>(m_segments.size()); }
  bool IsEmpty() const { return m_segments.empty(); }
  DGPathSeg* GetAt(int index) const { return GetPathSegAt(index); }
  DGPathSeg* GetHead() const { return m_segments.empty() ? nullptr : m_segments.front(); }
  DGPathSeg* GetTail() const { return m_segments.empty() ? nullptr : m_segments.back(); }
  // Null for an index out of range.
  DGPathSeg* GetPathSegAt(int index) const;
  // -1 for null or a segment that is not here.
  int GetPathSegIndex(const DGPathSeg* segment) const;
  // The first occurrence at or after start; -1 when absent.
  int Find(const DGPathSeg* segment, int start) const;
  // Neighbours; past either end null, or while the section is closed the
  // segment at the other end.
  DGPathSeg* GetNextSeg(const DGPathSeg* segment) const;
  DGPathSeg* GetPrevSeg(const DGPathSeg* segment) const;

  bool IsGeometryClosed() const { return m_closed.ResultBool(); }
  bool IsGeometryNoFill() const { return m_noFill.ResultBool(); }
  bool IsGeometryNoLine() const { return m_noLine.ResultBool(); }
  bool IsGeometryNoShow() const { return m_noShow.ResultBool(); }
  bool IsGeometryNoSnap() const { return m_noSnap.ResultBool(); }
  FBool& GetDGClosed() { return m_closed; }
  FBool& GetDGNoFill() { return m_noFill; }
  FBool& GetDGNoLine() { return m_noLine; }
  FBool& GetDGNoShow() { return m_noShow; }
  FBool& GetDGNoSnap() { return m_noSnap; }
  // A guarded flag ignores them; any other formula is dropped.
  void SetGeometryClosed(bool value) { m_closed.SetResultBool(value); }
  void SetGeometryNoFill(bool value) { m_noFill.SetResultBool(value); }
  void SetGeometryNoLine(bool value) { m_noLine.SetResultBool(value); }
  void SetGeometryNoShow(bool value) { m_noShow.SetResultBool(value); }
  void SetGeometryNoSnap(bool value) { m_noSnap.SetResultBool(value); }
  // Closes the section by its flag; no segment is added.
  void ClosePath() { SetGeometryClosed(true); }

  // Drawing commands in page coordinates; a relative command offsets its
  // point by the current point (ignored while the section is empty).
  void MoveTo(Gdiplus::PointF point, bool absolute);
  void LineTo(Gdiplus::PointF point, bool absolute);
  // A line-to that keeps the current point's x (respectively y).
  void VertLineTo(float y, bool absolute);
  void HoriLineTo(float x, bool absolute);
  // An infinite line through both points.
  void InfiniteLine(Gdiplus::PointF first, Gdiplus::PointF second, bool absolute);
  // Elliptical arcs through a control point, by axis rotation (degrees) and
  // radius ratio, or by centre; the numbers are never offset.
  void ArcTo(Gdiplus::PointF end, Gdiplus::PointF control, float axisRotation, float radiusRatio, bool absolute);
  void ArcTo(Gdiplus::PointF end, Gdiplus::PointF control, Gdiplus::PointF centre, bool absolute);
  // A cubic curve-to; the smooth commands then reflect its second control
  // point.
  void CurveTo(Gdiplus::PointF control1, Gdiplus::PointF control2, Gdiplus::PointF end, bool absolute);
  // A quadratic curve, stored as the equivalent cubic curve-to; the smooth
  // commands then reflect its quadratic control point.
  void QuadraticCurveTo(Gdiplus::PointF control, Gdiplus::PointF end, bool absolute);
  // Curves whose first (only) control point mirrors the previous curve's
  // last one through the current point; the current point itself when the
  // section does not end with a curve.
  void SmoothCurveTo(Gdiplus::PointF control2, Gdiplus::PointF end, bool absolute);
  void SmoothQuadraticCurveTo(Gdiplus::PointF end, bool absolute);
  // The current point in page coordinates; false for an empty section.
  bool GetLastPt(Gdiplus::PointF& point) const;

  // Appends the segment, makes it live (section, owner, links); null does
  // nothing. The section owns the segment even when appending fails.
  void AddTail(std::unique_ptr<DGPathSeg> segment);
  void AddTail(DGPathSeg* segment);
  // Inserts the segment at that position (a negative one counts as 0, one
  // past the end appends); the formulas that name the rows behind it by
  // number are rewritten to keep naming the same cells.
  void InsertAt(int index, DGPathSeg* segment);
  // Takes the segment at that position out (deleting it on request): the
  // formulas that read it become constants with their last values, and
  // those naming later rows are renumbered.
  void RemoveAt(int index, bool deleteSegment);
  // Insertions next to a segment of this section, at the front, and the
  // removal or replacement of a segment, all through InsertAt and RemoveAt
  // so that formulas keep naming the same rows. A position (or old segment)
  // that is not in this section changes nothing, and the new segment is
  // deleted: the section owns it either way. Each returns whether the
  // section changed.
  bool InsertBefore(const DGPathSeg* position, std::unique_ptr<DGPathSeg> segment);
  bool InsertAfter(const DGPathSeg* position, std::unique_ptr<DGPathSeg> segment);
  void AddHead(std::unique_ptr<DGPathSeg> segment);
  bool RemoveSegment(DGPathSeg* segment, bool deleteSegment);
  // The new segment takes the old one's row; the old one is deleted, and
  // formulas that read its cells keep their last values.
  bool ReplaceSegment(DGPathSeg* old, std::unique_ptr<DGPathSeg> replacement);
  // Empties the list, deleting the segments (after cutting their links)
  // when asked. No formula text is rewritten.
  void RemoveAll(bool deleteSegments);

  // Checks what every member keeps: each segment is there and names this
  // section as its list. Strict builds run it after the members that change
  // the list as a whole or in its middle, other builds compile it away.
#ifdef QUILLO_ASSERTIONS
  void Validate() const;
#else
  void Validate() const {}
#endif

  // Adds the section's figures in local coordinates, transformed by the
  // matrix when one is given.
  void AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const;

  void InitRelativeData(bool page);
  void UpdateToAbsValue();
  void ClearSegmentsData();
  void Zoom3(float factor);

  // Rows and flags read from a file were bound to the owner by the read:
  // the first binding to the owner after the read leaves them as they are,
  // and a binding to any other item ends that state (see m_linkedOnRead).
  void SetMaster(DGItem* item);
  // The first linking after a read relinks only what the read could not
  // settle: the flags when one has a formula, the rows unless every one was
  // settled (see m_linkedOnRead).
  void BuildDependents();
  void ClearDependents(bool otherItemsOnly);
  void EvaluateDataFormula();
  void GetAllDependents2(std::vector<FValue*>& out);
  void GetValues(std::vector<FValue*>& out);
  // The numbered cells of every segment, by position and within a segment
  // in number order.
  void GetGeomCells(std::vector<FValue*>& out);
  // Position of the segment holding the cell among its numbered cells; -1.
  int GetFValueSegIndex(const FValue* cell);

  // Section numbers of cells (flags 0 to 4, segment cells 10 (k + 1) + c);
  // -1 and null when nothing matches.
  int GetValueID(const FValue* cell);
  FValue* GetValueByID(int number);
  // Appends the flags and the segments' values to the record's number list;
  // returns how many.
  int GetUndoVals(UndoItemData* data);
  // Reads them back from position, counting remaining down; stops at the
  // first segment whose numbers are not all there.
  void SetUndoVals(UndoItemData* data, int& position, int& remaining);

  // The "Geometry" element (current layout) and the older "path" element.
  void SaveTo(xml_node* node, unsigned flags);
  bool Parse(const xml_node* node);
  bool Parse3(const xml_node* node, DGItem* item);

  // The section as one path string.
  std::string ToPathString(bool rounded) const;
  // The section as pieces: one path text (kind 2) and one text per ellipse
  // (kind 9, with its centre and radii in numbers); returns the text count.
  int ToPathString(std::vector<std::string>& texts, std::vector<int>& kinds, std::vector<float>& numbers) const;

 protected:
  // The control point, in page coordinates, that a new curve at the start
  // (or end) of the segment should take to join its neighbour there: true
  // with a point a third of the way along the segment's chord, false with
  // the point that a smooth or collinear curve neighbour dictates.
  bool GetCurveCtrlPt(const DGPathSeg* segment, Gdiplus::PointF& out, bool atStart) const;

 private:
  // The first control point of a smooth command: the previous curve's last
  // control point mirrored through the current point, or the current point
  // when the section does not end with a curve.
  Gdiplus::PointF SmoothCtrlPt() const;
  // The point a relative command starts from: the current point, or (0, 0)
  // for an empty section.
  Gdiplus::PointF CurrentPoint() const;
  Gdiplus::PointF Absolute(Gdiplus::PointF point, bool absolute) const;
  // The flag cells in the order of their section numbers.
  FBool* FlagCell(int number);
  // The flag cells in the order the section binds, links, unlinks and
  // evaluates them.
  std::array<FBool*, kFlagCount> Flags() { return {&m_noShow, &m_noLine, &m_noFill, &m_closed, &m_noSnap}; }
  // The end of a read into an empty section: the flag cells are bound to
  // the owner, and whether any of them needs linking is noted.
  void BindFlagsOnRead();
  void CopyFlags(const DGPathSegList& other);
  void CloneSegments(const DGPathSegList& other);
  // Before a row read from XML is appended to a full list: room for it and
  // every row after it.
  void ReserveRows(const xml_node& row);
  // The segment's position, or -1. Drawing and neighbour lookups walk the
  // section in order, so the position found last and the one after it are
  // tried before the list is searched: long sections stay linear to draw.
  int IndexOf(const DGPathSeg* segment) const;

  // The post-read binding and linking passes read only the owner and the
  // read marks below while the section is as a read left it, so they come
  // first, next to each other: passing over a settled section brings in the
  // section's head alone, not its rows or flag cells.
  DGShape* m_owner;
  // Set by a read into an empty section, whose rows were bound to the owner
  // and linked one by one as they were added and whose flag cells were
  // bound to the owner once read, and reset by the next linking or
  // unlinking of the section, by any binding to another item and by
  // whatever rebinds or rewrites its rows wholesale: until then a page's
  // post-read passes, which bind and link every cell again, need not repeat
  // what those bindings and links settled. The passes walk every shape of
  // the page once each, so a section they skip is memory they do not bring
  // back into the cache.
  bool m_linkedOnRead = false;
  // While m_linkedOnRead: every row added since the read began was settled
  // once linked (DGPathSeg::BuildSettledDependents); relinking would repeat.
  bool m_rowsSettled = false;
  // While m_linkedOnRead: some flag cell has a formula, which the read could
  // not link (the cells it names may not exist yet), so the first linking
  // links the flags.
  bool m_flagFormulas = false;
  // The program's own rectangles and ellipses have five rows (a move and
  // four lines or curves), and most sections of a drawing are no longer:
  // those rows live in the section itself, so reading a page makes no list
  // allocation for them and never walks ahead over their elements to size
  // one.
  static constexpr size_t kUsualRows = 5;
  boost::container::small_vector<DGPathSeg*, kUsualRows> m_segments;
  mutable size_t m_lookupHint = 0;
  // Whether the last curve command was a cubic one rather than a quadratic
  // one, which decides how the smooth commands recover its control point.
  bool m_lastCurveCubic = false;
  FBool m_closed;
  FBool m_noFill;
  FBool m_noLine;
  FBool m_noShow;
  FBool m_noSnap;
};
