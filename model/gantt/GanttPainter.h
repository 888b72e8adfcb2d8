#pragma once
// The drawing of one Gantt chart into a graphics, already in the chart's
// local units: the passes of DGGantt::Draw and DGGantt::DrawSelected, each
// a member here so that the chart's class keeps only its entry points.
// Where each part goes comes from GanttLayout, which the PDF writer shares;
// this class adds only brushes, pens and the order of the parts.
#include <limits>
#include <vector>

#include "model/gantt/GanttLayout.h"
#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
class Matrix;
class Pen;
}  // namespace Gdiplus
class DGGantt;
class DGGanttTask;
class DGGanttText;
class DGPage;
class Paint;

class GanttPainter {
 public:
  // The graphics' world transform must already map the chart's local units
  // (texts of a turned chart take their own matrix instead).
  GanttPainter(DGGantt& chart, DGPage& page, Gdiplus::Graphics& g, unsigned flags);

  // The texts alone, without their backgrounds.
  void PaintTexts(const Gdiplus::Matrix* textMatrix);
  // Everything but the shadow, which the caller draws before it moves the
  // world transform onto the chart.
  void PaintChart(const ShapeFormat& format);
  // The marks of the selected rows and the selected column.
  void PaintSelection();
  // Whether no task is selected: previews then apply to the whole chart.
  bool NoneSelected() const { return m_noneSelected; }

  // Fills the polygon with the paint laid over the box: a path gradient
  // along the polygon, any other paint sized to the box at its corner.
  static void FillArea(Gdiplus::Graphics& g, const Paint& paint, const std::vector<Gdiplus::PointF>& corners,
                       const Gdiplus::RectF& box);

 private:
  // --- the header band and the time scale (GanttPainter.cpp)
  void FillHeaderBand(const ShapeFormat& format);
  // The scale's lines; leaves the right edges of the major and minor cells,
  // each list ending with the chart's right edge.
  void StrokeScale(const Gdiplus::Pen* pen, std::vector<float>& majorEdges, std::vector<float>& minorEdges);
  void FillRowBackgrounds(float left, float width);
  void DrawScaleLabels(const std::vector<float>& majorEdges, const std::vector<float>& minorEdges);
  void ShadeDays(const Gdiplus::RectF& area);

  // --- bars, rows, grid and links (GanttPainterRows.cpp)
  void DrawBar(const DGGanttTask& task, float rowTop);
  void DrawComments();
  void DrawTableRows();
  void DrawPriorityMarks(const DGGanttTask& task, float rowTop);
  void DrawHyperlinkIcons(const DGGanttTask& task);
  void DrawOutlineBox(const DGGanttTask& task, float rowTop);
  void StrokeFrameAndGrid(const Gdiplus::Pen* pen);
  void DrawLinks();

  // Only what lies across the visible part of the graphics is drawn: of a
  // chart of thousands of rows, the few on the screen, found by their tops
  // (which only grow down the chart) without a walk over all rows.
  void FindVisibleBand();
  bool Shows(float top, float height) const { return top <= m_visibleBottom && top + height >= m_visibleTop; }
  bool Shows(const DGGanttText& text) const;
  bool ShowsRow(size_t row) const;

  // The fill of a row: its Task Name text's, or the previewed format for a
  // selected row while the user previews a format; null for none.
  const Paint* RowFill(const DGGanttTask& task, ShapeFormat& preview) const;
  bool PreviewRow(const DGGanttTask& task) const { return !m_noneSelected && IsSelected(task); }
  static bool IsSelected(const DGGanttTask& task);

  DGGantt& m_chart;
  DGPage& m_page;
  Gdiplus::Graphics& m_g;
  unsigned m_flags;
  GanttLayout::Frame m_frame;
  bool m_noneSelected = true;
  // Where each task's row is shown: hidden rows take no room.
  std::vector<float> m_rowTops;
  // Where the grid draws the line above each task's row: hidden rows keep
  // their room there.
  std::vector<float> m_gridTops;
  float m_visibleTop;
  float m_visibleBottom;
  // The rows that may lie in the visible band: from first to before end.
  size_t m_firstRow = 0;
  size_t m_endRow = 0;
};
