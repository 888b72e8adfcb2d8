// The area a branch of an organisational chart or a mind map covers: the
// item and the sub-shapes below it that are not hidden, and, for the select
// tool's repaint while a branch is dragged, the items whose cells follow
// the branch.
#include <vector>

#include "model/core/DGItem.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::RectF;

namespace {

// An empty running rectangle takes the next outline whole; otherwise empty
// outlines add nothing.
void UniteOutline(RectF& running, const RectF& next) {
  if (running.IsEmptyArea())
    running = next;
  else if (!next.IsEmptyArea())
    RectF::Union(running, running, next);
}

bool IsFlexibleLine(DGItem& item) { return item.ObjToFlexibleLine() != nullptr; }

}  // namespace

RectF DGItem::GetLevelOutline(bool recursive, bool withDependants) {
  RectF outline = GetOutline();
  std::vector<DGItem*> listed;
  GetSubShapes(listed, true, recursive);
  std::vector<DGItem*> subs;
  for (DGItem* sub : listed)
    if (!sub->IsSelFlag(kSelPassedOver) && (withDependants || !sub->IsConnector())) subs.push_back(sub);
  std::vector<DGItem*> followers;
  if (withDependants) {
    // Cells of the branch itself do not count as following it.
    for (DGItem* sub : subs) sub->AddSelFlag(kSelHandled, true);
    std::vector<FValue*> cells;
    for (DGItem* sub : subs)
      if (!IsFlexibleLine(*sub)) sub->GetDepsToMe(cells, true);
    for (DGItem* sub : subs) sub->RemoveSelFlag(kSelHandled, true);
    DGOpeAssist::AllChangeShapes(cells, followers);
  }
  for (DGItem* sub : subs)
    if (!sub->m_miscSheet.IsHidden() && !IsFlexibleLine(*sub)) UniteOutline(outline, sub->GetOutline());
  for (DGItem* follower : followers) UniteOutline(outline, follower->GetOutline());
  return outline;
}

RectF DGItem::GetmmLevelOutline(bool recursive) const {
  RectF outline = GetOutline();
  std::vector<DGItem*> topics;
  GetmmSubShapes(topics, recursive, true, true);
  for (const DGItem* topic : topics)
    if (!topic->m_miscSheet.IsHidden()) UniteOutline(outline, topic->GetOutline());
  return outline;
}
