// A Gantt chart drawn into its group as plain shapes by any Office
// writer's primitives, laid out by the chart's drawing layout: header boxes and column headers, the time-scale rows'
// backgrounds, the scale's labels with the shading of non-working days,
// bars, milestones and summary brackets with their progress, the bar
// texts, the table rows with priority marks, link icons and collapse
// boxes, the grid as one shape of lines, the outline and the dependency
// lines. Later shapes lie on top.
#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/GanttChartDrawing.h"
#include "interchange/office/PPTXml.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/DGGanttTask.h"
#include "model/gantt/DGGanttText.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Marker ID given to the end of the dependency lines in Links.
constexpr int kGanttLinkArrow = 4;
// The scale's lower tier is written this many points smaller.
constexpr int kGanttLowerTierShrink = 2;

Paint GanttSolid(Gdiplus::ARGB color) {
  Paint paint;
  paint.SetSolidColorForce(DGColor(Gdiplus::Color(color)));
  return paint;
}

LineFormat GanttLine(Gdiplus::ARGB color) {
  LineFormat line;
  line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(color)));
  return line;
}

// The corners run left, top, right, bottom. GanttDiamond(0, 6) gives (0,6), (6,0), (12,6), (6,12),
// which just fills a 12 by 12 box.
std::vector<PointF> GanttDiamond(float left, float middle) {
  return {{left, middle}, {left + 6, middle - 6}, {left + 12, middle}, {left + 6, middle + 6}};
}

}  // namespace

// The drawing of one chart into its group, kept for the call.
template <class Writer>
class GanttChartDrawing {
 public:
  using XmlNode = rapidxml::xml_node<>;

  // Writer and chart are held by reference and must outlive the object. The frame is measured once
  // here, so the steps of Write share the same edges.
  GanttChartDrawing(Writer& writer, DGGantt& chart, XmlNode* group, PointF origin)
      : m_writer(writer), m_chart(chart), m_group(group), m_origin(origin), m_frame(GanttLayout::Frame::Of(chart)) {}

  // The calls run from back to front: row fills before labels and bars, the grid after the table's
  // fills so that these do not hide its lines, the dependency lines last. Moving a call changes
  // what covers what.
  void Write() {
    const GanttLayout::Frame& f = m_frame;
    // With title 40 and tier 20, the box over the table is 40 high and the two tiers beside it
    // cover 0 to 20 and 20 to 40.
    for (const RectF& box : {RectF(0, 0, f.tableWidth, f.title), RectF(f.tableWidth, 0, f.timeWidth, f.tier),
                             RectF(f.tableWidth, f.tier, f.timeWidth, f.title - f.tier)})
      m_writer.ExportRect(box, &m_chart.GetLineFormat(), &m_chart.GetFillFormat(), m_group, m_origin);
    for (const auto& column : m_chart.Columns) TextCell(column->Header.get());
    // The ticks are computed once and handed to both the labels and the grid, so that texts and
    // separators agree.
    const std::vector<float> major = GanttLayout::DateTicks(m_chart.MajorDates, m_frame);
    const std::vector<float> minor = m_chart.MinorUnit == DGGantt::kHour
                                         ? GanttLayout::HourTicks(m_chart, m_frame)
                                         : GanttLayout::DateTicks(m_chart.MinorDates, m_frame);
    ScaleRowBackgrounds();
    ScaleLabels(major, minor);
    for (const auto& task : m_chart.Tasks)
      if (!task->Hidden) Bar(*task);
    // A pass of its own after the bars, so that no bar covers the text of a task that comes
    // earlier in the list.
    for (const auto& task : m_chart.Tasks) {
      TextCell(task->BackComment.get());
      TextCell(task->FrontComment.get());
    }
    TableRows();
    Grid(major, minor);
    m_writer.ExportRect(RectF(0, 0, f.width, f.height), &m_chart.GetLineFormat(), nullptr, m_group, m_origin);
    Links();
  }

 private:
  // Null is accepted and draws nothing, so callers pass optional texts straight in.
  void TextCell(DGTextCell* cell) {
    if (cell) m_writer.ExportTextCell(cell, m_group, m_origin, &m_chart);
  }

  // Walks the shown tasks downwards from the title, a hidden task taking no height. With title 40
  // and heights 20, 20 (hidden) and 30, the rows start at 40 and 60. The fill is that of the task
  // name cell, so a row looks the same on both sides of the table's edge.
  void ScaleRowBackgrounds() {
    float y = m_frame.title;
    for (const auto& task : m_chart.Tasks) {
      if (task->Hidden) continue;
      if (const ShapeFormat* cell = task->GetCellFormat(DGGantt::kTaskNameColumn))
        m_writer.ExportRect(RectF(m_frame.tableWidth, y, m_frame.width - m_frame.tableWidth, task->Height), nullptr,
                            &cell->m_fill, m_group, m_origin);
      // Advances even when the task has no cell format, or the rows below would slide up.
      y += task->Height;
    }
  }

  void ScaleLabels(const std::vector<float>& major, const std::vector<float>& minor) {
    DGGanttText* header = GanttLayout::TaskNameHeader(m_chart);
    // The header supplies the font of the scale, so without one neither labels nor shading are
    // drawn.
    if (!header) return;
    TextFormat upper;
    upper.Assign(header->GetCellTextFormat());
    TextFormat lower;
    lower.Assign(upper);
    // The lower tier differs from the upper one only in this height: 12 becomes 10.
    lower.m_font.lfHeight -= kGanttLowerTierShrink;
    const GanttLayout::ScaleLabels scale = GanttLayout::ScaleLabelsOf(m_chart, m_frame, major, minor);
    for (const GanttLayout::ScaleLabel& label : scale.labels)
      m_writer.ExportString(label.box, WCSToUTF8(label.text), label.lowerTier ? &lower : &upper, m_group, m_origin);
    // The shading has to follow the row backgrounds, which would otherwise cover it, and precede
    // the bars.
    const Paint shade = GanttSolid(GanttLayout::kNonWorkingShade);
    for (const RectF& box : scale.shades) m_writer.ExportRect(box, nullptr, &shade, m_group, m_origin);
  }

  void Bar(const DGGanttTask& task) {
    const std::optional<GanttLayout::PlacedBar> bar = GanttLayout::PlaceBar(task, task.PosY, m_frame);
    if (!bar) return;
    const float x = bar->x, y = bar->y, w = bar->width;
    float h = bar->height;
    // Taken from the full height, before a summary halves h. A height of 20 gives e = 12 and then
    // h = 10.
    const float e = 0.6f * h;
    const LineFormat* line = &m_chart.BarFormat.m_line;
    const Paint* fill = &m_chart.BarFormat.m_fill;
    if (task.SuperTask) {
      h *= 0.5f;
      if (bar->milestone) {
        const std::vector<PointF> diamond = GanttDiamond(0, 6);
        m_writer.ExportLines(diamond.data(), 4, RectF(x, y, 12, h), line, fill, m_group, m_origin);
      } else {
        // A beam h thick with a pointed leg at each end. With e = 12 and h = 10 the legs reach
        // down to 22 and taper inwards over 12 at the beam's lower edge.
        const PointF bracket[] = {{0, 0}, {w, 0}, {w, e + h}, {w - e, h}, {e, h}, {0, e + h}};
        m_writer.ExportLines(bracket, 6, RectF(x, y, w, h), line, fill, m_group, m_origin);
      }
    } else if (bar->milestone) {
      const std::vector<PointF> diamond = GanttDiamond(0, 6);
      m_writer.ExportLines(diamond.data(), 4, RectF(x, y, 12, 12), line, fill, m_group, m_origin);
    } else {
      m_writer.ExportRect(RectF(x, y, w, h), line, fill, m_group, m_origin);
    }
    // A milestone is a mark without length, so there is no progress to show in it.
    if (bar->milestone) return;
    // The progress sits one pixel inside the bar's corner and is a pixel
    // narrower, so that the bar's outline stays visible around it.
    float done = GanttLayout::ProgressWidth(task, *bar, m_frame);
    // A width of 10 becomes 9, while one of 2 or less is kept so that slight progress does not
    // vanish. The negated test below drops 0.5 and less, and also a width that is not a number.
    if (done > 2) done -= 1;
    if (!(done > 0.5f)) return;
    // Cuts the progress at the chart's right edge: with a frame 500 wide and x = 480 at most 19
    // remain. The inner maximum keeps the width from going negative when the bar starts beyond the
    // edge.
    done = std::min(done, std::max(0.0f, m_frame.width - (x + 1)));
    m_writer.ExportRect(RectF(x + 1, y + 1, done, h - 1), nullptr, &m_chart.ProgressFormat.m_fill, m_group, m_origin);
  }

  // Steps y exactly as ScaleRowBackgrounds does. The two walks must stay alike, or the table's
  // rows no longer meet those of the time scale.
  void TableRows() {
    const RectF priority = m_chart.GetColPos(DGGantt::kPriorityColumn);
    float y = m_frame.title;
    for (const auto& task : m_chart.Tasks) {
      if (task->Hidden) continue;
      if (const ShapeFormat* cell = task->GetCellFormat(DGGantt::kTaskNameColumn))
        m_writer.ExportRect(RectF(0, y, m_frame.tableWidth, task->Height), nullptr, &cell->m_fill, m_group, m_origin);
      for (const DGGanttCell& cell : task->Cells) {
        // A cell with text is written as text whatever its column; the marks and icons are drawn
        // only for cells without one.
        if (cell.Text)
          TextCell(cell.Text.get());
        else if (cell.Type == DGGantt::kPriorityColumn)
          PriorityMarks(*task, priority, y);
        else if (cell.Type == DGGantt::kHyperlinkColumn)
          LinkIcons(*task);
        // Drawn in addition to the cell's text and after it, so the box lies on top.
        if (cell.Type == DGGantt::kTaskNameColumn && task->SuperTask) ToggleBox(*task, y);
      }
      y += task->Height;
    }
  }

  void PriorityMarks(const DGGanttTask& task, const RectF& column, float y) {
    ShapeFormat marks;
    marks.m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(GanttLayout::kPriorityFill)));
    marks.m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(GanttLayout::kPriorityOutline)));
    const float middle = task.Height / 2;
    // The first Priority marks are filled and the rest only outlined: a priority of 2 fills j = 0
    // and 1, and 0 fills none.
    for (int j = 0; j < GanttLayout::kPriorityMarks; ++j) {
      const float left = GanttLayout::kPriorityInset + GanttLayout::kPriorityStep * static_cast<float>(j);
      // column.X stands on both sides, so this asks whether the column's width less kPriorityRoom
      // exceeds the mark's offset. A mark that does not fit is left out.
      if (!(column.X + column.Width - GanttLayout::kPriorityRoom > column.X + left)) continue;
      // The points are offsets within the row's box passed below, hence left without column.X.
      const std::vector<PointF> mark = GanttDiamond(left, middle);
      m_writer.ExportLines(mark.data(), 4, RectF(column.X, y, column.Width, task.Height), &marks.m_line,
                           j < task.Priority ? &marks.m_fill : nullptr, m_group, m_origin);
    }
  }

  // The desktop's icon of each link's file type, where the chart is shown
  // in a window whose desktop gives icons; the next icon moves on all the
  // same.
  void LinkIcons(DGGanttTask& task) {
    const DGView* view = m_chart.GetDGView();
    DGViewHost* host = view ? view->GetHost() : nullptr;
    if (!host) return;
    for (int k = 0; k < task.HyperLinks.GetCount(); ++k) {
      const DGHyperLink* link = task.HyperLinks.GetAt(k);
      const std::wstring name = link ? link->IconFileName() : std::wstring();
      // A null link also ends up here with an empty name, which is what makes it valid to
      // dereference link further down.
      if (name.empty()) continue;
      const std::shared_ptr<Gdiplus::Bitmap> icon = host->GetFileTypeIcon(name);
      if (!icon) continue;
      // The picture gets a sheet holding this one link, so that it does not carry the task's other
      // links as well.
      DGHyperLinkSheet one;
      one.AppendCopy(*link);
      m_writer.ExportPic(GanttLayout::HyperlinkSquare(m_chart, task, k), icon.get(), m_group, m_origin, &one,
                         Gdiplus::ImageFormatPNG);
    }
  }

  void ToggleBox(const DGGanttTask& task, float y) {
    const LineFormat line = GanttLine(GanttLayout::kOutlineBox);
    // An 8 by 8 square with a minus in it; a collapsed task gets the upright stroke too, which
    // makes a plus. Both lists run in parallel, so each path needs its flag in closed.
    std::list<std::vector<PointF>> paths = {{{0, 0}, {8, 0}, {8, 8}, {0, 8}}, {{2, 4}, {6, 4}}};
    std::list<bool> closed = {true, false};
    if (task.Collapsed) {
      paths.push_back({{4, 2}, {4, 6}});
      closed.push_back(false);
    }
    const PointF corner = GanttLayout::CollapseBoxCorner(m_chart, task, y);
    const RectF box(corner.X, corner.Y, GanttLayout::kOutlineBoxSize, GanttLayout::kOutlineBoxSize);
    m_writer.ExportLines2(paths, closed, box, &line, nullptr, m_group, m_origin);
  }

  // Every line of the grid as one shape, each line a path of its own.
  void Grid(const std::vector<float>& major, const std::vector<float>& minor) {
    const GanttLayout::Frame& f = m_frame;
    const int emu = m_writer.m_nEmuPerPixel;
    XmlNode* spPr = m_writer.StartPrimitive(m_group, "border", false);
    PPTXml::AppendOffExt(Append(spPr, "a:xfrm"), emu, RectF(0, 0, f.width, f.height), m_origin);
    XmlNode* paths = Append(Append(spPr, "a:custGeom"), "a:pathLst");
    // Path size and points use the same EMU scale, so the path maps one to one onto the shape: 100
    // pixels at 9525 EMU give 952500. The product is taken in double because a float holds whole
    // numbers exactly only up to 16777216.
    const long long w = Whole(double(emu) * f.width), h = Whole(double(emu) * f.height);
    const auto Line = [&](PointF from, PointF to) {
      XmlNode* path = Append(paths, "a:path");
      SetWhole(path, "w", w);
      SetWhole(path, "h", h);
      Set(path, "fill", "none");
      PPTXml::AppendPathPoint(path, "a:moveTo", emu, from);
      PPTXml::AppendPathPoint(path, "a:lnTo", emu, to);
    };
    const auto RowLines = [&] {
      float y = f.title;
      for (const auto& task : m_chart.Tasks) {
        // Only the drawn line is rounded, not y, so that errors do not add up. From 40 with
        // heights of 20.4 the lines fall on 40, 60 and 81.
        const float row = std::round(y);
        Line({0, row}, {f.width, row});
        y += task->Height;
      }
    };
    Line({f.tableWidth, f.tier}, {f.width, f.tier});
    RowLines();
    // Major ticks divide the upper tier only, minor ticks the lower one.
    for (const float x : major) Line({x, f.tier}, {x, 0});
    for (const float x : minor) Line({x, f.tier}, {x, f.title});
    float x = 0;
    for (const auto& column : m_chart.Columns) {
      x += column->Width;
      // The line marks the column's right edge and runs the full height, through header and rows.
      Line({std::round(x), 0}, {std::round(x), f.height});
    }
    if (m_writer.m_flavour.ganttRowLinesTwice) RowLines();
    // The line format follows the geometry because the DrawingML schema fixes the order of the
    // children of spPr.
    m_writer.ExportLineFmt(&m_chart.GetLineFormat(), spPr);
    m_writer.EndPrimitive(spPr);
  }

  void Links() {
    LineFormat line = GanttLine(GanttLayout::kLinkLine);
    line.m_weight = GanttLayout::kLinkWeight;
    line.m_endMarker.SetID(kGanttLinkArrow);
    line.m_endMarker.SetSize(1);
    for (const DGGantt::sLink& link : m_chart.Links) {
      const DGGanttTask* from = m_chart.GetTaskByID(link.BeginID);
      const DGGanttTask* to = m_chart.GetTaskByID(link.EndID);
      // A link whose ID finds no task at either end is skipped, as is one without a route.
      if (!from || !to) continue;
      std::vector<PointF> route = GanttLayout::LinkRoute(*from, from->PosY, *to, to->PosY, m_frame);
      if (route.empty()) continue;
      // The route is in chart coordinates, hence the box of the whole frame rather than one around
      // the line.
      m_writer.ExportLines2({std::move(route)}, {false}, RectF(0, 0, m_frame.width, m_frame.height), &line, nullptr,
                            m_group, m_origin);
    }
  }

  Writer& m_writer;
  DGGantt& m_chart;
  XmlNode* m_group;
  PointF m_origin;
  GanttLayout::Frame m_frame;
};

template <class Writer>
void DrawGanttChart(Writer& writer, DGGantt& chart, rapidxml::xml_node<>* group, Gdiplus::PointF origin) {
  GanttChartDrawing<Writer>(writer, chart, group, origin).Write();
}

// The templates are defined only in this source file, so a further writer type needs its own
// instantiation here or its calls do not link.
template void DrawGanttChart(DrawingMLWriter&, DGGantt&, rapidxml::xml_node<>*, Gdiplus::PointF);
