// The first steps of a plain drawing, as a new user takes them in the
// window: Basic Drawing opens with the basic shapes and the flowchart
// template with the flowchart shapes, a search that finds nothing says so,
// every new or opened drawing starts with the pointer, and a new drawing
// has the default theme, whose fill its shapes take, dragged from the
// library or drawn, so that a click inside selects them; a drawn shape
// takes text by double-click, F2 or typing.
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/CBackStageView.h"
#include "app/panes/backstage/CDGChooseTypeListCtrl.h"
#include "app/panes/backstage/CDGListBox.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/library/LibrarySearch.h"
#include "model/render/Theme.h"
#include "model/render/Themes.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace {

// The helpers reach the running window afresh at each call, through CMainFrame::Get() and
// ActiveView(), so a test must start the program before it uses them. An ASSERT that fails inside
// a void helper leaves that helper alone: the test goes on, and its own next checks have to hold
// without the helper's result.
class FirstDrawingTest : public EditorAppFixture {
 protected:
  // A search leaves its index beside the program, where the next search
  // would read it as it stands.
  void SetUp() override {
    // The gallery name is static and outlives a test's window, so it is cleared before the program
    // starts; otherwise one test's category could carry over into the next test in the same
    // process.
    CBackStagePageNew::s_strCurrentGallery.clear();
    std::filesystem::remove(LibrarySearch::IndexPath());
  }
  // TearDown runs even when an ASSERT has ended the test early, so the index goes in that case
  // too. Removing a file that does not exist is no error, which suits the tests that never search.
  void TearDown() override { std::filesystem::remove(LibrarySearch::IndexPath()); }

  // NewPage, Pane and Layer dereference what they find without a check: the frame must exist for
  // the first two, and Layer needs an open drawing as well.
  static CBackStagePageNew& NewPage() { return *CMainFrame::Get()->GetBackStage()->GetNewPage(); }
  static CLibPane& Pane() { return *CMainFrame::Get()->GetLibPane(); }
  static DGLayer& Layer() { return *ActiveView()->GetActivePage()->GetActiveLayer(); }

  // Takes screen coordinates. The events are pumped after the move so that the window has handled
  // it before the next button event arrives.
  static void MoveTo(wxUIActionSimulator& simulator, wxPoint screen) {
    ASSERT_TRUE(simulator.MouseMove(screen));
    QuilloGuiTest::PumpEvents();
  }
  static void ClickAt(wxPoint screen) {
    wxUIActionSimulator simulator;
    MoveTo(simulator, screen);
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents();
  }
  // The backstage's category, then the template's picture double-clicked.
  static void CreateFromTemplate(const std::wstring& category, const std::wstring& name) {
    CDGListBox& list = *NewPage().GetCategoryList();
    // FindKey's answer is checked before the cast to size_t, where a negative row would turn into
    // a huge one.
    const int row = list.FindKey(category);
    ASSERT_GE(row, 0) << category;
    // Scrolling can move the row, so it comes before the rectangle is read. The click lands 10
    // pixels in from the left at half the row's height: (10, 12) within a row 24 high.
    list.ScrollToRow(static_cast<size_t>(row));
    const wxRect rowRect = list.GetItemRect(static_cast<size_t>(row));
    ClickAt(list.ClientToScreen(rowRect.GetPosition() + wxPoint(10, rowRect.height / 2)));
    CDGChooseTypeListCtrl& gallery = *NewPage().GetGallery();
    // The name has to match exactly, and the first match ends the function. Running out of items
    // therefore leads straight to the failure below the loop.
    for (int n = 0; n < gallery.GetItemCount(); ++n) {
      if (gallery.GetItem(n)->name != name) continue;
      const wxRect rect = gallery.GetItemRect(n);
      wxUIActionSimulator simulator;
      MoveTo(simulator, gallery.ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
      ASSERT_TRUE(simulator.MouseDblClick());
      // The double-click is answered over several events, so this waits for the backstage to go;
      // the pump after it lets what is still queued run before the caller looks at the view and
      // the library.
      QuilloGuiTest::PumpEventsUntil([] { return !CMainFrame::Get()->IsBackStageShown(); });
      QuilloGuiTest::PumpEvents();
      return;
    }
    FAIL() << "no template " << name;
  }
  // Looked up anew at each call because a template or a search can change the active tab. A
  // pointer taken earlier stays with the earlier list.
  static CSymbolListCtrl* ActiveLibrary() { return Pane().GetList(Pane().GetActiveTab()); }
  static std::vector<std::string> SymbolNames(const CSymbolListCtrl& list) {
    std::vector<std::string> names;
    for (const SymbolRecord& symbol : list.Library().symbols) names.push_back(symbol.name);
    return names;
  }
  // Positions follow the library's symbol order, and DragSymbol uses them as item numbers of the
  // list. With "Rectangle" and "Rounded Rectangle" the second name gives 1, and an absent name
  // gives -1. Of two equal names the first is found.
  static int SymbolIndex(const CSymbolListCtrl& list, const std::string& name) {
    const std::vector<std::string> names = SymbolNames(list);
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
  }
  // This is the middle of the view's client area, wherever the page is scrolled: a client area of
  // 900 by 601 gives the client point (450, 300).
  static wxPoint ScreenOfPageCentre() {
    const wxSize client = ActiveView()->GetClientSize();
    return ActiveView()->ClientToScreen({client.x / 2, client.y / 2});
  }
  // Drags the symbol from the library to the point of the view.
  static void DragSymbol(CSymbolListCtrl& list, int item, wxPoint target) {
    // The press lands at half the cell's width and a third of its height, so in a cell of 60 by 72
    // it is (30, 24) from the corner.
    const wxRect cell = list.SymbolRect(item);
    const wxPoint start = list.ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 3));
    wxUIActionSimulator simulator;
    MoveTo(simulator, start);
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    // The drag goes in steps: 20 pixels sideways with the button down, to be taken as a drag and
    // not a click, then to a point 30 pixels short of the target both ways, then onto it. The view
    // thus sees the pointer move before the button is released.
    MoveTo(simulator, start + wxPoint(20, 0));
    MoveTo(simulator, target - wxPoint(30, 30));
    MoveTo(simulator, target);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents();
  }
  // Searches depth first, beginning with the window itself, and returns the first combo box met,
  // or null when the whole subtree has none.
  static wxComboBox* SearchBox(wxWindow& window) {
    if (auto* combo = dynamic_cast<wxComboBox*>(&window)) return combo;
    for (wxWindow* child : window.GetChildren())
      if (wxComboBox* combo = SearchBox(*child)) return combo;
    return nullptr;
  }
  static DGTool_Type ActiveToolType() {
    const DGTool* tool = ActiveView()->GetToolSet()->GetActiveTool();
    // Without an active tool the answer is -1, so a test compares a value and no null pointer is
    // read.
    return tool ? tool->GetToolsType() : DGTool_Type(-1);
  }
};

TEST_F(FirstDrawingTest, BasicDrawingOffersTheBasicShapesAndADraggedOneLandsOnThePage) {
  ASSERT_TRUE(StartPlain());
  CreateFromTemplate(L"General", L"Basic Drawing");
  ASSERT_NE(ActiveView(), nullptr);
  CSymbolListCtrl* library = ActiveLibrary();
  ASSERT_NE(library, nullptr) << "the basic shapes are shown";
  EXPECT_EQ(library->Library().name, "Basic Shapes");
  EXPECT_GE(library->Library().symbols.size(), 20u);
  EXPECT_EQ(ActiveToolType(), eToolSelect) << "the pointer is the tool of a new drawing";

  const int rectangle = SymbolIndex(*library, "Rectangle");
  ASSERT_GE(rectangle, 0);
  // The count is taken just before the drag, so the check holds whatever the template has already
  // put on the page.
  const int before = Layer().GetChildrenCount();
  DragSymbol(*library, rectangle, ScreenOfPageCentre());
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1) << "the dragged rectangle is on the page";
}

TEST_F(FirstDrawingTest, TheFlowchartTemplateOffersTheFlowchartShapes) {
  ASSERT_TRUE(StartPlain());
  CreateFromTemplate(L"General", L"Basic Flowchart");
  CSymbolListCtrl* library = ActiveLibrary();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->Library().name, "Flowchart Shapes");
  for (const char* name : {"Process", "Decision", "Terminator", "Data", "Document", "Predefined Process",
                           "Manual Input", "Connector", "Off-page Reference"})
    EXPECT_GE(SymbolIndex(*library, name), 0) << name;
}

TEST_F(FirstDrawingTest, TheDataChartTemplateOpensWithAChartToWorkOn) {
  ASSERT_TRUE(StartPlain());
  CreateFromTemplate(L"Chart", L"Data Chart");
  ASSERT_NE(ActiveView(), nullptr);
  // The exact count comes first because the next line dereferences the first child.
  ASSERT_EQ(Layer().GetChildrenCount(), 1);
  DGItem* chart = Layer().GetFirstChild()->ObjToItem();
  ASSERT_NE(chart, nullptr);
  EXPECT_NE(chart->ObjToChart(), nullptr) << "a data chart of sample data";
  EXPECT_EQ(ActiveView()->GetActiveObj(), chart) << "selected, so that its tab shows";
  EXPECT_FALSE(ActiveDocument()->GetDocConfig().ShowGrid) << "on a page without a grid";
}

// A card's name and title are text blocks of their own: a double-click on
// one takes the typed words into the card's shape data, and a subordinate
// added from the ribbon has the same fields, empty.
TEST_F(FirstDrawingTest, AnOrgChartCardShowsAndTakesItsNameAndTitle) {
  ASSERT_TRUE(StartPlain());
  CreateFromTemplate(L"Organizational Chart", L"Organization Chart");
  CSymbolListCtrl* library = ActiveLibrary();
  ASSERT_NE(library, nullptr);
  ASSERT_EQ(library->Library().name, "Card Shapes");
  // With the whole page fitted into the view, the middle of the view lies on the page, and the
  // card's text blocks can be reached by the pointer.
  RunCommand(CommandIds::kZoomFitPage);
  DragSymbol(*library, SymbolIndex(*library, "Position"), ScreenOfPageCentre());
  ASSERT_EQ(Layer().GetChildrenCount(), 1);
  DGItem& card = *Layer().GetFirstChild()->ObjToItem();
  ASSERT_EQ(card.GetTextSheet().GetCount(), 2) << "a block for the name and one for the title";

  // Each row ties a text block's index to the label of the shape data it shows; the same table
  // later checks that the subordinate's fields are empty.
  const struct {
    int block;
    const char* typed;
    const wchar_t* field;
  } fields[] = {{0, "Ann Lee", L"Name"}, {1, "Head of Sales", L"Title"}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.typed);
    // The block's centre is in page units, and PageToClient converts the point in place. It is
    // then rounded, not cut: 120.6 becomes 121. The point is worked out in each turn, from the
    // block as it stands then.
    Gdiplus::PointF middle = card.GetTextSheet().GetAt(f.block)->GetCenterPt();
    ActiveView()->PageToClient(middle);
    const wxPoint screen = ActiveView()->ClientToScreen(
        wxPoint(static_cast<int>(std::lround(middle.X)), static_cast<int>(std::lround(middle.Y))));
    wxUIActionSimulator simulator;
    MoveTo(simulator, screen);
    ASSERT_TRUE(simulator.MouseDblClick());
    // Typing has to wait for the editor, or the first keys would go to the view and not into this
    // block.
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return ActiveView()->GetToolSet()->IsEditingText(); }));
    ASSERT_TRUE(simulator.Text(f.typed));
    QuilloGuiTest::PumpEvents();
    // Escape closes the editor here, and the checks below require that the typed words are kept,
    // not discarded.
    ASSERT_TRUE(simulator.Char(WXK_ESCAPE));
    QuilloGuiTest::PumpEvents();
    const std::wstring typed = wxString(f.typed).ToStdWstring();
    EXPECT_EQ(card.GetTextSheet().GetAt(f.block)->GetPlainText(), typed) << "the card shows it";
    DGProperty* row = card.GetPropertySheet().GetByLabel(f.field);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValueString(false), typed) << "and keeps it as its data";
  }

  // The command works from the selection, so the card is selected first, through the active tool.
  ActiveView()->GetToolSet()->GetActiveTool()->SelectObject(&card);
  RunCommand(CommandIds::kOrgAddSubordinate);
  std::vector<DGItem*> subordinates;
  card.GetSubShapes(subordinates, true, false);
  // The connector that joins two cards can be listed among the sub-shapes too; with connectors
  // taken out, the count is of cards alone.
  std::erase_if(subordinates, [](const DGItem* sub) { return sub->IsConnector(); });
  ASSERT_EQ(subordinates.size(), 1u) << "the subordinate joins the chart";
  DGItem& subordinate = *subordinates[0];
  ASSERT_EQ(subordinate.GetTextSheet().GetCount(), 2) << "with the same fields";
  for (const auto& f : fields) {
    DGProperty* row = subordinate.GetPropertySheet().GetByLabel(f.field);
    // A missing field and an empty one are told apart: the row must exist, and its value must be
    // the empty string.
    ASSERT_NE(row, nullptr) << f.typed;
    EXPECT_EQ(row->GetValueString(false), L"") << "a new person's card holds none of " << f.typed;
    EXPECT_EQ(subordinate.GetTextSheet().GetAt(f.block)->GetPlainText(), L"") << f.typed;
  }
}

TEST_F(FirstDrawingTest, EveryNewOrOpenedDrawingStartsWithThePointer) {
  ASSERT_TRUE(Start({WritePackage("opened.dgdx").wstring()}));
  EXPECT_EQ(ActiveToolType(), eToolSelect) << "an opened drawing";
  RunCommand(CommandIds::kFileNew);
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(ActiveToolType(), eToolSelect) << "a new drawing";
}

TEST_F(FirstDrawingTest, ASearchFindsTheShippedShapesAndSaysWhenNothingMatches) {
  ASSERT_TRUE(StartPlain());
  CreateFromTemplate(L"General", L"Basic Drawing");
  wxComboBox* box = SearchBox(Pane());
  ASSERT_NE(box, nullptr);
  const auto search = [box](const char* text) {
    // Emptying the box first keeps the second search from becoming "rectanglezeppelin".
    // ChangeValue does this without sending a text event.
    box->ChangeValue("");
    // Ten pixels from the left edge is in the text part of the box, away from its arrow. The keys
    // go to the focused window, hence the wait for the focus before typing.
    ClickAt(box->ClientToScreen({10, box->GetClientSize().y / 2}));
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([box] { return box->HasFocus(); }));
    wxUIActionSimulator simulator;
    ASSERT_TRUE(simulator.Text(text));
    ASSERT_TRUE(simulator.Char(WXK_RETURN));
    QuilloGuiTest::PumpEvents();
  };
  search("rectangle");
  CSymbolListCtrl* found = ActiveLibrary();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(SymbolNames(*found), (std::vector<std::string>{"Rectangle", "Rounded Rectangle"}));
  // No message may have come up so far, so that the single one counted after the next search
  // belongs to that search.
  EXPECT_TRUE(answers.messages.empty());

  search("zeppelin");
  ASSERT_EQ(answers.messages.size(), 1u) << "a search without a match says so";
  EXPECT_NE(answers.messages[0].find(L"zeppelin"), std::wstring::npos) << answers.messages[0];
}

TEST_F(FirstDrawingTest, ANewDrawingHasTheDefaultThemeAndItsShapesTheThemesFill) {
  ASSERT_TRUE(StartPlain());
  CreateFromTemplate(L"General", L"Basic Drawing");
  const Theme* shipped = CMainFrame::Get()->GetThemes().GetDefaultTheme(-1);
  ASSERT_NE(shipped, nullptr);
  const Theme& theme = ActiveDocument()->GetTheme();
  EXPECT_EQ(theme.GetName(), shipped->GetName());
  const std::array<Gdiplus::Color, 12> palette = theme.GetThemeColor().GetColors();
  // Compares the whole value, alpha included: if the palette holds 0xFF336699, that colour passes
  // and 0x80336699 does not. Opaque black is refused even when the palette has it, so a plain
  // black fill never counts as the theme's.
  const auto ofTheTheme = [&palette](Gdiplus::Color colour) {
    return colour.GetValue() != 0xFF000000u &&
           std::any_of(palette.begin(), palette.end(),
                       [colour](Gdiplus::Color entry) { return entry.GetValue() == colour.GetValue(); });
  };

  // A shape from the library.
  CSymbolListCtrl* library = ActiveLibrary();
  ASSERT_NE(library, nullptr);
  int before = Layer().GetChildrenCount();
  DragSymbol(*library, SymbolIndex(*library, "Rectangle"), ScreenOfPageCentre());
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1);
  // A new shape goes to the end of the layer, so the old count is its index: with no children
  // before, it is child 0.
  EXPECT_TRUE(ofTheTheme(Layer().GetChildAt(before)->ObjToItem()->GetFillFormat().GetColorAt(0)));
  // Filled, it is selected by a click inside; a click beside it selects
  // nothing.
  ClickAt(ScreenOfPageCentre() + wxPoint(200, 200));
  // The selection must be empty at this point. Otherwise the check after the next click could pass
  // on a selection left by the drop.
  EXPECT_EQ(ActiveView()->GetActiveObj(), nullptr);
  ClickAt(ScreenOfPageCentre());
  EXPECT_EQ(ActiveView()->GetActiveObj(), Layer().GetChildAt(before)->ObjToItem());

  // A rectangle drawn with the rectangle tool.
  RunCommand(CommandIds::kRectangleTool);
  // Counted again, since the layer now holds the library's rectangle as well.
  before = Layer().GetChildrenCount();
  wxUIActionSimulator simulator;
  MoveTo(simulator, ScreenOfPageCentre() + wxPoint(-150, 80));
  ASSERT_TRUE(simulator.MouseDown());
  MoveTo(simulator, ScreenOfPageCentre() + wxPoint(-100, 110));
  MoveTo(simulator, ScreenOfPageCentre() + wxPoint(-50, 140));
  ASSERT_TRUE(simulator.MouseUp());
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1);
  const Paint& drawn = Layer().GetChildAt(before)->ObjToItem()->GetFillFormat();
  EXPECT_NE(drawn.GetType(), 0) << "a drawn rectangle is filled";
  EXPECT_TRUE(ofTheTheme(drawn.GetColorAt(0))) << std::hex << drawn.GetColorAt(0).ToColor().GetValue();
}

// Each way into a drawn shape's text: a double-click on it, F2 while it is
// selected, and typing while it is selected, which keeps every key typed
// before the editor first shows.
TEST_F(FirstDrawingTest, ADrawnRectangleOrEllipseTakesText) {
  ASSERT_TRUE(Start());
  const wxPoint centre = ScreenOfPageCentre();
  enum class Way { kDoubleClick, kF2, kTyping };
  // Each shape is dragged 120 by 80 from its start. Relative to the centre the first covers x -200
  // to -80 and y -120 to -40, the second x 40 to 160 and y 40 to 120, the third x -200 to -80 and
  // y 60 to 140. None overlap, and the closing click at (250, 250) lies outside them.
  const struct {
    int tool;
    wxPoint from;
    Way way;
    const char* typed;
  } cases[] = {{CommandIds::kRectangleTool, centre + wxPoint(-200, -120), Way::kDoubleClick, "Box"},
               {CommandIds::kEllipseTool, centre + wxPoint(40, 40), Way::kTyping, "Oval"},
               {CommandIds::kRectangleTool, centre + wxPoint(-200, 60), Way::kF2, "Named"}};
  for (const auto& c : cases) {
    RunCommand(c.tool);
    const int before = Layer().GetChildrenCount();
    wxUIActionSimulator simulator;
    MoveTo(simulator, c.from);
    ASSERT_TRUE(simulator.MouseDown());
    MoveTo(simulator, c.from + wxPoint(60, 40));
    MoveTo(simulator, c.from + wxPoint(120, 80));
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents();
    ASSERT_EQ(Layer().GetChildrenCount(), before + 1) << c.typed;
    DGItem& shape = *Layer().GetChildAt(before)->ObjToItem();
    // Back to the pointer, so that the double-click or the keys act on the shape and do not draw
    // another.
    RunCommand(CommandIds::kSelectTool);
    ASSERT_EQ(ActiveView()->GetActiveObj(), &shape) << "the drawn shape stays selected";
    if (c.way == Way::kDoubleClick) {
      MoveTo(simulator, c.from + wxPoint(60, 40));
      ASSERT_TRUE(simulator.MouseDblClick());
    } else {
      // F2 and typed characters reach the window with the focus, so the view must have it before
      // the first key is sent.
      ActiveView()->SetFocus();
      ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return wxWindow::FindFocus() == ActiveView(); }));
      if (c.way == Way::kF2) {
        ASSERT_TRUE(simulator.Char(WXK_F2));
      }
    }
    QuilloGuiTest::PumpEvents();
    // The double-click and F2 have opened the editor by now. In the typing case no key has been
    // sent yet, so it must still be closed.
    EXPECT_EQ(ActiveView()->GetToolSet()->IsEditingText(), c.way != Way::kTyping) << c.typed;
    ASSERT_TRUE(simulator.Text(c.typed));
    QuilloGuiTest::PumpEvents();
    // A click on the empty page ends the editing before the shape's texts are read.
    ClickAt(centre + wxPoint(250, 250));
    std::vector<DGText*> texts;
    shape.GetNotEmptyTexts(texts);
    ASSERT_EQ(texts.size(), 1u) << c.typed;
    // Just the beginning is compared, so for "Box" the first three characters count and whatever
    // follows them in the plain text is ignored.
    EXPECT_EQ(texts[0]->GetPlainText().substr(0, std::string(c.typed).size()), wxString(c.typed).ToStdWstring());
  }
}

// The Line button of the drawing tools.
TEST_F(FirstDrawingTest, ADrawnLineShowsItsTwoEndsAndNoBox) {
  ASSERT_TRUE(Start());
  RunCommand(CommandIds::kFigureLineTool);
  const wxPoint from = ScreenOfPageCentre() - wxPoint(100, 60);
  const int before = Layer().GetChildrenCount();
  wxUIActionSimulator simulator;
  MoveTo(simulator, from);
  ASSERT_TRUE(simulator.MouseDown());
  MoveTo(simulator, from + wxPoint(80, 40));
  MoveTo(simulator, from + wxPoint(160, 100));
  ASSERT_TRUE(simulator.MouseUp());
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(Layer().GetChildrenCount(), before + 1);
  RunCommand(CommandIds::kSelectTool);
  QuilloGuiTest::PumpEvents();
  DGItem& line = *Layer().GetChildAt(before)->ObjToItem();
  // The object type is a set of bits, so one bit is tested and the others may have any value.
  EXPECT_NE(line.GetObjectType() & eObjOneDimBit, 0u) << "a line between two ends";
  EXPECT_EQ(ActiveView()->GetActiveObj(), &line);
  // Taken after the switch to the pointer, because the end points and the box are asked of the
  // active tool, and during the drawing that was the line tool.
  const DGTool& pointer = *ActiveView()->GetToolSet()->GetActiveTool();
  EXPECT_TRUE(pointer.IsEndCptsShown());
  EXPECT_FALSE(pointer.IsBoxCptsShown());
}

}  // namespace
