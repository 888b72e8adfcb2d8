// What a gallery's hover preview costs, in two scenes. One shape of a shown
// page of 1,000 shapes is selected, and each round previews a fill colour on
// it (the view's pending format set, the selection's region repainted) and,
// as the reference in the same run, repaints the same region with nothing
// changed. Then 500 shapes of a page of 5,000 are selected, and each round
// previews a fill colour on them against drawing the whole page with no
// preview. Two floors close the first scene: a paint that copies one pixel,
// and one that copies the whole window, both drawing nothing.
// Every change is timed to its frame on the X server: the paint it asks for
// has run and the server has handled all it was sent. Each also from the
// start of that paint. The toolkit starts a frame at most once per frame
// interval, so each round first lets one pass: a hover does not follow the
// last frame at once, and waiting for the next one is no work of the paint.
// The view needs a display, so this is a program of its own; run it in the
// release build:
//   xvfb-run -a build-rel/bin/QuilloHoverTiming [rounds]
// It prints the median and the fastest round of each, in milliseconds.
#include <gdk/gdk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "bench/TimingPackage.h"
#include "bench/WindowTiming.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"

namespace {

using namespace timing_package;

constexpr int kDefaultRounds = 200;
// Longer than the toolkit's frame interval of 1/60 s.
constexpr auto kFramePause = std::chrono::milliseconds(20);
// Two clear colours (0x00BBGGRR), so that each hover changes the drawing.
constexpr long kHoverColors[] = {0x0030A0F0, 0x00F0A030};

class ShownPage {
 public:
  explicit ShownPage(DGDocument& document) {
    m_frame = new wxFrame(nullptr, wxID_ANY, "hover timing", wxDefaultPosition, wxSize(1280, 900));
    m_view = new CEditorView(m_frame);
    m_view->SetEditorDoc(&document);
    m_frame->Show();
    m_view->OnInitialUpdate();
    PumpUntil([this] { return m_view->GetMemBitmap() != nullptr; });
    m_view->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
      m_painted = true;
      m_paintStart = Clock::now();
      event.Skip();
    });
    m_tool = std::make_unique<DGTool>(m_view->GetToolSet());
    m_view->GetToolSet()->SetCurrentTool(m_tool.get());
  }
  ~ShownPage() {
    m_tool->SelectObject(nullptr);
    m_view->GetToolSet()->SetCurrentTool(nullptr);
    m_frame->Destroy();
    wxTheApp->Yield(true);
  }

  CEditorView& View() { return *m_view; }
  void Select(DGItem& item) { m_tool->SelectObject(&item); }
  void Select(const std::vector<DGItem*>& items) { m_tool->SelectObjects(items); }
  // The time from the change to the end of the paint it asks for; the
  // paint's own share in paint.
  double TimeToPainted(const std::function<void()>& change, double& paint) {
    const Clock::time_point pauseEnd = Clock::now() + kFramePause;
    PumpUntil([&] { return Clock::now() >= pauseEnd; });
    m_painted = false;
    const Clock::time_point start = Clock::now();
    change();
    PumpUntil([this] { return m_painted; });
    gdk_display_sync(gdk_display_get_default());
    const Clock::time_point end = Clock::now();
    paint = Milliseconds(end - m_paintStart);
    return Milliseconds(end - start);
  }

 private:
  static void PumpUntil(const std::function<bool()>& condition) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    while (!condition() && Clock::now() < deadline) wxTheApp->Yield(true);
  }

  wxFrame* m_frame = nullptr;
  CEditorView* m_view = nullptr;
  std::unique_ptr<DGTool> m_tool;
  bool m_painted = false;
  Clock::time_point m_paintStart;
};

// The spans of one kind of round: to the end of the paint, and the paint's
// own.
struct Spans {
  std::vector<double> total;
  std::vector<double> paint;

  void Time(ShownPage& shown, const std::function<void()>& change) {
    double own = 0;
    total.push_back(shown.TimeToPainted(change, own));
    paint.push_back(own);
  }
  void Report(const char* what, const char* paintWhat) const {
    timing_package::Report(what, total, 3);
    timing_package::Report(paintWhat, paint, 3);
  }
};

// Each round previews one of two colours, so that each hover changes the
// drawing, then times the reference.
void TimeRounds(ShownPage& shown, int rounds, const std::function<void()>& reference, Spans& hover,
                Spans& referenceSpans) {
  CEditorView& view = shown.View();
  for (int i = 0; i < rounds; ++i) {
    hover.Time(shown, [&] { ApplyGalleryFillColor(kHoverColors[i % 2], view, true, false); });
    referenceSpans.Time(shown, reference);
  }
  ApplyGalleryFillColor(kEndColorPreview, view, true, false);
}

void PrintRatio(const Spans& hover, const Spans& reference) {
  std::printf("ratio of the medians %.2f (paints alone %.2f)\n", Median(hover.total) / Median(reference.total),
              Median(hover.paint) / Median(reference.paint));
}

void HoverOneShape(int rounds) {
  TestFolder folder;
  const std::unique_ptr<DGDocument> document = Open(WritePackage(folder));
  ShownPage shown(*document);
  CEditorView& view = shown.View();
  DGItem& item = *view.GetActivePage()->GetActiveLayer()->GetFirstChild()->ObjToItem();
  shown.Select(item);
  const Gdiplus::RectF region = item.GetOutline2(DGItem::kOutlinePainted);
  Spans hover, repaint;
  TimeRounds(
      shown, rounds, [&] { view.ViewInvalidateShapes(region, true, true, false); }, hover, repaint);
  std::printf("one shape of a page of %d shapes, %d rounds\n", kShapesPerPage, rounds);
  hover.Report("hover preview", "  its paint");
  repaint.Report("partial repaint", "  its paint");
  PrintRatio(hover, repaint);
  Spans pixel, window;
  for (int i = 0; i < rounds; ++i) {
    pixel.Time(shown, [&] {
      view.ViewInvalidateRect(Gdiplus::RectF(0, 0, 1, 1), DGView::kRepaintBuffer, false, false, false);
    });
    window.Time(shown, [&] { view.ViewInvalidate(DGView::kRepaintBuffer, false, false); });
  }
  pixel.Report("one pixel copied", "  its paint");
  window.Report("window copied", "  its paint");
}

constexpr int kLargePage = 5000;
constexpr int kSelected = 500;

void PreviewOverSelection(int rounds) {
  TestFolder folder;
  const std::unique_ptr<DGDocument> document = Open(WritePackage(folder, 1, kLargePage));
  ShownPage shown(*document);
  CEditorView& view = shown.View();
  // Every tenth shape, so that the selection spreads over the page.
  std::vector<DGItem*> selection;
  int index = 0;
  for (DGObject* child = view.GetActivePage()->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && index++ % (kLargePage / kSelected) == 0) selection.push_back(item);
  shown.Select(selection);
  Spans hover, page;
  TimeRounds(
      shown, rounds, [&] { view.ViewInvalidate(DGView::kRepaintPage, true, false); }, hover, page);
  std::printf("%zu shapes of a page of %d shapes, %d rounds\n", selection.size(), kLargePage, rounds);
  hover.Report("gallery preview", "  its paint");
  page.Report("page without preview", "  its paint");
  PrintRatio(hover, page);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = window_timing::Rounds(argc, argv, kDefaultRounds);
  if (!window_timing::StartToolkit(argc, argv)) return 1;
  HoverOneShape(rounds);
  PreviewOverSelection(rounds);
  wxEntryCleanup();
  return 0;
}
