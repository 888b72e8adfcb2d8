// Documents the Word writer must survive: empty and colour-only pages,
// coordinates that are huge or not numbers, texts XML cannot hold,
// thousands of nested groups, pictures that do not decode and absurd
// scales. Each gives a package that passes the strict check, never a
// crash or a malformed part.
#include <cmath>
#include <limits>
#include <regex>

#include "interchange/office/tests/HostileItems.h"
#include "interchange/office/tests/WordExportFixture.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/text/DGText.h"

namespace {

using namespace word_test;

class WordBadInput : public WordExportTest {
 protected:
  // The package written and checked; its main document part.
  std::string ExportedDocument(WordExport& exporter, const std::string& name) {
    WritePackage(exporter, name);
    std::string written = Part(exporter, "word/document.xml");
    exporter.RemoveTempFiles();
    return written;
  }

  // Every placing number of the document is a whole number (connection
  // sites name their guides).
  static ::testing::AssertionResult PlacesAreWholeNumbers(const std::string& written) {
    const std::regex place("( (x|y|cx|cy|rot)=\"([^\"]*)\")|(<wp:posOffset>([^<]*)<)");
    for (auto it = std::sregex_iterator(written.begin(), written.end(), place); it != std::sregex_iterator(); ++it) {
      const std::string value = (*it)[3].matched ? (*it)[3].str() : (*it)[5].str();
      if (!value.starts_with("connsite") && !std::regex_match(value, std::regex("-?[0-9]+")))
        return ::testing::AssertionFailure() << it->str();
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(WordBadInput, EmptyAndColourOnlyPagesGiveValidPackages) {
  document.AppendPage(L"");
  document.AppendPage(L"Coloured")->SetPageBackColor(0xFF3060A0);
  WordExport exporter(&document);
  const std::string written = ExportedDocument(exporter, "empty-pages");
  EXPECT_EQ(Occurrences(written, "w:bookmarkStart"), 3u);
  // A page that draws nothing has no picture for readers without groups.
  EXPECT_EQ(written.find("mc:Fallback"), std::string::npos);
}

TEST_F(WordBadInput, CoordinatesThatAreHugeOrNoNumbersStillGiveWholeNumbers) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  DGRect& lost = Box(page, 10, 10, 50, 50);
  lost.GetDGParentPin().SetResultPointF({kNaN, kInf});
  lost.GetDGLocalPin().SetResultPointF({0, 0});
  lost.GetDGAngle().SetResultFloat(kNaN);
  DGRect& far = Box(page, 10, 10, 50, 50);
  far.GetDGParentPin().SetResultPointF({1e30f, -1e30f});
  far.GetDGWidth().SetResultFloat(-1e35f);
  far.GetDGAngle().SetResultFloat(1e20f);
  for (const bool asGroup : {true, false}) {
    WordExport exporter(&document);
    exporter.SetOptions(0.6f, asGroup, false, false);
    EXPECT_TRUE(PlacesAreWholeNumbers(ExportedDocument(exporter, "huge"))) << asGroup;
  }
}

TEST_F(WordBadInput, TextsXmlCannotHoldAreMadeFitForIt) {
  page->SetName8(std::string("Page\x01\x02 \xC3", 8));
  DGRect& box = Box(page, 10, 10, 50, 50);
  office_test::MakeTextsHostile(box);
  Box(page, 100, 10, 50, 50);
  WordExport exporter(&document);
  const std::string written = ExportedDocument(exporter, "characters");
  EXPECT_NE(written.find("name=\"Page \xEF\xBF\xBD\""), std::string::npos) << written;
}

TEST_F(WordBadInput, ThousandsOfNestedGroupsAreWrittenWithoutDeepRecursion) {
  office_test::NestInGroups(*page, &Box(page, 10, 20, 40, 30), 3000);
  WordExport exporter(&document);
  const std::string written = ExportedDocument(exporter, "nested");
  // The group anchored alone, then nested group shapes to the depth limit.
  EXPECT_EQ(Occurrences(written, "<wpg:wgp>"), 1u);
  EXPECT_EQ(Occurrences(written, "<wpg:grpSp>"), 63u);
  EXPECT_EQ(Occurrences(written, "<wps:wsp>"), 1u);
}

TEST_F(WordBadInput, APictureThatDoesNotDecodeIsLeftOutAndNamesNoMedia) {
  auto* empty = new DGImage;
  page->GetActiveLayer()->AppendChild(empty, true);
  Place(*empty, 10, 10, 40, 30);
  Box(page, 100, 10, 50, 50);
  WordExport exporter(&document);
  const std::string written = ExportedDocument(exporter, "no-picture");
  EXPECT_EQ(written.find("pic:pic"), std::string::npos);
}

TEST_F(WordBadInput, AbsurdScalesGiveValidPackages) {
  Box(page, 10, 10, 50, 50);
  Box(page, 100, 10, 50, 50);
  for (const float scale : {0.0f, -1.0f, 2.5f, 0.004f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
    WordExport exporter(&document);
    exporter.SetOptions(scale, true, true, false);
    EXPECT_TRUE(PlacesAreWholeNumbers(ExportedDocument(exporter, "scale"))) << scale;
  }
}

}  // namespace
