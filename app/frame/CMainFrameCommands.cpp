// The commands that concern the whole program rather than one drawing: its
// look, the docking panes, the tab groups of the documents, the web pages
// of the help menu, the status bar's progress and a new drawing window.
// The text and print set-up launchers and the list of open drawing windows
// reach the active view through here.
// They reach the frame by id from the ribbon, menus and keys alike.
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/colordlg.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

#include "app/format/CFormatShapeDlg.h"
#include "app/format/CTextSetup.h"
#include "app/frame/ApplicationLook.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CSmartHelpPane.h"
#include "app/frame/CZoomPan.h"
#include "app/frame/CZoomPanPopupWindow.h"
#include "app/frame/PaneNames.h"
#include "app/frame/options/COptionsSheet.h"
#include "app/frame/ribbon/RibbonTabBar.h"
#include "app/panes/shapesheet/CShapeSheetView.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MenuHandlerTable.h"
#include "app/shell/OpenOnDesktop.h"
#include "app/view/CEditorView.h"
#include "app/view/ContextMenu.h"
#include "app/view/print/SheetPreviewFrame.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Utf.h"

namespace {

// The ribbon's own windows, which hold the elements: the idle update asks
// them for their state under their own ids too, and they need no document.
bool IsRibbonHolder(const wxWindow& window) {
  return dynamic_cast<const wxRibbonBar*>(&window) || dynamic_cast<const wxRibbonPage*>(&window) ||
         dynamic_cast<const wxRibbonPanel*>(&window) || dynamic_cast<const wxRibbonButtonBar*>(&window);
}

struct PaneCommand {
  int id;
  const char* pane;
};
const std::array<PaneCommand, 4> kPaneCommands = {{{CommandIds::kLibraryPane, PaneNames::kLibrary},
                                                   {CommandIds::kManagePane, PaneNames::kManage},
                                                   {CommandIds::kPropertyPane, PaneNames::kProperties},
                                                   {CommandIds::kShapeSheetPane, PaneNames::kShapeSheet}}};

struct WebPageCommand {
  int id;
  unsigned address;
};
const std::array<WebPageCommand, 8> kWebPageCommands = {
    {{CommandIds::kHelpHomePage, TextIds::Shell::kHelpHomePage},
     {CommandIds::kHelpSupportPage, TextIds::Shell::kHelpSupportPage},
     {CommandIds::kHelpTutorialsPage, TextIds::Shell::kHelpTutorialsPage},
     {CommandIds::kHelpFeedbackPage, TextIds::Shell::kHelpFeedbackPage},
     {CommandIds::kHelpLibrariesPage, TextIds::Shell::kHelpLibrariesPage},
     {CommandIds::kHelpTemplatesPage, TextIds::Shell::kHelpTemplatesPage},
     {CommandIds::kHomeDownloadPage, TextIds::Shell::kHomeDownloadPage},
     {CommandIds::kHomeNewsPage, TextIds::Shell::kHomeNewsPage}}};

// The menu of a drawing's tab: new tab groups, moves between them.
constexpr unsigned kTabGroupMenuResource = 132;

// The look button's caption, its tooltip and description, and its menu.
constexpr unsigned kLookMenuResource = 136;
// A small down arrow after the caption says that the button opens a menu.
constexpr wchar_t kDropDownMark[] = L" \u25BE";

// Every look command, each shown with its mark when it is the current look.
std::vector<int> LookCommands() {
  std::vector<int> looks(CommandIds::kLookLast - CommandIds::kLookFirst + 1);
  std::iota(looks.begin(), looks.end(), CommandIds::kLookFirst);
  return looks;
}

const char* PaneOf(int id) {
  for (const PaneCommand& command : kPaneCommands)
    if (command.id == id) return command.pane;
  return nullptr;
}

// The layer a switch command makes active: the page's layer at index 1, or
// its background layer; null when the page has none.
DGLayer* SwitchTarget(const DGPage& page, int id) {
  if (id == CommandIds::kBackgroundLayer) return page.GetBkLayer();
  return page.GetLayerNums() > 1 ? page.GetLayerByIndex(1) : nullptr;
}

// A page of the tab group before (or after) the page's own, the groups
// in the order of their first pages; wxNOT_FOUND without one.
int NeighbourGroupPage(wxAuiNotebook& tabs, size_t page, bool next) {
  std::vector<std::pair<wxAuiTabCtrl*, size_t>> groups;
  for (size_t i = 0; i < tabs.GetPageCount(); ++i) {
    wxAuiTabCtrl* group = nullptr;
    int index = 0;
    if (!tabs.FindTab(tabs.GetPage(i), &group, &index)) continue;
    if (std::none_of(groups.begin(), groups.end(), [group](const auto& known) { return known.first == group; }))
      groups.emplace_back(group, i);
  }
  wxAuiTabCtrl* own = nullptr;
  int index = 0;
  if (!tabs.FindTab(tabs.GetPage(page), &own, &index)) return wxNOT_FOUND;
  const auto at = std::find_if(groups.begin(), groups.end(), [own](const auto& known) { return known.first == own; });
  if (at == groups.end()) return wxNOT_FOUND;
  if (next) return at + 1 == groups.end() ? wxNOT_FOUND : static_cast<int>((at + 1)->second);
  return at == groups.begin() ? wxNOT_FOUND : static_cast<int>((at - 1)->second);
}

CEditorApp::Appearance* ProgramAppearance() {
  CEditorApp* app = CEditorApp::Get();
  return app ? &app->GetAppearance() : nullptr;
}

}  // namespace

void CMainFrame::BindFrameCommands() {
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNeedsDocument, this);
  Bind(wxEVT_MENU, &CMainFrame::OnApplicationLook, this, CommandIds::kLookFirst, CommandIds::kLookLast);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateApplicationLook, this, CommandIds::kLookFirst, CommandIds::kLookLast);
  for (const PaneCommand& command : kPaneCommands) {
    Bind(wxEVT_MENU, &CMainFrame::OnTogglePane, this, command.id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateTogglePane, this, command.id);
  }
  for (const int id : {CommandIds::kNewVerticalTabGroup, CommandIds::kNewHorizontalTabGroup}) {
    Bind(wxEVT_MENU, &CMainFrame::OnNewTabGroup, this, id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateNewTabGroup, this, id);
  }
  for (const int id : {CommandIds::kPreviousTabGroup, CommandIds::kNextTabGroup}) {
    Bind(wxEVT_MENU, &CMainFrame::OnMoveToTabGroup, this, id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateMoveToTabGroup, this, id);
  }
  for (const WebPageCommand& command : kWebPageCommands) Bind(wxEVT_MENU, &CMainFrame::OnWebPage, this, command.id);
  Bind(wxEVT_MENU, &CMainFrame::OnStartProgress, this, CommandIds::kRefreshProgress);
  Bind(wxEVT_MENU, &CMainFrame::OnOptions, this, CommandIds::kOptions);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateRefreshProgress, this, CommandIds::kRefreshProgress);
  Bind(wxEVT_MENU, &CMainFrame::OnNewWindow, this, CommandIds::kNewWindow);
  Bind(wxEVT_MENU, &CMainFrame::OnZoomPan, this, CommandIds::kZoomPan);
  Bind(wxEVT_MENU, &CMainFrame::OnContextHelpPane, this, CommandIds::kContextHelpPane);
  Bind(wxEVT_MENU, &CMainFrame::OnRedrawLibraryIcons, this, CommandIds::kRedrawLibraryIcons);
  Bind(wxEVT_MENU, &CMainFrame::OnAddFloorPlanDimensions, this, CommandIds::kAddFloorPlanDimensions);
  for (const int id : {CommandIds::kNormalLayer, CommandIds::kBackgroundLayer}) {
    Bind(wxEVT_MENU, &CMainFrame::OnSwitchLayer, this, id);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateSwitchLayer, this, id);
  }
  Bind(wxEVT_MENU, &CMainFrame::OnFormatShapeLauncher, this, CommandIds::kFormatShapeLauncher);
  // The program ends as when its window is closed: each modified document
  // asks to be saved first, and a cancel keeps the program running.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, CommandIds::kAppExit);
  Bind(wxEVT_MENU, &CMainFrame::OnTextSetupLauncher, this, CommandIds::kTextSetupLauncher);
  Bind(wxEVT_MENU, &CMainFrame::OnPrintSetup, this, CommandIds::kPrintSetupFromFrame);
  Bind(wxEVT_MENU, &CMainFrame::OnWindowsDialog, this, CommandIds::kWindowsDialog);
}

// Only the ribbon's elements are told: the controls of the panes and the
// backstage view send their own states here too. A state stays until it
// is set again, and the elements are told before the first document opens:
// what was disabled then is enabled again once a document is there, unless
// the command's own handler, which may follow, says otherwise.
void CMainFrame::OnUpdateNeedsDocument(wxUpdateUIEvent& event) {
  event.Skip();
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  const CEditorApp* app = CEditorApp::Get();
  const int id = event.GetId();
  if (!m_ribbon || !source || !m_ribbon->IsDescendant(source) || event.GetSetEnabled()) return;
  // A holder (the bar, a page, a panel, a button row) is never disabled: its
  // elements could not be reached even once their own states allow it.
  if (id == source->GetId() && IsRibbonHolder(*source)) return;
  event.Enable(GetActiveEditorView() || HoldsMenuHandler(m_dynamicEvents, id) || (app && app->HandlesCommand(id)));
}

void CMainFrame::OnFormatShapeLauncher(wxCommandEvent&) {
  auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView());
  if (view && view->GetActiveObj()) view->ShowFormatShapeDialog(CFormatShapeDlg::kFillPage);
}

void CMainFrame::OnTextSetupLauncher(wxCommandEvent&) {
  if (auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView())) view->OpenTextSetup(CTextSetup::kFontPage);
}

void CMainFrame::OnPrintSetup(wxCommandEvent&) {
  auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView());
  if (!view) return;
  RunViewCommand(*view, CommandIds::kFilePrintSetup);
  bool previewed = false;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* preview = dynamic_cast<SheetPreviewFrame*>(window);
    if (!preview || preview->GetParent() != this || preview->IsBeingDeleted()) continue;
    preview->Destroy();
    previewed = true;
  }
  if (previewed) RunViewCommand(*view, CommandIds::kFilePrintPreview);
}

void CMainFrame::RunViewCommand(wxWindow& view, int command) {
  wxCommandEvent event(wxEVT_MENU, command);
  event.SetEventObject(this);
  view.ProcessWindowEvent(event);
}

void CMainFrame::OnWindowsDialog(wxCommandEvent&) {
  wxAuiMDIClientWindow* tabs = GetClientWindow();
  if (!tabs || tabs->GetPageCount() == 0) return;
  wxArrayString titles;
  for (size_t page = 0; page < tabs->GetPageCount(); ++page) titles.Add(tabs->GetPageText(page));
  wxSingleChoiceDialog dialog(this, wxEmptyString, LoadResString(TextIds::Frame::kWindowsDialogCaption), titles);
  if (tabs->GetSelection() != wxNOT_FOUND) dialog.SetSelection(tabs->GetSelection());
  if (dialog.ShowModal() == wxID_OK) tabs->SetSelection(static_cast<size_t>(dialog.GetSelection()));
}

// The overview's size before the user resizes its window.
constexpr int kZoomPanWidth = 240;
constexpr int kZoomPanHeight = 180;

void CMainFrame::OnZoomPan(wxCommandEvent&) {
  if (m_zoomPanPopup) {
    m_zoomPanPopup->Destroy();
    m_zoomPanPopup = nullptr;
    return;
  }
  m_zoomPanPopup = new CZoomPanPopupWindow(this);
  m_zoomPanPopup->PlaceNearPoint(kZoomPanWidth, kZoomPanHeight);
}

void CMainFrame::OnZoomPanRepaint(wxCommandEvent&) {
  if (m_zoomPanPopup) m_zoomPanPopup->RepaintOverview();
}

void CMainFrame::OnZoomPanResize(wxCommandEvent& event) {
  if (!m_zoomPanPopup) return;
  m_zoomPanPopup->PlaceNearPoint(event.GetInt(), static_cast<int>(event.GetExtraLong()));
  m_zoomPanPopup->RepaintOverview();
}

void CMainFrame::OnZoomPanViewActivated(wxCommandEvent&) {
  if (!m_zoomPanPopup) return;
  m_zoomPanPopup->GetOverview()->ResetTracking();
  m_zoomPanPopup->RepaintOverview();
}

void CMainFrame::OnApplicationLook(wxCommandEvent& event) { ApplyApplicationLook(event.GetId()); }

void CMainFrame::CreateLookMenuButton() {
  auto* button = new wxButton(m_ribbon, CMainFrame::kLookMenuCommand,
                              LoadResString(TextIds::Frame::kLookMenuCaption) + kDropDownMark, wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
  button->SetToolTip(LoadResString(TextIds::Frame::kLookMenuTooltip) + L"\n" +
                     LoadResString(TextIds::Frame::kLookMenuDescription));
  button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowLookMenu(); });
  m_ribbon->SetTabRowButton(button);
  // The button's own command does nothing: the menu does the work.
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) {}, CMainFrame::kLookMenuCommand);
}

wxWindow* CMainFrame::GetLookMenuButton() const { return m_ribbon ? m_ribbon->GetTabRowButton() : nullptr; }

// Native menus hold no colour palette: the custom look's entry stands for
// the look colour button and opens the colour dialog.
void CMainFrame::ShowLookMenu() {
  wxWindow* button = GetLookMenuButton();
  if (!button) return;
  ContextMenu menu(kLookMenuResource, 0, LookCommands());
  menu.UpdateStates(*this);
  const int chosen = menu.Choose(*button, wxPoint(0, button->GetSize().y));
  if (chosen == CommandIds::kLookCustom) return ChooseLookColor();
  if (chosen) RunCommand(chosen);
}

void CMainFrame::ChooseLookColor() {
  const CEditorApp::Appearance* appearance = ProgramAppearance();
  const int current = appearance ? ApplicationLook::ValidColor(appearance->LookColor) : ApplicationLook::kNoColor;
  const int shown = current == ApplicationLook::kNoColor ? ApplicationLook::kDefaultColor : current;
  wxColourData data;
  data.SetColour(wxColour(static_cast<unsigned long>(shown)));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxColour chosen = dialog.GetColourData().GetColour();
  OnLookColor(chosen.Red() | (chosen.Green() << 8) | (chosen.Blue() << 16));
}

void CMainFrame::OnUpdateApplicationLook(wxUpdateUIEvent& event) {
  const CEditorApp::Appearance* appearance = ProgramAppearance();
  event.Check(appearance && appearance->ApplicationLook == event.GetId());
}

void CMainFrame::OnLookColor(int color) {
  if (CEditorApp::Appearance* appearance = ProgramAppearance())
    appearance->LookColor = ApplicationLook::ValidColor(color);
  ApplyApplicationLook(CommandIds::kLookCustom);
}

void CMainFrame::ApplyApplicationLook(int look) {
  CEditorApp::Appearance* appearance = ProgramAppearance();
  if (appearance) appearance->ApplicationLook = look;
  const int color = appearance ? appearance->LookColor : ApplicationLook::kNoColor;
  const ApplicationLook::Scheme scheme = ApplicationLook::SchemeOf(look, color);
  if (wxRibbonArtProvider* art = m_ribbon->GetArtProvider())
    art->SetColourScheme(scheme.primary, scheme.secondary, scheme.tertiary);
  m_paneManager.Update();
  Refresh();
  Update();
}

void CMainFrame::OnTogglePane(wxCommandEvent& event) {
  wxAuiPaneInfo& pane = GetPaneMade(PaneOf(event.GetId()));
  if (!pane.IsOk()) return;
  pane.Show(!pane.IsShown());
  if (pane.window == m_shapeSheet) {
    // Shown, the grid shows the active item; hidden, it lets go of it.
    DGView* view = GetActiveEditorView();
    if (pane.IsShown())
      m_shapeSheet->ShowItemSheet(view ? view->GetActiveObj() : nullptr);
    else
      m_shapeSheet->ClearSheet();
  }
  m_paneManager.Update();
}

void CMainFrame::OnContextHelpPane(wxCommandEvent& /*event*/) {
  wxAuiPaneInfo& pane = GetPaneMade(PaneNames::kHelp);
  pane.Show(!pane.IsShown());
  if (pane.IsShown()) m_helpPane->ShowIndex();
  m_paneManager.Update();
}

// Every pane command has its pane, made or not yet; the idle update makes
// none.
void CMainFrame::OnUpdateTogglePane(wxUpdateUIEvent& event) {
  const char* name = PaneOf(event.GetId());
  event.Enable(name != nullptr);
  event.Check(name && IsPaneShown(name));
}

void CMainFrame::OnNewTabGroup(wxCommandEvent& event) {
  wxAuiMDIClientWindow* tabs = GetClientWindow();
  const int page = tabs ? tabs->GetSelection() : wxNOT_FOUND;
  if (page == wxNOT_FOUND || tabs->GetPageCount() < 2) return;
  tabs->Split(static_cast<size_t>(page), event.GetId() == CommandIds::kNewVerticalTabGroup ? wxRIGHT : wxBOTTOM);
}

// A group of its own needs a document that others stay behind.
void CMainFrame::OnUpdateNewTabGroup(wxUpdateUIEvent& event) {
  const wxAuiMDIClientWindow* tabs = GetClientWindow();
  event.Enable(tabs && tabs->GetPageCount() > 1);
}

void CMainFrame::ShowTabGroupMenu(wxAuiNotebookEvent& event) {
  wxAuiMDIClientWindow* tabs = GetClientWindow();
  if (!tabs) return;
  if (event.GetSelection() != wxNOT_FOUND) tabs->SetSelection(static_cast<size_t>(event.GetSelection()));
  ContextMenu menu(kTabGroupMenuResource);
  menu.UpdateStates(*this);
  if (const int chosen = menu.Choose(*this, ScreenToClient(wxGetMousePosition()))) RunCommand(chosen);
}

void CMainFrame::OnMoveToTabGroup(wxCommandEvent& event) {
  wxAuiMDIClientWindow* tabs = GetClientWindow();
  const int page = tabs ? tabs->GetSelection() : wxNOT_FOUND;
  if (page == wxNOT_FOUND) return;
  const int target = NeighbourGroupPage(*tabs, static_cast<size_t>(page), event.GetId() == CommandIds::kNextTabGroup);
  if (target == wxNOT_FOUND) return;
  wxWindow* moved = tabs->GetPage(static_cast<size_t>(page));
  const wxString title = tabs->GetPageText(static_cast<size_t>(page));
  const wxBitmap icon = tabs->GetPageBitmap(static_cast<size_t>(page));
  wxWindow* beside = tabs->GetPage(static_cast<size_t>(target));
  // A page goes into the active group: the target group's page is made
  // active once the moved one has left its own.
  tabs->RemovePage(static_cast<size_t>(page));
  tabs->SetSelection(static_cast<size_t>(tabs->GetPageIndex(beside)));
  tabs->InsertPage(tabs->GetPageCount(), moved, title, true, icon);
}

void CMainFrame::OnUpdateMoveToTabGroup(wxUpdateUIEvent& event) {
  wxAuiMDIClientWindow* tabs = GetClientWindow();
  const int page = tabs ? tabs->GetSelection() : wxNOT_FOUND;
  event.Enable(page != wxNOT_FOUND && NeighbourGroupPage(*tabs, static_cast<size_t>(page),
                                                         event.GetId() == CommandIds::kNextTabGroup) != wxNOT_FOUND);
}

void CMainFrame::OnWebPage(wxCommandEvent& event) {
  for (const WebPageCommand& command : kWebPageCommands)
    if (command.id == event.GetId()) OpenOnDesktop(Platform::WideToUtf8(LoadResString(command.address)));
}

void CMainFrame::OnUpdateRefreshProgress(wxUpdateUIEvent& event) { event.Enable(m_progressPosition < 0); }

void CMainFrame::OnNewWindow(wxCommandEvent& /*event*/) {
  wxCommandEvent command(wxEVT_MENU, CommandIds::kFileNew);
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

// The switch goes through the view, which files it as an undo step.
void CMainFrame::OnSwitchLayer(wxCommandEvent& event) {
  auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView());
  DGPage* page = view ? view->GetActivePage() : nullptr;
  DGLayer* layer = page ? SwitchTarget(*page, event.GetId()) : nullptr;
  if (!layer) return;
  view->NotifyLayerChanged(layer);
  view->ViewInvalidateClient(DGView::kRepaintPage, false, false);
}

void CMainFrame::OnUpdateSwitchLayer(wxUpdateUIEvent& event) {
  const DGView* view = GetActiveEditorView();
  const DGPage* page = view ? view->GetActivePage() : nullptr;
  if (!page) return;
  const DGLayer* active = page->GetActiveLayer();
  const bool background = event.GetId() == CommandIds::kBackgroundLayer;
  event.Check(active && active->IsBackground() == background);
}

void CMainFrame::OnOptions(wxCommandEvent&) {
  COptionsSheet sheet(this, GetActiveEditorView());
  sheet.ShowModal();
}
