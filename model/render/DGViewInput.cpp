// The view's mouse, key and timer messages handed to the active tool of
// its tool host, in page units and with the tool's key-state word.
#include <algorithm>

#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/render/ViewTool.h"
#include "platform/core/MouseKeys.h"

using Gdiplus::Point;

// Turns window messages into calls on the active tool, and drops them when there is none. The
// mouse handlers convert the client point to page units and keep only the control, shift and left
// button flags. A left press takes the mouse capture; after a press, release or double click the
// state the tool is then in decides whether the capture ends, so ReleaseCaptureWhen has to run
// after the tool's handler.
unsigned DGView::ToolKeyState(unsigned mouseKeys) {
  unsigned keys = 0;
  if (mouseKeys & MK_CONTROL) keys |= kToolKeyControl;
  if (mouseKeys & MK_SHIFT) keys |= kToolKeyShift;
  if (mouseKeys & MK_LBUTTON) keys |= kToolKeyLeftButton;
  return keys;
}

// Without a tool, or with one that is inactive and so ignores the mouse,
// nothing would ever let the mouse go.
void DGView::ReleaseCaptureWhen(std::initializer_list<DGOperate_State> states) {
  const ViewTool* tool = GetActiveTool();
  if (!m_host) return;
  if (!tool || !tool->IsToolActive() ||
      std::find(states.begin(), states.end(), tool->GetOperateState()) != states.end())
    m_host->ReleaseCapture();
}

void DGView::OnLButtonDown(unsigned mouseKeys, Point client) {
  // Taken before the tool runs, so the check at the end can undo it at once if the tool stays
  // ready.
  if (m_host) m_host->SetCapture();
  if (ViewTool* tool = GetActiveTool()) tool->LButtonDown(ClientToPage(client), ToolKeyState(mouseKeys));
  ReleaseCaptureWhen({kOperateReady});
}

void DGView::OnLButtonUp(unsigned mouseKeys, Point client) {
  if (ViewTool* tool = GetActiveTool()) tool->LButtonUp(ClientToPage(client), ToolKeyState(mouseKeys));
  // Text editing also ends the capture here, though not after a press. An active tool in any other
  // state keeps the mouse beyond the button's release.
  ReleaseCaptureWhen({kOperateReady, kOperateTextEditing});
}

void DGView::OnMouseMove(unsigned mouseKeys, Point client) {
  if (ViewTool* tool = GetActiveTool()) tool->MouseMove(ClientToPage(client), ToolKeyState(mouseKeys));
}

void DGView::OnLButtonDblClk(unsigned mouseKeys, Point client) {
  if (ViewTool* tool = GetActiveTool()) tool->LButtonDblClk(ClientToPage(client), ToolKeyState(mouseKeys));
  ReleaseCaptureWhen({kOperateReady});
  // Goes straight to the host without raising the repaint level, so the page is redrawn only if
  // that was already pending; the overlay is drawn anew.
  InvalidateWindow(nullptr, false);
}

void DGView::OnRButtonDown(unsigned mouseKeys, Point client) {
  if (ViewTool* tool = GetActiveTool()) tool->RButtonDown(ClientToPage(client), ToolKeyState(mouseKeys));
}

void DGView::OnRButtonUp(unsigned mouseKeys, Point client) {
  if (ViewTool* tool = GetActiveTool()) tool->RButtonUp(ClientToPage(client), ToolKeyState(mouseKeys));
}

void DGView::OnToolKey(unsigned key, bool pressed) {
  if (ViewTool* tool = GetActiveTool())
    tool->KeyEvent(key, pressed ? ViewTool::kKeyPressed : ViewTool::kKeyReleased, 0);
}

bool DGView::IsToolTimer(unsigned id) {
  return id == ViewTool::kTimerFirst || id == ViewTool::kTimerSecond || id == ViewTool::kTimerClipBlink;
}

void DGView::OnToolTimer(unsigned id) {
  if (ViewTool* tool = GetActiveTool()) tool->OnTimer(id);
}

void DGView::UpdateCursor(DGCursor_Style style) {
  // An unchanged request leaves the remembered style alone, and a repeated style is not sent to
  // the host again.
  if (style == kCursorUnchanged || style == m_cursorStyle) return;
  m_cursorStyle = style;
  if (m_host) m_host->SetCursor(style);
}
