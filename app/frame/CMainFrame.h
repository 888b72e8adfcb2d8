#pragma once
// The program's main window: the ribbon at the top, the documents as tabs in
// the middle, docking panes around them and the status bar below. Views,
// documents and dialogs reach it through CMainFrame::Get and call the
// services below.
#include <wx/aui/aui.h>
#include <wx/docview.h>

class CEditorDoc;
class CMainStatusBar;
class CPropertyPane;
class DGPage;
class DGView;
class MousePositionEvent;
class wxRibbonBar;
class wxRibbonButtonBarEvent;

class CMainFrame : public wxDocParentFrameAny<wxAuiMDIParentFrame> {
 public:
  CMainFrame() = default;
  ~CMainFrame() override;

  // The application's main window; null while there is none.
  static CMainFrame* Get();

  // Creates the window with its ribbon, document tabs and status bar; false
  // when any part cannot be made.
  bool Create(wxDocManager* manager, const wxString& title);
  bool CreateRibbon();
  // The category of the insert commands; so far its panel of page commands.
  void AddInsertCategory();
  // Makes and places the application's status bar (CMainStatusBar).
  bool CreateStatusBar();
  // The toolkit's own, kept reachable without default arguments so that a
  // call without arguments means ours alone.
  wxStatusBar* CreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override {
    return wxFrame::CreateStatusBar(number, style, id, name);
  }

  // Undoes that many steps of the active document as one command, as its
  // choice in the undo button's list does.
  void Undo(int steps);

  // --- services ---
  // The document of the active document tab; null without one.
  CEditorDoc* GetActiveEditorDoc() const;
  // The drawing view of the active document; null without one.
  DGView* GetActiveEditorView() const;
  // The active page of the active document; null without one.
  DGPage* GetActivePage() const;
  // The window's title names the active document after the program:
  // "Quillo - drawing.dgdx"; the program alone for an empty name.
  void ShowDocumentName(const wxString& name);
  // The status bar's progress bar, shown at 0 or taken away, and its position.
  void ShowStatusProgress(bool show);
  void SetStatusProgress(int position);

  CMainStatusBar* GetMainStatusBar() const { return m_statusBar; }
  wxRibbonBar* GetRibbonBar() const { return m_ribbon; }
  // The docking panes gather around the document tabs here.
  wxAuiManager& GetPaneManager() { return m_paneManager; }
  // The shape-data pane, which follows the active view's active item.
  CPropertyPane* GetPropertyPane() const { return m_propertyPane; }

 private:
  // A ribbon button runs the command of its id, as a menu item would.
  void OnRibbonButton(wxRibbonButtonBarEvent& event);
  // The menu of the page commands under the add-page button.
  void OnPageMenu(wxRibbonButtonBarEvent& event);
  // The undo button's list of the active document's steps, newest first.
  void OnUndoList(wxRibbonButtonBarEvent& event);
  // The active document window gets the slider's zoom command.
  void OnZoomSlider(wxCommandEvent& event);
  // The active view's readouts go to the status bar.
  void OnZoomControls(wxCommandEvent& event);
  void OnPageInfo(wxCommandEvent& event);
  void OnMousePosition(MousePositionEvent& event);
  void OnActiveItem(wxCommandEvent& event);
  // Views of documents in other tabs may change too; only the active one
  // speaks for the status bar.
  bool IsFromActiveView(const wxEvent& event) const;

  wxAuiManager m_paneManager;
  // The program's name, the title without a document.
  wxString m_programTitle;
  wxRibbonBar* m_ribbon = nullptr;
  CMainStatusBar* m_statusBar = nullptr;
  CPropertyPane* m_propertyPane = nullptr;
};
