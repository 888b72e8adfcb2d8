// The arrangements of a multiple selection: members lined up with the
// reference member, spaced evenly along one axis, or given the reference
// member's size or angle. Positions come from the members' alignment
// cells, which follow each member's box on the page. Glued lines follow
// the shapes they are glued to and are passed over.
#include <algorithm>
#include <cmath>
#include <utility>

#include "model/tools/operation/DGMulSel.h"

namespace {

using AlignCell = FFloat DGAlignmentSheet::*;

float CellValue(DGItem& item, AlignCell cell) { return (item.GetAlignSheet().*cell).ResultFloat(); }

// The members that take part, the reference member with them or not.
std::vector<DGItem*> Arranged(DGMulSel& selection, const DGItem* leftOut) {
  std::vector<DGItem*> arranged;
  for (DGItem* member : selection.GetObjectList())
    if (member != leftOut && !DGMulSel::IsConnectedObject(member)) arranged.push_back(member);
  return arranged;
}

// Moves each member but the reference so that its cell takes the
// reference member's value, along x or y.
void AlignOn(DGMulSel& selection, AlignCell cell, bool alongX) {
  DGItem* reference = selection.GetRefObj();
  if (!reference) return;
  const float target = CellValue(*reference, cell);
  for (DGItem* member : Arranged(selection, reference)) {
    const float d = target - CellValue(*member, cell);
    member->Move(alongX ? d : 0, alongX ? 0 : d, false);
  }
}

// One way of spacing: the edges whose positions are evened out, along x
// or y. With equal gaps the near and far edges bound each member; with
// equal steps the key is one edge or the middle of the two.
struct Spacing {
  AlignCell nearEdge;
  AlignCell farEdge;
  bool alongX;
  enum Key { kNear, kMiddle, kFar, kGaps } key;
};

Spacing SpacingOf(DGDistribute_Mode mode) {
  const bool alongX = mode >= eDistHorizontalGaps;
  const AlignCell nearEdge = alongX ? &DGAlignmentSheet::AlignLeft : &DGAlignmentSheet::AlignTop;
  const AlignCell farEdge = alongX ? &DGAlignmentSheet::AlignRight : &DGAlignmentSheet::AlignBottom;
  static constexpr Spacing::Key kKeys[] = {Spacing::kGaps, Spacing::kNear, Spacing::kMiddle, Spacing::kFar};
  return {nearEdge, farEdge, alongX, kKeys[mode % 4]};
}

float Key(DGItem& item, const Spacing& spacing) {
  switch (spacing.key) {
    case Spacing::kMiddle:
      return (CellValue(item, spacing.nearEdge) + CellValue(item, spacing.farEdge)) / 2;
    case Spacing::kFar:
      return CellValue(item, spacing.farEdge);
    default:
      return CellValue(item, spacing.nearEdge);
  }
}

float Extent(DGItem& item, const Spacing& spacing) {
  return CellValue(item, spacing.farEdge) - CellValue(item, spacing.nearEdge);
}

// Moves the member by d along the spacing's axis unless it is within the
// dead band of its place already.
void MoveToward(DGItem& item, float d, const Spacing& spacing) {
  if (!(std::fabs(d) >= DGMulSel::kDistributeDeadBand)) return;
  item.Move(spacing.alongX ? d : 0, spacing.alongX ? 0 : d, false);
}

// The members that take part, sorted by key; each goes before the first
// one whose key is greater, so equal keys keep the member order.
std::vector<DGItem*> SortedByKey(DGMulSel& selection, const Spacing& spacing) {
  std::vector<std::pair<float, DGItem*>> keyed;
  for (DGItem* member : Arranged(selection, nullptr)) {
    const float key = Key(*member, spacing);
    const auto before =
        std::upper_bound(keyed.begin(), keyed.end(), key,
                         [](float k, const std::pair<float, DGItem*>& entry) { return k < entry.first; });
    keyed.insert(before, {key, member});
  }
  std::vector<DGItem*> sorted;
  sorted.reserve(keyed.size());
  for (const auto& entry : keyed) sorted.push_back(entry.second);
  return sorted;
}

void Distribute(DGMulSel& selection, DGDistribute_Mode mode) {
  const Spacing spacing = SpacingOf(mode);
  const std::vector<DGItem*> sorted = SortedByKey(selection, spacing);
  if (sorted.size() < 3) return;
  const float intervals = static_cast<float>(sorted.size() - 1);
  DGItem& first = *sorted.front();
  DGItem& last = *sorted.back();
  if (spacing.key != Spacing::kGaps) {
    const float step = (Key(last, spacing) - Key(first, spacing)) / intervals;
    float target = Key(first, spacing);
    for (DGItem* member : sorted) {
      MoveToward(*member, target - Key(*member, spacing), spacing);
      target += step;
    }
    return;
  }
  float extents = 0;
  for (DGItem* member : sorted) extents += Extent(*member, spacing);
  // The last member is the one with the farthest near edge; its far edge
  // need not be the farthest.
  const float span = CellValue(last, spacing.farEdge) - CellValue(first, spacing.nearEdge);
  const float gap = (span - extents) / intervals;
  float target = CellValue(first, spacing.nearEdge);
  for (DGItem* member : sorted) {
    MoveToward(*member, target - CellValue(*member, spacing.nearEdge), spacing);
    target += Extent(*member, spacing) + gap;
  }
}

// Gives each member but the reference a size from the reference's and its
// own.
template <class SizeOf>
void ResizeLikeReference(DGMulSel& selection, SizeOf sizeOf) {
  DGItem* reference = selection.GetRefObj();
  if (!reference) return;
  for (DGItem* member : Arranged(selection, reference)) {
    const Gdiplus::SizeF size = sizeOf(*reference, *member);
    member->ScaleToSize(size.Width, size.Height, 0);
  }
}

}  // namespace

void DGMulSel::AlignLeft() { AlignOn(*this, &DGAlignmentSheet::AlignLeft, true); }
void DGMulSel::AlignHorizontalMiddle() { AlignOn(*this, &DGAlignmentSheet::AlignCenter, true); }
void DGMulSel::AlignRight() { AlignOn(*this, &DGAlignmentSheet::AlignRight, true); }
void DGMulSel::AlignTop() { AlignOn(*this, &DGAlignmentSheet::AlignTop, false); }
void DGMulSel::AlignVerticalMiddle() { AlignOn(*this, &DGAlignmentSheet::AlignMiddle, false); }
void DGMulSel::AlignBottom() { AlignOn(*this, &DGAlignmentSheet::AlignBottom, false); }

void DGMulSel::AlignSameHorizontalSpace(DGDistribute_Mode mode) {
  if (mode >= eDistHorizontalGaps && mode <= eDistRights) Distribute(*this, mode);
}

void DGMulSel::AlignSameVerticalSpace(DGDistribute_Mode mode) {
  if (mode >= eDistVerticalGaps && mode <= eDistBottoms) Distribute(*this, mode);
}

void DGMulSel::AlignSameWidth() {
  ResizeLikeReference(*this, [](DGItem& reference, DGItem& member) {
    return Gdiplus::SizeF(reference.GetWidth(), member.GetHeight());
  });
}

void DGMulSel::AlignSameHeight() {
  ResizeLikeReference(*this, [](DGItem& reference, DGItem& member) {
    return Gdiplus::SizeF(member.GetWidth(), reference.GetHeight());
  });
}

void DGMulSel::AlignSameSize() {
  ResizeLikeReference(
      *this, [](DGItem& reference, DGItem&) { return Gdiplus::SizeF(reference.GetWidth(), reference.GetHeight()); });
}

void DGMulSel::AlignSameAngle() {
  DGItem* reference = GetRefObj();
  if (!reference) return;
  const float angle = reference->GetGlobalAngle();
  for (DGItem* member : Arranged(*this, reference)) member->Rotate(angle - member->GetGlobalAngle());
}
