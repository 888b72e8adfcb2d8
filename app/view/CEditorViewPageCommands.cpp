// The commands that change the page list. The model's page steps call the
// page-tab callbacks back, so the tabs follow every step, its undo and its
// redo.
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"
#include "app/view/CRenamePageDlg.h"
#include "app/view/CResortPage.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/undo/ActionManager.h"
#include "model/undo/AddPageAction.h"
#include "model/undo/PageRenameAction.h"
#include "model/undo/RemovePageAction.h"

namespace {

// The page's own settings that a new page takes over: size, paper, unit,
// scale, grid and the rest, not its layers or shapes.
constexpr int kPageSetUp = 0x62;

}  // namespace

void CEditorView::AddPage() {
  if (!m_pEditorDoc) return;
  const int active = m_pEditorDoc->GetActivePageIndex();
  const int count = m_pEditorDoc->GetPagesCount();
  // A single page may still have the set-up a new document starts with;
  // the new page keeps the default one then.
  const DGPage* model = count >= 2 ? m_pEditorDoc->GetPageByIndex(active) : nullptr;
  const std::wstring name = LoadResString(TextIds::Shell::kPageName) + L"-" + std::to_wstring(count + 1);
  m_pEditorDoc->GetActionManager().DoAction(new AddPageAction(m_pEditorDoc, name, active + 1));
  DGPage* page = GetActivePage();
  if (!page) return;
  if (model && model != page) page->Assign(*model, kPageSetUp);
  CenterView();
  RefreshPageInfo(kRefreshPageSize);
}

void CEditorView::DuplicatePage(bool backgroundOnly) {
  DGPage* source = GetActivePage();
  if (!m_pEditorDoc || !source) return;
  AddPage();
  DGPage* copy = GetActivePage();
  if (copy == source) return;
  m_pEditorDoc->CopyPage(copy, source, backgroundOnly);
  ViewInvalidateClient(kRepaintPage, true, false);
}

// The step records the name before the change and is filed, not run.
void CEditorView::RenamePage() {
  if (!m_pEditorDoc || !m_pTabs) return;
  const int tab = m_pTabs->GetActiveTab();
  DGPage* page = m_pEditorDoc->GetPageByIndex(tab);
  if (!page) return;
  CRenamePageDlg dialog(this, m_pTabs->GetTabLabel(tab).ToStdWstring());
  if (dialog.ShowModal() != wxID_OK) return;
  ActionManager& steps = m_pEditorDoc->GetActionManager();
  steps.EmptyRedoStack();
  steps.AddUndoAction(new PageRenameAction(m_pEditorDoc, page));
  const std::wstring name = dialog.GetPageName();
  page->SetName(name);
  RenamePageLabel(tab, name);
  m_pEditorDoc->SetModified(true);
}

void CEditorView::ReorderPages() {
  if (!m_pEditorDoc || !m_pTabs) return;
  CResortPage dialog(this, *m_pTabs, *m_pEditorDoc);
  if (dialog.ShowModal() == wxID_OK) dialog.Apply();
}

void CEditorView::RemovePage() {
  if (!m_pEditorDoc || !m_pTabs || !CanChangePageList()) return;
  m_pEditorDoc->GetActionManager().DoAction(new RemovePageAction(m_pEditorDoc, m_pTabs->GetActiveTab()));
}
