// Topics changed in place: turned into another topic kind with its theme
// level, and detached from their super-topics into maps of their own.
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/render/mmTheme.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::RectF;

namespace {

// The kind of a main topic, between the central topic and the sub-topic.
constexpr int kMainTopicKind = 16;

// The value of "mmTopic" and the theme level of a topic kind without a
// new parent.
struct TopicLevel {
  int kind;
  int topicCell;
  int themeLevel;
};
constexpr TopicLevel kTopicLevels[] = {
    {ShapeKinds::kCentralTopic, 2, 0},
    {kMainTopicKind, 1, 1},
    {ShapeKinds::kSubTopic, 0, 2},
};

const TopicLevel* TopicLevelOf(int kind) {
  for (const TopicLevel& level : kTopicLevels)
    if (level.kind == kind) return &level;
  return nullptr;
}

bool IsEmptyArea(const RectF& rect) {
  constexpr float kEmpty = 1.1920929e-7f;
  return rect.Width <= kEmpty || rect.Height <= kEmpty;
}

// The super-topic of a topic being detached, when it is on the page and
// is not itself among the topics being detached.
DGItem* DetachableSuper(const DGItem& topic, const DGPage& page) {
  DGItem* super = DGItem::LookUpShape(page, topic.GetMiscSheet().SuperLevel);
  return super && !super->IsSelFlag(DGItem::kSelCollected) ? super : nullptr;
}

// Takes the topic off its super-topic; a sub-topic becomes the main topic
// of a map of its own, laid out at once. Unites the changed area.
void DetachTopic(DGItem& topic, DGItem& super, DGItem* formerTop, DGPage& page, RectF& area) {
  DGItem* connector = topic.GetConnectorBtwSuper(&super);
  if (!connector) return;
  MergeRect(area, connector->GetOutline());
  if (DGOpeAssist::UndoActReady()) {
    DGOpeAssist::s_pUndoAction->AddChangedItem(&super, DGItem::kUndoHierarchy);
    DGOpeAssist::s_pUndoAction->AddBackupItem(&topic, UndoBpShape::kReplaced);
    DGOpeAssist::s_pUndoAction->AddDeleteItem(connector);
  }
  DGMiscSheet& misc = topic.GetMiscSheet();
  misc.SuperLevel = 0;
  if (misc.Layout == 0) misc.Layout = mmLytBalanced;
  super.RemoveSubShape(static_cast<int>(topic.GetID()));
  if (ShapeKinds::Of(topic) != ShapeKinds::kSubTopic) return;
  mmManager::ConvertTopic(page.GetDocument(), &topic, kMainTopicKind, formerTop, -1, false);
  MergeRect(area, topic.GetOutline());
  const RectF laidOut = mmManager::ReLayoutMindMap(&topic, false);
  if (!IsEmptyArea(laidOut)) MergeRect(area, laidOut);
}

}  // namespace

void mmManager::ConvertTopic(DGDocument* document, DGItem* topic, int kind, DGItem* parent, int /*siblingID*/,
                             bool noUndoAnalysis) {
  if (!topic || !document) return;
  DGVariant* topicCell = topic->GetUserSheet().GetByName("mmTopic", true);
  DGPage* page = document->GetActivePage();
  if (!topicCell || ShapeKinds::Of(*topic) == kind || !page) return;
  // A conversion that its caller did not record otherwise comes back with
  // the pending step's undo.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(topic, DGItem::kUndoFull);
  int themeLevel = parent ? parent->GetLevelIndex() + 1 : -1;
  std::vector<FValue*> cells;
  if (const TopicLevel* level = TopicLevelOf(kind)) {
    topic->GetMiscSheet().SetShapeType(kind);
    topicCell->Value.SetResultInt(level->topicCell);
    cells.push_back(&topicCell->Value);
    if (themeLevel == -1) themeLevel = level->themeLevel;
    DGVariant* bullet = topic->GetUserSheet().GetByName("mmBullet", true);
    if (bullet && kind == ShapeKinds::kCentralTopic) {
      bullet->Value.SetResultBool(false);  // a central topic carries no number
      cells.push_back(&bullet->Value);
    }
  }
  if (mmTheme* theme = page->GetMMTheme()) {
    theme->ApplyMMTheme(topic, themeLevel, nullptr);
    for (DGText* text : topic->GetTextSheet()) cells.push_back(&text->GetDGTextField());
  }
  if (!cells.empty()) DGOpeAssist::UpdateFormulaValueHS(topic, cells, false, noUndoAnalysis);
  topic->UpdateOutline(true);
}

RectF mmManager::Disconnect(DGItem* item) {
  RectF area;
  DGPage* page = item ? item->GetPage() : nullptr;
  if (!page) return area;
  std::vector<DGItem*> topics;
  item->GetObjectVector(topics);
  for (DGItem* topic : topics) topic->AddSelFlag(DGItem::kSelCollected, false);
  DGItem* formerTop = item->GetTopLvShape();
  for (DGItem* topic : topics) {
    // The rest of the map comes back before the topic leaves it, inside
    // the caller's step, so that nothing stays hidden behind a topic of
    // another map.
    if (topic->IsDriller()) MergeRect(area, DGLayout::StopDrillIn(topic));
    if (DGItem* super = DetachableSuper(*topic, *page)) DetachTopic(*topic, *super, formerTop, *page, area);
  }
  for (DGItem* topic : topics) topic->RemoveSelFlag(DGItem::kSelCollected, false);
  return area;
}
