#pragma once
// A printout run through the toolkit's print protocol onto a cairo PDF
// surface, as the print loop runs it on a printer: the device set up at 72
// pixels per inch on the set-up's paper, the printout prepared and begun,
// each sheet a PDF page of its own, and ended. Tests and the print timing
// use it where no printer is set up.
#include <cairo-pdf.h>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <cmath>

#include "app/view/print/SheetPrintout.h"
#include "model/document/page/PrintInfo.h"

namespace printout_pdf {

constexpr int kPointsPerInch = 72;
constexpr double kPointsPerMm = kPointsPerInch / 25.4;

// The set-up's paper, turned to its orientation, in millimetres.
inline wxSize PaperMm(const PrintInfo& info) {
  const wxPrintData data = SheetPrintout::PrintDataOf(info);
  const wxSize upright = data.GetPaperSize();
  return data.GetOrientation() == wxLANDSCAPE ? wxSize(upright.GetHeight(), upright.GetWidth()) : upright;
}

inline wxSize PaperPoints(const PrintInfo& info) {
  const wxSize mm = PaperMm(info);
  return wxSize(static_cast<int>(std::lround(mm.GetWidth() * kPointsPerMm)),
                static_cast<int>(std::lround(mm.GetHeight() * kPointsPerMm)));
}

// False when a step of the protocol failed; the surface holds the sheets
// printed until then.
inline bool Print(SheetPrintout& printout, const PrintInfo& info, cairo_t* cr) {
  const wxSize mm = PaperMm(info);
  const wxSize points = PaperPoints(info);
  wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
  printout.SetDC(&dc);
  printout.SetPPIPrinter(kPointsPerInch, kPointsPerInch);
  printout.SetPPIScreen(kPointsPerInch, kPointsPerInch);
  printout.SetPageSizePixels(points.GetWidth(), points.GetHeight());
  printout.SetPaperRectPixels(wxRect(points));
  printout.SetPageSizeMM(mm.GetWidth(), mm.GetHeight());
  printout.OnPreparePrinting();
  int first = 0, last = 0, from = 0, to = 0;
  printout.GetPageInfo(&first, &last, &from, &to);
  printout.OnBeginPrinting();
  bool printed = printout.OnBeginDocument(from, to);
  for (int n = from; printed && n <= to && printout.HasPage(n); ++n) {
    printed = printout.OnPrintPage(n);
    cairo_show_page(cr);
  }
  printout.OnEndDocument();
  printout.OnEndPrinting();
  printout.SetDC(nullptr);
  return printed;
}

}  // namespace printout_pdf
