// The website template exports without a window: the names each command
// makes of a title, the settings file read with and without an address and
// when hostile, a page filled from its template, the page pictures, and a
// registration request whose typed values cannot add fields.
#include "app/view/export/WebsiteExport.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "pdf/tests/ExportTestSupport.h"

namespace {

using namespace export_test;

// Binary mode keeps the bytes as they are on disk, which the picture and UTF-8 comparisons below
// rely on. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds nothing to the shared export fixture but a suite name of its own.
class WebsiteExportTest : public ExportTest {};

// The three namings differ in what they do with spaces and signs. For "Q3-Report 50%" the template
// name drops the space and keeps the rest, and the example name turns the space into a hyphen. The
// shared name also loses the title's own hyphen and the percent sign, so the hyphen in
// "q3report-50" stands for the space. Two spaces give two hyphens, since runs are not collapsed,
// and lower case reaches letters beyond ASCII.
TEST(WebsiteNames, EachCommandNamesItsFilesAsItsSiteExpects) {
  const struct {
    const wchar_t* title;
    const wchar_t* templateName;
    const wchar_t* exampleName;
    const wchar_t* sharedName;
  } cases[] = {
      {L"Sales Plan (Draft)", L"salesplan(draft)", L"sales-plan-(draft)", L"sales-plan-draft"},
      {L"Q3-Report 50%", L"q3-report50%", L"q3-report-50%", L"q3report-50"},
      {L"Ärger  Über", L"ärgerüber", L"ärger--über", L"ärger--über"},
      {L"", L"", L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebsiteExport::TemplateName(c.title), c.templateName) << c.title;
    EXPECT_EQ(WebsiteExport::ExampleName(c.title), c.exampleName) << c.title;
    EXPECT_EQ(WebsiteExport::SharedTemplateName(c.title), c.sharedName) << c.title;
  }
}

// An address that is not accepted reads as empty, the same as one that is absent. The refused rows
// carry another scheme, a space or bytes outside ASCII.
TEST(WebsiteSettings, TheFolderAndAnAddressComeFromTheFileAndNothingElse) {
  TestFolder folder;
  const struct {
    const char* text;
    const char* siteFolder;
    const char* address;
  } cases[] = {
      {"[wwwfolder]\nSiteFolder=/srv/site\n[registration]\nAddress=https://example.org/reg.php\n", "/srv/site",
       "https://example.org/reg.php"},
      {"[wwwfolder]\nSiteFolder=/srv/site\n", "/srv/site", ""},
      {"[registration]\nAddress=file:///etc/passwd\n", "", ""},
      {"[registration]\nAddress=ftp://example.org/x\n", "", ""},
      {"[registration]\nAddress=http://example.org/a b\n", "", ""},
      {"[registration]\nAddress=http://example.org/\xC3\xA4\n", "", ""},
      {"[registration]\nAddress=javascript:alert(1)\n", "", ""},
      {"\x01\x02\xFF\xFE[\n=\n\n", "", ""},
  };
  for (const auto& c : cases) {
    // The same file name is written again in each pass, so a value kept from an earlier read would
    // show: the second row expects no address right after the first row had one.
    const fs::path file = folder.Write("WebsiteExport.ini", c.text);
    const WebsiteExport::Settings settings = WebsiteExport::ReadSettings(file);
    EXPECT_EQ(settings.siteFolder, fs::path(c.siteFolder)) << c.text;
    EXPECT_EQ(settings.registrationAddress, c.address) << c.text;
  }
  const WebsiteExport::Settings none = WebsiteExport::ReadSettings(folder.Path() / "missing.ini");
  EXPECT_TRUE(none.siteFolder.empty());
  EXPECT_TRUE(none.registrationAddress.empty());
  // On Linux a folder can be opened for reading although reading from it then fails, so this is a
  // different path from the missing file above.
  EXPECT_TRUE(WebsiteExport::ReadSettings(folder.Path()).registrationAddress.empty()) << "a folder is no file";
}

TEST(WebsitePages, ATemplateBecomesThePageOfTheName) {
  TestFolder folder;
  // In the text YYVYY takes the title, xxvxx the lower-case title and xxxx the file name. In the
  // template's own name xxxx is replaced too, and "maker" or "studio" right after it goes with it:
  // "xxxxmaker-example.php" becomes "salesplan(draft)-example.php", while "template" stays.
  const struct {
    const char* templateName;
    std::string text;
    const char* pageName;
    std::string page;
  } cases[] = {
      {"xxxxtemplate.php", "<h1>YYVYY</h1><a href=\"xxxx.pdf\">xxvxx</a>", "salesplan(draft)template.php",
       "<h1>Sales Plan (Draft)</h1><a href=\"salesplan(draft).pdf\">sales plan (draft)</a>"},
      {"xxxxmaker-example.php", "xxxx", "salesplan(draft)-example.php", "salesplan(draft)"},
      {"xxxxstudio-page.php", "", "salesplan(draft)-page.php", ""},
      {"xxxx-plain.php", "no placeholders, \xC3\xA4 kept\n", "salesplan(draft)-plain.php",
       "no placeholders, \xC3\xA4 kept\n"},
  };
  for (const auto& c : cases) {
    const fs::path source = folder.Write(c.templateName, c.text);
    ASSERT_TRUE(
        WebsiteExport::FillWebPageTemplate(source, L"Sales Plan (Draft)", L"sales plan (draft)", L"salesplan(draft)"));
    // The page is written into the template's folder.
    EXPECT_EQ(ReadAll(folder.Path() / c.pageName), c.page) << c.templateName;
  }
  EXPECT_FALSE(WebsiteExport::FillWebPageTemplate(folder.Path() / "xxxx-missing.php", L"T", L"t", L"n"));
  EXPECT_FALSE(fs::exists(folder.Path() / "n-missing.php"));
}

// The page is 400 by 200, so a picture is half as high as it is wide: 600 gives 300 and 300 gives
// 150. Width 1 would give 0, and the height is then held at one pixel.
TEST_F(WebsiteExportTest, PagePicturesKeepThePagesProportionsAtTheWidth) {
  SizedPage(page, 400, 200);
  Box(page, 50, 50, 100, 60);
  for (const int width : {600, 300, 1}) {
    const fs::path file = File("page" + std::to_string(width) + ".png");
    ASSERT_TRUE(WebsiteExport::SavePageThumbnail(*page, width, file, L"PNG")) << width;
    // The pointer owns the one reference the loader returns. A failed load gives null, for which
    // the deleter is not run.
    std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> picture(gdk_pixbuf_new_from_file(file.c_str(), nullptr),
                                                                  g_object_unref);
    ASSERT_TRUE(picture) << width;
    EXPECT_EQ(gdk_pixbuf_get_width(picture.get()), width);
    EXPECT_EQ(gdk_pixbuf_get_height(picture.get()), std::max(1, width / 2));
  }
  ASSERT_TRUE(WebsiteExport::SavePageThumbnail(*page, 100, File("page.jpg"), L"jpeg"));
  // A JPEG stream starts with these two bytes, so the format argument really chose the encoder.
  EXPECT_EQ(ReadAll(File("page.jpg")).substr(0, 2), "\xFF\xD8");
  EXPECT_FALSE(WebsiteExport::SavePageThumbnail(*page, 0, File("none.png"), L"PNG"));
  EXPECT_FALSE(WebsiteExport::SavePageThumbnail(*page, 100, File("no/such/folder/x.png"), L"PNG"));
}

// The third value, "A&B=c#d", comes out as A%26B%3Dcd: the ampersand and equals sign are encoded
// and the hash is dropped. Letters beyond ASCII are encoded as their UTF-8 bytes, so ä becomes
// %C3%A4.
TEST(WebsiteRegistration, TypedValuesAreEncodedSoTheyCannotAddFields) {
  const std::string url = WebsiteExport::RegistrationUrl("https://example.org/www/reg/admin_add_share_item.php",
                                                         {L"Sales Plan", L"sales-plan", L"A&B=c#d", L"\u00e4 x?y"});
  EXPECT_EQ(url,
            "https://example.org/www/reg/admin_add_share_item.php?info_author=Quillo%20Templates"
            "&info_title=Sales%20Plan&info_thumurl=templates/thum/sales-plan.png"
            "&info_imageurl=templates/images/sales-plan.png"
            "&info_des=A%20simple%20sales%20plan%20example%2C%20available%20in%20different%20format%2C%20created%20by%"
            "20quillo."
            "&info_dgdxurl=templates/files/sales-plan.dgdx&info_pdfurl=templates/pdf/sales-plan.pdf"
            "&info_pageurl=template-sales-plan.php&info_view=1&info_favor=1"
            "&info_category=A%26B%3Dcd&info_subcategory=%C3%A4%20x%3Fy");
  // An address that already has a query is continued with an ampersand instead of a second
  // question mark. The 33 characters are the 19 of the address and the 14 up to the author's first
  // letter.
  EXPECT_EQ(WebsiteExport::RegistrationUrl("http://h/reg?site=1", {L"T", L"t", L"c", L"s"}).substr(0, 33),
            "http://h/reg?site=1&info_author=Q");
}

}  // namespace
