/*
 * Tries ExtendPageBreaks first; only when it returns false does one start, update and finish
 * sequence run.
 */
#include "model/tools/FollowPageSize.h"

#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGOpeAssist.h"

bool FollowPageSize(DGPage& page) {
  if (page.ExtendPageBreaks()) return false;
  DGOpeAssist::StartOperator(&page, eMsgSize, true);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  return true;
}
