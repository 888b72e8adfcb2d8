// The shape-sheet pane of the program follows the selection, and its
// cell dialog, section dialog and context menu change the selected shape
// as one undo step each.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/panes/shapesheet/CSSEditValueDlg.h"
#include "app/panes/shapesheet/CSSInsertContext.h"
#include "app/panes/shapesheet/CSSModifyGeometryType.h"
#include "app/panes/shapesheet/CShapeSheetView.h"
#include "app/panes/shapesheet/SheetContextFlags.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "base/DGException.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegType.h"
#include "model/geometry/DGRect.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/ActionManager.h"

namespace {

class ShapeSheetPaneTest : public SharedStartFixture {
 protected:
  ~ShapeSheetPaneTest() override {
    if (ActiveView()) ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  }

  // A box 60 wide, selected, with the shape-sheet pane shown.
  void OpenAndSelectABox() {
    ASSERT_TRUE(Start({WritePackage("sheet.dgdx", {L"Plan"}).wstring()}));
    auto* box = new DGRect;
    Page().GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {160, 140});
    boxID = box->GetID();
    RunCommand(CommandIds::kShapeSheetPane);
    DGToolSet& tools = *ActiveView()->GetToolSet();
    tool = std::make_unique<DGTool>(&tools);
    tools.SetActiveTool(tool.get());
    tool->SelectObject(box);
    QuilloGuiTest::PumpEvents();
  }

  static DGPage& Page() { return *ActiveView()->GetActivePage(); }
  static ActionManager& Steps() { return ActiveView()->GetEditorDoc()->GetActionManager(); }
  static CShapeSheetView& Sheet() { return *CMainFrame::Get()->GetShapeSheet(); }
  static ShapeSheetManager& Grid() { return *Sheet().GetModel(); }
  // Found by ID each time: an undo may bring the box back as another object.
  DGItem& Box() const { return *Page().GetObjectByID(boxID)->ObjToItem(); }
  const SheetBlock& Transform() const { return *Grid().GetBlockAt(0); }
  // The box's geometry block; null when the grid has none.
  static const SheetBlock* Geometry() {
    for (int i = 0; i < Grid().GetBlockNum(); ++i)
      if (Grid().GetBlockAt(i)->GetBlockType() == SheetBlock::kGeometry) return Grid().GetBlockAt(i);
    return nullptr;
  }
  // The middle of the cell of the transform block, in the pane's pixels.
  wxPoint CellPoint(int row, int column) const {
    const SheetRow& cells = *Transform().GetAt(row);
    int x = Transform().GetLeft();
    for (int i = 0; i < column; ++i) x += cells.GetAt(i)->GetWidth();
    return {x + cells.GetAt(column)->GetWidth() / 2, Transform().GetTop() + row * SheetBlock::kRowHeight + 10};
  }
  // The width formula cell.
  wxPoint WidthCell() const { return CellPoint(1, 1); }
  static void Mouse(wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(&Sheet());
    Sheet().ProcessWindowEvent(event);
  }
  static void Click(wxPoint at) {
    Mouse(wxEVT_LEFT_DOWN, at);
    Mouse(wxEVT_LEFT_UP, at);
  }
  static void PressEnter() {
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(&Sheet());
    Sheet().ProcessWindowEvent(enter);
  }
  static void RunSheetCommand(int id) {
    wxCommandEvent run(wxEVT_MENU, id);
    run.SetEventObject(&Sheet());
    Sheet().ProcessWindowEvent(run);
  }
  std::wstring WidthShown() const { return Transform().GetAt(1)->GetAt(1)->GetDisplayString(true); }

  std::unique_ptr<DGTool> tool;
  unsigned long boxID = 0;
  ChosenDialogs dialogs;
};

TEST_F(ShapeSheetPaneTest, TheGridShowsTheSelectedShapesCells) {
  OpenAndSelectABox();
  ASSERT_TRUE(CMainFrame::Get()->IsPaneShown(PaneNames::kShapeSheet));
  ASSERT_NE(Sheet().GetModel(), nullptr);
  EXPECT_EQ(Grid().GetItem(), &Box()) << "the grid follows the selection";
  EXPECT_EQ(Transform().GetAt(1)->GetAt(0)->GetDisplayString(true), L"Width");
  EXPECT_TRUE(Grid().IsExistBlock(SheetBlock::kGeometry));

  // The pane shows the grid as the model draws it: the title's fill right
  // of its text.
  const wxImage shown = QuilloGuiTest::CaptureWindow(Sheet());
  ASSERT_TRUE(shown.IsOk());
  const int x = Transform().GetLeft() + Transform().GetWidth() - 5;
  const int y = Transform().GetTop() + 10;
  ASSERT_LT(x, shown.GetWidth());
  EXPECT_EQ(shown.GetRed(x, y), 0x01);
  EXPECT_EQ(shown.GetGreen(x, y), 0x66);
  EXPECT_EQ(shown.GetBlue(x, y), 0x9D);

  Click(WidthCell());
  tool->SelectObject(nullptr);
  EXPECT_TRUE(Grid().IsSheetEmpty()) << "nothing selected, no cells";
  EXPECT_EQ(Grid().GetActiveSheetItem()->block, nullptr);
}

// Typed with the system's keys into the dialog that Enter opens over the
// width cell, as the user types.
TEST_F(ShapeSheetPaneTest, ATypedFormulaResizesTheShapeAndUndoRestoresIt) {
  OpenAndSelectABox();
  const float width = Box().GetWidth();
  const int steps = Steps().GetUndoDepth();
  Click(WidthCell());
  ASSERT_TRUE(Grid().GetActiveSheetItem()->IsEditable());
  bool typed = false;
  // Never left waiting: a dialog still open after the keys is closed.
  wxTimer guard;
  CSSEditValueDlg* shown = nullptr;
  guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (shown && shown->IsModal()) shown->EndModal(wxID_ABORT);
  });
  answers.showOthers = true;
  dialogs.Answer<wxDialog>([&](wxDialog& dialog) {
    shown = dynamic_cast<CSSEditValueDlg*>(&dialog);
    if (!shown) return static_cast<int>(wxID_CANCEL);
    shown->CallAfter([&] {
      shown->GetTextBox().SetFocus();
      shown->GetTextBox().SelectAll();
      wxUIActionSimulator keys;
      keys.Text("150");
      keys.Char(WXK_RETURN);
      typed = true;
      guard.StartOnce(10000);
    });
    return static_cast<int>(wxID_NONE);
  });
  PressEnter();
  dialogs.ForgetRules();
  answers.showOthers = false;
  guard.Stop();
  ASSERT_TRUE(typed);
  EXPECT_FLOAT_EQ(Box().GetWidth(), 150);
  EXPECT_EQ(WidthShown(), L"150");
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);

  RunCommand(CommandIds::kEditUndo);
  QuilloGuiTest::PumpEvents();
  EXPECT_FLOAT_EQ(Box().GetWidth(), width);
  ASSERT_EQ(Grid().GetItem(), &Box()) << "the grid follows the box the undo brought back";
  EXPECT_NE(WidthShown(), L"150");
}

TEST_F(ShapeSheetPaneTest, ARefusedFormulaIsToldAndLeavesTheCellAsItWas) {
  OpenAndSelectABox();
  Click(WidthCell());
  const std::wstring before = WidthShown();
  const std::wstring typedBefore = Transform().GetAt(1)->GetAt(1)->GetEditString(true);
  const int steps = Steps().GetUndoDepth();
  // A formula that gives no finite number is taken back with the whole
  // shape, and the dialog is left without a cell to restore; one that reads
  // its own cell is refused before it is taken, as loops are.
  const struct {
    const wchar_t* text;
    bool keepsCell;
    int code;
  } cases[] = {{L"1+*", true, FR_NoValue},
               {L"1e39*1e39", false, ShapeSheetManager::kUnusable},
               {L"-1e39*1e39", false, ShapeSheetManager::kUnusable},
               {L"Width*2", true, ShapeSheetManager::kUnusable}};
  for (const auto& c : cases) {
    answers.messages.clear();
    Click(WidthCell());
    std::wstring restored;
    dialogs.Answer<wxDialog>([&](wxDialog& dialog) {
      auto* edit = dynamic_cast<CSSEditValueDlg*>(&dialog);
      if (!edit) return static_cast<int>(wxID_NONE);
      edit->GetTextBox().ChangeValue(c.text);
      EXPECT_FALSE(edit->ApplyText()) << c.text;
      // Cancel puts the cell's text back.
      wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
      edit->ProcessWindowEvent(cancel);
      restored = edit->GetTextBox().GetValue().ToStdWstring();
      return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_FALSE(Sheet().EditCurrentCell());
    dialogs.ForgetRules();
    ASSERT_EQ(answers.messages.size(), 1u) << c.text;
    EXPECT_EQ(answers.messages[0], DGException::QuarkExpMessage(c.code)) << c.text;
    EXPECT_EQ(restored, c.keepsCell ? typedBefore : L"") << c.text;
    EXPECT_EQ(WidthShown(), before) << c.text;
    EXPECT_FLOAT_EQ(Box().GetWidth(), 60) << c.text;
    EXPECT_EQ(Steps().GetUndoDepth(), steps) << c.text;
  }
}

TEST_F(ShapeSheetPaneTest, TheSectionDialogAddsACheckedSectionAsOneUndoStep) {
  OpenAndSelectABox();
  const int steps = Steps().GetUndoDepth();
  ASSERT_FALSE(Grid().IsExistBlock(SheetBlock::kControls));
  bool offered = false;
  dialogs.Answer<wxDialog>([&](wxDialog& dialog) {
    auto* sections = dynamic_cast<CSSInsertContext*>(&dialog);
    if (!sections) return static_cast<int>(wxID_NONE);
    EXPECT_FALSE(sections->BoxOf(SheetBlock::kConnectionPoints)->IsEnabled()) << "the box has connection points";
    EXPECT_TRUE(sections->BoxOf(SheetBlock::kGeometry)->IsEnabled()) << "a shape takes several geometries";
    offered = sections->BoxOf(SheetBlock::kControls)->IsEnabled();
    sections->BoxOf(SheetBlock::kControls)->SetValue(true);
    return static_cast<int>(wxID_OK);
  });
  RunSheetCommand(CommandIds::kSheetInsertSections);
  dialogs.ForgetRules();
  EXPECT_TRUE(offered);
  EXPECT_TRUE(Grid().IsExistBlock(SheetBlock::kControls));
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);

  RunCommand(CommandIds::kEditUndo);
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(Grid().GetItem(), &Box());
  EXPECT_FALSE(Grid().IsExistBlock(SheetBlock::kControls)) << "the undo takes the section away again";
}

// The row-kind dialog asks for a move unless another kind is chosen.
TEST_F(ShapeSheetPaneTest, TheRowKindDialogAnswersTheChosenSegmentKind) {
  OpenAndSelectABox();
  const struct {
    int chosen;
    int kind;
  } cases[] = {{0, ePathSegMoveTo},
               {ePathSegEllipticalArcTo, ePathSegEllipticalArcTo},
               {ePathSegInfiniteLine, ePathSegInfiniteLine},
               {ePathSegArcTo2, ePathSegArcTo2}};
  for (const auto& c : cases) {
    CSSModifyGeometryType dialog(&Sheet());
    if (c.chosen) dialog.ButtonOf(c.chosen)->SetValue(true);
    EXPECT_EQ(dialog.GetKind(), c.kind) << c.chosen;
  }
}

// A right click offers what the cell under it allows, and the values and
// formulas entries carry the check mark of what the grid shows.
TEST_F(ShapeSheetPaneTest, TheContextMenuOffersWhatTheCellAllows) {
  OpenAndSelectABox();
  const SheetBlock* geometry = Geometry();
  ASSERT_NE(geometry, nullptr);
  const struct {
    int row;
    unsigned flags;
  } cases[] = {
      {1, 0x1 | 0x2 | 0x8 | 0x10},
      {2, 0x1 | 0x2 | 0x8 | 0x10 | 0x20},
      {3, 0x1 | 0x2 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x200},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Grid().GetSheetItemAt(geometry->GetLeft() + 50, geometry->GetTop() + 20 * c.row + 10, true));
    EXPECT_EQ(sheet_context::FlagsOf(Grid()), c.flags) << c.row;
  }

  const wxPoint row1(geometry->GetLeft() + 50, geometry->GetTop() + 30);
  OpenedMenus menus;
  menus.run = "Show Values";
  Mouse(wxEVT_RIGHT_DOWN, row1);
  Mouse(wxEVT_RIGHT_UP, row1);
  ASSERT_EQ(menus.items.size(), 1u);
  const std::vector<std::wstring>& entries = menus.items[0];
  EXPECT_NE(std::find(entries.begin(), entries.end(), L"Insert Row (disabled)"), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), L"Delete Section"), entries.end());
  EXPECT_TRUE(Grid().GetShowValue()) << "the chosen entry ran";
  wxUpdateUIEvent values(CommandIds::kSheetShowValues);
  Sheet().ProcessWindowEvent(values);
  EXPECT_TRUE(values.GetChecked());

  tool->SelectObject(nullptr);
  ASSERT_TRUE(Grid().IsSheetEmpty());
  Mouse(wxEVT_RIGHT_DOWN, row1);
  Mouse(wxEVT_RIGHT_UP, row1);
  EXPECT_EQ(menus.items.size(), 1u) << "an empty grid offers no menu";
}

// The pointer shows over each part of the grid what a press there does:
// the language's cursors over a cell that takes text and over a column's
// border, the default elsewhere and once the grid is empty.
TEST_F(ShapeSheetPaneTest, ThePointerShowsThePanesOwnCursors) {
  OpenAndSelectABox();
  using Cursor = CShapeSheetView::SheetCursor;
  const int labelWidth = Transform().GetAt(1)->GetAt(0)->GetWidth();
  const struct {
    const char* where;
    wxPoint at;
    Cursor cursor;
  } cases[] = {
      {"the width cell", WidthCell(), Cursor::kEdit},
      {"the border after the label", {Transform().GetLeft() + labelWidth - 3, WidthCell().y}, Cursor::kBorder},
      {"the label", CellPoint(1, 0), Cursor::kDefault},
      {"below the grid", {5, Grid().GetHeight() + 40}, Cursor::kDefault},
      {"the width cell again", WidthCell(), Cursor::kEdit},
  };
  for (const auto& c : cases) {
    Mouse(wxEVT_MOTION, c.at);
    EXPECT_EQ(Sheet().GetCursorShown(), c.cursor) << c.where;
    EXPECT_TRUE(Sheet().GetCursor().IsSameAs(Sheet().CursorOf(c.cursor))) << c.where;
  }
  const wxPoint widthCell = WidthCell();
  tool->SelectObject(nullptr);
  Mouse(wxEVT_MOTION, widthCell);
  EXPECT_EQ(Sheet().GetCursorShown(), Cursor::kDefault) << "no cells, no cursor of theirs";
}

// A drag of a column's border resizes the column once the pointer moved
// more than a pixel; a double click there opens no dialog, one in the cell
// does.
TEST_F(ShapeSheetPaneTest, BordersResizeColumnsAndCellsOpenTheDialog) {
  OpenAndSelectABox();
  const SheetRow& row = *Transform().GetAt(1);
  const int labelWidth = row.GetAt(0)->GetWidth();
  const wxPoint border(Transform().GetLeft() + labelWidth - 3, WidthCell().y);
  Mouse(wxEVT_LEFT_DOWN, border);
  ASSERT_TRUE(Grid().GetActiveSheetItem()->sizable);
  Mouse(wxEVT_MOTION, border + wxPoint(1, 0));
  EXPECT_EQ(row.GetAt(0)->GetWidth(), labelWidth) << "a move of one pixel";
  Mouse(wxEVT_MOTION, border + wxPoint(20, 0));
  EXPECT_EQ(row.GetAt(0)->GetWidth(), labelWidth + 20);
  Mouse(wxEVT_LEFT_UP, border + wxPoint(20, 0));
  Mouse(wxEVT_MOTION, border + wxPoint(60, 0));
  EXPECT_EQ(row.GetAt(0)->GetWidth(), labelWidth + 20) << "released, the border stays";

  int opened = 0;
  dialogs.Answer<wxDialog>([&](wxDialog& dialog) {
    opened += dynamic_cast<CSSEditValueDlg*>(&dialog) != nullptr;
    return static_cast<int>(wxID_CANCEL);
  });
  const wxPoint widened(Transform().GetLeft() + labelWidth + 20 - 3, WidthCell().y);
  Mouse(wxEVT_LEFT_DCLICK, widened);
  EXPECT_EQ(opened, 0) << "on a border";
  Mouse(wxEVT_LEFT_DCLICK, widened + wxPoint(40, 0));
  EXPECT_EQ(opened, 1) << "in the width cell";
  dialogs.ForgetRules();
}

// A vertex a tool removes takes its row with it before the grid is drawn
// again; the cell the user was on stays the current one.
TEST_F(ShapeSheetPaneTest, RowsGoneWithAnEditedShapeLeaveTheGrid) {
  OpenAndSelectABox();
  const auto geometryRows = [] { return Geometry() ? Geometry()->GetRowNum() : 0; };
  const int rows = geometryRows();
  ASSERT_GT(rows, 4);
  DGPathSegList& section = *Box().ObjToShape()->GetPathSegListAt(0);
  section.RemoveAt(section.GetCount() - 2, true);
  Click(WidthCell());
  ActiveView()->GetToolSet()->NotifyViewEventsProc(CEditorView::kEventShapeEdited);
  EXPECT_EQ(geometryRows(), rows - 1);
  const SelectedItem& current = *Grid().GetActiveSheetItem();
  EXPECT_TRUE(current.block == &Transform() && current.row == 1 && current.column == 1)
      << "the width cell stays the current one";
  Sheet().Refresh();
  QuilloGuiTest::PumpEvents();
}

// The commands that never depend on the cell: a box made a line keeps its
// place in the grid and the selection, and undo makes it a box again.
TEST_F(ShapeSheetPaneTest, LineOrBoxSwitchesTheSelectedShape) {
  OpenAndSelectABox();
  const int steps = Steps().GetUndoDepth();
  RunSheetCommand(CommandIds::kSheetLineOrBox);
  EXPECT_TRUE(Box().IsConnector());
  EXPECT_EQ(ActiveView()->GetActiveObj(), &Box()) << "still selected";
  EXPECT_EQ(Grid().GetItem(), &Box());
  EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);
  RunCommand(CommandIds::kEditUndo);
  QuilloGuiTest::PumpEvents();
  EXPECT_FALSE(Box().IsConnector());
  EXPECT_EQ(Grid().GetItem(), &Box());
}

// The pane would otherwise show cells of a document that is gone.
TEST_F(ShapeSheetPaneTest, ClosingTheDocumentEmptiesAndHidesThePane) {
  OpenAndSelectABox();
  ASSERT_EQ(Grid().GetItem(), &Box());
  ActiveView()->GetToolSet()->SetActiveTool(eToolSelect);
  tool.reset();
  answers.messageAnswer = wxID_NO;
  ASSERT_TRUE(CMainFrame::Get()->GetDocumentManager()->CloseDocument(ActiveDocument(), true));
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(Grid().GetBlockNum(), 0);
  EXPECT_FALSE(CMainFrame::Get()->IsPaneShown(PaneNames::kShapeSheet));
}

}  // namespace
