// The page set-up's values without a window: what the paper page, the ruler
// and grid page and the margin dialog show and accept, and their apply
// steps undone back to the saved document.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/view/pagesetup/PageMarginValues.h"
#include "app/view/pagesetup/PaperPageValues.h"
#include "app/view/pagesetup/RulerGridValues.h"
#include "app/view/pagesetup/TypedNumbers.h"
#include "app/view/pagesetup/UnitList.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/geometry/DGRect.h"
#include "model/testing/HeadlessView.h"
#include "model/undo/PageChangeAction.h"
#include "platform/core/DefaultPrinter.h"
#include "platform/testing/TestFolder.h"

namespace {

// Drives the page set-up's value objects without dialogs: a test fills one from a page or the
// settings, changes it as a user would by choosing and typing, and compares the result with worked
// numbers. The fixture gives the tests that need a document one page in inches and a headless
// view, and these call Apply and read the page, the print settings or the margins back. Two of
// them go through ExpectUndoneToSaved, which compares whole saved files before the change, after
// it, after undo and after redo. It leaves the redone state in place, and the checks that follow
// read that.
class PageSetupValuesTest : public ::testing::Test {
 protected:
  PageSetupValuesTest() {
    page = document.AppendPage(L"Page-1");
    page->SetPreDefinedPaper(0);
    page->SetPageUnit(DGUnit_IN, true);
    // A page read from a file holds the steps of its unit.
    page->UpdateSpacings();
  }

  // The document as it is saved.
  std::string Saved() {
    // The counter gives every save its own file, saved1.dgx, saved2.dgx and so on, so no save in a
    // test writes over an earlier one.
    const auto path = folder.Path() / ("saved" + std::to_string(++saves) + ".dgx");
    // An ASSERT cannot stand here, since it returns without a value and this method returns a
    // string.
    EXPECT_TRUE(document.SaveTo(path.wstring(), true));
    return TestFolder::Read(path);
  }
  // Runs the change as the page set-up's step, then checks that one undo
  // gives back the saved document and redo the changed one.
  template <typename Change>
  void ExpectUndoneToSaved(Change change) {
    const std::string before = Saved();
    // The step must be made before the change runs, because the state at this point is what undo
    // has to bring back.
    PageChangeAction step(&document, page, L"Page Setup");
    change();
    const std::string after = Saved();
    // Without this check a change that does nothing would pass the undo and redo comparisons.
    // Comparing inside EXPECT_TRUE keeps whole file contents out of a failure message.
    EXPECT_TRUE(after != before) << "the change shows in the saved document";
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_TRUE(step.UnExecute());
    EXPECT_TRUE(Saved() == before) << "undo brings back the saved document";
    ASSERT_TRUE(step.Execute());
    EXPECT_TRUE(Saved() == after) << "redo brings back the changed one";
  }

  // Declared before the document, so it is destroyed after it.
  TestFolder folder;
  int saves = 0;
  DGDocument document;
  DGPage* page = nullptr;
  HeadlessView view;
};

TEST(TypedNumbersTest, EditsReadTheirLeadingNumberAndNeverAnUnusableOne) {
  const std::wstring huge(400, L'9');
  // Reading stops at the first character that cannot go on with the number, so "12.5mm" gives 12.5
  // and 12. "1e400" falls back to its leading 1, while 400 nines are held at the largest float and
  // the largest int.
  const struct {
    const wchar_t* text;
    float decimal;
    int whole;
  } cases[] = {
      {L"", 0, 0},         {L"abc", 0, 0},   {L"12.5mm", 12.5f, 12},
      {L"1.2.3", 1.2f, 1}, {L"-4", 0, 0},    {L"nan", 0, 0},
      {L"inf", 0, 0},      {L"1e400", 1, 1}, {huge.c_str(), 3.40282347e38f, 2147483647},
  };
  for (const auto& c : cases) {
    // Cut to 12 characters so that the 400 nines do not flood the message; shorter texts pass
    // whole.
    SCOPED_TRACE(testing::Message() << std::wstring(c.text).substr(0, 12).c_str());
    const float decimal = TypedNumbers::LeadingDecimal(c.text);
    // EXPECT_FLOAT_EQ alone would not do, as it takes infinity and the largest float for almost
    // equal, and the row of nines could then come back infinite unnoticed.
    EXPECT_TRUE(std::isfinite(decimal));
    EXPECT_FLOAT_EQ(decimal, c.decimal);
    EXPECT_EQ(TypedNumbers::LeadingWhole(c.text), c.whole);
  }
}

TEST(TypedNumbersTest, OkTakesOnlyAWholeFiniteNumber) {
  // Spaces around the number are allowed, and a negative number passes here although
  // LeadingDecimal turns "-4" into 0.
  EXPECT_FLOAT_EQ(TypedNumbers::WholeDecimal(L" 12.5 ").value_or(0), 12.5f);
  EXPECT_FLOAT_EQ(TypedNumbers::WholeDecimal(L"-3").value_or(0), -3);
  // "12abc" fails because text is left over after the number. "1e39" would fit a double but lies
  // above the largest float, about 3.4e38.
  for (const wchar_t* refused : {L"", L"abc", L"12abc", L"nan", L"inf", L"-inf", L"1e39", L"1e400"})
    EXPECT_FALSE(TypedNumbers::WholeDecimal(refused)) << refused;
  EXPECT_EQ(TypedNumbers::FloatText(297), L"297");
  EXPECT_EQ(TypedNumbers::FloatText(0.1f), L"0.1");
  // Six significant digits are kept, so the text of a larger number does not read back as exactly
  // the same value.
  EXPECT_EQ(TypedNumbers::FloatText(1234567), L"1.23457e+06");
}

TEST(UnitListTest, UnitsOutsideTheListShowTheFirstEntry) {
  EXPECT_EQ(UnitList::IndexOf(DGUnit_IN), 5);
  EXPECT_EQ(UnitList::IndexOf(DGUnit_YD), 7);
  // Points have no entry of their own and share index 0, so the index alone cannot tell that the
  // page was in points.
  EXPECT_EQ(UnitList::IndexOf(DGUnit_PT), 0);
  EXPECT_EQ(UnitList::UnitAt(-1), DGUnit_MM);
  EXPECT_EQ(UnitList::UnitAt(8), DGUnit_MM);
  EXPECT_EQ(UnitList::UnitAt(3), DGUnit_MI);
}

TEST_F(PageSetupValuesTest, APredefinedPaperShowsItsSizeInThePageUnit) {
  page->SetPreDefinedPaper(kPaperA4);
  page->SetPageUnit(DGUnit_MM, true);
  const PaperPageValues shown = PaperPageValues::Shown(*page, Config());
  EXPECT_EQ(shown.mode, PaperPageValues::kPredefinedPaper);
  EXPECT_EQ(shown.paperRow, kPaperA4);
  EXPECT_EQ(shown.unit, DGUnit_MM);
  EXPECT_FLOAT_EQ(shown.width, 210);
  EXPECT_FLOAT_EQ(shown.height, 297);
  EXPECT_FALSE(shown.landscape);
}

TEST_F(PageSetupValuesTest, ACustomPageShowsCustomModeOnTheSettingsPaper) {
  page->SetPageUnit(DGUnit_MM, true);
  ASSERT_TRUE(page->SetCustomPageSize(297, 210));
  Config settings;
  // A custom page has no paper row of its own, so the row shown comes from the settings, while the
  // orientation comes from the sides: 297 is wider than 210.
  settings.PaperSizeIndex = 7;
  const PaperPageValues shown = PaperPageValues::Shown(*page, settings);
  EXPECT_EQ(shown.mode, PaperPageValues::kCustomSize);
  EXPECT_EQ(shown.paperRow, 7);
  EXPECT_TRUE(shown.landscape);
  EXPECT_FLOAT_EQ(shown.width, 297);
  EXPECT_FLOAT_EQ(shown.height, 210);
}

TEST_F(PageSetupValuesTest, TypedSidesAreBoundedAndChooseTheOrientation) {
  PaperPageValues values;
  values.mode = PaperPageValues::kCustomSize;
  values.width = 100;
  values.height = 200;
  // Sides are held between 1 and 20000, and text without a usable number gives 1. Landscape needs
  // the width to be greater than the height: 300 by 200 is landscape, the square 200 by 200 is
  // not, and a height of 1 beside a width of 200 is.
  const struct {
    bool width;
    const wchar_t* text;
    float side;
    bool landscape;
  } cases[] = {
      {true, L"300", 300, true}, {true, L"200", 200, false},      {true, L"", 1, false},
      {true, L"abc", 1, false},  {true, L"-50", 1, false},        {true, L"99999999", 20000, true},
      {false, L"nan", 1, true},  {false, L"25000", 20000, false}, {false, L"0.5", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text);
    // Both sides start again from 200, so no case depends on the one before it.
    values.width = values.height = 200;
    c.width ? values.TypeWidth(c.text) : values.TypeHeight(c.text);
    EXPECT_FLOAT_EQ(c.width ? values.width : values.height, c.side);
    EXPECT_EQ(values.landscape, c.landscape);
  }
}

TEST_F(PageSetupValuesTest, UnitsConvertTheCustomSizeAndOrientationsSwapIt) {
  PaperPageValues values;
  values.mode = PaperPageValues::kCustomSize;
  values.width = 240;
  values.height = 120;
  // The values start in millimetres, so 240 / 24 gives 10 and 120 / 24 gives 5.
  values.ChooseUnit(DGUnit_IN);
  EXPECT_FLOAT_EQ(values.width, 10) << "24 millimetres make a drawing inch";
  EXPECT_FLOAT_EQ(values.height, 5);
  values.width = 100;
  values.height = 200;
  values.ChooseLandscape();
  EXPECT_FLOAT_EQ(values.width, 200);
  EXPECT_FLOAT_EQ(values.height, 100);
  values.ChoosePortrait();
  EXPECT_FLOAT_EQ(values.width, 100);
  values.mode = PaperPageValues::kPredefinedPaper;
  values.ChooseLandscape();
  EXPECT_FLOAT_EQ(values.width, 100) << "only a custom size turns";
  values.ChoosePaper(12);
  EXPECT_EQ(values.mode, PaperPageValues::kPredefinedPaper);
}

TEST_F(PageSetupValuesTest, A4LandscapeIsOneStepBackToTheSavedDocument) {
  ExpectUndoneToSaved([&] {
    PaperPageValues values = PaperPageValues::Shown(*page, Config());
    values.ChoosePaper(kPaperA4);
    values.ChooseLandscape();
    values.Apply(document, *page, view);
  });
  // The redone state.
  EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4);
  // The fixture's page was in inches; taking A4 has moved it to millimetres.
  EXPECT_EQ(page->GetPageUnit(), DGUnit_MM);
  // The page measures in pixels, 4 to the millimetre, so A4 landscape is 1188 by 840.
  EXPECT_FLOAT_EQ(page->GetWidth(), 297 * 4);
  EXPECT_FLOAT_EQ(page->GetHeight(), 210 * 4);
  EXPECT_FALSE(document.GetPrintInfo().m_portrait);
}

// Turning an A4 landscape page to portrait gives A4 portrait, with or
// without a drawing that reaches beyond the narrower page, also in a
// document that grows its pages to take in the drawing.
TEST_F(PageSetupValuesTest, PortraitTurnsAnA4LandscapePageUpright) {
  document.GetDocConfig().AutoPageSize = true;
  for (const bool withDrawing : {false, true}) {
    SCOPED_TRACE(withDrawing ? "with a drawing" : "empty");
    // The first round leaves the page upright, so each round lays it down again.
    page->SetPreDefinedPaper(kPaperA4);
    page->SetPageUnit(DGUnit_MM, true);
    page->SetPortrait(false);
    if (withDrawing) {
      auto* box = new DGRect;
      page->GetActiveLayer()->AppendChild(box, true);
      // The box ends at 1100, inside the landscape width of 1188 but beyond the portrait width of
      // 840.
      box->SetRectSize({900, 100}, {1100, 300});
    }
    PaperPageValues values = PaperPageValues::Shown(*page, Config());
    ASSERT_EQ(values.mode, PaperPageValues::kPredefinedPaper);
    ASSERT_TRUE(values.landscape);
    values.ChoosePortrait();
    values.Apply(document, *page, view);
    EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4);
    EXPECT_FLOAT_EQ(page->GetWidth(), 210 * 4);
    EXPECT_FLOAT_EQ(page->GetHeight(), 297 * 4);
    EXPECT_TRUE(document.GetPrintInfo().m_portrait);
  }
}

TEST_F(PageSetupValuesTest, TheCustomSizeAndThePrinterPaperApply) {
  PaperPageValues values = PaperPageValues::Shown(*page, Config());
  // Setting the fields directly skips what the Choose and Type methods adjust, so the orientation
  // is set here to agree with 100 by 50.
  values.mode = PaperPageValues::kCustomSize;
  values.unit = DGUnit_MM;
  values.width = 100;
  values.height = 50;
  values.landscape = true;
  values.Apply(document, *page, view);
  EXPECT_EQ(page->GetPreDefinedPaper(), DGPage::kCustomPaper);
  EXPECT_FLOAT_EQ(page->GetWidth(), 400);
  EXPECT_FLOAT_EQ(page->GetHeight(), 200);
  // Without a printer the printer's paper is A4 landscape.
  Platform::SetDefaultPrinter(std::nullopt);
  values.mode = PaperPageValues::kPrinterPaper;
  // Asks for portrait on purpose: the page still comes out wider than high, so the printer's
  // orientation wins over this flag.
  values.landscape = false;
  values.Apply(document, *page, view);
  EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4);
  EXPECT_GT(page->GetWidth(), page->GetHeight());
  // A printer paper the table does not know leaves the paper.
  Platform::SetDefaultPrinter(Platform::DefaultPrinterInfo{Platform::PrinterPaperSettings{999, 1, true}});
  values.landscape = true;
  values.Apply(document, *page, view);
  EXPECT_EQ(page->GetPreDefinedPaper(), kPaperA4);
  // The default printer is not part of the fixture, so it is put back for the tests that run after
  // this one.
  Platform::SetDefaultPrinter(std::nullopt);
}

TEST(RulerGridValuesTest, UnitsChooseTheirSubdivisionsAndTypedCountsAreBounded) {
  RulerGridValues values;
  const struct {
    int unit;
    int subdivisions;
  } units[] = {{DGUnit_IN, 4}, {DGUnit_FT, 4}, {DGUnit_YD, 4},  {DGUnit_CM, 2},
               {DGUnit_MM, 2}, {DGUnit_KM, 2}, {DGUnit_PT, 10}, {DGUnit_PIXEL, 10}};
  for (const auto& c : units) {
    values.ChooseUnit(c.unit);
    EXPECT_EQ(values.subdivisions, c.subdivisions) << c.unit;
  }
  // Counts are held between 1 and 12. Text without a number gives 1, "7.9" loses its fraction, and
  // a number too large for an int ends at 12 rather than wrapping round.
  const struct {
    const wchar_t* text;
    int subdivisions;
  } typed[] = {{L"0", 1},
               {L"1", 1},
               {L"11", 11},
               {L"12", 12},
               {L"20", 12},
               {L"500", 12},
               {L"", 1},
               {L"x", 1},
               {L"-3", 1},
               {L"7.9", 7},
               {L"99999999999999", 12}};
  for (const auto& c : typed) {
    values.TypeSubdivisions(c.text);
    EXPECT_EQ(values.subdivisions, c.subdivisions) << c.text;
  }
}

TEST(RulerGridValuesTest, StylesShowTheirEntryAndUnusableSpacesAreRefused) {
  EXPECT_EQ(RulerGridValues::StyleEntry(1), 0);
  EXPECT_EQ(RulerGridValues::StyleEntry(3), 1);
  // Style 5 only borrows entry 2, which stands for style 10, so writing the shown entry back would
  // change the style.
  EXPECT_EQ(RulerGridValues::StyleEntry(5), 2);
  EXPECT_EQ(RulerGridValues::StyleEntry(10), 2);
  RulerGridValues values;
  values.style = 5;
  values.ChooseStyleEntry(-1);
  EXPECT_EQ(values.style, 5) << "no choice keeps a style the list has no entry for";
  values.ChooseStyleEntry(2);
  EXPECT_EQ(values.style, 10);
  values.space = 2;
  // Refused text leaves the earlier space of 2 standing, unlike a typed subdivision count, which
  // falls to 1.
  for (const wchar_t* refused : {L"", L"0", L"abc", L"-1", L"0.0"}) {
    values.TypeSpace(refused);
    EXPECT_FLOAT_EQ(values.space, 2) << refused;
  }
  values.TypeSpace(L"2.5 cm");
  EXPECT_FLOAT_EQ(values.space, 2.5f);
  values.TypeSpace(std::wstring(60, L'9'));
  EXPECT_FLOAT_EQ(values.space, RulerGridValues::kLargestSpace);
}

TEST_F(PageSetupValuesTest, TheGridIsOneStepBackToTheSavedDocument) {
  ExpectUndoneToSaved([&] {
    RulerGridValues values = RulerGridValues::Shown(document, *page);
    values.ChooseUnit(DGUnit_CM);
    values.ChooseStyleEntry(0);
    values.color = 0xFF102030;
    values.TypeSpace(L"3");
    // Both flags are flipped rather than set, so they change whatever the page started with.
    values.showGrid = !values.showGrid;
    values.showRuler = !values.showRuler;
    values.Apply(document, *page, &view);
  });
  EXPECT_EQ(page->GetPageUnit(), DGUnit_CM);
  EXPECT_EQ(page->GetGridStyle(), 1);
  EXPECT_EQ(page->GetGridColor(), 0xFF102030u);
  EXPECT_FLOAT_EQ(page->GetGridSpace(), 3);
  // No count was typed; the 2 comes from choosing centimetres.
  EXPECT_EQ(page->GetGridSubdivisions(), 2);
}

TEST_F(PageSetupValuesTest, MarginsAreTakenBelowAFifthOfTheSmallestPage) {
  page->SetPageUnit(DGUnit_MM, true);
  ASSERT_TRUE(page->SetCustomPageSize(200, 300));  // 800 pixels wide
  DGPage* narrow = document.AppendPage(L"Page-2");
  narrow->SetPageUnit(DGUnit_MM, true);
  ASSERT_TRUE(narrow->SetCustomPageSize(100, 300));  // 400 pixels wide
  PageMarginValues values = PageMarginValues::Shown(document.GetDocConfig());
  values.left = 19;   // 76 pixels, below 0.2 x 400
  values.right = 20;  // 80 pixels, not below
  values.top = -1;
  values.bottom = 1e30f;
  ASSERT_TRUE(values.Apply(document));
  // A reference, so the checks after the second Apply see the new settings too.
  const DocConfig& settings = document.GetDocConfig();
  EXPECT_FLOAT_EQ(settings.PageMarginLeft, 19);
  // Each margin is judged alone: the three refused ones keep their earlier 5 while the left one is
  // taken, and Apply still returns true.
  EXPECT_FLOAT_EQ(settings.PageMarginRight, 5);
  EXPECT_FLOAT_EQ(settings.PageMarginTop, 5);
  EXPECT_FLOAT_EQ(settings.PageMarginBottom, 5);
  // A new unit reads the kept numbers in it.
  values = PageMarginValues::Shown(settings);
  values.unit = DGUnit_CM;
  ASSERT_TRUE(values.Apply(document));
  EXPECT_EQ(settings.PageMarginUnit, static_cast<unsigned>(DGUnit_CM));
  // The number is not converted, or 5 millimetres would have become 0.5.
  EXPECT_FLOAT_EQ(settings.PageMarginTop, 5);
  DGDocument empty;
  EXPECT_FALSE(values.Apply(empty)) << "no active page, no change";
}

}  // namespace
