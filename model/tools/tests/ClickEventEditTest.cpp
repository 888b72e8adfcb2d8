// The click formula of a shape: setting, changing and clearing it are each
// one step that undo takes back to the saved page; the formula the cell
// holds already files nothing.
#include "model/tools/ClickEventEdit.h"

#include <string>

#include <gtest/gtest.h>

#include "model/formula/sheet/DGEventSheet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class ClickEventEditTest : public saved_state::SavedStateTest {
 protected:
  ClickEventEditTest() : box(Box(10, 10)) {}
  const std::string& Formula() const { return box.GetEventSheet().EventClick.GetFormulaU8(); }
  DGRect& box;
};

TEST_F(ClickEventEditTest, EachChangeOfTheFormulaIsOneStep) {
  const struct {
    const char* name;
    const char* formula;
  } cases[] = {{"set", "GOHYP(1)"}, {"changed", "DOACT(2)"}, {"cleared", ""}};
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, [&] { EXPECT_TRUE(ClickEventEdit::SetClickFormula(box, c.formula, L"Click")); }));
    Manager().Redo(1);
    EXPECT_EQ(Formula(), c.formula) << c.name;
  }
}

TEST_F(ClickEventEditTest, TheFormulaTheCellHoldsFilesNothing) {
  EXPECT_FALSE(ClickEventEdit::SetClickFormula(box, Formula(), L"Click"));
  ASSERT_TRUE(ClickEventEdit::SetClickFormula(box, "GOHYP(1)", L"Click"));
  EXPECT_FALSE(ClickEventEdit::SetClickFormula(box, "GOHYP(1)", L"Click"));
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
}

}  // namespace
