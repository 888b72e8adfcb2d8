// Drawing a table cell: its fill, and in a second pass its border edges.
// A turned table passes its transform and the geometry is transformed
// here; an upright one has put it into the graphics, and the cell snaps
// to whole pixels.
#include <memory>

#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/table/TableGeometry.h"
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"

using Gdiplus::Graphics;
using Gdiplus::Matrix;
using Gdiplus::PointF;

namespace {

// Corners in the order top left, top right, bottom right, bottom left.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

void DrawEdges(Graphics& g, const Gdiplus::Pen& pen, const PointF (&corners)[4], unsigned borders) {
  const struct {
    unsigned bit;
    Corner from, to;
  } edges[] = {{DGTableCell::kBorderTop, kTopLeft, kTopRight},       {DGTableCell::kBorderLeft, kTopLeft, kBottomLeft},
               {DGTableCell::kBorderBottom, kBottomLeft, kBottomRight}, {DGTableCell::kBorderRight, kTopRight, kBottomRight},
               {DGTableCell::kBorderDown, kTopLeft, kBottomRight},   {DGTableCell::kBorderUp, kTopRight, kBottomLeft}};
  for (const auto& edge : edges)
    if (borders & edge.bit) g.DrawLine(&pen, corners[edge.from], corners[edge.to]);
}

// Translation to (x, y), then the table's matrix.
Matrix Placed(float x, float y, const Matrix* m) {
  Matrix placed;
  if (m) placed.Multiply(m);
  placed.Translate(x, y);
  return placed;
}

// Switches smoothing to high speed, when asked, while it lives.
class HighSpeed {
 public:
  explicit HighSpeed(Graphics& g, bool on = true) : m_g(g), m_mode(g.GetSmoothingMode()) {
    if (on) g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
  }
  ~HighSpeed() { m_g.SetSmoothingMode(m_mode); }
  HighSpeed(const HighSpeed&) = delete;
  HighSpeed& operator=(const HighSpeed&) = delete;

 private:
  Graphics& m_g;
  Gdiplus::SmoothingMode m_mode;
};

}  // namespace

ShapeFormat DGTableCell::PreviewedFormat(bool all) {
  ShapeFormat format = m_format;
  if (all || IsSelected() || IsEditing()) m_table->GetPage()->SetPreShapeFmt(format, m_table);
  return format;
}

void DGTableCell::Draw(Graphics& g, unsigned flags, bool all, const Matrix* m) {
  if (!m_table || !m_table->GetPage() || (flags & DrawFlags::kItemsOnly)) return;
  const ShapeFormat format = PreviewedFormat(all);
  const Paint& fill = format.m_fill;
  if (fill.GetType() == Paint::ePaintNone) return;
  Gdiplus::GraphicsPath outline;
  outline.AddRectangle(GetRect());
  if (m) {
    outline.Transform(m);
    const Matrix placed = Placed(m_x, m_y, m);
    const std::unique_ptr<Gdiplus::Brush> brush = fill.GetGradientType() == Paint::eGradientPath
                                                      ? fill.GetPathBrush(&outline, nullptr)
                                                      : fill.GetBrush(m_width, m_height, &placed);
    if (brush) g.FillPath(brush.get(), &outline);
    return;
  }
  const Gdiplus::Rect snapped = SnappedCellRect(GetRect());
  const Matrix placed = Placed(static_cast<float>(snapped.X), static_cast<float>(snapped.Y), nullptr);
  const std::unique_ptr<Gdiplus::Brush> brush =
      fill.GetGradientType() == Paint::eGradientPath
          ? fill.GetPathBrush(&outline, nullptr)
          : fill.GetBrush(static_cast<float>(snapped.Width), static_cast<float>(snapped.Height), &placed);
  if (!brush) return;
  const HighSpeed fast(g);
  g.FillRectangle(brush.get(), snapped);
}

void DGTableCell::DrawBorders(Graphics& g, unsigned flags, bool all, const Matrix* m) {
  if (!m_table || !m_table->GetPage() || (flags & DrawFlags::kItemsOnly)) return;
  const ShapeFormat format = PreviewedFormat(all);
  const LineFormat& line = format.m_line;
  if (line.m_paint.GetType() == Paint::ePaintNone) return;
  if (m) {
    PointF corners[4] = {{m_x, m_y}, {m_x + m_width, m_y}, {m_x + m_width, m_y + m_height}, {m_x, m_y + m_height}};
    m->TransformPoints(corners, 4);
    const Matrix placed = Placed(m_x, m_y, m);
    if (const auto pen = line.GetPen(m_width, m_height, &placed, 1.0f)) DrawEdges(g, *pen, corners, m_borders);
    return;
  }
  const Gdiplus::Rect snapped = SnappedCellRect(GetRect());
  const auto left = static_cast<float>(snapped.X);
  const auto top = static_cast<float>(snapped.Y);
  const auto right = static_cast<float>(snapped.X + snapped.Width);
  const auto bottom = static_cast<float>(snapped.Y + snapped.Height);
  const Matrix placed = Placed(left, top, nullptr);
  const auto pen = line.GetPen(static_cast<float>(snapped.Width), static_cast<float>(snapped.Height), &placed, 1.0f);
  if (!pen) return;
  pen->SetStartCap(Gdiplus::LineCapFlat);
  pen->SetEndCap(Gdiplus::LineCapFlat);
  const PointF corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const HighSpeed fast(g, m_table->GetGlobalAngle() == 0);
  DrawEdges(g, *pen, corners, m_borders);
}
