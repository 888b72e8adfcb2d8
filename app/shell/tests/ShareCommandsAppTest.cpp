// The share commands in the running program, on a document opened from
// its file: the mail attachment outlives the command and goes when the
// program ends; the package uploaded to an FTP server is a copy, so the
// document keeps its own path and title.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/view/export/CFTPSaveDlg.h"
#include "app/view/export/FtpConnection.h"
#include "model/core/TextIds.h"
#include "platform/testing/LocalFtpServer.h"
#include "platform/testing/StubOpener.h"

namespace {

namespace fs = std::filesystem;

class ShareCommandsAppTest : public EditorAppFixture {
 protected:
  // As a member it outlives the test body, so an answer given there still stands while the command
  // runs its dialog.
  ChosenDialogs dialogs;
};

TEST_F(ShareCommandsAppTest, TheMailAttachmentStaysUntilTheProgramEnds) {
  ASSERT_TRUE(Start({WritePackage("Site plan.dgdx").wstring()}));
  // Takes the place of xdg-email and records how it is called, so it has to stand before the
  // command runs.
  const StubOpener composer("xdg-email");
  RunCommand(CommandIds::kSendByMail);
  const std::vector<std::string> arguments = composer.NextCall();
  // Stops the test before the indexes 2 to 4 below could reach past the end.
  ASSERT_EQ(arguments.size(), 5u);
  EXPECT_EQ(arguments[2], "Site plan");
  EXPECT_EQ(arguments[3], "--attach");
  const fs::path attachment = arguments[4];
  // The name keeps the document's stem but ends in .dgx, while the opened file ends in .dgdx, so
  // the two cannot be the same file.
  EXPECT_EQ(attachment.filename(), "Site plan.dgx");
  EXPECT_TRUE(fs::is_regular_file(attachment)) << "the mail program reads it later";
  // The path was copied out of the call, so it can still be looked up once the program is gone.
  Stop();
  EXPECT_FALSE(fs::exists(attachment));
}

TEST_F(ShareCommandsAppTest, TheUploadedPackageIsACopy) {
  const LocalFtpServer server;
  if (!server.IsRunning()) GTEST_SKIP() << "no local FTP server: /usr/bin/python3 -m pyftpdlib did not start";
  const fs::path package = WritePackage("Site plan.dgdx");
  ASSERT_TRUE(Start({package.wstring()}));
  CEditorDoc& document = *ActiveDocument();
  // Read before the upload, to compare with the title afterwards.
  const wxString title = document.GetTitle();
  answers.showOthers = true;
  answers.messageAnswer = wxID_OK;
  dialogs.Answer<wxDialog>([&server](wxDialog& dialog) {
    auto* ftp = dynamic_cast<CFTPSaveDlg*>(&dialog);
    if (!ftp) return static_cast<int>(wxID_NONE);
    // The answer is asked before the dialog runs its loop. The queued call runs inside that loop,
    // when the dialog is modal and takes input; wxID_NONE below lets it open.
    ftp->CallAfter([ftp, &server] {
      const auto edit = [ftp](int id) { return wxDynamicCast(ftp->FindWindow(id), wxTextCtrl); };
      edit(CFTPSaveDlg::kServerEdit)->SetValue("127.0.0.1");
      // The port is taken from the running server, not fixed in the test.
      edit(CFTPSaveDlg::kPortEdit)->SetValue(std::to_string(server.Port()));
      edit(CFTPSaveDlg::kUserEdit)->SetValue(LocalFtpServer::kUser);
      edit(CFTPSaveDlg::kPasswordEdit)->SetValue(LocalFtpServer::kPassword);
      // The path has no extension; the file is looked for below as plan.dgdx, the form that goes
      // with kPackage.
      edit(CFTPSaveDlg::kRemotePathEdit)->SetValue("/plan");
      wxDynamicCast(ftp->FindWindow(CFTPSaveDlg::kFileTypeCombo), wxChoice)->SetSelection(FtpConnection::kPackage);
      wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
      click.SetEventObject(ftp->FindWindow(wxID_OK));
      ftp->ProcessWindowEvent(click);
      // If the click left the dialog open, as after a refused upload, it is cancelled here;
      // otherwise RunCommand would never return.
      if (ftp->IsModal()) ftp->EndModal(wxID_CANCEL);
    });
    return static_cast<int>(wxID_NONE);
  });
  RunCommand(CommandIds::kSaveToFtp);
  ASSERT_FALSE(answers.messages.empty());
  EXPECT_EQ(answers.messages.back(), LoadResString(TextIds::Export::kUploadedText));
  // A ZIP archive begins with the letters PK, so this tells a package from an empty or broken
  // upload.
  EXPECT_EQ(TestFolder::Read(server.Root() / "plan.dgdx").substr(0, 2), "PK");
  EXPECT_EQ(document.GetFilename(), package.string());
  EXPECT_EQ(document.GetTitle(), title);
}

}  // namespace
