// The table as an item on the page: its transform, its answers to change
// messages, its cells scaled with their texts, and its hit test.
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;

namespace {

// How far outside its box a table is still picked, in screen pixels.
constexpr float kPickPixels = 12;

bool IsInGroup(const DGTable& table) {
  const DGObject* parent = table.GetParent();
  return parent && parent->ObjToItem() && !parent->ObjToPage() && !parent->ObjToLayer();
}

}  // namespace

void DGTable::UpdateTransform() {
  DGItem::UpdateTransform();
  RoundPinTranslation();
}

void DGTable::ProcessEvents(DGMessage_Type msg, int flags) {
  if (flags & kMsgConnectorsPass) return;
  if (msg == eMsgSize) {
    UpdateOutline(false);
    CalcAlginment(true);
    const float cellsWidth = ScanTableWidth();
    const float cellsHeight = ScanTableHeight();
    // Cells that span nothing cannot be scaled to a size.
    if (IsInGroup(*this) && cellsWidth > 0 && cellsHeight > 0)
      ScaleWidthText(std::max(GetWidth(), 1.0f) / cellsWidth, std::max(GetHeight(), 1.0f) / cellsHeight);
  } else if (msg == eMsgRotate) {
    UpdateOutline(false);
    CalcAlginment(true);
    for (const auto& cell : m_cells) cell->SetDirty();
  } else {
    DGItem::ProcessEvents(msg, flags);
  }
}

void DGTable::ScaleWidthText(float sx, float sy) {
  if (!std::isfinite(sx) || !std::isfinite(sy)) return;
  const float s = std::min(sx, sy);
  for (const auto& cell : m_cells) {
    const Gdiplus::RectF box = cell->GetRect();
    // Each far edge is scaled before the width is taken, so that
    // neighbouring cells stay edge to edge.
    const float x = sx * box.X;
    const float y = sy * box.Y;
    const float right = sx * (box.X + box.Width);
    const float bottom = sy * (box.Y + box.Height);
    cell->SetRect({x, y, right - x, bottom - y});
    if (!cell->GetCellRtf().empty()) {
      std::wstring rtf = cell->GetCellRtf();
      DGText::ZoomRTF(rtf, s);
      cell->SetCellRtf(rtf);
    }
    int32_t& height = cell->GetCellTextFormat().m_font.lfHeight;
    height = RoundHalfAway(s * static_cast<float>(height));
    cell->SetDirty();
  }
}

bool DGTable::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  if (!ignoreSelectLock && IsLockFlag(DGProtectionSheetU::kLockSelect)) return false;
  const DGPage* page = GetPage();
  if (!page || GetMiscSheet().IsHidden()) return false;
  const float t = kPickPixels / page->GetDZFactor();
  ToLocal(point);
  return point.X >= -t && point.Y >= -t && point.X < GetWidth() + t && point.Y < GetHeight() + t;
}
