// An item's own operations on its text blocks: attaching, picking the
// block under the pointer, counting the blocks that show something, and
// text typed into a field text becoming the field's value.
#include <memory>
#include <vector>

#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/text/tests/TextOnPage.h"

namespace {

using Gdiplus::PointF;

// Puts one or two blocks on the fixture's 100 by 40 box and checks what the box answers about them
// by position, by count and by ID. Tests that need the blocks side by side build them with
// SplitInTwo. Added blocks are owned by the box, and the tests keep only the raw pointers
// AddTextObj returns. The last test puts a property on the box and links it to the block by text
// ID, so that NotifyTextPro can carry typed text into it.
class ItemTextsTest : public TextOnPage {
 protected:
  // A second block on the right half of the box, the first shrunk to the
  // left half.
  DGText* SplitInTwo() {
    text->SetSize(50, 40);
    // The box runs from x 10 to 110, so a block 50 wide pinned at x 35 covers 10 to 60.
    text->SetGlobalPin(PointF(35, 30), true);
    text->EvaluateFormula();
    auto right = std::make_unique<DGText>(nullptr);
    // Size and place are shares of the box: half of its 100 wide, centred at 0.75, which is x 85,
    // so the block covers 60 to 110.
    right->DefaultInit(2, 0.5f, 1, 0.75f, 0.5f, 0);
    right->CreateTextFromPlainText(L"right");
    text->CreateTextFromPlainText(L"left");
    text->EvaluateFormula();
    return box->AddTextObj(std::move(right));
  }
};

TEST_F(ItemTextsTest, ALoneBlockIsPickedWhereverThePointerIs) {
  EXPECT_EQ(box->GetTextAt(PointF(500, 500)), text);
  EXPECT_EQ(box->AddTextObj(nullptr), nullptr);
}

TEST_F(ItemTextsTest, ThePointerPicksTheBlockItIsInElseTheNearest) {
  DGText* right = SplitInTwo();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(box->GetTextAt(PointF(90, 30)), right);
  // The pointer is 50 from the first block's edge at x 10 and 100 from the second's at x 60.
  EXPECT_EQ(box->GetTextAt(PointF(-40, 30)), text) << "outside both, nearer the first";

  std::vector<DGText*> under;
  EXPECT_TRUE(box->GetTextsAt(PointF(90, 30), under));
  EXPECT_EQ(under, std::vector<DGText*>{right});

  right->SetTextMode(0x4);
  EXPECT_EQ(box->GetTextAt(PointF(90, 30)), text) << "a block kept out of hit tests is never picked";
  under.clear();
  // Unlike GetTextAt, this does not fall back on the nearest block, and the left one ends at x 60.
  box->GetTextsAt(PointF(90, 30), under);
  EXPECT_TRUE(under.empty());
}

TEST_F(ItemTextsTest, OverlappingBlocksComeLastFirst) {
  auto second = std::make_unique<DGText>(nullptr);
  // Full size and centred, so it covers the same area as the first block.
  second->DefaultInit(2, 1, 1, 0.5f, 0.5f, 0);
  second->CreateTextFromPlainText(L"over");
  text->CreateTextFromPlainText(L"under");
  text->EvaluateFormula();
  DGText* over = box->AddTextObj(std::move(second));
  std::vector<DGText*> under;
  box->GetTextsAt(PointF(60, 30), under);
  EXPECT_EQ(under, (std::vector<DGText*>{over, text}));
}

TEST_F(ItemTextsTest, DimensionTextsCountWhereThePageShowsThem) {
  DGText* right = SplitInTwo();
  right->SetTextMode(DGText::kModeFollowWidth);
  page->SetHpDispMode(0);
  // Both blocks hold text, so only the page's mode decides whether the right one counts.
  EXPECT_EQ(box->GetNotEmptyTextCount(), 1);
  page->SetHpDispMode(1);
  EXPECT_EQ(box->GetNotEmptyTextCount(), 2);

  box->ClearTextContext();
  EXPECT_TRUE(text->GetTextRTF().empty());
  EXPECT_TRUE(text->IsTextDirty());
  // The page still shows dimension texts here, so 0 means the right block was emptied too.
  EXPECT_EQ(box->GetNotEmptyTextCount(), 0);
}

TEST_F(ItemTextsTest, TypedTextBecomesTheFieldsValue) {
  auto field = std::make_unique<DGProperty>();
  field->Type = static_cast<int>(Data_Value_Type::Boolean);
  field->TextID = text->GetTextID();
  // Taken before the move below empties the unique pointer.
  DGProperty* shown = field.get();
  box->GetPropertySheet().AppendProperty(std::move(field));
  const struct {
    const wchar_t* typed;
    bool value;
  } cases[] = {{L"3", true}, {L"0", false}};
  for (const auto& c : cases) {
    text->CreateTextFromPlainText(c.typed);
    box->NotifyTextPro(text->GetTextID());
    EXPECT_EQ(shown->Value.ResultBool(), c.value) << c.typed;
    EXPECT_EQ(text->GetPlainText(), shown->GetValueString(false)) << "the block shows the field's display text";
  }

  shown->Type = static_cast<int>(Data_Value_Type::Date);
  shown->Value.SetResultDouble(45000);
  text->CreateTextFromPlainText(L"no date");
  box->NotifyTextPro(text->GetTextID());
  EXPECT_EQ(shown->Value.ResultDouble(), 45000) << "a text that does not parse keeps the value";
  EXPECT_EQ(text->GetPlainText(), shown->GetValueString(false));

  text->CreateTextFromPlainText(L"stays");
  box->NotifyTextPro(99);
  EXPECT_EQ(text->GetPlainText(), L"stays") << "no block with that ID";
}

}  // namespace
