// Link areas: one link annotation per visible item with a hyperlink, to a
// web address, a file (as a file: URI) or a page of the document, read
// back from the PDF's objects; addresses that would break the tag syntax
// are escaped or give no link, never a failed export.
#include <regex>

#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "pdf/LinkAnnotations.h"
#include "pdf/tests/ExportTestSupport.h"

namespace {

using namespace export_test;

// Each call adds a further hyperlink to the item's sheet, so calling it twice for one item gives
// that item two links in call order.
DGHyperLink& AddLink(DGItem& item, int type, const std::wstring& address, const std::wstring& subAddress = L"") {
  DGHyperLink* link = item.GetHyperLinkSheet().AutoAddHyperLink();
  link->Type = type;
  link->Address = address;
  link->SubAddress = subAddress;
  return *link;
}

// The targets of the PDF's link annotations as qpdf's JSON shows them:
// each action's URI and each named destination of a page.
std::vector<std::string> LinkTargets(const fs::path& pdf) {
  const ToolRun json = RunTool("qpdf --json " + Quoted(pdf));
  std::vector<std::string> targets;
  // One pattern covers both kinds of target. The key names are in a group that does not capture,
  // so group 1 is the target in either case, with JSON's escapes left in.
  const std::regex target(R"re("/(?:URI|Dest)": "u:((?:[^"\\]|\\.)*)")re");
  for (std::sregex_iterator it(json.output.begin(), json.output.end(), target), end; it != end; ++it)
    targets.push_back((*it)[1].str());
  return targets;
}

int LinkCount(const fs::path& pdf) {
  const ToolRun json = RunTool("qpdf --json " + Quoted(pdf));
  // Annotations are counted by subtype and not by target, so a link whose target LinkTargets
  // cannot read is still counted.
  const std::regex link(R"("/Subtype": "/Link")");
  return static_cast<int>(
      std::distance(std::sregex_iterator(json.output.begin(), json.output.end(), link), std::sregex_iterator()));
}

// An apostrophe gets a backslash because it would end the quoted attribute. A backslash, bracket,
// space or control character becomes its percent code, as a newline becomes %0A. In the last case
// the text that looks like a further page attribute therefore stays inside the address.
TEST(LinkAttributes, QuotesAndBackslashesAreEscapedAndControlsEncoded) {
  const struct {
    const char* address;
    const char* attribute;
  } cases[] = {
      {"http://a.example/x", "uri='http://a.example/x'"},
      {"http://a.example/it's", R"(uri='http://a.example/it\'s')"},
      {R"(http://a.example/a\b(c))", "uri='http://a.example/a%5Cb%28c%29'"},
      {"http://a.example/a b\nc", "uri='http://a.example/a%20b%0Ac'"},
      {"http://a.example/' page=1 x='", R"(uri='http://a.example/\'%20page=1%20x=\'')"},
  };
  // The fallback "none" turns a missing attribute into an ordinary mismatch that shows in the
  // test's output.
  for (const auto& c : cases) EXPECT_EQ(LinkAnnotations::UriAttribute(c.address).value_or("none"), c.attribute);
}

TEST(LinkAttributes, AddressesNoReaderTakesGiveNoLink) {
  EXPECT_FALSE(LinkAnnotations::UriAttribute(""));
  // The address is 102,417 characters long: the 17 of the prefix and 102,400 more.
  EXPECT_FALSE(LinkAnnotations::UriAttribute("http://a.example/" + std::string(100 * 1024, 'x')));
}

TEST(LinkAttributes, FilesBecomeFileUrisOfTheirAbsolutePath) {
  // A bare # would start a fragment and cut the path short, so it becomes %23. The third slash is
  // the path's own.
  EXPECT_EQ(LinkAnnotations::FileUri("/docs/a b#1.txt"), "file:///docs/a%20b%231.txt");
  // In a path that starts with a slash, a backslash is part of the name and is encoded, not turned
  // into a separator.
  EXPECT_EQ(LinkAnnotations::FileUri(R"(/docs/a\b)"), "file:///docs/a%5Cb");
}

TEST_F(ExportTest, EachVisibleItemLinksToItsFirstHyperlink) {
  QUILLO_REQUIRE_TOOL("qpdf");
  DGPage* second = document.AppendPage(L"Second");
  AddLink(Box(page, 10, 10, 50, 50), DGHyperLink::kWeb, L"example.org/it's");
  AddLink(Box(page, 100, 10, 50, 50), DGHyperLink::kFile, L"/tmp/notes.txt");
  // The part before the question mark names the page. Second is the document's second page, so the
  // destination read back is page-2.
  AddLink(Box(page, 200, 10, 50, 50), DGHyperLink::kInDocument, L"", L"Second?Shape");
  AddLink(Box(page, 300, 10, 50, 50), DGHyperLink::kInDocument, L"", L"No such page");
  DGRect& hidden = Box(page, 400, 10, 50, 50);
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  AddLink(hidden, DGHyperLink::kWeb, L"http://hidden.example");
  DGRect& twice = Box(second, 10, 10, 50, 50);
  AddLink(twice, DGHyperLink::kWeb, L"http://first.example");
  AddLink(twice, DGHyperLink::kWeb, L"http://second.example");

  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("links.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("links.pdf")));
  // Six items carry seven hyperlinks. The unknown page, the hidden item and the second link of the
  // last item give no area, which leaves four.
  EXPECT_EQ(LinkCount(File("links.pdf")), 4);
  const std::vector<std::string> targets = LinkTargets(File("links.pdf"));
  const std::string all = ::testing::PrintToString(targets);
  EXPECT_NE(all.find("http://example.org/it's"), std::string::npos) << all;
  EXPECT_NE(all.find("file:///tmp/notes.txt"), std::string::npos) << all;
  EXPECT_NE(all.find("page-2"), std::string::npos) << all;
  EXPECT_NE(all.find("http://first.example"), std::string::npos) << all;
  EXPECT_EQ(all.find("hidden.example"), std::string::npos) << all;
  EXPECT_EQ(all.find("second.example"), std::string::npos) << all;
}

TEST_F(ExportTest, HostileAddressesNeverFailTheExport) {
  QUILLO_REQUIRE_TOOL("qpdf");
  // The quotes and the rect would end the address and add an attribute of their own if they were
  // written as they stand.
  AddLink(Box(page, 10, 10, 50, 50), DGHyperLink::kWeb, L"http://a.example/'quoted' rect=[0 0 1 1]");
  // A backslash at the very end would escape the closing quote of the attribute if it were left
  // unencoded.
  AddLink(Box(page, 100, 10, 50, 50), DGHyperLink::kWeb, L"http://a.example/line\nbreak\\");
  AddLink(Box(page, 200, 10, 50, 50), DGHyperLink::kWeb, L"http://a.example/" + std::wstring(100 * 1024, L'x'));
  AddLink(Box(page, 300, 10, 50, 50), DGHyperLink::kFile, L"C:\\docs\\it's.txt");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("hostile.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("hostile.pdf")));
  // Only the overlong address loses its link. The other three, the drive path with its apostrophe
  // among them, must keep theirs.
  EXPECT_EQ(LinkCount(File("hostile.pdf")), 3);
}

TEST_F(ExportTest, PicturePagesCarryTheLinksToo) {
  QUILLO_REQUIRE_TOOL("qpdf");
  SizedPage(page, 400, 300);
  AddLink(Box(page, 10, 10, 50, 50), DGHyperLink::kWeb, L"http://pictures.example");
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDFImg(File("pictures.pdf").c_str()));
  EXPECT_TRUE(PassesQpdfCheck(File("pictures.pdf")));
  // The page's content is a picture here, so the link has to be added as an annotation over it.
  EXPECT_EQ(LinkCount(File("pictures.pdf")), 1);
}

// These formats are checked only for a successful export. The apostrophe in the address makes sure
// that a link needing escapes does no harm there.
TEST_F(ExportTest, SurfacesWithoutLinksIgnoreThem) {
  AddLink(Box(page, 10, 10, 50, 50), DGHyperLink::kWeb, L"http://a.example/'");
  Folioprint exporter(&document);
  EXPECT_TRUE(exporter.SaveDocumentToSVG(File("l.svg").c_str()));
  EXPECT_TRUE(Folioprint(&document).SaveDocumentToPS(File("l.ps").c_str(), 0, false));
  EXPECT_TRUE(Folioprint(&document).SaveToPNG(File("l.png").c_str(), 3, 0.5f));
}

}  // namespace
