// The settings around the mind-map layout: which layout code a topic may
// take, the page's two spacings, and the re-layouts after a format change.
#include <algorithm>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/LayoutTrees.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::RectF;

namespace {

// The step of each spacing and the value above which widening stops.
struct SpacingRule {
  int step;
  // The bound is tested before a step is added, so a value standing on it still widens once: the
  // major spacing goes from 48 to 56 and stops there, the minor from 24 to 28.
  int bound;
};
constexpr SpacingRule kMajorSpacing{8, 48};
constexpr SpacingRule kMinorSpacing{4, 24};

float OutlineCentreX(const DGItem& item) {
  const RectF outline = item.GetOutline();
  return outline.X + outline.Width * 0.5f;
}

// The codes a sub-topic keeps below a super-topic of the layout, on its
// side of the super-topic.
bool AllowedBelow(int superLayout, bool left, int layout) {
  switch (superLayout) {
    case mmLytTreeDown:
      return layout == mmLytTreeDown || layout == mmLytHangBoth || layout == mmLytHangLeft || layout == mmLytHangRight;
    case mmLytHangBoth:
      // Only the layouts that lay sub-topics out on both sides need to know the side; the
      // one-sided codes below ignore it.
      return left ? layout == mmLytHangLeft || layout == mmLytTreeLeft
                  : layout == mmLytHangRight || layout == mmLytTreeRight;
    case mmLytHangLeft:
      return layout == mmLytHangLeft || layout == mmLytTreeLeft;
    case mmLytHangRight:
      return layout == mmLytHangRight || layout == mmLytTreeRight;
    case mmLytTreeRight:
    case mmLytTreeLeft:
      return layout == superLayout;
    case mmLytBalanced:
      return layout == (left ? mmLytTreeLeft : mmLytTreeRight);
    default:
      return false;
  }
}

RectF ReLayoutUnrecorded(DGItem& top) {
  // The flag is static and outlasts the call, so it is up for just this re-layout and lowered
  // before returning.
  DGOpeAssist::s_bIgnUndo = true;
  const RectF area = mmManager::ReLayoutMindMap(&top, false);
  DGOpeAssist::s_bIgnUndo = false;
  return area;
}

// The page's spacing values go into the pending step, so that undo brings
// the spacing back with the topics' places.
void RecordSpacings(DGPage& page) {
  // A pending step that belongs to another page must not take this page's spacings.
  if (DGOpeAssist::UndoActReady() && DGOpeAssist::s_pUndoAction->GetPageID() == page.GetID())
    DGOpeAssist::s_pUndoAction->BackPageDist();
}

}  // namespace

bool mmManager::mmCanChangeLayout(DGItem* topic, int layout) {
  if (!topic || topic->GetMiscSheet().Layout == layout) return false;
  const DGItem* super = topic->GetSuperShape();
  if (!super) return true;
  // Sides are judged by outline centres: with the super-topic's at 300 and the topic's at 120 the
  // topic is on the left, and equal centres count as right.
  return AllowedBelow(super->GetMiscSheet().Layout, OutlineCentreX(*super) > OutlineCentreX(*topic), layout);
}

RectF mmManager::mmChangeDistance(DGPage* page, bool narrower, bool major) {
  if (!page) return RectF();
  const SpacingRule rule = major ? kMajorSpacing : kMinorSpacing;
  const int value = major ? page->GetmmMajor() : page->GetmmMinor();
  // Narrowing needs a full step left, so the result can't go below zero: a major spacing of 8
  // becomes 0, while 7 is refused. A refusal returns before anything is recorded or laid out.
  if (narrower ? value < rule.step : value > rule.bound) return RectF();
  const int next = narrower ? value - rule.step : value + rule.step;
  // Has to come before the setters, while the page still holds the old values.
  RecordSpacings(*page);
  if (major)
    page->SetmmMajor(next);
  else
    page->SetmmMinor(next);
  return ReLayoutMindMap(page, false);
}

bool mmManager::mmCanChangeDistance(DGPage* page, bool narrower, bool major) {
  if (!page) return false;
  if (!narrower) return true;
  // The same limit as the narrowing test in mmChangeDistance; change both together.
  return (major ? page->GetmmMajor() : page->GetmmMinor()) >= (major ? kMajorSpacing : kMinorSpacing).step;
}

RectF mmManager::mmResetDistance(DGPage* page) {
  const Config& config = GetGlobalConfig();
  if (!page || (page->GetmmMajor() == config.mmMajor && page->GetmmMinor() == config.mmMinor)) return RectF();
  RecordSpacings(*page);
  page->SetmmMajor(config.mmMajor);
  page->SetmmMinor(config.mmMinor);
  return ReLayoutMindMap(page, false);
}

int mmManager::mmSpacing(const DGPage& page, bool major) {
  // The page may hold a value out of range; a negative one reads as 0 here, which keeps the gaps
  // computed from it from turning negative.
  return std::clamp(major ? page.GetmmMajor() : page.GetmmMinor(), 0, kMaxSpacing);
}

RectF mmManager::mmFormatReLayout(DGItem* item) {
  if (!item) return RectF();
  if (item->ObjToMultiSel()) {
    std::vector<DGItem*> members;
    item->GetObjectVector(members);
    return mmFormatReLayout(members);
  }
  // Without this return a lone item that is no topic would still have the page breaks extended by
  // the overload below.
  if (!ShapeKinds::IsMindMapTopic(*item)) return RectF();
  return mmFormatReLayout(std::vector<DGItem*>{item});
}

RectF mmManager::mmFormatReLayout(const std::vector<DGItem*>& topics) {
  // The first entry supplies the page, even if it is filtered out as no topic, so a null there
  // ends the call while later nulls are just dropped.
  if (topics.empty() || !topics.front() || !topics.front()->GetPage()) return RectF();
  DGPage* page = topics.front()->GetPage();
  std::vector<DGItem*> mapTopics = topics;
  std::erase_if(mapTopics, [](const DGItem* topic) { return !topic || !ShapeKinds::IsMindMapTopic(*topic); });
  RectF area;
  for (DGItem* top : TreeTops(mapTopics)) MergeRect(area, ReLayoutUnrecorded(*top));
  // Runs once, after the last tree has been laid out.
  page->ExtendPageBreaks();
  return area;
}
