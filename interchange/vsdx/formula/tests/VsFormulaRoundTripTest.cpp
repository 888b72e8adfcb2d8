// A formula translated one way and back means what it meant: both
// spellings evaluate to the same value on the same shape. The package
// written back numbers its sheets by the model's IDs, so the translator
// that reads it back adds no offset.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaFixture.h"

namespace {

class VsFormulaRoundTripTest : public VsFormulaFixture {
 protected:
  VsFormulaRoundTripTest() {
    page.Page().GetDGWidth().SetResultFloat(800);
    page.Page().GetDGHeight().SetResultFloat(600);
    DGVariant* user = member->GetUserSheet().AutoAddVariant();
    user->Name = "Row_1";
    user->Value.SetResultDouble(7);
  }

  // The formula (of the formula language) and its translation read back
  // evaluate equal in the member's cell.
  ::testing::AssertionResult Equivalent(const std::string& formula, const std::string& reread) {
    double expected = 0;
    double actual = 0;
    if (::testing::AssertionResult evaluated = Value(formula, expected); !evaluated) return evaluated;
    if (::testing::AssertionResult evaluated = Value(reread, actual); !evaluated) return evaluated;
    if (std::fabs(expected - actual) <= 1e-4 * (1 + std::fabs(expected))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << formula << " gives " << expected << ", " << reread << " gives " << actual;
  }

  VsFormulaProc back;
};

TEST_F(VsFormulaRoundTripTest, ImportedFormulasWrittenBackMeanTheSame) {
  const FormulaCase cases[] = {
      {"Width*0.5+Height", 0, nullptr},
      {"IF(Width>1,2,3)", 0, nullptr},
      {"IF(Width<>40,1,0)", 0, nullptr},
      {"IF(AND(Width>1,Height<100),CEILING(Width/3),FLOOR(Height/3))", 0, nullptr},
      {"ThePage!PageWidth*0.5", 0, nullptr},
      {"Sheet.5!Width-Sheet.6!Height", 0, nullptr},
      {"User.Row_1*2", 0, nullptr},
      {"TxtWidth*0.5", 0, nullptr},
      {"TEXTWIDTH(TheText)", 0, nullptr},
      {"25.4 MM+1 IN", 0, nullptr},
      {"MAX(Width,Height)+ABS(-3)^2", 0, nullptr},
      {"GUARD(Width*2)", 0, nullptr},
      {"Height*0.25", 1, nullptr},
      {"-0.5*Height", 1, nullptr},
      {"Width*0.1", 1, nullptr},
      {"GUARD(Width*0.1)", 1, nullptr},
      {"GUARD(0)", 1, nullptr},
      {"Sheet.5!Height*0.25", 2, nullptr},
      {"Width", 2, nullptr},
      {"TxtHeight*0.25", 3, nullptr},
      {"ThePage!PageHeight*0.5", 4, nullptr},
      {"Width*0.1", 4, nullptr},
  };
  for (const FormulaCase& c : cases) {
    const std::string imported = Imported(c.formula, c.kind);
    std::string written = imported;
    ASSERT_TRUE(back.ToVisioFormula(c.kind, written, member)) << c.formula;
    std::string reread = written;
    ASSERT_TRUE(back.FromVisioFormula(member, reread, c.kind)) << written;
    EXPECT_TRUE(Equivalent(imported, reread)) << c.formula << " written back as " << written;
  }
}

TEST_F(VsFormulaRoundTripTest, ExportedFormulasReadBackMeanTheSame) {
  const std::string sibling = "Shape" + std::to_string(loose->GetID());
  const FormulaCase cases[] = {
      {"Width*0.5+Height", 0, nullptr},
      {"IFV(Width==40,1,0)+MIN(Height,3)", 0, nullptr},
      {"Parent.Width*Page.Height", 0, nullptr},
      {"Var.Row_1+Text.T1.Width", 0, nullptr},
      {"TEXTWIDTH(Text.T1)+10", 0, nullptr},
      {"Height*0.75", 1, nullptr},
      {"Width", 1, nullptr},
      {"Parent.Height*0.5", 2, nullptr},
      {"Text.T1.Height*0.75", 3, nullptr},
      {"Page.Height*0.5", 4, nullptr},
      {"Page.Width", 4, nullptr},
  };
  for (const FormulaCase& c : cases) {
    std::string written = c.formula;
    ASSERT_TRUE(back.ToVisioFormula(c.kind, written, member)) << c.formula;
    std::string reread = written;
    ASSERT_TRUE(back.FromVisioFormula(member, reread, c.kind)) << written;
    EXPECT_TRUE(Equivalent(c.formula, reread)) << c.formula << " written as " << written;
  }
  std::string written = sibling + ".Width";
  ASSERT_TRUE(back.ToVisioFormula(0, written, member));
  std::string reread = written;
  ASSERT_TRUE(back.FromVisioFormula(member, reread, 0));
  EXPECT_TRUE(Equivalent(sibling + ".Width", reread));
}

}  // namespace
