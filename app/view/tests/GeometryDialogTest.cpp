// The size and position dialog on a shape of a shown document: what it
// shows in the page's unit, sizes carried along by the lock and by
// percentages, Apply as one undo step, and texts that give no length
// refused with the field's previous value shown again.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/format/CGeometry.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGRect.h"
#include "model/undo/ActionManager.h"

namespace {

class GeometryDialogTest : public ShownViewFixture {
 protected:
  GeometryDialogTest() {
    page = document.AppendPage(L"Page-1");
    page->SetPageUnit(DGUnit_MM, false);
    page->SetHpPrecision("0.0");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 150});
    Show("size and position");
    Select({box});
  }
  wxString Text(int id) { return dialog->GetEdit(id)->GetValue(); }
  // Typed as the user types: the edit tells its handler.
  void Type(int id, const wxString& text) { dialog->GetEdit(id)->SetValue(text); }
  static double Pixels(const wchar_t* millimetres) { return DataFormat::NumberFromString2(millimetres, "mm"); }

  DGPage* page = nullptr;
  DGRect* box = nullptr;
  std::unique_ptr<CGeometry> dialog;
};

TEST_F(GeometryDialogTest, TheLockCarriesTheOtherSideAndPercentagesFollow) {
  dialog = std::make_unique<CGeometry>(frame, *box);
  EXPECT_EQ(Text(4160), L"25 mm");
  EXPECT_EQ(Text(4161), L"12.5 mm");
  EXPECT_EQ(Text(4162), L"100.0 %");
  Type(4160, "50");
  EXPECT_EQ(Text(4161), L"25 mm");
  EXPECT_EQ(Text(4162), L"200.0 %");
  EXPECT_EQ(Text(4163), L"200.0 %");
  Type(4163, "40");
  EXPECT_EQ(Text(4161), L"5 mm");
  EXPECT_EQ(Text(4160), L"10 mm");
  // Without the lock the other side stays.
  static_cast<wxCheckBox*>(dialog->FindWindow(4164))->SetValue(false);
  Type(4160, "30");
  EXPECT_EQ(Text(4161), L"5 mm");
  EXPECT_EQ(Text(4162), L"120.0 %");
}

TEST_F(GeometryDialogTest, ApplyIsOneStepForSizePositionAndAngle) {
  dialog = std::make_unique<CGeometry>(frame, *box);
  Type(4160, "50");
  Type(4152, "60");
  Type(4154, "90");
  ASSERT_TRUE(dialog->ApplyGeometry());
  EXPECT_NEAR(box->GetWidth(), Pixels(L"50"), 1e-3);
  EXPECT_NEAR(box->GetHeight(), Pixels(L"25"), 1e-3);
  EXPECT_NEAR(box->GetCenterPt().X, Pixels(L"60"), 1e-3);
  EXPECT_NEAR(box->GetGlobalAngle(), 90, 1e-3);
  EXPECT_NEAR(DataFormat::NumberFromString2(Text(4152).ToStdWstring(), "mm"), Pixels(L"60"), 1e-3);
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  const unsigned long id = box->GetID();
  ReleaseSelection();
  document.GetActionManager().Undo(1);
  // An undo may bring the shape back as a new object.
  DGItem& undone = *page->GetObjectByID(id)->ObjToItem();
  EXPECT_NEAR(undone.GetWidth(), 100, 1e-3);
  EXPECT_NEAR(undone.GetGlobalAngle(), 0, 1e-3);
}

// Text that is no number would squash the shape to the smallest length:
// it is refused and the field shows what it held.
TEST_F(GeometryDialogTest, TextsWithoutALengthAreRefused) {
  dialog = std::make_unique<CGeometry>(frame, *box);
  for (const wxString typed : {"wide", "", "0", "-3"}) {
    Type(4161, typed);
    ASSERT_TRUE(dialog->ApplyGeometry()) << typed;
    EXPECT_NEAR(box->GetHeight(), 50, 1e-3) << typed;
    EXPECT_EQ(Text(4161), L"12.5 mm") << typed;
  }
  Type(4152, "far");
  ASSERT_TRUE(dialog->ApplyGeometry());
  EXPECT_NEAR(box->GetCenterPt().X, 150, 1e-3);
  // Beyond twice the paper's larger side a length is cut to it.
  Type(4152, "1000000");
  ASSERT_TRUE(dialog->ApplyGeometry());
  const Gdiplus::SizeF paper = page->GetPagePaperSize();
  EXPECT_LE(box->GetCenterPt().X, 2 * std::max(paper.Width, paper.Height));
}

TEST_F(GeometryDialogTest, AnInchPageShowsFeetAndInches) {
  page->SetPageUnit(DGUnit_IN, false);
  dialog = std::make_unique<CGeometry>(frame, *box);
  Type(4160, "18");
  ASSERT_TRUE(dialog->ApplyGeometry());
  EXPECT_NEAR(box->GetWidth(), DataFormat::NumberFromString2(L"18", "in"), 1e-3);
  EXPECT_EQ(Text(4160), L"1 ft 6 in");
}

}  // namespace
