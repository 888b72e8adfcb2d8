// The website template commands in the running program: each writes its
// pictures, PDF, package and pages into the site folder its settings file
// names, under the names it makes of the title; a PDF that cannot be
// written stops the package and pages; without a settings file the files go
// under the current folder; the registration request goes to the address
// the file names, with the category typed, and without an address (or with
// a hostile one) nothing is asked and nothing is sent.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/CInputTwoLineDlg.h"
#include "platform/net/HttpTransfer.h"
#include "platform/testing/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;

// The space, the capitals and the parentheses make the three kinds of file name differ:
// "salesplan(draft)", "sales-plan-(draft)" and "sales-plan-draft".
constexpr char kTitle[] = "Sales Plan (Draft)";

// A file that cannot be opened gives an empty string, so a comparison with the expected text fails
// without an exception.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int PictureWidth(const fs::path& file) {
  // A picture that is missing or cannot be decoded gives width 0, which no test expects; the
  // deleter is not called for a null pointer.
  std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> picture(gdk_pixbuf_new_from_file(file.c_str(), nullptr),
                                                                g_object_unref);
  return picture ? gdk_pixbuf_get_width(picture.get()) : 0;
}

// The path and query of the last request the server had; empty when none.
std::string LastRequest(const LocalHttpServer& server) {
  std::string body;
  const Platform::HttpOutcome outcome = Platform::HttpGet(server.Url("/last-request"), {}, [&](std::string_view bytes) {
    body += bytes;
    return true;
  });
  // A failed request must not look like an empty answer, or the test that expects no request would
  // pass when the server is down.
  return outcome.IsCompleteWithStatus200() ? body : "unanswered";
}

class WebsiteCommandsTest : public SharedStartFixture {
 protected:
  fs::path Site() const { return folder.Path() / "site"; }

  void WriteSettings(const std::string& text) const { folder.Write("config/Quillo/WebsiteExport.ini", text); }
  // Without an address the whole registration section is left out, not written with an empty key.
  void WriteSiteSettings(const std::string& address = {}) const {
    std::string text = "[wwwfolder]\nSiteFolder=" + Site().string() + "\n";
    if (!address.empty()) text += "[registration]\nAddress=" + address + "\n";
    WriteSettings(text);
  }
  // The site's folders with its page templates.
  void MakeSite(const std::vector<std::string>& folders) const {
    // Parents are created too: "template/dgdx" alone also makes "template", where the pictures go.
    for (const std::string& name : folders) fs::create_directories(Site() / name);
    // Each page holds its own file name and three placeholders, so an exported page shows which
    // template it came from and what was put in. YYVYY becomes the title, xxvxx the title in lower
    // case and xxxx the name made for the files, also inside the page's own name.
    for (const char* page :
         {"xxxxtemplate.php", "xxxxtemplatepdf.php", "xxxx-example.php", "xxxxmaker-example.php", "xxxx-maker.php"})
      folder.Write(std::string("site/") + page, std::string(page) + ": YYVYY|xxvxx|xxxx");
  }
  bool StartOnTitledDrawing() { return Start({WritePackage(std::string(kTitle) + ".dgdx").wstring()}); }

  // Answers the category question with the texts and counts it.
  void AnswerCategory(const std::wstring& category, const std::wstring& subCategory) {
    // The rule names wxDialog, so the cast has to pick out the category question; any other dialog
    // gets wxID_NONE and is not counted. The texts are captured by value because the answer runs
    // later, when a command opens the dialog.
    chosen.Answer<wxDialog>([this, category, subCategory](wxDialog& dialog) {
      auto* input = dynamic_cast<CInputTwoLineDlg*>(&dialog);
      if (!input) return wxID_NONE;
      ++categoryQuestions;
      input->SetLines(category, subCategory);
      return wxID_OK;
    });
  }

  ChosenDialogs chosen;
  int categoryQuestions = 0;
};

TEST_F(WebsiteCommandsTest, TheTemplateExportWritesPicturesPdfPackageAndPagesIntoTheSite) {
  WriteSiteSettings();
  MakeSite({"template/pdf", "template/dgdx"});
  ASSERT_TRUE(StartOnTitledDrawing());
  RunCommand(CommandIds::kExportTemplateForWebsite);
  // This form is lower case with the spaces dropped and the parentheses kept.
  const std::string name = "salesplan(draft)";
  EXPECT_EQ(PictureWidth(Site() / "template" / (name + ".png")), 600);
  EXPECT_EQ(PictureWidth(Site() / "template" / (name + "300.png")), 300);
  // The first bytes tell a real file from an empty or wrong one: a PDF starts with "%PDF-", a zip
  // package with "PK".
  EXPECT_EQ(ReadAll(Site() / "template/pdf" / (name + ".pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(ReadAll(Site() / "template/dgdx" / (name + ".dgdx")).substr(0, 2), "PK");
  EXPECT_EQ(ReadAll(Site() / (name + "template.php")),
            "salesplan(draft)template.php: Sales Plan (Draft)|sales plan (draft)|salesplan(draft)");
  EXPECT_TRUE(fs::exists(Site() / (name + "templatepdf.php")));
  EXPECT_FALSE(fs::exists(Site() / (name + "templateword.php"))) << "no template, no page";
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(WebsiteCommandsTest, WithoutItsPdfTheTemplateExportWritesOnlyThePictures) {
  WriteSiteSettings();
  // The missing "template/pdf" folder is what makes the PDF fail.
  MakeSite({"template/dgdx"});
  ASSERT_TRUE(StartOnTitledDrawing());
  RunCommand(CommandIds::kExportTemplateForWebsite);
  EXPECT_EQ(PictureWidth(Site() / "template/salesplan(draft).png"), 600);
  // The package folder exists, so it is empty because the export stopped and not for want of a
  // place to write.
  EXPECT_TRUE(fs::is_empty(Site() / "template/dgdx"));
  EXPECT_FALSE(fs::exists(Site() / "salesplan(draft)template.php"));
  EXPECT_TRUE(answers.messages.empty()) << "nothing is told";
}

TEST_F(WebsiteCommandsTest, TheExampleExportsNameTheirFilesWithDashes) {
  WriteSiteSettings();
  MakeSite({"template/pdf", "template/dgdx"});
  ASSERT_TRUE(StartOnTitledDrawing());
  const std::string name = "sales-plan-(draft)";
  RunCommand(CommandIds::kExportExampleForWebsite);
  EXPECT_EQ(PictureWidth(Site() / "template" / (name + "300.png")), 300);
  EXPECT_EQ(ReadAll(Site() / (name + "-example.php")),
            "sales-plan-(draft)-example.php: Sales Plan (Draft)|sales plan (draft)|sales-plan-(draft)");
  // This has to be checked before the maker export below, which writes a PDF under this very name.
  EXPECT_FALSE(fs::exists(Site() / "template/pdf" / (name + ".pdf"))) << "an example has no PDF";
  RunCommand(CommandIds::kExportMakerExampleForWebsite);
  EXPECT_TRUE(fs::exists(Site() / "template/pdf" / (name + ".pdf")));
  EXPECT_TRUE(fs::exists(Site() / "template/dgdx" / (name + ".dgdx")));
  // Both commands write the same page name, so the second replaces the first. The text proves it:
  // "xxxxmaker-example.php" with xxxx filled in reads "sales-plan-(draft)maker-example.php".
  EXPECT_EQ(ReadAll(Site() / (name + "-example.php")),
            "sales-plan-(draft)maker-example.php: Sales Plan (Draft)|sales plan (draft)|sales-plan-(draft)");
  EXPECT_TRUE(fs::exists(Site() / (name + "-maker.php")));
}

TEST_F(WebsiteCommandsTest, WithoutSettingsTheSharedFilesGoUnderTheCurrentFolder) {
  const fs::path work = folder.Path() / "work";
  for (const char* sub : {"images", "thum", "pdf", "files"}) fs::create_directories(work / "templates" / sub);
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process. It is put back before the assertion on the
  // start, because a failed assertion leaves the test at once and later tests would then run in
  // this folder.
  fs::current_path(work);
  const bool started = StartOnTitledDrawing();
  if (started) RunCommand(CommandIds::kExportSharedTemplateFiles);
  fs::current_path(before);
  ASSERT_TRUE(started);
  // The shared files drop the parentheses as well as turning spaces into dashes.
  const std::string name = "sales-plan-draft";
  EXPECT_EQ(PictureWidth(work / "templates/images" / (name + ".png")), 650);
  EXPECT_EQ(PictureWidth(work / "templates/thum" / (name + ".png")), 200);
  EXPECT_TRUE(fs::exists(work / "templates/pdf" / (name + ".pdf")));
  EXPECT_TRUE(fs::exists(work / "templates/files" / (name + ".dgdx")));
}

TEST_F(WebsiteCommandsTest, PublishingRegistersTheTemplateAtTheAddressOfTheSettings) {
  LocalHttpServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "the test HTTP server did not start";
  WriteSiteSettings(server.Url("/text/ok"));
  MakeSite({"templates/images", "templates/thum", "templates/pdf", "templates/files"});
  ASSERT_TRUE(StartOnTitledDrawing());
  // The "&" and the "#" both have a meaning in an address, so they show how typed text is made fit
  // for the query.
  AnswerCategory(L"Flow & Chart", L"Process#1");
  RunCommand(CommandIds::kPublishSharedTemplate);
  EXPECT_EQ(categoryQuestions, 1);
  EXPECT_TRUE(fs::exists(Site() / "templates/files/sales-plan-draft.dgdx"));
  const std::string request = LastRequest(server);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // request begins with the text.
  EXPECT_EQ(request.rfind("/text/ok?info_author=Quillo%20Templates&info_title=Sales%20Plan%20%28Draft%29", 0), 0u)
      << request;
  EXPECT_NE(request.find("&info_pageurl=template-sales-plan-draft.php&"), std::string::npos) << request;
  // "Flow & Chart" arrives as "Flow%20%26%20Chart", since a bare "&" would begin another
  // parameter; "Process#1" loses its "#" and arrives as "Process1".
  EXPECT_NE(request.find("&info_category=Flow%20%26%20Chart&info_subcategory=Process1"), std::string::npos) << request;
}

TEST_F(WebsiteCommandsTest, WithoutAPlainAddressNothingIsAskedOrSent) {
  LocalHttpServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "the test HTTP server did not start";
  MakeSite({"templates/images", "templates/thum", "templates/pdf", "templates/files"});
  ASSERT_TRUE(StartOnTitledDrawing());
  // An answer is ready although no question is expected, so that one opened by mistake is counted.
  AnswerCategory(L"Business", L"Process");
  // In turn: no address, a space, a control character, a local file and another scheme. The last
  // holds the server's working address further on, so finding that somewhere in the text is not
  // enough to accept it.
  const std::string hostile[] = {
      "",
      server.Url("/text/ok one"),
      server.Url("/text/\x01ok"),
      "file://" + Site().string(),
      "gopher://127.0.0.1/" + server.Url("/text/ok"),
  };
  for (const std::string& address : hostile) {
    WriteSiteSettings(address);
    RunCommand(CommandIds::kPublishSharedTemplate);
    // A refused address stops only the registration; the files are still exported.
    EXPECT_TRUE(fs::exists(Site() / "templates/files/sales-plan-draft.dgdx")) << address;
  }
  // The settings file is now damaged: stray bytes at the start, a section without its closing
  // bracket, and a key parted from its value by a line break.
  WriteSettings("\xFF\xFE\x01[registration\nAddress\n=" + server.Url("/text/ok") + "\n");
  RunCommand(CommandIds::kPublishSharedTemplate);
  EXPECT_EQ(categoryQuestions, 0);
  EXPECT_EQ(LastRequest(server), "");
}

}  // namespace
