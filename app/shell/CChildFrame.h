#pragma once
// The window of one document: a tab of the main frame's document area, always
// filling it. Its content is the page-tab view with the document's drawing
// view; commands meant for the view (the zoom slider, the zoom and the edit
// commands) and for the page tabs and the page commands pass through the
// frame.
#include <wx/aui/aui.h>
#include <wx/docview.h>

class CMultipageManager;

class CChildFrame : public wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame> {
 public:
  // A tab of the parent for the document's view, titled with the document's name.
  CChildFrame(wxDocument* document, wxView* view, wxAuiMDIParentFrame* parent);

  // The window that shows the document.
  CMultipageManager* GetDocumentContent() const { return m_content; }

#ifdef __WXGTK__
  // The tab is a frame by class but a plain child widget in GTK, not a
  // GTK window: it is realized as a child window is, since the top-level
  // window's handling treats the widget as a GTK window (GTK warns).
  void GTKHandleRealized() override;
#endif

 private:
  CMultipageManager* CreateDocumentContent(wxDocument* document);
  void OnZoomSlider(wxCommandEvent& event);
  // As a click on the tab before or after the active one.
  void OnTurnPage(wxCommandEvent& event);
  // The page commands of the drawing view; those that need a second page
  // are disabled with one.
  void OnPageCommand(wxCommandEvent& event);
  void OnUpdatePageListCommand(wxUpdateUIEvent& event);
  // The commands and their states are the drawing view's first.
  void ToView(wxCommandEvent& event);

  CMultipageManager* m_content = nullptr;
};
