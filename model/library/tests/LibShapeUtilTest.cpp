// A text bound to a new control handle: the handle below the shape, the
// text pinned to it, the handle hidden while the text is empty; a second
// binding numbers both one further.
#include <gtest/gtest.h>

#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/library/LibShapeUtil.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"

namespace {

TEST(LibShapeUtilTest, ATextFollowsItsNewHandleBelowTheShape) {
  PageWithLayer page;
  TestItem& box = page.AddSized(80, 40);
  LibShapeUtil::AddCtrlText(&box);
  ASSERT_EQ(box.GetControlSheet().GetCount(), 1);
  DGControl& handle = *box.GetControlSheet().GetAt(0);
  EXPECT_EQ(handle.Name, "TextPos1");
  EXPECT_EQ(handle.Position.X.ResultFloat(), 40);
  EXPECT_EQ(handle.Position.Y.ResultFloat(), 52);
  EXPECT_EQ(handle.YBehaviour.ResultFloat(), 4);
  EXPECT_FALSE(handle.IsVisible()) << "the text is empty";
  ASSERT_EQ(box.GetTextSheet().GetCount(), 1);
  DGText& text = *box.GetTextSheet().GetAt(0);
  EXPECT_EQ(text.GetTextID(), 1);
  EXPECT_EQ(text.GetDGParentPin().X.GetFormulaU8(), "GUARD(Controls.TextPos1.X)");
  EXPECT_EQ(text.GetDGParentPin().ResultPointF().X, 40);
  EXPECT_EQ(text.GetDGParentPin().ResultPointF().Y, 52);
  EXPECT_EQ(handle.Disabled.GetFormulaU8(), "IFV(ISEMPTY(Text." + text.GetTextName() + "),TRUE,FALSE)");
}

TEST(LibShapeUtilTest, ASecondBindingNumbersHandleAndTextOneFurther) {
  PageWithLayer page;
  TestItem& box = page.AddSized(80, 40);
  LibShapeUtil::AddCtrlText(&box);
  LibShapeUtil::AddCtrlText(&box);
  ASSERT_EQ(box.GetControlSheet().GetCount(), 2);
  EXPECT_EQ(box.GetControlSheet().GetAt(1)->Name, "TextPos2");
  ASSERT_EQ(box.GetTextSheet().GetCount(), 2);
  EXPECT_EQ(box.GetTextSheet().GetAt(1)->GetTextID(), 2);
  EXPECT_EQ(box.GetTextSheet().GetAt(1)->GetDGParentPin().Y.GetFormulaU8(), "GUARD(Controls.TextPos2.Y)");
}

}  // namespace
