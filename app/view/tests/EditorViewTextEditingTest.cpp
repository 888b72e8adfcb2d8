// The in-place text editor in the drawing view: the paint places it over
// the edited block and shows it, keys, characters and clicks reach it, and
// what it shows changes as the user types; ending the editing gives the
// block its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/image.h>

#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/tests/GanttChartSupport.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/testing/SpellChecking.h"
#include "model/text/DGText.h"
#include "model/text/edit/CHSpellEdit.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"

namespace {

class EditorViewTextEditingTest : public ShownViewFixture {
 protected:
  EditorViewTextEditingTest() {
    DGPage* page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    box->SetRectSize({centre.X - 120, centre.Y - 40}, {centre.X + 120, centre.Y + 40});
    text = box->GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(L"Hi");
    text->EvaluateFormula();
    Show("text editing");
  }

  static TextRichEdit& Editor() { return DGText::RichEdit(); }

  void Click(wxPoint at) {
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent click(type);
      click.SetPosition(at);
      click.SetEventObject(view);
      view->ProcessWindowEvent(click);
    }
  }
  // Opens the editing as a command does, and lets the paint place the
  // editor.
  void StartEditing() {
    tool->SelectText(text);
    text->StartEdit(true);
    ASSERT_TRUE(DGText::IsEditorPlacementPending());
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return !DGText::IsEditorPlacementPending(); }));
  }
  // The block's box in client pixels.
  CRect BlockOnScreen() const {
    CRect r = text->GetEditRect();
    view->PageToClient(r);
    return r;
  }
  // The pixels shown inside r that the test counts.
  template <typename Counts>
  int PixelsIn(const CRect& r, Counts counts) {
    QuilloGuiTest::PumpEvents(std::chrono::milliseconds(100));
    const wxImage shown = QuilloGuiTest::CaptureWindow(*view);
    int found = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, shown.GetHeight()); ++y)
      for (int x = std::max(r.left, 0); x < std::min(r.right, shown.GetWidth()); ++x)
        found += counts(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)) ? 1 : 0;
    return found;
  }
  // Dark pixels, the text's, shown inside r.
  int InkIn(const CRect& r) {
    return PixelsIn(r, [](int red, int green, int blue) { return red + green + blue < 300; });
  }

  DGRect* box = nullptr;
  DGText* text = nullptr;
};

TEST_F(EditorViewTextEditingTest, ThePaintPlacesTheEditorAndTypingShowsInIt) {
  StartEditing();
  ASSERT_EQ(view->ShownEditor(), &Editor());
  EXPECT_EQ(Editor().GetWindowRect(), BlockOnScreen());
  EXPECT_TRUE(Editor().HasFocus());
  const int before = InkIn(Editor().GetWindowRect());
  EXPECT_GT(before, 0) << "the editor shows the block's text";

  Type(L"Hello there");
  EXPECT_EQ(Editor().GetWindowText(), L"Hello there") << "the selected text was replaced";
  EXPECT_GT(InkIn(Editor().GetWindowRect()), 2 * before) << "the view repainted the editor";
  EXPECT_EQ(text->GetPlainText(), L"Hi") << "the block gets its text when the editing ends";

  Key(WXK_ESCAPE);
  EXPECT_FALSE(text->IsEditing());
  EXPECT_EQ(tool->GetActiveObj(), box) << "the shape stays selected";
  EXPECT_EQ(view->GetActiveText(), nullptr);
  EXPECT_EQ(view->ShownEditor(), nullptr);
  EXPECT_EQ(text->GetPlainText(), L"Hello there");
  EXPECT_GT(InkIn(BlockOnScreen()), 2 * before) << "the page draws the new text";
}

TEST_F(EditorViewTextEditingTest, EditingKeysReachTheEditor) {
  StartEditing();
  Type(L"abc");
  Key(WXK_LEFT);
  Key(WXK_BACK, WXK_BACK);
  EXPECT_EQ(Editor().GetWindowText(), L"ac");
  Key(WXK_DELETE);
  Key(WXK_RETURN, WXK_RETURN);
  Type(L"d");
  EXPECT_EQ(Editor().GetWindowText(), L"a\r\nd");
  EXPECT_GT(text->GetEditRect().Height(), 0);
  Key('A', 1, wxMOD_CONTROL);  // Ctrl+A, as the toolkit spells it, selects everything
  long start = 0, end = 0;
  Editor().GetSel(start, end);
  EXPECT_EQ(end - start, Editor().GetTextLength());
}

TEST_F(EditorViewTextEditingTest, ACharacterOnASelectedShapeStartsEditingIt) {
  tool->SelectObject(box);
  Type(L"x");
  EXPECT_TRUE(text->IsEditing());
  EXPECT_EQ(view->GetActiveText(), text);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return view->ShownEditor() != nullptr; }));
  Type(L"y");
  EXPECT_EQ(Editor().GetWindowText(), L"xy");
  // The typing is one step of the document's undo list.
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Editor().GetWindowText(), L"Hi");
}

TEST_F(EditorViewTextEditingTest, KeysOnAShapeWhoseTextIsLockedLeaveItsText) {
  box->SetLockFlag(DGProtectionSheetU::kLockTextEdit);
  tool->SelectObject(box);
  Type(L"xy");
  QuilloGuiTest::PumpEvents();
  Type(L"z");
  EXPECT_FALSE(text->IsEditing());
  EXPECT_EQ(view->ShownEditor(), nullptr);
  EXPECT_EQ(text->GetPlainText(), L"Hi");
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
}

// Key repeat and input methods deliver many characters before the view
// paints again: every one of them reaches the text the first one opened.
TEST_F(EditorViewTextEditingTest, ABurstOfCharactersBeforeThePaintKeepsEveryOne) {
  tool->SelectObject(box);
  std::wstring burst;
  for (int i = 0; i < 50; ++i) burst += static_cast<wchar_t>(L'a' + i % 26);
  Type(burst);
  ASSERT_TRUE(text->IsEditing());
  EXPECT_EQ(Editor().GetWindowText(), burst);
  Key(WXK_BACK, WXK_BACK);
  EXPECT_EQ(Editor().GetWindowText(), burst.substr(0, burst.size() - 1));
  Key(WXK_ESCAPE);
  EXPECT_EQ(text->GetPlainText(), burst.substr(0, burst.size() - 1));
}

TEST_F(EditorViewTextEditingTest, ClicksPlaceTheCaretOrEndTheEditing) {
  StartEditing();
  Type(L"abcdef");
  const CRect editor = Editor().GetWindowRect();
  // The text is centred: a click at the editor's left edge is before it.
  Click({editor.left + 1, (editor.top + editor.bottom) / 2});
  Type(L"Z");
  EXPECT_EQ(Editor().GetWindowText(), L"Zabcdef");
  Click({editor.right + 40, editor.bottom + 40});
  EXPECT_FALSE(text->IsEditing());
  EXPECT_EQ(text->GetPlainText(), L"Zabcdef");
}

// A Gantt chart's cell is edited in the shared editor, which the view
// shows and types into; Escape ends the editing, and the typed name is one
// undo step.
TEST_F(EditorViewTextEditingTest, AGanttCellIsTypedIntoAndLeftWithEscape) {
  DGPage* page = view->GetActivePage();
  DGGantt& chart = gantt_test::NewChart(*page, 2);
  gantt_test::PlaceAt(chart, 20, 20);
  tool->SelectObject(&chart);
  const DGGanttTask& first = *chart.Tasks[0];
  Gdiplus::PointF inName(chart.GetColPosX(DGGantt::kTaskNameColumn) + 20, first.PosY + first.Height / 2);
  chart.ToWorld(inName);
  ASSERT_EQ(chart.StartEditCell(inName), 0);
  ASSERT_EQ(view->ShownEditor(), &Editor());
  Key('A', 1, wxMOD_CONTROL);
  Type(L"Survey");
  EXPECT_EQ(Editor().GetWindowText(), L"Survey");
  Key(WXK_ESCAPE);
  EXPECT_EQ(chart.GetEditingCell(), nullptr);
  EXPECT_EQ(view->ShownEditor(), nullptr);
  EXPECT_EQ(gantt_test::CellText(*chart.Tasks[0], DGGantt::kTaskNameColumn), L"Survey");
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  tool->SelectObject(nullptr);
}

// Text edited below 100 % is edited at 100 % around the block; leaving the
// editing brings back the zoom and the place, the typed text reaches the
// shape-data field shown in the block, and the document is modified.
TEST_F(EditorViewTextEditingTest, EditingAtHalfZoomTakesPlaceAtFullZoomAndTheZoomReturns) {
  DGProperty* field = box->GetPropertySheet().AutoAddProperty();
  ASSERT_NE(field, nullptr);
  field->TextID = text->GetTextID();
  // A filled shape is hit inside, where the double-click goes.
  box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFFFFFFF)));
  DGPage* page = view->GetActivePage();
  page->GetActiveLayer()->PlaceShapeIntoBSP(box);
  page->Zoom(0.5f);
  view->RefreshPageInfo(CEditorView::kRefreshZoom);
  QuilloGuiTest::PumpEvents();
  const Gdiplus::Point scrollBefore = page->GetScrollPoint();
  Gdiplus::PointF centre = box->GetCenterPt();
  view->PageToClient(centre);
  const wxPoint at(static_cast<int>(centre.X), static_cast<int>(centre.Y));
  for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
    wxMouseEvent click(type);
    click.SetPosition(at);
    click.SetEventObject(view);
    view->ProcessWindowEvent(click);
  }
  ASSERT_TRUE(text->IsEditing());
  EXPECT_FLOAT_EQ(page->GetUserZoomFactor(), 1) << "edited at 100 %";
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return view->ShownEditor() != nullptr; }));
  const CRect editor = Editor().GetWindowRect();
  const wxSize client = view->GetClientSize();
  EXPECT_NEAR((editor.left + editor.right) / 2, client.x / 2, 2) << "the block is in the middle";
  EXPECT_NEAR((editor.top + editor.bottom) / 2, client.y / 2, 2);

  Key('A', 1, wxMOD_CONTROL);
  Type(L"Hello");
  Key(WXK_ESCAPE);
  EXPECT_FALSE(text->IsEditing());
  EXPECT_FLOAT_EQ(page->GetUserZoomFactor(), 0.5f) << "the zoom returns";
  EXPECT_EQ(page->GetScrollPoint().X, scrollBefore.X) << "and the place";
  EXPECT_EQ(page->GetScrollPoint().Y, scrollBefore.Y);
  EXPECT_EQ(field->Value.ResultStringU8(), "Hello") << "the bound field follows the text";
  EXPECT_TRUE(document.IsModified());
}

// At 100 % and above the editing leaves the zoom alone.
TEST_F(EditorViewTextEditingTest, EditingAtFullZoomKeepsTheZoom) {
  DGPage* page = view->GetActivePage();
  page->Zoom(1.5f);
  view->RefreshPageInfo(CEditorView::kRefreshZoom);
  StartEditing();
  EXPECT_FLOAT_EQ(page->GetUserZoomFactor(), 1.5f);
  Key(WXK_ESCAPE);
  EXPECT_FLOAT_EQ(page->GetUserZoomFactor(), 1.5f);
}

// The block's cached picture is drawn anew at each zoom the slider sets:
// the window shows its stems black, not a grey copy stretched from the
// picture's pixels.
TEST_F(EditorViewTextEditingTest, TheBlockShowsBlackTextAtEveryZoom) {
  constexpr int kNearBlack = 24;
  for (const int position : {10, 12, 14}) {  // 100 %, 160 %, 220 %
    view->OnZoomSlider(position);
    int darkest = 255;
    PixelsIn(BlockOnScreen(), [&](int red, int green, int blue) {
      darkest = std::min({darkest, red, green, blue});
      return false;
    });
    EXPECT_LE(darkest, kNearBlack) << "slider at " << position;
  }
}

// With the checker running, the editor's timer marks misspelt words once
// the typing paused, and the view shows the red marks.
class EditorViewSpellingTest : public EditorViewTextEditingTest {
 protected:
  static void SetUpTestSuite() { SpellChecking::Start(); }
  static void TearDownTestSuite() { SpellChecking::Stop(); }
};

TEST_F(EditorViewSpellingTest, MisspeltWordsAreMarkedAfterTheTypingPaused) {
  ASSERT_TRUE(CHSpellEdit::HasChecker());
  StartEditing();
  Type(L"Thiss is wrng");
  const auto red = [](int r, int g, int b) { return r > 200 && g < 80 && b < 80; };
  EXPECT_EQ(PixelsIn(Editor().GetWindowRect(), red), 0) << "no marks while typing";
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([] { return Editor().MarksShown(); }));
  EXPECT_EQ(Editor().Errors().size(), 2u);
  EXPECT_GT(PixelsIn(Editor().GetWindowRect(), red), 10);
}

}  // namespace
