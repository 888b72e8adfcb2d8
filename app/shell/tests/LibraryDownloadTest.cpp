// A library file missing from the program folder, fetched as the library
// list says: only over secure web addresses, under the download dialog,
// stored unpacked; a failed fetch is told and opens nothing.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/download/CURLDownloadDlg.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/PaneNames.h"
#include "app/panes/library/CLibPane.h"
#include "app/panes/library/LibraryDownload.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/OpenedMenus.h"
#include "archive/CGZip.h"
#include "platform/core/Folders.h"
#include "platform/testing/LocalHttpServer.h"

namespace {

TEST(LibraryDownloadAddressTest, OnlySecureAddressesAreFetched) {
  const struct {
    const wchar_t* download;
    std::optional<std::string> address;
  } cases[] = {
      {L"Flow.dgt", "https://www.brantwick.example/templates/Flow.dgt"},
      {L"HTTPS://mirror.example/templates/Flow.dgt", "HTTPS://mirror.example/templates/Flow.dgt"},
      {L"http://mirror.example/templates/Flow.dgt", std::nullopt},
      {L"Http:Flow.dgt", std::nullopt},
      // Any other scheme is a name under the template folder.
      {L"file:///etc/passwd", "https://www.brantwick.example/templates/file:///etc/passwd"},
  };
  for (const auto& each : cases) EXPECT_EQ(LibraryDownloadAddress(each.download), each.address) << each.download;
  EXPECT_EQ(IconArchiveAddress("https://host/templates/Flow.dgt"), "https://host/templates/images/Flow.dgt");
  EXPECT_EQ(IconArchiveAddress("https://host/other/Flow.dgt"), "https://host/other/Flow.dgt");
}

class LibraryDownloadTest : public EditorAppFixture {
 protected:
  LibraryDownloadTest() {
    const auto program = folder.Path() / "program";
    std::filesystem::create_directories(program / "Config");
    std::filesystem::copy(Platform::ProgramFolder() / "lang", program / "lang",
                          std::filesystem::copy_options::recursive);
    Platform::SetProgramFolder(program);
    // The download dialog runs as the user sees it; the test records it.
    answers.showOthers = true;
    seen.Answer<wxDialog>([this](wxDialog& dialog) {
      if (dynamic_cast<CURLDownloadDlg*>(&dialog)) ++downloadDialogs;
      return wxID_NONE;
    });
  }
  ~LibraryDownloadTest() override {
    Stop();
    Platform::SetProgramFolder({});
  }

  static CLibPane& Pane() { return *CMainFrame::Get()->GetLibPane(); }
  // The server's address that answers with the bytes.
  std::string Serving(const std::string& bytes) const {
    std::string path = "/text/";
    for (const unsigned char byte : bytes) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      path += escaped;
    }
    return server.Url(path);
  }
  // The bytes gzip-compressed, as the server keeps library files.
  std::string Packed(const std::string& bytes) const {
    const std::wstring path = (folder.Path() / "packed.gz").wstring();
    zlib::CGZip gzip;
    EXPECT_TRUE(gzip.Open(path, zlib::CGZip::modeWrite));
    EXPECT_TRUE(gzip.WriteBytes(bytes.data(), bytes.size()));
    EXPECT_TRUE(gzip.Close());
    return TestFolder::Read(folder.Path() / "packed.gz");
  }
  std::wstring Target() const { return (folder.Path() / "program" / "library" / "Flow.dgt").wstring(); }
  bool NoDownloadLeftBehind() const {
    for (const auto& file : TemporaryFiles())
      if (file.filename().string().rfind("~lib", 0) == 0) return false;
    return true;
  }

  LocalHttpServer server;
  ChosenDialogs seen;
  int downloadDialogs = 0;
};

// The pane's download runs the download dialog and stores the unpacked
// file; a download that fails is told by the dialog and leaves no file; a
// damaged packed file is refused.
TEST_F(LibraryDownloadTest, ThePanesDownloadRunsTheDialogAndStoresTheUnpackedFile) {
  ASSERT_TRUE(server.IsRunning());
  ASSERT_TRUE(Start());
  std::filesystem::create_directories(folder.Path() / "program" / "library");
  const std::string library = "<Template Name=\"Flow\"><Items/></Template>";

  EXPECT_TRUE(Pane().DownloadLibraryFile(Serving(Packed(library)), Target(), L"Flow"));
  EXPECT_EQ(downloadDialogs, 1);
  EXPECT_EQ(TestFolder::Read(Target()), library);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_TRUE(NoDownloadLeftBehind());

  std::filesystem::remove(Target());
  EXPECT_TRUE(Pane().DownloadLibraryFile(server.Url("/status/404"), Target(), L"Flow"))
      << "the dialog has told the failure";
  EXPECT_EQ(downloadDialogs, 2);
  EXPECT_FALSE(std::filesystem::exists(Target()));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(L"Download failed."), std::wstring::npos);

  const std::string damaged = Packed(library).substr(0, 20) + "not the rest of it";
  EXPECT_FALSE(Pane().DownloadLibraryFile(Serving(damaged), Target(), L"Flow"));
  EXPECT_FALSE(std::filesystem::exists(Target()));
  EXPECT_TRUE(NoDownloadLeftBehind());
}

// A listed library whose file is missing and whose download address is
// plain HTTP is not fetched: its menu entry tells the failure and opens
// nothing.
TEST_F(LibraryDownloadTest, AListedLibraryOverPlainHttpIsNotFetched) {
  ASSERT_TRUE(server.IsRunning());
  folder.Write("program/library/library_pluvo.xml",
               "<Libraries><Category name=\"Shapes\"><Library name=\"Flow\" path=\"\\library\\Flow.dgt\" download=\"" +
                   Serving(Packed("<Template Name=\"Flow\"><Items/></Template>")) + "\"/></Category></Libraries>");
  ASSERT_TRUE(Start());
  if (!CMainFrame::Get()->IsPaneShown(PaneNames::kLibrary)) RunCommand(CommandIds::kLibraryPane);
  QuilloGuiTest::PumpEvents();
  wxWindow* button = Pane().GetToolButton(CommandIds::kLibraryMenuButton);
  ASSERT_NE(button, nullptr);
  OpenedMenus menus;
  menus.run = "Flow";
  wxUIActionSimulator simulator;
  ASSERT_TRUE(simulator.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2));
  QuilloGuiTest::PumpEvents();
  ASSERT_TRUE(simulator.MouseClick());
  QuilloGuiTest::PumpEvents();
  ASSERT_EQ(menus.items.size(), 1u) << "the library menu was shown";
  EXPECT_EQ(Pane().GetTabCount(), 0);
  EXPECT_EQ(downloadDialogs, 0);
  EXPECT_FALSE(std::filesystem::exists(Target()));
  EXPECT_EQ(answers.messages, std::vector<std::wstring>{LibraryDownloadFailedText()});
}

}  // namespace
