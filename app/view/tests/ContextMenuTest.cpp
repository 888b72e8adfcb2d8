// The drawing view's context menus, opened with the system pointer's right
// button on a document shown in a frame: a shape, a connector and an empty
// page spot each show their menu from the language library with the
// entries that depend on what lies there, and the entry chosen runs as one
// undo step.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/events/LibraryShapeQuery.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGRect.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/render/mmThemes.h"
#include "model/testing/SavedXml.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"

namespace {

using Gdiplus::PointF;
using Names = std::vector<std::wstring>;

// Opens real context menus with simulated right clicks and checks both the entries shown and the
// effect of the one chosen. Every position is derived from the page point at the window's middle,
// so clicks land inside the visible client area. RightClick names the entry to run before it
// clicks, and menus records each menu that opens, in order. Most changes are then checked by
// comparing the page's saved XML before the command, after it, undone and redone. Language source,
// configuration and pending library shape are global, so the destructor resets them.
class ContextMenuTest : public ShownViewFixture {
 protected:
  ContextMenuTest() {
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_TRUE(language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&language);
    page = document.AppendPage(L"Page-1");
    Show("context menus");
    const wxSize client = view->GetClientSize();
    // The client size is only meaningful once the frame is shown, so the middle is taken after
    // Show and the box is placed from it.
    middle = view->ClientToPage(Gdiplus::Point(client.x / 2, client.y / 2));
    // The box spans middle.X-150 to middle.X-50 and middle.Y-40 to middle.Y+40, which leaves the
    // window's middle itself free.
    box = &Box(middle.X - 150, middle.Y - 40);
    tool->SetActive();
  }
  ~ContextMenuTest() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
    GetGlobalConfig().HideFloatButton = false;
    PendingLibraryShape::Program() = {};
    // The source points at this fixture's own language member, so it must be withdrawn before that
    // member is destroyed.
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  DGRect& Box(float x, float y) {
    auto* made = new DGRect;
    page->GetActiveLayer()->AppendChild(made, true);
    made->SetRectSize({x, y}, {x + 100, y + 80});
    made->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    page->GetActiveLayer()->PlaceShapeIntoBSP(made);
    return *made;
  }
  // A right-angle connector from the first box to one on its right,
  // passing the window's middle.
  DGConnectLine& Connector() {
    DGRect& other = Box(middle.X + 50, middle.Y - 40);
    auto& connector = *static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", true));
    page->GetActiveLayer()->AppendChild(&connector, true);
    // The other box starts at middle.X+50, so the ends lie on the two facing edges at the same
    // height and the line between them runs through the middle.
    std::vector<PointF> ends = {{middle.X - 50, middle.Y}, {middle.X + 50, middle.Y}};
    connector.SetConLinePoints(ends, true, false);
    connector.MoveBeginPtTo(ends[0], box->GetID(), DGConnectTo::kPartWholeShape);
    connector.MoveEndPtTo(ends[1], other.GetID(), DGConnectTo::kPartWholeShape);
    connector.ReRoute();
    // Entered only after ReRoute, so the BSP receives the connector with its final route.
    page->GetActiveLayer()->PlaceShapeIntoBSP(&connector);
    return connector;
  }
  // The system pointer's right button pressed and released at the page
  // point, with the item of that text chosen from the menu that opens.
  void RightClick(PointF at, const wxString& choice) {
    // Set before the click, because the menu opens while the events are pumped and the choice has
    // to be waiting by then. A text that no entry has, such as "no entry", only records the menu.
    menus.run = choice;
    view->PageToClient(at);
    wxUIActionSimulator simulator;
    ASSERT_TRUE(simulator.MouseMove(
        view->ClientToScreen(wxPoint(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))))));
    // The move is handled before the button is pressed, so the click is sent with the pointer
    // already over its target.
    QuilloGuiTest::PumpEvents();
    ASSERT_TRUE(simulator.MouseClick(wxMOUSE_BTN_RIGHT));
    QuilloGuiTest::PumpEvents();
  }
  // Derived from the window's middle and not from box, so it stays usable when the box has been
  // deleted or replaced. The left edge at middle.X-150 plus half of the width of 100 gives
  // middle.X-100.
  PointF BoxCentre() const { return {middle.X - 100, middle.Y}; }
  // Nothing to paste, whatever tests before left there.
  static void EmptyClipboard() {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
  }
  ActionManager& Actions() { return document.GetActionManager(); }
  // The command's step undone gives the page as saved before, redone the
  // page after it.
  void ExpectOneStepBetween(const std::string& before) {
    const std::string after = SavedXml(*page);
    // Were the XML unchanged, the undo and redo comparisons would pass without showing anything.
    ASSERT_NE(after, before);
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    // Undo can take away or replace items, so none of them stays selected across it.
    Deselect();
    Actions().Undo(1);
    EXPECT_EQ(SavedXml(*page), before) << "undone";
    Actions().Redo(1);
    EXPECT_EQ(SavedXml(*page), after) << "redone";
  }

  // Registered as the global language source for as long as the fixture lives.
  CLanguageLibrary language;
  OpenedMenus menus;
  // The page point in the middle of the window; the first box stands on
  // its left.
  PointF middle;
  // Plain pointers into the document, which the fixture does not delete. After an undo, tests look
  // items up by ID where the object may have changed.
  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

// An empty string stands for a separator, and a state such as disabled follows the text in
// brackets. The tests using this list have one ungrouped item selected, so Group and Ungroup are
// both disabled.
const Names kShapeEntries = {L"Cut",
                             L"Copy",
                             L"Duplicate",
                             L"Delete",
                             L"",
                             L"Order",
                             L"Rotate or Flip",
                             L"Group (disabled)",
                             L"Ungroup (disabled)",
                             L"",
                             L"Click Event...",
                             L"Insert Symbol...",
                             L"Export as Symbol..."};

// The first list is taken by value and extended, so the shared constant is left untouched.
// Collapse and a separator followed by the 13 shape entries give a list of 15.
Names Followed(Names top, const Names& rest) {
  top.insert(top.end(), rest.begin(), rest.end());
  return top;
}

TEST_F(ContextMenuTest, AShapeIsSelectedAndItsMenuRunsTheChosenCommand) {
  const std::string before = SavedXml(*page);
  // Kept because the command deletes the box, after which only its ID may be used to ask for it.
  const unsigned long id = box->GetID();
  RightClick(BoxCentre(), "Delete");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], Followed({}, kShapeEntries)) << "nothing above the library's entries";
  EXPECT_EQ(page->GetObjectByID(id), nullptr) << "the shape under the pointer was selected and deleted";
  ExpectOneStepBetween(before);
}

TEST_F(ContextMenuTest, AConnectorsMenuOffersItsKindsAtTheTop) {
  DGConnectLine& connector = Connector();
  const unsigned long id = connector.GetID();
  const std::string before = SavedXml(*page);
  // The middle lies in the gap between the two boxes, so the connector is what the pointer hits.
  RightClick(middle, "Straight Connector");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0],
            Followed({L"Right-Angle Connector", L"Curved Connector", L"Straight Connector", L""}, kShapeEntries));
  EXPECT_EQ(page->GetObjectByID(id)->ObjToItem()->ObjToConnectLine()->GetConLineType(), DGConnectLine::kStraight);
  ExpectOneStepBetween(before);
}

TEST_F(ContextMenuTest, WithFloatingButtonsHiddenTheShapesLinksAndVisibleActionsComeFirst) {
  GetGlobalConfig().HideFloatButton = true;
  DGHyperLink* link = box->GetHyperLinkSheet().AutoAddHyperLink();
  link->Description = L"Home page";
  DGHyperLink* hidden = box->GetHyperLinkSheet().AutoAddHyperLink();
  hidden->Description = L"Hidden";
  // An invisible link is left out of the menu although it has a description.
  hidden->Invisible = true;
  // The second row has no menu text and gets no entry, so of three actions only First and Third
  // are expected.
  for (const char* text : {"First", "", "Third"}) {
    DGAction* row = box->GetActionSheet().AutoAddAction();
    row->SetMaster(box);
    row->Menu = text;
  }
  RightClick(BoxCentre(), "no entry");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], Followed({L"Home page", L"", L"First", L"Third", L""}, kShapeEntries));
  // Neither the rows added directly to the sheets nor a menu closed without a choice counts as an
  // undo step.
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

TEST_F(ContextMenuTest, ATopicsMenuCollapsesItsBranchAndASubTopicsMenuDrillsIntoIt) {
  GetGlobalConfig().HideFloatButton = true;
  DGRect& sub = Box(middle.X + 50, middle.Y - 40);
  mm_test::JoinTopics(*page->GetActiveLayer(), *box, sub);
  const std::string before = SavedXml(*page);
  RightClick(BoxCentre(), "Collapse");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], Followed({L"Collapse", L""}, kShapeEntries));
  // Collapsing is recorded on the hidden topic, which keeps the ID of the topic that collapsed it.
  EXPECT_EQ(sub.GetMiscSheet().TogglerID, static_cast<int>(box->GetID()));
  ExpectOneStepBetween(before);
  // The check above ended with the branch collapsed again, so this undo brings back the subtopic
  // for the next click.
  Actions().Undo(1);
  // The subtopic spans middle.X+50 to middle.X+150, so its centre is at middle.X+100.
  RightClick({middle.X + 100, middle.Y}, "Drill Down");
  ASSERT_EQ(menus.items.size(), 2u);
  EXPECT_EQ(menus.items[1], Followed({L"Drill Down", L""}, kShapeEntries));
  // Drilling is recorded the other way round: the parent keeps the ID of the subtopic drilled
  // into.
  EXPECT_EQ(box->GetMiscSheet().DrillerID, static_cast<int>(sub.GetID()));
}

TEST_F(ContextMenuTest, AnOrgChartMembersMenuAddsShapesAndOffersItsLayout) {
  box->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartShape);
  const std::string before = SavedXml(*page);
  RightClick(BoxCentre(), "Subordinate");
  ASSERT_EQ(menus.items.size(), 1u);
  // Colleague and both Move entries are disabled for this lone box, which is joined to no other
  // member.
  EXPECT_EQ(menus.items[0], Followed({L"Subordinate", L"Colleague (disabled)", L"Assistant", L"", L"Layout Style",
                                      L"Show Fields", L"", L"Move Up (disabled)", L"Move Down (disabled)", L""},
                                     kShapeEntries));
  EXPECT_EQ(box->GetMiscSheet().SubLevel.size(), 2u);
  ExpectOneStepBetween(before);
}

TEST_F(ContextMenuTest, ATopicsMenuAddsTopicsBesideAndBelowIt) {
  std::string error;
  const std::unique_ptr<SymbolLibrary> shipped =
      ReadLibraryFile(ResolveLibraryPath(L"\\library\\Mind Map\\Mind Shapes.dgt"), "", error);
  ASSERT_NE(shipped, nullptr) << error;
  // Stands in for the window that normally supplies library shapes. A symbol is matched by nameU,
  // and a name that is not found leaves the query's xml as it was. The library is captured by
  // reference, so it has to outlive the queries made in this test.
  frame->Bind(EVT_LIBRARY_SHAPE, [&shipped](LibraryShapeQuery& query) {
    for (const SymbolRecord& symbol : shipped->symbols)
      if (symbol.nameU == query.Shape()) query.xml = symbol.xml;
  });
  document.GetDocConfig().SolMask = 1;
  DGRect& sub = Box(middle.X + 50, middle.Y - 40);
  box->GetMiscSheet().SetShapeType(ShapeKinds::kCentralTopic);
  sub.GetMiscSheet().SetShapeType(ShapeKinds::kSubTopic);
  mm_test::JoinTopics(*page->GetActiveLayer(), *box, sub);
  // Only the menu is wanted here, so nothing is run and the undo depth of 1 at the end belongs to
  // the Subtopic command alone.
  RightClick(BoxCentre(), "no entry");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], Followed({L"Topic", L"Add Topics", L"", L"Direction", L"Line Style", L"", L"Insert Picture",
                                      L"Picture Position", L""},
                                     kShapeEntries));
  RightClick({middle.X + 100, middle.Y}, "Subtopic");
  ASSERT_EQ(menus.items.size(), 2u);
  // Unlike the central topic, a subtopic also offers Subtopic and Drill Down.
  EXPECT_EQ(menus.items[1], Followed({L"Topic", L"Subtopic", L"Add Topics", L"", L"Direction", L"Line Style", L"",
                                      L"Insert Picture", L"Picture Position", L"", L"Drill Down", L""},
                                     kShapeEntries));
  std::vector<DGItem*> below;
  sub.GetmmSubShapes(below, false, false, false);
  EXPECT_EQ(below.size(), 1u);
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
}

// A topic's menu offers its branch's direction and connector style as
// palettes of their galleries' items; the item chosen is the gallery's.
TEST_F(ContextMenuTest, ATopicsMenuChoosesItsBranchsDirectionFromAPalette) {
  document.GetDocConfig().SolMask = 1;
  DGRect& sub = Box(middle.X + 50, middle.Y - 40);
  box->GetMiscSheet().SetShapeType(ShapeKinds::kCentralTopic);
  // Starts from a layout other than the one chosen below, so the command has something to change.
  box->GetMiscSheet().Layout = mmLytBalanced;
  sub.GetMiscSheet().SetShapeType(ShapeKinds::kSubTopic);
  mm_test::JoinTopics(*page->GetActiveLayer(), *box, sub);
  const std::string before = SavedXml(*page);
  RightClick(BoxCentre(), "Tree to the Left");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(box->GetMiscSheet().Layout, mmLytTreeLeft);
  ExpectOneStepBetween(before);
  // Undo and redo gave the page copies of the branch's items; the
  // connector now leaves the central topic's middle to the left.
  const unsigned long id = box->GetID();
  // The box reaches to middle.X-50, so this spot is 15 inside its right edge and clear of the
  // connector on the left.
  RightClick({middle.X - 65, middle.Y}, "Rounded Elbow");
  EXPECT_EQ(page->GetObjectByID(id)->ObjToItem()->GetMiscSheet().FlexoStyle, 6);
}

// A topic's menu offers the mind-map themes its window offers as a palette
// numbered from 1, with their pictures; the theme chosen becomes the
// page's as one step, as from the ribbon's gallery. Without an answer the
// entry is left out (the menus above).
TEST_F(ContextMenuTest, ATopicsMenuChoosesThePagesMindMapThemeFromAPalette) {
  mmThemes themes;
  ASSERT_TRUE(themes.Parse(Platform::WideFromPath(Platform::ProgramFolder() / "Config" / "mmThemes.xml")));
  // The theme chosen has index 1 or 2, so at least three themes are needed.
  ASSERT_GT(themes.Count(), 2);
  document.mindMapThemes = &themes;
  int asked = 0;
  frame->Bind(EVT_MIND_MAP_THEMES, [&themes, &asked](MindMapThemeQuery& query) {
    ++asked;
    query.themes = &themes;
    // Pictures are filled in only when the query asks for them, one for each theme.
    if (query.WithPictures()) query.pictures.assign(static_cast<size_t>(themes.Count()), wxBitmap(143, 72));
  });
  document.GetDocConfig().SolMask = 1;
  DGRect& sub = Box(middle.X + 50, middle.Y - 40);
  box->GetMiscSheet().SetShapeType(ShapeKinds::kCentralTopic);
  sub.GetMiscSheet().SetShapeType(ShapeKinds::kSubTopic);
  mm_test::JoinTopics(*page->GetActiveLayer(), *box, sub);
  // The map in a theme's look first, as a real map is, so that undo
  // re-deriving the earlier theme's look gives the page as it was.
  const int first = page->GetMMThemeID() == themes.GetMMThemeAt(0)->GetID() ? 1 : 0;
  page->SetMMTheme(themes.GetMMThemeAt(first)->GetID());
  const int chosen = first + 1;
  const std::string before = SavedXml(*page);
  // Entries count from 1 and indexes from 0. With first at 0, the theme chosen has index 1 and its
  // entry reads 2.
  RightClick(BoxCentre(), std::to_wstring(chosen + 1));
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0], Followed({L"Topic", L"Add Topics", L"", L"Direction", L"Line Style", L"Map Theme", L"",
                                      L"Insert Picture", L"Picture Position", L""},
                                     kShapeEntries));
  EXPECT_EQ(page->GetMMThemeID(), themes.GetMMThemeAt(chosen)->GetID());
  EXPECT_EQ(asked, 2) << "once for the menu, once for the theme chosen";
  ExpectOneStepBetween(before);
}

// Only the entries' texts, without their states.
Names Texts(Names entries) {
  // "Paste (disabled)" becomes "Paste". Where there is no bracket, find returns npos and substr
  // keeps the whole text. The Gantt test needs this because it does not clear the clipboard, on
  // which the state of Paste can depend.
  for (std::wstring& entry : entries) entry = entry.substr(0, entry.find(L" ("));
  return entries;
}

TEST_F(ContextMenuTest, AGanttChartsMenuPicksTheTaskUnderThePointerOrServesTheSelectedColumn) {
  DGGantt& chart = gantt_test::NewChart(*page, 3);
  const PointF topLeft = {middle.X - 200, middle.Y - 60};
  gantt_test::PlaceAt(chart, topLeft.X, topLeft.Y);
  page->GetActiveLayer()->PlaceShapeIntoBSP(&chart);
  // Gives the middle of a task's row: the title height, the rows above, then half the row itself.
  // Row 1 lies 1.5 row heights below the title. The rows above are counted at the first task's
  // height, so tasks of different heights would need a running sum.
  const auto inRow = [&chart, topLeft](size_t row) {
    return PointF{topLeft.X + 40, topLeft.Y + chart.TitleHeight + chart.Tasks[0]->Height * static_cast<float>(row) +
                                      chart.Tasks[row]->Height / 2};
  };
  RightClick(inRow(1), "");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(Texts(menus.items[0]),
            (Names{L"Cut", L"Copy", L"Paste", L"Delete", L"", L"Hyperlink...", L"Add Front Comment",
                   L"Add Back Comment", L"", L"Import Tasks and Select Them..."}))
      << "the task menu, with the task's link and comments";
  EXPECT_TRUE(chart.Tasks[1]->IsSelected()) << "the chart and the task under the pointer are selected";
  EXPECT_FALSE(chart.Tasks[0]->IsSelected());

  // Adds the third task to the selection by hand, so the next press lands on one of two selected
  // tasks.
  chart.Tasks[2]->SetSelected(true);
  RightClick(inRow(2), "");
  EXPECT_TRUE(chart.Tasks[1]->IsSelected() && chart.Tasks[2]->IsSelected())
      << "a press on a selected task keeps the selection it belongs to";

  RightClick({topLeft.X + 40, topLeft.Y + chart.TitleHeight / 2}, "");
  ASSERT_NE(chart.GetSelectedCol(), nullptr) << "a press in the header selects its column";
  // Each of the three clicks opened one menu, so the column's menu is at index 2.
  ASSERT_EQ(menus.items.size(), 3u);
  EXPECT_EQ(Texts(menus.items[2]), (Names{L"Copy", L"Delete"})) << "the column menu";
}

TEST_F(ContextMenuTest, AnEmptySpotShowsThePageMenuWhoseFitIsOneStep) {
  // Paste Here is expected to be disabled, which holds only while the clipboard has nothing to
  // paste.
  EmptyClipboard();
  const std::string before = SavedXml(*page);
  // The box ends at middle.Y+40, so this point 100 below the middle is on the bare page.
  RightClick({middle.X, middle.Y + 100}, "Fit Page to Drawing");
  ASSERT_EQ(menus.items.size(), 1u);
  EXPECT_EQ(menus.items[0],
            (Names{L"Paste Here (disabled)", L"", L"Select All Lines", L"Select All Shapes", L"", L"Center Drawing",
                   L"Fit Page to Drawing", L"", L"Grid", L"Guides", L"Snap", L"", L"Compress a File..."}));
  EXPECT_EQ(view->GetActiveObj(), nullptr);
  // The box is only 100 wide, so a page fitted to it stays well below this bound.
  EXPECT_LT(page->GetWidth(), 400) << "the page fits the box";
  ExpectOneStepBetween(before);
}

// What the page menu pastes lands centred where the menu was opened, as
// one undo step.
TEST_F(ContextMenuTest, PasteHereCentresTheCopyWhereThePageMenuOpened) {
  Select({box});
  Run(CommandIds::kEditCopy);
  // The original is deselected, so the active object found after the paste can only come from the
  // paste.
  Deselect();
  const std::string before = SavedXml(*page);
  const PointF spot(middle.X + 120, middle.Y + 100);
  RightClick(spot, "Paste Here");
  DGItem* pasted = view->GetActiveObj();
  ASSERT_NE(pasted, nullptr);
  ASSERT_NE(pasted, box);
  // The point of the pixel that the pointer was moved to.
  PointF client = spot;
  view->PageToClient(client);
  // The click was rounded to a whole pixel, so the expected centre goes through the same rounding.
  // Comparing with spot itself could miss the tolerance of 0.01 by a fraction of a pixel.
  const PointF clicked = view->ClientToPage(
      Gdiplus::Point(static_cast<int>(std::lround(client.X)), static_cast<int>(std::lround(client.Y))));
  EXPECT_NEAR(pasted->GetCenterPt().X, clicked.X, 0.01);
  EXPECT_NEAR(pasted->GetCenterPt().Y, clicked.Y, 0.01);
  ExpectOneStepBetween(before);
}

// The shape cannot be selected by a click, but the page menu offers to
// release it; undo locks it again.
TEST_F(ContextMenuTest, APageMenuOverASelectLockedShapeReleasesItAsOneStep) {
  // The flag is added to those already set, so the box keeps its other locks.
  box->SetLockFlag(box->GetLockFlag() | DGProtectionSheetU::kLockSelect);
  const std::string before = SavedXml(*page);
  const unsigned long id = box->GetID();
  RightClick(BoxCentre(), "Release Selection Lock");
  ASSERT_EQ(menus.items.size(), 1u);
  ASSERT_FALSE(menus.items[0].empty());
  EXPECT_EQ(menus.items[0].front(), L"Release Selection Lock");
  ASSERT_NE(view->GetActiveObj(), nullptr);
  // Releasing the lock also selects the shape, which the click alone could not do.
  EXPECT_EQ(view->GetActiveObj()->GetID(), id);
  EXPECT_FALSE(box->IsLockFlag(DGProtectionSheetU::kLockSelect));
  ExpectOneStepBetween(before);
}

TEST_F(ContextMenuTest, AReleaseWhileAShapeWaitsForItsClickOnlyCancelsThePlacing) {
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  // A shape's xml together with clickToPlace arms the placing, and the fixture's destructor clears
  // this shared state even if the test fails.
  pending.xml = "<Shape/>";
  pending.clickToPlace = true;
  // Delete is named on purpose: if a menu did open, the box would be gone and the last check would
  // fail.
  RightClick(BoxCentre(), "Delete");
  EXPECT_TRUE(menus.items.empty());
  EXPECT_FALSE(pending.IsArmedForClick());
  EXPECT_NE(page->GetObjectByID(box->GetID()), nullptr);
}

}  // namespace
