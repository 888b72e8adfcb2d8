// The main frame's ribbon: its construction from the category tables, the
// File tab's application menu, the buttons' menus and commands, and the
// contextual categories that follow the selection.
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <algorithm>

#include "app/frame/CMainFrame.h"
#include "app/frame/PageCommandMenu.h"
#include "app/frame/ribbon/ApplicationMenu.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/ContextCategories.h"
#include "app/frame/ribbon/ExpandedPanelFocus.h"
#include "app/frame/ribbon/ExpandedPanelKeys.h"
#include "app/frame/ribbon/PressedSplitButtonArt.h"
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/RibbonOwnElements.h"
#include "app/frame/ribbon/RibbonTabBar.h"
#include "app/frame/ribbon/WithKeptAttributes.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "model/core/TextIds.h"

// Puts up the bar and its tabs only; a category's panels come later, through BuildCategoryPanels.
// False means that the bar could not be realized, and then no key tips are made.
bool CMainFrame::CreateRibbon() {
  m_ribbon = new RibbonTabBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxRIBBON_BAR_DEFAULT_STYLE | wxRIBBON_BAR_ALWAYS_SHOW_TABS);
  m_ribbon->SetArtProvider(new PressedSplitButtonArt);
  // The "?" at the end of the tab row shows the help pane at its index.
  m_ribbon->Bind(wxEVT_RIBBONBAR_HELP_CLICK, [this](wxRibbonBarEvent&) { RunCommand(CommandIds::kContextHelpPane); });
  AddApplicationMenu();
  AddHomeCategory();
  AddInsertCategory();
  AddPageLayoutCategory();
  AddViewCategory();
  AddLibraryCategory();
  AddHelpCategory();
  AddDrawingToolsCategory();
  AddTableCategory();
  AddPictureToolsCategory();
  AddConnectorToolsCategory();
  AddMindMapCategory();
  AddOrgChartCategory();
  AddFloorPlanCategory();
  AddGanttCategory();
  AddChartToolsCategory();
  // Button events travel up from the button bars to the ribbon, so one binding here also serves
  // the bars of pages built later.
  m_ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
  m_ribbon->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::OnRibbonDropDown, this);
  m_ribbon->Bind(wxEVT_RIBBONPANEL_EXTBUTTON_ACTIVATED, &CMainFrame::OnPanelLauncher, this);
  m_ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGING, &CMainFrame::OnRibbonPageChanging, this);
  Bind(EVT_CONTEXT_CATEGORY, &CMainFrame::OnContextCategory, this);
  CreateLookMenuButton();
  if (!m_ribbon->Realize()) return false;
  SetRibbonKeyTips();
  return true;
}

// Works once. A call before the ribbon exists leaves the flag unset, so a later call can still
// choose the Home tab.
void CMainFrame::ShowStartTab() {
  if (m_startTabShown || !m_ribbon) return;
  m_startTabShown = true;
  m_ribbon->SetActivePage(m_homePage);
  // Measured only after Home is active: its first showing builds its panels, and the height has to
  // count them.
  FitRibbonPane();
}

// The best size is cached, so it is dropped before it is asked for again; otherwise the pane would
// keep the height from before the panels came. The -1 leaves the width free. If the pane manager
// does not hold the ribbon, nothing happens.
void CMainFrame::FitRibbonPane() {
  wxAuiPaneInfo& pane = m_paneManager.GetPane(m_ribbon);
  if (!pane.IsOk()) return;
  m_ribbon->InvalidateBestSize();
  pane.MinSize(-1, m_ribbon->GetBestSize().y);
  m_paneManager.Update();
}

void CMainFrame::SetRibbonKeyTips() { m_keyTips = std::make_unique<RibbonKeyTipMode>(*this, *m_ribbon); }

// Answers for built and unbuilt pages alike, since building takes a page only out of
// m_unbuiltCategories. The File tab does not come through AddCategory and gives null.
const RibbonCategorySpec* CMainFrame::GetCategorySpec(const wxRibbonPage& page) const {
  const auto found = m_categorySpecs.find(&page);
  return found == m_categorySpecs.end() ? nullptr : found->second;
}

// The File tab holds no panels: choosing it opens the backstage view.
void CMainFrame::AddApplicationMenu() {
  m_fileTab =
      new WithKeptAttributes<wxRibbonPage>(m_ribbon, wxID_ANY, LoadResString(TextIds::Frame::kApplicationMenuCaption));
}

// Home's page is kept because the start and the hiding of an active contextual tab both go to it.
void CMainFrame::AddHomeCategory() { m_homePage = AddCategory(HomeCategory()); }
void CMainFrame::AddInsertCategory() { AddCategory(InsertCategory()); }
void CMainFrame::AddPageLayoutCategory() { AddCategory(PageLayoutCategory()); }
void CMainFrame::AddViewCategory() { AddCategory(ViewCategory()); }
void CMainFrame::AddLibraryCategory() { AddCategory(LibraryCategory()); }
void CMainFrame::AddHelpCategory() { AddCategory(HelpCategory()); }
void CMainFrame::AddDrawingToolsCategory() { AddContextCategory(ContextIds::kDrawingTools, DrawingToolsCategory()); }
void CMainFrame::AddTableCategory() { AddContextCategory(ContextIds::kTable, TableCategory()); }
void CMainFrame::AddPictureToolsCategory() { AddContextCategory(ContextIds::kPictureTools, PictureToolsCategory()); }
void CMainFrame::AddConnectorToolsCategory() {
  AddContextCategory(ContextIds::kConnectorTools, ConnectorToolsCategory());
}
void CMainFrame::AddMindMapCategory() { AddContextCategory(ContextIds::kMindMap, MindMapCategory()); }
void CMainFrame::AddOrgChartCategory() { AddContextCategory(ContextIds::kOrgChart, OrgChartCategory()); }
void CMainFrame::AddFloorPlanCategory() { AddContextCategory(ContextIds::kFloorPlan, FloorPlanCategory()); }
void CMainFrame::AddGanttCategory() { AddContextCategory(ContextIds::kGantt, GanttCategory()); }
void CMainFrame::AddChartToolsCategory() { AddContextCategory(ContextIds::kChart, ChartToolsCategory()); }

// The ribbon shows a page by showing its window, whoever activates it: the
// user's click, the contextual rules or a direct SetActivePage.
wxRibbonPage* CMainFrame::AddCategory(const RibbonCategorySpec& spec) {
  wxRibbonPage* page = AddRibbonCategoryPage(*m_ribbon, spec);
  // Both maps keep the address of the spec, so it must outlive them; a temporary must not be
  // passed here.
  m_unbuiltCategories[page] = &spec;
  m_categorySpecs[page] = &spec;
  // Hidden from the start, its first showing sends the event that builds it.
  page->Hide();
  // Bound after the Hide above, and it acts on showing only. Later showings find the page gone
  // from m_unbuiltCategories and build nothing. Skip lets other handlers see the event too.
  page->Bind(wxEVT_SHOW, [this, page](wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) BuildCategoryPanels(*page);
  });
  return page;
}

// Builds a page's panels at most once, whether its showing, its contextual tab or
// BuildAllCategoryPanels asks first.
void CMainFrame::BuildCategoryPanels(wxRibbonPage& page) {
  const auto unbuilt = m_unbuiltCategories.find(&page);
  if (unbuilt == m_unbuiltCategories.end()) return;
  const RibbonCategorySpec& spec = *unbuilt->second;
  // Erased before the building starts, so a show event sent meanwhile cannot build the page twice.
  // The reference taken above points to the spec itself, not into the map, and stays valid.
  m_unbuiltCategories.erase(unbuilt);
  // ownPlaces gathers the places of all built pages. With 5 there before and 3 added by this page,
  // the loop below visits 5, 6 and 7 and leaves the older elements alone.
  const size_t placed = m_ribbonLayout.ownPlaces.size();
  BuildRibbonPanels(page, spec, m_ribbonLayout);
  for (wxWindow* child : page.GetChildren())
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child)) {
      WatchExpandedPanelKeys(*panel, *this);
      WatchExpandedPanelFocus(*panel);
    }
  for (size_t n = placed; n < m_ribbonLayout.ownPlaces.size(); ++n)
    if (auto* gallery = dynamic_cast<CRibbonListButton*>(PlaceRibbonOwnElement(m_ribbonLayout.ownPlaces[n])))
      FillGallery(*gallery);
  // The File tab is the active page from its adding on, so only the bar
  // tells whether the frame's own Realize is still to come.
  if (m_ribbon->IsRealized()) m_ribbon->Realize();
}

// Each call erases the entry it is given, so the loop ends. It takes begin() anew every round
// because that erasing would invalidate a kept iterator.
void CMainFrame::BuildAllCategoryPanels() {
  while (!m_unbuiltCategories.empty()) BuildCategoryPanels(*m_unbuiltCategories.begin()->first);
}

// A contextual tab stands out by its highlight and starts hidden.
void CMainFrame::AddContextCategory(int contextId, const RibbonCategorySpec& spec) {
  wxRibbonPage* page = AddCategory(spec);
  // The bar knows its pages by number, so the page must have been added first. m_contextPages
  // keeps the page itself, and its number is looked up at each use.
  const int number = m_ribbon->GetPageNumber(page);
  m_ribbon->AddPageHighlight(number);
  m_ribbon->HidePage(number);
  m_contextPages.push_back({contextId, page});
}

// Tells whether a tab of the context is visible, not whether it is the active one. An unknown id
// gives false.
bool CMainFrame::IsContextCategoryShown(int contextId) const {
  return std::any_of(m_contextPages.begin(), m_contextPages.end(), [&](const ContextPage& context) {
    return context.contextId == contextId && m_ribbon->IsPageShown(m_ribbon->GetPageNumber(context.page));
  });
}

// Showing a context that is already visible ends early, without a new layout. Otherwise the
// contexts it displaces are hidden first, and then its own tabs appear.
void CMainFrame::ShowContextCategory(int contextId, bool show) {
  if (show) {
    if (IsContextCategoryShown(contextId)) return;
    for (const int hidden : ContextCategoriesHiddenBy(contextId)) SetContextPagesShown(hidden, false);
  }
  SetContextPagesShown(contextId, show);
  // A hidden tab cannot stay the active one.
  if (!m_ribbon->IsPageShown(m_ribbon->GetActivePage())) m_ribbon->SetActivePage(m_homePage);
  // One layout for all the tabs changed above; SetContextPagesShown does none itself, so whoever
  // calls it must follow with this.
  m_ribbon->Realize();
  m_ribbon->Refresh();
}

// Changes every page registered under the id. It leaves the active page as it is, even when that
// page's tab gets hidden; ShowContextCategory sees to that.
void CMainFrame::SetContextPagesShown(int contextId, bool show) {
  for (const ContextPage& context : m_contextPages) {
    if (context.contextId != contextId) continue;
    // A shown tab's panels are built even before the tab is chosen.
    if (show) BuildCategoryPanels(*context.page);
    m_ribbon->ShowPage(m_ribbon->GetPageNumber(context.page), show);
  }
}

// Does not make a hidden tab visible, so kShow has to come before kActivate. With the ribbon's
// panels collapsed it does nothing.
void CMainFrame::ActivateContextCategory(int contextId) {
  if (!m_ribbon->ArePanelsShown()) return;
  wxRibbonPage* active = m_ribbon->GetPage(m_ribbon->GetActivePage());
  const auto ofContext = [contextId](const ContextPage& context) { return context.contextId == contextId; };
  const auto first = std::find_if(m_contextPages.begin(), m_contextPages.end(), ofContext);
  if (first == m_contextPages.end() || !m_ribbon->IsPageShown(m_ribbon->GetPageNumber(first->page))) return;
  const bool activeIsOwn = std::any_of(m_contextPages.begin(), m_contextPages.end(), [&](const ContextPage& context) {
    return ofContext(context) && context.page == active;
  });
  // A context may have several pages: if its second one is active, the user stays there instead of
  // being moved to the first.
  if (!activeIsOwn) m_ribbon->SetActivePage(first->page);
}

// The event's int carries the context id and its extra long the action; a value outside the three
// cases is ignored.
void CMainFrame::OnContextCategory(wxCommandEvent& event) {
  const int contextId = event.GetInt();
  switch (static_cast<ContextCategoryAction>(event.GetExtraLong())) {
    case ContextCategoryAction::kHide:
      ShowContextCategory(contextId, false);
      break;
    case ContextCategoryAction::kShow:
      ShowContextCategory(contextId, true);
      // Another chart may take the place of the one shown before.
      if (contextId == ContextIds::kChart) RefillGalleries(CommandIds::kChartLayoutGallery);
      break;
    case ContextCategoryAction::kActivate:
      ActivateContextCategory(contextId);
      break;
  }
}

void CMainFrame::OnRibbonPageChanging(wxRibbonBarEvent& event) {
  if (event.GetPage() != m_fileTab) return;
  // The veto keeps the former tab active while the backstage view opens, so a click never leaves
  // the user on the empty File page.
  event.Veto();
  ShowBackStage(true);
}

void CMainFrame::ShowApplicationMenu() {
  wxMenu menu;
  AppendRibbonItems(menu, ApplicationMenuCommands(), *this);
  // The submenu passes to the menu, which deletes it. Without a document manager it stays empty
  // but is still appended.
  auto* recent = new wxMenu;
  if (wxDocManager* manager = GetDocumentManager()) manager->FileHistoryAddFilesToMenu(recent);
  menu.AppendSubMenu(recent, RibbonItemText(TextIds::Frame::kRecentFilesCaption, TextIds::Frame::kRecentFilesCaption));
  menu.AppendSeparator();
  AppendRibbonItems(menu, ApplicationMenuBottomCommands(), *this);
  // Opens a quarter of the way down the ribbon: at a height of 120, at y = 30. PopupMenu returns
  // only once the menu is closed, so the local menu lives long enough.
  m_ribbon->PopupMenu(&menu, 0, m_ribbon->GetClientSize().y / 4);
}

// Sends the event a menu item of this id would send, so both share one handler. The handler has
// run when this returns; the result is dropped, so an id that nobody handles passes silently.
void CMainFrame::RunCommand(int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

void CMainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event) { RunCommand(event.GetId()); }

// Undo and Add Page have menus of their own making; the other buttons take theirs from the ribbon
// layout, and nothing opens if that yields no items.
void CMainFrame::OnRibbonDropDown(wxRibbonButtonBarEvent& event) {
  if (event.GetId() == CommandIds::kEditUndo) return OnUndoList(event);
  if (event.GetId() == CommandIds::kAddPage) return OnPageMenu(event);
  wxMenu menu;
  if (FillButtonMenu(event.GetId(), menu)) event.PopupMenu(&menu);
}

void CMainFrame::OnPageMenu(wxRibbonButtonBarEvent& event) {
  wxMenu menu;
  AppendPageCommands(menu, *event.GetBar());
  event.PopupMenu(&menu);
}

// A launcher with a menu opens it at the panel's lower edge, for a panel 90 high at y = 90; one
// without runs its command directly. A panel with no launcher entry is ignored.
void CMainFrame::OnPanelLauncher(wxRibbonPanelEvent& event) {
  wxRibbonPanel& panel = *event.GetPanel();
  const auto launcher = m_ribbonLayout.launchers.find(&panel);
  if (launcher == m_ribbonLayout.launchers.end()) return;
  wxMenu menu;
  if (!FillButtonMenu(launcher->second, menu)) return RunCommand(launcher->second);
  panel.PopupMenu(&menu, 0, panel.GetClientSize().y);
}

// The table's own items come first, then those of the resource, if there is one. False tells the
// caller that there is nothing to open, which OnPanelLauncher takes as the sign to run the
// command.
bool CMainFrame::FillButtonMenu(int id, wxMenu& menu) {
  const auto found = m_ribbonLayout.menus.find(id);
  if (found == m_ribbonLayout.menus.end()) return false;
  const RibbonButtonMenu& source = found->second;
  AppendRibbonItems(menu, source.items, *this);
  // The resource is tried as a library menu first; only when that is declined is it appended as an
  // ordinary one.
  if (source.resource && AppendLibraryMenu(source.resource, source.popup, menu))
    PreviewLibrariesOnHover(menu);
  else if (source.resource)
    AppendResourceMenu(menu, source.resource, source.popup, *this);
  // Counts all items in the menu, so callers must pass an empty one; a known id whose sources add
  // nothing still gives false.
  return menu.GetMenuItemCount() > 0;
}
