// The drawing view's zoom commands on a document shown in a frame: fit
// page, fit width, 100 % and the slider steps, none of them an undo step,
// each drawing the page at the zoom it shows; zooming to a rectangle or an item centres it; jumping
// to a shape selects it on its page; the page unit is a page-change step,
// fitting the page to its drawing one step of the set-up and the shapes.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/textctrl.h>

#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/CZoomDialog.h"
#include "app/view/ZoomScale.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/geometry/DGRect.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

class ZoomCommandsTest : public ShownViewFixture {
 protected:
  ZoomCommandsTest() {
    page = document.AppendPage(L"Page-1");
    second = document.AppendPage(L"Page-2");
    box = new DGRect;
    second->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({300, 200}, {400, 260});
    document.SetActivePage(page);
    Show("zoom commands");
  }

  float Zoom() const { return view->GetActivePage()->GetUserZoomFactor(); }
  int Percent() const { return ZoomScale::Percent(Zoom()); }
  // The client point the page point shows at.
  Gdiplus::PointF Shown(Gdiplus::PointF point) const {
    view->PageToClient(point);
    return point;
  }
  ActionManager& Actions() { return document.GetActionManager(); }

  DGPage* page = nullptr;
  DGPage* second = nullptr;
  DGRect* box = nullptr;
};

TEST_F(ZoomCommandsTest, FitPageFitWidthAndActualSize) {
  const CRect client = view->DGView::GetClientRect();
  const float scale = ::GetDPI().GetDevScale();
  Run(CommandIds::kZoomFitPage);
  const float fit = std::min((client.Height() - 20.f) / page->GetHeight(), (client.Width() - 20.f) / page->GetWidth());
  EXPECT_NEAR(Zoom(), fit / scale, 1e-4);
  Run(CommandIds::kZoomFitWidth);
  EXPECT_NEAR(Zoom(), (client.Width() - 10.f) / (page->GetWidth() * scale), 1e-4);
  Run(CommandIds::kZoom100);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_EQ(Actions().GetUndoDepth(), 0) << "zooming is no edit";
}

// Whole page shows every edge of the page inside the window, for pages
// wider and taller than the window.
TEST_F(ZoomCommandsTest, WholePageShowsEveryEdgeOfThePage) {
  const CRect client = view->DGView::GetClientRect();
  for (const Gdiplus::SizeF size :
       {Gdiplus::SizeF(210, 297), Gdiplus::SizeF(297, 210), Gdiplus::SizeF(100, 2000), Gdiplus::SizeF(3000, 150)}) {
    SCOPED_TRACE(testing::Message() << size.Width << " x " << size.Height);
    ASSERT_TRUE(page->SetCustomPageSize(size.Width, size.Height));
    Run(CommandIds::kZoomFitPage);
    const Gdiplus::PointF topLeft = Shown({0, 0});
    const Gdiplus::PointF bottomRight = Shown({page->GetWidth(), page->GetHeight()});
    EXPECT_GE(topLeft.X, 0);
    EXPECT_GE(topLeft.Y, 0);
    EXPECT_LE(bottomRight.X, client.Width());
    EXPECT_LE(bottomRight.Y, client.Height());
  }
}

// A page turned to for the first time shows whole, as the first page did
// when the document opened.
TEST_F(ZoomCommandsTest, APageTurnedToForTheFirstTimeShowsWhole) {
  view->OnInitialUpdate(CEditorView::Display::kWholeUnplacedPage);
  view->EndSettling();
  ASSERT_TRUE(CEditorView::IsUnplaced(*second));
  document.SetActivePage(second);
  const CRect client = view->DGView::GetClientRect();
  EXPECT_FALSE(CEditorView::IsUnplaced(*second));
  const Gdiplus::PointF topLeft = Shown({0, 0});
  const Gdiplus::PointF bottomRight = Shown({second->GetWidth(), second->GetHeight()});
  EXPECT_GE(topLeft.Y, 0);
  EXPECT_LE(bottomRight.Y, client.Height());
  EXPECT_GE(topLeft.X, 0);
  EXPECT_LE(bottomRight.X, client.Width());
}

// Undo after zooming undoes the edit before it and leaves the zoom alone.
TEST_F(ZoomCommandsTest, UndoAfterAZoomUndoesTheEditBeforeIt) {
  Run(CommandIds::kZoom100);
  Run(CommandIds::kPageUnitFirst + 4);
  Run(CommandIds::kZoomIn);
  Run(CommandIds::kZoomIn);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_EQ(page->GetPageUnit(), 10001);
  EXPECT_EQ(Percent(), 160);
}

// Every step of the slider draws the page at the percentage it shows: a
// hundred drawing pixels of the page lie that many screen pixels apart.
TEST_F(ZoomCommandsTest, EverySliderStepDrawsAtTheZoomItShows) {
  const float scale = ::GetDPI().GetDevScale();
  for (int position = 1; position <= ZoomScale::kSliderPositions; ++position) {
    const int percent = *ZoomScale::SliderPercent(position);
    view->OnZoomSlider(position);
    ASSERT_EQ(Percent(), percent);
    const float shown = Shown({1100, 0}).X - Shown({100, 0}).X;
    EXPECT_NEAR(shown, 10.0f * static_cast<float>(percent) * scale, 1.0f) << percent << " %";
  }
}

TEST_F(ZoomCommandsTest, SliderStepsFollowTheScale) {
  const struct {
    int startPercent;
    int command;
    int percent;
  } cases[] = {{100, CommandIds::kZoomIn, 130}, {370, CommandIds::kZoomIn, 400},  {400, CommandIds::kZoomIn, 400},
               {20, CommandIds::kZoomOut, 10},  {160, CommandIds::kZoomOut, 130}, {10, CommandIds::kZoomOut, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startPercent << "% " << c.command);
    page->Zoom(static_cast<float>(c.startPercent) / 100);
    Run(c.command);
    EXPECT_EQ(Percent(), c.percent);
  }
}

TEST_F(ZoomCommandsTest, ZoomToSizeCentresTheRectangleAndIgnoresAnEmptyOne) {
  const float before = Zoom();
  view->ZoomToSize(100, 100, 0, 50);
  EXPECT_EQ(Zoom(), before);

  view->ZoomToSize(100, 100, 200, 100);
  const CRect client = view->DGView::GetClientRect();
  const Gdiplus::PointF centre = Shown({200, 150});
  EXPECT_NEAR(centre.X, client.Width() / 2, 1.5);
  EXPECT_NEAR(centre.Y, client.Height() / 2, 1.5);
}

TEST_F(ZoomCommandsTest, GotoShapeTurnsToItsPageAndSelectsIt) {
  view->GotoShape(static_cast<int>(box->GetID()) + 1000, static_cast<int>(second->GetID()));
  EXPECT_EQ(view->GetActivePage(), page) << "a missing shape changes nothing";
  view->GotoShape(static_cast<int>(box->GetID()), static_cast<int>(second->GetID()));
  EXPECT_EQ(view->GetActivePage(), second);
  EXPECT_EQ(view->GetActiveObj(), box);
  view->ZoomView(box, 2);
  EXPECT_NEAR(Zoom(), 2, 1e-4);
  const CRect client = view->DGView::GetClientRect();
  const Gdiplus::PointF centre = Shown(box->GetCenterPt());
  EXPECT_NEAR(centre.X, client.Width() / 2, 1.5);
  EXPECT_NEAR(centre.Y, client.Height() / 2, 1.5);
}

TEST_F(ZoomCommandsTest, UnitCommandsSetTheUnitAsAStepAndCheckIt) {
  const int inches = CommandIds::kPageUnitFirst + 4;
  Run(inches);
  EXPECT_EQ(page->GetPageUnit(), 10008);
  wxUpdateUIEvent state(inches);
  view->ProcessWindowEvent(state);
  EXPECT_TRUE(state.GetChecked());
  Run(inches);
  EXPECT_EQ(Actions().GetUndoDepth(), 2) << "the same unit again still files a step";
  Run(CommandIds::kPageUnitFirst);
  EXPECT_EQ(page->GetPageUnit(), 10001);
  Actions().Undo(1);
  EXPECT_EQ(page->GetPageUnit(), 10008);
}

TEST_F(ZoomCommandsTest, PaperAndOrientationGalleriesAreUndoneAsPageSteps) {
  const auto choose = [this](int id, int item) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetInt(item);
    view->ProcessWindowEvent(command);
  };
  const int paper = page->GetPreDefinedPaper();
  choose(CommandIds::kPaperGallery, -1);
  choose(CommandIds::kOrientationGallery, -1);
  EXPECT_FALSE(Actions().CanUndo()) << "no item chosen";

  choose(CommandIds::kPaperGallery, kPaperA4 - 1);
  EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4 - 1);
  const bool portrait = page->IsPortrait();
  choose(CommandIds::kOrientationGallery, portrait ? 1 : 0);
  EXPECT_NE(page->IsPortrait(), portrait);
  Actions().Undo(1);
  EXPECT_EQ(page->IsPortrait(), portrait);
  Actions().Undo(1);
  EXPECT_EQ(page->GetPreDefinedPaper(), paper);
}

// The page shrinks around the drawing and the drawing moves into its
// middle; undo brings back both, redo the fitted page again.
TEST_F(ZoomCommandsTest, FittingThePageToItsDrawingIsOneStepOfSizeAndPlaces) {
  document.SetActivePage(second);
  view->OnInitialUpdate();
  const std::string before = SavedXml(*second);
  Run(CommandIds::kFitPageToDrawing);
  EXPECT_LT(second->GetWidth(), 400);
  const Gdiplus::RectF placed = box->GetOutline2(DGItem::kOutlinePainted);
  EXPECT_NEAR(placed.X + placed.Width / 2, second->GetWidth() / 2, 0.5);
  EXPECT_NEAR(placed.Y + placed.Height / 2, second->GetHeight() / 2, 0.5);
  const std::string fitted = SavedXml(*second);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  for (const bool undo : {true, false, true}) {
    undo ? Actions().Undo(1) : Actions().Redo(1);
    EXPECT_EQ(SavedXml(*second), undo ? before : fitted) << (undo ? "undo" : "redo");
  }
}

// Works the zoom dialog as the user would: a button pressed, or a text
// typed into the percentage edit, then OK or Cancel.
class ZoomDialogUser : public QuilloGuiTest::ScriptedDialogs {
 public:
  ZoomDialogUser() {
    Answer<CZoomDialog>([this](CZoomDialog& zoom) {
      if (button != 0) {
        wxCommandEvent pressed(wxEVT_BUTTON, button);
        pressed.SetEventObject(zoom.FindWindow(button));
        zoom.ProcessWindowEvent(pressed);
      } else {
        static_cast<wxTextCtrl*>(zoom.FindWindow(CZoomDialog::kPercentEdit))->SetValue(typed);
      }
      shownText = zoom.GetZoomText();
      shownZoom = zoom.GetZoom();
      return answer;
    });
  }
  int button = 0;
  wxString typed;
  int answer = wxID_OK;
  wxString shownText;
  float shownZoom = 0;
};

TEST_F(ZoomCommandsTest, TheZoomDialogsButtonsAndTypedPercentSetTheZoomOnOk) {
  const CRect client = view->DGView::GetClientRect();
  const float whole =
      std::min((client.Height() - 40.f) / page->GetHeight(), (client.Width() - 40.f) / page->GetWidth()) /
      ::GetDPI().GetDevScale();
  const struct {
    int button;
    const char* typed;
    float zoom;
    const char* text;
  } cases[] = {
      {CZoomDialog::kZoom400, "", 4, "400"},
      {CZoomDialog::kZoom66, "", 0.66f, "66"},
      {CZoomDialog::kZoom33, "", 0.33f, "33"},
      {CZoomDialog::kWholePage, "", whole, ""},
      {0, "150%", 1.5f, "150"},
      {0, "250.5", 2.505f, "250.5"},
  };
  ZoomDialogUser user;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    page->Zoom(1);
    user.button = c.button;
    user.typed = c.typed;
    Run(CommandIds::kZoomDialog);
    EXPECT_FLOAT_EQ(Zoom(), c.zoom);
    if (*c.text) {
      EXPECT_EQ(user.shownText, c.text);
    }
  }
}

// Text that reads as no usable percentage leaves the zoom the dialog had;
// Cancel leaves the page's. Each opening is an undo step all the same.
TEST_F(ZoomCommandsTest, TheZoomDialogKeepsTheZoomForUnusableTextAndOnCancel) {
  page->Zoom(0.5f);
  ZoomDialogUser user;
  for (const char* typed : {"0", "-20", "1000", "abc"}) {
    user.typed = typed;
    Run(CommandIds::kZoomDialog);
    EXPECT_FLOAT_EQ(user.shownZoom, 0.5f) << typed;
    EXPECT_FLOAT_EQ(Zoom(), 0.5f) << typed;
  }
  user.button = CZoomDialog::kZoom200;
  user.answer = wxID_CANCEL;
  Run(CommandIds::kZoomDialog);
  EXPECT_FLOAT_EQ(user.shownZoom, 2);
  EXPECT_FLOAT_EQ(Zoom(), 0.5f);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

}  // namespace
