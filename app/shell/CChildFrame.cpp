#include "app/shell/CChildFrame.h"

#include <wx/panel.h>
#include <wx/sizer.h>

CChildFrame::CChildFrame(wxDocument* document, wxView* view, wxAuiMDIParentFrame* parent)
    : wxDocChildFrameAny(document, view, parent, wxID_ANY, document->GetUserReadableName()) {
  m_content = CreateDocumentContent();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_content, 1, wxEXPAND);
  SetSizer(sizer);
}

wxWindow* CChildFrame::CreateDocumentContent() { return new wxPanel(this); }
