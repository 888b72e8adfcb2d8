// The outline numbers (bullets) of a mind-map branch: switched on or off
// by the topic's "mmBullet" cell and shown through its "mmBText" cell,
// whose formula the topic shape supplies.
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::RectF;

namespace {

constexpr int kBulletRefresh = -2;
constexpr int kBulletsOn = -1;
constexpr int kBulletsOff = 0;
constexpr int kFirstLevelBullets = 1;

FVariant* TopicUserCell(DGItem& topic, const char* name) {
  DGVariant* row = topic.GetUserSheet().GetByName(name, true);
  return row ? &row->Value : nullptr;
}

// What one pass does to the topics it meets: those whose bullet is `from`
// are handled; a switching pass turns it to the opposite.
struct BulletPass {
  bool from;
  bool switches;
};

// The number text re-evaluated after the switch. A switched topic, and a
// topic whose text changed, is recorded in the pending step with its state
// before: a topic without a number text keeps its switch only in the step.
// A changed text has the cells depending on its number updated. Unites the
// topic's outline before and after into `area`.
void UpdateBullet(DGItem& topic, BulletPass pass, RectF& area) {
  FVariant* shown = TopicUserCell(topic, "mmBullet");
  if (!shown || shown->ResultBool() != pass.from) return;
  FVariant* text = TopicUserCell(topic, "mmBText");
  const bool recorded = DGOpeAssist::UndoActReady();
  if (pass.switches && recorded) DGOpeAssist::s_pUndoAction->AddChangedItem(&topic, DGItem::kUndoFull);
  if (pass.switches) shown->SetResultBool(!pass.from);
  if (!text) return;
  const std::string before = text->ResultStringU8();
  text->Evaluate();
  const std::string after = text->ResultStringU8();
  if (before == after) return;
  MergeRect(area, topic.GetOutline());
  if (!pass.switches && recorded) {
    *text = before;
    DGOpeAssist::s_pUndoAction->AddChangedItem(&topic, DGItem::kUndoFull);
    *text = after;
  }
  std::vector<FValue*> cells{text};
  if (pass.switches) cells.push_back(shown);
  DGOpeAssist::UpdateFormulaValueHS(&topic, cells, true, false);
  topic.UpdateOutline(true);
  MergeRect(area, topic.GetOutline());
}

}  // namespace

RectF mmManager::mmUpdateBullet(DGItem* topic, int mode) {
  RectF area;
  if (!topic) return area;
  std::vector<DGItem*> branch;
  topic->GetmmSubShapes(branch, true, true, true);
  switch (mode) {
    case kBulletRefresh:
      for (DGItem* sub : branch) UpdateBullet(*sub, {true, false}, area);
      break;
    case kBulletsOn:
      for (DGItem* sub : branch) UpdateBullet(*sub, {false, true}, area);
      break;
    case kBulletsOff:
      for (DGItem* sub : branch) UpdateBullet(*sub, {true, true}, area);
      break;
    case kFirstLevelBullets: {
      std::vector<DGItem*> firstLevel;
      topic->GetmmSubShapes(firstLevel, false, true, true);
      for (DGItem* sub : firstLevel) UpdateBullet(*sub, {false, true}, area);
      for (DGItem* sub : branch)
        if (sub->GetMiscSheet().SuperLevel != static_cast<int>(topic->GetID())) UpdateBullet(*sub, {true, true}, area);
      break;
    }
    default:
      break;
  }
  return area;
}
