// Drawing a table cell's border: the text cell places the corners and the
// pen, the cell strokes only the edges and diagonals its bits choose.
#include "model/table/DGTableCell.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::PointF;

namespace {

// Corners in the order top left, top right, bottom right, bottom left.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

}  // namespace

void DGTableCell::StrokeBorder(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const PointF (&corners)[4],
                               bool /*upright*/) {
  const struct {
    unsigned bit;
    Corner from, to;
  } edges[] = {{kBorderTop, kTopLeft, kTopRight},          {kBorderLeft, kTopLeft, kBottomLeft},
               {kBorderBottom, kBottomLeft, kBottomRight}, {kBorderRight, kTopRight, kBottomRight},
               {kBorderDown, kTopLeft, kBottomRight},      {kBorderUp, kTopRight, kBottomLeft}};
  for (const auto& edge : edges)
    if (m_borders & edge.bit) g.DrawLine(&pen, corners[edge.from], corners[edge.to]);
}
