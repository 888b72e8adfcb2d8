#include "app/shell/CDocumentFrameView.h"

#include "app/frame/CMainFrame.h"
#include "app/frame/CMultipageManager.h"
#include "app/shell/CChildFrame.h"
#include "app/view/CEditorView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDocumentFrameView, wxView);

bool CDocumentFrameView::OnCreate(wxDocument* document, long /*flags*/) {
  CMainFrame* mainFrame = CMainFrame::Get();
  if (!mainFrame) return false;
  auto* frame = new CChildFrame(document, this, mainFrame);
  SetFrame(frame);
  frame->Show();
  frame->Activate();
  return true;
}

void CDocumentFrameView::OnDraw(wxDC* /*dc*/) {}

void CDocumentFrameView::OnChangeFilename() {
  wxView::OnChangeFilename();
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame())) frame->SetTitle(GetDocument()->GetUserReadableName());
}

bool CDocumentFrameView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()))
    if (CEditorView* view = frame->GetDocumentContent()->GetEditorView()) view->SetEditorDoc(nullptr);
  return true;
}

void CDocumentFrameView::OnUpdate(wxView* /*sender*/, wxObject* /*hint*/) {
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()))
    if (CEditorView* view = frame->GetDocumentContent()->GetEditorView()) view->OnInitialUpdate();
}
