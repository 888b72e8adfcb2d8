// The share commands in the running view. Send by mail hands the written
// document to a stand-in mail composer, and the file outlives the command.
// The FTP save command, against Debian's pyftpdlib on a loopback port: a port that is no number from 1 to 65535 is
// refused with the dialog left open and nothing written or uploaded; the document goes up as PDF, PNG and SVG under the
// remote name with its type's extension and the next opening shows the connection without the password; a wrong
// password is told with the server's reason.
#include "app/view/export/CFTPSaveDlg.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/export/FtpConnection.h"
#include "app/view/tests/ShownViewFixture.h"
#include "app/view/tests/WizardScript.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/TempFileManager.h"
#include "model/geometry/DGRect.h"
#include "platform/testing/LocalFtpServer.h"
#include "platform/testing/StubOpener.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// A wrong id gives a null pointer that is dereferenced here, so ids must name text controls of the
// dialog.
wxTextCtrl& Edit(wxDialog& dialog, int id) { return *wxDynamicCast(dialog.FindWindow(id), wxTextCtrl); }

// The defaults describe a login that works, so a test names only what it changes. An empty port
// stands for the one the local server listens on.
struct Entries {
  std::string port;
  std::string password = LocalFtpServer::kPassword;
  std::string remotePath = "/plan";
  int type = FtpConnection::kPdf;
};

class FtpSaveDialogTest : public ShownViewFixture {
 protected:
  FtpSaveDialogTest() {
    // The value is copied into a string before the variable is changed, because setenv may
    // invalidate the pointer getenv returned.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    if (saved) m_savedConfigHome = saved;
    // The connection file then lands in the test's folder, under Quillo, and the user's own is
    // neither read nor overwritten.
    setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
    // The messages are compared by their texts.
    EXPECT_TRUE(m_language.Load(CLanguageLibrary::PathOf(L"en")));
    // Only a pointer is handed over, so the member must stay alive until the destructor takes it
    // back.
    CLanguageLibrary::SetResourceSource(&m_language);
    auto* box = new DGRect;
    document.AppendPage(L"One")->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {300, 200});
    Show("ftp save");
  }
  ~FtpSaveDialogTest() override {
    // The destructor's body runs before the members are destroyed, so the pointer is cleared while
    // the library still exists.
    CLanguageLibrary::SetResourceSource(nullptr);
    // Without a saved value the variable was not set at all. It is then removed, as setting it to
    // an empty string would be a different state.
    if (m_savedConfigHome)
      setenv("XDG_CONFIG_HOME", m_savedConfigHome->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  // A skip in SetUp keeps the test body from running, so no test tries to reach a server that did
  // not start.
  void SetUp() override {
    if (!m_server.IsRunning()) GTEST_SKIP() << "no local FTP server: /usr/bin/python3 -m pyftpdlib did not start";
  }

  // Types the entries into the open dialog and presses OK.
  void Submit(CFTPSaveDlg& dialog, const Entries& entries) {
    Edit(dialog, CFTPSaveDlg::kServerEdit).SetValue("127.0.0.1");
    Edit(dialog, CFTPSaveDlg::kPortEdit)
        .SetValue(entries.port.empty() ? std::to_string(m_server.Port()) : entries.port);
    Edit(dialog, CFTPSaveDlg::kUserEdit).SetValue(LocalFtpServer::kUser);
    Edit(dialog, CFTPSaveDlg::kPasswordEdit).SetValue(entries.password);
    Edit(dialog, CFTPSaveDlg::kRemotePathEdit).SetValue(entries.remotePath);
    // The type's number is used as the position in the list, so the entries have to stand in the
    // order of the FtpConnection constants.
    wxDynamicCast(dialog.FindWindow(CFTPSaveDlg::kFileTypeCombo), wxChoice)->SetSelection(entries.type);
    ClickWizardButton(dialog, wxID_OK);
  }

  LocalFtpServer m_server;
  TestFolder m_config;
  CLanguageLibrary m_language;
  std::optional<std::string> m_savedConfigHome;
};

TEST_F(FtpSaveDialogTest, APortThatIsNoNumberIsRefusedAndNothingIsUploaded) {
  const char* ports[] = {"abc", "0", "65536", " "};
  // Gathered over all four attempts inside the callback and checked once the command has returned:
  // a single closing of the dialog makes it false for good.
  bool stayedOpen = true;
  WizardScript<CFTPSaveDlg> script([&](CFTPSaveDlg& dialog) {
    // All ports are tried in one opening of the dialog, which is only possible because each
    // refusal leaves it open.
    for (const char* port : ports) {
      Submit(dialog, {port});
      stayedOpen = stayedOpen && dialog.IsModal();
    }
  });
  Run(CommandIds::kSaveToFtp);
  ASSERT_TRUE(script.ran);
  EXPECT_TRUE(stayedOpen);
  // Exactly one message for each refused port: a missing one or a second one for the same attempt
  // would fail.
  ASSERT_EQ(script.messages.size(), std::size(ports));
  for (const wxString& message : script.messages)
    EXPECT_EQ(message.ToStdWstring(), LoadResString(TextIds::Export::kBadPortText));
  // Two missing texts would compare equal in the loop above, so the text must be shown to exist.
  EXPECT_FALSE(LoadResString(TextIds::Export::kBadPortText).empty());
  EXPECT_TRUE(fs::is_empty(m_server.Root()));
  EXPECT_FALSE(fs::exists(m_config.Path() / "Quillo" / "FtpInfo.cfg"));
}

TEST_F(FtpSaveDialogTest, UploadsEachTypeUnderItsExtensionAndRemembersTheConnection) {
  const struct {
    int type;
    const char* stored;
    std::string start;
  } cases[] = {
      {FtpConnection::kPdf, "plan.pdf", "%PDF"},
      {FtpConnection::kPng, "plan.png", "\x89PNG"},
      {FtpConnection::kSvg, "plan.svg", "<?xml"},
  };
  // Each round opens the dialog anew with a script of its own, so its messages belong to that
  // upload alone.
  for (const auto& c : cases) {
    WizardScript<CFTPSaveDlg> script([&](CFTPSaveDlg& dialog) {
      // The path is typed again every time. The one remembered already ends in the last type's
      // extension, and its dot would keep the next type's from being added.
      Submit(dialog, {"", LocalFtpServer::kPassword, "/plan", c.type});
    });
    Run(CommandIds::kSaveToFtp);
    ASSERT_TRUE(script.ran);
    ASSERT_FALSE(script.messages.empty());
    // Only the last message is compared, so others may come before it during the upload.
    EXPECT_EQ(script.messages.back().ToStdWstring(), LoadResString(TextIds::Export::kUploadedText)) << c.stored;
    // Comparing the first bytes is enough to tell the three types apart, so a file stored under
    // the wrong extension is noticed.
    EXPECT_EQ(TestFolder::Read(m_server.Root() / c.stored).substr(0, c.start.size()), c.start) << c.stored;
  }

  std::wstring server, port, user, password, remotePath;
  // This script only reads the fields and presses nothing. The texts are copied out while the
  // dialog is open and compared after the command has ended.
  WizardScript<CFTPSaveDlg> reopened([&](CFTPSaveDlg& dialog) {
    server = Edit(dialog, CFTPSaveDlg::kServerEdit).GetValue().ToStdWstring();
    port = Edit(dialog, CFTPSaveDlg::kPortEdit).GetValue().ToStdWstring();
    user = Edit(dialog, CFTPSaveDlg::kUserEdit).GetValue().ToStdWstring();
    password = Edit(dialog, CFTPSaveDlg::kPasswordEdit).GetValue().ToStdWstring();
    remotePath = Edit(dialog, CFTPSaveDlg::kRemotePathEdit).GetValue().ToStdWstring();
  });
  Run(CommandIds::kSaveToFtp);
  ASSERT_TRUE(reopened.ran);
  EXPECT_EQ(server, L"127.0.0.1");
  EXPECT_EQ(port, std::to_wstring(m_server.Port()));
  EXPECT_EQ(user, L"ann");
  EXPECT_EQ(password, L"");
  // The last upload was the SVG, and the path is remembered with the extension it was given, not
  // as it was typed.
  EXPECT_EQ(remotePath, L"/plan.svg");
  const std::string kept = TestFolder::Read(m_config.Path() / "Quillo" / "FtpInfo.cfg");
  EXPECT_EQ(kept.find(LocalFtpServer::kPassword), std::string::npos);
}

TEST_F(FtpSaveDialogTest, AWrongPasswordIsToldWithTheServersReason) {
  WizardScript<CFTPSaveDlg> script([&](CFTPSaveDlg& dialog) { Submit(dialog, {"", "wrong"}); });
  Run(CommandIds::kSaveToFtp);
  ASSERT_TRUE(script.ran);
  ASSERT_EQ(script.messages.size(), 1u);
  const std::wstring told = script.messages[0].ToStdWstring();
  // Filled with an empty reason, the text gives the fixed part that must open the real message.
  // This works as long as the reason comes at the end of the text.
  const std::wstring failed = FormatResString(TextIds::Export::kNotUploadedText, {L""});
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(told.substr(0, failed.size()), failed);
  // 530 is the FTP reply code for a login that was refused, so its presence shows that the
  // server's own answer is passed on.
  EXPECT_NE(told.find(L"530"), std::wstring::npos) << told;
  // Nothing may be stored under the name the upload would have had, /plan with the PDF extension.
  EXPECT_FALSE(fs::exists(m_server.Root() / "plan.pdf"));
}

class SendByMailCommandTest : public ShownViewFixture {
 protected:
  SendByMailCommandTest() {
    document.AppendPage(L"One");
    Show("send by mail");
  }
  // Removes the kept folders even when a failed assertion ends the test early.
  ~SendByMailCommandTest() override { TempFileManager::DeleteFoldersKeptUntilExit(); }
};

TEST_F(SendByMailCommandTest, TheComposerGetsTheDocumentWhichStaysUntilTheProgramEnds) {
  const StubOpener composer("xdg-email");
  Run(CommandIds::kSendByMail);
  const std::vector<std::string> arguments = composer.NextCall();
  // Asserted and not just expected, because the entries below are read by index.
  ASSERT_EQ(arguments.size(), 5u);
  EXPECT_EQ(arguments[3], "--attach");
  const fs::path attachment = arguments[4];
  EXPECT_EQ(attachment.extension(), ".dgx");
  EXPECT_TRUE(fs::is_regular_file(attachment));
  // Does what the program's end would do, so the file's removal can be checked within the test.
  // The destructor calls it again, by then with nothing left to remove.
  TempFileManager::DeleteFoldersKeptUntilExit();
  EXPECT_FALSE(fs::exists(attachment));
}

}  // namespace
