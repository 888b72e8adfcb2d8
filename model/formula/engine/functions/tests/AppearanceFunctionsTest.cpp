/*
 * Runs SETCOLOR formulas on the test shape and reads the colours back from its fill, line and
 * shadow.
 */
#include "model/formula/engine/functions/tests/FunctionTestPage.h"

namespace {

using AppearanceFunctionsTest = FunctionTest;

constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kGreen = 0xFF00FF00;

TEST_F(AppearanceFunctionsTest, SetColorPaintsFillLineAndShadow) {
  CheckNumbers({{"SETCOLOR(\"#FFFF0000;#FF00FF00\")", 1, 1}});
  EXPECT_EQ(shape->GetFillFormat().GetColorAt(0).GetColor().GetValue(), kRed);
  EXPECT_EQ(shape->GetFillFormat().GetColorAt(1).GetColor().GetValue(), kGreen);
  // The second argument 6 reaches line and shadow. The colours are swapped against the first call,
  // so the fill's first stop, still red, shows that it was left alone.
  CheckNumbers({{"SETCOLOR(\"#FF00FF00;#FFFF0000\",6)", 1, 1}});
  EXPECT_EQ(shape->GetLineFormat().m_paint.GetColorAt(0).GetColor().GetValue(), kGreen);
  EXPECT_EQ(shape->GetEffectFormat().GetColor().GetColor().GetValue(), kGreen);
  EXPECT_EQ(shape->GetFillFormat().GetColorAt(0).GetColor().GetValue(), kRed);  // fill not asked for
  // An empty list gives code 7, while arguments of the wrong kind end with code 1 and the value 0.
  CheckNumbers({{"SETCOLOR(\"\")", 7, 0},
                {"SETCOLOR(1)", 1, 0},
                {"SETCOLOR(\"#FFFF0000\",\"1\")", 1, 0},
                {"SETFILLFMT(1,2)", 1, 0}});
}

// Nine colours for the line's eight stops: the ninth is not used.
TEST_F(AppearanceFunctionsTest, ColoursPastTheLastStopAreDropped) {
  std::string list;
  // Only the ninth colour is green, so a green stop would show that it was used.
  for (int i = 0; i < 9; ++i) list += i == 8 ? "#FF00FF00" : "#FFFF0000;";
  CheckNumbers({{("SETCOLOR(\"" + list + "\",2)").c_str(), 1, 1}});
  const Paint& line = shape->GetLineFormat().m_paint;
  for (int i = 0; i < Paint::kMaxStops; ++i) EXPECT_EQ(line.GetColorAt(i).GetColor().GetValue(), kRed) << i;
}

// Reference colours keep each stop's tint and the value's alpha.
TEST_F(AppearanceFunctionsTest, ReferenceColoursKeepTintAndAlpha) {
  Paint& fill = shape->GetFillFormat();
  // The fill starts with alpha 0x80 and the given red has 0xFF; the expected 0x80FF0000 takes the
  // red but keeps the old alpha.
  fill.SetSolidColor(DGColor(Gdiplus::Color(0x80FFFFFF), 0, 0));
  CheckNumbers({{"SETCOLOR(\"#FFFF0000\",129)", 1, 1}});
  EXPECT_EQ(fill.GetColorAt(0).GetColor().GetValue(), 0x80FF0000u);
}

}  // namespace
