// The Word exporter's options, the package folder with its fixed and
// template parts, the document body with its page breaks and section, and
// the failures Export reports.
#include <cmath>
#include <regex>

#include "interchange/office/tests/WordExportFixture.h"
#include "model/document/page/DGPage.h"
#include "platform/core/LoginName.h"
#include "platform/testing/FileSizeLimit.h"

namespace {

using namespace word_test;

// Checks the Word exporter's option factors and the package folder it leaves on disk. The option
// tests need no document; the package tests export the fixture's document, mostly through
// WritePackage, which also zips and checks the result, and then compare parts read back from the
// folder. Body and Compact reprint a part on one line, so the expected constants hold no white
// space between elements, while Part gives the text as written. Reading has to come before
// RemoveTempFiles, which deletes the folder.
struct WordScaleCase {
  float scale;
  int emuPerPixel;
  float fontScale;
  float twipsPerPixel;
};

TEST(WordExportOptions, TheScaleSetsEveryFactorAndBadScalesKeepThem) {
  // A good scale is multiplied by 10000 for EMU, by 2 for fonts and by 15 for twips: 0.5 gives
  // 5000, 1.0 and 7.5. EMU come in whole hundreds, so 1.234 gives 12300 and not 12340, while the
  // other two factors stay at 2.468 and 18.51. The bad rows expect the factors of 0.6, the scale
  // an exporter starts with. 0.004 is among them although it is positive; it would come to 40 EMU,
  // less than one hundred.
  const WordScaleCase cases[] = {{0.5f, 5000, 1.0f, 7.5f},   {0.6f, 6000, 1.2f, 9.0f},  {1.234f, 12300, 2.468f, 18.51f},
                                 {0.0f, 6000, 1.2f, 9.0f},   {-1.0f, 6000, 1.2f, 9.0f}, {NAN, 6000, 1.2f, 9.0f},
                                 {0.004f, 6000, 1.2f, 9.0f}, {1e9f, 6000, 1.2f, 9.0f}};
  for (const WordScaleCase& c : cases) {
    // A new exporter for each row keeps a refused scale from showing the factors of the row before
    // it.
    OpenWordExport exporter(nullptr);
    exporter.SetOptions(c.scale, false, true, true);
    EXPECT_EQ(exporter.m_nEmuPerPixel, c.emuPerPixel) << c.scale;
    EXPECT_EQ(exporter.m_nLineEmuPerPixel, c.emuPerPixel) << c.scale;
    EXPECT_FLOAT_EQ(exporter.m_fFontScale, c.fontScale) << c.scale;
    EXPECT_FLOAT_EQ(exporter.m_fTwipsPerPixel, c.twipsPerPixel) << c.scale;
    // A refused scale does not refuse the rest of the call: the active page flag is set in the bad
    // rows too.
    EXPECT_TRUE(exporter.m_bActivePageOnly);
  }
}

TEST(WordExportOptions, GetOptionsGivesScaleGroupingAndBackgroundBack) {
  WordExport exporter(nullptr);
  float scale = 0;
  // Each variable starts with a value other than the default it should receive, so a GetOptions
  // that left one untouched would fail the test.
  bool asGroup = false, background = true;
  exporter.GetOptions(scale, asGroup, background);
  EXPECT_FLOAT_EQ(scale, 0.6f);
  EXPECT_TRUE(asGroup);
  EXPECT_FALSE(background);
  exporter.SetOptions(0.8f, false, true, true);
  exporter.GetOptions(scale, asGroup, background);
  EXPECT_FLOAT_EQ(scale, 0.8f);
  EXPECT_FALSE(asGroup);
  EXPECT_TRUE(background);
}

// The content types part in full. Default entries go by file extension and cover the pictures and
// relationship parts; an Override names one part and wins over the Default for xml. The text is
// compared whole, so the order of the entries counts here as well.
constexpr const char* kWordContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/><Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Default Extension=\"bmp\" ContentType=\"image/bmp\"/><Default Extension=\"gif\" ContentType=\"image/gif\"/>"
    "<Default Extension=\"tiff\" ContentType=\"image/tiff\"/><Default Extension=\"wmf\" ContentType=\"image/wmf\"/>"
    "<Default Extension=\"emf\" ContentType=\"image/emf\"/>"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/stylesWithEffects.xml\" ContentType=\"application/vnd.ms-word.stylesWithEffects+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "<Override PartName=\"/word/webSettings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml\"/>"
    "<Override PartName=\"/word/fontTable.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml\"/>"
    "<Override PartName=\"/word/theme/theme1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "<Override PartName=\"/docProps/app.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/></Types>";

// Sizes are in twips, twentieths of a point: 11906 by 16838 is an A4 page. The side margins of
// 1800 each leave a text column of 11906 - 3600 = 8306 twips.
constexpr const char* kWordSection =
    "<w:sectPr w:rsidR=\"00C22B24\" w:rsidRPr=\"00B87C61\" w:rsidSect=\"00C22B24\"><w:pgSz w:w=\"11906\" "
    "w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1800\" w:header=\"851\" "
    "w:footer=\"992\" w:gutter=\"0\"/><w:cols w:space=\"425\"/><w:docGrid w:type=\"lines\" "
    "w:linePitch=\"312\"/></w:sectPr>";

// A page break is a paragraph of its own. Its opening tag carries attributes, as that of a page
// paragraph does, so a search for the tag name with a blank after it counts both.
constexpr const char* kWordPageBreak =
    "<w:p w:rsidR=\"00356C5A\" w:rsidRDefault=\"00356C5A\"><w:pPr><w:widowControl/><w:jc w:val=\"left\"/></w:pPr>"
    "<w:r><w:br w:type=\"page\"/></w:r></w:p>";

// The page paragraph of an empty white page.
constexpr const char* kWordEmptyPage =
    "<w:p w:rsidR=\"00C22B24\" w:rsidRPr=\"00B87C61\" w:rsidRDefault=\"00B87C61\" w:rsidP=\"00B87C61\">"
    "<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"0\"/></w:p>";

class WordPackage : public WordExportTest {
 protected:
  // The fixture's document already has one page, so two more make three, the new ones at indexes 1
  // and 2.
  void ThreePages() {
    document.AppendPage(L"Two");
    document.AppendPage(L"Three");
  }
};

TEST_F(WordPackage, ADocumentWithoutPagesIsTheSectionAloneWithTheFixedParts) {
  document.RemovePage(0);
  ASSERT_EQ(document.GetPagesCount(), 0);
  WordExport exporter(&document);
  WritePackage(exporter, "empty");
  // The section stays even when there is no page to write, since it carries the paper size and
  // margins.
  EXPECT_EQ(Body(exporter), std::string("<w:body>") + kWordSection + "</w:body>");
  // Each prefix used in the part must be declared, and so must those listed in mc:Ignorable. A
  // reader that does not know w14 or wp14 may skip their markup; wpg and wps are not in that list.
  const std::string documentPart = Compact(exporter, "word/document.xml");
  EXPECT_EQ(
      documentPart.substr(0, documentPart.find("<w:body>")),
      "<w:document "
      "xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
      "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
      "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
      "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
      "xmlns:v=\"urn:schemas-microsoft-com:vml\" "
      "xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
      "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
      "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
      "xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
      "xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
      "xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
      "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 wp14\">");
  // With no pages the document part has just its fixed relationships, rId1 to rId6. Ids must be
  // unique within a relationships part, so links and pictures have to use others.
  const std::string relationships = Compact(exporter, "word/_rels/document.xml.rels");
  const std::string officeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  EXPECT_EQ(relationships,
            "<Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
                officeRel +
                "styles\" Target=\"styles.xml\"/><Relationship Id=\"rId2\" "
                "Type=\"http://schemas.microsoft.com/office/2007/relationships/stylesWithEffects\" "
                "Target=\"stylesWithEffects.xml\"/><Relationship Id=\"rId3\" Type=\"" +
                officeRel + "settings\" Target=\"settings.xml\"/><Relationship Id=\"rId4\" Type=\"" + officeRel +
                "webSettings\" Target=\"webSettings.xml\"/><Relationship Id=\"rId5\" Type=\"" + officeRel +
                "theme\" Target=\"theme/theme1.xml\"/><Relationship Id=\"rId6\" Type=\"" + officeRel +
                "fontTable\" Target=\"fontTable.xml\"/></Relationships>");
  EXPECT_EQ(Compact(exporter, "[Content_Types].xml"), std::string(kWordContentTypes));
  EXPECT_EQ(Compact(exporter, "_rels/.rels"),
            "<Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId3\" Type=\"" +
                officeRel +
                "extended-properties\" Target=\"docProps/app.xml\"/><Relationship Id=\"rId2\" "
                "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
                "Target=\"docProps/core.xml\"/><Relationship Id=\"rId1\" Type=\"" +
                officeRel + "officeDocument\" Target=\"word/document.xml\"/></Relationships>");
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Pages>0</Pages>"), std::string::npos);
  // The declaration is checked on the raw text, because Compact drops it when it parses and
  // reprints a part.
  for (const char* part : {"[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                           "word/document.xml", "word/_rels/document.xml.rels"})
    EXPECT_EQ(Part(exporter, part).rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n", 0), 0u)
        << part;
  // These parts are only required to be there with some content; their text is not compared.
  for (const char* part : {"word/fontTable.xml", "word/settings.xml", "word/styles.xml", "word/stylesWithEffects.xml",
                           "word/theme/theme1.xml", "word/webSettings.xml"})
    EXPECT_FALSE(Part(exporter, part).empty()) << part;
  exporter.RemoveTempFiles();
  EXPECT_FALSE(fs::exists(Platform::PathFromWide(exporter.m_strRootDir)));
}

TEST_F(WordPackage, PagesAreParagraphsSeparatedByPageBreaks) {
  document.AppendPage(L"Two");
  WordExport exporter(&document);
  WritePackage(exporter, "two");
  // The break stands between the two pages and not after the last one, where it would add an empty
  // page before the section.
  EXPECT_EQ(Body(exporter),
            std::string("<w:body>") + kWordEmptyPage + kWordPageBreak + kWordEmptyPage + kWordSection + "</w:body>");
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Pages>2</Pages>"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(WordPackage, OnlyTheActivePageIsWrittenWithoutABreakWhilePagesCountsAll) {
  ThreePages();
  // The middle page is chosen, so a writer that took the first or the last page, or put a break
  // before or after this one, would be found out.
  document.SetActivePageIndex(1);
  Box(document.GetPageByIndex(1), 10, 10, 50, 30);
  WordExport exporter(&document);
  exporter.SetOptions(0.6f, true, false, true);
  WritePackage(exporter, "active");
  const std::string body = Body(exporter);
  // All three pages would give five such paragraphs, three for the pages and two for the breaks.
  // The blank in the search text keeps w:pPr and w:pgSz from being counted.
  EXPECT_EQ(Occurrences(body, "<w:p "), 1u) << body;
  EXPECT_EQ(body.find("w:br"), std::string::npos);
  // The page count in the properties is that of the document, not of the pages written.
  EXPECT_NE(Part(exporter, "docProps/app.xml").find("<Pages>3</Pages>"), std::string::npos);
  exporter.RemoveTempFiles();
}

// The properties every Office writer shares are checked with the others;
// the Word template lists them in this order and has no title.
TEST_F(WordPackage, TheCorePropertiesNameCreatorEditorAndFirstRevisionInOrderWithoutATitle) {
  WordExport exporter(&document);
  WritePackage(exporter, "core");
  const std::string core = Compact(exporter, "docProps/core.xml");
  // The writer puts this fallback, spelled just so, where the system gives no login name.
  const std::string user = Platform::LoginName().empty() ? "Unknow" : Platform::LoginName();
  // The creation time differs from run to run, so only its form is matched: digits, T, colons and
  // hyphens, closed by the Z of UTC.
  EXPECT_TRUE(std::regex_search(
      core, std::regex("<dc:creator>" + user + "</dc:creator><cp:lastModifiedBy>" + user +
                       "</cp:lastModifiedBy><cp:revision>1</cp:revision><dcterms:created xsi:type=\"dcterms:W3CDTF\">"
                       "[0-9T:-]+Z</dcterms:created>")))
      << core;
  EXPECT_EQ(core.find("dc:title"), std::string::npos);
  exporter.RemoveTempFiles();
}

TEST_F(WordPackage, ADocumentPartThatCannotBeWrittenWholeFailsTheExport) {
  // Every fixed part and template is far below the limit; the document
  // part that names the page is above it, as on a disk that fills up.
  Box(page, 10, 10, 50, 30);
  Box(page, 100, 10, 50, 30);
  // The name alone is longer than the limit of 16000 set below. It reaches the document part
  // because the page has boxes; the paragraph of an empty page does not carry the name.
  page->SetName8(std::string(20000, 'n'));
  WordExport exporter(&document);
  {
    // The block confines the limit to the export, so that the clean-up and the test's own output
    // run without it.
    FileSizeLimit limit(16000);
    EXPECT_FALSE(exporter.Export(L"testWord"));
  }
  // Export may fail with part of the package already on disk, so the folder is removed here too.
  exporter.RemoveTempFiles();
}

}  // namespace
