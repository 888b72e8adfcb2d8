// Drawing a shape: its fill with the shadow passes around it, then its
// line, in device pixels of the page's display factor.
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/GraphicsPathIterator.h"

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::RectF;

namespace {

// Asks the fill to spread its radial stops over the box once.
constexpr unsigned kSelUpdateRadial = 0x10000;
// The special kind of lines that mark their ends across (user cells "BXM"
// and "EXM"), each mark the first segment of its own geometry section.
constexpr int kEndMarkKind = 35;
constexpr int kEndMarkValueWide = 3;

// The end marks of a line of the special kind, in the fill's first colour.
void DrawEndMarks(DGShape& shape, Graphics& g, const ShapeFormat& format, const Matrix& m) {
  if (shape.GetMiscSheet().GetShapeType() != kEndMarkKind || !shape.IsConnector() || shape.GetGeomCount() < 4) return;
  const struct {
    const char* cell;
    int section;
  } marks[] = {{"BXM", 2}, {"EXM", 3}};
  DGColor color;
  format.m_fill.GetSolidColor(color);
  for (const auto& mark : marks) {
    const DGVariant* row = shape.GetUserSheet().GetByName(mark.cell, true);
    const float value = row ? std::trunc(row->Value.ResultFloat()) : 0;
    const DGPathSegList* section = shape.GetPathSegListAt(mark.section);
    if (!std::isfinite(value) || value == 0 || !section || section->GetCount() < 2) continue;
    Gdiplus::PointF ends[2] = {section->GetAt(0)->GetEndPt(false), section->GetAt(1)->GetEndPt(false)};
    m.TransformPoints(ends, 2);
    const float width = format.m_line.m_weight + (value == kEndMarkValueWide ? 1.0f : 0.0f);
    const Gdiplus::Pen pen(color.ToColor(), width);
    g.DrawLine(&pen, ends[0], ends[1]);
  }
}

// Whether a paint is laid over the shape's box (gradients and pictures);
// plain colours and hatches ignore the box.
bool SpreadOverBox(const Paint& paint) { return paint.IsGradient() || paint.GetType() == Paint::ePaintTexture; }

// The box the shape's paints are laid over: the outline flattened as
// gradient boxes are taken when a paint spreads over it, else the exact
// extent, whose emptiness alone matters then and which costs no copy of
// the path.
RectF PaintBox(const GraphicsPath& outline, bool spread) {
  if (spread) return ShapeDrawing::FlattenedBounds(outline);
  RectF extent;
  outline.GetBounds(&extent);
  return extent;
}

void FillFigures(Graphics& g, const Gdiplus::Brush& brush, GraphicsPath& device, bool whole) {
  if (whole) {
    device.SetFillMode(Gdiplus::FillModeAlternate);
    g.FillPath(&brush, &device);
    return;
  }
  Gdiplus::GraphicsPathIterator figures(&device);
  GraphicsPath figure;
  bool closed = false;
  while (figures.NextSubpath(&figure, &closed) > 0) {
    figure.SetFillMode(Gdiplus::FillModeWinding);
    g.FillPath(&brush, &figure);
  }
}

}  // namespace

std::unique_ptr<Gdiplus::Brush> DGShape::FillBrush(const Paint& fill, const GraphicsPath& device, const RectF& box,
                                                   const Matrix& m) {
  if (fill.GetGradientType() == Paint::eGradientPath) return fill.GetPathBrush(&device, nullptr);
  Matrix placed;
  placed.Multiply(&m);
  if (box.X != 0 || box.Y != 0) placed.Translate(box.X, box.Y);
  if (IsSelFlag(kSelUpdateRadial)) {
    m_format.m_fill.UpdateRadOffsets(box.Width, box.Height);
    m_selFlag &= ~kSelUpdateRadial;
    Paint spread = fill;
    spread.UpdateRadOffsets(box.Width, box.Height);
    return spread.GetBrush(box.Width, box.Height, &placed);
  }
  return fill.GetBrush(box.Width, box.Height, &placed);
}

void DGShape::Draw(Graphics& g, unsigned flags) {
  if (m_miscSheet.IsHidden() || !GetPage()) return;
  if (!(flags & DrawFlags::kItemsOnly)) DrawGeometry(g, flags, true);
  DrawTextSheet(g, flags);
}

void DGShape::DrawGeometry(Graphics& g, unsigned flags, bool preview) {
  DGPage* page = GetPage();
  ShapeFormat format = m_format;
  if (flags & DrawFlags::kGray)
    format.ToGray();
  else if (preview)
    page->SetPreShapeFmt(format, this);
  const Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  const Shadow& shadow = format.m_effect;
  const bool shadows = !(flags & DrawFlags::kNoShadow) && shadow.GetMode() != Shadow::kNone;
  const bool whole = GetGeomCount() == 1;
  GraphicsPath device;
  RectF box;
  bool haveBox = false;
  bool shadowDrawn = false;
  bool sameLine = false;
  const bool spread =
      SpreadOverBox(format.m_fill) || SpreadOverBox(format.m_line.m_paint) || IsSelFlag(kSelUpdateRadial);
  if (format.m_fill.GetType() != Paint::ePaintNone) {
    GraphicsPath fill;
    sameLine = GetFillPath(fill) && fill.GetPointCount() > 0;
    if (fill.GetPointCount() > 0) {
      device = fill;
      ShapeDrawing::ToDevice(device, m);
      if (shadows) {
        shadow.Draw(this, g, flags | DrawFlags::kShadowUnderFill);
        shadowDrawn = true;
      }
      box = m_miscSheet.IsMiscFlag(DGMiscSheet::kFillAsWhole) ? RectF(0, 0, GetWidth(), GetHeight())
                                                              : PaintBox(fill, spread);
      haveBox = true;
      if (box.Width > 0 && box.Height > 0) {
        if (const auto brush = FillBrush(format.m_fill, device, box, m))
          FillFigures(g, *brush, device, whole || m_miscSheet.IsMiscFlag(DGMiscSheet::kFillAlternate));
      }
      if (!((flags & DrawFlags::kNoShadow) && shadow.GetMode() == Shadow::kInner)) {
        shadow.Draw(this, g, flags | DrawFlags::kShadowEffect);
        shadowDrawn = true;
      }
    }
    DrawEndMarks(*this, g, format, m);
  }
  if (format.m_line.m_paint.GetType() == Paint::ePaintNone) return;
  if (!sameLine) {
    device.Reset();
    GetLinePath(device);
    if (device.GetPointCount() > 0 && !haveBox && format.m_line.m_paint.GetType() != Paint::ePaintSolid) {
      box = ShapeDrawing::FlattenedBounds(device);
    }
    ShapeDrawing::ToDevice(device, m);
  }
  if (device.GetPointCount() == 0) return;
  if (shadows && !shadowDrawn) shadow.Draw(this, g, flags);
  const auto pen = ShapeDrawing::LinePen(format.m_line, *page, flags, box, m);
  if (pen) ShapeDrawing::StrokeFigures(g, *pen, device, whole);
}
