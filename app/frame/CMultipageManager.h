#pragma once
// The page-tab view of a document window: one drawing view, framed by its
// rulers and with the colour bar below, above a tab control with one tab
// per page. The tabs are labels only; the same view
// shows under every tab, and a click on a tab makes its page the document's
// active page, which the view then shows.
#include <wx/frame.h>
#include <wx/panel.h>

class CEditorView;
class CPageTabCtrl;
class DGColorPane;
class DGRuler;
class DGDocument;

class CMultipageManager : public wxPanel {
 public:
  // The view shows the document and knows the child frame that holds it.
  CMultipageManager(wxWindow* parent, DGDocument* document, wxFrame* childFrame);

  CEditorView* GetEditorView() const { return m_pView; }
  CPageTabCtrl* GetTabCtrl() const { return m_pTabs; }
  DGRuler* GetRulers() const { return m_pRulers; }
  // The drawing with its rulers above the colour bar.
  DGColorPane* GetDrawingArea() const { return m_pDrawingArea; }

  // A click on tab index: that page becomes active. Negative indexes (no
  // tab hit) and the page already active change nothing.
  void OnClickTab(int index);
  // A double click on a tab renames the active page, which the first click
  // made that tab's.
  void OnDoubleClickTab(wxMouseEvent& event);

 private:
  // Over the tabs, not their scroll bar, the menu of the page commands.
  void OnTabsContextMenu(wxContextMenuEvent& event);

  DGColorPane* m_pDrawingArea = nullptr;
  DGRuler* m_pRulers = nullptr;
  CEditorView* m_pView = nullptr;
  CPageTabCtrl* m_pTabs = nullptr;
};
