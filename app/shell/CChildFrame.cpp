#include "app/shell/CChildFrame.h"

#include <wx/sizer.h>

#include <utility>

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
  for (const int id : {CommandIds::kEditUndo, CommandIds::kEditRedo, CommandIds::kEditCut, CommandIds::kEditCopy,
                       CommandIds::kEditPaste, CommandIds::kEditDuplicate, CommandIds::kEditDelete}) {
    Bind(wxEVT_MENU, &CChildFrame::ToView, this, id);
    Bind(wxEVT_UPDATE_UI, &CChildFrame::ToView, this, id);
  }
  // The view's zoom, arrange, unit, selection and utility commands.
  for (const auto& [first, last] : {std::pair{CommandIds::kDistributeGallery, CommandIds::kLockLast},
                                    std::pair{CommandIds::kPageUnitFirst, CommandIds::kPageUnitLast},
                                    std::pair{CommandIds::kZoomDialog, CommandIds::kZoomToDrawing},
                                    std::pair{CommandIds::kSelectAllLines, CommandIds::kSelectAllShapes},
                                    std::pair{CommandIds::kCenterDrawing, CommandIds::kCenterDrawing},
                                    std::pair{CommandIds::kReplaceText, CommandIds::kReplaceText},
                                    std::pair{CommandIds::kCompressFile, CommandIds::kCompressFile},
                                    std::pair{CommandIds::kPaperGallery, CommandIds::kPaperGallery},
                                    std::pair{CommandIds::kOrientationGallery, CommandIds::kOrientationGallery},
                                    std::pair{CommandIds::kAxesHorizontalNoColor, CommandIds::kAxesVerticalNoColor}}) {
    Bind(wxEVT_MENU, &CChildFrame::ToView, this, first, last);
    Bind(wxEVT_UPDATE_UI, &CChildFrame::ToView, this, first, last);
  }
  // The view's drawing tools and display switches.
  for (const int id :
       {CommandIds::kSelectTool, CommandIds::kMultipleSelectTool, CommandIds::kSelectAllTool,
        CommandIds::kStraightConnectorTool, CommandIds::kRightAngleConnectorTool, CommandIds::kCurvedConnectorTool,
        CommandIds::kConnectionPointTool, CommandIds::kRectangleTool, CommandIds::kEllipseTool, CommandIds::kLineTool,
        CommandIds::kCurveTool, CommandIds::kCropTool, CommandIds::kViewRuler, CommandIds::kViewGrid,
        CommandIds::kViewGuides, CommandIds::kSnapToggle, CommandIds::kViewPageBreaks, CommandIds::kViewFloatButtons}) {
    Bind(wxEVT_MENU, &CChildFrame::ToView, this, id);
    Bind(wxEVT_UPDATE_UI, &CChildFrame::ToView, this, id);
  }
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

// Handled by the view alone: an event it leaves does not come back here.
void CChildFrame::ToView(wxCommandEvent& event) {
  if (CEditorView* view = m_content->GetEditorView()) view->ProcessWindowEventLocally(event);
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
