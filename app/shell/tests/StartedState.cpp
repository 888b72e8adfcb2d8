/*
 * Takes a snapshot of the running program, brings the program back to it and names what still
 * differs. Of() copies the settings, registry and layout as values but keeps documents, recent
 * files and themes as counts. PutBack() therefore closes or empties those it handles and writes
 * the values back, while parts such as the appearance and the project items are only compared. A
 * second Of() after PutBack(), checked with DifferencesFrom(), shows what the reset missed. All of
 * it works on the one global program, which must be running.
 */
#include "app/shell/tests/StartedState.h"

#include <wx/docview.h>
#include <wx/ribbon/bar.h>
#include <wx/toplevel.h>

#include <sstream>
#include <tuple>

#include "app/frame/CMainFrame.h"
#include "app/frame/CManagePane.h"
#include "app/frame/PaneNames.h"
#include "app/frame/RibbonKeyTipMode.h"
#include "app/panes/library/CLibPane.h"
#include "app/shell/CDGDocManager.h"
#include "app/testing/EventPump.h"
#include "base/XmlPrinter.h"
#include "model/document/settings/Config.h"

namespace {

// Turns the settings into text, so that two states can be compared in everything SaveTo() writes.
// The document owns the nodes' memory and must live until the text is printed.
std::string SettingsText(Config settings) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Settings");
  document.append_node(root);
  settings.SaveTo(root);
  return PrintXml(document, true);
}

// Compares tuples of references to the listed fields. A field added to Appearance is compared only
// once it is listed here.
bool SameAppearance(const CEditorApp::Appearance& one, const CEditorApp::Appearance& other) {
  const auto values = [](const CEditorApp::Appearance& look) {
    return std::tie(look.ShowFloaty, look.ShowDevTab, look.ApplicationLook, look.ShowToolTips, look.ShowKeyTips,
                    look.bShowToolTipDescr, look.IsRTL, look.LookColor);
  };
  return values(one) == values(other);
}

// The cast is unchecked: the program's manager has to exist and be a CDGDocManager.
CDGDocManager& ProgramDocuments() { return *static_cast<CDGDocManager*>(wxDocManager::GetDocumentManager()); }

// The windows a test left shown beside the frame are hidden: the frame
// keeps some (the zoom window, modeless dialogs) to show them again, and
// destroys them with itself.
void HideOtherWindows(const CMainFrame& frame) {
  for (wxWindow* window : wxTopLevelWindows)
    if (window != &frame && window->IsShown()) window->Hide();
}

void CloseDocuments() {
  // With the changed mark cleared, closing has no reason to ask about saving.
  for (wxDocument* document : ProgramDocuments().GetDocumentsVector()) document->Modify(false);
  ProgramDocuments().CloseDocuments(true);
}

// The tabs opened after start, unless a library with changes keeps its tab.
void CloseLibraryTabs(CLibPane& pane, int tabsAtStart) {
  // Closes from the end, so the tabs of the start keep their indexes: with 2 at start and 4 open,
  // 3 goes and then 2. A tab that refuses ends the loop, which would otherwise never finish.
  while (pane.GetTabCount() > tabsAtStart)
    if (!pane.CloseLibraryTab(pane.GetTabCount() - 1)) return;
}

// Empties both lists instead of restoring them, so the counts match again only if the program
// started with none.
void ForgetRecentFiles() {
  wxFileHistory& history = *ProgramDocuments().GetFileHistory();
  while (history.GetCount() > 0) history.RemoveFileFromHistory(0);
  // Walks a copy, because unpinning changes the list itself.
  for (const std::wstring& pinned : std::vector<std::wstring>(ProgramDocuments().GetPinnedFiles()))
    ProgramDocuments().SetPinned(pinned, false);
}

}  // namespace

StartedState StartedState::Of(CMainFrame& frame) {
  StartedState state;
  state.settings = GetGlobalConfig();
  state.settingsText = SettingsText(state.settings);
  state.registry = CEditorApp::Get()->GetRegistry();
  state.appearance = CEditorApp::Get()->GetAppearance();
  // Every pane made, so that a pane a test made first does not differ.
  for (const char* name : PaneNames::kMadeWhenNeeded) frame.GetPaneMade(name);
  state.panes = frame.GetPaneManager().SavePerspective();
  wxRibbonBar& ribbon = *frame.GetRibbonBar();
  state.ribbonTab = ribbon.GetActivePage();
  state.ribbonPanels = ribbon.ArePanelsShown();
  // Position n stands for ribbon page n; PutRibbonBack() relies on this.
  for (size_t n = 0; n < ribbon.GetPageCount(); ++n) state.ribbonTabsShown.push_back(ribbon.IsPageShown(n));
  state.frameRect = frame.GetRect();
  state.maximized = frame.IsMaximized();
  state.fullScreen = frame.IsFullScreen();
  state.backStage = frame.IsBackStageShown();
  state.keyTips = frame.GetKeyTips().IsShown();
  state.documents = ProgramDocuments().GetDocumentsVector().size();
  state.recentFiles = ProgramDocuments().GetRecentFiles().size();
  state.pinnedFiles = ProgramDocuments().GetPinnedFiles().size();
  state.themes = static_cast<size_t>(frame.GetThemes().GetCount());
  state.libraryTabs = frame.GetLibPane()->GetTabCount();
  state.projectItems = frame.GetManagePane()->GetItems().size();
  // Notes which windows exist, not whether they are visible; hiding one does not change its flag.
  state.windowsMade = {frame.GetZoomPanPopup() != nullptr, frame.GetUpdateNotice() != nullptr,
                       frame.GetProgressDialog() != nullptr};
  for (const wxWindow* window : wxTopLevelWindows)
    if (window != &frame && window->IsShown())
      state.otherWindowsShown.push_back(window->GetClassInfo()->GetClassName());
  return state;
}

// The order matters: what covers the frame goes first, then the documents, and the stored values
// are written only when closing can no longer change them.
void StartedState::PutBack(CMainFrame& frame) const {
  if (frame.GetKeyTips().IsShown()) frame.GetKeyTips().End();
  HideOtherWindows(frame);
  if (frame.IsFullScreen()) frame.ShowFullScreen(false);
  CloseDocuments();
  // Document windows go through the event loop, so it is run until the list is empty.
  QuilloGuiTest::PumpEventsUntil([] { return ProgramDocuments().GetDocumentsVector().empty(); });
  frame.ShowBackStage(backStage);
  ForgetRecentFiles();
  GetGlobalConfig() = settings;
  CEditorApp::Get()->GetRegistry() = registry;
  if (frame.IsMaximized() != maximized) frame.Maximize(maximized);
  // The stored rectangle is applied only to a frame that was not maximized at start, and after the
  // maximized state is right.
  if (!maximized) frame.SetSize(frameRect);
  // Loaded once the frame has its size, as the panes are laid out within it.
  frame.GetPaneManager().LoadPerspective(panes);
  CloseLibraryTabs(*frame.GetLibPane(), libraryTabs);
  PutRibbonBack(*frame.GetRibbonBar());
  QuilloGuiTest::PumpEvents();
  // What the test queued may have shown a window while the above ran.
  HideOtherWindows(frame);
}

void StartedState::PutRibbonBack(wxRibbonBar& ribbon) const {
  // Bounded by both counts, in case the ribbon now has more or fewer pages than at start. Only
  // pages that differ are touched.
  for (size_t n = 0; n < ribbon.GetPageCount() && n < ribbonTabsShown.size(); ++n)
    if (ribbon.IsPageShown(n) != ribbonTabsShown[n]) ribbon.ShowPage(n, ribbonTabsShown[n]);
  if (ribbon.ArePanelsShown() != ribbonPanels) ribbon.ShowPanels(ribbonPanels);
  // Chosen after the tabs are shown again, since the active tab may be one the test had hidden.
  ribbon.SetActivePage(static_cast<size_t>(ribbonTab));
  // Lays the ribbon out anew after the changes to its tabs and panels.
  ribbon.Realize();
}

std::string StartedState::DifferencesFrom(const StartedState& other) const {
  std::ostringstream differences;
  // Adds one line for each part that differs: changed panes and themes give "the panes" and "the
  // themes".
  const auto note = [&differences](bool differs, const char* part) {
    if (differs) differences << part << '\n';
  };
  note(settingsText != other.settingsText, "the settings");
  note(!SameAppearance(appearance, other.appearance), "the appearance");
  note(panes != other.panes, "the panes");
  note(ribbonTab != other.ribbonTab, "the ribbon's active tab");
  note(ribbonTabsShown != other.ribbonTabsShown, "the ribbon's tabs shown");
  note(ribbonPanels != other.ribbonPanels, "the ribbon's panels shown");
  note(frameRect != other.frameRect || maximized != other.maximized, "the frame's size");
  note(fullScreen != other.fullScreen, "the full screen show");
  note(backStage != other.backStage, "the backstage view");
  note(keyTips != other.keyTips, "the key tips");
  note(documents != other.documents, "the documents open");
  note(recentFiles != other.recentFiles || pinnedFiles != other.pinnedFiles, "the recent files");
  note(themes != other.themes, "the themes");
  note(libraryTabs != other.libraryTabs, "the library tabs");
  note(projectItems != other.projectItems, "the project pane's items");
  note(windowsMade != other.windowsMade, "the frame's windows made on demand");
  // Names the windows of this state, not the other's, so it should be called on the state read
  // after the test. If only the other state had windows, the line ends at its colon.
  if (otherWindowsShown != other.otherWindowsShown) {
    differences << "the windows shown beside the frame:";
    for (const wxString& window : otherWindowsShown) differences << ' ' << window;
    differences << '\n';
  }
  return differences.str();
}
