#pragma once
// The document's sheets in the toolkit's print loop, for the printer and
// for the print preview: one printout page per sheet, each drawn by the
// model through a graphics on the device's own cairo context, whose units
// are the printer's pixels.
//
// Cairo print surfaces blend transparent fills themselves, so the page's
// vector drawing is the rule. The path that prints a picture of the page
// with its texts drawn as vectors over it stays selectable for devices
// that cannot blend, and for tests.
#include <wx/print.h>

#include "app/view/print/PrintSheets.h"

class DGDocument;
class DGPage;
class PrintInfo;
struct PrintSheet;

namespace Gdiplus {
class Graphics;
}

class SheetPrintout : public wxPrintout {
 public:
  enum class Path { kVector, kPictureWithText };

  SheetPrintout(DGDocument& document, const wxString& title);

  void SetPath(Path path) { m_path = path; }
  // Preview pages show the whole drawing page with the sheet division
  // drawn over it instead of one sheet.
  void SetWholePage(bool whole) { m_wholePage = whole; }
  bool IsWholePage() const { return m_wholePage; }
  const PrintSheets& Sheets() const { return m_sheets; }

  void OnPreparePrinting() override;
  void OnBeginPrinting() override;
  void OnEndPrinting() override;
  bool HasPage(int number) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  // A sheet outside the list, or of a page gone meanwhile, stays empty.
  bool OnPrintPage(int number) override;

  // The printer settings of the set-up: its paper and orientation.
  static wxPrintData PrintDataOf(const PrintInfo& info);

  // The drawing flags of the set-up: the model's print defaults, with the
  // grid and guide lines shown as the set-up asks.
  static unsigned FlagsOf(bool showGrid, bool showGuideLines);

 private:
  // The device's pixels per hundredth of an inch: the printer's, or the
  // preview's, whose picture of a sheet is smaller than the printer's.
  Gdiplus::SizeF DevicePixelsPerHundredth(const wxDC& dc) const;
  void DrawSheet(Gdiplus::Graphics& g, DGPage& page, const PrintSheet& sheet, unsigned flags) const;
  void DrawSheetAsPicture(Gdiplus::Graphics& g, DGPage& page, const PrintSheet& sheet, unsigned flags) const;
  void DrawWholePage(Gdiplus::Graphics& g, DGPage& page, unsigned flags) const;
  void DrawFrame(Gdiplus::Graphics& g) const;
  // Draws the page at the scale moved by (-x, -y) with the flags.
  static void DrawPageAt(Gdiplus::Graphics& g, DGPage& page, float scale, Gdiplus::PointF origin, unsigned flags);

  DGDocument& m_document;
  PrintSheets m_sheets;
  Path m_path = Path::kVector;
  bool m_wholePage = false;
};
