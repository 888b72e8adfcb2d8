#include "model/formula/engine/functions/CopyStyle.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "model/core/DGItem.h"
#include "model/render/ThemeColors.h"
#include "platform/core/CrtRandom.h"

namespace {

// Paint selectors of DGItem::SetSingleRefColor and OffsetTint.
constexpr int kFillAndLine = 0;
constexpr int kFillOnly = 1;
constexpr int kLineOnly = 2;
// Misc flag of an owner whose copies take the series colour on the line as
// well as on the fill.
constexpr unsigned kSeriesLineColor = 0x4000;
// Tints lie within -100 and 100, so a larger step moves one no further;
// bounding it keeps a formula's huge step from overflowing.
constexpr int kTintSpan = 200;

int DrawQuickOffset() {
  const int r = Platform::CrtRand() % 7;
  return r == 0 ? 1 : r;
}

// The item and the chart series shapes of its place in the owner.
std::vector<DGItem*> ItemWithSeries(DGItem& copy, DGItem* owner) {
  std::vector<DGItem*> items{&copy};
  if (owner) owner->chartGetSeriesShape(items, copy.GetIndexInParent());
  return items;
}

}  // namespace

CopyStyle::CopyStyle(Command command, int style, int tintStep)
    : m_command(command),
      m_style(style),
      m_tintStep(std::clamp(tintStep, -kTintSpan, kTintSpan)),
      m_quickOffset(DrawQuickOffset()) {
  if (command == Command::SetNumber) Platform::CrtSrand(static_cast<unsigned>(std::time(nullptr)));
}

void CopyStyle::Apply(DGItem& copy, int nth) const {
  if (m_style == 3 || m_style == 4) {
    copy.SetSingleRefColor(PoolColor(), m_style == 3 ? kFillAndLine : kFillOnly, false);
    return;
  }
  if (m_command == Command::Clone) return;
  const int tint = m_command == Command::SetNumber ? std::clamp(m_tintStep * nth, -kTintSpan, kTintSpan) : m_tintStep;
  if (m_style == 1)
    copy.OffsetQuickStyle(m_quickOffset);
  else if (m_style == 5)
    copy.SetSingleRefColor(PoolColor(), kLineOnly, false);
  else if (m_style >= 6 && m_style <= 8)
    copy.OffsetTint(tint, m_style - 6, false);
  else if (m_style >= 9 && m_style <= 11)
    copy.OffsetTint(-tint, m_style - 9, false);
  else if (m_style == 12)
    ApplySeriesColor(copy);
}

DGColor CopyStyle::PoolColor() const {
  return DGColor(ThemeColors::GetRandColorFromPool(m_command != Command::SetNumber, true));
}

void CopyStyle::ApplySeriesColor(DGItem& copy) const {
  DGItem* owner = copy.GetParent() ? copy.GetParent()->ObjToItem() : nullptr;
  const bool withLine = owner && owner->GetMiscSheet().IsMiscFlag(kSeriesLineColor);
  const DGColor color = PoolColor();
  for (DGItem* item : ItemWithSeries(copy, owner)) {
    item->SetSingleRefColor(color, kFillOnly, false);
    if (withLine) item->SetSingleRefColor(color, kLineOnly, false);
  }
}
