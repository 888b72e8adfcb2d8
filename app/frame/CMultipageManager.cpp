/*
 * Joins one drawing view to a strip of page tabs and turns tab events into document changes. The
 * constructor takes the rulers and the view from the drawing area, builds the tabs and connects
 * their handlers, then starts the view. A click only sets the document's active page, and renaming
 * is left to the view.
 */
#include "app/frame/CMultipageManager.h"

#include <wx/sizer.h>

#include "app/frame/CMainFrame.h"
#include "app/frame/PageCommandMenu.h"
#include "app/view/CColorPaneView.h"
#include "app/view/CEditorView.h"
#include "app/view/CPageTabCtrl.h"
#include "app/view/DGColorPane.h"
#include "app/view/ruler/DGRuler.h"
#include "model/document/DGDocument.h"
#include "model/undo/ActionManager.h"

CMultipageManager::CMultipageManager(wxWindow* parent, DGDocument* document, wxFrame* childFrame)
    : wxPanel(parent, wxID_ANY) {
  m_pDrawingArea = new DGColorPane(this);
  m_pRulers = m_pDrawingArea->GetRulers();
  m_pView = m_pRulers->GetView();
  // The colour bar colours the selection of whichever drawing is active.
  m_pDrawingArea->GetColorBar()->SetViewSource([] {
    // Looked up at each call, so the bar follows a change of active drawing; with no frame or no
    // active view the source gives null.
    const CMainFrame* frame = CMainFrame::Get();
    return frame ? dynamic_cast<CEditorView*>(frame->GetActiveEditorView()) : nullptr;
  });
  m_pTabs = new CPageTabCtrl(this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_pDrawingArea, 1, wxEXPAND);
  sizer->Add(m_pTabs, 0, wxEXPAND);
  SetSizer(sizer);
  m_pTabs->InsertTab(0, "Page 1");
  m_pTabs->SetActiveTab(0);
  m_pTabs->SetClickHandler([this](int index) { OnClickTab(index); });
  m_pTabs->Bind(wxEVT_LEFT_DCLICK, &CMultipageManager::OnDoubleClickTab, this);
  m_pTabs->Bind(wxEVT_CONTEXT_MENU, &CMultipageManager::OnTabsContextMenu, this);
  // The view gets its tabs, document and frame before OnInitialUpdate starts it.
  m_pView->SetPageTabCtrl(m_pTabs);
  m_pView->SetEditorDoc(document);
  m_pView->SetChildFrame(childFrame);
  m_pView->OnInitialUpdate();
}

void CMultipageManager::OnDoubleClickTab(wxMouseEvent& event) {
  if (m_pTabs->TabFromPoint(event.GetPosition()) >= 0) m_pView->RenamePage();
}

void CMultipageManager::OnTabsContextMenu(wxContextMenuEvent& event) {
  // Context menu events travel up from child windows, so one raised on a child of the tabs also
  // arrives here.
  if (event.GetEventObject() != m_pTabs) return;
  wxMenu menu;
  AppendPageCommands(menu, *m_pTabs);
  m_pTabs->PopupMenu(&menu);
}

// Turning to another page is no edit: undo after it undoes the last edit,
// which shows that edit's page again.
void CMultipageManager::OnClickTab(int index) {
  DGDocument* document = m_pView->GetEditorDoc();
  if (index < 0 || !document || index == document->GetActivePageIndex()) return;
  document->SetActivePageIndex(index);
}
