/*
 * Builds the main window and connects its status bar and shortcuts with the active document.
 * Create makes the ribbon and status bar, gives the ribbon and the document area to the pane
 * manager, then binds the handlers. The document, view and page lookups start from the active
 * child and give null where a step is missing. Zoom, page and mouse readouts from views pass
 * IsFromActiveView before they reach the status bar. Undo steps and slider moves go the other way,
 * as menu commands that carry a number.
 */
#include "app/frame/CMainFrame.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/slider.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/frame/CMainStatusBar.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/ActiveItemEvent.h"
#include "app/view/events/FullScreenShowEvent.h"
#include "app/view/events/HelpTopicEvent.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "app/view/events/LibrarySymbolQuery.h"
#include "app/view/events/StatusInfoEvents.h"
#include "app/view/events/ZoomControlsEvent.h"
#include "app/view/events/ZoomPanEvents.h"
#include "model/document/support/TempFileManager.h"
#include "model/render/DGView.h"
#include "model/undo/ActionManager.h"

namespace {

const wxSize kInitialSize(1200, 800);

// The most steps the undo list offers.
constexpr int kUndoListLength = 20;

// The keys of the commands. Plus counts from its own key, from the key that
// gives it with Shift on many layouts (held or not), and from the keypad.
struct Shortcut {
  int flags;
  int key;
  int id;
};
const std::array<Shortcut, 25> kShortcuts = {{
    {wxACCEL_CTRL, 'N', CommandIds::kFileNew},
    {wxACCEL_CTRL, 'O', CommandIds::kFileOpen},
    {wxACCEL_CTRL, 'S', CommandIds::kFileSave},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', CommandIds::kFileSaveAs},
    {wxACCEL_CTRL, 'W', CommandIds::kFileClose},
    {wxACCEL_CTRL, 'P', CommandIds::kFilePrint},
    {wxACCEL_NORMAL, WXK_F1, CommandIds::kContextHelpPane},
    {wxACCEL_CTRL, WXK_PAGEUP, CommandIds::kPreviousPage},
    {wxACCEL_CTRL, WXK_PAGEDOWN, CommandIds::kNextPage},
    {wxACCEL_CTRL, '+', CommandIds::kZoomIn},
    {wxACCEL_CTRL, '=', CommandIds::kZoomIn},
    {wxACCEL_CTRL | wxACCEL_SHIFT, '+', CommandIds::kZoomIn},
    {wxACCEL_CTRL | wxACCEL_SHIFT, '=', CommandIds::kZoomIn},
    {wxACCEL_CTRL, WXK_NUMPAD_ADD, CommandIds::kZoomIn},
    {wxACCEL_CTRL, '-', CommandIds::kZoomOut},
    {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, CommandIds::kZoomOut},
    {wxACCEL_CTRL, '0', CommandIds::kZoom100},
    {wxACCEL_CTRL, WXK_NUMPAD0, CommandIds::kZoom100},
    {wxACCEL_CTRL, 'A', CommandIds::kSelectAllTool},
    {wxACCEL_CTRL, 'Z', CommandIds::kEditUndo},
    {wxACCEL_CTRL, 'Y', CommandIds::kEditRedo},
    {wxACCEL_CTRL, 'X', CommandIds::kEditCut},
    {wxACCEL_CTRL, 'C', CommandIds::kEditCopy},
    {wxACCEL_CTRL, 'V', CommandIds::kEditPaste},
}};

}  // namespace

// Only the folders are set here; loading the theme lists is left to the first call of
// GetThemeLists.
CMainFrame::CMainFrame()
    : m_themeLists(TempFileManager::GetUserConfigDirName(), TempFileManager::GetLocConfigDirName()),
      m_chartLayouts(TempFileManager::GetUserConfigDirName(), TempFileManager::GetLocConfigDirName()) {}

// The update worker must end before the members go: it uses this frame, and destroying a
// std::thread that is still joinable terminates the program. The pane manager must let go of the
// frame before the frame is destroyed.
CMainFrame::~CMainFrame() {
  StopUpdateCheck();
  m_paneManager.UnInit();
}

bool CMainFrame::Show(bool show) {
  // When the ribbon is visible its start tab is made before the base class shows the window, so
  // the first paint already has it.
  if (show && !m_startTabShown) {
    if (IsBackStageShown())
      CallAfterFirstPaint([this] { ShowStartTab(); });
    else
      ShowStartTab();
  }
  return wxDocParentFrameAny::Show(show);
}

void CMainFrame::CallAfterFirstPaint(std::function<void()> job) { m_afterFirstPaint.Add(std::move(job)); }

// Other code must come through here: m_themeLists used directly may not be loaded yet.
ThemeLists& CMainFrame::GetThemeLists() {
  if (!m_themeListsRead) {
    m_themeLists.LoadAll();
    m_themeListsRead = true;
  }
  return m_themeLists;
}

// Null also when the top window is of another class, so callers have to test the result.
CMainFrame* CMainFrame::Get() { return wxTheApp ? dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow()) : nullptr; }

bool CMainFrame::Create(wxDocManager* manager, const wxString& title) {
  m_programTitle = title;
  if (!wxDocParentFrameAny::Create(manager, nullptr, wxID_ANY, title, wxDefaultPosition, kInitialSize)) return false;
  // Both must exist before the set-up below, which uses m_ribbon and m_statusBar without a null
  // check.
  if (!CreateRibbon() || !CreateStatusBar()) return false;
  m_paneManager.SetManagedWindow(this);
  // The minimum height is the ribbon's best height, so the layout cannot squeeze it; -1 sets no
  // minimum width.
  m_paneManager.AddPane(m_ribbon, wxAuiPaneInfo()
                                      .Name("ribbon")
                                      .Top()
                                      .CaptionVisible(false)
                                      .PaneBorder(false)
                                      .Floatable(false)
                                      .Movable(false)
                                      .Resizable(false)
                                      .MinSize(-1, m_ribbon->GetBestSize().y));
  m_paneManager.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
  GetClientWindow()->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &CMainFrame::ShowTabGroupMenu, this);
  Bind(wxEVT_AUI_PANE_CLOSE, &CMainFrame::OnPaneClose, this);
  // AddPane only registers a pane; the layout takes effect with Update.
  m_paneManager.Update();
  std::vector<wxAcceleratorEntry> keys;
  // The accelerator table takes over the entries when it is built, so the vector may end with this
  // method.
  for (const Shortcut& shortcut : kShortcuts) keys.emplace_back(shortcut.flags, shortcut.key, shortcut.id);
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
  m_statusBar->GetZoomSlider().Bind(wxEVT_SLIDER, &CMainFrame::OnZoomSlider, this);
  Bind(EVT_ZOOM_CONTROLS, &CMainFrame::OnZoomControls, this);
  Bind(EVT_ZOOM_PAN_REPAINT, &CMainFrame::OnZoomPanRepaint, this);
  Bind(EVT_ZOOM_PAN_RESIZE, &CMainFrame::OnZoomPanResize, this);
  Bind(EVT_ZOOM_PAN_VIEW_ACTIVATED, &CMainFrame::OnZoomPanViewActivated, this);
  Bind(EVT_PAGE_INFO, &CMainFrame::OnPageInfo, this);
  Bind(EVT_MOUSE_POSITION, &CMainFrame::OnMousePosition, this);
  Bind(EVT_HELP_TOPIC, &CMainFrame::OnHelpTopic, this);
  Bind(EVT_FULL_SCREEN_SHOW, &CMainFrame::OnFullScreenShowCommand, this);
  Bind(EVT_LIBRARY_SHAPE, &CMainFrame::OnLibraryShape, this);
  Bind(EVT_LIBRARY_SYMBOL, &CMainFrame::OnLibrarySymbol, this);
  BindTimers();
  BindUpdateCheck();
  BindFrameCommands();
  BindLibraryCommands();
  BindGalleryPreviews();
  BindThemeCommands();
  BindChartLayouts();
  BindMiniToolbar();
  BindRibbonMenus();
  // Without a CEditorApp there are no appearance settings to read, so the default look is used.
  ApplyApplicationLook(CEditorApp::Get() ? CEditorApp::Get()->GetAppearance().ApplicationLook
                                         : CEditorApp::kDefaultLook);
  Bind(EVT_ACTIVE_ITEM, &CMainFrame::OnActiveItem, this);
  return true;
}

bool CMainFrame::CreateStatusBar() {
  m_statusBar = new CMainStatusBar(this);
  SetStatusBar(m_statusBar);
  return true;
}

CEditorDoc* CMainFrame::GetActiveEditorDoc() const {
  // The cast gives null both for no active child and for a child of another class, so one test
  // covers both.
  const auto* child = dynamic_cast<const CChildFrame*>(GetActiveChild());
  return child ? dynamic_cast<CEditorDoc*>(child->GetDocument()) : nullptr;
}

DGView* CMainFrame::GetActiveEditorView() const {
  const CEditorDoc* document = GetActiveEditorDoc();
  return document ? document->GetDGView() : nullptr;
}

DGPage* CMainFrame::GetActivePage() const {
  const CEditorDoc* document = GetActiveEditorDoc();
  return document ? document->GetActivePage() : nullptr;
}

void CMainFrame::ShowDocumentName(const wxString& name) {
  SetTitle(name.empty() ? m_programTitle : m_programTitle + " - " + name);
}

void CMainFrame::TakeKeyboardWithoutDocument() {
  if (GetActiveChild()) return;
  // The empty document area has nothing inside to hand the focus to.
  wxAuiMDIClientWindow* documents = GetClientWindow();
  // A plain SetFocus on a container tries to pass the focus on to a child; this pair puts it on
  // the client window itself.
  documents->SetCanFocus(true);
  documents->SetFocusIgnoringChildren();
}

void CMainFrame::OnUndoList(wxRibbonButtonBarEvent& event) {
  CEditorDoc* document = GetActiveEditorDoc();
  if (!document) return;
  const ActionManager& steps = document->GetActionManager();
  wxMenu list;
  // The menu ids are the step counts themselves, so choosing the third item returns 3 and undoes
  // three steps. A depth of 35 offers 20 items, and a depth of 0 leaves the menu empty, so none is
  // shown.
  for (int n = 1; n <= std::min(steps.GetUndoDepth(), kUndoListLength); ++n)
    list.Append(n, steps.GetUndoAction(n)->GetText());
  if (list.GetMenuItemCount() == 0) return;
  const int chosen = event.GetBar()->GetPopupMenuSelectionFromUser(list);
  if (chosen != wxID_NONE) Undo(chosen);
}

// Sends the ordinary undo command through the frame, with the number of steps in the event's int,
// so the list and the Undo command share one route.
void CMainFrame::Undo(int steps) {
  wxCommandEvent command(wxEVT_MENU, CommandIds::kEditUndo);
  command.SetInt(steps);
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

// The active view tells its zoom: slider position and percentage.
bool CMainFrame::IsFromActiveView(const wxEvent& event) const {
  // The sender is cast to DGView before the pointers are compared. Without an active view the
  // answer is false, so a late event from a closing document changes nothing.
  const DGView* view = GetActiveEditorView();
  return view && dynamic_cast<const DGView*>(event.GetEventObject()) == view;
}

// Not limited to the active view: a topic is taken from whichever window sends it.
void CMainFrame::OnHelpTopic(wxCommandEvent& event) { ShowHelpTopic(event.GetString().ToStdWstring()); }

void CMainFrame::OnZoomControls(wxCommandEvent& event) {
  if (!IsFromActiveView(event)) return;
  m_statusBar->GetZoomSlider().Enable();
  // Setting the value from code raises no slider event, so this does not come back through
  // OnZoomSlider as a new zoom command.
  m_statusBar->GetZoomSlider().SetValue(event.GetInt());
  m_statusBar->SetPaneText(CMainStatusBar::kZoomPane, event.GetString());
}

void CMainFrame::OnPageInfo(wxCommandEvent& event) {
  // The two numbers travel in the event's int and extra long; the second is narrowed to int.
  if (IsFromActiveView(event)) m_statusBar->ShowPageInfo(event.GetInt(), static_cast<int>(event.GetExtraLong()));
}

void CMainFrame::OnMousePosition(MousePositionEvent& event) {
  if (IsFromActiveView(event)) m_statusBar->ShowMousePosition(event.GetX(), event.GetY());
}

// The command goes straight to the active child, with the raw slider position as its number, the
// same scale OnZoomControls puts into the slider. Without a child the move is ignored.
void CMainFrame::OnZoomSlider(wxCommandEvent& event) {
  wxAuiMDIChildFrame* child = GetActiveChild();
  if (!child) return;
  wxCommandEvent command(wxEVT_MENU, CommandIds::kZoomSlider);
  command.SetInt(event.GetInt());
  command.SetEventObject(this);
  child->ProcessWindowEvent(command);
}
