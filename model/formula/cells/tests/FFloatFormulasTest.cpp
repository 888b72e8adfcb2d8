/*
 * Checks the cell methods that write formula text from numbers, names and shape ids. Tables pair a
 * builder lambda with the text it must leave behind, and a loop runs each builder on a fresh cell.
 * The size builders either set a rate mode with its factor or, when the factor is close enough to
 * zero, drop the formula. The fixed builders must take away a rate mode left by an earlier
 * formula. Both kinds must leave the text of a GUARD formula alone.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/formula/cells/FFloat.h"

namespace {

TEST(SizeFormulas, FactorsSnapAndSetTheRateMode) {
  // A factor very near a round value snaps to it: 0.5004 becomes 0.5 and 0.9995 becomes 1. A third
  // is printed with six digits, but the stored rate must stay the full float, not the printed text
  // read back. SetWidthFormula writes a factor of 1 as "*1", while SetSizeFormula leaves it out.
  const struct {
    std::function<void(FFloat&)> build;
    const char* formula;
    unsigned mode;
    float rate;
  } cases[] = {
      {[](FFloat& c) { c.SetWidthFormula(0.5004f, false); }, "Width*0.5", FValue::kRateWidth, 0.5f},
      {[](FFloat& c) { c.SetWidthFormula(0.9995f, true); }, "Parent.Width*1", FValue::kRateParentWidth, 1},
      {[](FFloat& c) { c.SetHeightFormula(1.0f / 3, false); }, "Height*0.333333", FValue::kRateHeight, 1.0f / 3},
      {[](FFloat& c) { c.SetHeightFormula(-2, true); }, "Parent.Height*-2", FValue::kRateParentHeight, -2},
      {[](FFloat& c) { c.SetSizeFormula(1, 0, false); }, "Width", FValue::kRateWidth, 1},
      {[](FFloat& c) { c.SetSizeFormula(0, 1, true); }, "Parent.Height", FValue::kRateParentHeight, 1},
      {[](FFloat& c) { c.SetSizeFormula(0.5f, 2, false); }, "Width*0.5+Height*2", 0, 1},
      {[](FFloat& c) { c.SetSizeFormula(0.5f, 0.5f, true); }, "Parent.Width*0.5+Parent.Height*0.5", 0, 1},
  };
  for (const auto& c : cases) {
    FFloat cell;
    cell.SetHeightFormula(4, false);  // a rate mode the builder must clear
    cell.SetFormula("");
    c.build(cell);
    EXPECT_EQ(cell.GetFormulaU8(), c.formula);
    EXPECT_EQ(cell.GetValFlags() & FValue::kRateMask, c.mode) << c.formula;
    // Mode 0 means that no rate bit is set. A sum of two sizes cannot be held as one factor of one
    // size, so there is no rate to compare.
    if (c.mode) {
      EXPECT_FLOAT_EQ(cell.GetRate(), c.rate) << c.formula;
    }
  }
}

TEST(SizeFormulas, ZeroFactorDropsTheFormula) {
  FFloat cell;
  cell.SetFormula("Height*2");
  cell.SetFloatValue(9);
  // A factor of 0.0005 already counts as zero: the old formula goes, and the 9 stored before is
  // replaced by 0.
  cell.SetWidthFormula(0.0005f, false);
  EXPECT_TRUE(cell.IsNoFormula());
  EXPECT_EQ(cell.ResultFloat(), 0);
  EXPECT_EQ(cell.GetRate(), 0);

  FFloat guarded;
  guarded.SetFormula("GUARD(10)");
  guarded.SetFloatValue(10);
  // The guard protects only the text here; the value and the rate still drop to 0.
  guarded.SetWidthFormula(0.0005f, false);
  EXPECT_EQ(guarded.GetFormulaU8(), "GUARD(10)");
  EXPECT_EQ(guarded.ResultFloat(), 0);
  EXPECT_EQ(guarded.GetRate(), 0);

  FFloat sized;
  sized.SetFormula("Width");
  sized.SetFloatValue(9);
  // With both factors near zero SetSizeFormula drops the formula but, unlike SetWidthFormula,
  // keeps the stored value.
  sized.SetSizeFormula(0, 0.0001f, false);
  EXPECT_TRUE(sized.IsNoFormula());
  EXPECT_EQ(sized.ResultFloat(), 9);
}

TEST(FixedFormulas, TextsAsBuilt) {
  // The text factor 1.0004 is kept as it is, where the size builders would snap it. Shape ids
  // print as unsigned, so 4294967295 must not turn into -1, while the point index is signed and
  // may be -1.
  const struct {
    std::function<void(FFloat&)> build;
    const char* formula;
  } cases[] = {
      {[](FFloat& c) { c.SetTxtWidthFormula(1, "Title"); }, "Text.Title.Width"},
      {[](FFloat& c) { c.SetTxtWidthFormula(0.5f, "Title"); }, "Text.Title.Width*0.5"},
      {[](FFloat& c) { c.SetTxtHeightFormula(1.0004f, "T2"); }, "Text.T2.Height*1.0004"},
      {[](FFloat& c) { c.SetConWidthFormula(); }, "HYP(EndX-BeginX,EndY-BeginY)"},
      {[](FFloat& c) { c.SetConAngleFormula(); }, "FlipX*180+ATAN2(EndY-BeginY,EndX-BeginX)"},
      {[](FFloat& c) { c.SetConXCenterFormula(); }, "(BeginX+EndX)*0.5"},
      {[](FFloat& c) { c.SetConYCenterFormula(); }, "(BeginY+EndY)*0.5"},
      {[](FFloat& c) { c.SetConLineWidthFormula(); }, "EndX-BeginX"},
      {[](FFloat& c) { c.SetConLineHeightFormula(); }, "EndY-BeginY"},
      {[](FFloat& c) { c.SetConPointXFormula(12, 3); },
       "PNTX(Parent.LOCPNT(Shape12.PARPNT(Shape12.CPoints.X3,Shape12.CPoints.Y3)))"},
      {[](FFloat& c) { c.SetConPointYFormula(12, 3); },
       "PNTY(Parent.LOCPNT(Shape12.PARPNT(Shape12.CPoints.X3,Shape12.CPoints.Y3)))"},
      {[](FFloat& c) { c.SetConCtrlXFormula(4294967295u, -1); },
       "PNTX(LOCPNT(Shape4294967295.PARPNT(Shape4294967295.CPoints.X-1,Shape4294967295.CPoints.Y-1)))"},
      {[](FFloat& c) { c.SetConCtrlYFormula(7, 1); },
       "PNTY(LOCPNT(Shape7.PARPNT(Shape7.CPoints.X1,Shape7.CPoints.Y1)))"},
      {[](FFloat& c) { c.SetEllipseArcAngleFormula(1, 2); }, "ELLIPSEANGLE(1,2)"},
      {[](FFloat& c) { c.SetEllipseArcAspectFormula(3, 14); }, "ELLIPSEASPECT(3,14)"},
  };
  for (const auto& c : cases) {
    FFloat cell;
    // Gives the cell a rate mode first, so that the flag check below shows the builder removing
    // it.
    cell.SetWidthFormula(2, false);
    c.build(cell);
    EXPECT_EQ(cell.GetFormulaU8(), c.formula);
    EXPECT_FALSE(cell.IsValFlag(FValue::kRateMask)) << c.formula;

    FFloat guarded;
    guarded.SetFormula("GUARD(Width)");
    c.build(guarded);
    EXPECT_EQ(guarded.GetFormulaU8(), "GUARD(Width)") << c.formula;
  }
}

TEST(FixedFormulas, GuardedCellsKeepTheirFormulaForSizeBuilders) {
  FFloat cell;
  cell.SetFormula("GUARD(Width)");
  cell.SetWidthFormula(0.5f, false);
  cell.SetSizeFormula(0.5f, 0.5f, false);
  // Two zero factors would drop an ordinary formula, so this call checks that the guard also stops
  // removal.
  cell.SetSizeFormula(0, 0, false);
  EXPECT_EQ(cell.GetFormulaU8(), "GUARD(Width)");
  EXPECT_FALSE(cell.IsValFlag(FValue::kRateMask));
}

}  // namespace
