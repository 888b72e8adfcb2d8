#include "model/layout/MindMapTopicEdit.h"

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::RectF;

namespace {

bool IsTopic(const DGItem* item) { return item && ShapeKinds::IsMindMapTopic(*item); }

FVariant* PlaceCell(DGItem& topic) {
  DGVariant* row = topic.GetUserSheet().GetByName("mmPP", true);
  return row ? &row->Value : nullptr;
}

// Shows a collapsed topic's branch again inside the pending step.
void Expanded(DGItem& topic) {
  if (topic.IsToggler()) DGLayout::StopToggleIn(&topic);
}

// Keeps the item as it was for the pending step's undo.
void BackedUp(DGItem& item) {
  if (DGOpeAssist::UndoActReady() && !DGOpeAssist::s_bIgnUndo)
    DGOpeAssist::s_pUndoAction->AddBackupItem(&item, UndoBpShape::kReplaced);
}

// On a page without a central topic: a topic of its own docked under a
// new central topic, or else alone in the middle of the page, recorded as
// added. Null when the library gives no topic.
DGItem* AddFirstTopic(DGView& view) {
  DGItem* topic = mmManager::mmCreateMainTopic(&view);
  if (!topic || mmManager::mmDockSingleTopic(&view, topic)) return topic;
  if (DGOpeAssist::UndoActReady() && !DGOpeAssist::s_bIgnUndo) DGOpeAssist::s_pUndoAction->AddAddedItem(topic);
  topic->MoveToHorizontalCenter();
  topic->MoveToVerticalMiddle();
  topic->UpdateTransform();
  topic->UpdateOutline(true);
  return topic;
}

// Files the pending step when there is a new topic; drops it otherwise.
DGItem* Filed(DGItem* topic) {
  if (topic)
    DGOpeAssist::AddUndoAction();
  else
    DGOpeAssist::ClearUndoAction();
  return topic;
}

}  // namespace

namespace MindMapTopicEdit {

DGItem* InsertTopic(DGView& view, DGItem* selected) {
  DGPage* page = view.GetActivePage();
  if (!page) return nullptr;
  DGOpeAssist::PreUndoAction(page, StepNames::Load(TextIds::Steps::kTopic));
  DGItem* central = mmManager::mmGetCenterTopic(page);
  if (!central) return Filed(AddFirstTopic(view));
  DGItem* super = IsTopic(selected) ? selected->GetSuperShape() : nullptr;
  DGItem* target = super ? super : central;
  Expanded(*target);
  if (selected && selected->IsDriller()) DGLayout::StopDrillIn(selected);
  DGItem* topic = mmManager::mmDockTopicTo(&view, target);
  page->ExtendPageBreaks();
  return Filed(topic);
}

DGItem* InsertSubtopic(DGView& view, DGItem* selected) {
  DGPage* page = view.GetActivePage();
  if (!page || (page->GetSolution() != eNone && page->GetSolution() != eMind)) return nullptr;
  DGOpeAssist::PreUndoAction(page, StepNames::Load(TextIds::Steps::kSubtopic));
  DGItem* central = mmManager::mmGetCenterTopic(page);
  if (!central) return Filed(AddFirstTopic(view));
  if (DGMulSel* selection = selected ? selected->ObjToMultiSel() : nullptr) selected = selection->GetRefObj();
  // A central topic that takes the sub-topic in place of a selected shape
  // shows its branch only once the topic is docked.
  const bool besideSelection = selected && !IsTopic(selected);
  DGItem* target = IsTopic(selected) ? selected : central;
  if (!besideSelection) Expanded(*target);
  DGItem* topic = mmManager::mmDockTopicTo(&view, target);
  if (besideSelection) Expanded(*central);
  page->ExtendPageBreaks();
  return Filed(topic);
}

void AddTopics(DGView& view, DGItem& topic, const std::vector<std::wstring>& texts) {
  DGPage* page = view.GetActivePage();
  if (!page || texts.empty()) return;
  DGOpeAssist::PreUndoAction(page, StepNames::Load(TextIds::Steps::kSubtopic));
  Expanded(topic);
  mmManager::mmTopicFromString(&view, &topic, texts);
  DGOpeAssist::AddUndoAction();
}

std::optional<RectF> PutIntoTopic(DGPage& page, DGItem& topic, DGItem& item, bool relayout) {
  DGOpeAssist::PreUndoAction(&page, StepNames::Load(TextIds::Steps::kTopicPicture));
  BackedUp(topic);
  if (!DGToolSet::InsertShapetoMM(&topic, &item)) {
    item.Release();
    DGOpeAssist::ClearUndoAction();
    return std::nullopt;
  }
  RectF area = topic.GetOutline();
  if (relayout) MergeRect(area, mmManager::ReLayoutMindMap(topic.GetTopLvShape(), false));
  DGOpeAssist::AddUndoAction();
  return area;
}

std::optional<int> PicturePlace(DGItem& topic) {
  const FVariant* cell = PlaceCell(topic);
  return cell ? std::optional<int>(cell->ResultInt()) : std::nullopt;
}

RectF SetPicturePlace(DGPage& page, DGItem& topic, int place) {
  FVariant* cell = PlaceCell(topic);
  if (!cell || cell->ResultInt() == place) return {};
  DGOpeAssist::PreUndoAction(&page, StepNames::Load(TextIds::Steps::kPicturePosition));
  BackedUp(topic);
  RectF area = topic.GetOutline();
  cell->SetResultInt(place);
  std::vector<FValue*> cells{cell};
  DGOpeAssist::UpdateFormulaValueHS(&topic, cells, true, true);
  topic.UpdateOutline(true);
  MergeRect(area, topic.GetOutline());
  MergeRect(area, mmManager::ReLayoutMindMap(topic.GetTopLvShape(), false));
  DGOpeAssist::AddUndoAction();
  return area;
}

}  // namespace MindMapTopicEdit
