// Drawing a table: one transform for all cells, every cell's fill before
// any border so that no fill covers a neighbour's border; and the overlay
// of a selected table.
#include "model/document/page/DGPage.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DGView.h"
#include "model/render/DrawFlags.h"
#include "model/table/DGTable.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::Graphics;
using Gdiplus::Matrix;

namespace {

// The highlight of selected cells and the pen of the cell grid.
constexpr Gdiplus::ARGB kSelectedCell = 0x78746EEC;
constexpr Gdiplus::ARGB kCellGrid = 0xFFBFBFBF;

bool PreviewOn(const DGPage& page) {
  const DGView* view = page.GetView();
  return view && view->GetPreFormat() != 0;
}

}  // namespace

// The table's matrix is applied in one of two ways, never both: an upright table puts it into the
// graphics and hands the cells null, a turned one leaves the graphics alone and hands each cell
// the matrix.
void DGTable::Draw(Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  const bool all = GetSelectedCellNum() == 0;
  const Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  const bool upright = GetGlobalAngle() == 0;
  const Matrix* cellMatrix = upright ? nullptr : &m;
  const bool itemsOnly = (flags & DrawFlags::kItemsOnly) != 0;
  if (!itemsOnly) {
    // A copy, so what SetPreShapeFmt changes in it lasts for this drawing only and the table's own
    // format stays as it is.
    ShapeFormat format = m_format;
    page->SetPreShapeFmt(format, this);
    if (!(flags & DrawFlags::kNoShadow) && format.m_effect.GetMode() != Shadow::kNone)
      format.m_effect.Draw(this, g, flags | DrawFlags::kShadowUnderFill);
  }
  // Saved after the shadow, which is drawn before the fills and without the table's matrix in the
  // graphics.
  const Gdiplus::GraphicsState state = g.Save();
  if (upright) g.MultiplyTransform(&m);
  for (const auto& cell : m_cells) cell->Draw(g, flags, all, cellMatrix);
  if (!itemsOnly)
    for (const auto& cell : m_cells) cell->DrawBorders(g, flags, all, cellMatrix);
  g.Restore(state);
}

void DGTable::DrawSelected(Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (!page) return;
  const bool preview = PreviewOn(*page);
  // A preview shows no highlight, only the grid, and even that only while some cell is selected.
  if (preview && GetSelectedCellNum() == 0) return;
  const Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  const bool upright = GetGlobalAngle() == 0;
  const Gdiplus::GraphicsState state = g.Save();
  if (upright) g.MultiplyTransform(&m);
  if (!preview) {
    const Gdiplus::SolidBrush highlight{Gdiplus::Color(kSelectedCell)};
    for (const auto& cell : m_cells) {
      if (!cell->IsSelected()) continue;
      if (upright) {
        const Gdiplus::SmoothingMode mode = g.GetSmoothingMode();
        // Without antialiasing the highlights of neighbouring cells meet with no soft seam; the
        // former mode is put back at once for the grid lines.
        g.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
        g.FillRectangle(&highlight, cell->GetSnappedRect());
        g.SetSmoothingMode(mode);
      } else {
        Gdiplus::GraphicsPath area;
        area.AddRectangle(cell->GetRect());
        // The graphics does not hold the matrix of a turned table yet, so the path is transformed
        // itself.
        area.Transform(&m);
        g.FillPath(&highlight, &area);
      }
    }
  }
  // Must come after the highlights, whose paths are already transformed and would be turned twice.
  // From here on, the grid is drawn in table coordinates in both cases.
  if (!upright) g.MultiplyTransform(&m);
  Gdiplus::Pen grid(Gdiplus::Color(kCellGrid), 1);
  grid.SetDashStyle(Gdiplus::DashStyleDash);
  for (const auto& cell : m_cells) {
    const Gdiplus::RectF r = cell->GetRect();
    // Only the top and left edges are drawn, so that an edge shared by two cells is not dashed
    // twice; the table's outer right and bottom edges get no line here.
    g.DrawLine(&grid, r.X, r.Y, r.X + r.Width, r.Y);
    g.DrawLine(&grid, r.X, r.Y, r.X, r.Y + r.Height);
  }
  g.Restore(state);
}
