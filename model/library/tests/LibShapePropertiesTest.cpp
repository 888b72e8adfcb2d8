// Library shapes made symbols, page borders and page backgrounds, and the
// older mind map's shapes replaced by the current library's.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/core/ShapeKinds.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/library/LibShapeUtil.h"
#include "model/testing/EditedPage.h"

namespace {

using Lock = DGProtectionSheetU;

// Adds nothing to its base; it only gives these tests a suite name of their own.
class LibShapePropertiesTest : public edited_page::EditedPage {};

// The new point lies at half of 80 by 40, so at 40, 20. It is measured within the box, whose own
// place at 10, 20 does not enter.
TEST_F(LibShapePropertiesTest, ASymbolIsPickedWholeWithAPointAtItsCentre) {
  DGRect& box = Box(10, 20, 80, 40);
  // The box may already have points, so the new one is expected behind them, at the old count.
  const int points = box.GetCPointsSheet().GetCount();
  LibShapeUtil::AddSymbolPros(&box);
  EXPECT_EQ(ShapeKinds::Of(box), 12);
  EXPECT_TRUE(box.IsLockFlag(Lock::kLockCalcWH));
  ASSERT_EQ(box.GetCPointsSheet().GetCount(), points + 1);
  const DGCPoint& centre = *box.GetCPointsSheet().GetAt(points);
  EXPECT_EQ(centre.Type, 1);
  // The formula is checked as well as its value, since only a formula keeps the point centred when
  // the width changes.
  EXPECT_EQ(centre.Position.X.GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(centre.Position.ResultPointF().X, 40);
  EXPECT_EQ(centre.Position.ResultPointF().Y, 20);
}

TEST_F(LibShapePropertiesTest, ASymbolGroupCastsNoShadowOfItsOwn) {
  auto* group = static_cast<DGGroup*>(page->CreateObject("Group", true));
  page->GetActiveLayer()->AppendChild(group, true);
  // Switched on first, so that the test can see it being cleared.
  group->GetGroupSheet().GroupShadow = true;
  LibShapeUtil::AddSymbolPros(group);
  EXPECT_EQ(group->GetGroupSheet().SelectMode, 0);
  EXPECT_FALSE(group->GetGroupSheet().GroupShadow);
}

// A border and a background cover the page and follow its size; a border
// also offers to reset its size and passes its flags to its children.
TEST_F(LibShapePropertiesTest, PageShapesCoverThePage) {
  for (const bool border : {true, false}) {
    SCOPED_TRACE(border ? "border" : "background");
    // A small box, so its size has to change for it to cover the page.
    DGRect& shape = Box(30, 40, 50, 60);
    // These three starting values differ from the ones expected below: the fill becomes a single
    // gradient, the line's gradient type the tint-dependent one, and the mask of 1 gains the bit
    // 0x200000.
    shape.GetFillFormat().SetType(Paint::ePaintGradient);
    shape.GetLineFormat().m_paint.SetType(Paint::ePaintSolid);
    shape.GetFormat().SetQuickMaskForce(1);
    border ? LibShapeUtil::SetBorderPros(&shape) : LibShapeUtil::SetAsBackground(&shape);
    EXPECT_EQ(ShapeKinds::Of(shape), border ? 13 : 10);
    EXPECT_TRUE(shape.GetMiscSheet().IsMiscFlag(0x40));
    EXPECT_TRUE(shape.GetMiscSheet().IsMiscFlag(0x4000));
    EXPECT_TRUE(shape.IsLockFlag(Lock::kLockConnector));
    // Compared with the page's own size, so the test does not depend on a particular page format.
    EXPECT_EQ(shape.GetWidth(), page->GetWidth());
    EXPECT_EQ(shape.GetHeight(), page->GetHeight());
    // The pin is half of the shape's width, which now equals the page's, so it comes to the middle
    // of the page.
    EXPECT_EQ(shape.GetDGParentPin().X.GetFormulaU8(), "GUARD(Width*0.5)");
    EXPECT_EQ(shape.GetDGParentPin().ResultPointF().X, page->GetWidth() / 2);
    EXPECT_EQ(shape.GetDGParentPin().ResultPointF().Y, page->GetHeight() / 2);
    EXPECT_EQ(shape.GetFillFormat().GetType(), Paint::ePaintSingleGradient);
    EXPECT_EQ(shape.GetLineFormat().m_paint.GetGradientType(), Paint::eGradientDependTint);
    // Only this bit is compared; the rest of the mask is left open.
    EXPECT_EQ(static_cast<unsigned>(shape.GetFormat().GetQuickMask()) & 0x200000u, 0x200000u);
    ASSERT_EQ(shape.GetActionSheet().GetCount(), border ? 1 : 0);
    if (border) {
      const DGAction& reset = *shape.GetActionSheet().GetAt(0);
      EXPECT_EQ(reset.Menu.ResultStringU8(), "Reset Size");
      // The action sets the formulas again, not fixed numbers, so a shape that was reset follows
      // later changes of the page.
      EXPECT_EQ(reset.Action.GetFormulaU8(), "SETEXP(\"Width\",\"Page.Width\")+SETEXP(\"Height\",\"Page.Height\")");
    }
  }
}

// A width inside GUARD keeps its formula while the unguarded height beside it takes the page's. A
// quick mask of 0 stays 0, unlike the mask of 1 in the test above, which gains a bit.
TEST_F(LibShapePropertiesTest, GuardedCellsAndAnUnsetQuickStyleStay) {
  DGRect& shape = Box(30, 40, 50, 60);
  shape.GetDGWidth().SetFormula("GUARD(70)");
  shape.GetFormat().SetQuickMaskForce(0);
  LibShapeUtil::SetAsBackground(&shape);
  EXPECT_EQ(shape.GetDGWidth().GetFormulaU8(), "GUARD(70)");
  EXPECT_EQ(shape.GetDGHeight().GetFormulaU8(), "Page.Height");
  EXPECT_EQ(shape.GetFormat().GetQuickMask(), 0);
}

// A view whose program ships the current mind-map shapes, each marked by a
// user row of its own name.
class MindMapLibraryView : public edited_page::ToolView {
 public:
  using ToolView::ToolView;
  std::string GetLibShapeData(const std::string& library, const std::string& shape, std::string& name) override {
    // Any other library gets an empty text, so a conversion that asked for the wrong one would
    // leave the topics unmarked and fail the tests.
    if (library != "Mind Map\\Mind Shapes") return {};
    const auto found = shapes.find(shape);
    if (found == shapes.end()) return {};
    name = shape;
    return found->second;
  }
  std::map<std::string, std::string> shapes;
};

class MindMapConversionTest : public edited_page::EditedPage {
 protected:
  // Only the shape type makes this box a topic.
  DGRect& OldTopic(int kind, float x) {
    DGRect& topic = Box(x, 10, 60, 30);
    topic.GetMiscSheet().SetShapeType(kind);
    return topic;
  }
  // Gives the text of a library shape: a rectangle is made without being put on a layer, gets its
  // kind and a user row named `mark`, and is freed once written out. The mark tells a replacement
  // from an old topic of the same kind.
  std::string Marked(int kind, const std::string& mark) {
    std::unique_ptr<DGObject> made(page->CreateObject("Rectangle", true));
    auto& shape = static_cast<DGRect&>(*made);
    shape.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(90, 40));
    shape.GetMiscSheet().SetShapeType(kind);
    shape.GetUserSheet().AutoAddVariant()->Name = mark;
    return shape.ToString();
  }
  static bool HasMark(const DGItem* item, const std::string& mark) {
    // A missing item counts as unmarked, so a lost ID fails an expectation instead of crashing the
    // test.
    if (!item) return false;
    // The cast only reaches the sheet's accessor; the loop reads the rows and changes nothing.
    for (const DGVariant* row : const_cast<DGItem*>(item)->GetUserSheet())
      if (row->Name == mark) return true;
    return false;
  }

  // Built on the document of the base class, which exists before this member does.
  MindMapLibraryView library{document};
};

TEST_F(MindMapConversionTest, OldTopicsBecomeTheLibrarysShapes) {
  library.shapes["Main Idea"] = Marked(15, "NewIdea");
  library.shapes["Main Topic"] = Marked(16, "NewTopic");
  library.shapes["Sub Topic"] = Marked(17, "NewSub");
  // IDs are kept rather than references, because the conversion may replace the items; they are
  // looked up again afterwards. Two topics of kind 16 show that one library text serves several
  // shapes.
  const unsigned long idea = OldTopic(15, 0).GetID();
  const unsigned long topicA = OldTopic(16, 100).GetID();
  const unsigned long topicB = OldTopic(16, 200).GetID();
  const unsigned long sub = OldTopic(17, 300).GetID();
  const unsigned long plain = Box(400, 10).GetID();
  // This page holds no topics and must still get the new theme.
  DGPage* second = document.AppendPage(L"Two");
  LibShapeUtil::ConvertToNewMindmap(&document, &library);
  EXPECT_TRUE(HasMark(Item(idea), "NewIdea"));
  EXPECT_TRUE(HasMark(Item(topicA), "NewTopic"));
  EXPECT_TRUE(HasMark(Item(topicB), "NewTopic"));
  EXPECT_TRUE(HasMark(Item(sub), "NewSub"));
  EXPECT_FALSE(HasMark(Item(plain), "NewTopic"));
  EXPECT_EQ(page->GetMMThemeID(), 1);
  EXPECT_EQ(second->GetMMThemeID(), 1);
}

// Covers two failures, a library that has no shape to offer and one whose text builds no item. The
// old topic has to survive both.
TEST_F(MindMapConversionTest, WithoutLibraryShapesOnlyTheThemeChanges) {
  const unsigned long idea = OldTopic(15, 0).GetID();
  LibShapeUtil::ConvertToNewMindmap(&document, &library);
  ASSERT_NE(Item(idea), nullptr);
  EXPECT_EQ(ShapeKinds::Of(*Item(idea)), 15);
  EXPECT_EQ(page->GetMMThemeID(), 1);
  // The second conversion finds a text, but one that cannot be parsed.
  library.shapes["Main Idea"] = "<not an item";
  LibShapeUtil::ConvertToNewMindmap(&document, &library);
  EXPECT_NE(Item(idea), nullptr);
}

TEST_F(MindMapConversionTest, NothingHappensWithoutDocumentOrTools) {
  OldTopic(15, 0);
  // The theme 3 differs from the 1 that a conversion sets, so if one of the three calls did its
  // work it would show in the last line.
  page->SetMMTheme(3);
  LibShapeUtil::ConvertToNewMindmap(nullptr, &library);
  LibShapeUtil::ConvertToNewMindmap(&document, nullptr);
  HeadlessView toolless;
  LibShapeUtil::ConvertToNewMindmap(&document, &toolless);
  EXPECT_EQ(page->GetMMThemeID(), 3);
}

}  // namespace
