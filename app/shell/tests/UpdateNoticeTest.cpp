// The update check in the running program: the first autosave pass asks
// the service the user named and the next tick shows the notice; the help
// command asks at once. Without a service no request is made.
#include <gtest/gtest.h>
#include <wx/hyperlink.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/DGPopupWindow.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/shell/tests/SteppedAutoSave.h"
#include "app/testing/EventPump.h"
#include "model/document/settings/Config.h"
#include "platform/core/Utf.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/StubOpener.h"

namespace {

using namespace std::chrono_literals;

class UpdateNoticeTest : public EditorAppFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_server.IsRunning());
    GetGlobalConfig().AutoSaveElapse = 1;
    GetGlobalConfig().CheckForUpdatesAtStart = true;
  }
  // Two autosave passes leave no check started and no notice.
  static void ExpectNoCheckAfterTwoPasses() {
    CMainFrame& frame = *CMainFrame::Get();
    SteppedAutoSave autoSave;
    autoSave.Tick(1s);
    autoSave.Tick(1s);
    QuilloGuiTest::PumpEvents();
    EXPECT_FALSE(frame.IsUpdateCheckStarted());
    EXPECT_EQ(frame.GetUpdateNotice(), nullptr);
  }

  void NameService(const std::string& path) {
    App().GetRegistry().WriteProfileString(L"Update", L"ServiceAddress",
                                           path.empty() ? L"" : Platform::Utf8ToWide(m_server.Url(path)));
  }

  LocalHttpServer m_server;
};

TEST_F(UpdateNoticeTest, ANewerVersionShowsTheNoticeWhoseLinkOpensTheUpdatePage) {
  ASSERT_TRUE(Start());
  NameService("/text/8.0");
  CMainFrame& frame = *CMainFrame::Get();
  SteppedAutoSave autoSave;
  autoSave.Tick(1s);
  // The check answers on its worker; the next tick (the timer's own may
  // come first) shows what it found.
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil(
      [&] { return frame.HasNewerVersion() || frame.GetUpdateNotice() != nullptr; }, 20s));
  autoSave.Tick(0s);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return frame.GetUpdateNotice() != nullptr; }, 20s));
  EXPECT_FALSE(frame.HasNewerVersion()) << "the notice clears the flag";
  DGPopupWindow& notice = *frame.GetUpdateNotice();
  EXPECT_TRUE(notice.IsShown());
  EXPECT_EQ(notice.GetLink()->GetLabel(), LoadResString(2344));
  const StubOpener opener;
  wxHyperlinkEvent click(notice.GetLink(), DGPopupWindow::kUpdateLinkCommand, notice.GetLink()->GetURL());
  notice.GetLink()->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{"https://www.brantwick.example/update.php"});
  // It closes by itself.
  EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return frame.GetUpdateNotice() == nullptr; }, 10s));
}

TEST_F(UpdateNoticeTest, WithoutAServiceNoRequestIsMade) {
  ASSERT_TRUE(Start());
  ExpectNoCheckAfterTwoPasses();
}

TEST_F(UpdateNoticeTest, WithTheSettingOffTheFirstPassStartsNoCheck) {
  GetGlobalConfig().CheckForUpdatesAtStart = false;
  ASSERT_TRUE(Start());
  NameService("/text/8.0");
  ExpectNoCheckAfterTwoPasses();
}

TEST_F(UpdateNoticeTest, TheHelpCommandAsksTheServiceAndOffersTheDownloadPage) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* path;
    unsigned message;
  };
  const Case cases[] = {{"", 66501}, {"/text/7.9", 4676}, {"/text/7.8.9", 4676}, {"/status/404", 4676}};
  for (const Case& c : cases) {
    answers.messages.clear();
    NameService(c.path);
    RunCommand(CommandIds::kCheckForUpdates);
    ASSERT_EQ(answers.messages.size(), 1u) << c.path;
    EXPECT_EQ(answers.messages[0], LoadResString(c.message)) << c.path;
  }
  answers.messages.clear();
  answers.messageAnswer = wxID_YES;
  NameService("/text/7.10");
  const StubOpener opener;
  RunCommand(CommandIds::kCheckForUpdates);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(4677));
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{"https://quillo.example.org/download"});
  // Known newer, the command asks at once: a service that would say
  // otherwise is not asked.
  answers.messages.clear();
  answers.messageAnswer = wxID_NO;
  NameService("/status/404");
  RunCommand(CommandIds::kCheckForUpdates);
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(4677));
}

}  // namespace
