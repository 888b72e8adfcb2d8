// The web site of a document: the files and folder it writes, pages that
// xmllint's HTML parser accepts, one image-map area per hyperlink over its
// shape in the page's picture, links inside the document to the page
// named, and page names escaped or cleaned where markup cannot hold them.
#include "interchange/html/HtmlExport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGHyperLink.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/Paint.h"
#include "platform/core/Files.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

bool HasXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// xmllint's HTML parser's complaints about the file; empty when none.
std::string XmllintHtmlErrors(const fs::path& file) {
  // The complaints come on standard error, which 2>&1 brings into the pipe. The path stands in
  // single quotes for the shell, so it must hold none itself.
  const std::string command = "xmllint --html --noout '" + file.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, read);
  return output;
}

// A file that cannot be read comes back as empty text. A check that something is found then fails,
// but a check that something is absent would pass, so it needs one of the first kind beside it.
std::string Read(const fs::path& file) { return Platform::ReadFileContent(file).value_or(""); }

class HtmlExportTest : public ::testing::Test {
 protected:
  HtmlExportTest() {
    first = document.AppendPage(L"Plan & <Main>");
    second = document.AppendPage(L"Page-2");
    for (DGPage* page : {first, second}) {
      // The page size is set in page units, so the pixels wanted are divided by the pixels in one
      // unit. Were a unit 100 pixels, 400 by 300 would be set as 4 by 3.
      const float unit = GetRealPixelValue(1, page->GetPageUnit());
      page->SetCustomPageSize(400 / unit, 300 / unit);
    }
  }

  // Takes a corner and a size but hands on two corners: 50, 40, 100, 60 become (50,40) and
  // (150,100). The solid red is what the area test looks for in the picture.
  DGRect& Box(DGPage& page, float x, float y, float w, float h) {
    auto* box = static_cast<DGRect*>(page.CreateObject("Rectangle", true));
    page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + w, y + h));
    box->GetFormat().m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFFF0000)));
    return *box;
  }

  static void Link(DGItem& item, const std::wstring& address, const std::wstring& subAddress,
                   const std::wstring& description) {
    DGHyperLink link;
    link.Address = address;
    link.SubAddress = subAddress;
    link.Description = description;
    item.GetHyperLinkSheet().AppendCopy(link);
  }

  // The folder follows from the file name, so this holds only for tests that export to plan.htm.
  fs::path Site() const { return folder.Path() / "plan.files"; }

  TestFolder folder;
  DGDocument document;
  DGPage* first;
  DGPage* second;
};

TEST_F(HtmlExportTest, TheSiteHasItsFramesetNavigationPagesAndPictures) {
  ASSERT_TRUE(ExportDocumentToHtml((folder.Path() / "plan.htm").wstring(), &document));
  for (const char* file : {"nav.htm", "page_1.htm", "page_1.png", "page_2.htm", "page_2.png"})
    EXPECT_TRUE(fs::exists(Site() / file)) << file;
  const std::string frameset = Read(folder.Path() / "plan.htm");
  EXPECT_NE(frameset.find("src=\"plan.files/nav.htm\""), std::string::npos) << frameset;
  EXPECT_NE(frameset.find("src=\"plan.files/page_1.htm\""), std::string::npos) << frameset;
  EXPECT_NE(frameset.find("<title>plan</title>"), std::string::npos) << frameset;
}

TEST_F(HtmlExportTest, XmllintAcceptsEveryPageAndNamesAreEscaped) {
  if (!HasXmllint()) GTEST_SKIP() << "needs xmllint, which is not installed";
  // A hex escape takes in every hex digit after it, so the space after \x01 and the "<" after
  // \xD800 are what end them. The name mixes characters to be dropped with quotes and brackets to
  // be escaped.
  second->SetName(std::wstring(L"Bad\x01 \"name\" \xD800<x>"));
  Link(Box(*first, 50, 40, 100, 60), L"http://example.com/?a=1&b=<2>", L"", L"Say \"hi\" & <go>");
  ASSERT_TRUE(ExportDocumentToHtml((folder.Path() / "plan.htm").wstring(), &document));
  for (const fs::path& file :
       {folder.Path() / "plan.htm", Site() / "nav.htm", Site() / "page_1.htm", Site() / "page_2.htm"})
    EXPECT_EQ(XmllintHtmlErrors(file), "") << file;
  const std::string nav = Read(Site() / "nav.htm");
  EXPECT_NE(nav.find("1. Plan &amp; &lt;Main&gt;"), std::string::npos) << nav;
  EXPECT_NE(Read(Site() / "page_1.htm").find("<title>Plan &amp; &lt;Main&gt;</title>"), std::string::npos);
  EXPECT_EQ(nav.find('\x01'), std::string::npos) << "control characters are dropped";
}

TEST_F(HtmlExportTest, EachHyperlinkIsAnAreaOverItsShape) {
  DGRect& box = Box(*first, 50, 40, 100, 60);
  Link(box, L"http://example.com/", L"", L"Web");
  // With no address the link stays inside the document. The part before "?" names the second page,
  // at index 1, so the area must lead to page_2.htm.
  Link(box, L"", L"Page-2?Shape", L"Inside");
  ASSERT_TRUE(ExportDocumentToHtml((folder.Path() / "plan.htm").wstring(), &document));
  const std::string page = Read(Site() / "page_1.htm");
  // The pattern depends on the order in which AppendAreas sets the attributes and on the double
  // quotes TinyXML prints. Its groups are 1 the coordinates, 2 the target and 3 the description.
  const std::regex area(R"re(<area shape="rect" coords="([^"]*)" href="([^"]*)" alt="([^"]*)")re");
  std::vector<std::smatch> areas;
  // The matches point into the page's text, which must therefore stay alive and unchanged while
  // they are read.
  for (std::sregex_iterator it(page.begin(), page.end(), area), end; it != end; ++it) areas.push_back(*it);
  ASSERT_EQ(areas.size(), 2u) << page;
  EXPECT_EQ(areas[0][1], areas[1][1]) << "both links cover the same shape";
  EXPECT_EQ(areas[0][2], "http://example.com/");
  EXPECT_EQ(areas[1][2], "page_2.htm");
  EXPECT_EQ(areas[1][3], "Inside");
  // The area's centre in the page's picture is the shape's red.
  float x0, y0, x1, y1;
  ASSERT_EQ(std::sscanf(std::string(areas[0][1]).c_str(), "%f,%f,%f,%f", &x0, &y0, &x1, &y1), 4);
  const std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromFile((Site() / "page_1.png").wstring().c_str()));
  ASSERT_EQ(picture->GetLastStatus(), Gdiplus::Ok);
  Gdiplus::Color centre;
  // For this box the centre lies at about (100,70). A map and picture of different scale or origin
  // would put the point off the red.
  picture->GetPixel(static_cast<int>((x0 + x1) / 2), static_cast<int>((y0 + y1) / 2), &centre);
  EXPECT_EQ(centre.GetValue(), 0xFFFF0000u);
}

TEST_F(HtmlExportTest, NoDocumentOrAnUnwritableTargetFails) {
  EXPECT_FALSE(ExportDocumentToHtml((folder.Path() / "none.htm").wstring(), nullptr));
  // A directory standing at the target's path cannot be replaced by a file, so the very first
  // write fails. The document has two pages, so index 5 lies outside them.
  fs::create_directory(folder.Path() / "taken.htm");
  EXPECT_FALSE(ExportDocumentToHtml((folder.Path() / "taken.htm").wstring(), &document));
  EXPECT_FALSE(WriteHtmlPage(5, document, folder.Path()));
}

}  // namespace
