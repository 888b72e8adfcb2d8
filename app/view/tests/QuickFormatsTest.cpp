// The quick formats of the selected shapes on a document shown in a frame:
// each command is one undo step whose undo gives back the page as saved
// before and whose redo the page after it; without a selection, or with a
// gallery item that does not exist, nothing changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

class QuickFormatsTest : public ShownViewFixture {
 protected:
  QuickFormatsTest() {
    page = document.AppendPage(L"Page-1");
    first = Box(100);
    second = Box(300);
    Show("quick formats");
  }

  DGRect* Box(float x) {
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, 100}, {x + 100, 180});
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    return box;
  }
  ActionManager& Actions() { return document.GetActionManager(); }
  // The first box as the page holds it now; an undo may have replaced it.
  DGItem& First() { return *page->GetObjectByID(firstID)->ObjToItem(); }

  DGPage* page = nullptr;
  DGRect* first = nullptr;
  DGRect* second = nullptr;
  unsigned long firstID = 0;
};

TEST_F(QuickFormatsTest, EachCommandIsOneStepBetweenTheSavedPages) {
  firstID = first->GetID();
  const struct {
    const char* name;
    int command;
    int chosen;
    std::function<bool(const ShapeFormat&)> done;
  } cases[] = {
      {"shadow on", CommandIds::kShadowToggle, 0,
       [](const ShapeFormat& f) { return f.m_effect.GetMode() == Shadow::kOuter; }},
      {"shadow up", CommandIds::kShadowUp, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetY == -2; }},
      {"shadow left", CommandIds::kShadowLeft, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetX == -2; }},
      {"shadow right", CommandIds::kShadowRight, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetX == 2; }},
      {"shadow down", CommandIds::kShadowDown, 0, [](const ShapeFormat& f) { return f.m_effect.OffsetY == 2; }},
      {"no fill", CommandIds::kNoFill, 0, [](const ShapeFormat& f) { return f.m_fill.GetType() == Paint::ePaintNone; }},
      {"no line", CommandIds::kNoLine, 0,
       [](const ShapeFormat& f) { return f.m_line.m_paint.GetType() == Paint::ePaintNone; }},
      {"thinnest line", CommandIds::kLineWeightGallery, 0,
       [](const ShapeFormat& f) { return f.m_line.m_weight == 0.25f; }},
      {"heaviest line", CommandIds::kLineWeightGallery, 8, [](const ShapeFormat& f) { return f.m_line.m_weight == 6; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Select({&First()});
    const std::string before = SavedXml(*page);
    Run(c.command, c.chosen);
    const std::string after = SavedXml(*page);
    ASSERT_NE(after, before);
    EXPECT_TRUE(c.done(First().GetFormat()));
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    Deselect();
    Actions().Undo(1);
    EXPECT_EQ(SavedXml(*page), before) << "undone";
    Actions().Redo(1);
    EXPECT_EQ(SavedXml(*page), after) << "redone";
    Actions().Undo(1);
    Actions().EmptyRedoStack();
  }
}

TEST_F(QuickFormatsTest, TwoStepsRightMoveTheShadowFourPixelsAndTheSwitchTurnsItOff) {
  Select({first});
  Run(CommandIds::kShadowRight);
  Run(CommandIds::kShadowRight);
  EXPECT_EQ(first->GetFormat().m_effect.OffsetX, 4);
  EXPECT_EQ(Actions().GetUndoDepth(), 2);
  Run(CommandIds::kShadowToggle);
  EXPECT_EQ(first->GetFormat().m_effect.GetMode(), Shadow::kOuter);
  Run(CommandIds::kShadowToggle);
  EXPECT_EQ(first->GetFormat().m_effect.GetMode(), Shadow::kNone);
}

TEST_F(QuickFormatsTest, ASelectionOfTwoChangesBothAsOneStep) {
  Select({first, second});
  Run(CommandIds::kNoFill);
  EXPECT_EQ(first->GetFormat().m_fill.GetType(), Paint::ePaintNone);
  EXPECT_EQ(second->GetFormat().m_fill.GetType(), Paint::ePaintNone);
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
}

TEST_F(QuickFormatsTest, ASolidFillGivesAShapeWithoutFillItsColourBack) {
  first->GetFillFormat().SetNone();
  firstID = first->GetID();
  Select({first});
  Run(CommandIds::kSolidFill);
  EXPECT_EQ(first->GetFormat().m_fill.GetType(), Paint::ePaintSolid);
  Deselect();
  Actions().Undo(1);
  EXPECT_EQ(First().GetFormat().m_fill.GetType(), Paint::ePaintNone);
}

TEST_F(QuickFormatsTest, WithoutASelectionOrAGalleryItemNothingChanges) {
  const std::string before = SavedXml(*page);
  for (const int command :
       {CommandIds::kShadowToggle, CommandIds::kNoFill, CommandIds::kSolidFill, CommandIds::kNoLine}) {
    EXPECT_FALSE(State(command).GetEnabled()) << command;
    Run(command);
  }
  Run(CommandIds::kLineWeightGallery);
  Select({first});
  for (const int chosen : {-1, 9}) Run(CommandIds::kLineWeightGallery, chosen);
  EXPECT_EQ(SavedXml(*page), before);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);
}

}  // namespace
