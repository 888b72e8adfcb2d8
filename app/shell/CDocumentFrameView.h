#pragma once
// The toolkit's view of a document: it makes the document's child frame when
// the document opens and goes with it when the document closes. What the
// frame shows is the child frame's content, not this object.
#include <wx/docview.h>

class CEditorView;

class CDocumentFrameView : public wxView {
 public:
  bool OnCreate(wxDocument* document, long flags) override;
  // The content window paints itself.
  void OnDraw(wxDC* dc) override;
  // Keeps the child frame's tab title, and the main window's title while
  // the document is the active one, in step with the document's name and
  // its unsaved changes (the toolkit calls it also when these come or go).
  void OnChangeFilename() override;
  // A document read after its window was made is shown anew: tabs, active
  // page, scroll sizes, and its active page whole unless its file kept the
  // page's place.
  void OnUpdate(wxView* sender, wxObject* hint) override;
  // The main window's title names the active document; its status bar
  // shows the page and zoom of that document's drawing view, and the
  // pan-and-zoom overview turns to that view.
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  // The document is deleted before its frame, which the toolkit destroys
  // later: the drawing view lets go of the document first. When the last
  // document closes, the main window's title names the program alone and
  // its status bar shows no page and no zoom.
  bool OnClose(bool deleteWindow) override;

 private:
  // The drawing view in the document's frame; null without a frame.
  CEditorView* EditorView() const;
  // The document's name, marked with "*" while it has unsaved changes.
  wxString ShownName() const;
  // No other document is open.
  bool IsLastDocument() const;

  wxDECLARE_DYNAMIC_CLASS(CDocumentFrameView);
};
