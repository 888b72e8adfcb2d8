// The mini toolbar in the running program: a right-click on a shape shows
// it above the context menu; it stays once the menu has closed, its bold
// button then makes the selection bold as one undo step, and it hides when
// the pointer goes far away or a press lands elsewhere; its palettes
// preview the hovered entry as the ribbon's do. A menu opened from the
// keyboard comes without it.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <cmath>
#include <string>

#include "app/format/ColorPaletteGrid.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/ribbon/CDGRibbonFloaty.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/tests/RibbonGuiSupport.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "app/view/CEditorView.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

class MiniToolbarTest : public EditorAppFixture {
 protected:
  // A page with one box of text at its centre, opened in the program.
  void SetUp() override {
    DGDocument source;
    DGPage* page = source.AppendPage(L"Plan");
    source.GetDocConfig().ShowGrid = false;
    auto* made = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(made, true);
    made->SetMaster();
    const Gdiplus::PointF centre(page->GetWidth() / 2, page->GetHeight() / 2);
    made->SetRectSize({centre.X - 60, centre.Y - 40}, {centre.X + 60, centre.Y + 40});
    DGText* text = made->GetTextSheet().GetAt(0);
    text->CreateTextFromPlainText(L"Mini");
    text->EvaluateFormula();
    const std::filesystem::path path = folder.Path() / "mini.dgdx";
    ASSERT_TRUE(source.SaveToZEV(path.wstring(), false));
    ASSERT_TRUE(Start({path.wstring()}));
    DGLayer* layer = ActiveView()->GetActivePage()->GetActiveLayer();
    ASSERT_NE(layer, nullptr);
    box = dynamic_cast<DGRect*>(layer->GetFirstChild());
    ASSERT_NE(box, nullptr);
    // The whole page in view, so the box lies under the pointer.
    RunCommand(CommandIds::kZoomFitPage);
    QuilloGuiTest::PumpEvents();
  }

  // The box's centre on the screen.
  wxPoint BoxOnScreen() const {
    Gdiplus::PointF centre = box->GetCenterPt();
    ActiveView()->PageToClient(centre);
    return ActiveView()->ClientToScreen(
        wxPoint(static_cast<int>(std::lround(centre.X)), static_cast<int>(std::lround(centre.Y))));
  }
  void MoveTo(wxPoint screen) {
    ASSERT_TRUE(simulator.MouseMove(screen));
    QuilloGuiTest::PumpEvents();
  }
  // A right-click on the box; the menu closes without a choice.
  void RightClickBox() {
    MoveTo(BoxOnScreen());
    ASSERT_TRUE(simulator.MouseClick(wxMOUSE_BTN_RIGHT));
    QuilloGuiTest::PumpEvents();
  }
  static CDGRibbonFloaty* Toolbar() { return CMainFrame::Get()->GetMiniToolbar(); }
  int Weight() const { return box->GetTextSheet().GetAt(0)->GetTextFormat().m_font.lfWeight; }

  DGRect* box = nullptr;
  OpenedMenus menus;
  wxUIActionSimulator simulator;
};

TEST_F(MiniToolbarTest, ARightClickShowsItAboveTheMenuAndItsBoldIsOneStep) {
  RightClickBox();
  ASSERT_EQ(menus.items.size(), 1u) << "the shape's menu opened";
  EXPECT_EQ(ActiveView()->GetActiveObj(), box) << "the click selected the box";
  CDGRibbonFloaty* toolbar = Toolbar();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(toolbar->IsShownWithMenu()) << "it stays once the menu has closed";
  const wxRect area = toolbar->GetScreenRect();
  EXPECT_EQ(area.GetLeft(), BoxOnScreen().x);
  EXPECT_EQ(area.GetBottom() + 1 + CDGRibbonFloaty::kMenuGap, BoxOnScreen().y);

  auto* bold = dynamic_cast<wxButton*>(FindRibbonElement(*toolbar, CommandIds::kTextBold));
  ASSERT_NE(bold, nullptr);
  ActionManager& steps = ActiveDocument()->GetActionManager();
  const int depth = steps.GetUndoDepth();
  const int weight = Weight();
  ASSERT_NE(weight, 700);
  MoveTo(bold->GetScreenRect().GetPosition() + bold->GetSize() / 2);
  ASSERT_TRUE(simulator.MouseClick());
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([this] { return Weight() == 700; })) << "bold from the toolbar";
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1);
  EXPECT_TRUE(toolbar->IsShown()) << "a press on its own button keeps it";
  RunCommand(CommandIds::kEditUndo);
  EXPECT_EQ(Weight(), weight) << "undo restores the weight";

  // Away from it the toolbar fades, and far off it hides.
  MoveTo(area.GetBottomRight() + wxPoint(CDGRibbonFloaty::kHideDistance + 40, 0));
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([toolbar] { return !toolbar->IsShown(); }));
}

// Outside the ribbon, the toolbar's galleries and colour buttons preview
// the entry under the pointer on the selection through the frame's
// preview path, and leaving them draws the box as it is.
TEST_F(MiniToolbarTest, ItsPalettesPreviewTheHoveredEntryOnTheSelectionAsTheRibbonsDo) {
  RightClickBox();
  CDGRibbonFloaty* toolbar = Toolbar();
  ASSERT_NE(toolbar, nullptr);
  const std::string saved = SavedXml(*ActiveView()->GetActivePage());
  const int depth = ActiveDocument()->GetActionManager().GetUndoDepth();

  auto* fill = dynamic_cast<CRibbonColorButton*>(FindRibbonElement(*toolbar, CommandIds::kFillColorButton));
  ASSERT_NE(fill, nullptr);
  fill->OpenPalette();
  ColorPaletteGrid& palette = *fill->GetPalette();
  ribbon_test::SendMouse(palette, wxEVT_MOTION, palette.BoxRect(2, 2).GetPosition() + wxPoint(8, 8));
  EXPECT_TRUE(box->IsSelFlag(0x40)) << "the hovered colour is previewed";
  EXPECT_EQ(CMainFrame::Get()->GetMainStatusBar()->GetStatusText(2), "Red: 255, Green: 191, Blue: 40");
  ribbon_test::SendMouse(palette, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
  EXPECT_FALSE(box->IsSelFlag(0x40));

  auto* positions = dynamic_cast<CRibbonListButton*>(FindRibbonElement(*toolbar, CommandIds::kTextPositionGallery));
  ASSERT_NE(positions, nullptr);
  ASSERT_GT(positions->GetCount(), 8u);
  constexpr int kBottomRight = 8;
  ribbon_test::SendGalleryEvent(*positions, wxEVT_RIBBONGALLERY_HOVER_CHANGED, kBottomRight);
  EXPECT_TRUE(box->IsSelFlag(0x80)) << "the hovered text position is previewed";
  EXPECT_EQ(ActiveView()->GetPreviewTextFormat().m_hAlign, 2);
  EXPECT_EQ(ActiveView()->GetPreviewTextFormat().m_vAlign, 5);
  ribbon_test::SendGalleryEvent(*positions, wxEVT_RIBBONGALLERY_HOVER_CHANGED, -1);
  EXPECT_FALSE(box->IsSelFlag(0x80));

  EXPECT_EQ(SavedXml(*ActiveView()->GetActivePage()), saved) << "previews change nothing";
  EXPECT_EQ(ActiveDocument()->GetActionManager().GetUndoDepth(), depth);
}

TEST_F(MiniToolbarTest, APressElsewhereHidesIt) {
  RightClickBox();
  CDGRibbonFloaty* toolbar = Toolbar();
  ASSERT_NE(toolbar, nullptr);
  ASSERT_TRUE(toolbar->IsShown());
  // Still near the toolbar, a press on the drawing hides it.
  MoveTo(BoxOnScreen() + wxPoint(0, 10));
  ASSERT_TRUE(simulator.MouseClick());
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([toolbar] { return !toolbar->IsShown(); }));
  EXPECT_FALSE(toolbar->IsShownWithMenu());
}

// The opacity falls with the pointer's distance and ends at zero, hidden.
TEST_F(MiniToolbarTest, ItFadesWithThePointersDistance) {
  EXPECT_EQ(CDGRibbonFloaty::OpacityAt(0), 255);
  EXPECT_EQ(CDGRibbonFloaty::OpacityAt(CDGRibbonFloaty::kFadeStart), 255);
  int last = 255;
  for (int distance = CDGRibbonFloaty::kFadeStart + 1; distance < CDGRibbonFloaty::kHideDistance; distance += 8) {
    const int opacity = CDGRibbonFloaty::OpacityAt(distance);
    EXPECT_LE(opacity, last) << distance;
    EXPECT_GT(opacity, 0) << distance;
    last = opacity;
  }
  EXPECT_EQ(CDGRibbonFloaty::OpacityAt(CDGRibbonFloaty::kHideDistance), 0);
}

// From the keyboard (no point) only the menu shows; without a window to
// show it for, nothing does.
TEST_F(MiniToolbarTest, AKeyboardMenuShowsNoToolbar) {
  auto* toolbar = new CDGRibbonFloaty(CMainFrame::Get());
  int menusShown = 0;
  const auto showMenu = [&menusShown] { ++menusShown; };
  EXPECT_TRUE(toolbar->ShowWithContextMenu(showMenu, -1, -1, ActiveView()));
  EXPECT_EQ(menusShown, 1);
  EXPECT_FALSE(toolbar->IsShown());
  EXPECT_FALSE(toolbar->ShowWithContextMenu(showMenu, 100, 100, nullptr));
  EXPECT_EQ(menusShown, 1);
  toolbar->Destroy();
}

// A box of the toolbar takes typed text once the menu has closed: a size
// typed into its size box sizes the selection's text as one step.
TEST_F(MiniToolbarTest, ItsSizeBoxTakesATypedSize) {
  RightClickBox();
  CDGRibbonFloaty* toolbar = Toolbar();
  ASSERT_NE(toolbar, nullptr);
  wxWindow* size = FindRibbonElement(*toolbar, CommandIds::kTextFontSize);
  ASSERT_NE(size, nullptr);
  ActionManager& steps = ActiveDocument()->GetActionManager();
  const int depth = steps.GetUndoDepth();
  MoveTo(size->GetScreenRect().GetPosition() + wxPoint(10, size->GetSize().y / 2));
  ASSERT_TRUE(simulator.MouseDblClick());
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(wxWindow::FindFocus(), size);
  ASSERT_TRUE(simulator.Text("20"));
  ASSERT_TRUE(simulator.Char(WXK_RETURN));
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil(
      [this] { return box->GetTextSheet().GetAt(0)->GetTextFormat().m_font.lfHeight == 20; }));
  EXPECT_EQ(steps.GetUndoDepth(), depth + 1);
}

// Where the first menu that opens was placed.
class MenuPlace : public wxEventFilter {
 public:
  MenuPlace() { wxEvtHandler::AddFilter(this); }
  ~MenuPlace() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_MENU_OPEN && place.IsEmpty())
      place = CDGRibbonFloaty::PopupMenuRect(*static_cast<wxMenuEvent&>(event).GetMenu());
    return Event_Skip;
  }
  wxRect place;
};

// A menu near the bottom of the screen opens upwards, and the toolbar
// moves along: 15 pixels above the menu, at its left edge.
TEST_F(MiniToolbarTest, AMenuOpeningUpwardsTakesTheToolbarAlong) {
  MenuPlace menuPlace;
  auto* toolbar = new CDGRibbonFloaty(CMainFrame::Get());
  toolbar->AddControl(new wxButton(&toolbar->ControlParent(), wxID_ANY, "B"));
  toolbar->Realize();
  wxMenu menu;
  for (int i = 0; i < 12; ++i) menu.Append(wxID_HIGHEST + 1 + i, wxString::Format("Entry %d", i));
  const wxPoint click(100, wxGetDisplaySize().y - 20);
  CEditorView& view = *ActiveView();
  const auto showMenu = [&] { view.PopupMenu(&menu, view.ScreenToClient(click)); };
  ASSERT_TRUE(toolbar->ShowWithContextMenu(showMenu, click.x, click.y, &view));
  ASSERT_FALSE(menuPlace.place.IsEmpty());
  EXPECT_LT(menuPlace.place.y, click.y) << "the menu opened upwards";
  const wxRect area = toolbar->GetScreenRect();
  EXPECT_EQ(area.GetLeft(), menuPlace.place.x);
  EXPECT_EQ(area.GetBottom() + 1 + CDGRibbonFloaty::kMenuGap, menuPlace.place.y);
  toolbar->Destroy();
}

}  // namespace
