// The page tabs, kept in step with the document's pages by the model. The
// status bar's page readout follows the page count here, and the active
// page at the refresh that follows each change of it.
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"

void CEditorView::SetActivePageLabel(int index) {
  if (m_pTabs) m_pTabs->SetActiveTab(index);
}

void CEditorView::RemovePageLabel(int index) {
  if (m_pTabs) m_pTabs->RemoveTab(index);
  UpdatePageInfo();
}

void CEditorView::RemoveAllPageLabel() {
  for (int index = GetPageLabelCount() - 1; index >= 0; --index) RemovePageLabel(index);
}

int CEditorView::GetPageLabelCount() const { return m_pTabs ? m_pTabs->GetTabsNum() : 0; }

void CEditorView::InsertPageLabel(int index, const std::wstring& name) {
  if (m_pTabs) m_pTabs->InsertTab(index, wxString(name));
  UpdatePageInfo();
}

void CEditorView::RenamePageLabel(int index, const std::wstring& name) {
  if (m_pTabs) m_pTabs->SetTabLabel(index, wxString(name));
}

// Every text is read before any is set: tab i shows what tab order[i] showed.
void CEditorView::ReOrderPageLabel(const std::vector<int>& order) {
  if (!m_pTabs || static_cast<int>(order.size()) != GetPageLabelCount()) return;
  std::vector<wxString> labels;
  for (int index = 0; index < GetPageLabelCount(); ++index) labels.push_back(m_pTabs->GetTabLabel(index));
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] >= 0 && order[i] < static_cast<int>(labels.size()))
      m_pTabs->SetTabLabel(static_cast<int>(i), labels[static_cast<size_t>(order[i])]);
}
