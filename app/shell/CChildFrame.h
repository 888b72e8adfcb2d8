#pragma once
// The window of one document: a tab of the main frame's document area, always
// filling it. Its content, the document's pages and drawing, is made in one
// place, CreateDocumentContent.
#include <wx/aui/aui.h>
#include <wx/docview.h>

class CChildFrame : public wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame> {
 public:
  // A tab of the parent for the document's view, titled with the document's name.
  CChildFrame(wxDocument* document, wxView* view, wxAuiMDIParentFrame* parent);

  // The window that shows the document.
  wxWindow* GetDocumentContent() const { return m_content; }

 private:
  wxWindow* CreateDocumentContent();

  wxWindow* m_content = nullptr;
};
