// Measures the program's start-up to its first shown main frame, a frame
// with the program's ribbon against one with the former skeleton of two
// tabs (both to their first paint; the program's ribbon made by the main
// frame's own CreateRibbon, our own elements and gallery strips included,
// as the program builds it and with every tab's panels built), and opening
// a package of 10 pages of 1,000 shapes each through the program beside
// opening it headless (the window's overhead). Runs the program's own
// application object in this process, with the user's folders in a scratch
// folder; needs an X display (run it under xvfb-run on a machine without one).
//   build-rel/bin/QuilloStartupTime [runs]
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/RibbonBuilder.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "bench/TimingPackage.h"

namespace {

using namespace timing_package;

void PumpUntil(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (!condition() && Clock::now() < deadline) {
    wxYield();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

// Starts the program and waits for the main frame's first paint. The frame
// outlives this call and paints again, so its handler owns the flag it sets.
double StartToFirstShownFrame(CEditorApp& app) {
  const auto painted = std::make_shared<bool>(false);
  const auto start = Clock::now();
  if (!app.InitInstance({})) return -1;
  CMainFrame::Get()->GetRibbonBar()->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
    *painted = true;
    event.Skip();
  });
  PumpUntil([&] { return *painted; });
  return Milliseconds(Clock::now() - start);
}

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
// frame's construction (which reads the theme lists the galleries draw
// from) to the ribbon's first paint. Both ribbons get the same frame, so
// that only the ribbon differs.
double RibbonFrameToFirstPaint(const std::function<wxWindow*(CMainFrame&)>& makeRibbon) {
  const auto start = Clock::now();
  auto* frame = new CMainFrame;
  frame->wxDocParentFrameAny<wxAuiMDIParentFrame>::Create(nullptr, nullptr, wxID_ANY, "ribbon", wxDefaultPosition,
                                                          wxSize(1200, 800));
  wxWindow* ribbon = makeRibbon(*frame);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(ribbon, 0, wxEXPAND);
  column->Add(frame->GetClientWindow(), 1, wxEXPAND);
  frame->SetSizer(column);
  bool painted = false;
  ribbon->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    painted = true;
    event.Skip();
  });
  frame->Show();
  PumpUntil([&] { return painted; });
  const double elapsed = Milliseconds(Clock::now() - start);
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
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  TestFolder folder;
  setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", (folder.Path() / "documents").c_str(), 1);

  const auto processStart = Clock::now();
  wxApp::SetInstance(new CEditorApp);
  int toolkitArgc = 1;
  if (!wxEntryStart(toolkitArgc, argv)) {
    std::fprintf(stderr, "no X display could be opened\n");
    return 1;
  }
  const double toolkit = Milliseconds(Clock::now() - processStart);
  CEditorApp& app = *CEditorApp::Get();

  std::vector<double> starts;
  for (int run = 0; run < runs; ++run) {
    starts.push_back(StartToFirstShownFrame(app));
    if (run + 1 < runs) Shutdown(app);
  }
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
  std::printf("toolkit start (display, GTK):             %8.1f ms\n", toolkit);
  std::printf("start to first shown frame, first run:    %8.1f ms\n", starts.front());
  std::printf("start to first shown frame, median:       %8.1f ms (%d runs)\n", Median(starts), runs);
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
