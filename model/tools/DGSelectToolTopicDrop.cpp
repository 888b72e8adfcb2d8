// A mind-map topic dragged onto another topic: while the drag lasts the
// topic under the pointer that would take it is found, and the release
// puts the dragged topic, with its branch, under that topic as one undo
// step. Its hierarchy connector (a new one when it had none) joins it to
// the new parent, it takes the level of its new place, and the maps it
// left and joined are numbered (where the page numbers topics) and laid
// out again. Dropped on no topic, it leaves its branch and floats where
// it was dropped.
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/layout/mmTopicBuild.h"
#include "model/tools/DGDockData.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::RectF;

namespace {

constexpr int kMainTopicKind = 16;
constexpr int kEventTopicDropped = 2;
// Every part of an item's outline.
constexpr unsigned kWholeOutline = 11;

bool IsEmptyRect(const RectF& rect) {
  constexpr float kEmpty = 1.1920929e-7f;
  return rect.Width <= kEmpty || rect.Height <= kEmpty;
}

void JoinArea(RectF& area, const RectF& more) {
  if (!IsEmptyRect(more)) MergeRect(area, more);
}

// A page that numbers none of its topics.
constexpr int kNoNumbers = 0;
constexpr int kRefreshNumbers = -2;

bool NumbersTopics(const DGPage& page) { return page.GetNumbLevel() != kNoNumbers; }

// A topic taken into a numbered map shows its number.
void ShowNumber(DGItem& topic) {
  DGVariant* row = topic.GetUserSheet().GetByName("mmBullet", true);
  if (!row) return;
  row->Value.SetResultBool(true);
  std::vector<FValue*> cells{&row->Value};
  DGOpeAssist::UpdateFormulaValueHS(&topic, cells, false, false);
}

// The map below a top-level topic numbered again where the page numbers
// topics, then laid out; answers the changed area.
RectF RenumberAndLayOut(DGItem& top, const DGPage& page) {
  RectF area;
  if (NumbersTopics(page)) JoinArea(area, mmManager::mmUpdateBullet(&top, kRefreshNumbers));
  JoinArea(area, mmManager::ReLayoutMindMap(&top, false));
  return area;
}

}  // namespace

bool DGSelectTool::IsDockingTopic(const DGItem& item) const {
  const int kind = ShapeKinds::Of(item);
  const DGDocument* document = GetDGDocument();
  return (kind == kMainTopicKind || kind == ShapeKinds::kSubTopic) && document &&
         document->GetDocConfig().mmAutoLayout && !item.IsDriller();
}

void DGSelectTool::SearchTopicDocking(DGItem& topic) {
  DGDockData& dock = GetToolSet()->GetDockData();
  // The dragged branch takes no part in the search.
  topic.AddLvSelFlag(DGItem::kSelPassedOver, false, false);
  int sibling = -1;
  int layout = 0;
  dock.target = mmManager::mmCalcDisplayPos(GetActivePage(), GetNowPoint(), dock.marker, sibling, layout);
  topic.RemoveLvSelFlag(DGItem::kSelPassedOver, false);
  if (dock.target == &topic) dock.target = nullptr;
  dock.reference = sibling;
  dock.kind = DGDockData::kKindTopicOrBar;
}

bool DGSelectTool::CommitTopicDrop(DGItem& topic) {
  DGPage* page = GetActivePage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGDockData& dock = GetToolSet()->GetDockData();
  DGItem* target = dock.target;
  dock.target = nullptr;
  if (!document || !target) return false;
  DGItem* oldParent = DGItem::LookUpShape(*page, topic.GetMiscSheet().SuperLevel);
  auto* connector = dynamic_cast<DGFlexibleLine*>(oldParent ? topic.GetConnectorBtwSuper(oldParent) : nullptr);
  DGItem* formerTop = topic.GetTopLvShape();
  RectF dirty = topic.GetOutline2(kWholeOutline);
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kMove);
  if (!DGOpeAssist::UndoActReady()) return false;
  DGItemChangeAction& step = *DGOpeAssist::s_pUndoAction;
  if (target->IsToggler()) JoinArea(dirty, DGLayout::StopToggleIn(target));
  step.AddChangedItem(target, DGItem::kUndoHierarchy);
  step.AddBackupItem(&topic, UndoBpShape::kReplaced);
  if (oldParent) {
    step.AddChangedItem(oldParent, DGItem::kUndoHierarchy);
    oldParent->RemoveSubShape(static_cast<int>(topic.GetID()));
  }
  if (connector) {
    JoinArea(dirty, connector->GetOutline());
    step.AddBackupItem(connector, UndoBpShape::kReplaced);
    oldParent->RemoveSubShape(static_cast<int>(connector->GetID()));
  } else {
    connector = mmTopicBuild::AddConnector(*document, *page, page->GetMMTheme(), *target);
    if (!connector) {
      DGOpeAssist::ClearUndoAction();
      return false;
    }
    step.AddAddedItem(connector);
  }
  const int kind = ShapeKinds::Of(*target) == ShapeKinds::kCentralTopic ? kMainTopicKind : ShapeKinds::kSubTopic;
  mmManager::ConvertTopic(document, &topic, kind, target, dock.reference, false);
  const bool last = dock.reference <= 0 || dock.reference == static_cast<int>(target->GetID());
  mmTopicBuild::JoinUnder(*page, *target, topic, *connector, last ? -1 : dock.reference);
  if (NumbersTopics(*page)) ShowNumber(topic);
  DGItem* newTop = target->GetTopLvShape();
  JoinArea(dirty, RenumberAndLayOut(*newTop, *page));
  if (formerTop && formerTop != newTop && formerTop != &topic) JoinArea(dirty, RenumberAndLayOut(*formerTop, *page));
  JoinArea(dirty, topic.GetOutline2(kWholeOutline));
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventTopicDropped);
  FinishDrag(dirty);
  return true;
}

bool DGSelectTool::CommitTopicDetach(DGItem& topic) {
  DGPage* page = GetActivePage();
  if (!page || !DGItem::LookUpShape(*page, topic.GetMiscSheet().SuperLevel)) return false;
  DGItem* formerTop = topic.GetTopLvShape();
  RectF dirty = topic.GetOutline2(kWholeOutline);
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  // Off its branch first, so that the move carries no connector along.
  JoinArea(dirty, mmManager::Disconnect(&topic));
  DGOpeAssist::MoveShape2(&topic, m_moveOffset.X, m_moveOffset.Y, false);
  JoinArea(dirty, RenumberAndLayOut(topic, *page));
  if (formerTop && formerTop != &topic) JoinArea(dirty, RenumberAndLayOut(*formerTop, *page));
  JoinArea(dirty, topic.GetOutline2(kWholeOutline));
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventTopicDropped);
  FinishDrag(dirty);
  return true;
}
