// A formula translated one way and back means what it meant: both
// spellings evaluate to the same value on the same shape. The package
// written back numbers its sheets by the model's IDs, so the translator
// that reads it back adds no offset.
#include <cmath>
#include <filesystem>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/PackageFormulaCorpus.h"
#include "interchange/vsdx/formula/tests/VsFormulaCases.h"

namespace {

using Cases = std::span<const FormulaCase>;

class VsFormulaRoundTripTest : public VsFormulaFixture {
 protected:
  VsFormulaRoundTripTest() {
    page.Page().GetDGWidth().SetResultFloat(800);
    page.Page().GetDGHeight().SetResultFloat(600);
    DGVariant* user = member->GetUserSheet().AutoAddVariant();
    user->Name = "Row_1";
    user->Value.SetResultDouble(7);
  }

  // The formula (of the formula language) written in the package's
  // language and read back: both evaluate to the same value in the
  // member's cell, or, where the fixture cannot evaluate them (a row it
  // lacks), read back the same text. An empty formula stores nothing.
  ::testing::AssertionResult ReadBackAlike(const std::string& formula, int kind) {
    if (formula.empty()) return ::testing::AssertionSuccess();
    std::string written = formula;
    if (!back.ToVisioFormula(kind, written, member))
      return ::testing::AssertionFailure() << formula << " has no package spelling";
    // The package cell keeps its value alone: the base of a vertical kind,
    // an angle.
    if (written.empty()) return ::testing::AssertionSuccess();
    std::string reread = written;
    if (!back.FromVisioFormula(member, reread, kind))
      return ::testing::AssertionFailure() << formula << " written as " << written << " cannot be read back";
    double expected = 0;
    double actual = 0;
    const bool evaluates = Value(formula, expected);
    if (!evaluates && reread == formula) return ::testing::AssertionSuccess();
    if (!evaluates || !Value(reread, actual) || std::fabs(expected - actual) > 1e-4 * (1 + std::fabs(expected)))
      return ::testing::AssertionFailure() << formula << " (" << expected << ") written as " << written
                                           << " reads back as " << reread << " (" << actual << ")";
    return ::testing::AssertionSuccess();
  }

  VsFormulaProc back;
};

// Every package formula of the tables, and a few that read more cells.
TEST_F(VsFormulaRoundTripTest, ImportedFormulasWrittenBackMeanTheSame) {
  const FormulaCase more[] = {
      {"IF(AND(Width>1,Height<100),CEILING(Width/3),FLOOR(Height/3))", 0, nullptr},
      {"Sheet.5!Width-Sheet.6!Height", 0, nullptr},
      {"User.Row_1*2+25.4 MM+1 IN", 0, nullptr},
      {"MAX(Width,Height)+ABS(-3)^2", 0, nullptr},
      {"GUARD(0)", 1, nullptr},
  };
  for (const Cases table : {Cases(kImportCases), Cases(kImportVerticalCases)})
    for (const FormulaCase& c : table) EXPECT_TRUE(ReadBackAlike(Imported(c.formula, c.kind), c.kind)) << c.formula;
  for (const FormulaCase& c : more) EXPECT_TRUE(ReadBackAlike(Imported(c.formula, c.kind), c.kind)) << c.formula;
}

// Every formula of the export tables, and one naming another shape.
TEST_F(VsFormulaRoundTripTest, ExportedFormulasReadBackMeanTheSame) {
  for (const Cases table : {Cases(kExportCases), Cases(kExportVerticalCases)})
    for (const FormulaCase& c : table) EXPECT_TRUE(ReadBackAlike(c.formula, c.kind)) << c.formula;
  EXPECT_TRUE(ReadBackAlike("Shape" + std::to_string(loose->GetID()) + ".Width*Parent.Height", 0));
}

// Every formula of the real package drawings translates, and every one
// whose names the package language can spell back reads back meaning the
// same. Names only the package has (THEMEVAL, say) leave the cell to its
// value on the way back.
TEST_F(VsFormulaRoundTripTest, RealPackageFormulasReadBackMeanTheSame) {
  const std::filesystem::path folder = std::filesystem::path(QUILLO_SHARED_TEST_FILES) / "vsdx";
  const std::vector<std::string> formulas = PackageFormulas(folder);
  if (formulas.empty()) GTEST_SKIP() << "no package drawings at " << folder << " (a checkout without ../shared)";
  for (const std::string& formula : formulas) {
    std::string imported = formula;
    ASSERT_TRUE(translator.FromVisioFormula(member, imported, VsFormulaProc::kSameSense)) << formula;
    std::string written = imported;
    if (!back.ToVisioFormula(VsFormulaProc::kSameSense, written, member)) continue;
    EXPECT_TRUE(ReadBackAlike(imported, VsFormulaProc::kSameSense)) << formula;
  }
}

}  // namespace
