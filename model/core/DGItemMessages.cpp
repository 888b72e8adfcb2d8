// Change messages through the item tree. A message that enters an item from
// outside travels down its whole subtree and up its chain of groups to the
// layer; every item on the way refreshes its outline and alignment cells,
// children before parents. Deletion drops the item's glue records, and the
// part-removed messages keep a segment counter current.
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::RectF;

namespace {

bool IsConnectLine(const DGItem& item) {
  return item.GetObjectType() == eObjConnectLine || item.GetObjectType() == eObjFlexibleLine;
}

// The shapes pass leaves connectors out and the connectors pass everything
// else, so that connectors react after the shapes they are glued to.
bool FilteredOut(DGItem& item, int flags) {
  const bool leaf = item.GetFirstChild() == nullptr;
  if ((flags & kMsgShapesPass) && leaf && IsConnectLine(item)) return true;
  if (flags & kMsgConnectorsPass) return leaf ? !IsConnectLine(item) : !item.IncludeConnectLine();
  return false;
}

bool IsGenericMessage(DGMessage_Type msg) {
  switch (msg) {
    case eMsgMove:
    case eMsgRotate:
    case eMsgSize:
    case eMsgHandleResize:
    case eMsgGeneric:
    case eMsgDrawingImported:
    case eMsgTextEdit:
    case eMsgControlDrag:
    case eMsgCPointMoved:
    case eMsgFlipX:
    case eMsgFlipY:
    case eMsgSameSize:
      return true;
    default:
      return false;
  }
}

// The user row "SegAmout" counts the parts of an item; a removed part
// counts down unless the running operation is special, a restored part up.
void CountSegment(DGItem& item, bool removed) {
  DGVariant* row = item.GetUserSheet().GetByName("SegAmout", true);
  if (!row) return;
  DGView* view = item.GetDGView();
  const RectF old = item.GetOutline2(DGItem::kOutlinePainted);
  if (!removed)
    row->Value.SetResultDouble(row->Value.ResultDouble() + 1);
  else if (DGOpeAssist::s_nSpecialOpe == 0)
    row->Value.SetResultDouble(row->Value.ResultDouble() - 1);
  DGOpeAssist::UpdateFormulaValue(&item, row->Value, eMsgSize, true);
  item.UpdateOutline(true);
  RectF changed = old;
  MergeRect(changed, item.GetOutline2(DGItem::kOutlinePainted));
  if (view && !changed.IsEmptyArea()) view->ViewInvalidateShapes(changed, true, true, false);
}

}  // namespace

void DGItem::ProcessEvents(DGMessage_Type msg, int flags) {
  if (msg == eMsgPartRemoved || msg == eMsgPartRestored) CountSegment(*this, msg == eMsgPartRemoved);
  if (FilteredOut(*this, flags)) return;
  if (IsGenericMessage(msg)) {
    if (flags & kMsgFromChild) {
      UpdateOutline(false);
      CalcAlginment(true);
      NotifyParent(msg, flags);
    } else if (flags & kMsgFromParent) {
      NotifyChildren(msg, flags);
      UpdateOutline(false);
      CalcAlginment(true);
    } else {
      NotifyChildren(msg, flags | kMsgFromParent);
      UpdateOutline(false);
      CalcAlginment(true);
      NotifyParent(msg, flags | kMsgFromChild);
    }
  } else if (msg == eMsgDeleting) {
    NotifyChildren(msg, flags);
    if (DGPage* page = GetPage()) {
      page->RemoveConnect(GetID(), DGPage::kAnyPart);
      page->RemoveConnectTo(GetID(), DGPage::kAnyPart);
    }
  } else if (msg == eMsgRemoved) {
    UpdateOutline(false);
    CalcAlginment(true);
  }
}

void DGItem::NotifyParent(DGMessage_Type msg, int flags) {
  DGObject* parent = GetParent();
  if (!parent || parent->ObjToLayer()) return;
  if (DGItem* item = parent->ObjToItem()) item->ProcessEvents(msg, flags);
}
