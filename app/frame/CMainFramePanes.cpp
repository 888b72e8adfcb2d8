// The main frame's docking panes. Every pane but the ribbon and the
// documents is hidden at start, so none of them is made before something
// needs it: its command shows it, a document shows the library pane, a
// command hands it a file or a topic. Start-up then builds no window the
// first frame does not show. A pane not made yet has nothing to follow (the
// selection, the document): it reads where they stand when it is made.
#include <wx/aui/aui.h>

#include "app/frame/CFileRestorePane.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CManagePane.h"
#include "app/frame/CPropertyPane.h"
#include "app/frame/CSmartHelpPane.h"
#include "app/frame/PaneNames.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/shapesheet/CShapeSheetView.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "model/core/TextIds.h"
#include "model/render/DGView.h"

namespace {

// The library pane's first width: a column of icons with their names.
constexpr int kLibraryPaneWidth = 260;

}  // namespace

// Hidden before it joins, so that it never shows where the frame put it
// before the pane manager lays it out.
template <class Pane>
bool CMainFrame::MakeHiddenPane(Pane*& pane, const char* name, unsigned caption, wxAuiPaneInfo place) {
  if (pane) return false;
  pane = new Pane(this);
  pane->Hide();
  m_paneManager.AddPane(pane, place.Name(name).Caption(LoadResString(caption)).Hide());
  return true;
}

wxWindow* CMainFrame::MakePane(const wxString& name) {
  if (name == PaneNames::kProperties) return GetPropertyPane();
  if (name == PaneNames::kHelp) return GetHelpPane();
  if (name == PaneNames::kShapeSheet) return GetShapeSheet();
  if (name == PaneNames::kManage) return GetManagePane();
  if (name == PaneNames::kRestore) return GetRestorePane();
  if (name == PaneNames::kLibrary) return GetLibPane();
  return nullptr;
}

wxAuiPaneInfo& CMainFrame::GetPaneMade(const wxString& name) {
  MakePane(name);
  return m_paneManager.GetPane(name);
}

bool CMainFrame::IsPaneMade(const wxString& name) { return m_paneManager.GetPane(name).IsOk(); }

bool CMainFrame::IsPaneShown(const wxString& name) {
  const wxAuiPaneInfo& pane = m_paneManager.GetPane(name);
  return pane.IsOk() && pane.IsShown();
}

// Hidden, it still follows the selection, so made late it shows what the
// active view has selected, or no shape once a drawing is open.
CPropertyPane* CMainFrame::GetPropertyPane() {
  if (!MakeHiddenPane(m_propertyPane, PaneNames::kProperties, TextIds::Shell::kShapeDataPane,
                      wxAuiPaneInfo().Right().BestSize(260, 320)))
    return m_propertyPane;
  if (GetActiveEditorDoc()) m_propertyPane->ClearProperties();
  if (DGView* view = GetActiveEditorView()) m_propertyPane->UpdateProperties(view->GetActiveObj());
  return m_propertyPane;
}

// It follows the commands' topics while hidden too, so that it shows the
// last one when the user opens it; the first topic makes it.
CSmartHelpPane* CMainFrame::GetHelpPane() {
  MakeHiddenPane(m_helpPane, PaneNames::kHelp, TextIds::Shell::kContextHelpPane,
                 wxAuiPaneInfo().Right().BestSize(300, 200));
  return m_helpPane;
}

// Below the documents, wide enough for a block's columns. It shows the
// active item only once shown (OnTogglePane).
CShapeSheetView* CMainFrame::GetShapeSheet() {
  MakeHiddenPane(m_shapeSheet, PaneNames::kShapeSheet, TextIds::Shell::kShapeSheetPaneTitle,
                 wxAuiPaneInfo().Bottom().BestSize(800, 260));
  return m_shapeSheet;
}

CManagePane* CMainFrame::GetManagePane() {
  MakeHiddenPane(m_managePane, PaneNames::kManage, TextIds::Shell::kProjectPane,
                 wxAuiPaneInfo().Left().BestSize(240, 320));
  return m_managePane;
}

CFileRestorePane* CMainFrame::GetRestorePane() {
  MakeHiddenPane(m_restorePane, PaneNames::kRestore, TextIds::Shell::kRestorePane,
                 wxAuiPaneInfo().Left().BestSize(260, 200));
  return m_restorePane;
}

CLibPane* CMainFrame::GetLibPane() {
  if (!MakeHiddenPane(m_libPane, PaneNames::kLibrary, TextIds::Shell::kLibraryPaneTitle,
                      wxAuiPaneInfo().Left().BestSize(kLibraryPaneWidth, -1)))
    return m_libPane;
  m_libPane->SetActiveViewSource([this] { return dynamic_cast<CEditorView*>(GetActiveEditorView()); });
  return m_libPane;
}

void CMainFrame::OnPaneClose(wxAuiManagerEvent& event) {
  if (m_shapeSheet && event.GetPane() && event.GetPane()->window == m_shapeSheet) m_shapeSheet->ClearSheet();
  event.Skip();
}

void CMainFrame::ShowHelpTopic(const std::wstring& topic) {
  if (topic == m_shownHelpTopic) return;
  GetHelpPane()->ShowTopic(topic);
  m_shownHelpTopic = topic;
}

// The layout is redone only when a pane comes: redoing it unchanged would
// resize the document windows once more.
void CMainFrame::ShowStartPanes() {
  bool shown = false;
  const auto show = [this, &shown](const char* name, bool wanted) {
    if (!wanted) return;
    wxAuiPaneInfo& pane = GetPaneMade(name);
    if (!pane.IsOk() || pane.IsShown()) return;
    pane.Show();
    shown = true;
  };
  show(PaneNames::kManage, (m_nPaneVisible & kProjectPaneBit) != 0);
  show(PaneNames::kRestore, (m_nPaneVisible & kRestorePaneBit) != 0);
  show(PaneNames::kLibrary, true);
  if (shown) m_paneManager.Update();
}

void CMainFrame::OnActiveItem(wxCommandEvent& event) {
  if (!IsFromActiveView(event)) return;
  DGItem* item = GetActiveEditorView()->GetActiveObj();
  if (m_propertyPane) m_propertyPane->UpdateProperties(item);
  if (m_shapeSheet) m_shapeSheet->ReloadSheet(item);
}
