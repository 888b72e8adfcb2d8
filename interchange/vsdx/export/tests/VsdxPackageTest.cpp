// The package the Visio writer leaves: its part list, the pages part with
// page sheets and background pages, the fixed parts, and its failures.
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <regex>

#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/document/page/DGLayer.h"
#include "model/text/DGText.h"
#include "platform/core/Folders.h"

namespace {

using namespace vsdx_export_test;

// The fixed parts of every package.
const std::vector<std::string> kFixedParts = {"[Content_Types].xml",   "_rels/.rels",
                                              "docProps/app.xml",      "docProps/core.xml",
                                              "docProps/custom.xml",   "visio/_rels/document.xml.rels",
                                              "visio/document.xml",    "visio/pages/_rels/pages.xml.rels",
                                              "visio/pages/pages.xml", "visio/windows.xml"};

// Takes the list by value, so kFixedParts itself stays unchanged, and sorts the joined list
// because the comparison with Files() goes element by element. In byte order
// "visio/pages/_rels/page1.xml.rels" lands before "visio/pages/page1.xml".
std::vector<std::string> With(std::vector<std::string> parts, const std::vector<std::string>& more) {
  parts.insert(parts.end(), more.begin(), more.end());
  std::sort(parts.begin(), parts.end());
  return parts;
}

class VsdxPackageParts : public VsdxExportTest {
 protected:
  // A background layer in front of the page's layers, holding one item of
  // that name when one is given.
  void AddBackground(DGPage* target, const char* itemName = nullptr) {
    // The layer is marked as background before it joins the page. Without an item name it stays
    // empty, which is the nullptr case of the placeholder test.
    auto* back = new DGLayer;
    back->SetBackground(true);
    target->AddChild(back, nullptr, true);
    if (!itemName) return;
    auto* item = static_cast<DGRect*>(target->CreateObject("Rectangle", true));
    // CreateObject makes the item through the page; this call is what puts it on the background
    // layer.
    back->AppendChild(item, true);
    item->SetRectSize({0, 0}, {50, 50});
    item->SetNameU8(itemName);
  }
};

TEST_F(VsdxPackageParts, ADocumentWithoutPagesHasTheFixedPartsAndNamesNoThumbnail) {
  ModifiedDocument empty;
  ASSERT_TRUE(Export(empty)) << failure;
  EXPECT_EQ(Files(), kFixedParts);
  EXPECT_EQ(Count(Part("_rels/.rels"), "thumbnail"), 0u);
  // The "/>" straight after the attribute shows that the Pages element closes itself, so it has no
  // Page child.
  EXPECT_NE(Part("visio/pages/pages.xml").find("xml:space=\"preserve\"/>"), std::string::npos);
  // The content type of the pages part ends in "pages+xml", which does not contain "page+xml", so
  // the count covers single pages alone.
  EXPECT_EQ(Count(Part("[Content_Types].xml"), "page+xml"), 0u);
  EXPECT_NE(Part("docProps/custom.xml").find("<vt:bool>true</vt:bool>"), std::string::npos);
  EXPECT_TRUE(PassesChecks());
}

// Three pages, one of them with a colour, give four page parts. The background page takes
// page1.xml and rId1, which moves the document's own pages to 2, 3 and 4.
TEST_F(VsdxPackageParts, BackgroundPagesComeFirstAndTheirPagesNameThem) {
  DGPage* second = document.AppendPage(L"Two");
  document.AppendPage(L"Three");
  second->SetPageBackColor(0xFFE0E0E0);
  // Worked out after the last page is appended and before the export, so it starts from the same
  // highest ID as the writer. A highest ID of 3 would give 104.
  const std::string backId = std::to_string(DGPage::currentMaxID + 100 + 1);
  ASSERT_TRUE(Export()) << failure;
  const std::vector<std::string> pageParts = {"docProps/thumbnail.emf",
                                              "visio/pages/page1.xml",
                                              "visio/pages/page2.xml",
                                              "visio/pages/page3.xml",
                                              "visio/pages/page4.xml",
                                              "visio/pages/_rels/page1.xml.rels",
                                              "visio/pages/_rels/page2.xml.rels",
                                              "visio/pages/_rels/page3.xml.rels",
                                              "visio/pages/_rels/page4.xml.rels"};
  EXPECT_EQ(Files(), With(kFixedParts, pageParts));
  const std::string pages = Part("visio/pages/pages.xml");
  // "[^]*" also runs across line breaks, which "." does not. Page One must have ViewScale right
  // after its Name, which leaves no room for a BackPage, while page Two must name the background's
  // ID there.
  const std::regex order("<Page ID=\"" + backId +
                         "\" NameU=\"VBackground-1\" Name=\"VBackground-1\" Background=\"1\" ViewScale=\"-1\" "
                         "ViewCenterX=\"0\" ViewCenterY=\"0\">[^]*"
                         "<Rel r:id=\"rId1\"/>[^]*<Page ID=\"" +
                         std::to_string(page->GetID()) + "\" NameU=\"One\" Name=\"One\" ViewScale[^]*rId2[^]*" +
                         "<Page ID=\"" + std::to_string(second->GetID()) + "\" NameU=\"Two\" Name=\"Two\" BackPage=\"" +
                         backId + "\"[^]*rId3[^]*Name=\"Three\"[^]*rId4");
  EXPECT_TRUE(std::regex_search(pages, order)) << pages;
  const std::string types = Part("[Content_Types].xml");
  // The closing quote and extension are part of the search text, so a count of one means the part
  // is registered exactly once.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Count(types, "\"/visio/pages/page" + std::to_string(k) + ".xml\""), 1u) << k;
  const std::string relationships = Part("visio/pages/_rels/pages.xml.rels");
  EXPECT_NE(relationships.find("Id=\"rId4\" Type=\"http://schemas.microsoft.com/visio/2010/relationships/page\" "
                               "Target=\"page4.xml\""),
            std::string::npos)
      << relationships;
  // The background page of a colour holds no connections; pages do.
  EXPECT_EQ(Count(Part("visio/pages/page1.xml"), "Connects"), 0u);
  // Page One has no connectors, yet its part still carries the empty element.
  EXPECT_EQ(Count(Part("visio/pages/page2.xml"), "<Connects/>"), 1u);
  EXPECT_NE(Part("_rels/.rels").find("docProps/thumbnail.emf"), std::string::npos);
  EXPECT_TRUE(PassesChecks());
}

TEST_F(VsdxPackageParts, PlaceholderBackgroundsMakeNoBackgroundPageButRealOnesDo) {
  // A background page is left out when the colour is opaque white and the layer is either empty or
  // holds an item with one of the two placeholder names. Grey 0xFFC0C0C0 brings the page back
  // despite the name, and so does 0x80FFFFFF, which is white but half transparent.
  const struct {
    const char* itemName;
    unsigned colour;
    bool backgroundPage;
  } cases[] = {{"White background", 0xFFFFFFFF, false},
               {"No background", 0xFFFFFFFF, false},
               {"White background", 0xFFC0C0C0, true},
               {"Sky", 0xFFFFFFFF, true},
               {nullptr, 0xFFFFFFFF, false},
               {nullptr, 0x80FFFFFF, true}};
  for (const auto& c : cases) {
    ModifiedDocument one;
    DGPage* target = one.AppendPage(L"One");
    AddBackground(target, c.itemName);
    target->SetPageBackColor(c.colour);
    ASSERT_TRUE(Export(one)) << failure;
    const std::string pages = Part("visio/pages/pages.xml");
    // Both sides of the link are counted: the background page itself and the reference to it from
    // the page in front.
    EXPECT_EQ(Count(pages, "Background=\"1\""), c.backgroundPage ? 1u : 0u) << (c.itemName ? c.itemName : "-");
    EXPECT_EQ(Count(pages, "BackPage="), c.backgroundPage ? 1u : 0u) << (c.itemName ? c.itemName : "-");
    writer->RemoveTempFiles();
  }
}

TEST_F(VsdxPackageParts, ThePageSheetGivesSizeInInchesWithThePagesUnit) {
  // The size that follows is read in the page's unit, so the unit has to be set first.
  page->SetPageUnit(DGUnit_MM, false);
  page->SetCustomPageSize(210, 297);
  // The model draws 4 pixels to the millimetre, so 210 mm become 840 pixels. The inch values below
  // rest on this number.
  ASSERT_EQ(page->GetWidth(), 840);
  ASSERT_TRUE(Export()) << failure;
  const std::string pages = Part("visio/pages/pages.xml");
  // V holds inches while U names the page's unit. 840 pixels ÷ (4 ÷ 3.78 × 96) = 8.26875, and 1188
  // pixels give 11.6944 with six significant digits. The text is matched as one piece, so the
  // order of the cells and the tabs count too.
  const std::string expected =
      "<PageSheet>\n"
      "\t\t\t<Cell N=\"PageWidth\" V=\"8.26875\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"PageHeight\" V=\"11.6944\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"ShdwOffsetX\" V=\"0.125\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"ShdwOffsetY\" V=\"-0.125\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"PageScale\" V=\"1\"/>\n"
      "\t\t\t<Cell N=\"DrawingScale\" V=\"1\"/>\n"
      "\t\t\t<Cell N=\"DrawingSizeType\" V=\"0\"/>\n"
      "\t\t\t<Cell N=\"DrawingScaleType\" V=\"0\"/>\n"
      "\t\t\t<Cell N=\"InhibitSnap\" V=\"0\"/>\n"
      "\t\t\t<Cell N=\"PageLockReplace\" V=\"0\" U=\"BOOL\"/>\n"
      "\t\t\t<Cell N=\"PageLockDuplicate\" V=\"0\" U=\"BOOL\"/>\n"
      "\t\t\t<Cell N=\"UIVisibility\" V=\"0\"/>\n"
      "\t\t\t<Cell N=\"ShdwType\" V=\"0\"/>\n"
      "\t\t\t<Cell N=\"ShdwObliqueAngle\" V=\"0\"/>\n"
      "\t\t\t<Cell N=\"ShdwScaleFactor\" V=\"1\"/>\n"
      "\t\t\t<Cell N=\"DrawingResizeType\" V=\"1\"/>\n"
      "\t\t\t<Cell N=\"PageShapeSplit\" V=\"1\"/>\n"
      "\t\t\t<Cell N=\"ConLineJumpCode\" V=\"2\"/>\n"
      "\t\t\t<Cell N=\"PageLeftMargin\" V=\"0\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"PageRightMargin\" V=\"0\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"PageTopMargin\" V=\"0\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"PageBottomMargin\" V=\"0\" U=\"MM\"/>\n"
      "\t\t\t<Cell N=\"PrintPageOrientation\" V=\"1\"/>\n"
      "\t\t</PageSheet>";
  EXPECT_NE(pages.find(expected), std::string::npos) << pages;
  // The view is centred on half the page size: 8.26875 ÷ 2 = 4.134375, written as 4.13438.
  EXPECT_NE(pages.find("ViewCenterX=\"4.13438\" ViewCenterY=\"5.84719\""), std::string::npos) << pages;
  EXPECT_NE(Part("docProps/custom.xml").find("<vt:bool>true</vt:bool>"), std::string::npos);
}

TEST_F(VsdxPackageParts, UnitNamesAndOrientationFollowThePage) {
  // A metric page counts 4 ÷ 3.78 × 96 pixels to its inch.
  constexpr float kMetric = 4 / 3.78f * 96;
  // Orientation is "2" for a page wider than high and "1" otherwise, the square degree page
  // included. The metric flag is false for inches and feet; pixels and degrees count as metric. A
  // pixel page is labelled PT, and a degree page gets no U attribute at all.
  const struct {
    int unit;
    float perInch;
    const char* name;
    float width, height;
    const char* orientation;
    const char* metric;
  } cases[] = {
      {DGUnit_KM, kMetric, " U=\"KM\"", 0.0002f, 0.0001f, "2", "true"},
      {DGUnit_PIXEL, 96, " U=\"PT\"", 96, 192, "1", "true"},
      {DGUnit_IN, 96, " U=\"IN\"", 10, 5, "2", "false"},
      {DGUnit_FT, 96, " U=\"FT\"", 1, 2, "1", "false"},
      {DGUnit_DEG, 96, "", 96, 96, "1", "true"},
  };
  for (const auto& c : cases) {
    ModifiedDocument one;
    DGPage* target = one.AppendPage(L"One");
    target->SetPageUnit(c.unit, false);
    target->SetCustomPageSize(c.width, c.height);
    ASSERT_TRUE(Export(one)) << failure;
    const std::string pages = Part("visio/pages/pages.xml");
    // The expected value starts from the model's pixel width and goes through the writer's own
    // number format, so rounding cannot make the two differ. An inch page 960 pixels wide gives
    // 960 ÷ 96 = 10.
    const std::string width =
        "<Cell N=\"PageWidth\" V=\"" + VsdxPartXml::Number(target->GetWidth() / c.perInch) + "\"" + c.name + "/>";
    EXPECT_NE(pages.find(width), std::string::npos) << c.unit << " " << width << pages;
    EXPECT_NE(pages.find(std::string("\"PrintPageOrientation\" V=\"") + c.orientation + "\""), std::string::npos)
        << c.unit;
    EXPECT_NE(Part("docProps/custom.xml").find(std::string("<vt:bool>") + c.metric + "</vt:bool>"), std::string::npos)
        << c.unit;
    // Each round makes a new export, so its work folder is removed before the next one.
    writer->RemoveTempFiles();
  }
}

TEST_F(VsdxPackageParts, TheDatesAreTheUtcTimeOfWriting) {
  const char* zone = std::getenv("TZ");
  // Copied, because the pointer from getenv may no longer hold the old value once setenv has run.
  const std::string savedZone = zone ? zone : "";
  // In POSIX notation "XST-9" is nine hours ahead of UTC. A stamp in local time would then lie
  // nine hours after the export and miss the range checked below.
  setenv("TZ", "XST-9", 1);
  tzset();
  const std::time_t before = std::time(nullptr);
  // The result is kept and asserted after the zone is restored, since a failing ASSERT returns at
  // once and would leave the changed zone to later tests.
  const bool exported = Export();
  const std::time_t after = std::time(nullptr);
  // A variable that was not set is removed again, as an empty TZ is not the same as none.
  if (zone)
    setenv("TZ", savedZone.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  ASSERT_TRUE(exported) << failure;
  const std::string core = Part("docProps/core.xml");
  std::smatch stamp;
  ASSERT_TRUE(std::regex_search(core, stamp, std::regex("<cp:lastPrinted>([0-9T:-]+)Z</cp:lastPrinted>"))) << core;
  std::tm fields{};
  ASSERT_NE(strptime(stamp[1].str().c_str(), "%Y-%m-%dT%H:%M:%S", &fields), nullptr);
  // timegm reads the fields as UTC, where mktime would apply the local zone. Both the stamp and
  // the bounds are whole seconds, so equality is allowed at either end.
  const std::time_t written = timegm(&fields);
  EXPECT_GE(written, before);
  EXPECT_LE(written, after);
  // The core properties carry the same stamp three times, lastPrinted among them, so the writer
  // has to use one time for all of them.
  EXPECT_EQ(Count(core, stamp[1].str() + "Z<"), 3u);
  EXPECT_TRUE(
      std::regex_search(Part("docProps/custom.xml"),
                        std::regex("<vt:filetime>[0-9]{4}-[A-Z][a-z]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}<")));
}

TEST_F(VsdxPackageParts, TextsXmlCannotHoldAreDroppedAndTheFolderNameStaysInside) {
  // The name mixes a control character, markup characters and a byte that is not valid UTF-8. The
  // first is dropped, the markup is escaped, and the stray byte becomes U+FFFD, the EF BF BD
  // expected below.
  page->SetName8("A\x01<B>&\xff");
  page->SetNameU8("U\x02");
  ASSERT_TRUE(Export(document, L"../../escape/..")) << failure;
  const fs::path exports = folder.Path() / "Documents";
  // A relative path that starts with ".." would lie outside the documents folder. rfind with
  // position 0 tests just the start of the string.
  EXPECT_EQ(fs::relative(root, exports).string().rfind("..", 0), std::string::npos) << root;
  EXPECT_NE(Part("visio/pages/pages.xml").find("NameU=\"U\" Name=\"A&lt;B&gt;&amp;\xEF\xBF\xBD\""), std::string::npos)
      << Part("visio/pages/pages.xml");
  EXPECT_TRUE(PassesChecks());
}

TEST_F(VsdxPackageParts, BrokenSizesAndUnwritableCharactersStillGiveASoundPackage) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  DGRect& broken = Box(page, 10, 10, 40, 40);
  // NaN and infinity go in as place and size, and neither may reach the XML as a number.
  Place(broken, nan, 10, nan, std::numeric_limits<float>::infinity());
  // A box without width or height is the case where a division by the shape's size would fail.
  Box(page, 60, 60, 0, 0);
  DGRect& worded = Box(page, 100, 100, 80, 40);
  // A box may come without a text, so one is attached before its content is set.
  if (!worded.GetTextSheet().GetAt(0)) DGText::AttachToItem(std::make_unique<DGText>(&worded), &worded);
  worded.GetTextSheet().GetAt(0)->CreateTextFromPlainText(std::wstring(L"A\x01B\xFFFF<&>"));
  worded.SetNameU8("N\x02");
  ASSERT_TRUE(Export()) << failure;
  EXPECT_TRUE(PassesChecks());
  const std::string contents = Part("visio/pages/page1.xml");
  EXPECT_EQ(contents.find("nan"), std::string::npos);
  EXPECT_EQ(contents.find("inf"), std::string::npos);
  // The text keeps what XML can hold: the model's own text, the control
  // character and the non-character left out.
  EXPECT_NE(contents.find("&lt;&amp;&gt;</Text>"), std::string::npos) << contents;
  EXPECT_EQ(contents.find('\x01'), std::string::npos);
  // These three bytes are U+FFFF in UTF-8, a code point that XML 1.0 does not allow.
  EXPECT_EQ(contents.find("\xEF\xBF\xBF"), std::string::npos);
}

TEST_F(VsdxPackageParts, TwoExportsInOneSecondGetFoldersOfTheirOwn) {
  ASSERT_TRUE(Export()) << failure;
  // The next export replaces writer and root, so the first writer is moved out and its folder's
  // path copied beforehand.
  auto first = std::move(writer);
  const fs::path firstRoot = root;
  ASSERT_TRUE(Export()) << failure;
  EXPECT_NE(root, firstRoot);
  first->RemoveTempFiles();
  EXPECT_FALSE(fs::exists(firstRoot));
  // Removing the first export's files must leave the second's parts in place, which holds only if
  // the two share no folder.
  EXPECT_TRUE(fs::exists(root / "visio" / "document.xml"));
}

TEST_F(VsdxPackageParts, AMissingTemplateFailsTheExportWithItsReason) {
  // The test's own folder holds no template. The setting applies to the whole process, so it is
  // reset before any check runs.
  Platform::SetProgramFolder(folder.Path());
  const bool exported = Export();
  Platform::SetProgramFolder({});
  EXPECT_FALSE(exported);
  EXPECT_NE(failure.find("document template"), std::string::npos) << failure;
}

TEST_F(VsdxPackageParts, AnExportFolderThatCannotBeMadeFailsTheExport) {
  // A file where the documents folder should be: no folder can be made in it.
  folder.Write("Documents", "not a folder");
  EXPECT_FALSE(Export());
  EXPECT_NE(failure.find("cannot be made"), std::string::npos) << failure;
}

TEST_F(VsdxPackageParts, AnUnwritableTargetLeavesNothingThere) {
  ASSERT_TRUE(Export()) << failure;
  // The "missing" folder is not created, so the zip file cannot be opened for writing there.
  const fs::path target = folder.Path() / "missing" / "drawing.vsdx";
  std::string reason;
  // Zips the already exported folder directly, which separates a failure of this step from one of
  // the export. The reason comes back through the last argument.
  EXPECT_FALSE(ZipPackageFolder(writer->GetRoot(), {L"_rels", L"docProps", L"visio"}, target.wstring(), reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(VsdxPackageParts, RemovingTheTemporaryFilesLeavesNoWorkFolder) {
  ASSERT_TRUE(Export()) << failure;
  // Checked first, since otherwise the last check would also pass if the folder had not been there
  // at all.
  ASSERT_TRUE(fs::exists(root));
  writer->RemoveTempFiles();
  EXPECT_FALSE(fs::exists(root));
}

}  // namespace
