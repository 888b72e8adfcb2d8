// The entry point of every GUI test binary: the toolkit is started once, before
// the tests, because GTK cannot be started again in the same process.
#include "app/testing/TestApplication.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace {

// CTest reads this exit code as "skipped" (SKIP_RETURN_CODE of the tests).
constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Without an application object of its own, wx would start a console
  // application, which never opens a display.
  wxApp::SetInstance(QuilloGuiTest::CreateTestApplication());
  if (!wxEntryStart(argc, argv)) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "GUI tests skipped: no X server could be opened (DISPLAY=%s); install xvfb to run them\n",
                 display ? display : "unset");
    return kSkipped;
  }
  const int result = RUN_ALL_TESTS();
  wxEntryCleanup();
  return result;
}
