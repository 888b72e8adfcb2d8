// The arrow-key nudge: the selection moves by a step as one undo step,
// through the same detach and glue as a drag.
#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/RepaintArea.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::RectF;

void DGTool::KeyMoveShape(unsigned key, float dx, float dy) {
  DGItem* item = GetActiveObj();
  // A multiple selection lies on the tool set's page without being a child
  // of it.
  DGPage* page = item ? (item->GetPage() ? item->GetPage() : GetActivePage()) : nullptr;
  if (!page || !GetToolSet()) return;
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kMove);
  DGOpeAssist::MoveShape(item, dx, dy, false);
  PostMoveAction();
  DGOpeAssist::AddUndoAction();
  UpdateOperatingCpts(false);
  KeyEvent(key, 0, 0);
  RectF area = JoinedUnlessEmpty(DGOpeAssist::GetUnionDirtyRect(), DGConnectLine::GetAllJumpsRect(page));
  DGConnectLine::SpawnAllJumps(page);
  area = JoinedUnlessEmpty(area, DGConnectLine::GetAllJumpsRect(page));
  ToolInvalidateShapes(area, true, true);
  page->ExtendPageBreaks();
  // The buttons beside the nudged items follow them.
  GetToolSet()->UpdateFloatings();
}
