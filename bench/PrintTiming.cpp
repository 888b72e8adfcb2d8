// Printing against drawing: a document of 10 pages holding 5,000 shapes in
// all, printed through the print path (the printout in the toolkit's print
// protocol, one sheet per page, onto a cairo PDF surface) against the same
// pages drawn by the page drawing straight onto a cairo PDF surface, in
// the same run. The printout needs the toolkit, so this is a program of its
// own; run it in the release build under a display:
//   xvfb-run -a build-rel/bin/QuilloPrintTiming [rounds]
// It prints the median and the fastest round of each, and their ratio.
#include <cairo-pdf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "app/view/print/SheetPrintout.h"
#include "app/view/tests/PrintoutPdfSupport.h"
#include "bench/BenchShapes.h"
#include "bench/TimingPackage.h"
#include "bench/WindowTiming.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

using timing_package::Clock;
using timing_package::Median;
using timing_package::Milliseconds;
using timing_package::Report;

constexpr int kDefaultRounds = 5;
constexpr int kPrintedPages = 10;
constexpr int kShapesPerPrintedPage = 500;
constexpr double kPointsPerPixel = 0.75;

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

struct PrintedDocument {
  PrintedDocument() {
    for (int p = 0; p < kPrintedPages; ++p) {
      DGPage* page = document.AppendPage(L"Page-" + std::to_wstring(p + 1));
      bench_shapes::AddShapes(*page, *page->GetActiveLayer(), kShapesPerPrintedPage);
    }
    view.host.client = {0, 0, 1600, 1200};
    view.AttachDocument(&document);
  }
  DGDocument document;
  HeadlessView view;
};

double PrintThroughPrintout(DGDocument& document) {
  const Clock::time_point start = Clock::now();
  const wxSize points = printout_pdf::PaperPoints(document.GetPrintInfo());
  const Gdiplus::CairoSurfacePtr surface(
      cairo_pdf_surface_create_for_stream(Discard, nullptr, points.GetWidth(), points.GetHeight()));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  SheetPrintout printout(document, "timing");
  if (!printout_pdf::Print(printout, document.GetPrintInfo(), cr.get())) std::fprintf(stderr, "printing failed\n");
  cairo_surface_finish(surface.get());
  return Milliseconds(Clock::now() - start);
}

double DrawStraight(DGDocument& document) {
  constexpr unsigned kFlags = DrawFlags::kNoGrid | DrawFlags::kNoSurround | DrawFlags::kNoGuides | DrawFlags::kNoZoom |
                              DrawFlags::kNoCulling | DrawFlags::kNoPageBreaks;
  const Clock::time_point start = Clock::now();
  const wxSize points = printout_pdf::PaperPoints(document.GetPrintInfo());
  const Gdiplus::CairoSurfacePtr surface(
      cairo_pdf_surface_create_for_stream(Discard, nullptr, points.GetWidth(), points.GetHeight()));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  for (DGPage* page : document.GetPages()) {
    cairo_identity_matrix(cr.get());
    cairo_scale(cr.get(), kPointsPerPixel, kPointsPerPixel);
    {
      Gdiplus::Graphics g(cr.get());
      page->Draw(g, kFlags);
    }
    cairo_show_page(cr.get());
  }
  cairo_surface_finish(surface.get());
  return Milliseconds(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = window_timing::Rounds(argc, argv, kDefaultRounds);
  if (!window_timing::StartToolkit(argc, argv)) return 1;
  {
    PrintedDocument printed;
    std::vector<double> printing;
    std::vector<double> drawing;
    for (int i = 0; i < rounds; ++i) {
      printing.push_back(PrintThroughPrintout(printed.document));
      drawing.push_back(DrawStraight(printed.document));
    }
    std::printf("%d pages of %d shapes, %d rounds\n", kPrintedPages, kShapesPerPrintedPage, rounds);
    Report("print path", printing);
    Report("straight drawing", drawing);
    std::printf("ratio of medians  %.2f\n", Median(printing) / Median(drawing));
  }
  wxEntryCleanup();
  return 0;
}
