/*
 * Checks that a page's print set-up is written in a fixed element order, comes back unchanged, and
 * falls back to usable values when the text is bad. Records are saved into a rapidxml document and
 * parsed again, or parsed from short hand-written XML. The version passed to Parse selects the
 * layout: old files hold attributes, newer ones child elements.
 */
#include <string>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/document/page/PrintInfo.h"
#include "model/testing/ParsedXml.h"

namespace {

// The major version starts at bit 8 and the minor at bit 4, so 5.3 is 0x530 and 7.9 is 0x790. The
// change of layout at 5.4 lies between the two.
constexpr unsigned kVersion53 = (5u << 8) | (3u << 4);
constexpr unsigned kVersion79 = (7u << 8) | (9u << 4);

using Xml = ParsedXml;

PrintInfo RoundTrip(const PrintInfo& info) {
  rapidxml::xml_document<> document;
  info.SaveTo(&document);
  PrintInfo back;
  back.m_autoFitPage = !info.m_autoFitPage;  // every stored field must come back
  back.Parse(document.first_node("PrintConfig"), kVersion79);
  return back;
}

TEST(PrintInfoTest, NewRecordsAreWrittenInTheStoredOrder) {
  rapidxml::xml_document<> document;
  PrintInfo().SaveTo(&document);
  EXPECT_EQ(PrintXml(document, true),
            "<PrintConfig><Name>Custom</Name><Portrait>FALSE</Portrait><ShowGrid>FALSE</ShowGrid>"
            "<ShowGuideline>FALSE</ShowGuideline><FittoSheet>FALSE</FittoSheet><Zoom>1</Zoom>"
            "<SheetNumX>1</SheetNumX><SheetNumY>1</SheetNumY><AutoFitPage>TRUE</AutoFitPage></PrintConfig>");
}

TEST(PrintInfoTest, EveryStoredFieldRoundTrips) {
  PrintInfo info;
  info.m_portrait = true;
  info.m_showGrid = true;
  info.m_fitToSheet = true;
  info.m_zoom = 0.75f;
  info.m_sheetsAcross = 3;
  info.m_sheetsDown = 2;
  info.m_paperIndex = 13;
  const PrintInfo back = RoundTrip(info);
  EXPECT_TRUE(back.m_portrait);
  EXPECT_TRUE(back.m_showGrid);
  EXPECT_FALSE(back.m_showGuideLines);
  EXPECT_TRUE(back.m_fitToSheet);
  EXPECT_FLOAT_EQ(back.m_zoom, 0.75f);
  EXPECT_EQ(back.m_sheetsAcross, 3);
  EXPECT_EQ(back.m_sheetsDown, 2);
  EXPECT_EQ(back.m_paperIndex, 13);
  // The saved record kept its default of true and RoundTrip started the other one at false, so
  // true can only come from the stored element.
  EXPECT_TRUE(back.m_autoFitPage);
}

TEST(PrintInfoTest, ACustomPaperComesBackCustom) {
  PrintInfo info;
  info.m_paperIndex = PrintInfo::kCustomPaper;
  PrintInfo back;
  // Starting from a listed paper shows that Parse really writes the custom index and does not just
  // leave a default in place.
  back.m_paperIndex = 5;
  rapidxml::xml_document<> document;
  info.SaveTo(&document);
  back.Parse(document.first_node(), kVersion79);
  EXPECT_EQ(back.m_paperIndex, PrintInfo::kCustomPaper);
}

TEST(PrintInfoTest, BooleansReadTrueOnlyForTrueOrOneAndEmptyLeavesThem) {
  const struct {
    const char* text;
    bool portrait;
  } cases[] = {{"yes", false}, {"1", true}, {"true", true}, {"TRUE", true}, {"0", false}, {"", true}};
  for (const auto& c : cases) {
    Xml xml(std::string("<PrintConfig><Portrait>") + c.text + "</Portrait></PrintConfig>");
    PrintInfo info;
    // With true preset, "yes" and "0" have to write false, while the empty text passes only if it
    // writes nothing.
    info.m_portrait = true;
    info.Parse(xml.Root(), kVersion79);
    EXPECT_EQ(info.m_portrait, c.portrait) << c.text;
  }
}

TEST(PrintInfoTest, OlderFilesKeepTheSetUpInAttributes) {
  // The attribute names, Protrait included, must match the reader's keys letter for letter. The
  // paper is found by its full name, which gives index 0 below.
  Xml xml(
      R"(<PrintConfig Protrait="TRUE" PrintGrid="1" ZoomFactor="2.5" XSheetNum="4" PaperName="Letter, 8.5 in x 11 in"/>)");
  PrintInfo old;
  old.Parse(xml.Root(), kVersion53);
  EXPECT_TRUE(old.m_portrait);
  EXPECT_TRUE(old.m_showGrid);
  EXPECT_FLOAT_EQ(old.m_zoom, 2.5f);
  EXPECT_EQ(old.m_sheetsAcross, 4);
  EXPECT_EQ(old.m_paperIndex, 0);
  // The same element is read as a newer version, so its attributes are passed over and the
  // defaults remain.
  PrintInfo current;
  current.Parse(xml.Root(), kVersion79);
  EXPECT_FALSE(current.m_portrait) << "5.4 and later read child elements only";
}

TEST(PrintInfoTest, UnusableZoomsAndSheetCountsAreRefused) {
  // "nan" and "inf" can be read as floating-point numbers, so refusing them takes more than a
  // failed conversion. Sheet counts of 0 and -3 leave the default of 1.
  for (const char* zoom : {"0", "-2", "abc", "nan", "inf"}) {
    Xml xml(std::string("<PrintConfig><Zoom>") + zoom +
            "</Zoom><SheetNumX>0</SheetNumX>"
            "<SheetNumY>-3</SheetNumY></PrintConfig>");
    PrintInfo info;
    info.Parse(xml.Root(), kVersion79);
    EXPECT_FLOAT_EQ(info.m_zoom, 1) << zoom;
    EXPECT_EQ(info.m_sheetsAcross, 1);
    EXPECT_EQ(info.m_sheetsDown, 1);
  }
  PrintInfo().Parse(nullptr, kVersion79);  // nothing to read
}

TEST(PrintInfoTest, PageSizesFollowTheOrientation) {
  PrintInfo info;
  info.m_paperIndex = 13;  // A4: 840 x 1188 drawing pixels
  // A new record is landscape, so the paper's 840 x 1188 is turned to 1188 x 840.
  EXPECT_FLOAT_EQ(info.GetPrintPageSize().width, 1188);
  EXPECT_FLOAT_EQ(info.GetPrintPageSize().height, 840);
  info.m_portrait = true;
  EXPECT_FLOAT_EQ(info.GetPrintPageSize().width, 840);
  // The real size uses 3.78 pixels per millimetre, about 1122.66 for 297 mm; the drawing size uses
  // 4, hence 1188.
  EXPECT_NEAR(info.GetRealPrintPageSize().height, 297 * 3.78, 1e-3);
}

}  // namespace
