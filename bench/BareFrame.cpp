// The reference of the program's start-up: a process that shows a bare frame
// of the toolkit and nothing else, linked with the toolkit alone. It prints
// the time of the frame's first paint on the steady clock, in nanoseconds,
// for QuilloStartupTime, which starts it.
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>

#include "bench/FirstPaint.h"

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return 1;
  first_paint::ReportPaintTime(first_paint::ShowBareFrame().paintedAt);
  // The span ends at the paint; tearing the toolkit down is not timed.
  std::_Exit(0);
}
