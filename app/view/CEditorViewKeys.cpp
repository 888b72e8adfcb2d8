// The keys of the drawing view while no text is edited: the arrows nudge
// the selection, Tab walks through the cells of a selected table or else
// the items of the active layer, Enter saves what a crop frame shows, F2
// edits the selected shape's text, and
// while the tool drags only Ctrl reaches it. Page coordinates are drawing pixels, so a nudge is the same
// at every zoom.
#include <wx/event.h>

#include "app/view/CEditorView.h"
#include "app/view/EditorKeys.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/core/MouseKeys.h"
#include "platform/richtext/CRichEditCtrl.h"

namespace {

constexpr float kNudgeStep = 1.0f;
constexpr float kShiftNudgeStep = 3.0f;
// The page with the tool's overlay.
constexpr unsigned kSelectionRepaint = 2;

// The item of the layer after the object, the first one after the last
// item or without an object of the layer.
DGItem* ItemAfter(const DGLayer& layer, DGObject* object) {
  DGObject* next = object && object->GetParent() == &layer ? object->GetNext() : nullptr;
  if (!next) next = layer.GetFirstChild();
  return next ? next->ObjToItem() : nullptr;
}

}  // namespace

void CEditorView::OnViewKeyDownOutsideEditor(wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  // A drag in progress keeps its shapes: only Ctrl, which changes what the
  // drag does, goes on.
  if (IsToolBusy()) {
    if (code == WXK_ESCAPE) CancelViewDrag();
    if (code == WXK_CONTROL) KeyToTool(event, true);
    return;
  }
  if (!GetActivePage()) {
    event.Skip();
    return;
  }
  if (code == WXK_TAB) {
    if (!TabInTable(event.ShiftDown())) SelectNextItem();
    return;
  }
  // Enter keeps what the crop frame shows as a picture file.
  if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && ActiveClipFrame()) {
    ClipView();
    return;
  }
  if (code == WXK_F2) {
    EditSelectedText();
    return;
  }
  if (ScrollOrTurnForKey(event)) return;
  if (IsArrowKey(code) && ArrowInTable(code, event.ShiftDown())) return;
  if (IsArrowKey(code)) {
    NudgeSelection(EditorKeyOf(code), event.ShiftDown() ? kShiftNudgeStep : kNudgeStep);
    return;
  }
  KeyToTool(event, true);
  event.Skip();
}

void CEditorView::EditSelectedText() {
  DGItem* item = GetActiveObj();
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!item || !tool || item->IsLockFlag(DGProtectionSheetU::kLockTextEdit)) return;
  DGText* block = item->GetTextSheet().GetAt(0);
  if (!block) return;
  tool->SelectText(block);
  block->StartEdit(true);
  OnChangeRichedit();
  Refresh(false);
}

void CEditorView::SelectNextItem() {
  DGTool* tool = m_toolSet.GetActiveTool();
  DGLayer* layer = GetActivePage()->GetActiveLayer();
  if (!tool || !layer) return;
  DGItem* selected = tool->GetActiveObj();
  if (DGMulSel* selection = selected ? selected->ObjToMultiSel() : nullptr) {
    selection->SwitchRefObj(true);
    RepaintWithOverlay(kSelectionRepaint);
    return;
  }
  DGItem* next = ItemAfter(*layer, selected);
  if (next && next != selected) tool->SelectObject(next);
  RepaintWithOverlay(kSelectionRepaint);
}

void CEditorView::NudgeSelection(unsigned key, float step) {
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!tool) return;
  const float dx = key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
  const float dy = key == VK_UP ? -step : key == VK_DOWN ? step : 0;
  tool->KeyMoveShape(key, dx, dy);
}
