/*
 * Drives the real dialog through its modal loop against a local server, with message boxes
 * answered and recorded by a script. The tests compare the dialog's result, its controls after
 * closing, the recorded messages and the target file for downloads that succeed, fail, are
 * cancelled or run out of time. The last test checks the progress text and the bar position
 * without a dialog.
 */
#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/download/CCallback.h"
#include "app/download/CURLDownloadDlg.h"
#include "app/testing/ScriptedDialogs.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestFolder.h"

namespace {

// Message boxes are answered with OK and their texts kept; the download
// dialog itself is shown.
class MessageAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  MessageAnswers() : ScriptedDialogs(Others::PassOn) { AnswerMessages(); }
};

class URLDownloadDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.IsRunning()); }

  std::wstring Target() const { return (m_folder.Path() / "library.dgt").wstring(); }
  wxString Label(CURLDownloadDlg& dialog, int id) const {
    return static_cast<wxStaticText*>(dialog.FindWindow(id))->GetLabel();
  }
  int Position(CURLDownloadDlg& dialog) const {
    return static_cast<wxGauge*>(dialog.FindWindow(CURLDownloadDlg::kProgressBar))->GetValue();
  }

  LocalHttpServer m_server;
  TestFolder m_folder;
  MessageAnswers m_answers;
};

TEST_F(URLDownloadDialogTest, ADownloadShowsItsBytesAndClosesTheDialog) {
  CURLDownloadDlg dialog(m_server.Url("/bytes/5000"), Target());
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_TRUE(dialog.Succeeded());
  EXPECT_EQ(std::filesystem::file_size(Target()), 5000u);
  EXPECT_TRUE(m_answers.messages.empty());
  // The report that reaches the total is shown whatever the throttle says, and its queued update
  // runs before the queued end of the download, so the label holds the final bytes. The bar is at
  // 5000 × 100 / 5000 = 100.
  EXPECT_EQ(Label(dialog, CURLDownloadDlg::kBytesText), CCallback::ProgressLine(5000, 5000));
  EXPECT_EQ(Position(dialog), 100);
}

TEST_F(URLDownloadDialogTest, WithoutALengthTheTotalIsUnknownAndTheBarStaysEmpty) {
  CURLDownloadDlg dialog(m_server.Url("/unsized/3000"), Target());
  dialog.ShowModal();
  EXPECT_TRUE(dialog.Succeeded());
  EXPECT_TRUE(Label(dialog, CURLDownloadDlg::kBytesText).EndsWith("(total size unknown)"));
  EXPECT_EQ(Position(dialog), 0);
}

TEST_F(URLDownloadDialogTest, AFailureIsReportedWithItsNumberAndLeavesNoFile) {
  struct Case {
    const char* path;
    const wchar_t* start;
  };
  // The numbers are hexadecimal: code 18 is 0x12 and status 404 is 0x194.
  const Case cases[] = {
      {"/cut/20000", L"Download failed.  Error = 0x00000012\n\n"},   // libcurl's partial file
      {"/status/404", L"Download failed.  Error = 0x00000194\n\n"},  // the server's status
  };
  for (const Case& c : cases) {
    m_answers.messages.clear();
    CURLDownloadDlg dialog(m_server.Url(c.path), Target());
    dialog.ShowModal();
    EXPECT_FALSE(dialog.Succeeded()) << c.path;
    EXPECT_FALSE(std::filesystem::exists(Target())) << c.path;
    ASSERT_EQ(m_answers.messages.size(), 1u) << c.path;
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test; the size check below asks for a reason after it.
    EXPECT_EQ(m_answers.messages[0].rfind(c.start, 0), 0u) << c.path;
    EXPECT_GT(m_answers.messages[0].size(), std::wstring(c.start).size()) << c.path;
  }
}

TEST_F(URLDownloadDialogTest, CancellingStopsTheDownloadWithoutAMessage) {
  CURLDownloadDlg dialog(m_server.Url("/slow/200000"), Target());
  wxTimer press;
  press.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    dialog.GetEventHandler()->ProcessEvent(cancel);
  });
  press.StartOnce(400);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_FALSE(dialog.Succeeded());
  ASSERT_TRUE(dialog.GetOutcome().has_value());
  EXPECT_EQ(dialog.GetOutcome()->failure, Platform::HttpFailure::kAborted);
  EXPECT_TRUE(m_answers.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(URLDownloadDialogTest, ATimeLimitOfNoSecondsStopsAfterTheStartingSecond) {
  CURLDownloadDlg dialog(m_server.Url("/slow/200000"), Target());
  // The deadline is then the second in which the worker starts. Reports in that second pass and
  // the first one after it stops the transfer; as nobody cancelled, the end is reported with one
  // message.
  dialog.SetTimeLimit(0);
  dialog.ShowModal();
  EXPECT_FALSE(dialog.Succeeded());
  EXPECT_EQ(dialog.GetOutcome()->failure, Platform::HttpFailure::kAborted);
  EXPECT_EQ(m_answers.messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST(DownloadProgressTextTest, SizesAndPositionFollowTheTotal) {
  EXPECT_EQ(CCallback::ProgressLine(1536, 3072), "Downloaded 1.5 KB of 3.0 KB");
  EXPECT_EQ(CCallback::ProgressLine(100, 0), "Downloaded 100 B (total size unknown)");
  // 999 × 100 / 1000 is 99.9 and truncates to 99, so the bar is not full before the last byte; 20
  // of 10 bytes is clamped to 100.
  EXPECT_EQ(CCallback::ProgressPosition(999, 1000), 99);
  EXPECT_EQ(CCallback::ProgressPosition(10, 0), 0);
  EXPECT_EQ(CCallback::ProgressPosition(20, 10), 100);
}

}  // namespace
