// How much the window adds to opening a document: a package of 10 pages of
// 1,000 shapes each is opened headless (read into a document) and opened and
// shown (read, the page-tab view made, the first page painted in the drawing
// view), in the same run. The view needs a display, so this is a program of
// its own rather than a benchmark; run it in the release build under one:
//   xvfb-run -a build-rel/bin/QuilloViewTiming [rounds]
// It prints the median and the fastest round of each, in milliseconds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "app/frame/CMultipageManager.h"
#include "app/view/CEditorView.h"
#include "bench/TimingPackage.h"
#include "bench/WindowTiming.h"

namespace {

using namespace timing_package;

constexpr int kDefaultRounds = 10;

// Until the view has painted its first page.
double OpenShown(const std::wstring& path) {
  const Clock::time_point start = Clock::now();
  std::unique_ptr<DGDocument> document = Open(path);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "timing", wxDefaultPosition, wxSize(1280, 900));
  auto* manager = new CMultipageManager(frame, document.get(), frame);
  frame->Show();
  while (!manager->GetEditorView()->GetMemBitmap()) wxTheApp->Yield(true);
  const double span = Milliseconds(Clock::now() - start);
  frame->Destroy();
  wxTheApp->Yield(true);
  return span;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = window_timing::Rounds(argc, argv, kDefaultRounds);
  if (!window_timing::StartToolkit(argc, argv)) return 1;
  TestFolder folder;
  const std::wstring path = WritePackage(folder);
  OpenShown(path);  // the toolkit's first window costs once per process
  std::vector<double> headless;
  std::vector<double> shown;
  for (int i = 0; i < rounds; ++i) {
    headless.push_back(OpenHeadless(path));
    shown.push_back(OpenShown(path));
  }
  std::printf("%d pages of %d shapes, %d rounds\n", kPages, kShapesPerPage, rounds);
  Report("open headless", headless);
  Report("open and show", shown);
  wxEntryCleanup();
  return 0;
}
