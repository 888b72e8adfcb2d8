// The keys that move the view over the drawing: the arrows scroll a line
// while nothing is selected or Ctrl is held, Page Up and Page Down scroll a
// page, Home and End go to the drawing's corners. While the frame fills the
// screen the page keys turn the document's pages instead, each fitted into
// the window.
#include <wx/toplevel.h>

#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/tools/DGTool.h"

namespace {

// A clipping frame is a tool's aid, not a selected shape.
bool HoldsShapes(const DGItem* selected) { return selected && selected->GetObjectType() != eObjClip; }

}  // namespace

bool CEditorView::IsFullScreenShown() const {
  const auto* top = dynamic_cast<const wxTopLevelWindow*>(wxGetTopLevelParent(const_cast<CEditorView*>(this)));
  return top && top->IsFullScreen();
}

void CEditorView::TurnToPage(int index) {
  if (!m_pEditorDoc) return;
  m_pEditorDoc->SetActivePageIndex(index);
  FitPage();
  RefreshPageInfo(0);
  Refresh(true);
}

bool CEditorView::ScrollOrTurnForKey(const wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  const bool pageKey = code == WXK_PAGEUP || code == WXK_PAGEDOWN || code == WXK_HOME || code == WXK_END;
  if (pageKey && IsFullScreenShown() && m_pEditorDoc) {
    const int current = m_pEditorDoc->GetActivePageIndex();
    const int last = m_pEditorDoc->GetPagesCount() - 1;
    const int target = code == WXK_PAGEUP     ? current - 1
                       : code == WXK_PAGEDOWN ? current + 1
                       : code == WXK_END      ? last
                                              : 0;
    TurnToPage(target);
    return true;
  }
  const bool shapes = HoldsShapes(m_toolSet.GetActiveObj());
  switch (code) {
    case WXK_PAGEUP:
      ScrollStep(wxVERTICAL, wxEVT_SCROLLWIN_PAGEUP);
      return true;
    case WXK_PAGEDOWN:
      ScrollStep(wxVERTICAL, wxEVT_SCROLLWIN_PAGEDOWN);
      return true;
    case WXK_HOME:
    case WXK_END:
      if (shapes) return false;
      ScrollStep(wxVERTICAL, code == WXK_HOME ? wxEVT_SCROLLWIN_TOP : wxEVT_SCROLLWIN_BOTTOM);
      ScrollStep(wxHORIZONTAL, code == WXK_HOME ? wxEVT_SCROLLWIN_TOP : wxEVT_SCROLLWIN_BOTTOM);
      return true;
    default:
      break;
  }
  if (m_toolSet.GetActiveObj() && !event.ControlDown()) return false;
  switch (code) {
    case WXK_LEFT:
    case WXK_RIGHT:
      ScrollStep(wxHORIZONTAL, code == WXK_LEFT ? wxEVT_SCROLLWIN_LINEUP : wxEVT_SCROLLWIN_LINEDOWN);
      return true;
    case WXK_UP:
    case WXK_DOWN:
      ScrollStep(wxVERTICAL, code == WXK_UP ? wxEVT_SCROLLWIN_LINEUP : wxEVT_SCROLLWIN_LINEDOWN);
      return true;
    default:
      return false;
  }
}
