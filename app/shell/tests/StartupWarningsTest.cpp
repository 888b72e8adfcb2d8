// The program comes up and goes down without the toolkit warning about how
// it is used: each warning stands for a call that GTK refused or misread.
#include <gtest/gtest.h>

#include <wx/aui/aui.h>

#include "app/frame/CMainFrame.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/LoggedWarnings.h"

namespace {

using StartupWarningsTest = EditorAppFixture;

// A document window is realized when the frame is first shown, or at once
// when it opens into a frame already shown.
TEST_F(StartupWarningsTest, StartDocumentWindowsAndShutdownLogNoToolkitWarnings) {
  const QuilloGuiTest::LoggedWarnings logged;
  ASSERT_TRUE(Start());
  wxCommandEvent fileNew(wxEVT_MENU, CommandIds::kFileNew);
  CMainFrame::Get()->ProcessWindowEvent(fileNew);
  ASSERT_EQ(CMainFrame::Get()->GetClientWindow()->GetPageCount(), 2u);
  QuilloGuiTest::PumpEvents();
  Stop();
  EXPECT_EQ(logged.Messages(), std::vector<std::string>());
}

}  // namespace
