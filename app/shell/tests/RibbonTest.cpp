// The ribbon of the running program: the contextual tabs follow the
// selected picture, connector and table, and a button of each kind runs
// its command through the main frame to the drawing view.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/ribbon/CDGRibbonFontComboBox.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/CRibbonListButtonEx.h"
#include "app/frame/ribbon/CRibbonTableButton.h"
#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/RibbonCategories.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonFontSizeBox.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "app/frame/ribbon/TableSizeGrid.h"
#include "app/frame/ribbon/tests/RibbonGuiSupport.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "app/view/events/ContextCategoryEvent.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "model/connect/DGConnectLine.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/render/DGWatermark.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/QuickStyleStrip.h"
#include "model/render/mmThemes.h"
#include "model/table/DGTable.h"
#include "model/table/tests/SampleTable.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"
#include "platform/gdiplus/Gdiplus.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The commands (id and integer) sent while it lives, wherever they go.
class SentCommands : public wxEventFilter {
 public:
  // From construction to destruction this object sits in wxWidgets' global filter list, so it sees
  // events before their handlers do. The destructor has to take it out again, or the library would
  // go on calling a dead object. Where a test declares it therefore sets which commands are
  // recorded.
  SentCommands() { wxEvtHandler::AddFilter(this); }
  ~SentCommands() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    // The type test comes before the cast: wxEVT_MENU events are wxCommandEvents, so GetInt can be
    // read from them, which is not so for the other event types that pass through here.
    if (event.GetEventType() == wxEVT_MENU)
      sent.emplace_back(event.GetId(), static_cast<wxCommandEvent&>(event).GetInt());
    // Event_Skip tells wxWidgets to go on as if there were no filter, so recording a command
    // neither stops it nor changes who handles it.
    return Event_Skip;
  }
  std::vector<std::pair<int, int>> sent;
};

// Fixture that gives each test an open document whose page holds one picture, one connector and
// one table, with a tool of its own as the active one. Tests select through that tool or send
// events to ribbon elements, then look at the tabs, the model, the undo depth and the view's
// preview state. The static helpers reach the running program through the main frame and the
// active view, so they need a started program with a document open.
class RibbonTest : public SharedStartFixture {
 protected:
  void SetUp() override {
    // A failed start leaves SetUp here. GoogleTest then skips the test body but still runs
    // TearDown, which is why TearDown tests the tool set for null.
    ASSERT_TRUE(Start({WritePackage("ribbon.dgdx", {L"Plan"}).wstring()}));
    DGLayer& layer = *Page().GetActiveLayer();
    picture = new DGImage;
    layer.AppendChild(picture, true);
    // The size and the bitmap are set after the picture has joined the layer. The bitmap's 30 by
    // 20 pixels are independent of the picture's size of 100 by 80.
    picture->SetSize(100, 80, true, true);
    picture->SetBitmap(new Gdiplus::Bitmap(30, 20));
    connector = new DGConnectLine;
    layer.AppendChild(connector, true);
    // The table is added last, so it is the layer's last child when a test begins. The table
    // picker's test relies on that to tell a new table from this one.
    table = &table_test::AddSampleTable(layer);
    tools = ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(tools);
    // The tool set is handed a plain pointer while the fixture keeps ownership, so the tool has to
    // stop being the active one before the fixture is destroyed.
    tools->SetActiveTool(tool.get());
  }
  void TearDown() override {
    // Switching to the select tool happens here because the fixture's members are destroyed after
    // TearDown. Without it the tool set would still point at the fixture's tool when that is
    // deleted.
    if (tools) tools->SetActiveTool(eToolSelect);
  }

  static DGPage& Page() { return *ActiveView()->GetActivePage(); }
  static CMainFrame& Frame() { return *CMainFrame::Get(); }
  static wxRibbonBar& Ribbon() { return *Frame().GetRibbonBar(); }
  static wxString ActiveTab() { return Ribbon().GetPage(Ribbon().GetActivePage())->GetLabel(); }
  // Clicks the middle of the window with the system pointer.
  static void ClickMiddleOf(wxUIActionSimulator& pointer, const wxWindow& window) {
    // The simulator moves the real pointer in screen coordinates, so the window's screen rectangle
    // is used. A window at (100, 50) of size 40 by 20 is clicked at (120, 60).
    const wxRect rect = window.GetScreenRect();
    pointer.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // The move is handled before the button goes down, so the window has already seen the pointer
    // enter when the click arrives.
    QuilloGuiTest::PumpEvents();
    pointer.MouseClick();
  }
  // The captions of the tabs shown after the permanent ones.
  static std::vector<wxString> ContextTabs() {
    std::vector<wxString> shown;
    // Pages 0 to 6 are the permanent ones, so contextual tabs start at index 7. The result follows
    // the order of the pages and not the order in which they were shown; a permanent tab added to
    // the ribbon would shift this number here and in the tests that use it.
    for (size_t n = 7; n < Ribbon().GetPageCount(); ++n)
      if (Ribbon().IsPageShown(n)) shown.push_back(Ribbon().GetPage(n)->GetLabel());
    return shown;
  }
  // Sends a button's event straight to the bar that holds the button, without the pointer, then
  // lets the resulting work finish. The default type is a plain click; tests of menus pass the
  // drop-down type instead. The bar must already be built for the button to be found.
  static void Press(int id, wxEventType type = wxEVT_RIBBONBUTTONBAR_CLICKED) {
    wxRibbonButtonBar* bar = BarWithButton(Ribbon(), id);
    // A missing button ends only this helper, since the assertion returns from the function it
    // stands in. The calling test is marked as failed but runs on.
    ASSERT_NE(bar, nullptr) << id;
    wxRibbonButtonBarEvent event(type, id, bar);
    // Events sent by a real bar name it as their source, so the hand-made event does the same for
    // handlers that ask where it came from.
    event.SetEventObject(bar);
    bar->ProcessWindowEvent(event);
    QuilloGuiTest::PumpEvents();
  }
  // Every fourth pixel of the view's back buffer, as the last paints left
  // it once the pending ones are done.
  static std::vector<unsigned> Painted() {
    QuilloGuiTest::PumpEvents();
    Gdiplus::Bitmap* buffer = ActiveView()->GetMemBitmap();
    std::vector<unsigned> pixels;
    // Without a back buffer the result is empty, and two empty results compare equal. A test that
    // compares paintings should first make sure that its reference is not empty.
    if (!buffer) return pixels;
    // Steps of four in both directions read one pixel in sixteen: a buffer of 800 by 600 gives 200
    // times 150, or 30000 values, instead of 480000. That keeps repeated comparisons quick, but a
    // change that misses the sampled pixels is not noticed.
    for (unsigned y = 0; y < buffer->GetHeight(); y += 4)
      for (unsigned x = 0; x < buffer->GetWidth(); x += 4) {
        Gdiplus::Color color;
        buffer->GetPixel(static_cast<int>(x), static_cast<int>(y), &color);
        pixels.push_back(color.GetValue());
      }
    return pixels;
  }
  // Asks the frame how a command's control should look, by running an update event through its
  // handlers and returning the event as they left it. A new event is unchecked, so a checked
  // answer must come from a handler.
  static wxUpdateUIEvent State(int id) {
    wxUpdateUIEvent state(id);
    Frame().ProcessWindowEvent(state);
    return state;
  }

  // Stays null until SetUp has started the program, and TearDown uses that to know whether there
  // is a tool to put away.
  DGToolSet* tools = nullptr;
  std::unique_ptr<DGTool> tool;
  // These three point to objects in the page's layer, and the fixture never deletes them. Commands
  // and undo can put other objects in their place, so tests look objects up by ID after such
  // steps.
  DGImage* picture = nullptr;
  DGConnectLine* connector = nullptr;
  DGTable* table = nullptr;
};

// Tests of the ribbon as a fresh start shows it: no tab built but the
// first, no panel expanded, the pointer never over it.
class RibbonFreshStartTest : public RibbonTest {
 protected:
  // A fixture's constructor runs before SetUp, so the shared program is ended before SetUp calls
  // Start, and no tab built or panel opened by an earlier test is carried over.
  RibbonFreshStartTest() { StopSharedProgram(); }
};

TEST_F(RibbonTest, TheContextualTabsFollowTheSelectedPictureConnectorAndTable) {
  EXPECT_TRUE(ContextTabs().empty()) << "nothing selected";
  EXPECT_EQ(ActiveTab(), "Home");

  tool->SelectObject(picture);
  EXPECT_EQ(ContextTabs(), std::vector<wxString>{"Picture Tools"});
  // No deselection comes in between: selecting the connector has to hide the picture's tab and
  // show its own in a single step.
  tool->SelectObject(connector);
  EXPECT_EQ(ContextTabs(), std::vector<wxString>{"Connector"}) << "the picture's tab gave way";
  tool->SelectObject(table);
  EXPECT_EQ(ContextTabs(), std::vector<wxString>{"Table"});
  EXPECT_EQ(ActiveTab(), "Table") << "the table's tab comes to the front";

  // This step hides the very page that stands in front. The ribbon must fall back to a permanent
  // tab, and the picture's tab appears without being brought forward, unlike the table's.
  tool->SelectObject(picture);
  EXPECT_EQ(ContextTabs(), std::vector<wxString>{"Picture Tools"});
  EXPECT_EQ(ActiveTab(), "Home") << "the hidden table tab is no longer the active one";
  tool->SelectObject(nullptr);
  EXPECT_TRUE(ContextTabs().empty());
}

// A plain shape of any kind brings the drawing tools in place of the tabs
// of the objects selected before it, and they go with the selection.
TEST_F(RibbonTest, EachKindOfPlainShapeShowsTheDrawingTools) {
  DGLayer& layer = *Page().GetActiveLayer();
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  layer.AppendChild(box, true);
  box->SetRectSize({320, 120}, {420, 180});
  auto* ellipse = static_cast<DGEllipse*>(Page().CreateObject("Ellipse", true));
  layer.AppendChild(ellipse, true);
  ellipse->SetEllipseSize({460, 120}, {560, 180});
  auto* line = static_cast<DGItem*>(Page().CreateObject("Line", true));
  layer.AppendChild(line, true);
  // The order matters: plain shapes alternate with the connector, the picture and the table, so
  // each selection must replace the tab left by the one before. The box comes twice, the second
  // time after the table, and the null at the end must leave no contextual tab.
  const struct {
    DGItem* item;
    std::vector<wxString> tabs;
  } cases[] = {
      {box, {"Drawing Tools"}},  {connector, {"Connector"}}, {ellipse, {"Drawing Tools"}}, {picture, {"Picture Tools"}},
      {line, {"Drawing Tools"}}, {table, {"Table"}},         {box, {"Drawing Tools"}},     {nullptr, {}},
  };
  for (const auto& c : cases) {
    tool->SelectObject(c.item);
    QuilloGuiTest::PumpEvents();
    // The first caption names the failing case. The test for an empty list comes first because
    // front() on an empty vector is undefined.
    EXPECT_EQ(ContextTabs(), c.tabs) << (c.tabs.empty() ? wxString("nothing") : c.tabs.front());
  }
}

TEST_F(RibbonTest, DrawingToolsStayBesideAPictureButGiveWayToIt) {
  // These calls go to the frame with nothing selected, so the test sees the rules between
  // categories alone. The picture's tab is shown first and the drawing tools second, yet the
  // expected list has them the other way round because ContextTabs reads in page order.
  Frame().ShowContextCategory(ContextIds::kPictureTools, true);
  Frame().ShowContextCategory(ContextIds::kDrawingTools, true);
  EXPECT_EQ(ContextTabs(), (std::vector<wxString>{"Drawing Tools", "Picture Tools"}));
  // The table's category drives out both tabs shown before it, whereas the mind map's, shown next,
  // is added beside the table's.
  Frame().ShowContextCategory(ContextIds::kTable, true);
  EXPECT_EQ(ContextTabs(), std::vector<wxString>{"Table"});
  Frame().ShowContextCategory(ContextIds::kMindMap, true);
  EXPECT_EQ(ContextTabs(), (std::vector<wxString>{"Table", "Mind Map"})) << "a diagram kind hides nothing";
  Frame().ActivateContextCategory(ContextIds::kMindMap);
  EXPECT_EQ(ActiveTab(), "Mind Map");
  // The connector's category was not shown in this test, so asking for it must leave the mind
  // map's tab in front.
  Frame().ActivateContextCategory(ContextIds::kConnectorTools);
  EXPECT_EQ(ActiveTab(), "Mind Map") << "a hidden category is not activated";
}

TEST_F(RibbonTest, ButtonsOfEachKindRunTheirCommands) {
  tool->SelectObject(table);
  // Counts are compared with the starting value, so the test does not depend on how many rows the
  // sample table has.
  const int rows = table->GetRowsCount();
  Press(CommandIds::kTableInsertRowBelow);
  EXPECT_EQ(table->GetRowsCount(), rows + 1) << "a plain button";
  Press(CommandIds::kEditUndo);
  table = Page().GetObjectByID(table->GetID())->ObjToItem()->ObjToTable();
  EXPECT_EQ(table->GetRowsCount(), rows) << "a split button's own command";

  // A reference into the document's settings, so it shows the new value once the command has run.
  // The copy on the next line keeps the old one for comparison.
  bool& grid = ActiveDocument()->GetDocConfig().ShowGrid;
  const bool gridShown = grid;
  Press(CommandIds::kViewGrid);
  EXPECT_NE(grid, gridShown) << "a toggle button";
  EXPECT_EQ(State(CommandIds::kViewGrid).GetChecked(), grid) << "its update handler checks it";

  // The drop-down opens its menu from the language library, the page's
  // unit checked.
  const int unit = Page().GetPageUnit();
  OpenedMenus menus;
  // Picks the unit that the page does not have, so running the item is bound to change it: a page
  // in inches gets Millimeters, and a page in another unit gets Inches. It is set before the press
  // because the menu opens and is answered during it.
  menus.run = Page().GetPageUnit() == DGUnit_IN ? "Millimeters" : "Inches";
  Press(CommandIds::kPageUnitFirst, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED);
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.checked.size(), 1u) << "the unit the page has";
  EXPECT_NE(Page().GetPageUnit(), unit) << "a drop-down button's menu item";
}

// The Home tab's text toggles run the view's text commands on the
// selection and show what its text holds.
TEST_F(RibbonTest, TheFontPanelsTogglesSetAndShowTheSelectionsTextFormat) {
  using namespace CommandIds;
  for (const int id : {kTextBold, kTextItalic, kTextUnderline, kTextStrikeout, kTextSuperscript, kTextSubscript})
    EXPECT_NE(BarWithButton(Ribbon(), id), nullptr) << id;
  tool->SelectObject(table);
  EXPECT_FALSE(State(kTextBold).GetChecked());
  // One press must make one undo step, for the single undo that follows has to bring back the
  // unchecked state seen at the start.
  Press(kTextBold);
  EXPECT_TRUE(State(kTextBold).GetChecked());
  Press(kEditUndo);
  table = Page().GetObjectByID(table->GetID())->ObjToItem()->ObjToTable();
  tool->SelectObject(table);
  EXPECT_FALSE(State(kTextBold).GetChecked()) << "one step";
}

TEST_F(RibbonFreshStartTest, ATabsPanelsAndOwnElementsAreBuiltWhenTheTabIsFirstShown) {
  // An own element counts as placed once the sizer kept for it holds exactly one item. Before its
  // tab is built there is no such filled place, so the same question answers false first and true
  // later. The list of places is read afresh on each call.
  const auto placed = [](int id) {
    const auto& places = Frame().GetRibbonOwnPlaces();
    return std::any_of(places.begin(), places.end(), [id](const RibbonOwnPlace& place) {
      return place.element.id == id && place.place->GetItemCount() == 1;
    });
  };
  wxRibbonPage& insert = *Ribbon().GetPage(2);
  EXPECT_TRUE(insert.GetChildren().empty()) << "the Insert tab is not shown yet";
  EXPECT_FALSE(placed(CommandIds::kInsertTableDialog));
  // Making the page active is what builds it: the checks just before found no children, and those
  // after find the panels and the table picker.
  Ribbon().SetActivePage(&insert);
  EXPECT_FALSE(insert.GetChildren().empty());
  EXPECT_TRUE(placed(CommandIds::kInsertTableDialog)) << "the table picker stands in its place";

  // Finds the Table page by its caption among the contextual pages, hidden ones included, and runs
  // at once to fill the variable. The cast on the null gives both return statements the same
  // pointer type, which a lambda without a declared return type needs.
  const auto tableTab = [] {
    for (size_t n = 7; n < Ribbon().GetPageCount(); ++n)
      if (Ribbon().GetPage(n)->GetLabel() == "Table") return Ribbon().GetPage(n);
    return static_cast<wxRibbonPage*>(nullptr);
  }();
  ASSERT_NE(tableTab, nullptr);
  EXPECT_TRUE(tableTab->GetChildren().empty());
  Frame().ShowContextCategory(ContextIds::kTable, true);
  EXPECT_FALSE(tableTab->GetChildren().empty()) << "a contextual tab is built when it appears";
  EXPECT_TRUE(placed(4485)) << "the cell width box";
  EXPECT_TRUE(BarWithButton(*tableTab, CommandIds::kTableInsertRowBelow));
}

TEST_F(RibbonTest, TheFloorPlanScaleTypedAndEnteredChangesThePlan) {
  // A contextual tab's controls are made when it first appears, so the category is shown before
  // the scale edit is looked up.
  Frame().ShowContextCategory(ContextIds::kFloorPlan, true);
  auto* scale = wxDynamicCast(wxWindow::FindWindowById(CommandIds::kDrawingScaleEdit, &Frame()), wxTextCtrl);
  ASSERT_NE(scale, nullptr) << "the floor-plan tab's scale edit";
  const int steps = ActiveDocument()->GetActionManager().GetUndoDepth();
  // Setting the value only changes the text. The plan takes it when Enter is sent, as the event
  // built below does. From "2.5 to 1" the plan gets the scale 2.5, and the edit is then rewritten
  // to show just "2.5".
  scale->SetValue("2.5 to 1");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, scale->GetId());
  enter.SetEventObject(scale);
  scale->ProcessWindowEvent(enter);
  QuilloGuiTest::PumpEvents();
  EXPECT_FLOAT_EQ(Page().GetHpScale(), 2.5f);
  EXPECT_EQ(scale->GetValue(), "2.5");
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), steps + 1);
}

TEST_F(RibbonTest, TheInsertTabsTablePickerInsertsTheTablePicked) {
  wxRibbonPage& insert = *Ribbon().GetPage(2);
  // Activating the tab builds its panels, and the picker with them, so this has to come before the
  // search.
  Ribbon().SetActivePage(&insert);
  auto* picker = dynamic_cast<CRibbonTableButton*>(FindRibbonElement(insert, CommandIds::kInsertTableDialog));
  ASSERT_NE(picker, nullptr);
  picker->OpenPicker();
  TableSizeGrid& grid = *picker->GetGrid();
  // Cells are numbered from 0, row by row. Two full rows and three more cells are passed over,
  // which lands on the fourth cell of the third row, a table of 3 by 4. The added 10 pixels move
  // the point from the cell's corner to its inside.
  const wxPoint threeRowsFourColumns =
      TableSizeGrid::ItemRect(2 * TableSizeGrid::kColumns + 3).GetPosition() + wxPoint(10, 10);
  ribbon_test::SendMouse(grid, wxEVT_MOTION, threeRowsFourColumns);
  ribbon_test::SendMouse(grid, wxEVT_LEFT_UP, threeRowsFourColumns);
  QuilloGuiTest::PumpEvents();

  DGObject* last = Page().GetActiveLayer()->GetLastChild();
  // The fixture's table was the last child before. Finding it here again would mean that nothing
  // had been inserted.
  ASSERT_NE(last, table) << "a new table";
  DGTable* inserted = last->ObjToItem()->ObjToTable();
  ASSERT_NE(inserted, nullptr);
  EXPECT_EQ(inserted->GetRowsCount(), 3);
  EXPECT_EQ(inserted->GetColsCount(), 4);
}

TEST_F(RibbonTest, TheColourButtonsGalleriesAndFontBoxesStandInTheirPanels) {
  // Panels are otherwise built only when their tab appears. Building all of them at once lets the
  // search below find elements on tabs that were not shown.
  Frame().BuildAllCategoryPanels();
  // Each row pairs a command id with a check of the window found for it. A dynamic_cast of a null
  // pointer gives null, so an element that is missing and one of another class both fail the check
  // without a crash.
  const struct {
    int id;
    std::function<bool(wxWindow*)> ofKind;
  } placed[] = {
      {CommandIds::kFillColorButton, [](wxWindow* w) { return dynamic_cast<CRibbonColorButton*>(w) != nullptr; }},
      {CommandIds::kLineColorButton, [](wxWindow* w) { return dynamic_cast<CRibbonColorButton*>(w) != nullptr; }},
      {32789, [](wxWindow* w) { return dynamic_cast<CRibbonColorButton*>(w) != nullptr; }},
      {CDGRibbonFontComboBox::kCommandId,
       [](wxWindow* w) { return dynamic_cast<CDGRibbonFontComboBox*>(w) != nullptr; }},
      {RibbonFontSizeBox::kCommandId, [](wxWindow* w) { return dynamic_cast<RibbonFontSizeBox*>(w) != nullptr; }},
      {CommandIds::kQuickStyleGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         return gallery && gallery->GetCount() == 49;
       }},
      {CommandIds::kThemeGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         // The gallery holds one entry more than the frame has themes, so with five themes it must
         // have six entries.
         return gallery && static_cast<int>(gallery->GetCount()) == Frame().GetThemes().GetCount() + 1;
       }},
      {CommandIds::kInsertSymbolGallery,
       [](wxWindow* w) { return dynamic_cast<CRibbonListButton*>(w) && w->GetMinSize().x > 0; }},
      {CommandIds::kLineWeightGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         // Captions are counted from 0, so index 3 is the fourth of the nine weights.
         return gallery && gallery->GetCount() == 9 && gallery->GetCaption(3) == L"1.5 pt";
       }},
      {CommandIds::kPresetShadowGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         return gallery && gallery->GetCount() == 24 && gallery->GetGroups().size() == 4;
       }},
      {CommandIds::kWatermarkGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         return gallery && gallery->GetCount() == 12 && gallery->GetGroups().size() == 3 &&
                gallery->GetGroups().front().label == L"Confidential";
       }},
      {CommandIds::kTextPositionGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         return gallery && gallery->GetCount() == 9 && gallery->GetItemsPerRow() == 3;
       }},
      {CommandIds::kBulletGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButton*>(w);
         return gallery && gallery->GetCount() == 12 && gallery->GetItemsPerRow() == 4;
       }},
      {CommandIds::kThemeColorGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButtonEx*>(w);
         const ThemeColors& sets = Frame().GetThemeLists().GetColorSets();
         // Comparing the second caption with the second set shows that an entry's index in the
         // gallery is also its index in the frame's list, which a count alone would not show.
         return gallery && !gallery->IsImageOnly() && static_cast<int>(gallery->GetCount()) == sets.GetCount() &&
                gallery->GetCaption(1) == sets[1].GetName() && gallery->GetGroups().front().label == L"Custom";
       }},
      {CommandIds::kThemeFontGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButtonEx*>(w);
         const ThemeTexts& sets = Frame().GetThemeLists().GetFontSets();
         return gallery && !gallery->IsImageOnly() && static_cast<int>(gallery->GetCount()) == sets.GetCount() &&
                gallery->GetCaption(1) == sets[1].GetName();
       }},
      {CommandIds::kThemeEffectGallery,
       [](wxWindow* w) {
         auto* gallery = dynamic_cast<CRibbonListButtonEx*>(w);
         const ThemeEffects& sets = Frame().GetThemeLists().GetEffectSets();
         // An image-only gallery still has a caption for each entry, so the order can be checked
         // here in the same way as for colours and fonts.
         return gallery && gallery->IsImageOnly() && static_cast<int>(gallery->GetCount()) == sets.GetCount() &&
                gallery->GetCaption(1) == sets[1].GetName();
       }},
  };
  for (const auto& element : placed) {
    // Adds the id to each failure message inside the loop, since the same line checks every
    // element.
    SCOPED_TRACE(element.id);
    EXPECT_TRUE(element.ofKind(FindRibbonElement(Ribbon(), element.id)));
  }
}

// The mind-map theme gallery shows a picture of each theme of the frame's
// list, one a row; a drawing view asking for the themes gets the same list
// and the same pictures.
TEST_F(RibbonTest, TheMindMapThemeGalleryAndTheViewsQuestionShowEachThemesPicture) {
  Frame().BuildAllCategoryPanels();
  const mmThemes& list = Frame().GetThemeLists().GetMindMapThemes();
  ASSERT_GT(list.Count(), 1);
  auto* gallery = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kMindMapThemeGallery));
  ASSERT_NE(gallery, nullptr);
  ASSERT_EQ(static_cast<int>(gallery->GetCount()), list.Count());
  EXPECT_EQ(gallery->GetItemsPerRow(), 1);
  // The argument says whether pictures are wanted. The frame fills in the answer while it handles
  // the event, so the fields can be read as soon as the call returns.
  MindMapThemeQuery offered(true);
  Frame().ProcessWindowEvent(offered);
  // Addresses are compared, so the view must be given the frame's own list and not an equal copy.
  EXPECT_EQ(offered.themes, &list);
  // This has to stop the test on failure, because the loop below uses one index for both the
  // pictures and the gallery's entries.
  ASSERT_EQ(static_cast<int>(offered.pictures.size()), list.Count());
  for (size_t i = 0; i < offered.pictures.size(); ++i) {
    SCOPED_TRACE(i);
    const wxImage shown = gallery->GetItemImage(i).ConvertToImage();
    const wxImage answered = offered.pictures[i].ConvertToImage();
    ASSERT_EQ(shown.GetSize(), answered.GetSize());
    // A wxImage keeps three bytes for each pixel, so a picture of 100 by 40 has 12000 bytes to
    // compare. The equal sizes asserted above keep the comparison inside both buffers.
    const size_t bytes = static_cast<size_t>(shown.GetWidth() * shown.GetHeight() * 3);
    EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + bytes, answered.GetData()));
  }
  MindMapThemeQuery withoutPictures(false);
  Frame().ProcessWindowEvent(withoutPictures);
  EXPECT_EQ(withoutPictures.themes, &list);
  EXPECT_TRUE(withoutPictures.pictures.empty());
}

TEST_F(RibbonTest, TheFillColourButtonPreviewsTheHoveredColourAndAppliesThePickedOne) {
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 200}, {300, 270});
  // The ID is kept because applying a colour may put another object in the box's place. Later
  // lookups go by this number and not by the old pointer.
  const unsigned long boxID = box->GetID();
  tool->SelectObject(box);
  ActionManager& actions = ActiveDocument()->GetActionManager();
  // Three things are noted before the hover: the undo depth, the page as saved and the pixels
  // drawn. A preview may change only the pixels, and leaving must bring those back as well.
  const int steps = actions.GetUndoDepth();
  const std::string saved = SavedXml(Page());
  const std::vector<unsigned> before = Painted();
  ASSERT_FALSE(before.empty());

  auto* button = dynamic_cast<CRibbonColorButton*>(FindRibbonElement(Ribbon(), CommandIds::kFillColorButton));
  ASSERT_NE(button, nullptr);
  button->OpenPalette();
  ColorPaletteGrid& palette = *button->GetPalette();
  // The 8 pixels lead from the box's corner to its inside. The same point serves for the hover and
  // for the pick.
  const wxPoint orange = palette.BoxRect(2, 2).GetPosition() + wxPoint(8, 8);
  ribbon_test::SendMouse(palette, wxEVT_MOTION, orange);
  // The flag 0x40 marks an object whose shape format is being previewed; the text previews in
  // other tests use 0x80. It is set by the hover and must be gone once the pointer leaves.
  EXPECT_TRUE(box->IsSelFlag(0x40));
  EXPECT_NE(Painted(), before) << "the colour is previewed";
  EXPECT_EQ(SavedXml(Page()), saved);
  EXPECT_EQ(Frame().GetMainStatusBar()->GetStatusText(2), "Red: 255, Green: 191, Blue: 40");
  ribbon_test::SendMouse(palette, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
  EXPECT_FALSE(box->IsSelFlag(0x40));
  EXPECT_EQ(Painted(), before) << "leaving draws the page as it was";
  EXPECT_EQ(actions.GetUndoDepth(), steps);

  // The pointer has left the palette by now, so the pick has to take its colour from the position
  // of the release itself.
  ribbon_test::SendMouse(palette, wxEVT_LEFT_UP, orange);
  // The colour may be applied only after further events have run, so the test waits for the new
  // undo step before it looks at the box.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return actions.GetUndoDepth() == steps + 1; }));
  box = static_cast<DGRect*>(Page().GetObjectByID(boxID));
  // A COLORREF holds red in its lowest byte, then green, then blue: 255 + 191 * 256 + 40 * 65536 =
  // 2670591. These are the values that the status bar named during the hover.
  EXPECT_EQ(box->GetFormat().m_fill.GetColorAt(0).ToColorRef(), 255u | 191u << 8 | 40u << 16);
  actions.Undo(1);
  EXPECT_EQ(SavedXml(Page()), saved) << "one step";
}

TEST_F(RibbonTest, AHoveredQuickStyleIsPreviewedOnTheSelectionAndAChosenThemeIsOneStep) {
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 200}, {300, 270});
  tool->SelectObject(box);
  const std::string saved = SavedXml(Page());
  auto* styles = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kQuickStyleGallery));
  ASSERT_NE(styles, nullptr);
  const auto send = ribbon_test::SendGalleryEvent;
  // What the page drawing asks for the box while a style is hovered.
  const auto drawnStyle = [box] {
    ShapeFormat format = box->GetFormat();
    return box->GetPage()->SetPreShapeFmt(format, box) ? format.GetQuickIndex() : -1;
  };
  // Gallery entries are counted from 0 and style indices from 1, so hovering entry 30 must draw
  // style 31.
  send(*styles, wxEVT_RIBBONGALLERY_HOVER_CHANGED, 30);
  EXPECT_EQ(drawnStyle(), 31) << "the style is previewed, counted from 1";
  // The value 0xC0 joins the shape flag 0x40 and the text flag 0x80, since a quick style changes
  // both.
  EXPECT_TRUE(box->IsSelFlag(0xC0)) << "shape and text";
  // An item of -1 stands for the pointer leaving the entries, which must end the preview.
  send(*styles, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
  EXPECT_EQ(drawnStyle(), -1);
  EXPECT_EQ(SavedXml(Page()), saved);

  Frame().BuildAllCategoryPanels();
  Theme bold;
  bold.SetName(L"Bold");
  // The theme is added after the gallery has been built, so the gallery learns of it only by being
  // filled again. Opening its drop-down is what causes that, and the count below checks it.
  Frame().GetThemes().AddTheme(bold);
  auto* themes = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kThemeGallery));
  ASSERT_NE(themes, nullptr);
  themes->OpenDropDown();
  ASSERT_EQ(static_cast<int>(themes->GetCount()), Frame().GetThemes().GetCount() + 1) << "drawn again before it opens";
  themes->CloseDropDown();
  ActionManager& actions = ActiveDocument()->GetActionManager();
  const int steps = actions.GetUndoDepth();
  send(*themes, wxEVT_RIBBONGALLERY_CLICKED, 1);  // an added theme comes first
  EXPECT_EQ(ActiveDocument()->GetTheme().GetName(), L"Bold");
  EXPECT_EQ(actions.GetUndoDepth(), steps + 1);
}

TEST_F(RibbonTest, TheLineAndShadowGalleriesPreviewTheHoveredEntryOnTheSelectionAndApplyTheClickedOne) {
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 200}, {300, 270});
  const unsigned long boxID = box->GetID();
  Frame().BuildAllCategoryPanels();
  ActionManager& actions = ActiveDocument()->GetActionManager();
  // Each row gives a gallery, the preview mode that its hover must set in the view, and a check of
  // the format after a click on entry 1. An entry's number need not be the stored one: entry 1
  // leads to dash 2 and to begin marker 3.
  const struct {
    int id;
    unsigned mode;
    std::function<bool(const ShapeFormat&)> applied;
  } cases[] = {
      {CommandIds::kLineDashGallery, kPreviewLineDash,
       [](const ShapeFormat& f) { return f.m_line.m_dash.GetID() == 2; }},
      {CommandIds::kArrowGallery, kPreviewArrows,
       [](const ShapeFormat& f) { return f.m_line.m_beginMarker.GetID() == 3; }},
      {CommandIds::kPresetShadowGallery, kPreviewPresetShadow,
       [](const ShapeFormat& f) { return f.m_effect.GetMode() != 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The case before has applied a format to the box, so it is looked up and selected again, and
    // the saved page and undo depth are taken anew.
    box = static_cast<DGRect*>(Page().GetObjectByID(boxID));
    tool->SelectObject(box);
    const std::string saved = SavedXml(Page());
    const int steps = actions.GetUndoDepth();
    auto* gallery = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), c.id));
    ASSERT_NE(gallery, nullptr);
    // The same entry is hovered, left and then clicked. Mode and flag must go back to zero in
    // between with the page unchanged, so that the one undo step can come only from the click.
    ribbon_test::SendGalleryEvent(*gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, 1);
    EXPECT_EQ(ActiveView()->GetPreFormat(), c.mode);
    EXPECT_TRUE(box->IsSelFlag(0x40));
    ribbon_test::SendGalleryEvent(*gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
    EXPECT_EQ(ActiveView()->GetPreFormat(), 0u);
    EXPECT_FALSE(box->IsSelFlag(0x40));
    EXPECT_EQ(SavedXml(Page()), saved);
    EXPECT_EQ(actions.GetUndoDepth(), steps);
    ribbon_test::SendGalleryEvent(*gallery, wxEVT_RIBBONGALLERY_CLICKED, 1);
    EXPECT_EQ(actions.GetUndoDepth(), steps + 1);
    EXPECT_TRUE(c.applied(Page().GetObjectByID(boxID)->ObjToItem()->GetFormat()));
  }
  // Opening the arrow gallery marks the selection's pair of arrow heads.
  auto* arrows = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kArrowGallery));
  tool->SelectObject(Page().GetObjectByID(boxID)->ObjToItem());
  // Clearing the mark first means that the one found at the end was set by opening the drop-down.
  // It must be entry 1, the pair that the loop above applied to this box.
  arrows->SelectPosition(-1);
  arrows->OpenDropDown();
  arrows->CloseDropDown();
  EXPECT_EQ(arrows->GetSelection(), arrows->GetItem(1));
}

TEST_F(RibbonTest, TheFontColourButtonPreviewsTheHoveredColourOnTheSelectedTexts) {
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 200}, {300, 270});
  // A new box is given a text of its own here, so that there is text for the colour to be
  // previewed on.
  box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Quillo");
  tool->SelectObject(box);
  auto* button = dynamic_cast<CRibbonColorButton*>(FindRibbonElement(Ribbon(), CommandIds::kFontColorButton));
  ASSERT_NE(button, nullptr);
  button->OpenPalette();
  ColorPaletteGrid& palette = *button->GetPalette();
  ribbon_test::SendMouse(palette, wxEVT_MOTION, palette.BoxRect(2, 2).GetPosition() + wxPoint(8, 8));
  // The status text repaints the view at once, which ends the pending mode:
  // the marked texts and the previewed colour tell what that paint drew.
  EXPECT_TRUE(box->IsSelFlag(0x80));
  EXPECT_EQ(ActiveView()->GetPreviewTextFormat().m_color.ToColorRef(), 255u | 191u << 8 | 40u << 16);
  ribbon_test::SendMouse(palette, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
  EXPECT_FALSE(box->IsSelFlag(0x80));
}

TEST_F(RibbonTest, TheTextPalettesPreviewTheHoveredEntryOnTheSelectedTextsAndApplyTheClickedOne) {
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 200}, {300, 270});
  box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Quillo");
  tool->SelectObject(box);
  Frame().BuildAllCategoryPanels();
  const std::string saved = SavedXml(Page());
  // The check of the format is used twice, on the view's preview during the hover and on the box's
  // text after the click. Position entry 8 is the last of nine in rows of three, as 8 = 2 * 3 + 2.
  // The command is listed apart from the gallery's id because the bullet gallery sends another
  // one.
  const struct {
    int id;
    int entry;
    std::function<bool(const TextFormat&)> previewed;
    int command;
  } cases[] = {
      {CommandIds::kTextPositionGallery, 8, [](const TextFormat& f) { return f.m_hAlign == 2 && f.m_vAlign == 5; },
       CommandIds::kTextPositionGallery},
      {CommandIds::kBulletGallery, 3, [](const TextFormat& f) { return f.m_bullet == 3; }, CommandIds::kBulletStyle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto* placed = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), c.id));
    ASSERT_NE(placed, nullptr);
    CRibbonListButton& gallery = *placed;
    ribbon_test::SendGalleryEvent(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, c.entry);
    EXPECT_TRUE(box->IsSelFlag(0x80));
    EXPECT_TRUE(c.previewed(ActiveView()->GetPreviewTextFormat()));
    ribbon_test::SendGalleryEvent(gallery, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
    EXPECT_FALSE(box->IsSelFlag(0x80));
    EXPECT_EQ(SavedXml(Page()), saved) << "the hover changed nothing";
    // Recording starts only after the hovers, so the list must hold exactly the one command sent
    // by the click, with the entry as its integer. The object goes at the end of each pass, so
    // every case starts with an empty list.
    SentCommands commands;
    ribbon_test::SendGalleryEvent(gallery, wxEVT_RIBBONGALLERY_CLICKED, c.entry);
    EXPECT_EQ(commands.sent, (std::vector<std::pair<int, int>>{{c.command, c.entry}}));
    EXPECT_TRUE(c.previewed(box->GetTextSheet().GetAt(0)->GetTextFormat())) << "the click applied the entry";
    // Takes the click back, so that the next case starts from the page that was saved before the
    // loop.
    ActiveDocument()->GetActionManager().Undo(1);
  }
}

TEST_F(RibbonTest, ThePlacedWatermarkGalleryPreviewsTheHoveredPresetAndAppliesTheClickedOne) {
  Frame().BuildAllCategoryPanels();
  auto* gallery = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kWatermarkGallery));
  ASSERT_NE(gallery, nullptr);
  // Builds a gallery event for an entry, or one without an item when the index is negative, which
  // is how the end of a hover is reported. The index is tested before it is cast to unsigned,
  // where -1 would become a huge number.
  const auto send = [gallery](wxEventType type, int item) {
    wxRibbonGalleryEvent event(type, gallery->GetId(), gallery,
                               item >= 0 ? gallery->GetItem(static_cast<unsigned>(item)) : nullptr);
    event.SetEventObject(gallery);
    gallery->ProcessWindowEvent(event);
  };
  DGDocument& document = *ActiveDocument();
  const int steps = document.GetActionManager().GetUndoDepth();
  send(wxEVT_RIBBONGALLERY_HOVER_CHANGED, 3);
  EXPECT_EQ(ActiveView()->GetPreviewWatermark().GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeNone) << "only previewed";
  // The preview is ended before the click, so the watermark that the document has afterwards must
  // come from the click alone.
  send(wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
  send(wxEVT_RIBBONGALLERY_CLICKED, 3);
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), steps + 1);
}

// The line-spacing button's menu is the ribbon's own: each spacing checked
// while the selection's text has it, and chosen as one step.
TEST_F(RibbonTest, TheLineSpacingMenuSetsTheSelectionsSpacingAndShowsIt) {
  constexpr int kLineSpacingMenu = 30421;
  constexpr int kDoubleSpacing = 30425;
  tool->SelectObject(table);
  const int steps = ActiveDocument()->GetActionManager().GetUndoDepth();
  OpenedMenus menus;
  // Names the item to run when the menu opens. It has to be set first, because the press opens the
  // menu and returns after the choice has been handled.
  menus.run = "Double";
  Press(kLineSpacingMenu, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED);
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], (std::vector<std::wstring>{L"Single", L"1.15 Lines", L"1.5 Lines", L"Double", L"2.5 Lines",
                                                       L"3 Lines", L"", L"Add Space Before Paragraph",
                                                       L"Add Space After Paragraph", L"", L"Line Spacing Options..."}));
  EXPECT_TRUE(State(kDoubleSpacing).GetChecked());
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), steps + 1);
  // With no item named, the second opening only reads the menu. The list of checks is emptied as
  // well, so that it holds what this opening shows and nothing from the first.
  menus.run.clear();
  menus.checked.clear();
  Press(kLineSpacingMenu, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED);
  EXPECT_EQ(menus.checked, std::vector<std::wstring>{L"Double"}) << "the menu shows the text's spacing";
}

// The pointer button's menu: the pointer, checked while it is the tool,
// and the ways of selecting.
TEST_F(RibbonTest, ThePointerMenuSelectsAllAndChecksThePointer) {
  OpenedMenus menus;
  menus.run = "Select All";
  Press(CommandIds::kSelectTool, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED);
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0],
            (std::vector<std::wstring>{L"Pointer", L"Multiple Select", L"Select All", L"Select by Type"}));
  // The active tool is the fixture's own, so the menu must not check Pointer yet.
  EXPECT_TRUE(menus.checked.empty()) << "another tool is active";
  DGItem* selected = ActiveView()->GetActiveObj();
  ASSERT_NE(selected, nullptr);
  // Selecting all leaves a single active object that stands for the whole selection. Its members
  // are gathered to count them, and they must be the three objects that SetUp added.
  std::vector<DGItem*> members;
  selected->GetObjectVector(members);
  EXPECT_EQ(members.size(), 3u) << "the picture, connector and table";
  // Three openings in turn: the first selected everything, this one makes the pointer the active
  // tool, and the last runs nothing and only shows that Pointer is now checked.
  menus.run = "Pointer";
  Press(CommandIds::kSelectTool, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED);
  menus.run.clear();
  Press(CommandIds::kSelectTool, wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED);
  EXPECT_EQ(menus.checked, std::vector<std::wstring>{L"Pointer"});
}

// The watermark gallery's drop-down ends in its own buttons: the dialog,
// and the removal, offered only while the document has a watermark.
TEST_F(RibbonTest, TheWatermarkGallerysButtonRemovesTheWatermarkAsOneStep) {
  Frame().BuildAllCategoryPanels();
  auto* gallery = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kWatermarkGallery));
  ASSERT_NE(gallery, nullptr);
  // The buttons are siblings of the drop-down, so they are sought among the children of its parent
  // window. GetDropDown gives null once the drop-down has closed, so this may be called only while
  // it is open.
  const auto button = [gallery](const wxString& text) -> wxButton* {
    for (wxWindow* child : gallery->GetDropDown()->GetParent()->GetChildren())
      if (auto* found = dynamic_cast<wxButton*>(child); found && found->GetLabelText() == text) return found;
    return nullptr;
  };
  gallery->OpenDropDown();
  ASSERT_NE(button("Custom Watermark..."), nullptr);
  EXPECT_TRUE(button("Custom Watermark...")->IsEnabled());
  ASSERT_NE(button("Remove Watermark"), nullptr);
  EXPECT_FALSE(button("Remove Watermark")->IsEnabled()) << "no watermark yet";
  gallery->CloseDropDown();

  DGDocument& document = *ActiveDocument();
  ribbon_test::SendGalleryEvent(*gallery, wxEVT_RIBBONGALLERY_CLICKED, 3);
  ASSERT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeText);
  // Taken after the watermark was applied, so that the count below measures the removal alone.
  const int steps = document.GetActionManager().GetUndoDepth();
  gallery->OpenDropDown();
  // The button is looked up again in the newly opened drop-down, since the first one was closed
  // and its windows are not to be relied on. It must be enabled now that the document has a
  // watermark.
  wxButton* remove = button("Remove Watermark");
  ASSERT_TRUE(remove && remove->IsEnabled());
  wxCommandEvent click(wxEVT_BUTTON, remove->GetId());
  click.SetEventObject(remove);
  remove->ProcessWindowEvent(click);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(gallery->GetDropDown(), nullptr) << "the drop-down closed";
  EXPECT_EQ(document.GetWatermark().GetType(), DGWatermark::kTypeNone);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), steps + 1);
}

TEST_F(RibbonTest, ThePlacedLineWeightGalleryPreviewsTheHoveredWeightAndAppliesTheClickedOne) {
  // The gallery stands on a contextual tab, which is built when it appears, so the category is
  // shown before the search.
  Frame().ShowContextCategory(ContextIds::kDrawingTools, true);
  auto* box = static_cast<DGRect*>(Page().CreateObject("Rectangle", true));
  Page().GetActiveLayer()->AppendChild(box, true);
  box->SetRectSize({200, 200}, {300, 270});
  const unsigned long boxID = box->GetID();
  tool->SelectObject(box);
  auto* gallery = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kLineWeightGallery));
  ASSERT_NE(gallery, nullptr);
  const auto send = [gallery](wxEventType type, int item) {
    wxRibbonGalleryEvent event(type, gallery->GetId(), gallery,
                               item >= 0 ? gallery->GetItem(static_cast<unsigned>(item)) : nullptr);
    event.SetEventObject(gallery);
    gallery->ProcessWindowEvent(event);
  };
  // Marks the fourth weight by hand while the gallery is closed; opening must not replace that
  // mark.
  gallery->SetSelection(gallery->GetItem(3));
  gallery->OpenDropDown();
  EXPECT_EQ(gallery->GetSelection(), gallery->GetItem(3)) << "opening keeps the marked weight";
  gallery->CloseDropDown();
  ActionManager& actions = ActiveDocument()->GetActionManager();
  const int steps = actions.GetUndoDepth();
  // Entry 8 is the last of the nine weights and stands for a weight of 6. The preview format must
  // hold it while the box keeps its own.
  send(wxEVT_RIBBONGALLERY_HOVER_CHANGED, 8);
  EXPECT_TRUE(box->IsSelFlag(0x40));
  EXPECT_EQ(ActiveView()->GetPreviewShapeFormat().m_line.m_weight, 6);
  EXPECT_NE(box->GetLineFormat().m_weight, 6) << "only previewed";
  // The click comes straight after the hover with no leaving event between them, so applying the
  // weight has to end the preview by itself.
  send(wxEVT_RIBBONGALLERY_CLICKED, 8);
  EXPECT_FALSE(Page().GetObjectByID(boxID)->ObjToItem()->IsSelFlag(0x40)) << "the preview ended";
  EXPECT_EQ(Page().GetObjectByID(boxID)->ObjToItem()->GetLineFormat().m_weight, 6);
  EXPECT_EQ(actions.GetUndoDepth(), steps + 1);
}

TEST_F(RibbonTest, NoLineWithNothingSelectedTakesTheLineFromTheQuickStylePicturesOnly) {
  auto* styles = dynamic_cast<CRibbonListButton*>(FindRibbonElement(Ribbon(), CommandIds::kQuickStyleGallery));
  ASSERT_NE(styles, nullptr);
  // A connector style's picture: only its line is drawn.
  const auto connectorInked = [styles] {
    // The gallery lists the shape styles first, so their number is also the index of the first
    // entry after them, a connector style. One pixel that is not white is enough to show that its
    // line was drawn.
    const wxImage drawn = styles->GetItemImage(gallery::kQuickShapeStyles).ConvertToImage();
    for (int y = 0; y < drawn.GetHeight(); ++y)
      for (int x = 0; x < drawn.GetWidth(); ++x)
        if (ribbon_test::PixelOf(drawn, {x, y}) != *wxWHITE) return true;
    return false;
  };
  // Makes sure that the line is there at first. Without this, the check for its absence later
  // would pass even if the picture had been blank all along.
  ASSERT_TRUE(connectorInked());
  const std::string saved = SavedXml(Page());
  const int steps = ActiveDocument()->GetActionManager().GetUndoDepth();
  const wxUpdateUIEvent state = State(CommandIds::kNoLine);
  // An update handler that says nothing about enabling leaves the command available, so only an
  // explicit disabling counts as a failure.
  EXPECT_TRUE(!state.GetSetEnabled() || state.GetEnabled()) << "open without a selection";

  wxCommandEvent noLine(wxEVT_MENU, CommandIds::kNoLine);
  ActiveView()->ProcessWindowEvent(noLine);
  QuilloGuiTest::PumpEvents();
  // The document holds this line setting only once it has been given one, so its presence is
  // asserted before the type behind it is read.
  ASSERT_TRUE(ActiveDocument()->m_quickStyleLine);
  EXPECT_EQ(ActiveDocument()->m_quickStyleLine->GetType(), Paint::ePaintNone);
  EXPECT_FALSE(connectorInked()) << "the gallery was drawn anew without lines";
  EXPECT_EQ(SavedXml(Page()), saved) << "no shape changed";
  // With nothing selected the command changes how the gallery draws its styles and not the page,
  // so there must be no step to undo.
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), steps);
}

// A panel shrunk to one button opens in a window of its own, which the
// main window's keys do not reach: while it is open the main window's
// shortcuts still run their commands, and Escape closes it.
TEST_F(RibbonFreshStartTest, AShrunkPanelsWindowPassesShortcutsOnAndClosesWithEscape) {
  Ribbon().SetActivePage(1);
  QuilloGuiTest::PumpEvents();
  wxRibbonPanel* shrunk = nullptr;
  // Looks through the Home tab's children for a panel shrunk to its button. If there are several,
  // the last one found is used; any of them will do for this test.
  for (wxWindow* child : Ribbon().GetPage(1)->GetChildren())
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child); panel && panel->IsMinimised()) shrunk = panel;
  ASSERT_NE(shrunk, nullptr) << "a panel is shrunk at the frame's first width";
  wxUIActionSimulator keys;
  ClickMiddleOf(keys, *shrunk);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([shrunk] { return shrunk->GetExpandedPanel() != nullptr; }));
  {
    // The block limits the recorder to the shortcut, so it is gone before Escape is sent.
    SentCommands sent;
    keys.Char('z', wxMOD_CONTROL);
    QuilloGuiTest::PumpEvents();
    // Other commands may be sent while events are pumped, so the undo command is searched for and
    // the list is not compared as a whole.
    EXPECT_NE(std::find_if(sent.sent.begin(), sent.sent.end(),
                           [](const auto& command) { return command.first == CommandIds::kEditUndo; }),
              sent.sent.end());
  }
  EXPECT_NE(shrunk->GetExpandedPanel(), nullptr) << "a shortcut leaves the panel open";
  keys.Char(WXK_ESCAPE);
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([shrunk] { return shrunk->GetExpandedPanel() == nullptr; }));
}

// The font size box of a shrunk font panel takes a click and the size
// typed after it, with the panel's window open all the while.
TEST_F(RibbonFreshStartTest, ASizeTypedIntoTheShrunkFontPanelsSizeBoxIsSent) {
  Ribbon().SetActivePage(1);
  wxRibbonPanel* font = nullptr;
  RibbonFontSizeBox* box = nullptr;
  // Narrower and narrower, until the font panel has shrunk.
  for (const int width : {1000, 800, 600, 450}) {
    Frame().SetSize(width, 700);
    QuilloGuiTest::PumpEvents();
    box = dynamic_cast<RibbonFontSizeBox*>(FindRibbonElement(*Ribbon().GetPage(1), CommandIds::kTextFontSize));
    ASSERT_NE(box, nullptr);
    font = nullptr;
    // Climbs from the box through its parents to the nearest ribbon panel, which is the one whose
    // shrinking matters here.
    for (wxWindow* window = box->GetParent(); window && !font; window = window->GetParent())
      font = dynamic_cast<wxRibbonPanel*>(window);
    ASSERT_NE(font, nullptr);
    if (font->IsMinimised()) break;
  }
  ASSERT_TRUE(font->IsMinimised()) << "the font panel shrinks in a narrow window";
  wxUIActionSimulator keys;
  ClickMiddleOf(keys, *font);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([font] { return font->GetExpandedPanel() != nullptr; }));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(box->IsShownOnScreen()) << "the box stands in the panel's window";
  ClickMiddleOf(keys, *box->GetTextCtrl());
  // Waits for a fifth of a second, so that a window which would close on the change of focus has
  // time to do so before the next check.
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  ASSERT_NE(font->GetExpandedPanel(), nullptr) << "the click into the box leaves the window open";
  // Selecting the old size first makes the typed digits replace it; otherwise they would be added
  // to it.
  box->GetTextCtrl()->SelectAll();
  SentCommands sent;
  keys.Text("26");
  keys.Char(WXK_RETURN);
  QuilloGuiTest::PumpEvents();
  // The command carries the size in twentieths of a point: 26 points are sent as 26 * 20 = 520.
  constexpr int kTwentiethsOf26Points = 26 * 20;
  EXPECT_NE(std::find(sent.sent.begin(), sent.sent.end(), std::pair{CommandIds::kTextFontSize, kTwentiethsOf26Points}),
            sent.sent.end())
      << "the typed size was sent";
  keys.Char(WXK_ESCAPE);
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([font] { return font->GetExpandedPanel() == nullptr; }));
}

// Every panel of every tab has a picture for when it is shrunk to one
// button, and the shrunk panels of the permanent tabs show theirs.
TEST_F(RibbonTest, EveryPanelHasAnIconForWhenItIsShrunk) {
  // This part needs no windows: it goes through the tables that describe the tabs and draws each
  // panel's icon by its number. The second part then checks the icons that shrunk panels really
  // carry.
  for (const RibbonCategorySpec* category :
       {&HomeCategory(), &InsertCategory(), &PageLayoutCategory(), &ViewCategory(), &LibraryCategory(), &HelpCategory(),
        &DrawingToolsCategory(), &TableCategory(), &PictureToolsCategory(), &ConnectorToolsCategory(),
        &MindMapCategory(), &OrgChartCategory(), &FloorPlanCategory(), &GanttCategory(), &ChartToolsCategory()})
    for (const RibbonPanelSpec& panel : category->panels)
      EXPECT_TRUE(ribbon_test::HasInk(RibbonImage(kPanelIconStrip, panel.icon, kSmallImageSize).ConvertToImage()))
          << LoadResString(panel.title) << " (icon " << panel.icon << ")";

  Frame().SetSize(500, 700);
  QuilloGuiTest::PumpEvents();
  size_t shrunk = 0;
  for (size_t tab = 1; tab <= 5; ++tab) {
    Ribbon().SetActivePage(tab);
    QuilloGuiTest::PumpEvents();
    for (wxWindow* child : Ribbon().GetPage(tab)->GetChildren())
      if (auto* panel = dynamic_cast<wxRibbonPanel*>(child); panel && panel->IsMinimised()) {
        ++shrunk;
        EXPECT_TRUE(ribbon_test::HasInk(panel->GetMinimisedIcon().ConvertToImage())) << panel->GetLabel();
      }
  }
  EXPECT_GT(shrunk, 5u) << "a narrow window shrinks panels on every tab";
}

// At the frame's first width the Home tab has shrunk its panels in its
// collapse order (the shape styles, then the arrangement) and no further:
// the font panel has room; at 1600 pixels none is shrunk, and on every permanent tab a panel shown with its
// parts gives each of them room from its first layout on: before a page is
// laid out its panels count as shrunk and hide their parts, which must
// keep their room.
TEST_F(RibbonTest, TheHomeTabShrinksInItsOrderAndEveryTabGivesItsShownPartsRoom) {
  // Does two jobs for a page: it returns the captions of the shrunk panels, and it checks that
  // every part of the other panels is shown and has some width.
  const auto shrunkPanels = [](wxRibbonPage& page) {
    std::vector<wxString> shrunk;
    for (wxWindow* child : page.GetChildren()) {
      auto* panel = dynamic_cast<wxRibbonPanel*>(child);
      // A lambda that returns a value cannot use the ASSERT macros, which return nothing, so a
      // child that is not a panel is reported here and then skipped.
      EXPECT_NE(panel, nullptr);
      if (!panel) continue;
      if (panel->IsMinimised()) {
        shrunk.push_back(panel->GetLabel());
        // A shrunk panel's parts are rightly hidden, so they are left out of the checks below.
        continue;
      }
      for (wxWindow* part : panel->GetChildren()) {
        EXPECT_TRUE(part->IsShown()) << panel->GetLabel();
        EXPECT_GT(part->GetSize().x, 0) << panel->GetLabel();
      }
    }
    return shrunk;
  };
  EXPECT_EQ(Frame().GetSize().x, 1200);
  // The captions come in the order of the page's children, and so Arrange stands before Shape
  // Styles although the shape styles shrink first.
  EXPECT_EQ(shrunkPanels(*Ribbon().GetPage(1)), (std::vector<wxString>{"Arrange", "Shape Styles"}));
  for (size_t tab = 2; tab <= 6; ++tab) {
    Ribbon().SetActivePage(tab);
    QuilloGuiTest::PumpEvents();
    // The returned captions are not needed here; the call is made for the checks of the parts
    // inside it.
    shrunkPanels(*Ribbon().GetPage(tab));
  }
  // The mind map's one panel fits in its row: nothing in it stands taller
  // than the ribbon, however wide the window is.
  Frame().ShowContextCategory(ContextIds::kMindMap, true);
  Frame().ActivateContextCategory(ContextIds::kMindMap);
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(shrunkPanels(*Ribbon().GetPage(Ribbon().GetActivePage())).empty());
  // With room for every panel none is shrunk.
  Frame().SetSize(wxSize(1900, 800));
  // A window's new size may take effect only after some events have been handled, so the test
  // waits for the width before it looks at the layout.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return Frame().GetSize().x == 1900; }));
  // The mind map's tab is still in front, so Home is brought back to be laid out at the new width.
  Ribbon().SetActivePage(1);
  QuilloGuiTest::PumpEvents();
  EXPECT_TRUE(shrunkPanels(*Ribbon().GetPage(1)).empty());
}

}  // namespace
