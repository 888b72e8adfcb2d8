// A Gantt chart as one group, laid down in the order of the chart's
// drawing layout: header backgrounds and column headers, the scale's and
// rows' lines, row backgrounds, the scale's labels and non-working-day
// shading, the bars with their progress and comments, the table rows with
// their cells, priority marks and collapse boxes, the grid and the
// dependency lines. Fills and strokes with a format of the chart take its
// classes; the parts without one carry their fixed style.
#include <cmath>
#include <memory>
#include <vector>

#include "base/StringConversions.h"
#include "base/TinyXmlSafeText.h"
#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "interchange/svg/SvgRuns.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;
using SvgNumbers::General;
using SvgNumbers::RoundToInt;
using SvgNumbers::SixDecimals;
using SvgNumbers::Truncated;

// Partly transparent, because the shading is laid over row backgrounds that are already in place.
constexpr const char* kShadeStyle = "fill:#87CEEB;fill-opacity:0.39;stroke:none";
constexpr const char* kFilledPriorityStyle = "fill:#FFAF00;fill-opacity:0.7;stroke:#FF4500;stroke-width:1";
constexpr const char* kPriorityStyle = "fill:none;stroke:#FF4500;stroke-width:1";
constexpr const char* kCollapseStyle = "fill:none;stroke:#626262;stroke-width:1;";

// The strokes inside the box use fixed offsets of 2, 4 and 6 in CollapseBox, so a change of this
// size needs new offsets there.
constexpr int kCollapseBox = 8;
// Task cells and bar comments sit this much lower than column headers.
constexpr double kCellShift = 2;

constexpr unsigned char kLinkGrey = 78;
constexpr int kLinkArrowShape = 5;
constexpr int kLinkArrowSize = 2;

// Position and size are rounded separately, so the right edge can differ from the rounded true
// edge: X 10.4 with width 5.4 gives 10 + 5 = 15, while 15.8 would round to 16.
Rect Rounded(const RectF& r) { return {RoundToInt(r.X), RoundToInt(r.Y), RoundToInt(r.Width), RoundToInt(r.Height)}; }

void SetRect(TiXmlElement& rect, int x, int y, int width, int height) {
  rect.SetAttribute("x", x);
  rect.SetAttribute("y", y);
  rect.SetAttribute("width", width);
  rect.SetAttribute("height", height);
}

void SetLine(TiXmlElement& line, int x1, int y1, int x2, int y2) {
  line.SetAttribute("x1", x1);
  line.SetAttribute("y1", y1);
  line.SetAttribute("x2", x2);
  line.SetAttribute("y2", y2);
}

// Path data of a closed figure through the corners, in general form.
std::string Figure(const std::vector<PointF>& corners) {
  // Three corners come out as "M.. L.. L.. Z"; the closing Z draws the last side, so callers do
  // not repeat the first corner.
  std::string d;
  for (size_t i = 0; i < corners.size(); ++i)
    d += (i == 0 ? "M" : " L") + General(corners[i].X) + " " + General(corners[i].Y);
  return d + " Z";
}

LOGFONTW LogFontOf(const TextFormat::Font& font) {
  LOGFONTW out;
  out.lfHeight = font.lfHeight;
  out.lfWeight = font.lfWeight;
  out.lfItalic = font.lfItalic;
  out.lfUnderline = font.lfUnderline;
  out.lfStrikeOut = font.lfStrikeOut;
  out.lfCharSet = font.lfCharSet;
  std::copy(std::begin(font.lfFaceName), std::end(font.lfFaceName), std::begin(out.lfFaceName));
  return out;
}

// The width of the label in the format's face, style and size in points.
float LabelWidth(const std::wstring& label, const TextFormat& format, const RectF& box) {
  int style = Gdiplus::FontStyleRegular;
  // Weights above 400 are measured as bold; there is no finer step.
  if (format.m_font.lfWeight > 400) style |= Gdiplus::FontStyleBold;
  if (format.m_font.lfItalic) style |= Gdiplus::FontStyleItalic;
  if (format.m_font.lfUnderline) style |= Gdiplus::FontStyleUnderline;
  if (format.m_font.lfStrikeOut) style |= Gdiplus::FontStyleStrikeout;
  const std::wstring face = format.GetFaceName();
  const Gdiplus::Font font(face.c_str(), static_cast<float>(format.m_font.lfHeight), style, Gdiplus::UnitPoint);
  // The one-pixel bitmap is never drawn on; it is there because a Graphics needs a surface to
  // measure with.
  Gdiplus::Bitmap surface(1, 1);
  Gdiplus::Graphics g(&surface);
  RectF measured;
  // The -1 makes GDI+ read up to the terminating null. When measuring fails the width is 0, and
  // Labels then starts the text near the middle of its box.
  if (g.MeasureString(label.c_str(), -1, &font, box, &measured) != Gdiplus::Ok) return 0;
  return measured.Width;
}

// The links' look: a dark grey solid line of weight 1 with an arrow at the
// successor.
ShapeFormat LinkFormat() {
  ShapeFormat format;
  format.m_line.m_paint.SetSolidColorForce(DGColor(255, kLinkGrey, kLinkGrey, kLinkGrey));
  format.m_line.m_weight = 1;
  format.m_line.m_endMarker.SetID(kLinkArrowShape);
  format.m_line.m_endMarker.SetSize(kLinkArrowSize);
  return format;
}

// The x of the tier's ticks, as the scale's lines place them.
std::vector<float> MinorTicksOf(const DGGantt& chart, const GanttLayout::Frame& frame) {
  // An hour scale has its ticks computed from the frame, while other units take them from the
  // chart's own date list.
  return chart.MinorUnit == DGGantt::kHour ? GanttLayout::HourTicks(chart, frame)
                                           : GanttLayout::DateTicks(chart.MinorDates, frame);
}

}  // namespace

// The drawing of one chart, kept for the call.
class SvgGanttWriter {
 public:
  // The bar format is copied so that its line weight can be forced to 1 without touching the
  // chart's BarFormat. The chart, group and writer are held by reference and must outlive this
  // object.
  SvgGanttWriter(SvgExport& writer, DGGantt& chart, TiXmlElement& group)
      : m_chart(chart), m_group(group), m_frame(GanttLayout::Frame::Of(chart)), m_writer(writer) {
    m_bar.Assign(chart.BarFormat, false, false);
    m_bar.m_line.m_weight = 1;
  }
  SvgGanttWriter(const SvgGanttWriter&) = delete;
  SvgGanttWriter& operator=(const SvgGanttWriter&) = delete;

  void Write();

 private:
  // Parts go straight into the chart's group, so the order of the calls is the order of painting:
  // what is added later covers what was added before.
  TiXmlElement* Add(const char* name) { return SvgElements::Append(m_group, name); }
  std::string Class(const ShapeFormat& format, const Rect& box, bool fill, bool line, bool noMarkers);
  std::string GridClass();
  void Headers();
  void ScaleLines(const std::vector<float>& major, const std::vector<float>& minor);
  void RowLines();
  void RowBackgrounds();
  void Labels(std::vector<float> major, std::vector<float> minor);
  void Bar(const DGGanttTask& task);
  void Rows();
  void PriorityMarks(const DGGanttTask& task, const RectF& column, float y);
  void CollapseBox(const DGGanttTask& task, float y);
  void Grid();
  void Links();
  void CellText(DGTextCell* cell, double shift);

  DGGantt& m_chart;
  TiXmlElement& m_group;
  GanttLayout::Frame m_frame;
  SvgExport& m_writer;
  ShapeFormat m_bar;
};

std::string SvgGanttWriter::Class(const ShapeFormat& format, const Rect& box, bool fill, bool line, bool noMarkers) {
  // The same box serves fill and line, as the parts drawn here have one extent for both.
  return m_writer.ExportStyle(format, box, box, false, fill, line, noMarkers);
}

std::string SvgGanttWriter::GridClass() {
  // Passing the whole chart as the box, whichever line is being drawn, makes all the grid's lines
  // ask for the same style.
  const Rect box(0, 0, Truncated(m_frame.width), Truncated(m_frame.height));
  return Class(m_chart.GetFormat(), box, false, true, true);
}

// The sequence below decides what covers what. Backgrounds come before the bars, and the grid and
// links come last so that no fill hides them.
void SvgGanttWriter::Write() {
  Headers();
  for (const auto& column : m_chart.Columns) CellText(column->Header.get(), 0);
  std::vector<float> major = GanttLayout::DateTicks(m_chart.MajorDates, m_frame);
  std::vector<float> minor = MinorTicksOf(m_chart, m_frame);
  // The ticks are lent to ScaleLines first and then moved into Labels, so they must not be used
  // after that call.
  ScaleLines(major, minor);
  RowBackgrounds();
  Labels(std::move(major), std::move(minor));
  for (const auto& task : m_chart.Tasks)
    if (!task->Hidden) Bar(*task);
  for (const auto& task : m_chart.Tasks) {
    CellText(task->BackComment.get(), kCellShift);
    CellText(task->FrontComment.get(), kCellShift);
  }
  Rows();
  Grid();
  Links();
}

void SvgGanttWriter::Headers() {
  const GanttLayout::Frame& f = m_frame;
  // The first box is the header over the table columns. The other two are the scale's tiers, both
  // f.tier high, with the lower one starting where the upper one ends.
  for (const RectF& header : {RectF(0, 0, f.tableWidth, f.title), RectF(f.tableWidth, 0, f.timeWidth, f.tier),
                              RectF(f.tableWidth, f.tier, f.timeWidth, f.tier)}) {
    const Rect box = Rounded(header);
    TiXmlElement* rect = Add("rect");
    SetRect(*rect, box.X, box.Y, box.Width, box.Height);
    SvgElements::Set(*rect, "class", Class(m_chart.GetFormat(), box, true, true, true));
  }
}

void SvgGanttWriter::ScaleLines(const std::vector<float>& major, const std::vector<float>& minor) {
  const std::string grid = GridClass();
  const int width = Truncated(m_frame.width), tier = RoundToInt(m_frame.tier);
  // The divider between the two tiers starts at the table's right edge, since the table header is
  // not split.
  TiXmlElement* between = Add("line");
  SetLine(*between, Truncated(m_frame.tableWidth), tier, width, tier);
  SvgElements::Set(*between, "class", grid);
  RowLines();
  for (const float x : major) {
    TiXmlElement* tick = Add("line");
    // Major ticks run from the divider up to the chart's top, so they cross the upper tier alone.
    SetLine(*tick, RoundToInt(x), tier, RoundToInt(x), 0);
    SvgElements::Set(*tick, "class", grid);
  }
  for (const float x : minor) {
    TiXmlElement* tick = Add("line");
    // Minor ticks run from the same divider down to the bottom of the header, crossing the lower
    // tier.
    SetLine(*tick, RoundToInt(x), tier, RoundToInt(x), Truncated(m_frame.title));
    SvgElements::Set(*tick, "class", grid);
  }
}

void SvgGanttWriter::RowLines() {
  const std::string grid = GridClass();
  // The line is placed before the height is added, so it marks the top of a row: a title of 40 and
  // two rows of 20 give lines at 40 and 60. The bottom edge comes from the outline in Grid.
  float y = m_frame.title;
  for (const auto& task : m_chart.Tasks) {
    TiXmlElement* line = Add("line");
    SetLine(*line, 0, RoundToInt(y), Truncated(m_frame.width), RoundToInt(y));
    SvgElements::Set(*line, "class", grid);
    y += task->Height;
  }
}

void SvgGanttWriter::RowBackgrounds() {
  float y = m_frame.title;
  for (const auto& task : m_chart.Tasks) {
    // A hidden task takes up no height here, so the rows after it move up. Rows does the same,
    // which keeps the table half and the time half of a row level.
    if (task->Hidden) continue;
    // The time half of the row takes the format of the task-name cell. Without one there is no
    // rectangle, but y still advances.
    if (const ShapeFormat* cell = task->GetCellFormat(DGGantt::kTaskNameColumn)) {
      const Rect box(RoundToInt(m_frame.tableWidth), RoundToInt(y), RoundToInt(m_frame.width - m_frame.tableWidth),
                     RoundToInt(task->Height));
      TiXmlElement* rect = Add("rect");
      SetRect(*rect, box.X, box.Y, box.Width, box.Height);
      SvgElements::Set(*rect, "class", Class(*cell, box, true, false, false));
    }
    y += task->Height;
  }
}

void SvgGanttWriter::Labels(std::vector<float> major, std::vector<float> minor) {
  DGGanttText* header = GanttLayout::TaskNameHeader(m_chart);
  // The header supplies the font and colour for the whole scale; without it neither labels nor
  // shading are written.
  if (!header) return;
  TextFormat upper;
  upper.Assign(header->GetCellTextFormat());
  TextFormat lower;
  // The lower tier works on a second copy, one size smaller, so neither the header's own format
  // nor the upper tier changes.
  lower.Assign(upper);
  lower.m_font.lfHeight -= 1;
  const Gdiplus::Color ink = upper.m_color.ToColor();
  const std::string upperStyle = m_writer.FontToStr(LogFontOf(upper.m_font), ink);
  const std::string lowerStyle = m_writer.FontToStr(LogFontOf(lower.m_font), ink);
  // One call gives both the labels and the shaded spans, and it uses up the tick lists.
  const GanttLayout::ScaleLabels scale =
      GanttLayout::ScaleLabelsOf(m_chart, m_frame, std::move(major), std::move(minor));
  for (const GanttLayout::ScaleLabel& label : scale.labels) {
    const TextFormat& format = label.lowerTier ? lower : upper;
    TiXmlElement* text = Add("text");
    TiXmlElement* span = SvgElements::Append(*text, "tspan");
    span->LinkEndChild(new TiXmlText(TinyXml::SafeText(WCSToUTF8(label.text)).c_str()));
    RectF layout = label.box;
    // Just the copy used for measuring is made taller, so that the low tier height does not limit
    // the measurement; the label is still centred in its own box.
    if (label.lowerTier) layout.Height = 1000;
    const double width = LabelWidth(label.text, format, layout);
    const double size = format.m_font.lfHeight;
    // With a title of 40 and size 9 the lower tier gives 40 - 8 + 1 = 33; with a tier of 20 and
    // size 10 the upper gives 10.
    const double y = label.lowerTier ? m_frame.title - (size - 1) + 1 : m_frame.tier - size;
    // Centres the text in its box: X 100, box width 60 and text width 20 give (60 - 20 + 1) * 0.5
    // + 100 = 120.5.
    SvgElements::Set(*span, "x", SixDecimals((label.box.Width - width + 1) * 0.5 + label.box.X));
    SvgElements::Set(*span, "y", SixDecimals(y));
    SvgElements::Set(*span, "style", label.lowerTier ? lowerStyle : upperStyle);
  }
  for (const RectF& shade : scale.shades) {
    TiXmlElement* rect = Add("rect");
    // The shading starts below the header and reaches the chart's bottom, whatever vertical extent
    // the span itself has.
    SetRect(*rect, Truncated(shade.X), Truncated(m_frame.title), Truncated(shade.Width),
            Truncated(m_frame.height - m_frame.title));
    rect->SetAttribute("style", kShadeStyle);
  }
}

void SvgGanttWriter::Bar(const DGGanttTask& task) {
  const std::optional<GanttLayout::PlacedBar> bar = GanttLayout::PlaceBar(task, task.PosY, m_frame);
  // The layout may give no bar for a task, and then nothing is drawn.
  if (!bar) return;
  const float X = bar->x, Y = bar->y, bw = bar->width, bh = bar->height;
  if (bar->milestone) {
    TiXmlElement* diamond = Add("path");
    // The diamond is a fixed 12 by 12 whatever the bar's size: X 100 and Y 50 give the corners
    // (100,56), (106,50), (112,56) and (106,62). A milestone shows no progress.
    SvgElements::Set(*diamond, "d", Figure({{X, Y + 6}, {X + 6, Y}, {X + 12, Y + 6}, {X + 6, Y + 12}}));
    SvgElements::Set(*diamond, "class", Class(m_bar, Rounded(RectF(X, Y, 12, 12)), true, true, false));
    return;
  }
  const float done = GanttLayout::ProgressWidth(task, *bar, m_frame);
  // Shared by plain and summary bars, which differ in the height they pass. Zero or negative
  // progress adds no element.
  const auto Progress = [&](float height) {
    if (done <= 0) return;
    const Rect box = Rounded(RectF(X, Y, done, height));
    TiXmlElement* rect = Add("rect");
    // The rectangle is truncated while the box for its style is rounded, so an X of 10.6 is drawn
    // at 10 but styled for 11.
    SetRect(*rect, Truncated(X), Truncated(Y), Truncated(done), Truncated(height));
    SvgElements::Set(*rect, "class", Class(m_chart.ProgressFormat, box, true, false, false));
  };
  if (!task.SuperTask) {
    const Rect box = Rounded(RectF(X, Y, bw, bh));
    TiXmlElement* rect = Add("rect");
    SetRect(*rect, Truncated(X), Truncated(Y), Truncated(bw), Truncated(bh));
    SvgElements::Set(*rect, "class", Class(m_bar, box, true, true, false));
    // Added after the bar so that the finished part lies on top of it.
    Progress(bh);
    return;
  }
  // A summary bar is a flat body with a tip hanging from both ends. For a height of 10, b is 5 and
  // t is 6, so the body is 5 high and the tips reach down to Y + 11.
  const float t = bh * 0.6f, b = bh * 0.5f;
  const Rect box = Rounded(RectF(X, Y, bw, b));
  // Body and tips share one class without a line; the stroke follows separately as a single
  // outline.
  const std::string fill = Class(m_bar, box, true, false, false);
  for (const auto& end : {std::vector<PointF>{{X, Y + b}, {X + t, Y + b}, {X, Y + b + t}},
                          std::vector<PointF>{{X + bw, Y + b}, {X + bw - t, Y + b}, {X + bw, Y + b + t}}}) {
    TiXmlElement* path = Add("path");
    SvgElements::Set(*path, "d", Figure(end));
    SvgElements::Set(*path, "class", fill);
  }
  TiXmlElement* body = Add("rect");
  SetRect(*body, Truncated(X), Truncated(Y), Truncated(bw), Truncated(b));
  SvgElements::Set(*body, "class", fill);
  // The progress covers the height of the body and leaves the tips as they are.
  Progress(b);
  // One path runs around body and tips together, so no line shows where they meet. It comes after
  // the progress so that the fill does not cover it.
  TiXmlElement* outline = Add("path");
  SvgElements::Set(
      *outline, "d",
      Figure({{X, Y}, {X + bw, Y}, {X + bw, Y + b + t}, {X + bw - t, Y + b}, {X + t, Y + b}, {X, Y + b + t}}));
  SvgElements::Set(*outline, "class", Class(m_bar, box, false, true, true));
}

void SvgGanttWriter::Rows() {
  // The column's place is the same for all rows, so it is looked up once before the loop.
  const RectF priorityColumn = m_chart.GetColPos(DGGantt::kPriorityColumn);
  float y = m_frame.title;
  for (const auto& task : m_chart.Tasks) {
    if (task->Hidden) continue;
    // The same cell format as in RowBackgrounds, here for the table half, from 0 to the table's
    // width.
    if (const ShapeFormat* cell = task->GetCellFormat(DGGantt::kTaskNameColumn)) {
      const Rect box(0, RoundToInt(y), RoundToInt(m_frame.tableWidth), RoundToInt(task->Height));
      TiXmlElement* rect = Add("rect");
      SetRect(*rect, 0, Truncated(y), Truncated(m_frame.tableWidth), Truncated(task->Height));
      SvgElements::Set(*rect, "class", Class(*cell, box, true, false, false));
    }
    for (const DGGanttCell& cell : task->Cells) {
      // Text wins over the marks: a priority cell that has its own text shows that text instead of
      // the diamonds.
      if (cell.Text)
        CellText(cell.Text.get(), kCellShift);
      else if (cell.Type == DGGantt::kPriorityColumn)
        PriorityMarks(*task, priorityColumn, y);
      // Tested apart from the chain above, because a name cell can have both its text and the box.
      if (cell.Type == DGGantt::kTaskNameColumn && task->SuperTask) CollapseBox(*task, y);
    }
    y += task->Height;
  }
}

void SvgGanttWriter::PriorityMarks(const DGGanttTask& task, const RectF& column, float y) {
  // The marks are centred on the row: y 40 and height 20 give cy 50, and a mark with its left at
  // 200 spans 200 to 212 across and 44 to 56 down.
  const float cy = y + task.Height * 0.5f;
  const std::vector<float> lefts = GanttLayout::PriorityMarkLefts(column);
  for (size_t i = 0; i < lefts.size(); ++i) {
    const float x0 = lefts[i];
    TiXmlElement* mark = Add("path");
    SvgElements::Set(*mark, "d", Figure({{x0, cy}, {x0 + 6, cy - 6}, {x0 + 12, cy}, {x0 + 6, cy + 6}}));
    // Priority counts the filled marks from the left: 2 fills the marks at index 0 and 1. Zero or
    // less leaves them all hollow, and a value above their number fills them all.
    mark->SetAttribute("style", static_cast<int>(i) < task.Priority ? kFilledPriorityStyle : kPriorityStyle);
  }
}

void SvgGanttWriter::CollapseBox(const DGGanttTask& task, float y) {
  const PointF corner = GanttLayout::CollapseBoxCorner(m_chart, task, y);
  // The corner is rounded once and the sign is built from the integers, so it keeps its place
  // inside the box.
  const int x = RoundToInt(corner.X), top = RoundToInt(corner.Y);
  TiXmlElement* box = Add("rect");
  SetRect(*box, x, top, kCollapseBox, kCollapseBox);
  box->SetAttribute("style", kCollapseStyle);
  const auto I = [](int v) { return std::to_string(v); };
  // The horizontal stroke alone is a minus. With x 10 and top 20 it is "M12 24 L16 24", and a
  // collapsed task adds " M14 22 L14 26" to make it a plus.
  std::string d = "M" + I(x + 2) + " " + I(top + 4) + " L" + I(x + 6) + " " + I(top + 4);
  if (task.Collapsed) d += " M" + I(x + 4) + " " + I(top + 2) + " L" + I(x + 4) + " " + I(top + 6);
  TiXmlElement* sign = Add("path");
  SvgElements::Set(*sign, "d", d);
  sign->SetAttribute("style", kCollapseStyle);
}

void SvgGanttWriter::Grid() {
  const std::string grid = GridClass();
  const int width = Truncated(m_frame.width), height = Truncated(m_frame.height);
  TiXmlElement* outline = Add("rect");
  SetRect(*outline, 0, 0, width, height);
  SvgElements::Set(*outline, "class", grid);
  float x = 0;
  for (const auto& column : m_chart.Columns) {
    // Adding the width first puts the line on the column's right edge: widths of 50 and 80 give
    // lines at 50 and 130. The left edge of the first column belongs to the outline.
    x += column->Width;
    TiXmlElement* line = Add("line");
    SetLine(*line, RoundToInt(x), 0, RoundToInt(x), height);
    SvgElements::Set(*line, "class", grid);
  }
  // ScaleLines has drawn these lines before, but the row fills were laid over them since, so they
  // are repeated on top.
  RowLines();
}

void SvgGanttWriter::Links() {
  const ShapeFormat format = LinkFormat();
  std::string name;
  for (const DGGantt::sLink& link : m_chart.Links) {
    const DGGanttTask* from = m_chart.GetTaskByID(link.BeginID);
    const DGGanttTask* to = m_chart.GetTaskByID(link.EndID);
    // A link whose task cannot be found at either end is left out, and so is one for which the
    // layout returns no route.
    if (!from || !to) continue;
    const std::vector<PointF> route = GanttLayout::LinkRoute(*from, from->PosY, *to, to->PosY, m_frame, true);
    if (route.empty()) continue;
    // The class is asked for at the first link that is really drawn and then reused, so a chart
    // without such links adds neither a class nor an arrow marker. Markers are allowed in this
    // call, as the arrow depends on them.
    if (name.empty())
      name = m_writer.ExportStyle(format, Rect(0, 0, 0, 0), Rect(0, 0, 100, 100), false, false, true, false);
    std::string d;
    for (size_t i = 0; i < route.size(); ++i)
      d +=
          (i == 0 ? "M" : " L") + std::to_string(RoundToInt(route[i].X)) + " " + std::to_string(RoundToInt(route[i].Y));
    TiXmlElement* path = Add("path");
    SvgElements::Set(*path, "d", d);
    SvgElements::Set(*path, "class", name);
  }
}

void SvgGanttWriter::CellText(DGTextCell* cell, double shift) {
  // Headers and bar comments are passed in without a check, so a null cell has to be accepted here
  // and adds no element.
  if (!cell) return;
  TiXmlElement* text = Add("text");
  DGTextItemCollection runs;
  DGText::BuildTextItem(cell->GetCellRtf(), cell->GetRichEditRect(false), m_chart.GetDGView(), runs);
  // The callback gives a run its own font and colour, so one cell can mix styles. The shift is 0
  // for column headers and kCellShift for cells and comments.
  SvgRuns::AppendSpans(*text, runs, SvgRuns::CellPlacement(shift), [this](const DGTextItem& run) {
    return m_writer.FontToStr(run.font, SvgRuns::ColorOf(run.textColor));
  });
}

// The caller becomes the owner of the returned group; ExportItem links it into the tree and then
// adds the children and texts of the item to it.
TiXmlElement* SvgExport::ExportGantt(DGGantt* gantt) {
  if (!gantt) return nullptr;
  auto* group = new TiXmlElement("g");
  SvgElements::Set(*group, "id", SvgElements::IdOf(gantt->GetID()));
  // GetTransformString has one overload for items and one for text blocks; the cast names the
  // item's. An empty result leaves the attribute out.
  if (const std::string transform = GetTransformString(static_cast<DGItem*>(gantt)); !transform.empty())
    SvgElements::Set(*group, "transform", transform);
  // The writer lives for this statement alone and fills the group through a reference, so the
  // group stays in this method's hands.
  SvgGanttWriter(*this, *gantt, *group).Write();
  return group;
}
