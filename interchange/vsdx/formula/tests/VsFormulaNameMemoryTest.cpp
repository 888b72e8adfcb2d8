// The translator remembers how it translated each name. A translator that
// has met many names (in other formulas, for other shapes, inside text
// constants, as part of longer or shorter names) translates every formula
// as a translator that has met none: the same text, the same failures.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/tests/VsFormulaFixture.h"

namespace {

using VsFormulaNameMemoryTest = VsFormulaFixture;

enum class Way { kImport, kExport };

struct MemoryCase {
  Way way;
  std::string_view formula;
  // The member (in a group) unless loose.
  bool loose = false;
  int kind = VsFormulaProc::kSameSense;
  bool master = false;
};

constexpr MemoryCase kCases[] = {
    // What a name's translation depends on besides its words: the shape's
    // parent, the sheets' numbering, the token after it.
    {Way::kExport, "Parent.Width*2"},
    {Way::kExport, "Parent.Width*2", true},
    {Way::kExport, "SETF(\"Parent.Width\",Parent.Width)", true},
    {Way::kExport, "SETF(\"Parent.Width\",Parent.Width)"},
    {Way::kExport, "Parent.Height+Page.Width"},
    {Way::kExport, "DOCMD(1000)+DOCMD"},
    {Way::kExport, "TEXTWIDTH(Text.T1)+TEXTWIDTH"},
    {Way::kImport, "Sheet.5!Width+Sheet.5!Height"},
    {Way::kImport, "Sheet.5!Width+Sheet.5!Height", true},
    {Way::kImport, "Sheet.5!Width+Sheet.5!Height", false, VsFormulaProc::kSameSense, true},
    {Way::kImport, "ThePage!Width+ThePage"},
    {Way::kImport, "GetRef(Controls.Row_1)+Controls.Row_1"},
    // Names that begin alike, names with a space before a dot, a number
    // after a dot, bytes outside ASCII, each in a formula of its own, so
    // that the fresh translator has not met the shorter name.
    {Way::kImport, "Controls.Row_1.XDyn"},
    {Way::kImport, "Controls.Row_1"},
    {Way::kImport, "Controls.Row_1 .XDyn"},
    {Way::kImport, "Controls.Row_1. XDyn"},
    {Way::kImport, "User.Row_1.Prompt"},
    {Way::kImport, "User.Row_1"},
    {Way::kImport, "User.Row_1.5"},
    {Way::kImport, "User.Row_1  +1"},
    {Way::kImport, "User.Wört"},
    {Way::kImport, "User.W"},
    {Way::kExport, "Var.Row_1.Prompt"},
    {Way::kExport, "Var.Row_1"},
    {Way::kExport, "Var.Row_1 .Prompt"},
    {Way::kExport, "Var.Row_1.5"},
    {Way::kExport, "Var.Wört"},
    {Way::kExport, "Var.W"},
    // Names first met inside text constants.
    {Way::kImport, "\"User.Row_2\"&User.Row_2"},
    {Way::kExport, "SETF(\"Var.Row_2\",Var.Row_2)"},
    // Names whose words make the angle rewrite look at the formula.
    {Way::kImport, "User.Angle*2+Geometry1.Angle"},
    {Way::kImport, "Controls.Row_1.TxtAngle*2"},
    {Way::kExport, "Var.Angle*2+Text.T1.Angle"},
    // Vertical cells, turned before or after the translation.
    {Way::kImport, "User.Row_1*2", false, VsFormulaProc::kItemFrame},
    {Way::kExport, "Var.Row_1*2", false, VsFormulaProc::kItemFrame},
    {Way::kExport, "Var.Row_1*2", false, VsFormulaProc::kParentFrame},
    // Failures.
    {Way::kImport, "User.IF+User.Row_1"},
    {Way::kExport, "Var.Bogus.X.Y+Var.Row_1"},
};

struct Translated {
  std::string text;
  bool ok;
  bool operator==(const Translated&) const = default;
};

Translated Translate(VsFormulaProc& translator, const MemoryCase& c, DGItem* item) {
  std::string text(c.formula);
  translator.SetReadingMaster(c.master);
  const bool ok = c.way == Way::kImport ? translator.FromVisioFormula(item, text, c.kind)
                                        : translator.ToVisioFormula(c.kind, text, item);
  return {text, ok};
}

TEST_F(VsFormulaNameMemoryTest, RememberedNamesTranslateAsFreshOnes) {
  // Twice over: the second time round every name has been met.
  for (int round = 0; round < 2; ++round) {
    for (const MemoryCase& c : kCases) {
      DGItem* item = c.loose ? loose : member;
      VsFormulaProc fresh;
      fresh.SetSheetIdOffset(group->GetID() - kGroupSheet);
      const Translated expected = Translate(fresh, c, item);
      const Translated actual = Translate(translator, c, item);
      EXPECT_EQ(actual.text, expected.text) << c.formula << " in round " << round;
      EXPECT_EQ(actual.ok, expected.ok) << c.formula << " in round " << round;
    }
  }
}

}  // namespace
