#pragma once
// The start that the window timing programs share: the rounds asked for on
// the command line and the toolkit started on the display.
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace window_timing {

// The rounds given as the first argument, at least 1, else the default.
inline int Rounds(int argc, char** argv, int fallback) { return argc > 1 ? std::max(std::atoi(argv[1]), 1) : fallback; }

// False, having said why, when there is no display to start on.
inline bool StartToolkit(int& argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (wxEntryStart(argc, argv)) return true;
  std::fprintf(stderr, "no display: run under xvfb-run\n");
  return false;
}

}  // namespace window_timing
