// The commands that change the page list, over PageListEdit: the dialogs,
// the new page's name and the view following the change.
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"
#include "app/view/CRenamePageDlg.h"
#include "app/view/CResortPage.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/PageListEdit.h"

void CEditorView::AddPage() {
  if (!m_pEditorDoc) return;
  const int count = m_pEditorDoc->GetPagesCount();
  // The number is the page count plus one, so a document with 3 pages gets a name ending in "-4".
  const std::wstring name = LoadResString(TextIds::Shell::kPageName) + L"-" + std::to_wstring(count + 1);
  if (!PageListEdit::AddPage(*m_pEditorDoc, name)) return;
  CenterView();
  RefreshPageInfo(kRefreshPageSize);
}

void CEditorView::DuplicatePage(bool backgroundOnly) {
  // Taken before AddPage, which moves the active page on to the new one.
  DGPage* source = GetActivePage();
  if (!m_pEditorDoc || !source) return;
  AddPage();
  DGPage* copy = GetActivePage();
  // AddPage returns nothing, so the active page tells the outcome: if it is still the source, no
  // page was added, and copying would put the page onto itself.
  if (copy == source) return;
  m_pEditorDoc->CopyPage(copy, source, backgroundOnly);
  ViewInvalidateClient(kRepaintPage, true, false);
}

void CEditorView::RenamePage() {
  if (!m_pEditorDoc || !m_pTabs) return;
  // The tab's place serves as the page's index too, so tabs and pages must stay in the same order.
  const int tab = m_pTabs->GetActiveTab();
  DGPage* page = m_pEditorDoc->GetPageByIndex(tab);
  if (!page) return;
  CRenamePageDlg dialog(this, m_pTabs->GetTabLabel(tab).ToStdWstring());
  if (dialog.ShowModal() != wxID_OK) return;
  const std::wstring name = dialog.GetPageName();
  PageListEdit::RenamePage(*m_pEditorDoc, *page, name);
  // The model holds the name and the tab its own label, so both are set.
  RenamePageLabel(tab, name);
}

void CEditorView::ReorderPages() {
  if (!m_pEditorDoc || !m_pTabs) return;
  CResortPage dialog(this, *m_pTabs, *m_pEditorDoc);
  // The new order reaches the document only through Apply, so cancelling changes nothing.
  if (dialog.ShowModal() == wxID_OK) dialog.Apply();
}

void CEditorView::RemovePage() {
  if (!m_pEditorDoc || !m_pTabs || !CanChangePageList()) return;
  PageListEdit::RemovePage(*m_pEditorDoc, m_pTabs->GetActiveTab());
}
