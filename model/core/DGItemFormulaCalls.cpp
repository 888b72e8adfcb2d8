// The item's operations that formula functions call: point conversions
// between the page and the item, hyperlinks and actions by row ID, texts
// placed afresh.
#include "model/core/DGItem.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;

PointF DGItem::_FToLocal(float x, float y) const {
  PointF p(x, y);
  if (GetObjectType() != eObjLayer) ToLocal(p);
  return p;
}

PointF DGItem::_FToWorld(float x, float y) const {
  PointF p(x, y);
  ToWorld(p);
  return p;
}

double DGItem::_FGoHyperlink(int id, bool check) {
  DGView* view = GetDGView();
  if (!view) return 0;
  const int row = m_hyperLinkSheet.GetIndexByID(id);
  if (row < 0) return 0;
  if (!check) view->DoHyperlink(this, row, -1);
  return 1;
}

double DGItem::_FDoAction(int id, bool check) {
  const int row = m_actionSheet.GetIndexByID(id);
  if (row < 0) return 0;
  if (!check) DGOpeAssist::ExecuteAction(this, row);
  return 1;
}

// The blocks' page rectangles are recomputed by text-block layout from the
// placement mark.
void DGItem::_ForceUpdateText() {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->_ForceUpdateText();
  for (DGText* block : m_textSheet) block->_FTxtTrans();
}
