// Arrow-key nudges: the selection moves by the step as one undo step that
// brings back exactly what the page saved before; a nudged line lets go of
// its glue in the same step.
#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/Action.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

using Gdiplus::PointF;

namespace {

constexpr unsigned kKeyRight = 0x27;
constexpr unsigned kKeyDown = 0x28;

class KeyMoveTest : public saved_state::SavedStateTest {
 protected:
  // The tool set shows the page, so that a multiple selection lies on it.
  KeyMoveTest() { view.tools.NotifyDocChanged(&document); }
};

TEST_F(KeyMoveTest, NudgesOfOneAndThreeUnitsAreOneStepEach) {
  const struct {
    unsigned key;
    float dx;
    float dy;
  } nudges[] = {{kKeyRight, 1, 0}, {kKeyDown, 0, 3}};
  for (const auto& nudge : nudges) {
    DGRect& box = Box(100, 100);
    view.tool.SelectObject(&box);
    const PointF before = box.GetGlobalPin();
    PointF after;
    EXPECT_TRUE(RoundTrip("nudge", [&] {
      view.tool.KeyMoveShape(nudge.key, nudge.dx, nudge.dy);
      after = box.GetGlobalPin();
    }));
    EXPECT_FLOAT_EQ(after.X - before.X, nudge.dx);
    EXPECT_FLOAT_EQ(after.Y - before.Y, nudge.dy);
  }
}

// The undo list names a nudge as a move, never "Unknow".
TEST_F(KeyMoveTest, ANudgeIsNamedAsAMove) {
  StepNames::SetSource([](unsigned id) { return id == 342 ? std::wstring(L"Move") : std::wstring(); });
  DGRect& box = Box(100, 100);
  view.tool.SelectObject(&box);
  view.tool.KeyMoveShape(kKeyRight, 1, 0);
  StepNames::SetSource(nullptr);
  const Action* step = document.GetActionManager().GetLastUndoAction();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->GetText(), L"Move");
}

TEST_F(KeyMoveTest, ANudgedSelectionOfSeveralShapesIsOneStep) {
  DGRect& left = Box(100, 100);
  DGRect& right = Box(300, 100);
  view.tool.SelectObjects({&left, &right});
  EXPECT_TRUE(RoundTrip("nudge two", [&] { view.tool.KeyMoveShape(kKeyRight, 3, 0); }));
}

TEST_F(KeyMoveTest, ANudgedLineLetsGoOfItsGlueAndUndoGluesItAgain) {
  DGRect& box = Box(100, 100);
  auto* line = static_cast<DGItem*>(page->CreateObject("Line", true));
  page->GetActiveLayer()->AppendChild(line, true);
  line->SetMaster();
  line->SetBeginPt(PointF(140, 115));
  line->SetEndPt(PointF(300, 115));
  DGConnectTo target;
  target.m_nShapeID = box.GetID();
  target.m_nPart = DGConnectTo::kPartWholeShape;
  target.m_pt = PointF(140, 115);
  line->ConnectToCPoint(target, true);
  ASSERT_TRUE(line->IsConnected(DGConnectTo::kPartBegin));
  view.tool.SelectObject(line);
  EXPECT_TRUE(RoundTrip("nudge a glued line", [&] {
    view.tool.KeyMoveShape(kKeyRight, 3, 0);
    EXPECT_FALSE(line->IsConnected(DGConnectTo::kPartBegin));
  }));
  EXPECT_TRUE(line->IsConnected(DGConnectTo::kPartBegin));
}

}  // namespace
