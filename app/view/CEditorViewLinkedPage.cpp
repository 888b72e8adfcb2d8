// Copy to a linked page: the selection is copied onto a new page, which
// is shown scrolled to its middle; LinkedPageEdit places and links the
// copy.
#include <string>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/LinkedPageEdit.h"
#include "model/layout/mmManager.h"
#include "model/render/mmTheme.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGOpeAssist.h"

// Creating a linked page runs through the clipboard: the selection is copied, a page is appended
// and the copy pasted and placed on it. The source page and selected item are fetched first,
// because after the paste GetActiveObj is read as the pasted item. Without a pasted item, linking
// is skipped but the new page stays and is still scrolled.
void CEditorView::BindLinkedPageCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnCreateLinkedPage, this, CommandIds::kCreateLinkedPage);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateCreateLinkedPage, this, CommandIds::kCreateLinkedPage);
}

void CEditorView::OnCreateLinkedPage(wxCommandEvent&) {
  DGPage* source = m_pEditorDoc ? GetActivePage() : nullptr;
  DGItem* selected = source ? GetActiveObj() : nullptr;
  if (!selected) return;
  m_pEditorDoc->GetClipbdManager().Copy(this);
  // The number comes from the count before appending: a document of two pages gets "Page-3".
  DGPage* linked = m_pEditorDoc->AppendPage(L"Page-" + std::to_wstring(m_pEditorDoc->GetPagesCount() + 1));
  m_pEditorDoc->GetClipbdManager().Paste(this, 0);
  DGItem* pasted = GetActiveObj();
  if (pasted) {
    DGItem* central = LinkedPageEdit::PlaceCopy(*m_pEditorDoc, *source, *selected, *linked, *pasted);
    DGTool* tool = m_toolSet.GetActiveTool();
    if (central && tool) tool->SelectObject(central);
  }
  linked->ExtendPageBreaks();
  const Gdiplus::Size total = linked->GetPageTotalSize();
  const CRect client = DGView::GetClientRect();
  // Half the surplus on each axis centres the view: a total of 3000 by 2000 in a client area of
  // 1000 by 800 scrolls to 1000, 598.
  linked->SetScrollPoint({(total.Width - client.Width()) / 2, (total.Height - client.Height()) / 2 - 2});
  RefreshPageInfo(kRefreshZoom);
}

void CEditorView::OnUpdateCreateLinkedPage(wxUpdateUIEvent& event) { event.Enable(m_pEditorDoc && GetActiveObj()); }
