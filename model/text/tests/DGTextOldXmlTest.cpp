// Text blocks of the oldest file layout: lower-case "text" elements with
// their cells as attributes.
#include <gtest/gtest.h>

#include "model/formula/sheet/tests/SectionTestSupport.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using SectionTest::XmlIn;

// Feeds single XML elements through XmlIn into DGText::Parse3 and checks what arrives in the
// cells, the flags, the plain text and the number-based name. The blocks have no owner, so only
// the conversion of the attributes is tested, not a placement. The pinned fonts are loaded once,
// before the first test.
class DGTextOldXmlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
};

TEST_F(DGTextOldXmlTest, AttributesFillTheBlockAndItsNumberNamesIt) {
  XmlIn in(R"(<text rtf="{\rtf1 old words}" text-extendmode="2" width="40" height="=parent.height*0.5"
                    angle="30" gpinx="=parent.width*0.5" lpinx="=width*0.5" lpiny="7" misc="16"/>)");
  DGText text(nullptr);
  ASSERT_TRUE(text.Parse3(in.Top(), 2, nullptr));
  EXPECT_EQ(text.GetPlainText(), L"old words");
  EXPECT_EQ(text.GetTextMode(), 2u);
  EXPECT_FLOAT_EQ(text.GetDGWidth().ResultFloat(), 40);
  EXPECT_TRUE(text.GetDGWidth().IsNoFormula());
  EXPECT_EQ(text.GetDGHeight().GetFormulaU8().find("parent."), std::string::npos);
  EXPECT_FLOAT_EQ(text.GetDGAngle().ResultFloat(), 30);
  // The parent. prefix is dropped, so width now means the owner's, and the pin formula is wrapped
  // in GUARD.
  EXPECT_EQ(text.GetDGParentPin().X.GetFormulaU8(), "GUARD(width*0.5)");
  // A bare width in the old layout means the block's own width, so it becomes TxtWidth2.
  EXPECT_EQ(text.GetDGLocalPin().X.GetFormulaU8(), "GUARD(TxtWidth2*0.5)");
  EXPECT_FLOAT_EQ(text.GetDGLocalPin().Y.ResultFloat(), 7);
  // misc="16" is decimal, the same bit as 0x10.
  EXPECT_TRUE(text.IsTextFlag(0x10));
  EXPECT_EQ(text.GetTextID(), 2);
  EXPECT_EQ(text.GetTextName(), "T2");
  EXPECT_EQ(text.GetDGTextTrans().GetFormulaU8(), "Text.T2.XTrans");
}

TEST_F(DGTextOldXmlTest, OnlyOldTextElementsAreRead) {
  XmlIn in(R"(<Text rtf="x" width="40"/>)");
  DGText text(nullptr);
  EXPECT_FALSE(text.Parse3(in.Top(), 1, nullptr));
  EXPECT_FALSE(text.Parse3(nullptr, 1, nullptr));
  // A refused element leaves the block as constructed, although 1 was passed as its number.
  EXPECT_EQ(text.GetTextID(), -1);
  EXPECT_FLOAT_EQ(text.GetDGWidth().ResultFloat(), 0);
}

}  // namespace
