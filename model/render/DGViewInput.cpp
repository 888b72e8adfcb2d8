// The view's mouse, key and timer messages handed to the active tool of
// its tool set, in page units and with the tool's key-state word.
#include <algorithm>

#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/MouseKeys.h"

using Gdiplus::Point;

unsigned DGView::ToolKeyState(unsigned mouseKeys) {
  unsigned keys = 0;
  if (mouseKeys & MK_CONTROL) keys |= kToolKeyControl;
  if (mouseKeys & MK_SHIFT) keys |= kToolKeyShift;
  if (mouseKeys & MK_LBUTTON) keys |= kToolKeyLeftButton;
  return keys;
}

DGTool* DGView::ActiveTool() {
  DGToolSet* tools = GetToolSet();
  return tools ? tools->GetActiveTool() : nullptr;
}

// Without a tool, or with one that is inactive and so ignores the mouse,
// nothing would ever let the mouse go.
void DGView::ReleaseCaptureWhen(std::initializer_list<DGOperate_State> states) {
  const DGTool* tool = ActiveTool();
  if (!m_host) return;
  if (!tool || !tool->IsToolActive() ||
      std::find(states.begin(), states.end(), tool->GetOperateState()) != states.end())
    m_host->ReleaseCapture();
}

void DGView::OnLButtonDown(unsigned mouseKeys, Point client) {
  if (m_host) m_host->SetCapture();
  if (DGTool* tool = ActiveTool()) tool->LButtonDown(ClientToPage(client), ToolKeyState(mouseKeys));
  ReleaseCaptureWhen({kOperateReady});
}

void DGView::OnLButtonUp(unsigned mouseKeys, Point client) {
  if (DGTool* tool = ActiveTool()) tool->LButtonUp(ClientToPage(client), ToolKeyState(mouseKeys));
  ReleaseCaptureWhen({kOperateReady, kOperateTextEditing});
}

void DGView::OnMouseMove(unsigned mouseKeys, Point client) {
  if (DGTool* tool = ActiveTool()) tool->MouseMove(ClientToPage(client), ToolKeyState(mouseKeys));
}

void DGView::OnLButtonDblClk(unsigned mouseKeys, Point client) {
  if (DGTool* tool = ActiveTool()) tool->LButtonDblClk(ClientToPage(client), ToolKeyState(mouseKeys));
  ReleaseCaptureWhen({kOperateReady});
  InvalidateWindow(nullptr, false);
}

void DGView::OnRButtonDown(unsigned mouseKeys, Point client) {
  if (DGTool* tool = ActiveTool()) tool->RButtonDown(ClientToPage(client), ToolKeyState(mouseKeys));
}

void DGView::OnRButtonUp(unsigned mouseKeys, Point client) {
  if (DGTool* tool = ActiveTool()) tool->RButtonUp(ClientToPage(client), ToolKeyState(mouseKeys));
}

void DGView::OnToolKey(unsigned key, bool pressed) {
  if (DGTool* tool = ActiveTool()) tool->KeyEvent(key, pressed ? DGTool::kKeyPressed : DGTool::kKeyReleased, 0);
}

bool DGView::IsToolTimer(unsigned id) {
  return id == DGTool::kTimerFirst || id == DGTool::kTimerSecond || id == DGTool::kTimerClipBlink;
}

void DGView::OnToolTimer(unsigned id) {
  if (DGTool* tool = ActiveTool()) tool->OnTimer(id);
}

void DGView::UpdateCursor(DGCursor_Style style) {
  if (style == kCursorUnchanged || style == m_cursorStyle) return;
  m_cursorStyle = style;
  if (m_host) m_host->SetCursor(style);
}
