// A change made on a Format Shape page reaches the document as one undo
// step whose undo gives back the page as saved before and whose redo the
// page after it: for one shape, for a multiple selection of shapes that
// differ, and never without a selection, a view or a code of the page.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/format/FormatPageApply.h"
#include "app/format/FormatSheetState.h"
#include "model/picture/DGImage.h"
#include "model/render/EffectFormat.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/StepNames.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Each test loads a shape into the sheet, edits the sheet's working format and hands the sheet to
// FormatPageApply with the code of the changed control. RoundTrip runs that edit and compares the
// saved pages around it. The tests then redo the step before they look at the shape, so they count
// on RoundTrip leaving it undone. The two boxes, the selection and the sheet are shared by the
// helpers of one test.
class FormatPageApplyTest : public saved_state::SavedStateTest {
 protected:
  FormatPageApplyTest() {
    // Step names become the decimal text of their id, so a test can expect "120" without depending
    // on any wording. The source is set through a static call and outlives the fixture, which is
    // why the destructor clears it again.
    StepNames::SetSource([](unsigned id) { return std::to_wstring(id); });
    first.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    // The second box differs from the first in fill kind and in line weight, so a selection of
    // both shows whether an edit overwrites what it should leave alone.
    second.GetFillFormat().SetHatch(3, DGColor(Gdiplus::Color(0xFF102030)), DGColor(Gdiplus::Color(0xFFFFFFFF)));
    second.GetLineFormat().m_weight = 4;
  }
  ~FormatPageApplyTest() override {
    StepNames::SetSource(nullptr);
    // Stays null in tests that load a single item; only BothSelected creates a selection.
    if (selection) selection->Release();
  }

  // The sheet loaded with the item, as opening it on a selection does.
  FormatSheetState& Loaded(DGItem& item) {
    // Loading again replaces the working format with the item's present one. The returned
    // reference is the fixture's own sheet, so a later call changes what earlier references see.
    sheet.LoadShapeFormat(&item, &view);
    return sheet;
  }
  DGItem& BothSelected() {
    // Call this once per test: the member keeps one pointer, and the destructor releases just that
    // one.
    selection = new DGMulSel(page, false);
    selection->AddSubObj(&first);
    selection->AddSubObj(&second);
    return *selection;
  }
  // Reads the newest step on the undo side, so a step must have been made or redone first.
  std::wstring LastStepName() { return Manager().GetLastUndoAction()->GetText(); }

  DGRect& first = Box(100, 100);
  DGRect& second = Box(300, 100);
  DGMulSel* selection = nullptr;
  FormatSheetState sheet{&view};
};

// Each page's change: what it sets in the working format, the function and
// code that apply it, the step's name and what the shape then holds.
struct PageChange {
  const char* name;
  // Edits the working format alone; the shape changes only when apply runs.
  std::function<void(ShapeFormat&)> set;
  std::function<bool(FormatSheetState&)> apply;
  const wchar_t* stepName;
  // Checked against the shape's own format after the redo, not against the working format.
  std::function<bool(const ShapeFormat&)> holds;
};

// Code 200 serves both the gradient and the hatch row, so the fill's new kind comes from the
// working format and not from the code. The arrow rows pass -1 for the part they do not set:
// Set(13, -1) is then checked by id and Set(-1, 9) by size.
const PageChange kChanges[] = {
    {"gradient fill",
     [](ShapeFormat& f) {
       const DGColor colors[] = {DGColor(Gdiplus::Color(0xFFFF0000)), DGColor(Gdiplus::Color(0xFF0000FF)),
                                 DGColor(Gdiplus::Color(0xFF00FF00))};
       // Runs parallel to the colours, one offset per stop; the 3 passed below must match the
       // length of both arrays.
       const float offsets[] = {0, 0.4f, 1};
       f.m_fill.SetGradient(Paint::eGradientLinear, colors, offsets, 3, 45, 0, false);
     },
     [](FormatSheetState& s) { return FormatPageApply::ApplyFill(s, 200); }, L"120",
     [](const ShapeFormat& f) { return f.m_fill.GetType() == Paint::ePaintGradient && f.m_fill.GetCount() == 3; }},
    {"hatch fill",
     [](ShapeFormat& f) {
       f.m_fill.SetHatch(7, DGColor(Gdiplus::Color(0xFF000000)), DGColor(Gdiplus::Color(0xFFFFFF00)));
     },
     [](FormatSheetState& s) { return FormatPageApply::ApplyFill(s, 200); }, L"120",
     [](const ShapeFormat& f) { return f.m_fill.GetType() == Paint::ePaintHatch && f.m_fill.GetHatchIdx() == 7; }},
    {"solid colour's transparency", [](ShapeFormat& f) { f.m_fill.SetColorAlpha(0, 128); },
     [](FormatSheetState& s) { return FormatPageApply::ApplyFill(s, 241); }, L"120",
     [](const ShapeFormat& f) { return f.m_fill.GetColorAlpha(0) == 128; }},
    {"line weight", [](ShapeFormat& f) { f.m_line.m_weight = 2.5f; },
     [](FormatSheetState& s) { return FormatPageApply::ApplyLineStyle(s, 101); }, L"119",
     [](const ShapeFormat& f) { return f.m_line.m_weight == 2.5f; }},
    {"dash", [](ShapeFormat& f) { f.m_line.m_dash.SetID(5); },
     [](FormatSheetState& s) { return FormatPageApply::ApplyLineStyle(s, 102); }, L"119",
     [](const ShapeFormat& f) { return f.m_line.m_dash.GetID() == 5; }},
    {"end arrow", [](ShapeFormat& f) { f.m_line.m_endMarker.Set(13, -1); },
     [](FormatSheetState& s) { return FormatPageApply::ApplyLineStyle(s, 108); }, L"119",
     [](const ShapeFormat& f) { return f.m_line.m_endMarker.GetID() == 13; }},
    {"begin arrow size", [](ShapeFormat& f) { f.m_line.m_beginMarker.Set(-1, 9); },
     [](FormatSheetState& s) { return FormatPageApply::ApplyLineStyle(s, 105); }, L"119",
     [](const ShapeFormat& f) { return f.m_line.m_beginMarker.GetSize() == 9; }},
    {"outer shadow", [](ShapeFormat& f) { f.m_effect.SetMode(Shadow::kOuter); },
     [](FormatSheetState& s) { return FormatPageApply::ApplyShadow(s, 11); }, L"121",
     [](const ShapeFormat& f) { return f.m_effect.GetMode() == Shadow::kOuter; }},
    {"shadow offset", [](ShapeFormat& f) { f.m_effect.OffsetX = -20; },
     [](FormatSheetState& s) { return FormatPageApply::ApplyShadow(s, 17); }, L"121",
     [](const ShapeFormat& f) { return f.m_effect.OffsetX == -20; }},
};

TEST_F(FormatPageApplyTest, EachPageChangeIsOneStepBetweenTheSavedPages) {
  // The redo leaves every change on the shape, so each row starts from the result of the rows
  // before it. The transparency row, for example, sets the alpha of colour 0 in the hatch left by
  // the row above it. Reordering rows changes what they test.
  for (const PageChange& change : kChanges) {
    SCOPED_TRACE(change.name);
    // Reloading in each pass brings the working format level with the shape as the previous row
    // left it.
    FormatSheetState& loaded = Loaded(first);
    change.set(loaded.GetWorkingFormat());
    EXPECT_TRUE(RoundTrip(change.name, [&] { EXPECT_TRUE(change.apply(loaded)); }));
    // Without this redo the checks below would see the shape as it was before the edit.
    Manager().Redo(1);
    EXPECT_TRUE(change.holds(first.GetFormat()));
    EXPECT_EQ(LastStepName(), change.stepName);
  }
}

TEST_F(FormatPageApplyTest, TheLineColourStepRecordsTheWholeLinePaint) {
  FormatSheetState& loaded = Loaded(first);
  Paint red;
  red.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFFF0000)));
  // The paint goes both into the working format and to ApplyLinePaint as an argument.
  loaded.GetWorkingFormat().m_line.m_paint = red;
  EXPECT_TRUE(RoundTrip("line colour", [&] { EXPECT_TRUE(FormatPageApply::ApplyLinePaint(loaded, red, 131)); }));
  Manager().Redo(1);
  EXPECT_EQ(first.GetLineFormat().m_paint, red);
  // Only the paint may move; the weight still reads 1.
  EXPECT_EQ(first.GetLineFormat().m_weight, 1);
  EXPECT_EQ(LastStepName(), L"119");
}

// A stop colour goes to every member and each keeps the rest of its own
// fill and its line; one undo gives every member back its own.
TEST_F(FormatPageApplyTest, AMixedSelectionTakesOnlyTheChangedPart) {
  FormatSheetState& loaded = Loaded(BothSelected());
  // Changes colour 0 alone. The working format holds one fill for two unlike members, so applying
  // it whole would give both the same kind.
  loaded.GetWorkingFormat().m_fill.SetColorAt2(0, DGColor(Gdiplus::Color(0xFF00AA00)));
  EXPECT_TRUE(RoundTrip("stop colour", [&] { EXPECT_TRUE(FormatPageApply::ApplyFill(loaded, 221)); }));
  Manager().Redo(1);
  EXPECT_EQ(first.GetFillFormat().GetColorAt(0).ToColor().GetValue(), 0xFF00AA00u);
  EXPECT_EQ(second.GetFillFormat().GetColorAt(0).ToColor().GetValue(), 0xFF00AA00u);
  // The new colour landed in a solid and in a hatch, and both kept their kind, as well as the
  // hatch index 3 and the weight 4 set in the constructor.
  EXPECT_EQ(first.GetFillFormat().GetType(), Paint::ePaintSolid);
  EXPECT_EQ(second.GetFillFormat().GetType(), Paint::ePaintHatch);
  EXPECT_EQ(second.GetFillFormat().GetHatchIdx(), 3);
  EXPECT_EQ(second.GetLineFormat().m_weight, 4);
}

// The picture page keeps its own settings; a reset gives the picture its
// defaults whatever the page holds.
TEST_F(FormatPageApplyTest, PictureAdjustmentsAreOneStepEach) {
  DGImage& picture = Picture(100);
  FormatSheetState& loaded = Loaded(picture);
  ImageFormat adjusted;
  adjusted.m_brightness = -30;
  // Set along with the brightness but not named by the code passed below, so it must not reach the
  // picture: its contrast stays 0.
  adjusted.m_contrast = 40;
  EXPECT_TRUE(RoundTrip("brightness", [&] {
    EXPECT_TRUE(FormatPageApply::ApplyImageFormat(loaded, adjusted, DGImage::kFormatBrightness));
  }));
  Manager().Redo(1);
  EXPECT_EQ(picture.GetImageFormat()->m_brightness, -30);
  EXPECT_EQ(picture.GetImageFormat()->m_contrast, 0);
  EXPECT_EQ(LastStepName(), L"122");
  // Starts from the picture with brightness -30, since the redo above put it back. The same
  // adjusted values are passed, yet the result must equal a default ImageFormat.
  EXPECT_TRUE(RoundTrip(
      "reset", [&] { EXPECT_TRUE(FormatPageApply::ApplyImageFormat(loaded, adjusted, DGImage::kFormatReset)); }));
  Manager().Redo(1);
  EXPECT_EQ(*picture.GetImageFormat(), ImageFormat());
  EXPECT_FALSE(FormatPageApply::ApplyImageFormat(loaded, adjusted, 300));
  EXPECT_FALSE(FormatPageApply::ApplyImageFormat(loaded, adjusted, 310));
}

TEST_F(FormatPageApplyTest, NothingIsAppliedWithoutSelectionViewOrAPageCode) {
  const struct {
    const char* name;
    // The lambdas run inside the loop below, so each case loads the sheet just before its own
    // call.
    std::function<bool()> apply;
  } refused[] = {
      {"fill code of the line page", [&] { return FormatPageApply::ApplyFill(Loaded(first), 110); }},
      {"fill code beyond the page's", [&] { return FormatPageApply::ApplyFill(Loaded(first), 299); }},
      {"line code of the fill page", [&] { return FormatPageApply::ApplyLineStyle(Loaded(first), 200); }},
      {"line paint code beyond the page's",
       [&] { return FormatPageApply::ApplyLinePaint(Loaded(first), Paint(), 199); }},
      {"shadow code of the line page", [&] { return FormatPageApply::ApplyShadow(Loaded(first), 101); }},
      {"no current item",
       [&] {
         // The view is present here, so the missing item alone has to stop code 200, which the
         // fill rows above show to be accepted.
         sheet.LoadShapeFormat(nullptr, &view);
         return FormatPageApply::ApplyFill(sheet, 200);
       }},
      {"no view",
       [&] {
         FormatSheetState lonely;
         lonely.LoadShapeFormat(nullptr, nullptr);
         return FormatPageApply::ApplyShadow(lonely, 11);
       }},
  };
  // Taken before any case runs, so a load that altered the page would show up as well.
  const std::string before = Snapshot();
  for (const auto& each : refused) {
    SCOPED_TRACE(each.name);
    EXPECT_FALSE(each.apply());
    // A refusal must leave no empty step behind; the snapshot below catches the opposite case, a
    // change made without a step.
    EXPECT_EQ(Manager().GetUndoDepth(), 0);
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
