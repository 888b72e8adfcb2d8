// Every command the running program handles is within reach of its window.
// The handlers are read from what the program bound at run time (the
// command events bound on the application, the document manager and every
// window of the frame); the window is then walked as a user would find it:
// every tab of the ribbon, the contextual ones shown by selecting their
// kind of object, every element on them, every drop-down and launcher
// opened, the galleries and palettes that drop-downs offer opened in turn,
// each gallery's first item's menu, the table picker's grid; the context
// menus of the page, of each kind of object (with the mini toolbar beside
// them) and of the drawing's tab; every page of the backstage view with
// its buttons and links; the status bar's controls, the panes' buttons and
// the frame's keys. Each element is pressed, each menu item chosen, but
// the command it sends is caught before it runs, so the walk changes
// nothing. Menus and presses are the windows' own events, handled before
// the walk goes on, with what they queued, so every walk reaches the same
// commands; nothing of the walk waits for time to pass.
//
// A command nothing sends must stand in kUnreached with the reason; an
// entry there whose command has no handler, or that the walk reached,
// fails as well, so that the table stays true and only shrinks.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/tabmdi.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/slider.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/PaneNames.h"
#include "app/frame/ribbon/CDGRibbonFloaty.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/CRibbonTableButton.h"
#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/TableSizeGrid.h"
#include "app/panes/backstage/CBackStagePageShare.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/panes/backstage/CShareOptionsPage.h"
#include "app/panes/library/CLibPane.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/ContextMenu.h"
#include "model/chart/DGChart.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/table/DGTable.h"
#include "model/table/tests/SampleTable.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// Why a command with a handler is not sent by anything the walk reaches.
// A gallery's click runs the command of its item k (its own id + 1 + k;
// the bullets gallery's items send the bullet style, 33067).
constexpr const char* kRunByGalleryItem = "run by an item of its gallery, not clicked by the walk";
// The handler takes the id and does nothing with it, and no category
// table, menu or key names it.
constexpr const char* kHandledWithoutEffect = "handled without effect and named by no element";
// Offered only by the classic application menu, which the File tab's
// backstage view replaces.
constexpr const char* kApplicationMenuOnly = "only in the classic application menu, which the backstage replaces";
// The category tables give it no element and no menu or key names it.
constexpr const char* kPlacedNowhere = "no category table, menu or key gives it an element";
// Tools of the people who keep the maker's web site: they read a
// configuration file of the developer's machine.
constexpr const char* kWebSiteTool = "a tool of the web site's maintainers, offered to no user";
// Entries the view's context menus add per row of the shape's hyperlinks
// and actions, and only while the floating buttons are hidden; the walk's
// shapes have neither.
constexpr const char* kPerRowEntry = "an entry per row of a shape's links or actions, with floating buttons hidden";
// Entries for a state the walk does not make: a drilled or collapsible
// branch, the full screen show.
constexpr const char* kNeedsAState = "a context menu entry of a state the walk does not make";
// The toolkit's frame binds its own exit id; the program's File > Exit is
// 57665.
constexpr const char* kToolkitExit = "the toolkit frame's own exit id; File > Exit sends 57665";
// The status bar's Refresh pane is hidden from the start, and nothing
// shows it.
constexpr const char* kHiddenStatusPane = "the status bar's Refresh pane, hidden from the start";
// The look menu offers the black look once (30411); the other ids give
// the same look.
constexpr const char* kSameLookAsBlack = "another id of the black look, which the look menu offers as 30411";
// The picture tab's brightness, contrast and recolour galleries are built
// only from picture strips, which the language library lacks for them;
// their sub-items go with them.
constexpr const char* kGalleryNotBuilt = "a picture tools gallery, or its sub-item, without a strip to build it from";
// The shape sheet pane's grid has a context menu of its own.
constexpr const char* kPaneContextMenu = "in the shape sheet pane's context menu, which the walk does not open";

// The library menu numbers one entry per listed library from 7000 on.
constexpr const char* kUnlistedLibraryEntry = "a library menu entry beyond the listed libraries";
// Enabled only while a library is open, which the walk does not do.
constexpr const char* kNeedsAnOpenLibrary = "enabled only with a library open";
// The print preview's window, which only print preview (57609) opens, and
// nothing in the window sends that.
constexpr const char* kPrintPreviewButton = "a button of the print preview window, which nothing in the window opens";

struct Unreached {
  int first;
  int last;
  const char* reason;
};

// Commands with a handler that nothing in the window sends, one a line (a
// family of consecutive ids of one kind as a range), with the reason.
constexpr Unreached kUnreached[] = {
    {755, 755, kPlacedNowhere},             // kDeleteUserTheme
    {4050, 4050, kPlacedNowhere},           // kConvertVisioFolder
    {4245, 4245, kHandledWithoutEffect},    // kChartNoEffectA
    {4248, 4248, kHandledWithoutEffect},    // kChartNoEffectB
    {4271, 4271, kHandledWithoutEffect},    // kChartNoEffectC
    {4290, 4290, kPlacedNowhere},           // kAxesHorizontalNoColor
    {4291, 4291, kPlacedNowhere},           // kAxesVerticalNoColor
    {4342, 4342, kPlacedNowhere},           // kReportForm (the shape data pane's 4318 opens the report)
    {5006, 5006, kToolkitExit},             // wxID_EXIT
    {9000, 9004, kWebSiteTool},             // kExportTemplateForWebsite..kExportSharedTemplateFiles
    {30042, 30049, kRunByGalleryItem},      // kDistributeFirst..kDistributeLast
    {30061, 30066, kRunByGalleryItem},      // kAlignLeft..kAlignBottom
    {30075, 30075, kRunByGalleryItem},      // kRotateNone
    {30101, 30101, kHandledWithoutEffect},  // kLockFirst.. (an undo step that changes no bit)
    {30200, 30200, kGalleryNotBuilt},       // kPictureBrightness
    {30201, 30201, kGalleryNotBuilt},       // kPictureContrast
    {30202, 30202, kGalleryNotBuilt},       // kPictureRecolorGallery
    {30207, 30207, kGalleryNotBuilt},       // kPictureRecolorButton
    {30208, 30208, kGalleryNotBuilt},       // kPictureRecolorDialog
    {30231, 30232, kApplicationMenuOnly},   // kSaveCopyAsSingleFile, kSaveCopyAsPackage
    {30233, 30234, kHandledWithoutEffect},  // ..kSaveCopyAsLast
    {30244, 30244, kHandledWithoutEffect},  // kOfficeExportLast
    {30276, 30278, kPlacedNowhere},         // kHelpFeedbackPage..kHelpTemplatesPage (key tips only)
    {30292, 30295, kNeedsAState},           // kFullScreenFlagOn..kFullScreenColorDialog
    {30300, 30302, kNeedsAState},           // kFullScreenPreviousPage..kExitFullScreen
    {30400, 30404, kSameLookAsBlack},       // kLookFirst..
    {30407, 30408, kSameLookAsBlack},       //
    {30410, 30410, kSameLookAsBlack},       //
    {30412, 30412, kHandledWithoutEffect},  // kLookMenuCommand (the look button opens its menu)
    {30520, 30719, kPerRowEntry},           // kRunActionFirst..kFollowLinkLast
    {30726, 30729, kNeedsAState},           // kEndDrill, kDrillBranch, kExpandBranch, kCollapseBranch
    {30980, 30986, kHandledWithoutEffect},  // kInsertChartFirst..kInsertSampleChart
    {31190, 31199, kRunByGalleryItem},      // ..kOrgLayoutStyleLast
    {31211, 31212, kHandledWithoutEffect},  // org spacing
    {31234, 31234, kHandledWithoutEffect},  // kOrgExportLast
    {33005, 33020, kPaneContextMenu},       // kSheetShowValues..kSheetActionsFromData
    {33060, 33060, kHiddenStatusPane},      // kRefreshProgress
    {33067, 33067, kRunByGalleryItem},      // kBulletStyle
    {33087, 33087, kPlacedNowhere},         // kPageSetupSheet (30815 opens the same sheet)
    {33111, 33111, kHandledWithoutEffect},  //
    {34000, 34000, kPlacedNowhere},         // kAddFloorPlanDimensions (the pane's menu drops it)
    {34001, 34001, kPlacedNowhere},         // kRedrawLibraryIcons (the pane's menu drops it)
    {34100, 34100, kPlacedNowhere},         // style 0, no numbers: Remove Page Numbers does it
    {57608, 57609, kApplicationMenuOnly},   // kFilePrintDirect, kFilePrintPreview
    {57664, 57664, kPlacedNowhere},         // kAppAbout (Help's About, 30280, shows the same)
    {7007, 7999, kUnlistedLibraryEntry},
    {30209, 30209, kGalleryNotBuilt},
    {30323, 30323, kNeedsAnOpenLibrary},
    {40001, 40001, kPrintPreviewButton},
};

// The command events bound on the handler and on those pushed onto it.
void AddBoundCommands(wxEvtHandler& top, std::set<int>& commands) {
  for (wxEvtHandler* handler = &top; handler; handler = handler->GetNextHandler()) {
    size_t cookie = 0;
    for (wxDynamicEventTableEntry* entry = handler->GetFirstDynamicEntry(cookie); entry;
         entry = handler->GetNextDynamicEntry(cookie)) {
      // A handler of every id forwards commands to another; it handles none.
      if (entry->m_eventType != wxEVT_MENU || entry->m_id == wxID_ANY) continue;
      const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
      for (int id = entry->m_id; id <= last; ++id) commands.insert(id);
    }
  }
}

void AddBoundCommandsUnder(wxWindow& window, std::set<int>& commands) {
  AddBoundCommands(*window.GetEventHandler(), commands);
  for (wxWindow* child : window.GetChildren()) AddBoundCommandsUnder(*child, commands);
}

// The buttons a gallery's, colour button's or table picker's drop-down
// shows under its entries; none for any other window.
const std::vector<RibbonSubItem>* SubItemsOf(wxWindow& element) {
  if (auto* gallery = dynamic_cast<CRibbonListButton*>(&element)) return &gallery->GetSubItems();
  if (auto* colours = dynamic_cast<CRibbonColorButton*>(&element)) return &colours->GetSubItems();
  if (auto* picker = dynamic_cast<CRibbonTableButton*>(&element)) return &picker->GetSubItems();
  return nullptr;
}

// The commands of our own elements under the window, with their sub-items'.
void AddElementCommandsUnder(wxWindow& window, std::set<int>& commands) {
  for (wxWindow* child : window.GetChildren()) {
    if (dynamic_cast<RibbonCommandElement*>(child)) commands.insert(RibbonCommandIdOf(*child));
    if (const std::vector<RibbonSubItem>* items = SubItemsOf(*child))
      for (const RibbonSubItem& item : *items) commands.insert(item.command);
    AddElementCommandsUnder(*child, commands);
  }
}

// Notes every command sent while it lives and stops it before it runs.
// An item of a menu that sends a command of its own (a menu item whose
// handler the menu holds) passes to that handler, which sends the command.
class SentCommandRecorder : public wxEventFilter {
 public:
  SentCommandRecorder() { wxEvtHandler::AddFilter(this); }
  ~SentCommandRecorder() override { wxEvtHandler::RemoveFilter(this); }
  SentCommandRecorder(const SentCommandRecorder&) = delete;
  SentCommandRecorder& operator=(const SentCommandRecorder&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_MENU_OPEN) return OnMenuOpen(static_cast<wxMenuEvent&>(event));
    if (event.GetEventType() != wxEVT_MENU) return Event_Skip;
    if (auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject())) {
      if (BindsItself(*menu, event.GetId())) return Event_Skip;
      // A context menu's entry is numbered by the menu, which answers the
      // command chosen to the window that showed it.
      if (const auto* numbered = dynamic_cast<const ContextMenu::Shown*>(TopMenuOf(*menu))) {
        sent.insert(numbered->CommandOf(event.GetId()));
        return Event_Processed;
      }
    }
    sent.insert(event.GetId());
    return Event_Processed;
  }

  std::set<int> sent;
  int menusOpened = 0;

 private:
  // One simulator for every menu: making one opens a connection to the
  // display and waits for it to settle.
  wxUIActionSimulator m_keys;
  static const wxMenu* TopMenuOf(const wxMenu& menu) {
    const wxMenu* top = &menu;
    while (top->GetParent()) top = top->GetParent();
    return top;
  }
  static bool BindsItself(wxMenu& menu, int id) {
    size_t cookie = 0;
    for (wxDynamicEventTableEntry* entry = menu.GetFirstDynamicEntry(cookie); entry;
         entry = menu.GetNextDynamicEntry(cookie))
      if (entry->m_eventType == wxEVT_MENU && entry->m_id == id) return true;
    return false;
  }
  // Every item of the menu and of its sub-menus is chosen in turn, and the
  // mini toolbar shown beside a drawing's context menu read; then the menu
  // closes as Escape closes it.
  int OnMenuOpen(wxMenuEvent& event) {
    if (wxMenu* menu = event.GetMenu()) {
      ++menusOpened;
      ChooseEveryItem(*menu);
      if (CDGRibbonFloaty* toolbar = CMainFrame::Get()->GetMiniToolbar(); toolbar && toolbar->IsShown())
        AddElementCommandsUnder(*toolbar, sent);
      m_keys.Char(WXK_ESCAPE);
    }
    return Event_Skip;
  }
  void ChooseEveryItem(wxMenu& menu) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
      if (wxMenu* sub = item->GetSubMenu()) {
        ChooseEveryItem(*sub);
        continue;
      }
      if (!item->IsSeparator()) menu.SendEvent(item->GetId());
    }
  }
};

std::string Listed(const std::set<int>& ids) {
  std::ostringstream text;
  for (const int id : ids) text << ' ' << id;
  return text.str();
}

class CommandsWithinReachTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("reach.dgdx", {L"Plan"}).wstring()}));
    DGPage& page = *ActiveView()->GetActivePage();
    DGLayer& layer = *page.GetActiveLayer();
    shape = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    layer.AppendChild(shape, true);
    shape->SetRectSize({100, 100}, {200, 160});
    picture = new DGImage;
    layer.AppendChild(picture, true);
    picture->SetSize(100, 80, true, true);
    picture->SetBitmap(new Gdiplus::Bitmap(30, 20));
    layer.PlaceShapeIntoBSP(picture);
    connector = new DGConnectLine;
    layer.AppendChild(connector, true);
    table = &table_test::AddSampleTable(layer);
    chart = page.CreateObject("Chart", true)->ObjToItem();
    layer.AppendChild(chart, true);
    gantt = &gantt_test::NewChart(page, 2);
    gantt_test::PlaceAt(*gantt, 300, 300);
    layer.PlaceShapeIntoBSP(gantt);
    tools = ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(tools);
    tools->SetActiveTool(tool.get());
  }
  void TearDown() override {
    if (tools) tools->SetActiveTool(eToolSelect);
  }

  static CMainFrame& Frame() { return *CMainFrame::Get(); }
  static wxRibbonBar& Ribbon() { return *Frame().GetRibbonBar(); }

  // What the program handles, read from its bindings.
  static std::set<int> HandledCommands() {
    std::set<int> handled;
    AddBoundCommands(*wxTheApp, handled);
    if (wxDocManager* manager = wxDocManager::GetDocumentManager()) AddBoundCommands(*manager, handled);
    for (wxWindow* window : wxTopLevelWindows) AddBoundCommandsUnder(*window, handled);
    return handled;
  }

  // Presses every element of the shown tab and opens its drop-downs and
  // its panels' launchers.
  static void WalkTab(wxRibbonPage& page) {
    ASSERT_TRUE(Ribbon().SetActivePage(&page)) << page.GetLabel();
    QuilloGuiTest::HandlePendingEvents();
    for (wxWindow* child : page.GetChildren())
      if (auto* panel = dynamic_cast<wxRibbonPanel*>(child)) WalkPanel(*panel);
  }

  static void WalkPanel(wxRibbonPanel& panel) {
    WalkElementsUnder(panel);
    if (!panel.HasExtButton()) return;
    wxRibbonPanelEvent launch(wxEVT_RIBBONPANEL_EXTBUTTON_ACTIVATED, panel.GetId(), &panel);
    launch.SetEventObject(&panel);
    panel.ProcessWindowEvent(launch);
    QuilloGuiTest::HandlePendingEvents();
  }

  static void WalkElementsUnder(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
      if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(child)) {
        WalkButtons(*bar);
        continue;
      }
      if (auto* picker = dynamic_cast<CRibbonTableButton*>(child)) PickATableSize(*picker);
      if (auto* gallery = dynamic_cast<CRibbonListButton*>(child)) OpenTheFirstItemsMenu(*gallery);
      // Our own elements stand for their command, by command id or window id.
      Reached(RibbonCommandIdOf(*child));
      WalkSubItems(*child);
      WalkElementsUnder(*child);
    }
  }

  // A right click on the first item of the gallery's drop-down, once a
  // gallery: some items have a menu.
  static void OpenTheFirstItemsMenu(CRibbonListButton& gallery) {
    if (gallery.GetCount() == 0 || !s_galleriesOpened.insert(&gallery).second) return;
    gallery.OpenDropDown();
    if (GalleryDropDown* dropDown = gallery.GetDropDown()) {
      wxMouseEvent click(wxEVT_RIGHT_UP);
      click.SetPosition(dropDown->ItemRect(0).GetPosition() + wxPoint(1, 1));
      click.SetEventObject(dropDown);
      dropDown->ProcessWindowEvent(click);
    }
    gallery.CloseDropDown();
  }

  // The table picker's grid sends the size clicked in it.
  static void PickATableSize(CRibbonTableButton& picker) {
    picker.OpenPicker();
    TableSizeGrid& grid = *picker.GetGrid();
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetPosition(TableSizeGrid::ItemRect(0).GetPosition() + wxPoint(1, 1));
    click.SetEventObject(&grid);
    grid.ProcessWindowEvent(click);
    // The command was caught before the picker could close itself.
    if (auto* popup = dynamic_cast<wxPopupTransientWindow*>(grid.GetParent())) popup->Dismiss();
  }

  // Each sub-item of the element's drop-down sends its command; one that
  // opens a gallery or palette of its own is opened in the drop-down's
  // place, and what that offers is walked in turn.
  static void WalkSubItems(wxWindow& element) {
    const std::vector<RibbonSubItem>* items = SubItemsOf(element);
    if (!items) return;
    for (const RibbonSubItem& item : *items) {
      Reached(item.command);
      if (!item.open) continue;
      item.open(element);
      wxWindow* opened = OpenedElement(item.command);
      ASSERT_NE(opened, nullptr) << "sub-item " << item.command << " opened nothing";
      WalkSubItems(*opened);
      Close(*opened);
    }
  }
  // The gallery or colour button of the command whose drop-down is open:
  // a sub-item's is made beside the ribbon, so it is looked for from the
  // frame.
  static wxWindow* OpenedElement(int command) {
    wxWindow* opened = nullptr;
    ForEachRibbonElement<CRibbonListButton>(Frame(), command, [&](CRibbonListButton& gallery) {
      if (gallery.GetDropDown()) opened = &gallery;
    });
    ForEachRibbonElement<CRibbonColorButton>(Frame(), command, [&](CRibbonColorButton& colours) {
      if (colours.GetPalette()) opened = &colours;
    });
    return opened;
  }
  static void Close(wxWindow& opened) {
    if (auto* gallery = dynamic_cast<CRibbonListButton*>(&opened)) gallery->CloseDropDown();
    if (auto* colours = dynamic_cast<CRibbonColorButton*>(&opened)) colours->ClosePalette();
  }

  static void WalkButtons(wxRibbonButtonBar& bar) {
    for (size_t n = 0; n < bar.GetButtonCount(); ++n) {
      wxRibbonButtonBarButtonBase* button = bar.GetItem(n);
      const int id = bar.GetItemId(button);
      for (const wxEventType type : {wxEVT_RIBBONBUTTONBAR_CLICKED, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED}) {
        wxRibbonButtonBarEvent press(type, id, &bar, button);
        press.SetEventObject(&bar);
        bar.ProcessWindowEvent(press);
        QuilloGuiTest::HandlePendingEvents();
      }
    }
  }

  static void Reached(int command) { s_elementCommands.insert(command); }

  // Selects the item, or nothing, and walks the contextual tabs it shows.
  void WalkContextTabsOf(DGItem* item) {
    tool->SelectObject(item);
    QuilloGuiTest::HandlePendingEvents();
    for (size_t n = 0; n < Ribbon().GetPageCount(); ++n) {
      wxRibbonPage* page = Ribbon().GetPage(static_cast<int>(n));
      if (Ribbon().IsPageShown(n) && page != Frame().GetFileTab()) WalkTab(*page);
    }
  }

  // The context menu the view shows for a release of the right button over
  // the item, or over the empty page. The release is the view's event
  // itself, not the pointer's, so the menu opens before the walk goes on.
  void OpenContextMenuAt(wxPoint client) {
    CEditorView& view = *ActiveView();
    wxMouseEvent release(wxEVT_RIGHT_UP);
    release.SetPosition(client);
    release.SetEventObject(&view);
    view.ProcessWindowEvent(release);
    // The mini toolbar stays after its menu until the pointer leaves it.
    if (CDGRibbonFloaty* toolbar = Frame().GetMiniToolbar()) toolbar->Hide();
    QuilloGuiTest::HandlePendingEvents();
  }
  // The menu of the drawing's tab in the frame: its tab groups.
  static void OpenDrawingTabMenu() {
    wxAuiMDIClientWindow& tabs = *Frame().GetClientWindow();
    wxAuiNotebookEvent release(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, tabs.GetId());
    release.SetSelection(0);
    release.SetEventObject(&tabs);
    tabs.ProcessWindowEvent(release);
    QuilloGuiTest::HandlePendingEvents();
  }
  wxPoint CentreOf(DGItem& item) const {
    const Gdiplus::RectF outline = item.GetOutline();
    return ClientPointOf({outline.X + outline.Width / 2, outline.Y + outline.Height / 2});
  }
  wxPoint ClientPointOf(Gdiplus::PointF point) const {
    ActiveView()->PageToClient(point);
    return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
  }

  // The commands the frame's keys send.
  static void AddKeyCommands(std::set<int>& commands) {
    const wxAcceleratorTable* keys = Frame().GetAcceleratorTable();
    if (!keys || !keys->IsOk()) return;
    std::vector<int> codes = {WXK_PAGEUP, WXK_PAGEDOWN, WXK_NUMPAD_ADD, WXK_NUMPAD_SUBTRACT, WXK_NUMPAD0, WXK_DELETE,
                              WXK_INSERT, WXK_HOME,     WXK_END,        WXK_ESCAPE};
    for (int code = ' '; code < 127; ++code) codes.push_back(code);
    for (int code = WXK_F1; code <= WXK_F12; ++code) codes.push_back(code);
    for (const int modifiers :
         {int{wxMOD_NONE}, int{wxMOD_CONTROL}, wxMOD_CONTROL | wxMOD_SHIFT, int{wxMOD_ALT}, int{wxMOD_SHIFT}})
      for (const int code : codes) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        key.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        key.m_altDown = (modifiers & wxMOD_ALT) != 0;
        const int command = keys->GetCommand(key);
        if (command != -1) commands.insert(command);
      }
  }

  // The status bar's zoom slider, moved, and its page-view buttons, pressed.
  static void WorkTheStatusBar() {
    CMainStatusBar& bar = *Frame().GetMainStatusBar();
    wxSlider& slider = bar.GetZoomSlider();
    wxCommandEvent moved(wxEVT_SLIDER, slider.GetId());
    moved.SetInt(slider.GetValue());
    moved.SetEventObject(&slider);
    slider.ProcessWindowEvent(moved);
    for (wxWindow* pressable : ShownPressablesUnder(bar)) Press(*pressable);
    QuilloGuiTest::HandlePendingEvents();
  }

  // The library pane's row of buttons, each pressed.
  static void PressTheLibraryPanesButtons() {
    Frame().GetPaneMade(PaneNames::kLibrary).Show();
    Frame().GetPaneManager().Update();
    QuilloGuiTest::HandlePendingEvents();
    for (wxWindow* pressable : ShownPressablesUnder(*Frame().GetLibPane())) Press(*pressable);
    QuilloGuiTest::HandlePendingEvents();
  }

  // The buttons of the panes' tool bars.
  static void AddPaneToolCommands(wxWindow& window, std::set<int>& commands) {
    if (auto* bar = dynamic_cast<wxToolBar*>(&window))
      for (size_t n = 0; n < bar->GetToolsCount(); ++n)
        commands.insert(bar->GetToolByPos(static_cast<int>(n))->GetId());
    if (auto* bar = dynamic_cast<wxAuiToolBar*>(&window))
      for (size_t n = 0; n < bar->GetToolCount(); ++n)
        commands.insert(bar->FindToolByIndex(static_cast<int>(n))->GetId());
    for (wxWindow* child : window.GetChildren()) AddPaneToolCommands(*child, commands);
  }

  // The backstage view's buttons, each pressed once from the view as it
  // opens: its entries, then on each page (and each page of the share
  // sheet) the buttons the page shows. A button may close the view, so the
  // view is opened on its page again before each press.
  static void PressBackStageButtons() {
    using Page = CBackStageView::Page;
    // The entries, with the page the view opens on.
    PressButtonsShownBy([](CBackStageView& backStage) -> wxWindow& { return backStage; });
    for (const Page page : {Page::kPrint, Page::kImport, Page::kShare, Page::kRecent})
      PressButtonsShownBy([page](CBackStageView& backStage) -> wxWindow& {
        backStage.ShowPage(page);
        return *backStage.GetPageWindow(page);
      });
    const size_t sharePages = Frame().GetBackStage()->GetSharePage()->GetPages().size();
    for (size_t n = 1; n < sharePages; ++n)
      PressButtonsShownBy([n](CBackStageView& backStage) -> wxWindow& {
        backStage.ShowPage(Page::kShare);
        backStage.GetSharePage()->ShowPage(n);
        return *backStage.GetSharePage()->GetPages()[n];
      });
    Frame().ShowBackStage(false);
    QuilloGuiTest::HandlePendingEvents();
  }
  // Opens the view, shows what `show` shows and presses the buttons shown
  // in the window it answers.
  static void PressButtonsShownBy(const std::function<wxWindow&(CBackStageView&)>& show) {
    const auto open = [&show]() -> wxWindow& {
      Frame().ShowBackStage(true);
      CBackStageView& backStage = *Frame().GetBackStage();
      wxWindow& shown = show(backStage);
      backStage.Layout();
      QuilloGuiTest::HandlePendingEvents();
      return shown;
    };
    const std::vector<wxWindow*> pressables = ShownPressablesUnder(open());
    for (wxWindow* pressable : pressables) {
      if (!pressable->IsShownOnScreen()) open();
      Press(*pressable);
      QuilloGuiTest::HandlePendingEvents();
    }
  }
  // The buttons and links shown under the window.
  static std::vector<wxWindow*> ShownPressablesUnder(wxWindow& window) {
    std::vector<wxWindow*> pressables;
    const bool pressable = dynamic_cast<wxButton*>(&window) || dynamic_cast<wxHyperlinkCtrlBase*>(&window);
    if (pressable && window.IsShownOnScreen()) pressables.push_back(&window);
    for (wxWindow* child : window.GetChildren())
      for (wxWindow* under : ShownPressablesUnder(*child)) pressables.push_back(under);
    return pressables;
  }
  static void Press(wxWindow& pressable) {
    if (auto* link = dynamic_cast<wxHyperlinkCtrlBase*>(&pressable)) {
      wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
      link->ProcessWindowEvent(click);
      return;
    }
    wxCommandEvent press(wxEVT_BUTTON, pressable.GetId());
    press.SetEventObject(&pressable);
    pressable.ProcessWindowEvent(press);
  }

  static inline std::set<int> s_elementCommands;
  static inline std::set<wxWindow*> s_galleriesOpened;
  DGToolSet* tools = nullptr;
  std::unique_ptr<DGTool> tool;
  DGRect* shape = nullptr;
  DGImage* picture = nullptr;
  DGConnectLine* connector = nullptr;
  DGTable* table = nullptr;
  DGItem* chart = nullptr;
  DGGantt* gantt = nullptr;
};

TEST_F(CommandsWithinReachTest, EveryHandledCommandIsSentBySomethingInTheWindow) {
  // The panes the frame makes when first needed handle commands too.
  for (const char* name : PaneNames::kMadeWhenNeeded) Frame().GetPaneMade(name);
  const std::set<int> handled = HandledCommands();
  ASSERT_FALSE(handled.empty());
  s_elementCommands.clear();
  s_galleriesOpened.clear();
  std::set<int> reached;
  {
    SentCommandRecorder catcher;
    // The diagram kinds show their tabs for the whole document.
    ActiveView()->ViewEventsProc(CEditorView::kEventDiagramKinds, 1 | 2 | 4 | 8);
    for (DGItem* item : std::vector<DGItem*>{nullptr, shape, picture, connector, table, chart}) WalkContextTabsOf(item);
    for (DGItem* item : std::vector<DGItem*>{shape, picture, connector, table, chart}) {
      tool->SelectObject(item);
      OpenContextMenuAt(CentreOf(*item));
    }
    // A Gantt chart's menu serves the task under the pointer.
    tool->SelectObject(gantt);
    const Gdiplus::RectF chartOutline = gantt->GetOutline();
    OpenContextMenuAt(
        ClientPointOf({chartOutline.X + 40, chartOutline.Y + gantt->TitleHeight + gantt->Tasks[0]->Height / 2}));
    tool->SelectObject(nullptr);
    OpenContextMenuAt({5, 5});
    // Over a shape that cannot be selected, the page menu offers its release.
    picture->SetLockFlag(picture->GetLockFlag() | DGProtectionSheetU::kLockSelect);
    OpenContextMenuAt(CentreOf(*picture));
    picture->SetLockFlag(picture->GetLockFlag() & ~DGProtectionSheetU::kLockSelect);
    OpenDrawingTabMenu();
    PressBackStageButtons();
    WorkTheStatusBar();
    PressTheLibraryPanesButtons();
    Frame().ShowLookMenu();
    QuilloGuiTest::HandlePendingEvents();
    reached = catcher.sent;
    EXPECT_GT(catcher.menusOpened, 0);
  }
  reached.insert(s_elementCommands.begin(), s_elementCommands.end());
  AddKeyCommands(reached);
  AddPaneToolCommands(Frame(), reached);

  std::set<int> listed;
  for (const Unreached& entry : kUnreached)
    for (int id = entry.first; id <= entry.last; ++id) listed.insert(id);
  std::set<int> unreached;
  std::set<int> listedWithoutHandler;
  std::set<int> listedButReached;
  for (const int id : handled)
    if (!reached.count(id) && !listed.count(id)) unreached.insert(id);
  for (const int id : listed) {
    if (!handled.count(id)) listedWithoutHandler.insert(id);
    if (reached.count(id)) listedButReached.insert(id);
  }
  EXPECT_TRUE(unreached.empty()) << "handled, sent by nothing:" << Listed(unreached);
  EXPECT_TRUE(listedWithoutHandler.empty())
      << "listed as unreached, handled by nothing:" << Listed(listedWithoutHandler);
  EXPECT_TRUE(listedButReached.empty()) << "listed as unreached, yet sent:" << Listed(listedButReached);
}

}  // namespace
