// The format edits of the selection as the view's commands and the format
// sheets make them: each files one step, which undo takes back to what the
// page saved before and redo gives again; the area each answers covers the
// items it changed.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/FormatCodes.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/render/ShapeFormat.h"
#include "model/tools/FormatTargets.h"
#include "model/tools/ShapeFormatEdit.h"
#include "model/tools/TextFormatEdit.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/tests/FormattedPage.h"

namespace {

using format_items::Adjusted;
using format_items::Colored;

// The flag of border and title shapes: their line follows their fill.
constexpr unsigned kLineFollowsFill = 0x4000;
// Passed with a ShapeFormat to ApplyToSelection, as the code for its line weight.
constexpr unsigned kLineWeightCode = 101;

DGColor Red() { return DGColor(Gdiplus::Color(0xFFFF0000)); }

// Reads the first colour of the line's paint as an ARGB number, to be compared with literals such
// as 0xFFFF0000.
Gdiplus::ARGB LineColorOf(DGItem& item) { return item.GetFormat().m_line.m_paint.GetColorAt(0).ToColor().GetValue(); }
Gdiplus::ARGB FillColorOf(DGItem& item) { return item.GetFormat().m_fill.GetColorAt(0).ToColor().GetValue(); }

// Shared edges count as covered, so an area equal to the part passes.
bool Covers(const Gdiplus::RectF& area, const Gdiplus::RectF& part) {
  return area.X <= part.X && area.Y <= part.Y && area.GetRight() >= part.GetRight() &&
         area.GetBottom() >= part.GetBottom();
}

// Holds two labelled boxes and, once a test calls Both, a multiple selection of them. The fixture
// keeps that selection by a raw pointer and has to release it, so a test calls Both at most once.
class FormatEditTest : public format_items::FormattedPage {
 protected:
  FormatEditTest() : first(Labelled(100, L"alpha")), second(Labelled(200, L"beta")) {}
  ~FormatEditTest() override {
    // Tests that never called Both have nothing to let go.
    if (!selection) return;
    // The tool drops the selection before it is released, so it is not left pointing at a freed
    // object.
    view.tool.SelectObject(nullptr);
    selection->Release();
  }

  // A lasting multiple selection of the two boxes, as the selection tool
  // leaves it.
  DGMulSel& Both() {
    selection = new DGMulSel(page, 0.0f, false);
    selection->SetParent(page->GetActiveLayer());
    for (DGItem* item : {static_cast<DGItem*>(&first), static_cast<DGItem*>(&second)}) selection->AddSubObj(item);
    view.tool.SelectObject(selection);
    return *selection;
  }

  DGRect& first;
  DGRect& second;
  DGMulSel* selection = nullptr;
};

// Runs each edit through RoundTrip on the same page, with each one starting from the state the
// last undo left. Text, fills, lines and pictures go through different functions, but all must
// file a step and answer with the area to repaint.
TEST_F(FormatEditTest, EachEditIsOneStepUndoneAndRedone) {
  DGMulSel& both = Both();
  // The picture is not in the selection: the picture edits are given it directly, the others the
  // two boxes.
  DGImage& picture = Picture(300);
  DGText& caption = *second.GetTextSheet().GetAt(0);
  ShapeFormat heavy;
  heavy.m_line.m_weight = 6;
  ShapeFormat hatched;
  // The hatch has two colours, red and white, so undo must bring back a whole fill and not one
  // colour.
  hatched.m_fill.SetHatch(3, Red(), DGColor(Gdiplus::Color(0xFFFFFFFF)));
  TextFormat bold;
  bold.m_font.lfWeight = 700;
  ActionManager& steps = Manager();
  // The lambdas hold references to the formats and items above, and run when the loop below calls
  // them.
  const struct {
    const char* name;
    std::function<Gdiplus::RectF()> edit;
  } cases[] = {
      {"the colour of one text block",
       [&] {
         return TextFormatEdit::ApplyToBlock(steps, caption, Colored(0xFFFF0000), TextFormat::kChangeColor, L"", true);
       }},
      {"bold text of the selection's members",
       [&] {
         return TextFormatEdit::ApplyToTargets(steps, FindFormatTargets(both), bold, TextFormat::kChangeWeight, L"",
                                               false);
       }},
      {"the targets' hatched fill",
       [&] {
         return ShapeFormatEdit::ChangeTargets(
             steps, both, hatched, FormatCodes::kFill, TextIds::Steps::kFill,
             [&](DGItem& item) { item.SetFillFormat(hatched.m_fill, FormatCodes::kFill); });
       }},
      {"the targets' pictures",
       [&] {
         return ShapeFormatEdit::ChangeTargetPictures(steps, picture, Adjusted(40, 0, -1, 255),
                                                      DGImage::kFormatBrightness);
       }},
      {"a quick line weight",
       [&] { return ShapeFormatEdit::ApplyToSelection(steps, both, heavy, kLineWeightCode, TextIds::Steps::kLine); }},
      {"a fill colour", [&] { return ShapeFormatEdit::ApplyFillColor(steps, both, Red()); }},
      {"a line colour", [&] { return ShapeFormatEdit::ApplyLineColor(steps, both, Red()); }},
      {"recoloured pictures",
       [&] {
         return ShapeFormatEdit::ChangePictures(steps, {&picture}, Adjusted(10, 20, 0x00FF00, 128),
                                                DGImage::kFormatRecolor, nullptr);
       }},
  };
  for (const auto& c : cases) {
    Gdiplus::RectF area;
    // The edit's answer is carried out of the round trip through the captured area, to be checked
    // afterwards.
    EXPECT_TRUE(RoundTrip(c.name, [&] { area = c.edit(); }));
    EXPECT_FALSE(area.IsEmptyArea()) << c.name;
  }
}

// The flag is set on the first box alone. A red fill must turn its line red as well, while the
// second box takes the fill and keeps its line. One redo brings back both changes, which shows
// they share a step.
TEST_F(FormatEditTest, ABorderShapesLineTakesTheFillColourInTheSameStep) {
  first.GetMiscSheet().AddMiscFlag(kLineFollowsFill);
  // Noted before the edit, as the colour the second box's line must still have at the end.
  const Gdiplus::ARGB secondLine = LineColorOf(second);
  DGMulSel& both = Both();
  EXPECT_TRUE(RoundTrip("fill colour", [&] { ShapeFormatEdit::ApplyFillColor(Manager(), both, Red()); }));
  Manager().Redo(1);
  EXPECT_EQ(FillColorOf(first), 0xFFFF0000u);
  EXPECT_EQ(FillColorOf(second), 0xFFFF0000u);
  EXPECT_EQ(LineColorOf(first), 0xFFFF0000u);
  EXPECT_EQ(LineColorOf(second), secondLine);
}

// A heavier line widens what is painted. The area has to hold the outline from before the edit and
// the one from after, or a repaint would leave old traces or cut the new line.
TEST_F(FormatEditTest, AnAreaCoversTheItemsBeforeAndAfter) {
  const Gdiplus::RectF before = first.GetOutline2(DGItem::kOutlinePainted);
  ShapeFormat heavy;
  heavy.m_line.m_weight = 20;
  const Gdiplus::RectF area =
      ShapeFormatEdit::ApplyToSelection(Manager(), first, heavy, kLineWeightCode, TextIds::Steps::kLine);
  const Gdiplus::RectF after = first.GetOutline2(DGItem::kOutlinePainted);
  EXPECT_TRUE(Covers(area, before)) << "before";
  EXPECT_TRUE(Covers(area, after)) << "after";
  // Shows that the outline did grow; without that the two checks above would test the same
  // rectangle.
  EXPECT_GT(after.Width, before.Width);
}

}  // namespace
