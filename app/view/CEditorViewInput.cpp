// The mouse and keys of the drawing view that the in-place editor does not
// take go to the model's view, which hands them to the active tool. The
// window holds the mouse while a tool drags.
#include "app/view/CEditorView.h"
#include "app/view/EditorKeys.h"
#include "app/view/PendingLibraryShape.h"
#include "model/tools/DGLineTool.h"
#include "platform/core/MouseKeys.h"
#include "platform/richtext/CRichEditCtrl.h"

namespace {

Gdiplus::Point ClientPoint(const wxMouseEvent& event) { return {event.GetX(), event.GetY()}; }

}  // namespace

unsigned CEditorView::MouseKeysOf(const wxMouseEvent& event) {
  unsigned keys = 0;
  if (event.LeftIsDown()) keys |= MK_LBUTTON;
  if (event.RightIsDown()) keys |= MK_RBUTTON;
  if (event.MiddleIsDown()) keys |= MK_MBUTTON;
  if (event.ShiftDown()) keys |= MK_SHIFT;
  if (event.ControlDown()) keys |= MK_CONTROL;
  return keys;
}

// A drag the view started already holds the button: a press is its own.
void CEditorView::LeftDownToTool(wxMouseEvent& event) {
  SetFocus();
  if (m_pEditorDoc && !IsViewDragRunning() && !PlacePendingShape(ClientPoint(event)))
    OnLButtonDown(MouseKeysOf(event), ClientPoint(event));
  event.Skip();
}

// While a pending shape is being dropped the mouse is the drop's.
// A library shape or guide dragged in from outside goes to the drop path.
void CEditorView::MotionToTool(wxMouseEvent& event) {
  if (!m_pEditorDoc || PendingLibraryShape::Program().placing) return;
  const Gdiplus::Point client = ClientPoint(event);
  if (DragPendingShape(client, MouseKeysOf(event)) || StartArmedGuideDrag(client)) return;
  OnMouseMove(MouseKeysOf(event), client);
}

void CEditorView::LeftUpToTool(wxMouseEvent& event) {
  if (m_pEditorDoc && !PendingLibraryShape::Program().placing && !DropViewDrag(ClientPoint(event))) {
    OnLButtonUp(MouseKeysOf(event), ClientPoint(event));
    RunPostClick();
    EndRelationshipLine();
  }
  event.Skip();
}

// One relationship is drawn per command: the pointer tool takes over.
void CEditorView::EndRelationshipLine() {
  const DGTool* tool = m_toolSet.GetActiveTool();
  if (tool && tool->GetToolsType() == eToolLine && tool->GetToolSubType() == DGLineTool::kSubRelationship)
    m_toolSet.SetActiveTool(eToolSelect);
}

void CEditorView::OnLeftDClick(wxMouseEvent& event) {
  // A double click inside the editor is the editor's.
  if (!ShownEditor() && m_pEditorDoc) {
    OnLButtonDblClk(MouseKeysOf(event), ClientPoint(event));
    Refresh(false);
  }
  event.Skip();
}

void CEditorView::OnRightDown(wxMouseEvent& event) {
  if (m_pEditorDoc) OnRButtonDown(MouseKeysOf(event), ClientPoint(event));
  event.Skip();
}

void CEditorView::KeyToTool(wxKeyEvent& event, bool pressed) {
  const unsigned key = EditorKeyOf(event.GetKeyCode());
  if (key != 0 && m_pEditorDoc) OnToolKey(key, pressed);
}

// Another window took the mouse (a menu, a dialog): the drag ends with the
// tool's next button release, as it would after a release outside.
void CEditorView::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) {}
