// The six alignment cells follow the item's box; a glued edge that an edit
// carried away from its guide comes loose.
#include <cmath>

#include "model/core/DGItem.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Further than this from its target, a glued edge has been moved by the user.
constexpr float kGlueSlack = 0.5f;
// The glue part of each cell: left, centre, right, top, middle, bottom.
constexpr int kPartOfCell[6] = {1, 2, 3, 6, 5, 4};

}  // namespace

void DGItem::CalcAlginment(bool checkGlue) {
  RectF box = m_outline;
  if (m_angle.ResultFloat() == 0 && GetObjectType() != eObjMulSel) {
    const PointF topLeft = GetTopLeftPt();
    box = RectF(topLeft.X, topLeft.Y, GetWidth(), GetHeight());
  }
  const float targets[6] = {box.X, box.X + box.Width / 2,  box.X + box.Width,
                            box.Y, box.Y + box.Height / 2, box.Y + box.Height};
  const std::array<FFloat*, 6> cells = AlignCells();
  for (int i = 0; i < 6; ++i) {
    FFloat& cell = *cells[i];
    if (cell.IsNoFormula()) {
      cell = targets[i];
    } else if (checkGlue && std::fabs(cell.ResultFloat() - targets[i]) > kGlueSlack) {
      RemoveConnect(kPartOfCell[i]);
      cell = targets[i];
    }
  }
}
