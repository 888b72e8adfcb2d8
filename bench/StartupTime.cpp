// Measures the program's start-up to its first shown main frame against a
// bare frame of the toolkit: as whole processes (from their start, loading
// included, the bare frame a program of its own linked with the toolkit
// alone, QuilloBareFrame) and in this process (from the application's
// InitInstance, the toolkit already started). Then a frame with the
// program's ribbon against one with the former skeleton of two tabs (both to
// their first paint; the program's ribbon made by the main frame's own
// CreateRibbon, our own elements and gallery strips included, as the program
// builds it and with every tab's panels built), and opening a package of 10
// pages of 1,000 shapes each through the program beside opening it headless
// (the window's overhead). Runs the program's own application object, with
// the user's folders in a scratch folder; needs an X display (run it under
// xvfb-run on a machine without one).
//   build-rel/bin/QuilloStartupTime [runs]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/ribbon/bar.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/RibbonBuilder.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "bench/FirstPaint.h"
#include "bench/TimingPackage.h"

namespace {

using namespace timing_package;
using first_paint::PumpUntil;

// Run with it, the program starts once and prints the time of its first
// paint (ReportPaintTime), for the process timing of the parent.
constexpr char kFirstPaintOption[] = "--first-paint";

struct StartTimes {
  Clock::time_point paintedAt;
  double firstPaint = -1;
  // The first paint and the work the start left until after it.
  double settled = -1;
};

// Starts the program and waits for the main frame's first paint, then for
// the work queued for after it.
StartTimes StartToFirstShownFrame(CEditorApp& app) {
  const auto start = Clock::now();
  if (!app.InitInstance({})) return {};
  StartTimes times;
  times.paintedAt = first_paint::FirstPaintTime(*CMainFrame::Get()->GetRibbonBar()).Wait();
  times.firstPaint = Milliseconds(times.paintedAt - start);
  while (wxTheApp->HasPendingEvents()) wxTheApp->ProcessPendingEvents();
  times.settled = Milliseconds(Clock::now() - start);
  return times;
}

double BareFrameToFirstPaint() {
  const auto start = Clock::now();
  const first_paint::ShownFrame shown = first_paint::ShowBareFrame();
  shown.frame->Destroy();
  PumpUntil([&] {
    return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), shown.frame) == wxTopLevelWindows.end();
  });
  return Milliseconds(shown.paintedAt - start);
}

// The child's side of the process timing.
int ReportProgramFirstPaint(char** argv) {
  wxApp::SetInstance(new CEditorApp);
  int toolkitArgc = 1;
  if (!wxEntryStart(toolkitArgc, argv)) return 1;
  const StartTimes times = StartToFirstShownFrame(*CEditorApp::Get());
  if (times.firstPaint < 0) return 1;
  first_paint::ReportPaintTime(times.paintedAt);
  // The span ends at the paint; closing the program is not timed.
  std::_Exit(0);
}

// Starts the command as a process of its own and reads the time of its
// first paint from its output's last line: the span from just before its
// start, or -1 when it tells none.
double ProcessToFirstPaint(const std::vector<std::string>& command) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const auto start = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got = 0; !failed && (got = read(ends[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(got));
  close(ends[0]);
  if (failed) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  const long long paintedAt = std::atoll(output.c_str() + (output.rfind('\n') + 1));
  if (paintedAt <= 0) return -1;
  return Milliseconds(Clock::time_point(std::chrono::nanoseconds(paintedAt)) - start);
}

std::filesystem::path OwnPath() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The ribbon the program started with: Home's file and edit commands and
// Insert's new-page button.
constexpr RibbonElement kSkeletonHome[] = {
    Button(57600, 57600, kNoImage, kNoImage), Button(57601, 57601, kNoImage, kNoImage),
    Button(57603, 57603, kNoImage, kNoImage), Button(57604, 57604, kNoImage, kNoImage),
    Button(57602, 57602, kNoImage, kNoImage), Split(57643, 57643, kNoImage, kNoImage, 0),
    Button(57644, 57644, kNoImage, kNoImage), Button(57635, 57635, kNoImage, kNoImage),
    Button(57634, 57634, kNoImage, kNoImage), Button(57637, 57637, kNoImage, kNoImage),
    Button(690, 690, kNoImage, kNoImage),     Button(1158, 1158, kNoImage, kNoImage),
};
constexpr RibbonElement kSkeletonInsert[] = {Split(30833, 8402, 0, 0, 0)};
constexpr RibbonPanelSpec kSkeletonHomePanels[] = {{2002, 0, kSkeletonHome}};
constexpr RibbonPanelSpec kSkeletonInsertPanels[] = {{2112, 5, kSkeletonInsert}};
constexpr RibbonCategorySpec kSkeletonHomeTab = {2037, 157, 158, kSkeletonHomePanels};
constexpr RibbonCategorySpec kSkeletonInsertTab = {2111, 396, 397, kSkeletonInsertPanels};

// A main frame's window alone, without the panes and the status bar its
// Create adds, holding the ribbon that makeRibbon puts into it: from the
// frame's construction to the ribbon's first paint (the galleries read the
// theme lists they draw from at their first use). Both ribbons get the same frame, so
// that only the ribbon differs.
double RibbonFrameToFirstPaint(const std::function<wxWindow*(CMainFrame&)>& makeRibbon) {
  const auto start = Clock::now();
  auto* frame = new CMainFrame;
  frame->wxDocParentFrameAny<wxAuiMDIParentFrame>::Create(nullptr, nullptr, wxID_ANY, "ribbon", wxDefaultPosition,
                                                          first_paint::kFrameSize);
  wxWindow* ribbon = makeRibbon(*frame);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(ribbon, 0, wxEXPAND);
  column->Add(frame->GetClientWindow(), 1, wxEXPAND);
  frame->SetSizer(column);
  const first_paint::FirstPaintTime painted(*ribbon);
  frame->Show();
  const double elapsed = Milliseconds(painted.Wait() - start);
  frame->Destroy();
  PumpUntil([] { return wxTopLevelWindows.size() <= 1; });
  return elapsed;
}

wxWindow* SkeletonRibbon(CMainFrame& frame) {
  auto* ribbon = new wxRibbonBar(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxRIBBON_BAR_DEFAULT_STYLE | wxRIBBON_BAR_ALWAYS_SHOW_TABS);
  RibbonLayout layout;
  for (const RibbonCategorySpec* category : {&kSkeletonHomeTab, &kSkeletonInsertTab})
    BuildRibbonCategory(*ribbon, *category, layout);
  ribbon->Realize();
  return ribbon;
}

// The program's ribbon as its frame builds it: the shown tab's panels with
// our own elements and their galleries' strips, the other tabs' panels
// waiting until the tab is shown.
wxWindow* ProgramRibbon(CMainFrame& frame) {
  frame.CreateRibbon();
  return frame.GetRibbonBar();
}

// The program's ribbon with every tab's panels built at once.
wxWindow* ProgramRibbonAllPanels(CMainFrame& frame) {
  frame.CreateRibbon();
  frame.BuildAllCategoryPanels();
  return frame.GetRibbonBar();
}

void Shutdown(CEditorApp& app) {
  CMainFrame::Get()->Close(true);
  PumpUntil([] { return wxTopLevelWindows.empty(); });
  app.ExitInstance();
}

// Opens the package as a document and waits until its window is shown.
double OpenInProgram(CEditorApp& app, const std::wstring& path) {
  const auto start = Clock::now();
  wxDocument* document = app.OpenDocumentFile(path);
  if (!document) return -1;
  PumpUntil([&] {
    wxWindow* window = document->GetDocumentWindow();
    return window && window->IsShownOnScreen();
  });
  const double elapsed = Milliseconds(Clock::now() - start);
  document->GetDocumentManager()->CloseDocument(document, true);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kFirstPaintOption) == 0) return ReportProgramFirstPaint(argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  TestFolder folder;
  setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", (folder.Path() / "documents").c_str(), 1);

  const std::string self = OwnPath().string();
  const std::string bare = (OwnPath().parent_path() / "QuilloBareFrame").string();
  std::vector<double> bareProcesses, programProcesses;
  for (int run = 0; run < runs; ++run) {
    bareProcesses.push_back(ProcessToFirstPaint({bare}));
    programProcesses.push_back(ProcessToFirstPaint({self, kFirstPaintOption}));
  }
  std::printf("process to first paint, bare frame, median: %8.1f ms (%d runs)\n", Median(bareProcesses), runs);
  std::printf("process to first paint, program, median:    %8.1f ms (%.2f times)\n", Median(programProcesses),
              Median(programProcesses) / Median(bareProcesses));

  const auto processStart = Clock::now();
  wxApp::SetInstance(new CEditorApp);
  int toolkitArgc = 1;
  if (!wxEntryStart(toolkitArgc, argv)) {
    std::fprintf(stderr, "no X display could be opened\n");
    return 1;
  }
  const double toolkit = Milliseconds(Clock::now() - processStart);
  CEditorApp& app = *CEditorApp::Get();

  std::vector<double> bareFrames, starts, settled;
  for (int run = 0; run < runs; ++run) {
    bareFrames.push_back(BareFrameToFirstPaint());
    const StartTimes times = StartToFirstShownFrame(app);
    starts.push_back(times.firstPaint);
    settled.push_back(times.settled);
    if (run + 1 < runs) Shutdown(app);
  }
  const double bareFrame = Median(bareFrames);
  std::printf("toolkit start (display, GTK):             %8.1f ms\n", toolkit);
  std::printf("bare frame to first paint, median:        %8.1f ms\n", bareFrame);
  std::printf("start to first shown frame, first run:    %8.1f ms\n", starts.front());
  std::printf("start to first shown frame, median:       %8.1f ms (%.2f times)\n", Median(starts),
              Median(starts) / bareFrame);
  std::printf("start to the work after the paint done:   %8.1f ms\n", Median(settled));
  // The program's window, uncovered as each timed frame goes, would paint
  // again within the next one's time.
  CMainFrame::Get()->Hide();
  std::vector<double> skeletonFrames, programFrames, allPanelsFrames;
  for (int run = 0; run < runs; ++run) {
    skeletonFrames.push_back(RibbonFrameToFirstPaint(SkeletonRibbon));
    programFrames.push_back(RibbonFrameToFirstPaint(ProgramRibbon));
    allPanelsFrames.push_back(RibbonFrameToFirstPaint(ProgramRibbonAllPanels));
  }
  CMainFrame::Get()->Show();
  const double skeletonFrame = Median(skeletonFrames);
  std::printf("frame with the skeleton ribbon, median:    %8.1f ms\n", skeletonFrame);
  std::printf("frame with the program's ribbon, median:   %8.1f ms (%.2f times)\n", Median(programFrames),
              Median(programFrames) / skeletonFrame);
  std::printf("program's ribbon, every tab built, median: %8.1f ms (%.2f times)\n", Median(allPanelsFrames),
              Median(allPanelsFrames) / skeletonFrame);
  const std::wstring package = WritePackage(folder);
  std::vector<double> headless, shown;
  for (int run = 0; run < runs; ++run) {
    headless.push_back(OpenHeadless(package));
    shown.push_back(OpenInProgram(app, package));
  }
  Shutdown(app);
  wxEntryCleanup();

  std::printf("open %d x %d shapes headless, median:   %8.1f ms\n", kPages, kShapesPerPage, Median(headless));
  std::printf("open %d x %d shapes and show, median:   %8.1f ms\n", kPages, kShapesPerPage, Median(shown));
  return 0;
}
