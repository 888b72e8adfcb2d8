// The exporter's options and rounding, the package folder and its fixed
// parts, slide numbering, the options of which pages become slides, and
// the failures Export reports.

#include "interchange/office/tests/PPTExportFixture.h"
#include "model/document/page/DGPage.h"
#include "platform/testing/FileSizeLimit.h"

namespace {

using namespace ppt_test;

// Exercises the presentation export from rounding and options on a bare exporter up to whole
// packages written from a small document. The package tests set up pages, call Export directly or
// through WritePackage, look for exact fragments in the resulting parts, and call RemoveTempFiles
// last because it deletes the folder named by m_strRootDir. Slide file names, content types,
// relationship ids and the slide list have to agree with one another, so one test checks them
// together. A write that fails shows up as a false result from Export.
TEST(PPTExportRounding, HalvesGoAwayFromZero) {
  // The halves tell this rule from rounding to even, which would turn 2.5 into 2.
  const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -3}, {-0.4, 0}, {0.49, 0}, {1234.5, 1235}, {-7.5, -8}};
  for (const auto& [x, rounded] : cases) EXPECT_EQ(PPTExport::RoundHalfAway(x), rounded) << x;
  // Rounding -0.4 may give a zero with a minus sign, which compares equal to 0; as an integer it
  // has to be a plain 0.
  EXPECT_EQ(static_cast<int>(PPTExport::RoundHalfAway(-0.4)), 0);
}

struct ScaleCase {
  float scale;
  int emuPerPixel;
  int fontScale;
};

// Makes the exporter's inner factors readable for the tests and adds no state of its own.
class OptionsPPTExport : public PPTExport {
 public:
  using PPTExport::PPTExport;
  int Emu() const { return m_nEmuPerPixel; }
  int Font() const { return m_nFontScale; }
  int LineEmu() const { return m_nLineEmuPerPixel; }
  bool ActiveOnly() const { return m_bActivePageOnly; }
};

// The scale is rounded to a whole percent first: 1.234 gives font scale 123 and 123 × 100 = 12300
// EMU, not 12340. That is why 0.004, which rounds to 0 percent, is refused like zero, negative,
// NaN and huge scales. A refused scale keeps the default 76 percent, while the active page option
// still takes effect.
TEST(PPTExportOptions, TheScaleSetsTheEmuFontAndLineFactorsAndBadScalesKeepThem) {
  const ScaleCase cases[] = {{0.5f, 5000, 50}, {0.76f, 7600, 76},  {1.234f, 12300, 123},
                             {0.0f, 7600, 76}, {-1.0f, 7600, 76},  {2.5f, 25000, 250},
                             {NAN, 7600, 76},  {0.004f, 7600, 76}, {1e9f, 7600, 76}};
  for (const ScaleCase& c : cases) {
    // A new exporter per case ensures that a kept factor is the default and not the result of the
    // case before.
    OptionsPPTExport exporter(nullptr);
    exporter.SetOptions(c.scale, false, true, true);
    EXPECT_EQ(exporter.Emu(), c.emuPerPixel) << c.scale;
    EXPECT_EQ(exporter.Font(), c.fontScale) << c.scale;
    EXPECT_EQ(exporter.LineEmu(), c.emuPerPixel) << c.scale;
    EXPECT_TRUE(exporter.ActiveOnly());
  }
}

TEST(PPTExportOptions, GetOptionsGivesScaleGroupingAndBackgroundBack) {
  PPTExport exporter(nullptr);
  exporter.SetOptions(0.8f, false, true, true);
  // The variables start out different from the expected answers, so one that is not filled in
  // fails the test.
  float scale = 0;
  bool asGroup = true, background = false;
  exporter.GetOptions(scale, asGroup, background);
  EXPECT_FLOAT_EQ(scale, 0.8f);
  EXPECT_FALSE(asGroup);
  EXPECT_TRUE(background);
}

class PPTPackage : public PPTExportTest {
 protected:
  // Three pages named One, Two, Three, each with a box.
  void ThreePages() {
    Box(page, 10, 10, 50, 30);
    Box(document.AppendPage(L"Two"), 10, 10, 50, 30);
    Box(document.AppendPage(L"Three"), 10, 10, 50, 30);
  }
};

TEST_F(PPTPackage, ThreePagesAreThreeSlidesListedEverywhereInOrder) {
  ThreePages();
  PPTExport exporter(&document);
  WritePackage(exporter, "three");
  const std::string types = Part(exporter, "[Content_Types].xml");
  const size_t master = types.find("/ppt/slideMasters/slideMaster1.xml");
  const size_t slide1 = types.find("PartName=\"/ppt/slides/slide1.xml\"");
  const size_t slide3 = types.find("PartName=\"/ppt/slides/slide3.xml\"");
  const size_t presProps = types.find("/ppt/presProps.xml");
  // A missing master or slide is npos, the largest size_t, and fails its comparison too.
  EXPECT_LT(master, slide1);
  EXPECT_LT(slide1, slide3);
  EXPECT_LT(slide3, presProps);
  EXPECT_EQ(types.find("slide4.xml"), std::string::npos);
  EXPECT_NE(types.find("<Override PartName=\"/ppt/slides/slide2.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.presentationml.slide+xml\"/>"),
            std::string::npos);

  const std::string relationships = Part(exporter, "ppt/_rels/presentation.xml.rels");
  // Slide k has relationship rId(k + 5), so slide 1 is rId6; the slide list checked below must use
  // the same ids.
  for (int k = 1; k <= 3; ++k)
    EXPECT_NE(relationships.find("<Relationship Id=\"rId" + std::to_string(k + 5) +
                                 "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                                 "slide\" Target=\"slides/slide" +
                                 std::to_string(k) + ".xml\"/>"),
              std::string::npos)
        << relationships;
  const std::string presentation = Part(exporter, "ppt/presentation.xml");
  // Slide ids start at 256, the lowest value the format allows, and rise by one per slide.
  EXPECT_NE(presentation.find("<p:sldIdLst>\n\t\t<p:sldId id=\"256\" r:id=\"rId6\"/>\n\t\t<p:sldId id=\"257\" "
                              "r:id=\"rId7\"/>\n\t\t<p:sldId id=\"258\" r:id=\"rId8\"/>\n\t</p:sldIdLst>"),
            std::string::npos)
      << presentation;
  EXPECT_NE(presentation.find("<a:lvl1pPr marL=\"0\" algn=\"l\""), std::string::npos);
  // Level nine lies eight steps of 457200 EMU, half an inch, from the zero of level one.
  EXPECT_NE(presentation.find("<a:lvl9pPr marL=\"3657600\" algn=\"l\""), std::string::npos);
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Slides>3</Slides>"), std::string::npos);
  // Relationship ids start over in a slide's own part, where rId1 is the layout.
  for (int k = 1; k <= 3; ++k) {
    const std::string slideRels = Part(exporter, "ppt/slides/_rels/slide" + std::to_string(k) + ".xml.rels");
    EXPECT_NE(slideRels.find("<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                             "2006/relationships/slideLayout\" Target=\"../slideLayouts/slideLayout1.xml\"/>"),
              std::string::npos)
        << slideRels;
  }
  exporter.RemoveTempFiles();
  EXPECT_FALSE(fs::exists(Platform::PathFromWide(exporter.m_strRootDir)));
}

TEST_F(PPTPackage, ADocumentWithoutPagesIsAnEmptyPresentationWithoutThumbnail) {
  // The fixture's document has a single page, so this leaves none. The slide list must still be
  // written, as an empty element.
  document.RemovePage(0);
  ASSERT_EQ(document.GetPagesCount(), 0);
  PPTExport exporter(&document);
  WritePackage(exporter, "empty");
  EXPECT_NE(Part(exporter, "ppt/presentation.xml").find("<p:sldIdLst/>"), std::string::npos);
  EXPECT_EQ(Part(exporter, "[Content_Types].xml").find("/ppt/slides/"), std::string::npos);
  EXPECT_EQ(Part(exporter, "ppt/_rels/presentation.xml.rels").find("rId6"), std::string::npos);
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Slides>0</Slides>"), std::string::npos);
  // No page, no thumbnail, and no relationship naming one.
  EXPECT_EQ(Part(exporter, "_rels/.rels").find("thumbnail"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(PPTPackage, APageOfTheDocumentHasAThumbnailNamedByThePackage) {
  Box(page, 10, 10, 50, 30);
  PPTExport exporter(&document);
  WritePackage(exporter, "thumbnail");
  const std::string rels = Part(exporter, "_rels/.rels");
  EXPECT_NE(rels.find("<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/"
                      "relationships/metadata/thumbnail\" Target=\"docProps/thumbnail.jpeg\"/>"),
            std::string::npos)
      << rels;
  exporter.RemoveTempFiles();
}

TEST_F(PPTPackage, OnlyTheActivePageIsSlideOneWhateverItsIndex) {
  ThreePages();
  // Index 1 is page Two, yet its file must be slide1.xml, because slide numbers count the pages
  // written and not their place in the document.
  document.SetActivePageIndex(1);
  PPTExport exporter(&document);
  exporter.SetOptions(0.76f, true, true, true);
  WritePackage(exporter, "active");
  EXPECT_TRUE(fs::exists(Platform::PathFromWide(exporter.m_strRootDir) / "ppt/slides/slide1.xml"));
  EXPECT_FALSE(fs::exists(Platform::PathFromWide(exporter.m_strRootDir) / "ppt/slides/slide2.xml"));
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Slides>1</Slides>"), std::string::npos);
  const std::string slide = Part(exporter, "ppt/slides/slide1.xml");
  EXPECT_NE(slide.find("name=\"Two\""), std::string::npos) << slide;
  exporter.RemoveTempFiles();
}

TEST_F(PPTPackage, ShapeIdsOfLaterSlidesContinueAfterTheEarlierOnes) {
  for (DGPage* target : {page, document.AppendPage(L"Two")}) {
    Box(target, 10, 10, 50, 30);
    Box(target, 100, 10, 50, 30);
  }
  OpenPPTExport exporter(&document);
  WritePackage(exporter, "ids");
  // currentMaxID is a static of DGPage and is read after the export. If it stands at 40, slide one
  // holds Group42 and slide two Group43; a count that started over on the second slide would not
  // reach 43.
  const std::string first = "Group" + std::to_string(DGPage::currentMaxID + 2);
  const std::string second = "Group" + std::to_string(DGPage::currentMaxID + 3);
  EXPECT_NE(Part(exporter, "ppt/slides/slide1.xml").find(first), std::string::npos);
  EXPECT_NE(Part(exporter, "ppt/slides/slide2.xml").find(second), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(PPTPackage, TwoExportsOfOneNameInOneSecondGetTwoFolders) {
  Box(page, 10, 10, 50, 30);
  // The first folder still exists when the second exporter chooses its own, so the same name
  // cannot be used again. Removing the first must leave the second's files alone.
  PPTExport first(&document), second(&document);
  ASSERT_TRUE(first.Export(L"testPPT"));
  ASSERT_TRUE(second.Export(L"testPPT"));
  EXPECT_NE(first.m_strRootDir, second.m_strRootDir);
  first.RemoveTempFiles();
  EXPECT_TRUE(fs::exists(Platform::PathFromWide(second.m_strRootDir) / "ppt/slides/slide1.xml"));
  second.RemoveTempFiles();
}

TEST_F(PPTPackage, APartThatCannotBeWrittenWholeFailsTheExport) {
  // Every fixed part and template is far below the limit; the slide that
  // names its page is above it, as on a disk that fills up.
  page->SetName8(std::string(20000, 'n'));
  PPTExport exporter(&document);
  {
    // The inner block limits the object's life to the Export call, so the cleanup runs after it is
    // gone. Cleanup is needed after a failure too, since some parts may already have been written.
    FileSizeLimit limit(16000);
    EXPECT_FALSE(exporter.Export(L"testPPT"));
  }
  exporter.RemoveTempFiles();
  PPTExport tight(&document);
  {
    FileSizeLimit limit(1000);
    EXPECT_FALSE(tight.Export(L"testPPT"));
  }
  tight.RemoveTempFiles();
}

}  // namespace
