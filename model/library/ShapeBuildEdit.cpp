/*
 * Makes each edit of a library shape one undo step, recorded before the shape is touched. The
 * edits of a single shape hand the item to DGOpeAssist::AddAction. The deletion can span several
 * shapes, so it opens the step, backs the shapes up and closes the step itself.
 */
#include "model/library/ShapeBuildEdit.h"

#include <memory>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/library/LibShapeUtil.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::RectF;

namespace {

// The step kinds of a text block and of connection points added, which
// name themselves.
constexpr int kTextBlockStep = 73;
constexpr int kConnectionPointsStep = 28;

}  // namespace

namespace ShapeBuildEdit {

void AddTextBlock(DGItem& item) {
  DGOpeAssist::AddAction(&item, kTextBlockStep, L"");
  auto text = std::make_unique<DGText>(&item);
  // The factors 1 and 1 make the block as large as the shape, and 0.5 and 0.5 put it at the
  // centre.
  text->DefaultInit(item.GetTextSheet().GetValidID(), 1, 1, 0.5f, 0.5f, 0);
  DGText::AttachToItem(std::move(text), &item);
}

void AddConnectionPoints(DGItem& item) {
  DGOpeAssist::AddAction(&item, kConnectionPointsStep, L"");
  item.AutoSpawnCPoints(false);
}

RectF BindTextToControl(DGItem& item) {
  // Taken before the edit, since the new handle and text can change the outline.
  const RectF before = item.GetOutline2(DGItem::kOutlinePainted);
  DGOpeAssist::AddAction(&item, kTextBlockStep, L"");
  LibShapeUtil::AddCtrlText(&item);
  RectF dirty = item.GetOutline2(DGItem::kOutlinePainted);
  RectF::Union(dirty, dirty, before);
  return dirty;
}

// The points go from the last to the first.
void DeleteConnectionPoints(DGItem& item) {
  std::vector<DGItem*> items;
  item.GetObjectVector(items);
  DGOpeAssist::PreUndoAction(item.GetPage(), StepNames::Load(TextIds::Steps::kDeleteConnectionPoints));
  // With no step ready, nothing is deleted, so points cannot vanish without a way back.
  if (!DGOpeAssist::UndoActReady()) return;
  DGOpeAssist::s_pUndoAction->AddBackupItems(items, UndoBpShape::kReplaced);
  // Deleting from the end keeps the remaining indices valid: three points go as 2, 1, 0.
  for (DGItem* each : items)
    for (int point = each->GetCPointsSheet().GetCount() - 1; point >= 0; --point) each->DeleteCPoint(point);
  DGOpeAssist::AddUndoAction();
}

}  // namespace ShapeBuildEdit
