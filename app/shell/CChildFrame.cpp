#include "app/shell/CChildFrame.h"

#include <wx/sizer.h>

#include "app/frame/CMultipageManager.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"

CChildFrame::CChildFrame(wxDocument* document, wxView* view, wxAuiMDIParentFrame* parent) {
  // Made here rather than by the base's constructor: a widget made inside a
  // shown parent is realized at once, and only from here does that reach
  // this class's handling.
  Create(document, view, parent, wxID_ANY, document->GetUserReadableName());
  m_content = CreateDocumentContent(document);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_content, 1, wxEXPAND);
  SetSizer(sizer);
  Bind(wxEVT_MENU, &CChildFrame::OnZoomSlider, this, CommandIds::kZoomSlider);
  for (const int id : {CommandIds::kPreviousPage, CommandIds::kNextPage})
    Bind(wxEVT_MENU, &CChildFrame::OnTurnPage, this, id);
  for (const int id : {CommandIds::kAddPage, CommandIds::kDuplicatePage, CommandIds::kDuplicatePageBackground,
                       CommandIds::kRenamePage, CommandIds::kRemovePage, CommandIds::kReorderPages})
    Bind(wxEVT_MENU, &CChildFrame::OnPageCommand, this, id);
  for (const int id : {CommandIds::kRemovePage, CommandIds::kReorderPages})
    Bind(wxEVT_UPDATE_UI, &CChildFrame::OnUpdatePageListCommand, this, id);
  // Every other command and its state go to the drawing view first: the
  // ribbon reaches its handlers by command id.
  Bind(wxEVT_MENU, &CChildFrame::ToView, this);
  Bind(wxEVT_UPDATE_UI, &CChildFrame::ToView, this);
}

#ifdef __WXGTK__
void CChildFrame::GTKHandleRealized() { wxWindowGTK::GTKHandleRealized(); }
#endif

CMultipageManager* CChildFrame::CreateDocumentContent(wxDocument* document) {
  return new CMultipageManager(this, dynamic_cast<CEditorDoc*>(document), this);
}

void CChildFrame::OnZoomSlider(wxCommandEvent& event) {
  if (CEditorView* view = m_content->GetEditorView()) view->OnZoomSlider(event.GetInt());
}

// Handled by the view alone, which does not send it back here; one it
// leaves goes on to the frames' own handlers.
void CChildFrame::ToView(wxCommandEvent& event) {
  CEditorView* view = m_content->GetEditorView();
  if (!view || !view->ProcessWindowEventLocally(event)) event.Skip();
}

void CChildFrame::OnTurnPage(wxCommandEvent& event) {
  const DGDocument* document = m_content->GetEditorView()->GetEditorDoc();
  if (!document) return;
  const int step = event.GetId() == CommandIds::kNextPage ? 1 : -1;
  m_content->OnClickTab(document->GetActivePageIndex() + step);
}

void CChildFrame::OnPageCommand(wxCommandEvent& event) {
  CEditorView* view = m_content->GetEditorView();
  switch (event.GetId()) {
    case CommandIds::kAddPage:
      view->AddPage();
      break;
    case CommandIds::kDuplicatePage:
    case CommandIds::kDuplicatePageBackground:
      view->DuplicatePage(event.GetId() == CommandIds::kDuplicatePageBackground);
      break;
    case CommandIds::kRenamePage:
      view->RenamePage();
      break;
    case CommandIds::kRemovePage:
      view->RemovePage();
      break;
    case CommandIds::kReorderPages:
      view->ReorderPages();
      break;
  }
}

void CChildFrame::OnUpdatePageListCommand(wxUpdateUIEvent& event) {
  event.Enable(m_content->GetEditorView()->CanChangePageList());
}
