// Commands reached the way a user reaches them, with the system pointer on
// the ribbon's buttons and on the drawing: a picture inserted from a file
// through Insert > Picture, a chart inserted, one of its series picked and
// its Format Series sheet opened, the page panned with View > Pan, a theme
// chosen in the Page Layout gallery, a chosen tool shown pressed, the
// table dialog opened from the table picker, and the menus of gallery
// items.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/format/chart/CChartSeriesOptions.h"
#include "app/format/chart/CFormatChartDlg.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/CRibbonTableButton.h"
#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/TableSizeGrid.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/CInsertTabDlg.h"
#include "app/view/events/ContextCategoryEvent.h"
#include "model/chart/DGChart.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/table/DGTable.h"
#include "model/testing/SavedXml.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

using Gdiplus::PointF;

// The string resource whose text the picture test compares with the active tab's label, so the
// check follows the resource and holds no copy of the title.
constexpr unsigned kPictureToolsTitle = 2209;
// Longer than the desktop's double-click time.
constexpr int kPastADoubleClick = 700;

// Drives a maximized main window with simulated pointer input and then reads the result back from
// the model. A page point goes through OnScreen to become a pointer position, and a command's
// result is taken from LastItem. Simulated input takes effect only when the event loop handles it,
// so the tests pump events between a pointer action and the check that depends on it. The static
// helpers ask for the ribbon, view and page on each call and keep no pointers between steps.
class RibbonReachGuiTest : public SharedStartFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WritePackage("reach.dgdx", {L"Plan"}).wstring()}));
    CMainFrame::Get()->Maximize();
    // The resize has to be handled before a test works out screen positions, or the pointer would
    // aim at the old layout.
    QuilloGuiTest::PumpEvents();
  }

  static wxRibbonBar& Ribbon() { return *CMainFrame::Get()->GetRibbonBar(); }
  static DGPage& Page() { return *ActiveView()->GetActivePage(); }
  // The last child of the active layer, where a new item is expected; null on an empty layer. If a
  // command inserts nothing, this gives whatever stood last before, so callers also test the kind
  // with ObjToImage, ObjToChart or ObjToTable.
  static DGItem* LastItem() {
    DGObject* last = Page().GetActiveLayer()->GetLastChild();
    return last ? last->ObjToItem() : nullptr;
  }

  // The page point in the window, in screen pixels.
  static wxPoint OnScreen(PointF page) {
    // Converts in place, which is why the point is taken by value: the caller's page point stays
    // as it was. The casts below drop the fraction of a pixel.
    ActiveView()->PageToClient(page);
    return ActiveView()->ClientToScreen(wxPoint(static_cast<int>(page.X), static_cast<int>(page.Y)));
  }

  // A page point inside the column of the chart's series and point that
  // no data label covers: a neighbouring column's label, wider than its
  // column, is drawn over this one above its middle and is hit first.
  static PointF ClearOfLabels(const DGChart& chart, int series, int point) {
    const Gdiplus::RectF& bar = chart.GetSeriesCollection()[series]->GetPoints()[point]->m_rect;
    // Halfway across and three quarters of the way down: a column with its top at 20 and a height
    // of 80 is hit at 80, a quarter of its height above its foot. ToWorld then turns the chart's
    // own coordinates into page coordinates in place.
    PointF at(bar.X + bar.Width / 2, bar.Y + bar.Height * 3 / 4);
    chart.ToWorld(at);
    return at;
  }

  // The chart Insert > Chart puts on the page, null when none.
  DGChart* InsertChartFromTheRibbon() {
    ClickRibbonButton(CommandIds::kInsertSampleChart);
    DGItem* inserted = LastItem();
    return inserted ? inserted->ObjToChart() : nullptr;
  }
  // Clicks the series' column, and once more, later than a double-click
  // would be, when the first click only selected the chart.
  void PickSeries(DGChart& chart, int series, int point) {
    const PointF onSeries = ClearOfLabels(chart, series, point);
    ClickAtScreen(OnScreen(onSeries));
    // The second click comes only when the chart is active without a series picked. After a first
    // click that already reached the series it would be one too many, and after one that missed
    // the chart the caller's checks report it.
    if (ActiveView()->GetActiveObj() == &chart && chart.SelSubItemType() != DGChart::kSubSeries) {
      QuilloGuiTest::PumpEvents(std::chrono::milliseconds(kPastADoubleClick));
      ClickAtScreen(OnScreen(onSeries));
    }
  }

  static bool SameImage(const wxImage& a, const wxImage& b) {
    // The sizes must agree before the bytes are compared, since memcmp reads width x height x 3
    // bytes from both: 3456 for 48 x 24. An invalid image equals nothing, not even another invalid
    // one.
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
  }
  template <class T>
  static wxWindow* FindChild(wxWindow& window) {
    // Depth first, the window itself before its children. The result is typed as a plain window to
    // fit ShowTabHolding, but it has passed the cast to T, and the callers' casts back rest on
    // that.
    if (dynamic_cast<T*>(&window)) return &window;
    for (wxWindow* child : window.GetChildren())
      if (wxWindow* found = FindChild<T>(*child)) return found;
    return nullptr;
  }
  static wxWindow* FindGallery(wxWindow& window, int id) {
    // The class alone does not tell the galleries apart, so the command id must match too. A
    // gallery on a tab that is not shown is found as well.
    if (auto* element = dynamic_cast<CRibbonListButton*>(&window); element && element->GetCommandId() == id)
      return element;
    for (wxWindow* child : window.GetChildren())
      if (wxWindow* found = FindGallery(*child, id)) return found;
    return nullptr;
  }

  // Shows the tabs in turn until one holds what `find` looks for, since a
  // tab's panels are built when it is first shown; that tab stays shown.
  static wxWindow* ShowTabHolding(const std::function<wxWindow*(wxWindow& tab)>& find) {
    for (size_t n = 0; n < Ribbon().GetPageCount(); ++n) {
      wxRibbonPage* tab = Ribbon().GetPage(static_cast<int>(n));
      // The index counts hidden tabs too, so they are passed over here and not left out of the
      // count. When no tab matches, the last one tried stays active.
      if (!Ribbon().IsPageShown(n) || tab == CMainFrame::Get()->GetFileTab()) continue;
      Ribbon().SetActivePage(n);
      QuilloGuiTest::PumpEvents();
      if (wxWindow* found = find(*tab)) return found;
    }
    return nullptr;
  }

  // A tool's button as drawn with the pointer away from it.
  wxImage ToolButtonShown(int id) {
    wxRibbonButtonBar* bar = BarWithButton(*CMainFrame::Get()->GetRibbonBar(), id);
    if (!bar) return {};
    // A button under the pointer may be drawn highlighted, which would make two captures differ
    // for a reason other than the pressed state.
    EXPECT_TRUE(simulator.MouseMove(ActiveView()->ClientToScreen(wxPoint(5, 5))));
    QuilloGuiTest::PumpEvents();
    wxUpdateUIEvent::ResetUpdateTime();
    // Runs the update handlers at once, through all child windows, so that the button has its new
    // state before the bar is redrawn and captured.
    CMainFrame::Get()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    bar->Refresh();
    QuilloGuiTest::PumpEvents();
    // Cut to the one button, so that a neighbour changing its state does not count as a
    // difference.
    return QuilloGuiTest::CaptureWindow(*bar).GetSubImage(bar->GetItemRect(id));
  }

  wxUIActionSimulator simulator;
};

TEST_F(RibbonReachGuiTest, InsertPictureTakesAFileAndShowsThePictureTools) {
  const std::filesystem::path picture = folder.Path() / "logo.PNG";
  wxImage image(48, 24);
  image.SetRGB(wxRect(0, 0, 48, 24), 200, 40, 40);
  ASSERT_TRUE(image.SaveFile(picture.string(), wxBITMAP_TYPE_PNG));
  // Set before the click, because the command asks for its file while the click is being handled.
  answers.filePath = picture.string();

  ClickRibbonButton(CommandIds::kInsertPicture);
  DGItem* inserted = LastItem();
  ASSERT_NE(inserted, nullptr);
  EXPECT_NE(inserted->ObjToImage(), nullptr) << "the file became a picture";
  EXPECT_TRUE(CMainFrame::Get()->IsContextCategoryShown(ContextIds::kPictureTools));
  EXPECT_EQ(Ribbon().GetPage(Ribbon().GetActivePage())->GetLabel(), wxString(LoadResString(kPictureToolsTitle)))
      << "the picture tools are the active tab";
}

TEST_F(RibbonReachGuiTest, AChartsSeriesPickedInTheWindowOpensFormatSeries) {
  DGChart* chart = InsertChartFromTheRibbon();
  ASSERT_NE(chart, nullptr);

  // Both indices count from 0: the third column of the second series.
  PickSeries(*chart, 1, 2);
  ASSERT_EQ(ActiveView()->GetActiveObj(), chart);
  EXPECT_EQ(chart->SelSubItemType(), DGChart::kSubSeries);
  EXPECT_EQ(chart->SelSeriesIndex(), 1);
  EXPECT_FALSE(ActiveView()->GetToolSet()->GetActiveTool()->GetChartCpts().empty()) << "the series shows handles";

  ClickRibbonButton(CommandIds::kFormatChartSeries);
  CFormatChartDlg* sheet = CFormatChartDlg::Find(CMainFrame::Get());
  ASSERT_NE(sheet, nullptr) << "Format Series opened the sheet";
  EXPECT_TRUE(sheet->IsShown());
  // The cast gives both sides the same pointer type, so the comparison is between page objects.
  EXPECT_EQ(sheet->GetActivePage(), static_cast<ChartPageBase*>(&sheet->GetSeriesPage())) << "on the series options";
  // The sheet does not hold up the test while it is open, so the test closes it itself and pumps
  // events to let the closing finish.
  sheet->Close();
  QuilloGuiTest::PumpEvents();
}

TEST_F(RibbonReachGuiTest, AColumnsTopHandleDraggedWithThePointerChangesItsValueAsOneStep) {
  DGChart* chart = InsertChartFromTheRibbon();
  ASSERT_NE(chart, nullptr);
  PickSeries(*chart, 1, 2);
  ASSERT_EQ(chart->SelSubItemType(), DGChart::kSubSeries);
  const auto& handles = ActiveView()->GetToolSet()->GetActiveTool()->GetChartCpts();
  // The index below rests on this count: with four handles a column, the top one of point 2 is 2 *
  // 4 + 1 = 9.
  ASSERT_EQ(handles.size(), 16u) << "four handles on each of the series' four columns";
  // Each column's handles: left, top, right, bottom.
  const PointF top = handles[2 * 4 + 1]->GetPos();
  const double before = chart->GetSeriesCollection()[1]->GetPoints()[2]->m_yValue;
  const double neighbour = chart->GetSeriesCollection()[1]->GetPoints()[1]->m_yValue;
  ActionManager& steps = ActiveDocument()->GetActionManager();
  // Read after the insertion and the picking, so that the difference at the end counts the drag
  // alone.
  const int depth = steps.GetUndoDepth();

  const wxPoint from = OnScreen(top);
  ASSERT_TRUE(simulator.MouseMove(from));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseDown());
  QuilloGuiTest::PumpEvents();
  // Six moves of 10 pixels, 60 in all. Screen y grows downwards, so the negative offset pulls up.
  // Pumping after each move lets the drag be followed in stages, which is what makes the single
  // undo step worth checking.
  for (int step = 1; step <= 6; ++step) {
    ASSERT_TRUE(simulator.MouseMove(from + wxPoint(0, -10 * step)));
    QuilloGuiTest::PumpEvents();
  }
  ASSERT_TRUE(simulator.MouseUp());
  QuilloGuiTest::PumpEvents();
  const double dragged = chart->GetSeriesCollection()[1]->GetPoints()[2]->m_yValue;
  EXPECT_GT(dragged, before) << "pulled up, the column's value grows";
  EXPECT_EQ(chart->GetSeriesCollection()[1]->GetPoints()[1]->m_yValue, neighbour);
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1) << "the whole drag is one step";
  EXPECT_EQ(ActiveView()->GetActiveObj(), chart) << "the chart did not move as a whole";

  simulator.Char('z', wxMOD_CONTROL);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(chart->GetSeriesCollection()[1]->GetPoints()[2]->m_yValue, before) << "Ctrl+Z takes the drag back";
}

TEST_F(RibbonReachGuiTest, ThePanToolDragsThePageAcrossTheWindow) {
  ClickRibbonButton(CommandIds::kPanTool);
  ASSERT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), eToolMovePage);
  const Gdiplus::Point before = Page().GetScrollPoint();
  const wxSize client = ActiveView()->GetClientSize();
  // Starting from the middle leaves room for the whole drag, which ends 100 pixels to the left and
  // 80 up.
  const wxPoint from = ActiveView()->ClientToScreen(wxPoint(client.x / 2, client.y / 2));
  ASSERT_TRUE(simulator.MouseMove(from));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseDown());
  QuilloGuiTest::PumpEvents();
  for (int step = 1; step <= 5; ++step) {
    ASSERT_TRUE(simulator.MouseMove(from + wxPoint(-20 * step, -16 * step)));
    QuilloGuiTest::PumpEvents();
  }
  ASSERT_TRUE(simulator.MouseUp());
  QuilloGuiTest::PumpEvents();
  EXPECT_NE(Page().GetScrollPoint().X, before.X) << "the drag scrolled the page";

  ClickRibbonButton(CommandIds::kPanTool);
  EXPECT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), eToolSelect) << "clicked again: the pointer";
}

TEST_F(RibbonReachGuiTest, AThemeClickedInThePageLayoutGalleryBecomesThePagesTheme) {
  DGPage& page = Page();
  auto* box = static_cast<DGItem*>(page.CreateObject("Rectangle", true));
  page.GetActiveLayer()->AppendChild(box, true);
  box->InitData({100, 100, 160, 90}, true, false);
  box->GetFormat().SetQuickMaskForce(3);
  page.GetActiveLayer()->PlaceShapeIntoBSP(box);
  // Taken once the shape is complete, so that its own setup cannot pass for the theme's change.
  const std::string before = SavedXml(page);

  // Builds the panels of tabs not yet shown, so the gallery can be found without going through the
  // tabs. The loop below then climbs from it to its ribbon page, which must be active before the
  // gallery can be clicked.
  CMainFrame::Get()->BuildAllCategoryPanels();
  auto* gallery = dynamic_cast<CRibbonListButton*>(FindGallery(Ribbon(), CommandIds::kThemeGallery));
  ASSERT_NE(gallery, nullptr);
  wxWindow* tab = gallery;
  while (tab && !dynamic_cast<wxRibbonPage*>(tab)) tab = tab->GetParent();
  Ribbon().SetActivePage(static_cast<wxRibbonPage*>(tab));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(gallery->IsShownOnScreen());
  // Item 2 is clicked below, so at least three must exist.
  ASSERT_GT(gallery->GetCount(), 2u);
  // The gallery's button below its scroll arrows opens every theme.
  const wxSize size = gallery->GetClientSize();
  ClickAtScreen(gallery->ClientToScreen(wxPoint(size.x - 6, size.y - 6)));
  GalleryDropDown* entries = nullptr;
  // The drop-down is not looked for under the gallery but in all top-level windows; the first one
  // found is kept.
  for (wxWindow* window : wxTopLevelWindows)
    if (!entries) entries = dynamic_cast<GalleryDropDown*>(FindChild<GalleryDropDown>(*window));
  ASSERT_NE(entries, nullptr) << "the drop-down opened";
  const wxRect third = entries->ItemRect(2);
  ASSERT_TRUE(
      simulator.MouseMove(entries->ClientToScreen(wxPoint(third.x + third.width / 2, third.y + third.height / 2))));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  // The drop-down has one entry ahead of the themes, the document's own, so item 2 is theme 1.
  const std::wstring chosen = CMainFrame::Get()->GetThemes()[1].GetName();
  EXPECT_EQ(ActiveDocument()->GetTheme().GetName(), chosen);
  EXPECT_NE(SavedXml(page), before) << "the shape took the theme's look";
}

// The plain tools' buttons and the split buttons of the tools with a menu
// of their kinds alike.
TEST_F(RibbonReachGuiTest, AChosenDrawingToolShowsPressedOnTheRibbon) {
  const struct {
    int command;
    DGTool_Type type;
  } tools[] = {{CommandIds::kRectangleTool, eToolRect},
               {CommandIds::kTextTool, eToolText},
               {CommandIds::kRightAngleConnectorTool, eToolConnectLine}};
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.command);
    // Starting from the pointer tool makes the first capture a released one, whichever tool the
    // previous round left.
    ClickRibbonButton(CommandIds::kSelectTool);
    const wxImage released = ToolButtonShown(tool.command);
    ClickRibbonButton(tool.command);
    ASSERT_EQ(ActiveView()->GetToolSet()->GetActiveTool()->GetToolsType(), tool.type);
    const wxImage pressed = ToolButtonShown(tool.command);
    EXPECT_FALSE(SameImage(released, pressed)) << "the tool's button shows pressed";
    RunCommand(CommandIds::kSelectTool);
    // An exact match with the first capture shows that the difference above came from the pressed
    // state and not from chance changes in the drawing.
    EXPECT_TRUE(SameImage(released, ToolButtonShown(tool.command))) << "and released again with the pointer tool";
  }
  // The pointer tool is active at this point, so another tool has to be chosen first to see its
  // button released.
  ClickRibbonButton(CommandIds::kRectangleTool);
  const wxImage pointerReleased = ToolButtonShown(CommandIds::kSelectTool);
  ClickRibbonButton(CommandIds::kSelectTool);
  EXPECT_FALSE(SameImage(pointerReleased, ToolButtonShown(CommandIds::kSelectTool)))
      << "the pointer's button shows pressed while it is chosen";
}

// The picker's menu gives the table dialog under the grid: a size typed
// there becomes the table inserted.
TEST_F(RibbonReachGuiTest, TheTablePickersEntryOpensTheTableDialog) {
  auto* picker = static_cast<CRibbonTableButton*>(
      ShowTabHolding([](wxWindow& tab) { return FindChild<CRibbonTableButton>(tab); }));
  ASSERT_NE(picker, nullptr);
  ClickAtScreen(picker->GetScreenRect().GetPosition() + picker->GetSize() / 2);
  ASSERT_NE(picker->GetGrid(), nullptr) << "the picker opened";
  wxWindow* entry = nullptr;
  // The entry is a sibling of the grid, so the search goes through the children of the grid's
  // parent and tells the button by its label.
  for (wxWindow* child : picker->GetGrid()->GetParent()->GetChildren())
    if (dynamic_cast<wxButton*>(child) && child->GetLabel().Contains("Insert Table")) entry = child;
  ASSERT_NE(entry, nullptr) << "the dialog's entry stands under the grid";

  // The answer must be in place before the entry is clicked, since the dialog opens during that
  // click.
  ChosenDialogs chosen;
  chosen.Answer<wxDialog>([](wxDialog& dialog) {
    // Any other dialog is turned away before its fields are touched: the casts below hold only for
    // this dialog's spin controls.
    if (!dynamic_cast<CInsertTabDlg*>(&dialog)) return static_cast<int>(wxID_NONE);
    // Two different numbers, so that columns and rows taken the wrong way round would show: the
    // first count is the columns, the second the rows.
    static_cast<wxSpinCtrl*>(dialog.FindWindow(CInsertTabDlg::kFirstCount))->SetValue(3);
    static_cast<wxSpinCtrl*>(dialog.FindWindow(CInsertTabDlg::kSecondCount))->SetValue(2);
    return static_cast<int>(wxID_OK);
  });
  ClickAtScreen(entry->GetScreenRect().GetPosition() + entry->GetSize() / 2);
  QuilloGuiTest::PumpEvents();
  DGItem* inserted = LastItem();
  ASSERT_NE(inserted, nullptr);
  const DGTable* table = inserted->ObjToTable();
  ASSERT_NE(table, nullptr) << "the dialog's size became a table";
  EXPECT_EQ(table->GetColsCount(), 3);
  EXPECT_EQ(table->GetRowsCount(), 2);
  EXPECT_FALSE(picker->GetGrid()->IsShownOnScreen()) << "the picker closed";
}

// A right click on a gallery's item opens the item's menu: a quick style
// becomes the default of new shapes, a theme the default of new drawings.
TEST_F(RibbonReachGuiTest, AGalleryItemsMenuMakesItsQuickStyleOrThemeTheDefault) {
  // A failed ASSERT in here leaves only the lambda. The test goes on, and the check after the call
  // then looks at a default that was not set.
  const auto chooseFromItemMenu = [this](int gallery, size_t item, const wxString& entry) {
    auto* shown =
        static_cast<CRibbonListButton*>(ShowTabHolding([gallery](wxWindow& tab) { return FindGallery(tab, gallery); }));
    ASSERT_NE(shown, nullptr) << gallery;
    shown->OpenDropDown();
    QuilloGuiTest::PumpEvents();
    GalleryDropDown* dropDown = shown->GetDropDown();
    ASSERT_NE(dropDown, nullptr);
    const wxRect itemRect = dropDown->ItemRect(item);
    ASSERT_TRUE(simulator.MouseMove(dropDown->ClientToScreen(itemRect.GetPosition() + itemRect.GetSize() / 2)));
    QuilloGuiTest::PumpEvents();
    OpenedMenus menus;
    // Names the entry to run, and so has to be set before the right click brings up the menu.
    menus.run = entry;
    ASSERT_TRUE(simulator.MouseClick(wxMOUSE_BTN_RIGHT));
    // A wait that runs out is not checked here; the count below fails in that case.
    QuilloGuiTest::PumpEventsUntil([&menus] { return !menus.items.empty(); });
    ASSERT_EQ(menus.items.size(), 1u) << "the item's menu opened";
    // Closed so that the second call, which changes tabs to reach the other gallery, starts
    // without an open drop-down.
    shown->CloseDropDown();
    QuilloGuiTest::PumpEvents();
  };
  // Quick styles have no extra entry in front, so item 3 is stored as 3, while theme item 2
  // further down is stored as 1.
  chooseFromItemMenu(CommandIds::kQuickStyleGallery, 3, "Set as Default for New Shapes");
  EXPECT_EQ(ActiveView()->GetEditorDoc()->GetDocConfig().DefaultQuickFmt, 3);
  chooseFromItemMenu(CommandIds::kThemeGallery, 2, "Set as Default Theme for New Drawings");
  EXPECT_EQ(GetGlobalConfig().DefaultTheme, 1) << "item 0 is the document's own theme";
}

}  // namespace
