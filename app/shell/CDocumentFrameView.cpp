/*
 * Ties an open document to its child frame and keeps the main frame's title and status bar in step
 * with it. OnCreate makes the frame and hands it to the base view; the later callbacks fetch it
 * again through GetFrame, and EditorView goes through it to the drawing view. While a document is
 * open, the title text comes from ShownName.
 */
#include "app/shell/CDocumentFrameView.h"

#include <algorithm>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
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
  auto* frame = dynamic_cast<CChildFrame*>(GetFrame());
  if (!frame) return;
  frame->SetTitle(ShownName());
  CMainFrame* main = CMainFrame::Get();
  // A document in the background can change its name or its "*" too; that must not replace the
  // active document's name.
  if (main && main->GetActiveChild() == frame) main->ShowDocumentName(ShownName());
}

wxString CDocumentFrameView::ShownName() const {
  const wxDocument* document = GetDocument();
  return document->GetUserReadableName() + (document->IsModified() ? "*" : "");
}

void CDocumentFrameView::OnActivateView(bool activate, wxView* /*activeView*/, wxView* /*deactiveView*/) {
  CMainFrame* main = CMainFrame::Get();
  if (!activate || !main) return;
  main->ShowDocumentName(ShownName());
  if (CEditorView* view = EditorView()) view->OnActivateView();
}

bool CDocumentFrameView::OnClose(bool deleteWindow) {
  // The base class has the document close itself, which may ask about unsaved changes; a refusal
  // must leave the drawing view attached.
  if (!wxView::OnClose(deleteWindow)) return false;
  if (CEditorView* view = EditorView()) view->SetEditorDoc(nullptr);
  if (CMainFrame* main = CMainFrame::Get(); main && IsLastDocument()) {
    main->ShowDocumentName(wxString());
    main->GetMainStatusBar()->ShowNoDocument();
    // Once the document's window is gone.
    main->CallAfter([main] { main->TakeKeyboardWithoutDocument(); });
  }
  return true;
}

bool CDocumentFrameView::IsLastDocument() const {
  const wxList& documents = GetDocumentManager()->GetDocuments();
  // The closing document is still in the list here and matches itself: one entry gives true, a
  // second document gives false.
  return std::all_of(documents.begin(), documents.end(),
                     [this](const wxObject* other) { return other == GetDocument(); });
}

void CDocumentFrameView::OnUpdate(wxView* /*sender*/, wxObject* /*hint*/) {
  if (CEditorView* view = EditorView()) view->OnInitialUpdate(CEditorView::Display::kWholeUnplacedPage);
}

CEditorView* CDocumentFrameView::EditorView() const {
  const auto* frame = dynamic_cast<CChildFrame*>(GetFrame());
  return frame ? frame->GetDocumentContent()->GetEditorView() : nullptr;
}
