// What lies under the pointer. Two rules give picking its feel: presses on
// a spot where items overlap walk through them, each picking the item
// after the selected one, and presses where handles overlap do the same
// for handles; and handles are picked within a fixed number of screen
// pixels, halved when the selection is drawn so small that its handles
// crowd each other.
#include <algorithm>

#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/LayerItemsNear.h"
#include "model/tools/operation/DGMulSel.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The marks a lasting selection puts on its members.
constexpr unsigned kMemberMarks = DGMulSel::kSelReference | DGMulSel::kSelSecondary;

// -1 when the item is not among the hits.
int HitPosition(const std::vector<DGItem*>& hits, const DGObject* item) {
  // Compares by pointer identity, so ancestors typed as plain objects can be looked up as well as
  // items.
  const auto found = std::find(hits.begin(), hits.end(), item);
  return found == hits.end() ? -1 : static_cast<int>(found - hits.begin());
}

// Ends an upward walk at the layer, at the page, or at a missing parent, so a detached item ends
// its own walk too.
bool StopsClimb(const DGObject* node) { return !node || node->ObjToLayer() || node->ObjToPage(); }

// The hits' positions of the item's ancestors below the layer, the largest.
int DeepestAncestorHit(const std::vector<DGItem*>& hits, const DGItem& member) {
  // Starts at -1, the same value HitPosition gives for a miss, so ancestors that were not hit
  // leave it unchanged. The climb begins at the parent, so the member's own position never counts.
  int deepest = -1;
  for (const DGObject* node = member.GetParent(); !StopsClimb(node); node = node->GetParent())
    deepest = std::max(deepest, HitPosition(hits, node));
  return deepest;
}

// The record keeps the handle's address, so a hit is usable only while the tool still holds that
// handle.
void AppendHit(std::vector<DGSHitCtrlPoint>& hits, DGCtrlPoint& handle, int code, PointF point, float radius) {
  if (handle.IsPtInCpt(point, radius)) hits.push_back({&handle, code});
}

// These overloads let AppendHitsBackwards read plain handles, vertices and levers alike. They
// dereference without a check, so every record in those lists must own a handle.
DGCtrlPoint& HandleOf(const std::unique_ptr<DGCtrlPoint>& handle) { return *handle; }
DGCtrlPoint& HandleOf(const std::unique_ptr<DGTool::DGJointPt>& joint) { return *joint->handle; }
DGCtrlPoint& HandleOf(const std::unique_ptr<DGTool::DGShapePt>& lever) { return *lever->handle; }

// Appends the hits among the handles of a list, the last first, with
// codes counted from first.
template <typename Records>
void AppendHitsBackwards(std::vector<DGSHitCtrlPoint>& hits, const Records& records, int first, PointF point,
                         float radius) {
  // Starts one past the last code and counts down before each test, so a miss uses up its code too
  // and code minus first is the record's index. With first 100 and three records the codes run
  // 102, 101, 100.
  int code = first + static_cast<int>(records.size());
  for (auto record = records.rbegin(); record != records.rend(); ++record)
    AppendHit(hits, HandleOf(*record), --code, point, radius);
}

}  // namespace

bool DGTool::GetObjectsAt(PointF point, std::vector<DGItem*>& hits) {
  // Without an active layer the answer is false and hits stays as it was passed in.
  DGLayer* layer = GetActiveLayer();
  return layer && layer->GetObjectsAt(point, hits);
}

bool DGTool::GetObjectsIn(RectF rect, std::vector<DGItem*>& items) {
  DGLayer* layer = GetActiveLayer();
  if (!layer) return false;
  // Tracks this call alone, because items may arrive with entries already in it.
  bool added = false;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item || !item->IsInSelectRect(rect, false)) continue;
    // Inserting at the front reverses the child order: children A, B, C come out as C, B, A, the
    // topmost first, ahead of whatever the list held before.
    items.insert(items.begin(), item);
    added = true;
  }
  return added;
}

DGItem* DGTool::NextHit(const std::vector<DGItem*>& hits, const DGItem* item) {
  // An item that is not among the hits gives -1, so the walk starts at index 0; the last hit wraps
  // to the first. With three hits, position 2 leads to 3 % 3 = 0. The hits must not be empty, or
  // the remainder divides by zero.
  const int at = HitPosition(hits, item);
  return hits[static_cast<size_t>(at + 1) % hits.size()];
}

DGItem* DGTool::GetObjectAt(PointF point, bool pickMembers, bool alwaysNext) {
  if (!GetActivePage()) return nullptr;
  DGItem* selected = GetActiveObj();
  DGMulSel* selection = selected ? selected->ObjToMultiSel() : nullptr;
  std::vector<DGItem*> hits;
  GetObjectsAt(point, hits);
  // Runs before the empty test, because a selection can answer for a point from its own shape even
  // when no item was hit. With pickMembers set this is skipped, so the click reaches the items
  // inside.
  if (!pickMembers && selection && IsPtOnSelection(*selection, hits, point)) return selection;
  if (hits.empty()) return nullptr;
  // With one hit or nothing selected there is nothing to walk through. Past this line there are at
  // least two hits, which NextHit relies on.
  if (hits.size() == 1 || !selected) return hits.front();
  if (selection) return PickInMultipleSelection(*selection, hits, pickMembers);
  return PickAroundSelected(*selected, hits, alwaysNext);
}

bool DGTool::IsPtOnSelection(DGMulSel& selection, const std::vector<DGItem*>& hits, PointF point) {
  DGLayer* layer = GetActiveLayer();
  // A temporary selection, or one that is not a child of the active layer, is tested by its own
  // shape; the marks on the hits are consulted only for a lasting selection on this layer.
  if (selection.IsTemporary() || !layer || selection.GetParent() != layer) return selection.IsPtOnObj(point, false);
  // A hit member, or a hit inside one, is a member under the point; a hit
  // group may answer for members below it.
  if (std::any_of(hits.begin(), hits.end(), [](const DGItem* hit) { return hit->IsSelChild(kMemberMarks); }))
    return true;
  for (DGItem* hit : hits) {
    if (!hit->ObjToGroup()) continue;
    // The traversal keeps its place in node, which must start null for each group. A marked item
    // deep in the group counts only if the point is on that item, not merely on the group.
    DGObject* node = nullptr;
    while (hit->PreTraverseIterate(node, false)) {
      DGItem* item = node->ObjToItem();
      if (item && item->IsSelFlag(kMemberMarks) && item->IsPtOnObj(point, false)) return true;
    }
  }
  return false;
}

DGItem* DGTool::PickInMultipleSelection(DGMulSel& selection, const std::vector<DGItem*>& hits, bool pickMembers) {
  const std::vector<DGItem*>& members = selection.GetObjectList();
  DGItem* candidate = nullptr;
  // The first member in the selection's own order that was hit decides where the walk continues;
  // the break keeps later members from moving it on.
  for (DGItem* member : members) {
    if (HitPosition(hits, member) < 0) continue;
    candidate = NextHit(hits, member);
    break;
  }
  // No member was hit itself, yet the top hit may be a group that holds one. The walk then
  // continues after the hit ancestor standing furthest along the list: with three hits and deepest
  // 1 it gives hit 2, with deepest 2 it wraps to hit 0.
  if (!candidate) {
    DGItem* top = hits.front();
    const bool onGroupOfMember =
        std::any_of(members.begin(), members.end(), [top](const DGItem* m) { return m->IsAncestor(top); });
    int deepest = -1;
    if (onGroupOfMember)
      for (const DGItem* member : members) deepest = std::max(deepest, DeepestAncestorHit(hits, *member));
    candidate = deepest >= 0 ? hits[static_cast<size_t>(deepest + 1) % hits.size()] : top;
  }
  // Landing on something inside the selection means the selection as a whole, unless the caller
  // asked for members.
  if (!pickMembers && selection.IsSubObject(candidate)) return &selection;
  return candidate;
}

DGItem* DGTool::PickAroundSelected(DGItem& selected, const std::vector<DGItem*>& hits, bool alwaysNext) {
  DGItem* top = hits.front();
  // The selected item is itself under the point, so the walk steps on from it.
  if (HitPosition(hits, &selected) >= 0) {
    // An item that acts on a click keeps being picked instead of letting
    // repeated clicks pass through it.
    if (!alwaysNext && selected.ExistEventClick()) return top;
    return NextHit(hits, &selected);
  }
  // From here on the selected item was not hit, but the top hit is one of its ancestors. Any other
  // top hit is unrelated to the selection and is simply picked.
  if (!selected.IsAncestor(top)) return top;
  DGObject* parent = selected.GetParent();
  DGItem* parentItem = parent ? parent->ObjToItem() : nullptr;
  if (!parentItem) return top;
  const DGGroup* group = parentItem->ObjToGroup();
  // Read from the immediate parent only, and then applied to every level of the climb.
  const bool membersFirst = group && group->GetGroupSheet().SelectMode == DGGroup::kSelectMembersFirst;
  // Climbs outwards from the parent. In members-first mode the nearest ancestor with a hit inside
  // it yields the first such hit, so the pick goes to a sibling or cousin before the group.
  // Otherwise the nearest ancestor that was hit itself is stepped past with NextHit.
  for (DGObject* ancestor = parentItem; !StopsClimb(ancestor); ancestor = ancestor->GetParent()) {
    if (membersFirst) {
      for (DGItem* hit : hits)
        if (hit->IsAncestor(ancestor)) return hit;
    } else if (HitPosition(hits, ancestor) >= 0) {
      // The cast cannot meet a null here, since an ancestor found among the hits is an item.
      return NextHit(hits, static_cast<DGItem*>(ancestor->ObjToItem()));
    }
  }
  return top;
}

// These are candidates only: GetTopObjectAt and GetTextsAt still put the exact point to each item.
std::vector<DGItem*> DGTool::ItemsFiledAt(PointF point) const {
  DGLayer* layer = GetActiveLayer();
  return layer ? LayerItemsFiledAt(*layer, point) : std::vector<DGItem*>();
}

DGItem* DGTool::GetTopObjectAt(PointF point, DGSelectObj_Mask mask) {
  if (!GetActiveLayer()) return nullptr;
  const bool withLocked = (mask & kSelectLocked) != 0;
  DGItem* selected = GetActiveObj();
  // A multiple selection under the point answers ahead of the layer's items, even ones drawn above
  // it.
  if (selected && selected->ObjToMultiSel() && selected->IsPtOnObj(point, withLocked)) return selected;
  // The last child is drawn on top.
  const std::vector<DGItem*> items = ItemsFiledAt(point);
  for (auto item = items.rbegin(); item != items.rend(); ++item)
    if ((*item)->IsPtOnObj(point, withLocked)) return *item;
  return nullptr;
}

bool DGTool::GetTextsAt(PointF point, std::vector<DGText*>& texts) {
  for (DGItem* item : ItemsFiledAt(point)) item->GetTextsAt(point, texts);
  // Looks at the whole vector, not at what this call added; GetTextAt passes a fresh one, so there
  // the answer speaks for this point alone.
  return !texts.empty();
}

DGText* DGTool::GetTextAt(PointF point) {
  if (!GetActivePage()) return nullptr;
  DGText* selected = GetSelectedText();
  // The selected text keeps being picked while the point is on it, whatever other texts overlap
  // there.
  if (selected && selected->IsPtOnObj(point)) return selected;
  std::vector<DGText*> texts;
  return GetTextsAt(point, texts) ? texts.front() : nullptr;
}

float DGTool::GetCtrlPointPickRadius() const {
  const DGPage* page = GetActivePage();
  const DGItem* item = GetActiveObj();
  if (!page || !item) return 0;
  const float radius = page->GetPickDist(ePickCtrlPoint);
  // One-dimensional items compare their width with the hiding distance; others read the hidden
  // style of the first box handle, which stands for the whole box. A crowded radius of 6 becomes
  // 3.
  const bool crowded = (item->GetObjectType() & eObjOneDimBit) ? page->GetPickDist(ePickHideCpts) > item->GetWidth()
                                                               : m_boxCpts[0].IsCptStyle(DGCtrlPoint::kHidden) != 0;
  return crowded ? radius / 2 : radius;
}

// The order of the calls is the order of priority, because GetCtrlPointAt takes the front hit by
// default: line ends come first, vertices last. Within a list, later handles come before earlier
// ones. Without an active item or page, hits is not even cleared.
bool DGTool::GetCtrlPointsAt(PointF point, std::vector<DGSHitCtrlPoint>& hits) {
  if (!GetActiveObj() || !GetActivePage()) return false;
  hits.clear();
  const float radius = GetCtrlPointPickRadius();
  AppendHit(hits, m_beginCpt, kHitBegin, point, radius);
  AppendHit(hits, m_endCpt, kHitEnd, point, radius);
  AppendHitsBackwards(hits, m_conLineCpts, kHitConLineFirst, point, radius);
  if (m_boxCptsShown)
    for (int i = kBoxHandleCount - 1; i >= 0; --i)
      AppendHit(hits, m_boxCpts[static_cast<size_t>(i)], kHitBoxFirst + i, point, radius);
  AppendHitsBackwards(hits, m_chartCpts, kHitChartFirst, point, radius);
  AppendHitsBackwards(hits, m_controlCpts, kHitControlFirst, point, radius);
  AppendHitsBackwards(hits, m_shapePts, kHitShapeFirst, point, radius);
  AppendHitsBackwards(hits, m_jointPts, kHitJointFirst, point, radius);
  return !hits.empty();
}

bool DGTool::GetCtrlPointAt(PointF point, DGSHitCtrlPoint& hit, bool firstOnly, bool nextAfterCurrent) {
  std::vector<DGSHitCtrlPoint> hits;
  if (!GetActiveObj() || !GetCtrlPointsAt(point, hits)) return false;
  size_t pick = 0;
  // The selected handle matters only when several handles overlap and the caller did not ask for
  // the front one. If it is among the hits it is picked again, or the one after it with
  // nextAfterCurrent; with three hits, the last is followed by index 0.
  if (hits.size() > 1 && !firstOnly && m_selectedCpt) {
    const auto current =
        std::find_if(hits.begin(), hits.end(), [this](const DGSHitCtrlPoint& h) { return h.cpt == m_selectedCpt; });
    if (current != hits.end()) {
      pick = static_cast<size_t>(current - hits.begin());
      if (nextAfterCurrent) pick = (pick + 1) % hits.size();
    }
  }
  hit = hits[pick];
  return true;
}
