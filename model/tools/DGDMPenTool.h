#pragma once
// The pen of the drawing mode: a click adds a corner vertex joined by a
// straight line, a drag pulls Bezier levers out of the vertex just placed
// (the incoming one mirroring the outgoing one), a click on the first
// point closes the path, and a right click or a double click finishes it.
// The path becomes a new shape, or extends the active shape's open
// geometry when it started on one of that geometry's end vertices.
#include <vector>

#include "model/tools/DGDMBaseTool.h"

class DGDMPenTool : public DGDMBaseTool {
 public:
  static constexpr DGCursor_Style kCursorPen = 43;
  // The kinds of the path's records, and of the pending one: nothing
  // pending, a start point, a curve's control point, the end of a straight
  // segment, the end of a curve.
  enum Kind : int { kNothing = 0, kStart = 1, kControl = 2, kLineEnd = 3, kCurveEnd = 4 };
  struct PenRecord {
    Gdiplus::PointF point;
    int kind = kNothing;
    DGPathSegJointType joint = eJointCorner;
  };

  explicit DGDMPenTool(DGToolSet* toolSet) : DGDMBaseTool(toolSet, eToolDMPen) {}

  void LostActive() override;
  DGCursor_Style GetCursorStyle(Gdiplus::PointF /*point*/, unsigned /*keys*/) override { return kCursorPen; }
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void RButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDblClk(Gdiplus::PointF point, unsigned keys) override;
  void Draw(Gdiplus::Graphics& g) override;

  // Makes the path a shape: with closeOnly only when its last point closes
  // it, otherwise in any case, ending the path.
  void SpawnShape(bool closeOnly);
  const std::vector<PenRecord>& GetRecords() const { return m_records; }
  const PenRecord& GetPending() const { return m_pending; }

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;

 private:
  bool IsBuilding() const;
  // The records up to the last vertex: a dragged-out lever with no curve
  // after it is dropped.
  std::vector<PenRecord> FinishedRecords() const;
  void MakeShape(const std::vector<PenRecord>& records, bool closed);
  // Adds the records to the active shape's geometry at the end vertex the
  // path started on, closing it when the last record lies near its other
  // end; with closeOnly nothing happens otherwise.
  void ExtendShape(std::vector<PenRecord> records, bool closeOnly);
  void EndPath();

  std::vector<PenRecord> m_records;
  PenRecord m_pending;
  bool m_segmentStarted = false;
  // The segment whose end is the vertex the path continues from.
  DGPathSeg* m_continuedEnd = nullptr;
};
