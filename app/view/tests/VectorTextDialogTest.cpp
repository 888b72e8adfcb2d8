// The vector text dialog opened by its command in a shown document: it
// opens at size 24 in the default face, the preview follows the typed text,
// and OK makes one shape of the glyph outlines in the middle of the view as
// one undo step, closing as Cancel does; Cancel makes nothing.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/format/CVectorTextDlg.h"
#include "app/shell/CommandIds.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/text/DGTextPath.h"
#include "model/undo/ActionManager.h"

namespace {

class VectorTextDialogTest : public ShownViewFixture {
 protected:
  VectorTextDialogTest() {
    page = document.AppendPage(L"Page-1");
    Show("vector text");
  }
  int ShapeCount() const { return static_cast<int>(page->GetActiveLayer()->GetChildrenCount()); }

  DGPage* page = nullptr;
};

TEST_F(VectorTextDialogTest, OkMakesTheTypedTextAShapeInTheMiddleOfTheView) {
  int openingSize = 0;
  std::wstring openingFace;
  int previewPoints = 0;
  int result = wxID_NONE;
  WizardScript<CVectorTextDlg> script([&](CVectorTextDlg& dialog) {
    openingSize = dialog.GetFontSize();
    openingFace = dialog.GetFace();
    static_cast<wxTextCtrl*>(dialog.FindWindow(CVectorTextDlg::kTextEdit))->SetValue("B");
    static_cast<wxCheckBox*>(dialog.FindWindow(CVectorTextDlg::kBoldCheck))->SetValue(true);
    dialog.FindWindow(CVectorTextDlg::kPreview)->Update();
    previewPoints = dialog.GetGlyphPath().GetPointCount();
    dialog.CreateVectorText();
    result = dialog.GetReturnCode();
  });
  Run(CommandIds::kVectorText);
  ASSERT_TRUE(script.ran);
  EXPECT_EQ(openingSize, 24);
  EXPECT_EQ(openingFace, GetDefaultFontName());
  EXPECT_GT(previewPoints, 0) << "the preview drew the letter's outline";
  EXPECT_EQ(result, wxID_CANCEL) << "OK closes as Cancel does";
  ASSERT_EQ(ShapeCount(), 1);
  auto* shape = dynamic_cast<DGTextPath*>(page->GetActiveLayer()->GetFirstChild());
  ASSERT_TRUE(shape);
  const Gdiplus::PointF centre = view->GetCenterPt();
  EXPECT_NEAR(shape->GetDGParentPin().ResultPointF().X, centre.X, 1e-2);
  EXPECT_NEAR(shape->GetDGParentPin().ResultPointF().Y, centre.Y, 1e-2);
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
  document.GetActionManager().Undo(1);
  EXPECT_EQ(ShapeCount(), 0);
}

TEST_F(VectorTextDialogTest, CancelMakesNothing) {
  WizardScript<CVectorTextDlg> script([](CVectorTextDlg& dialog) {
    static_cast<wxTextCtrl*>(dialog.FindWindow(CVectorTextDlg::kTextEdit))->SetValue("Gone");
    dialog.EndModal(wxID_CANCEL);
  });
  Run(CommandIds::kVectorText);
  ASSERT_TRUE(script.ran);
  EXPECT_EQ(ShapeCount(), 0);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
}

}  // namespace
