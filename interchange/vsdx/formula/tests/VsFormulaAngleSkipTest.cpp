// The translations skip the angle rewrite for a formula whose scan met
// nothing it would change. At the edges of that judgement (parentheses left
// open or inside text constants, spaces that join two words, names that
// share a prefix with an angle word, bytes outside ASCII, nul bytes) each
// formula comes out as the rewrite run on every formula would leave it.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaFixture.h"

namespace {

using namespace std::string_view_literals;

using VsFormulaAngleSkipTest = VsFormulaFixture;

struct SkipCase {
  std::string_view formula;
  std::string_view expected;
};

TEST_F(VsFormulaAngleSkipTest, ImportedFormulasComeOutAsTheRewriteLeavesThem) {
  const SkipCase cases[] = {
      {"Width*0.5", "Width*0.5"},
      {"MAX(Width,Height", "MAX(Width,Height)"},
      {"((Width+1)*(Height)", "((Width+1)*(Height))"},
      {"(Width))", "(Width))"},
      {"\"(\"&Width", "\"(\"&Width"},
      {"(\")\"&Width", "(\")\"&Width)"},
      {"\"SIN(1) Angle\"&Width", "\"SIN(1) Angle\"&Width"},
      // The translation drops spaces, so two words can become an angle cell.
      {"Ang le*2", "(Angle*-PI/180)*2"},
      {"Width*2 ", "Width*2"},
      {"Sheet.5!Angle", "(Parent.Angle*-PI/180)"},
      {"AngleX*2+PIE", "AngleX*2+PIE"},
      {"SINE(1)+User.COSX", "SINE(1)+Var.COSX"},
      {"\"Größe\"&Width", "\"Größe\"&Width"},
      {"Wört*2", "Wört*2"},
      // The rewrite stops at a nul byte, in a text constant too.
      {"\"a\0b\"&Width"sv, "\"a"},
  };
  for (const SkipCase& c : cases) EXPECT_EQ(Imported(std::string(c.formula)), c.expected) << c.formula;
  EXPECT_TRUE(translator.GetFailLog().empty());
}

TEST_F(VsFormulaAngleSkipTest, ExportedFormulasComeOutAsTheRewriteLeavesThem) {
  const SkipCase cases[] = {
      {"Width*2", "Width*2"},
      {"MAX(Width,Height", "MAX(Width,Height)"},
      {"((Width+1)*(Height)", "((Width+1)*(Height))"},
      {"(\")\"&Width", "(\")\"&Width)"},
      {"Var.Row_1 * 2", "User.Row_1*2"},
      {"Var.SINE+Var.PIN+Var.AngleX", "User.SINE+User.PIN+User.AngleX"},
      {"SETF(\"Angle\",1)", "SETF(\"Angle\",1)"},
      {"\"Größe (mm)\"&Width", "\"Größe (mm)\"&Width"},
      {"SIN(Width)", "SIN((Width)*PI()/180)"},
      {"\"a\0b\"&Width"sv, "\"a\""},
  };
  for (const SkipCase& c : cases) EXPECT_EQ(Exported(std::string(c.formula)), c.expected) << c.formula;
  EXPECT_TRUE(translator.GetFailLog().empty());
}

// A formula that fails before its scan has seen every token is translated
// again after the rewrite: it fails once, with the rewritten formula logged.
TEST_F(VsFormulaAngleSkipTest, AFailedExportIsLoggedOnceAsRewritten) {
  EXPECT_EQ(Exported("Bogus+SIN(1)"), "");
  ASSERT_EQ(translator.GetFailLog().size(), 1u);
  EXPECT_TRUE(translator.GetFailLog()[0].ends_with(" : Bogus+SIN((1)*PI/180)")) << translator.GetFailLog()[0];
}

}  // namespace
