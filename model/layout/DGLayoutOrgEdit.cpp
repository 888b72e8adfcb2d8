// Editing org charts around the layout: the top shapes of a page, the
// page's spacings, the ends of hierarchy connectors and a drawn connector
// made one.
#include <algorithm>

#include "model/connect/DGConnectLine.h"
#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgHierarchyConnector.h"
#include "model/layout/OrgLayoutCodes.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::RectF;
using OrgHierarchyConnector::EndAt;
using OrgHierarchyConnector::Glue;

namespace {

// One spacing step, and the assistants' half of it.
constexpr int kSpacingIncrement = 4;
// The assistants' spacing moves half as far: one wider step from 20 and 10 gives 24 and 12.
constexpr int kAssistantSpacingIncrement = 2;
// The narrowest and widest spacings a step may start from.
constexpr int kNarrowestStepFrom = 5;
constexpr int kWidestStepFrom = 32;
// Any kind other than these two steps both directions at once.
constexpr int kHorizontalSpacing = 0;
constexpr int kVerticalSpacing = 1;

// A Layout of 0 counts as kRowCentred, so callers compare against one code for unset and centred
// rows alike.
int LayoutCode(const DGItem& item) {
  const int code = item.GetMiscSheet().Layout;
  return code == 0 ? OrgLayoutCodes::kRowCentred : code;
}

// Pairs alternate: the odd ones of the sub list (connectors counted) face
// the parent with their left side, the even ones with their right.
int PairSide(const DGItem& sub, const DGItem& parent) {
  // Sub-shapes are appended as connector, then child, so children stand at indices 1, 3, 5. Index
  // 1 gives (1 + 1) / 2 = 1, odd, hence left; index 3 gives 2, hence right; index 5 gives 3, left
  // again. A connector at index 2 gives 3 / 2 = 1, so it falls in with the child before it. A
  // sub-shape not in the list counts as standing at its end.
  const std::vector<int>& subs = parent.GetMiscSheet().SubLevel;
  const auto found = std::find(subs.begin(), subs.end(), static_cast<int>(sub.GetID()));
  const auto index = found - subs.begin();
  return (index + 1) / 2 % 2 == 1 ? CPointDirections::kLeft : CPointDirections::kRight;
}

// The side of the sub-shape that faces the parent by the parent's code.
int SubSide(const DGItem& sub, const DGItem& parent, int code) {
  using namespace OrgLayoutCodes;
  // Tested before the columns, so an assistant takes its side from its place in the list whatever
  // code its parent has.
  if (code == kPairs || ShapeKinds::Of(sub) == ShapeKinds::kOrgChartAssistant) return PairSide(sub, parent);
  // A column inside the parent's right edge, or left of its pin, hangs from
  // the right; the other two columns from the left.
  if (code == kColumnRightOfEdge || code == kColumnLeftOfPin) return CPointDirections::kRight;
  if (code == kColumnLeftOfEdge || code == kColumnRightOfPin) return CPointDirections::kLeft;
  return CPointDirections::kTop;
}

float GlobalPinX(DGItem& item) { return item.GetDGParentPin().X.ResultFloat(); }
float GlobalPinY(DGItem& item) { return item.GetDGParentPin().Y.ResultFloat(); }

// Which of two shapes leads the link and whether it runs across.
struct LinkRoles {
  DGItem* parent = nullptr;
  DGItem* child = nullptr;
  bool horizontal = false;
};

// Two shapes that both have a superior give no roles, which the caller takes as a refusal. If just
// one has a superior, it becomes the parent and the free shape joins its tree, whichever way the
// connector was drawn. Between two free shapes, one that grows right leads a shape level with its
// pin or to the right of it; otherwise the smaller pin Y leads, so pins at Y 100 and Y 300 make
// the first the parent. On a tie, b leads.
LinkRoles DecideRoles(DGItem& b, DGItem& e) {
  const bool bHasSuper = b.GetMiscSheet().SuperLevel != 0;
  const bool eHasSuper = e.GetMiscSheet().SuperLevel != 0;
  if (bHasSuper && eHasSuper) return {};
  if (!bHasSuper && eHasSuper) return {&e, &b, false};
  if (bHasSuper) return {&b, &e, false};
  using OrgLayoutCodes::kGrowRight;
  if (b.GetMiscSheet().Layout == kGrowRight && GlobalPinX(e) >= GlobalPinX(b)) return {&b, &e, true};
  if (e.GetMiscSheet().Layout == kGrowRight && GlobalPinX(b) >= GlobalPinX(e)) return {&e, &b, true};
  return GlobalPinY(e) >= GlobalPinY(b) ? LinkRoles{&b, &e, false} : LinkRoles{&e, &b, false};
}

// Whether the parent lies in the child's branch: the link would close a
// loop. The mark is gone again afterwards.
bool ClosesLoop(DGItem& parent, DGItem& child) {
  child.AddLvSelFlag(DGItem::kSelPassedOver, false, false);
  const bool inBranch = parent.IsSelFlag(DGItem::kSelPassedOver);
  // kSelPassedOver is a scratch mark here: the branch loses it even if it was set before the call.
  child.RemoveLvSelFlag(DGItem::kSelPassedOver, false);
  return inBranch;
}

}  // namespace

// Looks at the active layer alone and appends to the list without clearing it. Assistants are
// taken whatever their SuperLevel, other chart shapes only when they have no superior.
void DGLayout::orgGetTopShapes(std::vector<DGItem*>& list, DGPage* page) {
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer) return;
  ForEachChildItem(*layer, [&list](DGItem& item) {
    if (item.IsConnector()) return;
    const int kind = ShapeKinds::Of(item);
    if ((kind == ShapeKinds::kOrgChartShape && item.GetMiscSheet().SuperLevel == 0) ||
        kind == ShapeKinds::kOrgChartAssistant)
      list.push_back(&item);
  });
}

// Applies the step without testing the limits, which orgCanChangeDistance answers beforehand. The
// spacings belong to the page, so all of its charts are laid out again.
RectF DGLayout::orgChangeDistance(DGPage* page, bool narrower, int kind) {
  if (!page) return {};
  const int sign = narrower ? -1 : 1;
  int vertical = page->GetOrgVerDist();
  int horizontal = page->GetOrgHorDist();
  int assistant = page->GetOrgHorAss();
  if (kind != kVerticalSpacing) {
    horizontal += sign * kSpacingIncrement;
    assistant += sign * kAssistantSpacingIncrement;
  }
  if (kind != kHorizontalSpacing) vertical += sign * kSpacingIncrement;
  page->SetOrgDistances(vertical, horizontal, assistant);
  return ReLayoutOrgChart(page, false);
}

// Narrowing from 5 still leaves 1, while from 4 it would leave 0; widening from 32 ends at 36. For
// a step of both directions the horizontal spacing decides.
bool DGLayout::orgCanChangeDistance(DGPage* page, bool narrower, int kind) {
  if (!page) return false;
  const int spacing = kind == kVerticalSpacing ? page->GetOrgVerDist() : page->GetOrgHorDist();
  return narrower ? spacing >= kNarrowestStepFrom : spacing <= kWidestStepFrom;
}

RectF DGLayout::orgResetDistance(DGPage* page) {
  if (!page) return {};
  const Config& defaults = GetGlobalConfig();
  page->SetOrgDistances(defaults.OrgVerDist, defaults.OrgHorDist, defaults.OrgHorAss);
  return ReLayoutOrgChart(page, false);
}

// The parent's layout code decides both ends. A parent that grows right overrides the side SubSide
// found, even for an assistant; under the other codes the link leaves the parent at its bottom.
// With a null shape both ends stay as they were.
void DGLayout::orgCalcConnection(DGItem* sub, DGItem* parent, DGConnectTo& parentEnd, DGConnectTo& subEnd) {
  if (!sub || !parent) return;
  const int code = LayoutCode(*parent);
  int parentSide = CPointDirections::kBottom;
  int subSide = SubSide(*sub, *parent, code);
  if (code == OrgLayoutCodes::kGrowRight) {
    parentSide = CPointDirections::kRight;
    subSide = CPointDirections::kLeft;
  }
  EndAt(*parent, parentSide, parentEnd);
  EndAt(*sub, subSide, subEnd);
}

// Picks the side from a given position instead of the place in the parent's list. Only pairs and
// assistants can hang on either side, so for others subEnd stays untouched. With the parent's pin
// at X 200, a position at X 350 lies to the right, so the sub-shape's left side faces the parent.
void DGLayout::orgCalcConByPos(Gdiplus::PointF position, DGItem* sub, DGItem* parent, DGConnectTo& subEnd) {
  if (!sub || !parent) return;
  if (LayoutCode(*parent) != OrgLayoutCodes::kPairs && ShapeKinds::Of(*sub) != ShapeKinds::kOrgChartAssistant) return;
  const int side = GlobalPinX(*parent) < position.X ? CPointDirections::kLeft : CPointDirections::kRight;
  subEnd.m_nPart = DGConnectTo::kPartInwardBase + sub->GetCPointAtDir(side, false);
}

// The refusals come before the first change, so a false result leaves shapes and undo step as they
// were. The ends are copies, so turning them round doesn't reach the caller. With layOut the ends
// are placed anew and the tree is laid out; without it they keep the points they were drawn to.
bool DGLayout::orgGenConnection(DGConnectLine* connector, DGToolSet* tools, DGConnectTo begin, DGConnectTo end,
                                RectF& area, bool layOut) {
  DGPage* page = connector ? connector->GetPage() : nullptr;
  if (!page || !tools) return false;
  DGItem* b = DGItem::LookUpShape(*page, static_cast<int>(begin.m_nShapeID));
  DGItem* e = DGItem::LookUpShape(*page, static_cast<int>(end.m_nShapeID));
  if (!b || !e) return false;
  // Read now because the child's SuperLevel is set further down, after which the test would fail.
  const bool topShapes = b->GetMiscSheet().SuperLevel == 0 && e->GetMiscSheet().SuperLevel == 0;
  LinkRoles roles = DecideRoles(*b, *e);
  if (!roles.parent || ClosesLoop(*roles.parent, *roles.child)) return false;
  DGItem& parent = *roles.parent;
  DGItem& child = *roles.child;
  // Recorded ahead of the edits to their sheets below.
  if (DGOpeAssist::UndoActReady()) {
    DGOpeAssist::s_pUndoAction->AddChangedItem(b, 0);
    DGOpeAssist::s_pUndoAction->AddChangedItem(e, 0);
  }
  // The connector is to begin at the parent, so ends drawn from child to parent have to change
  // places.
  const bool exchanged = &child == b;
  if (layOut) {
    // Between two free shapes DecideRoles has already settled the direction; in an existing tree
    // the top shape's code settles it.
    if (!topShapes) {
      const DGItem* top = parent.GetTopLvShape();
      roles.horizontal = top && top->GetMiscSheet().Layout == OrgLayoutCodes::kGrowRight;
      // Only the top's code turns the tree sideways, so a child joining such a tree gives up its
      // own kGrowRight.
      if (roles.horizontal && child.GetMiscSheet().Layout == OrgLayoutCodes::kGrowRight)
        child.GetMiscSheet().Layout = OrgLayoutCodes::kRowCentred;
    }
    EndAt(parent, roles.horizontal ? CPointDirections::kRight : CPointDirections::kBottom, begin);
    EndAt(child, roles.horizontal ? CPointDirections::kLeft : CPointDirections::kTop, end);
  } else if (exchanged) {
    std::swap(begin, end);
  }
  const int parentID = static_cast<int>(parent.GetID());
  child.GetMiscSheet().SuperLevel = parentID;
  connector->GetMiscSheet().SuperLevel = parentID;
  // The connector has to go in before the child: PairSide counts both, and the reverse order would
  // shift the children's sides.
  parent.AddSubShape(static_cast<int>(connector->GetID()), -1, false);
  parent.AddSubShape(static_cast<int>(child.GetID()), -1, false);
  parent.GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  // A collapsed parent shows its branch again; the area of the layout below is merged into this
  // one.
  if (parent.GetMiscSheet().IsMiscFlag(DGMiscSheet::kToggler)) area = StopToggleIn(&parent);
  OrgHierarchyConnector::GiveLook(*connector);
  Glue(*connector, begin, true);
  Glue(*connector, end, false);
  if (!layOut && exchanged && topShapes) connector->ReRoute();
  if (layOut) MergeRect(area, ReLayoutOrgChart(parent.GetTopLvShape(), false));
  return true;
}
