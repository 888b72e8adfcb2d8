// Every edit of a multiple selection run as a command runs it is one undo
// step: undone, redone and undone again, the page saves exactly as before
// or after the edit, with glue and trees the edit broke restored; lock
// words likewise.
#include <gtest/gtest.h>

#include <functional>

#include "model/tools/tests/SelectionPage.h"

namespace {

using selection_page::SelectionPage;

class SelectionEditTest : public SelectionPage {
 protected:
  // Boxes (one turned), a line glued between two members, a line glued from a member
  // to a box outside, and a branch whose super-shape stays outside.
  void BuildSelection() {
    DGRect& reference = Box(100, 100, 60, 40);
    DGRect& second = Box(0, 200, 20, 20);
    second.GetDGAngle().SetResultFloat(15);
    second.UpdateTransform();
    DGRect& third = Box(300, 0, 40, 80);
    DGRect& outside = Box(500, 500);
    DGRect& super = Box(600, 0);
    DGItem& inside = Connect(reference, second);
    DGItem& leaving = Connect(third, outside);
    DGItem& branch = Connect(super, third);
    Branch(super, branch, third);
    Select({&reference, &second, &third, &inside, &leaving, &branch});
  }
};

struct EditCase {
  const char* name;
  DGMessage_Type kind;
  std::function<void(DGMulSel&)> change;
};

TEST_F(SelectionEditTest, EachEditIsOneStepThatRestoresThePage) {
  const EditCase cases[] = {
      {"move", eMsgMove, [](DGMulSel& s) { s.Move(25, -10, false); }},
      {"turn", eMsgRotate, [](DGMulSel& s) { s.Rotate(30); }},
      {"resize", eMsgSize, [](DGMulSel& s) { s.ScaleOffset(60, -30, 10); }},
      {"flip across", eMsgFlipX, [](DGMulSel& s) { s.FlipX(); }},
      {"flip down", eMsgFlipY, [](DGMulSel& s) { s.FlipY(); }},
      {"align left", eMsgAlign, [](DGMulSel& s) { s.AlignLeft(); }},
      {"align middle", eMsgAlign, [](DGMulSel& s) { s.AlignVerticalMiddle(); }},
      {"distribute across", eMsgDistribute, [](DGMulSel& s) { s.AlignSameHorizontalSpace(eDistHorizontalGaps); }},
      {"distribute down", eMsgDistribute, [](DGMulSel& s) { s.AlignSameVerticalSpace(eDistMiddles); }},
      {"equal size", eMsgSameSize, [](DGMulSel& s) { s.AlignSameSize(); }},
      {"equal angle", eMsgSameSize, [](DGMulSel& s) { s.AlignSameAngle(); }},
  };
  for (const EditCase& c : cases) {
    BuildSelection();
    EXPECT_TRUE(RoundTrip(c.name, [&] { Run(c.kind, c.change); }));
  }
}

TEST_F(SelectionEditTest, ALockChangeIsOneStepThatRestoresThePage) {
  BuildSelection();
  EXPECT_TRUE(RoundTrip("lock", [&] {
    SelectionEdit::SetLock(*selection, DGProtectionSheetU::kLockMoveX | DGProtectionSheetU::kLockDelete);
  }));
}

}  // namespace
