// Documents a writer must survive: empty pages, coordinates that are huge
// or not numbers, items without size, texts XML cannot hold, thousands of
// nested groups and absurd options. Each gives a package that passes the
// strict check, never a crash or a malformed part.
#include <cmath>
#include <limits>
#include <regex>

#include "interchange/office/tests/HostileItems.h"
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/text/DGText.h"

namespace {

using namespace ppt_test;

// Each test fills the fixture's document with awkward content, runs a PPTExport over it and looks
// at the XML that comes out. Most go through ExportedSlide, which writes the package, keeps the
// first slide as a string and removes the temporary folder, so the checks work on text alone.
// PlacesAreWholeNumbers then scans that text for placing attributes, while other tests search for
// a name or count elements.
class PPTBadInput : public PPTExportTest {
 protected:
  // The package written and checked; its first slide.
  std::string ExportedSlide(PPTExport& exporter, const std::string& name) {
    WritePackage(exporter, name);
    // Read before RemoveTempFiles, which deletes the folder the part lies in.
    std::string slide = Part(exporter, "ppt/slides/slide1.xml");
    exporter.RemoveTempFiles();
    return slide;
  }

  // Every number of every placing attribute is a whole number (the sites'
  // positions name their guides).
  static ::testing::AssertionResult PlacesAreWholeNumbers(const std::string& slide) {
    // The leading blank makes the whole attribute name match, so idx="1" is not taken for x. Group
    // 2 is the value: "-5400000" passes, while "nan", "1e+30" and an empty value fail. A slide
    // without such attributes passes too.
    const std::regex place(" (x|y|cx|cy|rot)=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(slide.begin(), slide.end(), place); it != std::sregex_iterator(); ++it)
      if (!(*it)[2].str().starts_with("connsite") && !std::regex_match((*it)[2].str(), std::regex("-?[0-9]+")))
        return ::testing::AssertionFailure() << it->str();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(PPTBadInput, EmptyPagesAreEmptySlides) {
  // The fixture's document already has one page, so this makes two slides.
  document.AppendPage(L"");
  PPTExport exporter(&document);
  WritePackage(exporter, "empty-pages");
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Slides>2</Slides>"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(PPTBadInput, CoordinatesThatAreHugeOrNoNumbersStillGiveWholeNumbers) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  DGRect& lost = Box(page, 10, 10, 50, 50);
  lost.GetDGParentPin().SetResultPointF({kNaN, kInf});
  lost.GetDGAngle().SetResultFloat(kNaN);
  DGRect& far = Box(page, 10, 10, 50, 50);
  // Far beyond any 64-bit integer; converting such a float, or a NaN, straight to an integer is
  // undefined in C++, so the writer has to bound it first.
  far.GetDGParentPin().SetResultPointF({1e30f, -1e30f});
  far.GetDGWidth().SetResultFloat(-1e35f);
  far.GetDGAngle().SetResultFloat(1e20f);
  far.SetFlipX(true);
  DGRect& pointed = Box(page, 10, 10, 50, 50);
  auto point = std::make_unique<DGCPoint>();
  point->Position.SetResultPointF({kNaN, 1e38f});
  pointed.GetCPointsSheet().AppendCPoint(std::move(point));
  PPTExport exporter(&document);
  EXPECT_TRUE(PlacesAreWholeNumbers(ExportedSlide(exporter, "huge")));
}

TEST_F(PPTBadInput, ItemsWithoutSizeAreWritten) {
  DGRect& dot = Box(page, 10, 10, 0, 0);
  dot.GetMiscSheet().AddMiscFlag(DGMiscSheet::kFillAsWhole);
  Line(30, 30, 30, 30);
  DGRect& flat = Box(page, 50, 50, 100, 0);
  flat.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"flat");
  PPTExport exporter(&document);
  EXPECT_TRUE(PlacesAreWholeNumbers(ExportedSlide(exporter, "no-size")));
}

TEST_F(PPTBadInput, TextsXmlCannotHoldAreMadeFitForIt) {
  // The length is given as 8 bytes; the last, 0xC3, opens a two-byte UTF-8 sequence that never
  // ends. In the slide both control characters are gone and that byte has become U+FFFD (EF BF
  // BD).
  page->SetName8(std::string("Page\x01\x02 \xC3", 8));
  DGRect& box = Box(page, 10, 10, 50, 50);
  office_test::MakeTextsHostile(box);
  PPTExport exporter(&document);
  const std::string slide = ExportedSlide(exporter, "characters");
  EXPECT_NE(slide.find("<p:cNvPr name=\"Page \xEF\xBF\xBD\""), std::string::npos) << slide;
}

TEST_F(PPTBadInput, ThousandsOfNestedGroupsAreWrittenWithoutDeepRecursion) {
  office_test::NestInGroups(*page, &Box(page, 10, 20, 40, 30), 3000);
  PPTExport exporter(&document);
  const std::string slide = ExportedSlide(exporter, "nested");
  // Of the 3000 groups 64 are written, yet the box inside the innermost one still appears, once.
  EXPECT_EQ(Occurrences(slide, "<p:grpSp>"), 64u);
  EXPECT_EQ(Occurrences(slide, "<p:sp>"), 1u);
}

TEST_F(PPTBadInput, AbsurdScalesGiveValidPackages) {
  Box(page, 10, 10, 50, 50);
  Box(page, 100, 10, 50, 50);
  for (const float scale : {0.0f, -1.0f, 2.5f, 0.004f, 1e9f}) {
    // A new exporter for each scale, so no options or folder carry over.
    PPTExport exporter(&document);
    exporter.SetOptions(scale, true, true, false);
    EXPECT_TRUE(PlacesAreWholeNumbers(ExportedSlide(exporter, "scale"))) << scale;
  }
}

}  // namespace
