// A Gantt chart as one Visio group drawn from plain rectangles, texts,
// polylines and pictures, laid out by the chart's own drawing layout: the
// header, the column titles, the row bands, the time scale's labels and
// non-working-day shading, the bars with their progress, the comments, the
// table rows with their priority marks, hyperlink icons and
// expand/collapse boxes, one shape carrying every grid line, and one arrow
// per link. Every member is placed on the chart's sheet.
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxItemSteps.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/formula/sheet/DGHyperLink.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr int kLinkArrow = 4;
constexpr int kLinkArrowSize = 2;
// The minor labels are this many points smaller than the major ones.
constexpr int kMinorLabelShrink = 2;
constexpr float kMilestoneSide = 12;

DGColor ColourOf(Gdiplus::ARGB argb) { return DGColor(Gdiplus::Color(argb)); }

// The diamond of a milestone or priority mark whose box starts at left.
std::vector<PointF> Diamond(float left, float middle) {
  return {{left, middle}, {left + 6, middle - 6}, {left + 12, middle}, {left + 6, middle + 6}, {left, middle}};
}

}  // namespace

struct VsdxGanttTag;

// The chart's members, written in order into the group's "Shapes".
template <>
struct VsdxExporterPeer<VsdxGanttTag> {
  VsdxExporterPeer(VsdxExporter& writer, DGGantt& chart, VsdxExporter::XmlNode* shapes)
      : m_writer(writer), m_chart(chart), m_shapes(shapes), m_frame(GanttLayout::Frame::Of(chart)) {}

  void Write() {
    Headers();
    for (const auto& column : m_chart.Columns)
      if (column->Header) m_writer.ExportTextCell(column->Header.get(), m_shapes);
    RowBands();
    ScaleLabels();
    for (const auto& task : m_chart.Tasks)
      if (!task->Hidden) Bar(*task);
    for (const auto& task : m_chart.Tasks) {
      if (task->BackComment) m_writer.ExportTextCell(task->BackComment.get(), m_shapes);
      if (task->FrontComment) m_writer.ExportTextCell(task->FrontComment.get(), m_shapes);
    }
    Rows();
    Grid();
    Links();
  }

 private:
  void Headers() {
    const GanttLayout::Frame& f = m_frame;
    for (const RectF& header : {RectF(0, 0, f.tableWidth, f.title), RectF(f.tableWidth, 0, f.timeWidth, f.tier),
                                RectF(f.tableWidth, f.tier, f.timeWidth, f.title - f.tier)})
      m_writer.ExportRectShape(header, m_shapes, nullptr, &m_chart.GetFillFormat(), &m_chart.GetLineFormat());
  }

  void RowBands() {
    float y = m_frame.title;
    for (const auto& task : m_chart.Tasks) {
      if (task->Hidden) continue;
      if (ShapeFormat* band = task->GetCellFormat(DGGantt::kTaskNameColumn))
        m_writer.ExportRectShape(RectF(m_frame.tableWidth, y, m_frame.width - m_frame.tableWidth, task->Height),
                                 m_shapes, nullptr, &band->m_fill, nullptr);
      y += task->Height;
    }
  }

  std::vector<float> MinorTicks() const {
    return m_chart.MinorUnit == DGGantt::kHour ? GanttLayout::HourTicks(m_chart, m_frame)
                                               : GanttLayout::DateTicks(m_chart.MinorDates, m_frame);
  }

  // The labels take the Task Name column's header format, the minor ones a
  // little smaller; the shading follows the labels.
  void ScaleLabels() {
    DGGanttText* header = GanttLayout::TaskNameHeader(m_chart);
    if (!header) return;
    TextFormat major;
    major.Assign(header->GetCellTextFormat());
    TextFormat minor;
    minor.Assign(major);
    minor.m_font.lfHeight -= kMinorLabelShrink;
    const GanttLayout::ScaleLabels scale =
        GanttLayout::ScaleLabelsOf(m_chart, m_frame, GanttLayout::DateTicks(m_chart.MajorDates, m_frame), MinorTicks());
    for (const GanttLayout::ScaleLabel& label : scale.labels)
      m_writer.ExportString(label.box, m_shapes, label.lowerTier ? minor : major, label.text);
    Paint shade;
    shade.SetSolidColor(ColourOf(GanttLayout::kNonWorkingShade));
    for (const RectF& box : scale.shades) m_writer.ExportRectShape(box, m_shapes, nullptr, &shade, nullptr);
  }

  void Bar(const DGGanttTask& task) {
    const std::optional<GanttLayout::PlacedBar> bar = GanttLayout::PlaceBar(task, task.PosY, m_frame);
    if (!bar) return;
    const float x = bar->x, y = bar->y, w = bar->width, h = bar->height;
    Paint& fill = m_chart.BarFormat.m_fill;
    LineFormat& line = m_chart.BarFormat.m_line;
    if (bar->milestone) {
      // A summary's milestone is drawn in a box half as high, as its bar.
      const std::vector<PointF> diamond = Diamond(0, kMilestoneSide / 2);
      m_writer.ExportLines(RectF(x, y, w, task.SuperTask ? h * 0.5f : h), m_shapes, diamond.data(),
                           static_cast<int>(diamond.size()), &fill, &line);
      return;
    }
    if (!task.SuperTask) {
      m_writer.ExportRectShape(RectF(x, y, w, h), m_shapes, nullptr, &fill, &line);
      Progress(task, *bar, h);
      return;
    }
    // A summary bar: half as high, with a downward point at each end.
    const float half = h * 0.5f, point = h * 0.6f;
    const PointF outline[] = {{0, 0}, {w, 0}, {w, half + point}, {w - point, half}, {point, half}, {0, half + point},
                              {0, 0}};
    m_writer.ExportLines(RectF(x, y, w, half), m_shapes, outline, 7, &fill, &line);
    Progress(task, *bar, half);
  }

  // The completed part inside the bar's outline, one pixel in.
  void Progress(const DGGanttTask& task, const GanttLayout::PlacedBar& bar, float height) {
    if (!(task.PercentX > 0.5f)) return;
    float done = task.PercentX - bar.clip;
    if (done > 2) done -= 1;
    if (!(done > 0.5f)) return;
    if (bar.x + 1 + done > m_frame.width) done = std::max(0.0f, m_frame.width - bar.x - 1);
    m_writer.ExportRectShape(RectF(bar.x + 1, bar.y + 1, done, height - 1), m_shapes, nullptr,
                             &m_chart.ProgressFormat.m_fill, nullptr);
  }

  void Rows() {
    const RectF priorityColumn = m_chart.GetColPos(DGGantt::kPriorityColumn);
    float y = m_frame.title;
    for (const auto& task : m_chart.Tasks) {
      if (task->Hidden) continue;
      if (ShapeFormat* band = task->GetCellFormat(DGGantt::kTaskNameColumn))
        m_writer.ExportRectShape(RectF(0, y, m_frame.tableWidth, task->Height), m_shapes, nullptr, &band->m_fill,
                                 nullptr);
      for (const DGGanttCell& cell : task->Cells) {
        if (cell.Text)
          m_writer.ExportTextCell(cell.Text.get(), m_shapes);
        else if (cell.Type == DGGantt::kPriorityColumn)
          PriorityMarks(*task, priorityColumn, y);
        else if (cell.Type == DGGantt::kHyperlinkColumn)
          HyperlinkIcons(*task);
        if (cell.Type == DGGantt::kTaskNameColumn && task->SuperTask) CollapseBox(*task, y);
      }
      y += task->Height;
    }
  }

  void PriorityMarks(const DGGanttTask& task, const RectF& column, float y) {
    ShapeFormat format;
    format.m_fill.SetSolidColor(ColourOf(GanttLayout::kPriorityFill));
    format.m_line.m_paint.SetSolidColor(ColourOf(GanttLayout::kPriorityOutline));
    const std::vector<float> lefts = GanttLayout::PriorityMarkLefts(column);
    for (size_t j = 0; j < lefts.size(); ++j) {
      const std::vector<PointF> mark = Diamond(lefts[j] - column.X, task.Height * 0.5f);
      m_writer.ExportLines(RectF(column.X, y, column.Width, task.Height), m_shapes, mark.data(),
                           static_cast<int>(mark.size()),
                           static_cast<int>(j) < task.Priority ? &format.m_fill : nullptr, &format.m_line);
    }
  }

  // The icons of the link targets' file types, as the view's host gives
  // them; a chart outside any view shows none.
  void HyperlinkIcons(const DGGanttTask& task) {
    DGView* view = m_chart.GetDGView();
    DGViewHost* host = view ? view->GetHost() : nullptr;
    if (!host) return;
    for (int k = 0; k < task.HyperLinks.GetCount(); ++k) {
      const DGHyperLink* link = task.HyperLinks.GetAt(k);
      if (!link) continue;
      if (const std::shared_ptr<Gdiplus::Bitmap> icon = host->GetFileTypeIcon(link->IconFileName()))
        m_writer.ExportPic(GanttLayout::HyperlinkSquare(m_chart, task, k), m_shapes, icon.get());
    }
  }

  // A square with a minus, and a plus while the task is collapsed.
  void CollapseBox(const DGGanttTask& task, float y) {
    LineFormat line;
    line.m_paint.SetSolidColor(ColourOf(GanttLayout::kOutlineBox));
    std::vector<std::vector<PointF>> figure = {{{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}}, {{2, 4}, {6, 4}}};
    if (task.Collapsed) figure.push_back({{4, 2}, {4, 6}});
    const PointF corner = GanttLayout::CollapseBoxCorner(m_chart, task, y);
    m_writer.ExportLines(RectF(corner.X, corner.Y, GanttLayout::kOutlineBoxSize, GanttLayout::kOutlineBoxSize),
                         m_shapes, figure, nullptr, &line);
  }

  // Every grid line as a geometry section of one shape, in fractions of
  // the chart with y upwards; lines of a chart without size are left out.
  void Grid() {
    VsdxExporter::XmlNode* grid = VsdxShapeXml::AppendShape(m_shapes, m_writer.m_nNextShapeId++, "Shape");
    const float W = m_frame.width, H = m_frame.height;
    m_writer.TransformBlockRect(grid, RectF(0, 0, W, H), static_cast<int>(m_chart.GetID()));
    grid->append_node(m_writer.CellValInt(0, "FillPattern"));
    m_writer.LineFormatBlock(grid, m_chart.GetLineFormat(), false);
    m_writer.LineFormatBlock(grid, m_chart.GetLineFormat(), true);
    int index = 0;
    const auto Line = [&](float x1, float y1, float x2, float y2) {
      if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
        m_writer.LineGeometrySection(grid, x1, y1, x2, y2, index++);
    };
    if (!(W > 0 && H > 0)) return;
    float y = m_frame.title;
    for (const auto& task : m_chart.Tasks) {
      const float v = 1 - std::round(y) / H;
      Line(0, v, 1, v);
      y += task->Height;
    }
    const float tier = 1 - m_frame.tier / H, title = 1 - m_frame.title / H;
    for (const float x : GanttLayout::DateTicks(m_chart.MajorDates, m_frame)) Line(x / W, tier, x / W, 1);
    for (const float x : MinorTicks()) Line(x / W, tier, x / W, title);
    float right = 0;
    for (const auto& column : m_chart.Columns) {
      right += column->Width;
      Line(std::round(right) / W, 1, std::round(right) / W, 0);
    }
    Line(0, 1, 0, 0);
    Line(0, 0, 1, 0);
    Line(1, 0, 1, 1);
  }

  void Links() {
    LineFormat line;
    line.m_paint.SetSolidColor(ColourOf(GanttLayout::kLinkLine));
    line.m_weight = GanttLayout::kLinkWeight;
    line.m_endMarker.SetID(kLinkArrow);
    line.m_endMarker.SetSize(kLinkArrowSize);
    for (const DGGantt::sLink& link : m_chart.Links) {
      const DGGanttTask* from = m_chart.GetTaskByID(link.BeginID);
      const DGGanttTask* to = m_chart.GetTaskByID(link.EndID);
      if (!from || !to) continue;
      std::vector<std::vector<PointF>> route = {
          GanttLayout::LinkRoute(*from, from->PosY, *to, to->PosY, m_frame, false)};
      if (route.front().empty()) continue;
      m_writer.ExportLines(RectF(0, 0, m_frame.width, m_frame.height), m_shapes, route, nullptr, &line);
    }
  }

  VsdxExporter& m_writer;
  DGGantt& m_chart;
  VsdxExporter::XmlNode* m_shapes;
  GanttLayout::Frame m_frame;
};

void VsdxExporter::ExportGantt(DGGantt* pGantt, XmlNode* pParent) {
  if (!pGantt || pGantt->GetMiscSheet().IsHidden()) return;
  m_pItem = pGantt;
  XmlNode* group = VsdxShapeXml::AppendShape(pParent, pGantt->GetID(), "Group");
  if (!group) return;
  TransformBlock(group);
  ShadowBlock(group, pGantt->GetEffectFormat());
  VsdxExporterPeer<VsdxGanttTag>(*this, *pGantt, VsdxPartXml::Append(group, "Shapes")).Write();
}
