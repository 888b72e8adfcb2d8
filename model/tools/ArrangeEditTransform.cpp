// The arrange commands' geometric edits and the lock toggle.
#include <array>
#include <utility>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/tools/ArrangeEdit.h"
#include "model/tools/SelectionEdit.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The kind of AddAction that records only the lock words.
constexpr int kItemLockWordsStep = 72;

// How far the item moves to put that side of it on the page's edge or
// middle.
PointF OffsetToPage(DGItem& item, const DGPage& page, ArrangeEdit::Side side) {
  const DGAlignmentSheet& a = item.GetAlignSheet();
  const float width = page.GetWidth();
  const float height = page.GetHeight();
  // The entries follow the order of Side, which is the index below, so a change to the enum must
  // be made here too. On a page 400 wide, an item with its left at 30, centre at 80 and right at
  // 130 moves by -30, 120 or 270. The other coordinate stays 0, so the item slides along one axis
  // only.
  const std::array<PointF, 6> offsets = {PointF(-a.AlignLeft.ResultFloat(), 0),
                                         PointF(width / 2 - a.AlignCenter.ResultFloat(), 0),
                                         PointF(width - a.AlignRight.ResultFloat(), 0),
                                         PointF(0, -a.AlignTop.ResultFloat()),
                                         PointF(0, height / 2 - a.AlignMiddle.ResultFloat()),
                                         PointF(0, height - a.AlignBottom.ResultFloat())};
  return offsets[static_cast<size_t>(side)];
}

// The change has to run between StartOperator and FinishOperator, with the undo action opened
// before and filed after them.
RectF RunOnOneItem(DGItem& item, DGMessage_Type kind, const std::function<void(DGItem&)>& change) {
  DGOpeAssist::PreUndoAction(item.GetPage(), kind);
  DGOpeAssist::StartOperator(&item, kind);
  change(item);
  DGOpeAssist::UpdateOperateData();
  // Taken after the update, so that it takes in the changed item, and before the operation ends.
  const RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  return dirty;
}

}  // namespace

namespace ArrangeEdit {

RectF Transform(DGItem& item, DGMessage_Type kind, const std::function<void(DGItem&)>& change) {
  if (DGMulSel* selection = item.ObjToMultiSel()) return SelectionEdit::Run(*selection, kind, change);
  return RunOnOneItem(item, kind, change);
}

RectF Align(DGItem& item, const DGPage& page, Side side) {
  if (DGMulSel* selection = item.ObjToMultiSel()) {
    // In the order of Side, like the offsets above. These line members up with each other, so the
    // page plays no part for a selection.
    static constexpr std::array<void (DGMulSel::*)(), 6> kAlignments = {
        &DGMulSel::AlignLeft, &DGMulSel::AlignHorizontalMiddle, &DGMulSel::AlignRight,
        &DGMulSel::AlignTop,  &DGMulSel::AlignVerticalMiddle,   &DGMulSel::AlignBottom};
    const auto alignment = kAlignments[static_cast<size_t>(side)];
    return SelectionEdit::Run(*selection, eMsgAlign, [alignment](DGMulSel& members) { (members.*alignment)(); });
  }
  return Transform(item, eMsgMove, [&page, side](DGItem& moved) {
    const PointF offset = OffsetToPage(moved, page, side);
    moved.Move(offset.X, offset.Y, false);
  });
}

RectF Centre(DGItem& item, const DGPage& page) {
  return Transform(item, eMsgMove, [&page](DGItem& moved) {
    // Each call gives 0 on the axis it does not serve, so one coordinate is taken from each. Both
    // are worked out before the move: an item centred at (60, 30) on a 400 by 300 page moves by
    // (140, 120).
    moved.Move(OffsetToPage(moved, page, Side::kCentre).X, OffsetToPage(moved, page, Side::kMiddle).Y, false);
  });
}

RectF Distribute(DGMulSel& selection, DGDistribute_Mode mode) {
  return SelectionEdit::Run(selection, eMsgDistribute, [mode](DGMulSel& members) {
    // Relies on the order of the enum: modes before eDistHorizontalGaps space the members down the
    // page, that one and later ones across it.
    if (mode < eDistHorizontalGaps)
      members.AlignSameVerticalSpace(mode);
    else
      members.AlignSameHorizontalSpace(mode);
  });
}

RectF MakeSame(DGMulSel& selection, Sameness what) {
  // Indexed by Sameness, so both must keep the same order. All four, the angle included, are filed
  // under the same-size kind.
  static constexpr std::array<void (DGMulSel::*)(), 4> kSizings = {
      &DGMulSel::AlignSameSize, &DGMulSel::AlignSameWidth, &DGMulSel::AlignSameHeight, &DGMulSel::AlignSameAngle};
  const auto sizing = kSizings[static_cast<size_t>(what)];
  return SelectionEdit::Run(selection, eMsgSameSize, [sizing](DGMulSel& members) { (members.*sizing)(); });
}

RectF Rotate(DGItem& item, float degrees) {
  return Transform(item, eMsgRotate, [degrees](DGItem& turned) { turned.Rotate(degrees); });
}

RectF TurnTo(DGItem& item, float degrees) {
  // An item at 30 degrees given 90 ends at 90 here, but at 120 through Rotate; both are filed as
  // the same kind.
  return Transform(item, eMsgRotate, [degrees](DGItem& turned) { turned.RotateTo(degrees); });
}

RectF Flip(DGItem& item, Axis axis) {
  // Each axis has its own message kind, so the two flips are filed as different kinds of step.
  if (axis == Axis::kHorizontal) return Transform(item, eMsgFlipX, [](DGItem& flipped) { flipped.FlipX(); });
  return Transform(item, eMsgFlipY, [](DGItem& flipped) { flipped.FlipY(); });
}

void ToggleLock(DGItem& item, unsigned bit) {
  DGMulSel* selection = item.ObjToMultiSel();
  const DGItem* holder = selection ? selection->GetRefObj() : &item;
  if (!holder) return;
  // Flips the one bit and keeps the rest: 0101 with bit 0100 gives 0001, and a second toggle
  // restores it. In a selection the whole word is handed on, so a member's other lock bits are
  // overwritten by the reference member's.
  const unsigned word = holder->GetLockFlag() ^ bit;
  if (selection) {
    SelectionEdit::SetLock(*selection, word);
    return;
  }
  // Recorded before the word is set, while the item still has the old one for undo to restore.
  DGOpeAssist::AddAction(&item, kItemLockWordsStep, {});
  item.SetLockFlag(word);
}

void ReleaseSelectLock(DGItem& item) {
  // The same order matters here: once the flags are cleared, the old lock words could no longer be
  // recorded.
  DGOpeAssist::AddAction(&item, kItemLockWordsStep, {});
  item.ClearLockSelFlag();
}

}  // namespace ArrangeEdit
