// The pointer tool driven through the window by the system pointer: each
// gesture changes the page, and the window then shows what the page saved
// at that moment draws without a window, with the same selection, the same
// selected handle and the rotation pin shown or hidden alike.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/frame/tests/ShownPackage.h"
#include "app/panes/shapesheet/CSSEditValueDlg.h"
#include "app/panes/shapesheet/CShapeSheetView.h"
#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/PendingLibraryShape.h"
#include "model/core/DGObjectType.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/text/DGText.h"
#include "model/tools/DGFloatButton.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "platform/core/MouseKeys.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;
using Gdiplus::PointF;

constexpr int kPointerTolerance = 2;
// Long enough for the selection's two timers to run out after a release.
constexpr std::chrono::milliseconds kTimersOver(1600);

// Types the text into the shape sheet's cell dialog and presses its OK.
class SheetCellAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  explicit SheetCellAnswer(std::wstring text) {
    Answer<CSSEditValueDlg>([text = std::move(text)](CSSEditValueDlg& cell) {
      cell.GetTextBox().ChangeValue(text);
      return cell.ApplyText() ? wxID_OK : wxID_CANCEL;
    });
  }
};

class PointerToolGuiTest : public ::testing::Test {
 protected:
  PointerToolGuiTest() {
    view = shown.view;
    page = view->GetActivePage();
    centre = PointF(page->GetWidth() / 2, page->GetHeight() / 2);
    view->SetFocus();
    QuilloGuiTest::PumpEventsUntil([this] { return wxWindow::FindFocus() == view; });
  }

  DGTool& Tool() const { return *view->GetToolSet()->GetActiveTool(); }
  DGItem* Box(int index) const { return page->GetActiveLayer()->GetChildAt(index)->ObjToItem(); }
  int BoxIndex(const DGItem* item) const { return page->GetActiveLayer()->GetChildIndex(item); }
  // A page point relative to the page's centre, in the window.
  wxPoint At(float dx, float dy) const {
    PointF point(centre.X + dx, centre.Y + dy);
    view->PageToClient(point);
    return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
  }
  wxPoint HandleAt(int index) const {
    PointF point = Tool().GetBoxCpt(index).GetPos();
    view->PageToClient(point);
    return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
  }

  void MoveTo(wxPoint client) {
    ASSERT_TRUE(simulator.MouseMove(view->ClientToScreen(client)));
    QuilloGuiTest::PumpEvents();
  }
  // Press, moves in steps, release, with the keys held throughout.
  void Drag(wxPoint from, wxPoint to, const std::vector<int>& held = {}) {
    MoveTo(from);
    for (const int key : held) ASSERT_TRUE(simulator.KeyDown(key));
    ASSERT_TRUE(simulator.MouseDown());
    QuilloGuiTest::PumpEvents();
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) MoveTo(from + (to - from) * i / kSteps);
    ASSERT_TRUE(simulator.MouseUp());
    QuilloGuiTest::PumpEvents();
    for (const int key : held) ASSERT_TRUE(simulator.KeyUp(key));
    QuilloGuiTest::PumpEvents(kTimersOver);
  }
  // The command as a menu or the ribbon sends it.
  void Run(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(view);
    view->ProcessWindowEvent(command);
  }
  void Click(wxPoint at) {
    MoveTo(at);
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents(kTimersOver);
  }

  // The window against the page as it is now, saved and drawn headless
  // with the same items selected.
  ::testing::AssertionResult ShowsAsDrawnHeadless() {
    std::vector<int> selected;
    if (DGItem* active = Tool().GetActiveObj()) {
      if (DGMulSel* selection = active->ObjToMultiSel())
        for (DGItem* member : selection->GetObjectList()) selected.push_back(BoxIndex(member));
      else
        selected.push_back(BoxIndex(active));
    }
    std::wstring now = (shown.folder.Path() / "now.dgdx").wstring();
    if (!DocumentFiles::Save(shown.document, now)) return ::testing::AssertionFailure() << "the page was not saved";
    const auto drawn = frame_test::DrawnHeadless(now, *view, [&](DGToolSet& tools, DGPage& headless) {
      auto tool = std::make_unique<DGSelectTool>(&tools);
      std::vector<DGItem*> items;
      for (int index : selected) items.push_back(headless.GetActiveLayer()->GetChildAt(index)->ObjToItem());
      tool->SelectObjects(items);
      // A turn reveals the rotation pin, which stays shown, and the handle
      // dragged last stays the selected one.
      DGCtrlPoint& pin = tool->GetBoxCpt(DGTool::kRotateCentre);
      pin.SetCptStyle(Tool().GetBoxCpt(DGTool::kRotateCentre).GetCptStyle());
      for (int index = 0; index < DGTool::kBoxHandleCount; ++index)
        if (Tool().GetSelectedCpt() == &Tool().GetBoxCpt(index)) tool->SelectCpt(&tool->GetBoxCpt(index));
      return std::unique_ptr<DGTool>(std::move(tool));
    });
    return SamePixels(QuilloGuiTest::CaptureWindow(*view), *drawn, kPointerTolerance);
  }

  // The drawing mode's shapes compared as the pointer tool shows them: the
  // pointer takes the selection over, and the window paints again.
  void HandOverToPointer() {
    view->GetToolSet()->SetActiveTool(eToolSelect);
    view->ViewInvalidateClient(DGView::kRepaintPage, true, false);
    QuilloGuiTest::PumpEvents(kTimersOver);
  }

  ShownPackage shown{1};
  CEditorView* view = nullptr;
  DGPage* page = nullptr;
  PointF centre;
  wxUIActionSimulator simulator;
};

TEST_F(PointerToolGuiTest, BandDragResizeTurnAndCopyShowAsDrawnHeadless) {
  // The boxes stand 60 wide and 120 high, 90 apart, the first 180 left
  // of the centre.
  Drag(At(-195, -75), At(-20, 75));
  DGMulSel* band = Tool().GetActiveObj() ? Tool().GetActiveObj()->ObjToMultiSel() : nullptr;
  ASSERT_NE(band, nullptr) << "the band selects the two boxes it covers";
  EXPECT_EQ(band->GetCount(), 2);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "band";

  const PointF before = Box(0)->GetGlobalPin();
  Drag(At(-150, 0), At(-150, 40));
  EXPECT_GT(Box(0)->GetGlobalPin().Y, before.Y + 30) << "the selection moved down";
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "move";

  Click(At(30, 0));
  ASSERT_EQ(Tool().GetActiveObj(), Box(2));
  const PointF pin = Box(2)->GetGlobalPin();
  const float width = Box(2)->GetWidth();
  Drag(HandleAt(4), HandleAt(4) + wxPoint(12, 0), {WXK_CONTROL});
  EXPECT_GT(Box(2)->GetWidth(), width) << "the corner grew the box";
  EXPECT_NEAR(Box(2)->GetGlobalPin().X, pin.X, 1) << "Ctrl keeps the centre";
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "resize";

  Drag(HandleAt(DGTool::kRotateHandle), HandleAt(DGTool::kRotateCentre) + wxPoint(40, -40));
  EXPECT_GT(std::fabs(Box(2)->GetGlobalAngle()), 1) << "the box turned";
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "rotate";

  Click(At(120, 0));
  ASSERT_EQ(Tool().GetActiveObj(), Box(3));
  const PointF original = Box(3)->GetGlobalPin();
  Drag(At(120, 0), At(120, 50), {WXK_CONTROL});
  EXPECT_EQ(page->GetActiveLayer()->GetChildrenCount(), 5) << "Ctrl-drag pasted a copy";
  EXPECT_NEAR(Box(3)->GetGlobalPin().X, original.X, 1e-3) << "the dragged box stays";
  EXPECT_NEAR(Box(3)->GetGlobalPin().Y, original.Y, 1e-3) << "the dragged box stays";
  EXPECT_GT(Box(4)->GetGlobalPin().Y, original.Y + 30) << "the copy lands where the pointer let go";
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "copy";
}

// The shape list hands its dragged symbol to the view, which takes the
// drag from there; the pointer holds the button down to the release.
TEST_F(PointerToolGuiTest, ALibraryShapeDraggedInThroughTheViewShowsAsDrawnHeadless) {
  const int boxes = page->GetActiveLayer()->GetChildrenCount();
  PendingLibraryShape& pending = PendingLibraryShape::Program();
  pending.xml = Box(0)->ToString();
  pending.name = "Box";
  const wxPoint entry = At(-250, 150);
  const wxPoint target = At(40, 160);
  MoveTo(entry);
  ASSERT_TRUE(view->DragPendingShape({entry.x, entry.y}, MK_LBUTTON));
  ASSERT_TRUE(simulator.MouseDown());
  QuilloGuiTest::PumpEvents();
  constexpr int kSteps = 5;
  for (int i = 1; i <= kSteps; ++i) MoveTo(entry + (target - entry) * i / kSteps);
  ASSERT_TRUE(simulator.MouseUp());
  QuilloGuiTest::PumpEvents(kTimersOver);
  pending = {};
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), boxes + 1);
  EXPECT_EQ(Tool().GetActiveObj(), Box(boxes)) << "the dropped shape is selected";
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "dropped";
}

TEST_F(PointerToolGuiTest, AnEllipseAndALineDrawnWithTheirToolsShowAsDrawnHeadless) {
  // Below the row of boxes, where the page is empty.
  const int boxes = page->GetActiveLayer()->GetChildrenCount();
  view->GetToolSet()->SetActiveTool(eToolEllipse);
  Drag(At(-120, 90), At(-20, 150));
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), boxes + 1) << "the drag drew an ellipse";
  EXPECT_EQ(Box(boxes)->GetObjectType(), eObjEllipse);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "ellipse";

  view->GetToolSet()->SetActiveTool(eToolLine);
  Drag(At(20, 100), At(140, 140));
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), boxes + 2) << "the drag drew a line";
  EXPECT_NE(Box(boxes + 1)->ObjToLine(), nullptr);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "line";
}

TEST_F(PointerToolGuiTest, ATextBoxTypedWithTheTextToolShowsAsDrawnHeadless) {
  const int boxes = page->GetActiveLayer()->GetChildrenCount();
  Run(CommandIds::kTextTool);
  ASSERT_EQ(Tool().GetToolsType(), eToolText);
  Drag(At(-120, 90), At(40, 130));
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), boxes + 1) << "the drag drew a text box";
  EXPECT_EQ(Box(boxes)->GetObjectType(), eObjTextBlock);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return view->ShownEditor() != nullptr; }));
  ASSERT_TRUE(simulator.Text("Quillo"));
  QuilloGuiTest::PumpEvents();
  Click(At(150, 170));
  EXPECT_EQ(Box(boxes)->GetTextSheet().GetAt(0)->GetPlainText(), L"Quillo") << "empty page ends the editing";
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "text box";
  view->GetToolSet()->SetActiveTool(eToolSelect);
}

TEST_F(PointerToolGuiTest, AFormatPaintedFromOneBoxToAnotherShowsAsDrawnHeadless) {
  Box(0)->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFCC3300)));
  Box(0)->GetLineFormat().m_weight = 4;
  view->ViewInvalidateClient(DGView::kRepaintPage, false, false);
  Click(At(-150, 0));
  ASSERT_EQ(Tool().GetActiveObj(), Box(0));
  Run(CommandIds::kFormatPainter);
  ASSERT_EQ(Tool().GetToolsType(), eToolStyleBrush);
  Click(At(30, 0));
  EXPECT_EQ(Tool().GetToolsType(), eToolSelect) << "the pointer is back";
  ASSERT_EQ(Tool().GetActiveObj(), Box(2)) << "with the painted box selected";
  EXPECT_TRUE(Box(2)->GetFormat().m_fill == Box(0)->GetFormat().m_fill);
  EXPECT_FLOAT_EQ(Box(2)->GetFormat().m_line.m_weight, 4);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "painted";
}

TEST_F(PointerToolGuiTest, APencilStrokeAndAPenTriangleShowAsDrawnHeadless) {
  const int boxes = page->GetActiveLayer()->GetChildrenCount();
  view->GetToolSet()->SetActiveTool(eToolDMPencil);
  MoveTo(At(-140, 90));
  ASSERT_TRUE(simulator.MouseDown());
  QuilloGuiTest::PumpEvents();
  for (int i = 1; i <= 24; ++i) MoveTo(At(-140 + 5.0f * i, 110 + 20 * std::sin(i * 0.4f)));
  ASSERT_TRUE(simulator.MouseUp());
  QuilloGuiTest::PumpEvents(kTimersOver);
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), boxes + 1) << "the stroke made a shape";
  HandOverToPointer();
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "pencil";

  view->GetToolSet()->SetActiveTool(eToolDMPen);
  for (const wxPoint corner : {At(40, 90), At(140, 100), At(90, 160), At(40, 90)}) {
    MoveTo(corner - wxPoint(6, 4));
    Click(corner);
  }
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), boxes + 2) << "the clicks made a triangle";
  EXPECT_TRUE(Box(boxes + 1)->ObjToShape()->GetGeomsList().front()->IsGeometryClosed());
  HandOverToPointer();
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "pen";
  view->GetToolSet()->SetActiveTool(eToolSelect);
}

// A width typed into the shape sheet's cell dialog resizes the selected box
// in the window as the saved page draws it; OK is pressed as the user does.
TEST_F(PointerToolGuiTest, AWidthTypedIntoTheShapeSheetShowsAsDrawnHeadless) {
  Click(At(30, 0));
  DGItem* box = Tool().GetActiveObj();
  ASSERT_NE(box, nullptr);
  auto* sheetFrame = new wxFrame(nullptr, wxID_ANY, "shape sheet", wxDefaultPosition, wxSize(800, 300));
  auto* sheet = new CShapeSheetView(sheetFrame);
  sheetFrame->Show();
  sheet->ShowItemSheet(box);
  const SheetBlock& transform = *sheet->GetModel()->GetBlockAt(0);
  const int widthCellX = transform.GetLeft() + transform.GetAt(1)->GetAt(0)->GetWidth() + 40;
  ASSERT_TRUE(sheet->GetModel()->GetSheetItemAt(widthCellX, transform.GetTop() + 30, false));
  SheetCellAnswer answer(L"150");
  EXPECT_TRUE(sheet->EditCurrentCell());
  EXPECT_FLOAT_EQ(box->GetWidth(), 150);
  // Out of the way of the window read back.
  sheetFrame->Destroy();
  QuilloGuiTest::PumpEvents(kTimersOver);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "resized through the sheet";
}

TEST_F(PointerToolGuiTest, AVertexDraggedWithTheVertexToolShowsAsDrawnHeadless) {
  Click(At(30, 0));
  DGItem* box = Tool().GetActiveObj();
  ASSERT_NE(box, nullptr);
  view->GetToolSet()->SetActiveTool(eToolDMVertex);
  ASSERT_EQ(Tool().GetActiveObj(), box);
  PointF vertex = Tool().GetJptByIndex(2)->handle->GetPos();
  view->PageToClient(vertex);
  const wxPoint from(static_cast<int>(std::lround(vertex.X)), static_cast<int>(std::lround(vertex.Y)));
  Drag(from, from + wxPoint(25, 15));
  PointF moved = Tool().GetJptByIndex(2)->handle->GetPos();
  view->PageToClient(moved);
  EXPECT_NEAR(moved.X, from.x + 25, 1.5);
  EXPECT_NEAR(moved.Y, from.y + 15, 1.5);
  HandOverToPointer();
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "vertex drag";
  view->GetToolSet()->SetActiveTool(eToolSelect);
}

// The first box heads a mind map with the second box as its sub-topic: the
// toggle beside it collapses the branch, and the window shows the page as
// drawn headless, which has no floating marks to show.
TEST_F(PointerToolGuiTest, ABranchCollapsedByItsToggleShowsAsDrawnHeadless) {
  DGItem& root = *Box(0);
  DGItem& sub = *Box(1);
  root.GetMiscSheet().SetShapeType(mm_test::kCentral);
  root.GetMiscSheet().Layout = mmLytTreeRight;
  sub.GetMiscSheet().SetShapeType(mm_test::kSub);
  mm_test::JoinTopics(*page->GetActiveLayer(), root, sub);
  view->ViewInvalidateClient(DGView::kRepaintPage, true, false);
  Click(At(-150, 0));
  ASSERT_EQ(Tool().GetActiveObj(), &root);
  const FloatButton* toggle = nullptr;
  for (const FloatButton& button : view->GetToolSet()->GetFloatButtons())
    if (button.item == &root && button.kind == eFloatCollapse) toggle = &button;
  ASSERT_NE(toggle, nullptr) << "the root shows its collapse toggle";
  PointF onToggle(toggle->rect.X + 2, toggle->rect.Y + 2);
  view->PageToClient(onToggle);
  Click({static_cast<int>(std::lround(onToggle.X)), static_cast<int>(std::lround(onToggle.Y))});
  EXPECT_TRUE(root.IsToggler());
  EXPECT_EQ(sub.GetMiscSheet().TogglerID, static_cast<int>(root.GetID()));
  Click(At(0, 200));
  view->GetToolSet()->ClearFloatings();
  view->ViewInvalidateClient(DGView::kRepaintOverlay, true, false);
  QuilloGuiTest::PumpEvents(kTimersOver);
  EXPECT_TRUE(ShowsAsDrawnHeadless()) << "collapsed";
}

TEST_F(PointerToolGuiTest, HoveringAHandleShowsItsCursor) {
  Click(At(-150, 0));
  ASSERT_EQ(Tool().GetActiveObj(), Box(0));
  MoveTo(HandleAt(4));
  EXPECT_TRUE(view->GetCursor().IsSameAs(CEditorView::GetCursorHandle(kCursorSizeNWSE)));
  MoveTo(HandleAt(DGTool::kRotateHandle));
  EXPECT_TRUE(view->GetCursor().IsSameAs(CEditorView::GetCursorHandle(kCursorRotate)));
}

}  // namespace
