// Guide meetings: which guide line of the active layer a moved item's sides
// or ends, or one dragged point, come within reach of. They change nothing;
// the glue is made from the records when the drag ends.
#include <cmath>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/GuidePositions.h"

using Gdiplus::PointF;

namespace {

// Stored as the target part of a record. Both are nonzero, so a toPart of 0 means that no guide
// has been met.
constexpr int kGuideVertical = 1;
constexpr int kGuideHorizontal = 2;

// Where a guide stands: its pin, which its glue formulas follow too, on the
// x axis for an upright guide and on the y axis for a level one.
float GuideAt(const GuidePosition& guide, bool vertical) { return vertical ? guide.pin.X : guide.pin.Y; }

// An item inside a group is refused like clips, guides and multiple selections.
bool TakesNoGuideGlue(DGItem& item) {
  const DGObject_Type type = item.GetObjectType();
  return type == eObjClip || type == eObjMulSel || type == eObjGuideLine || item.IsGrouped();
}

// The first of the sides within reach of the guide, as (part, value);
// part 0 when none is.
struct SideMet {
  // Real parts are numbered from 1, which keeps 0 free to mean that no side was met.
  int part = 0;
  float value = 0;
};
// Takes the first side in array order, not the nearest. With sides at 10, 12 and 14, a guide at
// 11.5 and a reach of 2, the side at 10 is returned. A side exactly at the reach still counts.
SideMet FirstSideWithin(const int (&parts)[3], const float (&values)[3], float guide, float reach) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(values[i] - guide) <= reach) return {parts[i], values[i]};
  return {};
}

void MeetLineEnds(const std::vector<GuidePosition>& guides, DGConnectInfo& vBegin, DGConnectInfo& hBegin,
                  DGConnectInfo& vEnd, DGConnectInfo& hEnd, PointF b, PointF e, float reach) {
  for (const GuidePosition& guide : guides) {
    if (guide.vertical && vBegin.fromPart == 0) {
      const float g = GuideAt(guide, true);
      if (std::fabs(b.X - g) <= reach) {
        // The braces replace the whole record, so the item's ID is carried over from the old one.
        // With b.X 98, a guide at 100 and a reach of 5, the record leads from (98, 0) to (100,
        // b.Y); the from side carries only the axis the guide fixes.
        vBegin = {vBegin.fromId, guide.id, DGConnectTo::kPartBegin, kGuideVertical, {b.X, 0}, {g, b.Y}};
      }
      if (std::fabs(e.X - g) <= reach) {
        vEnd = {vEnd.fromId, guide.id, DGConnectTo::kPartEnd, kGuideVertical, {e.X, 0}, {g, e.Y}};
      }
    } else if (guide.horizontal && hBegin.fromPart == 0) {
      const float g = GuideAt(guide, false);
      // The level guide is the mirror case: y is matched and x is carried over into the target
      // point.
      if (std::fabs(b.Y - g) <= reach) {
        hBegin = {hBegin.fromId, guide.id, DGConnectTo::kPartBegin, kGuideHorizontal, {0, b.Y}, {b.X, g}};
      }
      if (std::fabs(e.Y - g) <= reach) {
        hEnd = {hEnd.fromId, guide.id, DGConnectTo::kPartEnd, kGuideHorizontal, {0, e.Y}, {e.X, g}};
      }
    }
  }
}

void MeetBoxSides(const std::vector<GuidePosition>& guides, DGConnectInfo& v, DGConnectInfo& h, DGItem& item,
                  PointF delta, float reach) {
  DGAlignmentSheet& a = item.GetAlignSheet();
  // The sheet still holds the item's place before the move, so the delta is added to see where
  // each side would land.
  const float xs[3] = {a.AlignLeft.ResultFloat() + delta.X, a.AlignCenter.ResultFloat() + delta.X,
                       a.AlignRight.ResultFloat() + delta.X};
  const float ys[3] = {a.AlignTop.ResultFloat() + delta.Y, a.AlignMiddle.ResultFloat() + delta.Y,
                       a.AlignBottom.ResultFloat() + delta.Y};
  // Part numbers in the order of the values above: 1 to 3 for left, centre and right, but 6, 5, 4
  // for top, middle and bottom, so this second list runs downwards.
  static constexpr int kXParts[3] = {1, 2, 3};
  static constexpr int kYParts[3] = {6, 5, 4};
  for (const GuidePosition& guide : guides) {
    // A nonzero fromPart closes the axis, so the first guide that meets a side keeps it and later
    // guides on that axis are passed over.
    if (guide.vertical && v.fromPart == 0) {
      const float g = GuideAt(guide, true);
      const SideMet met = FirstSideWithin(kXParts, xs, g, reach);
      // The target lies on the guide at the height of the item's middle, whichever side was met.
      if (met.part != 0) v = {v.fromId, guide.id, met.part, kGuideVertical, {met.value, 0}, {g, ys[1]}};
    } else if (guide.horizontal && h.fromPart == 0) {
      const float g = GuideAt(guide, false);
      const SideMet met = FirstSideWithin(kYParts, ys, g, reach);
      if (met.part != 0) h = {h.fromId, guide.id, met.part, kGuideHorizontal, {0, met.value}, {xs[1], g}};
    }
  }
}

}  // namespace

bool DGTool::MeetGuideLineInfo(DGConnectInfo& vBegin, DGConnectInfo& hBegin, DGConnectInfo& vEnd, DGConnectInfo& hEnd,
                               DGItem* item, PointF delta) {
  // Cleared before any early return, so a caller that gets false finds no stale records.
  vBegin = hBegin = vEnd = hEnd = DGConnectInfo();
  DGPage* page = GetActivePage();
  DGLayer* layer = GetActiveLayer();
  if (!page || !layer || !item || !page->GetDocConfig().ShowGuideline || TakesNoGuideGlue(*item)) return false;
  // Has to come before the meeting calls, which copy fromId from the record they replace.
  for (DGConnectInfo* record : {&vBegin, &hBegin, &vEnd, &hEnd}) record->fromId = item->GetID();
  const float reach = page->GetPickDist(ePickGuideLineSnap);
  // A drag gathers the guides as it begins; any other caller asks the layer.
  GuidePositions fresh;
  const GuidePositions* gathered = GetToolSet() ? &GetToolSet()->GetGuidePositions() : nullptr;
  // Guides gathered for another layer are of no use here. The fresh set is declared outside this
  // block because gathered may point into it until the end.
  if (!gathered || !gathered->GatheredFor(*layer)) {
    fresh.Gather(*layer);
    gathered = &fresh;
  }
  const std::vector<GuidePosition>& guides = gathered->Items();
  // A line fills records for both its ends. A box uses only the begin pair, so its end records
  // hold just the item's ID.
  if (item->IsConnector()) {
    const PointF b = item->GetBeginPt(true) + delta;
    const PointF e = item->GetEndPt(true) + delta;
    MeetLineEnds(guides, vBegin, hBegin, vEnd, hEnd, b, e, reach);
  } else {
    MeetBoxSides(guides, vBegin, hBegin, *item, delta, reach);
  }
  // True means only that the guides were looked at; whether one was met shows in the parts of the
  // records.
  return true;
}

bool DGTool::DotMeetGuideLineInfo(DGConnectInfo& v, DGConnectInfo& h, DGItem* item, PointF point) {
  v = h = DGConnectInfo();
  DGPage* page = GetActivePage();
  DGLayer* layer = GetActiveLayer();
  if (!page || !layer || !page->GetDocConfig().ShowGuideline) return false;
  // The item is optional; without one the records keep the default ID.
  if (item) v.fromId = h.fromId = item->GetID();
  const float reach = page->GetPickDist(ePickGuideLineSnap);
  GuidePositions fresh;
  fresh.Gather(*layer);
  for (const GuidePosition& guide : fresh.Items()) {
    // The dragged point has no part number, so fromPart stays 0 and toPart serves as the sign that
    // this axis is taken.
    if (guide.vertical && v.toPart == 0) {
      const float g = GuideAt(guide, true);
      // The comparison is strict here, so a guide exactly at the reach does not catch a dragged
      // point, though it would catch an item's side.
      if (std::fabs(point.X - g) < reach) v = {v.fromId, guide.id, 0, kGuideVertical, {point.X, 0}, {g, point.Y}};
    } else if (guide.horizontal && h.toPart == 0) {
      const float g = GuideAt(guide, false);
      if (std::fabs(point.Y - g) < reach) h = {h.fromId, guide.id, 0, kGuideHorizontal, {0, point.Y}, {point.X, g}};
    }
  }
  // As with a moved item, true does not promise a meeting; a toPart of 0 tells that the axis met
  // none.
  return true;
}
