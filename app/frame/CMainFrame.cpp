#include "app/frame/CMainFrame.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/slider.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/frame/CMainStatusBar.h"
#include "app/frame/PageCommandMenu.h"
#include "app/frame/PaneNames.h"
#include "app/panes/library/CLibPane.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ResourceIds.h"
#include "app/view/StatusInfoEvents.h"
#include "app/view/ZoomControlsEvent.h"
#include "model/render/DGView.h"
#include "model/undo/ActionManager.h"

namespace {

// The library pane's first width: a column of icons with their names.
constexpr int kLibraryPaneWidth = 260;

const wxSize kButtonIcon(32, 32);
const wxSize kInitialSize(1200, 800);

struct RibbonCommand {
  int id;
  const char* art;
};
const std::array<RibbonCommand, 5> kFileCommands = {{{CommandIds::kFileNew, wxART_NEW},
                                                     {CommandIds::kFileOpen, wxART_FILE_OPEN},
                                                     {CommandIds::kFileSave, wxART_FILE_SAVE},
                                                     {CommandIds::kFileSaveAs, wxART_FILE_SAVE_AS},
                                                     {CommandIds::kFileClose, wxART_CLOSE}}};
// Undo comes with a list of the steps to undo at once.
const std::array<RibbonCommand, 7> kEditCommands = {{{CommandIds::kEditUndo, wxART_UNDO},
                                                     {CommandIds::kEditRedo, wxART_REDO},
                                                     {CommandIds::kEditCut, wxART_CUT},
                                                     {CommandIds::kEditCopy, wxART_COPY},
                                                     {CommandIds::kEditPaste, wxART_PASTE},
                                                     {CommandIds::kEditDuplicate, wxART_NEW},
                                                     {CommandIds::kEditDelete, wxART_DELETE}}};
// The drawing tools and the display switches, with their labels.
struct LabelledCommand {
  int id;
  unsigned label;
  const char* art;
};
const std::array<LabelledCommand, 10> kToolCommands = {{
    {CommandIds::kSelectTool, 62102, wxART_GO_UP},
    {CommandIds::kRectangleTool, 62103, wxART_NORMAL_FILE},
    {CommandIds::kEllipseTool, 62104, wxART_TIP},
    {CommandIds::kLineTool, 62105, wxART_MINUS},
    {CommandIds::kCurveTool, 62106, wxART_REDO},
    {CommandIds::kStraightConnectorTool, 62107, wxART_GO_FORWARD},
    {CommandIds::kRightAngleConnectorTool, 62108, wxART_GOTO_LAST},
    {CommandIds::kCurvedConnectorTool, 62109, wxART_GO_TO_PARENT},
    {CommandIds::kConnectionPointTool, 62110, wxART_ADD_BOOKMARK},
    {CommandIds::kCropTool, 62111, wxART_CUT},
}};
const std::array<LabelledCommand, 6> kShowCommands = {{
    {CommandIds::kViewRuler, 62112, wxART_LIST_VIEW},
    {CommandIds::kViewGrid, 62113, wxART_REPORT_VIEW},
    {CommandIds::kViewGuides, 62114, wxART_PLUS},
    {CommandIds::kSnapToggle, 62115, wxART_FIND},
    {CommandIds::kViewPageBreaks, 62116, wxART_PRINT},
    {CommandIds::kViewFloatButtons, 62117, wxART_HELP_BOOK},
}};
// The most steps the undo list offers.
constexpr int kUndoListLength = 20;

// The keys of the commands. Plus counts from its own key, from the key that
// gives it with Shift on many layouts, and from the keypad.
struct Shortcut {
  int flags;
  int key;
  int id;
};
const std::array<Shortcut, 19> kShortcuts = {{
    {wxACCEL_CTRL, 'N', CommandIds::kFileNew},
    {wxACCEL_CTRL, 'O', CommandIds::kFileOpen},
    {wxACCEL_CTRL, 'S', CommandIds::kFileSave},
    {wxACCEL_CTRL | wxACCEL_SHIFT, 'S', CommandIds::kFileSaveAs},
    {wxACCEL_CTRL, 'W', CommandIds::kFileClose},
    {wxACCEL_CTRL, WXK_PAGEUP, CommandIds::kPreviousPage},
    {wxACCEL_CTRL, WXK_PAGEDOWN, CommandIds::kNextPage},
    {wxACCEL_CTRL, '+', CommandIds::kZoomIn},
    {wxACCEL_CTRL, '=', CommandIds::kZoomIn},
    {wxACCEL_CTRL, WXK_NUMPAD_ADD, CommandIds::kZoomIn},
    {wxACCEL_CTRL, '-', CommandIds::kZoomOut},
    {wxACCEL_CTRL, WXK_NUMPAD_SUBTRACT, CommandIds::kZoomOut},
    {wxACCEL_CTRL, '0', CommandIds::kZoom100},
    {wxACCEL_CTRL, WXK_NUMPAD0, CommandIds::kZoom100},
    {wxACCEL_CTRL, 'Z', CommandIds::kEditUndo},
    {wxACCEL_CTRL, 'Y', CommandIds::kEditRedo},
    {wxACCEL_CTRL, 'X', CommandIds::kEditCut},
    {wxACCEL_CTRL, 'C', CommandIds::kEditCopy},
    {wxACCEL_CTRL, 'V', CommandIds::kEditPaste},
}};

// The theme's icon, or a plain square where the desktop has no icon theme.
wxBitmap ButtonIcon(const char* art) {
  const wxBitmap icon = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, kButtonIcon);
  return icon.IsOk() ? icon : wxBitmap(wxImage(kButtonIcon));
}

}  // namespace

CMainFrame::~CMainFrame() { m_paneManager.UnInit(); }

CMainFrame* CMainFrame::Get() { return wxTheApp ? dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow()) : nullptr; }

bool CMainFrame::Create(wxDocManager* manager, const wxString& title) {
  m_programTitle = title;
  if (!wxDocParentFrameAny::Create(manager, nullptr, wxID_ANY, title, wxDefaultPosition, kInitialSize)) return false;
  if (!CreateRibbon() || !CreateStatusBar()) return false;
  m_paneManager.SetManagedWindow(this);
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
  m_libPane = new CLibPane(this);
  m_paneManager.AddPane(m_libPane, wxAuiPaneInfo()
                                       .Name(PaneNames::kLibrary)
                                       .Caption(LoadResString(ResourceIds::kLibraryPaneTitle))
                                       .Left()
                                       .BestSize(kLibraryPaneWidth, -1)
                                       .Hide());
  m_paneManager.Update();
  std::vector<wxAcceleratorEntry> keys;
  for (const Shortcut& shortcut : kShortcuts) keys.emplace_back(shortcut.flags, shortcut.key, shortcut.id);
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
  m_statusBar->GetZoomSlider().Bind(wxEVT_SLIDER, &CMainFrame::OnZoomSlider, this);
  Bind(EVT_ZOOM_CONTROLS, &CMainFrame::OnZoomControls, this);
  Bind(EVT_PAGE_INFO, &CMainFrame::OnPageInfo, this);
  Bind(EVT_MOUSE_POSITION, &CMainFrame::OnMousePosition, this);
  BindTimers();
  BindFrameCommands();
  ApplyApplicationLook(CEditorApp::Get() ? CEditorApp::Get()->GetAppearance().ApplicationLook
                                         : CEditorApp::kDefaultLook);
  return true;
}

bool CMainFrame::CreateRibbon() {
  m_ribbon = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxRIBBON_BAR_DEFAULT_STYLE | wxRIBBON_BAR_ALWAYS_SHOW_TABS);
  auto* home = new wxRibbonPage(m_ribbon, wxID_ANY, LoadResString(ResourceIds::kHomeCategory));
  auto* panel = new wxRibbonPanel(home, wxID_ANY, LoadResString(ResourceIds::kFilePanel));
  auto* buttons = new wxRibbonButtonBar(panel);
  for (const RibbonCommand& command : kFileCommands)
    buttons->AddButton(command.id, LoadResString(command.id), ButtonIcon(command.art));
  buttons->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
  AddInsertCategory();
  auto* editPanel = new wxRibbonPanel(home, wxID_ANY, LoadResString(ResourceIds::kEditPanel));
  auto* edits = new wxRibbonButtonBar(editPanel);
  for (const RibbonCommand& command : kEditCommands) {
    if (command.id == CommandIds::kEditUndo)
      edits->AddHybridButton(command.id, LoadResString(command.id), ButtonIcon(command.art));
    else
      edits->AddButton(command.id, LoadResString(command.id), ButtonIcon(command.art));
  }
  edits->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
  edits->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::OnUndoList, this, CommandIds::kEditUndo);
  AddToolPanels(*home);
  return m_ribbon->Realize();
}

// Until the drawing category comes, the tools and display switches sit on
// the Home category; their buttons show the active view's state through
// the commands' update handlers.
void CMainFrame::AddToolPanels(wxRibbonPage& home) {
  auto* tools = new wxRibbonButtonBar(new wxRibbonPanel(&home, wxID_ANY, LoadResString(ResourceIds::kToolsPanel)));
  for (const LabelledCommand& command : kToolCommands)
    tools->AddToggleButton(command.id, LoadResString(command.label), ButtonIcon(command.art));
  auto* shown = new wxRibbonButtonBar(new wxRibbonPanel(&home, wxID_ANY, LoadResString(ResourceIds::kShowPanel)));
  for (const LabelledCommand& command : kShowCommands)
    shown->AddToggleButton(command.id, LoadResString(command.label), ButtonIcon(command.art));
  for (wxRibbonButtonBar* bar : {tools, shown})
    bar->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
}

void CMainFrame::AddInsertCategory() {
  auto* insert = new wxRibbonPage(m_ribbon, wxID_ANY, LoadResString(ResourceIds::kInsertCategory));
  auto* panel = new wxRibbonPanel(insert, wxID_ANY, LoadResString(ResourceIds::kPagesPanel));
  auto* buttons = new wxRibbonButtonBar(panel);
  buttons->AddHybridButton(CommandIds::kAddPage, LoadResString(ResourceIds::kAddPageButton), ButtonIcon(wxART_NEW));
  buttons->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
  buttons->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::OnPageMenu, this, CommandIds::kAddPage);
}

void CMainFrame::OnPageMenu(wxRibbonButtonBarEvent& event) {
  wxMenu menu;
  AppendPageCommands(menu, *event.GetBar());
  event.PopupMenu(&menu);
}

bool CMainFrame::CreateStatusBar() {
  m_statusBar = new CMainStatusBar(this);
  SetStatusBar(m_statusBar);
  return true;
}

CEditorDoc* CMainFrame::GetActiveEditorDoc() const {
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

void CMainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event) {
  wxCommandEvent command(wxEVT_MENU, event.GetId());
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

void CMainFrame::OnUndoList(wxRibbonButtonBarEvent& event) {
  CEditorDoc* document = GetActiveEditorDoc();
  if (!document) return;
  const ActionManager& steps = document->GetActionManager();
  wxMenu list;
  for (int n = 1; n <= std::min(steps.GetUndoDepth(), kUndoListLength); ++n)
    list.Append(n, steps.GetUndoAction(n)->GetText());
  if (list.GetMenuItemCount() == 0) return;
  const int chosen = event.GetBar()->GetPopupMenuSelectionFromUser(list);
  if (chosen != wxID_NONE) Undo(chosen);
}

void CMainFrame::Undo(int steps) {
  wxCommandEvent command(wxEVT_MENU, CommandIds::kEditUndo);
  command.SetInt(steps);
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

// The active view tells its zoom: slider position and percentage.
bool CMainFrame::IsFromActiveView(const wxEvent& event) const {
  const DGView* view = GetActiveEditorView();
  return view && dynamic_cast<const DGView*>(event.GetEventObject()) == view;
}

void CMainFrame::OnZoomControls(wxCommandEvent& event) {
  if (!IsFromActiveView(event)) return;
  m_statusBar->GetZoomSlider().Enable();
  m_statusBar->GetZoomSlider().SetValue(event.GetInt());
  m_statusBar->SetPaneText(CMainStatusBar::kZoomPane, event.GetString());
}

void CMainFrame::OnPageInfo(wxCommandEvent& event) {
  if (IsFromActiveView(event)) m_statusBar->ShowPageInfo(event.GetInt(), static_cast<int>(event.GetExtraLong()));
}

void CMainFrame::OnMousePosition(MousePositionEvent& event) {
  if (IsFromActiveView(event)) m_statusBar->ShowMousePosition(event.GetX(), event.GetY());
}

void CMainFrame::OnZoomSlider(wxCommandEvent& event) {
  wxAuiMDIChildFrame* child = GetActiveChild();
  if (!child) return;
  wxCommandEvent command(wxEVT_MENU, CommandIds::kZoomSlider);
  command.SetInt(event.GetInt());
  command.SetEventObject(this);
  child->ProcessWindowEvent(command);
}
