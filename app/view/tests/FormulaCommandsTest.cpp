// The formula functions that reach the drawing view: DOCMD's argument and
// command numbers, and REPLACEPHOTO's new picture, reduced when it is much
// finer than its shape, one undo step; a file that is no picture changes
// nothing and is told.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/view/CEditorView.h"
#include "app/view/tests/PictureFileAnswer.h"
#include "app/view/tests/ShownViewFixture.h"
#include "base/DGException.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ExpVariant.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/picture/DGImage.h"
#include "model/undo/ActionManager.h"

namespace {

class FormulaCommandsTest : public ShownViewFixture {
 protected:
  FormulaCommandsTest() {
    page = document.AppendPage(L"Page-1");
    picture = new DGImage;
    page->GetActiveLayer()->AppendChild(picture, true);
    picture->SetSize(100, 100, true, true);
    picture->SetBitmap(new Gdiplus::Bitmap(30, 20));
    pictureId = picture->GetID();
    Show("formula commands");
  }
  // Undo puts the item's before-image in its place: the picture is found
  // by its ID.
  DGImage* Picture() const { return page->GetObjectByID(pictureId)->ObjToImage(); }

  bool DoCmd(std::vector<ExpVariant> arguments, bool check = false) {
    return view->_Function_Execute(picture, FW_DOCMD, arguments, check);
  }
  static ExpVariant Number(double value) {
    ExpVariant variant;
    variant.x = value;
    return variant;
  }
  bool ReplacePhoto(bool check = false) {
    std::vector<ExpVariant> none;
    return view->_Function_Execute(Picture(), FW_REPLACEPHOTO, none, check);
  }

  DGPage* page = nullptr;
  DGImage* picture = nullptr;
  unsigned long pictureId = 0;
  TestFolder folder;
  PictureFileAnswer answer;
};

TEST_F(FormulaCommandsTest, DoCmdTakesExactlyOneArgument) {
  for (const size_t count : {0u, 2u}) {
    try {
      DoCmd(std::vector<ExpVariant>(count, Number(1001)));
      ADD_FAILURE() << count << " arguments were taken";
    } catch (const DGException& error) {
      EXPECT_EQ(error.GetErrorCode(), 8);
    }
  }
}

TEST_F(FormulaCommandsTest, DoCmdKnowsItsCommandsByTheTruncatedNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double number;
    bool known;
  } cases[] = {{1000, true},   {1001, true}, {1001.9, true}, {1005, true},   {7, false},     {1004, false},
               {-1001, false}, {nan, false}, {inf, false},   {1e300, false}, {-1e300, false}};
  // The known commands run, opening their dialogs; each is cancelled.
  answer.SetOthers(QuilloGuiTest::ScriptedDialogs::Others::Cancel);
  for (const auto& c : cases) {
    EXPECT_EQ(DoCmd({Number(c.number)}, true), c.known) << c.number;
    EXPECT_EQ(DoCmd({Number(c.number)}), c.known) << c.number;
  }
  ExpVariant text;
  text.kind = ExpVariant::Text;
  EXPECT_FALSE(DoCmd({text}));
  std::vector<ExpVariant> one{Number(1001)};
  EXPECT_FALSE(view->_Function_Execute(nullptr, FW_DOCMD, one, false));
  EXPECT_FALSE(view->_Function_Execute(picture, FW_DOCMD + 1, one, false));
  EXPECT_EQ(answer.FileDialogs(), 0);
}

TEST_F(FormulaCommandsTest, ReplacePhotoOnlyChecksWhileFormulasAreChecked) {
  EXPECT_TRUE(ReplacePhoto(true));
  EXPECT_EQ(answer.FileDialogs(), 0);
  EXPECT_TRUE(ReplacePhoto());
  EXPECT_EQ(answer.FileDialogs(), 1) << "cancelled";
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

// The picture chosen replaces the shape's as one step, reduced to twice the
// shape's resolution; PictureReplaceEditTest holds the other sizes.
TEST_F(FormulaCommandsTest, ReplacePhotoKeepsAtMostTwiceTheShapesResolutionAsOneUndoStep) {
  answer.path = WritePng(folder, "p.png", 1000, 500);
  ASSERT_TRUE(ReplacePhoto());
  EXPECT_EQ(Picture()->GetBitmap()->GetWidth(), 200u);
  EXPECT_EQ(Picture()->GetBitmap()->GetHeight(), 100u);
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Picture()->GetBitmap()->GetWidth(), 30u);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
  EXPECT_TRUE(answer.messages.empty());
}

TEST_F(FormulaCommandsTest, AFileThatIsNoPictureChangesNothingAndIsTold) {
  for (const std::string& bytes :
       {std::string("not a picture"), std::string("\x89PNG\r\n\x1a\n broken", 16), std::string()}) {
    answer.path = folder.Write("bad.png", bytes).string();
    answer.messages.clear();
    const Gdiplus::Bitmap* before = picture->GetBitmap();
    EXPECT_TRUE(ReplacePhoto());
    EXPECT_EQ(picture->GetBitmap(), before);
    EXPECT_EQ(picture->GetBitmap()->GetWidth(), 30u);
    EXPECT_FALSE(document.GetActionManager().CanUndo());
    EXPECT_EQ(answer.messages.size(), 1u);
  }
}

}  // namespace
