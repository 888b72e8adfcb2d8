/*
 * Runs mind-map layout changes as undo steps. Opened starts the pending step, the change runs, and
 * FiledWhenChanged keeps or drops the step by the area the change returns. Numbering files its
 * step regardless, and the connector lock bypasses undo and marks the document modified instead.
 */
#include "model/layout/MindMapLayoutEdit.h"

#include <functional>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/DocConfig.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// The diagram family whose layout codes the direction sets.
constexpr int kMindMapFamily = 15;
// The page's numbering levels: none, every level.
constexpr int kNoNumbers = 0;
constexpr int kAllNumbers = -1;
// The layer of a page whose topics have connectors the lock applies to.
constexpr int kTopicLayer = 1;

// Opens the step; the page's own layout values come back with its undo
// when kept.
void Opened(DGPage& page, unsigned name, bool keepPageValues) {
  // Has to come before the change, so that BackPageDist still finds the old page values.
  DGOpeAssist::PreUndoAction(&page, StepNames::Load(name));
  if (keepPageValues && DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->BackPageDist();
}

// Files the pending step when the change touched an area; drops it
// otherwise.
RectF FiledWhenChanged(const RectF& area) {
  // The empty area is the only sign that nothing changed, so a change passed through here must
  // return a non-empty one whenever it altered something.
  if (area.IsEmptyArea())
    DGOpeAssist::ClearUndoAction();
  else
    DGOpeAssist::AddUndoAction();
  return area;
}

// The change comes as a function so that it runs after the step is opened; a ready-made area would
// mean it had run too early.
RectF Spacing(DGPage& page, const std::function<RectF()>& change) {
  Opened(page, TextIds::Steps::kMindMapSpacing, true);
  return FiledWhenChanged(change());
}

void SetPickLock(DGItem& connector, bool locked) {
  // Only the kLockSelect bit is touched; the connector's other locks stay.
  const unsigned word = connector.GetLockFlag();
  connector.SetLockFlag(locked ? word | DGProtectionSheetU::kLockSelect : word & ~DGProtectionSheetU::kLockSelect);
}

}  // namespace

namespace MindMapLayoutEdit {

RectF SetDirection(DGPage& page, DGItem& branch, int layout) {
  Opened(page, TextIds::Steps::kDirection, false);
  return FiledWhenChanged(branch.SetLayoutMode(layout, kMindMapFamily));
}

RectF SetConnectorStyle(DGPage& page, DGItem& branch, eFlexoStyle style) {
  Opened(page, TextIds::Steps::kLineStyle, false);
  return FiledWhenChanged(branch.SetFlexoStyle(style));
}

RectF ToggleNumbering(DGPage& page) {
  std::vector<DGItem*> tops;
  mmManager::mmGetTopShapes(tops, &page);
  Opened(page, TextIds::Steps::kNumbering, true);
  // Any level other than none, not just kAllNumbers, counts as numbered and is switched off.
  const int level = page.GetNumbLevel() != kNoNumbers ? kNoNumbers : kAllNumbers;
  RectF area;
  for (DGItem* top : tops) {
    // Bullets are updated before the layout, so that each map is arranged with its new text.
    MergeRect(area, mmManager::mmUpdateBullet(top, level));
    MergeRect(area, mmManager::ReLayoutMindMap(top, false));
  }
  page.SetNumbLevel(level);
  // Filed even when the area is empty, since the page's level has changed in any case.
  DGOpeAssist::AddUndoAction();
  return area;
}

RectF ChangeSpacing(DGPage& page, bool narrower, bool main) {
  return Spacing(page, [&] { return mmManager::mmChangeDistance(&page, narrower, main); });
}

RectF ResetSpacing(DGPage& page) {
  return Spacing(page, [&] { return mmManager::mmResetDistance(&page); });
}

void ToggleConnectorLock(DGDocument& document) {
  // A reference, so the flip writes straight into the document's settings.
  bool& locked = document.GetDocConfig().mmLockCon;
  locked = !locked;
  for (DGPage* page : document.GetPages()) {
    DGLayer* layer = page->GetLayerByIndex(kTopicLayer);
    // A page without this layer starts the loop at null and is passed over.
    for (DGObject* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNext()) {
      const DGItem* topic = child->ObjToItem();
      if (!topic || !ShapeKinds::IsMindMapTopic(*topic)) continue;
      std::vector<DGItem*> below;
      topic->GetSubShapes(below, false, true);
      // Each connector is set to the new state, not flipped, so meeting one again under another
      // topic changes nothing.
      for (DGItem* connector : below)
        if (connector->IsConnector()) SetPickLock(*connector, locked);
    }
  }
  document.SetModified(true);
}

}  // namespace MindMapLayoutEdit
