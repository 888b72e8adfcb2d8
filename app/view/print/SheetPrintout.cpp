/*
 * Draws a document's sheets for the toolkit's print loop and its preview. OnPreparePrinting builds
 * the sheet list, which the page count and every later page request depend on. OnPrintPage then
 * finds the sheet and its page, scales the device so that one unit is a hundredth of an inch, and
 * picks one of three ways to draw: the page directly, a picture with the texts drawn over it, or,
 * in the preview only, the whole page with its sheet division. The page's own drawing scale is
 * borrowed while drawing and put back afterwards.
 */
#include "app/view/print/SheetPrintout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo.h>

#include <wx/dc.h>
#include <wx/graphics.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"
#include "model/formula/engine/ProcessSwitches.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The model's print defaults: no grid, guide lines, surround, culling or
// page breaks, page units at the page's print scale.
constexpr unsigned kPrintFlags = 0x100521C6;
constexpr unsigned kVectorPass = DrawFlags::kNoZoom | DrawFlags::kWithScale | DrawFlags::kPrinting;
// The picture path: the page without its texts, then the texts alone.
constexpr unsigned kTextsOnlyPass = DrawFlags::kItemsOnly | DrawFlags::kPrinting | DrawFlags::kWithScale;
// Printer pixels per hundredth of an inch are the device's pixels per
// inch over this.
constexpr float kHundredthsPerInch = 100;
// The picture of a page is oversampled this much, its longer side held
// to the most pixels.
constexpr float kOversampling = 4;
// Limits the memory a picture can take, since its pixel count grows with the square of the
// oversampling.
constexpr float kLongestPictureSide = 10240;
constexpr float kPictureDpi = 300;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kDrawingPixelsPerInch = 96;
constexpr Gdiplus::ARGB kSheetLineGrey = 0xFF808080;
// Dash and gap count in pen widths, so here five units drawn and one left out.
constexpr Gdiplus::REAL kSheetDash[] = {5, 1};

// Line-end markers take their print form while a printer draws.
class PrintFormArrows {
 public:
  // The switch is global to the process, so it is held for one scope and released on every way out
  // of it. The destructor sets it to false rather than to its earlier value, so two active guards
  // must not nest. In the preview the guard touches nothing.
  explicit PrintFormArrows(bool printing) : m_printing(printing) {
    if (m_printing) SetEspecialForArrow(true);
  }
  ~PrintFormArrows() {
    if (m_printing) SetEspecialForArrow(false);
  }
  // A copy would turn the switch off at its own end, while the first guard is still in use.
  PrintFormArrows(const PrintFormArrows&) = delete;
  PrintFormArrows& operator=(const PrintFormArrows&) = delete;

 private:
  bool m_printing;
};

float Rounded(float value) { return std::round(value); }

// The printer's own context, or that of a device drawing through a
// graphics context (the preview's picture, a cairo surface).
cairo_t* CairoContextOf(wxDC& dc) {
  // The context is borrowed from the device on either path; the caller must not destroy it. Null
  // means the device offers no cairo context, and OnPrintPage then draws nothing.
  if (void* own = dc.GetImpl()->GetCairoContext()) return static_cast<cairo_t*>(own);
  wxGraphicsContext* graphics = dc.GetGraphicsContext();
  return graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
}

}  // namespace

SheetPrintout::SheetPrintout(DGDocument& document, const wxString& title) : wxPrintout(title), m_document(document) {}

wxPrintData SheetPrintout::PrintDataOf(const PrintInfo& info) {
  wxPrintData data;
  const DGPaperSize paper = info.GetRealPrintPageSize();
  // The paper upright in millimetres; the orientation turns it.
  const float shorter = std::min(paper.width, paper.height), longer = std::max(paper.width, paper.height);
  // Without a standard paper id the size in millimetres below is what counts, so large and
  // user-defined papers work the same way as listed ones.
  data.SetPaperId(wxPAPER_NONE);
  // Rounding brings pixel sizes back to whole millimetres: 794 x 1123 pixels at 96 per inch give
  // 210 x 297.
  data.SetPaperSize(wxSize(static_cast<int>(std::lround(shorter * kMillimetresPerInch / kDrawingPixelsPerInch)),
                           static_cast<int>(std::lround(longer * kMillimetresPerInch / kDrawingPixelsPerInch))));
  data.SetOrientation(info.m_portrait ? wxPORTRAIT : wxLANDSCAPE);
  return data;
}

// The flags suppress things, so an option is shown by clearing its bit.
unsigned SheetPrintout::FlagsOf(bool showGrid, bool showGuideLines) {
  unsigned flags = kPrintFlags;
  if (showGrid) flags &= ~DrawFlags::kNoGrid;
  if (showGuideLines) flags &= ~DrawFlags::kNoGuides;
  return flags;
}

// The toolkit calls this before it asks for the page range, and the device's size is known by
// then. A change to the document or its set-up after this point does not alter the sheets already
// listed.
void SheetPrintout::OnPreparePrinting() {
  int widthMm = 0, heightMm = 0;
  GetPageSizeMM(&widthMm, &heightMm);
  m_sheets.Build(m_document, m_document.GetPrintInfo(), PrintSheets::PrintableOf(widthMm, heightMm));
}

// The mark sits in the document's print set-up, not in this printout, so OnEndPrinting has to
// clear it again.
void SheetPrintout::OnBeginPrinting() { m_document.GetPrintInfo().m_printing = true; }

void SheetPrintout::OnEndPrinting() { m_document.GetPrintInfo().m_printing = false; }

bool SheetPrintout::HasPage(int number) { return m_sheets.Sheet(number) != nullptr; }

void SheetPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  // The print loop refuses a printout of no pages; a document always has
  // one, and a list left empty prints one empty sheet.
  const int count = std::max(1, static_cast<int>(m_sheets.Sheets().size()));
  *minPage = 1;
  *maxPage = count;
  *pageFrom = 1;
  *pageTo = count;
}

bool SheetPrintout::OnPrintPage(int number) {
  const PrintSheet* sheet = m_sheets.Sheet(number);
  DGPage* page = sheet ? m_document.GetPageByIndex(sheet->page) : nullptr;
  wxDC* dc = GetDC();
  cairo_t* cr = dc ? CairoContextOf(*dc) : nullptr;
  // Returning false would make the toolkit cancel the whole job, so a sheet that cannot be drawn
  // comes out empty and the rest still print.
  if (!page || !cr) return true;
  const Gdiplus::SizeF perHundredth = DevicePixelsPerHundredth(*dc);
  if (!(perHundredth.Width > 0) || !(perHundredth.Height > 0)) return true;
  const PrintInfo& info = m_document.GetPrintInfo();
  const unsigned flags = FlagsOf(info.m_showGrid, info.m_showGuideLines);
  const PrintFormArrows arrows(!IsPreview());
  // The resolution is passed as pixels per inch: 6 pixels per hundredth are 600.
  Gdiplus::Graphics g(cr, perHundredth.Width * kHundredthsPerInch, perHundredth.Height * kHundredthsPerInch);
  g.SetPageUnit(Gdiplus::UnitPixel);
  // From here on coordinates are hundredths of an inch, the unit of the sheet areas.
  g.ScaleTransform(perHundredth.Width, perHundredth.Height);
  if (IsPreview() && m_wholePage) {
    DrawWholePage(g, *page, flags);
  } else {
    const Gdiplus::SizeF printable = m_sheets.Printable();
    // The whole page is drawn for each sheet, so the clip keeps out the parts that belong to its
    // neighbours.
    g.SetClip(Gdiplus::RectF(0, 0, printable.Width, printable.Height));
    if (!IsPreview() && m_path == Path::kPictureWithText)
      DrawSheetAsPicture(g, *page, *sheet, flags);
    else
      DrawSheet(g, *page, *sheet, flags);
    g.ResetClip();
  }
  // Drawn after the clip is lifted, so the lines on the right and bottom edges are not cut off.
  if (IsPreview()) DrawFrame(g);
  return true;
}

Gdiplus::SizeF SheetPrintout::DevicePixelsPerHundredth(const wxDC& dc) const {
  int ppiX = 0, ppiY = 0, pageWidth = 0, pageHeight = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  GetPageSizePixels(&pageWidth, &pageHeight);
  if (ppiX <= 0 || ppiY <= 0 || pageWidth <= 0 || pageHeight <= 0) return {};
  // A device of no size of its own (a graphics context made on a cairo
  // surface) draws at the printer's pixels.
  wxSize device = dc.GetSize();
  if (device.GetWidth() <= 0 || device.GetHeight() <= 0) device = wxSize(pageWidth, pageHeight);
  // The printer's resolution is reduced by the ratio of the device to the printer's page. At 600
  // pixels per inch and a page 4960 pixels wide, a preview 496 pixels wide gets 6 * 496 / 4960 =
  // 0.6 pixels per hundredth.
  return Gdiplus::SizeF(ppiX / kHundredthsPerInch * device.GetWidth() / pageWidth,
                        ppiY / kHundredthsPerInch * device.GetHeight() / pageHeight);
}

void SheetPrintout::DrawPageAt(Gdiplus::Graphics& g, DGPage& page, float scale, Gdiplus::PointF origin,
                               unsigned flags) {
  // The page is the document's own object, so its scale must be put back or other drawing of it
  // would use the print scale.
  const float keptX = page.GetDrawingScaleX(), keptY = page.GetDrawingScaleY();
  const Gdiplus::GraphicsState state = g.Save();
  page.SetDrawingScale(scale, scale);
  // Moves the sheet's corner to the device's origin: the second column of sheets 800 wide shifts
  // the page left by 800.
  g.TranslateTransform(-origin.X, -origin.Y);
  page.Draw(g, flags);
  g.Restore(state);
  page.SetDrawingScale(keptX, keptY);
}

void SheetPrintout::DrawSheet(Gdiplus::Graphics& g, DGPage& page, const PrintSheet& sheet, unsigned flags) const {
  const float scale = PrintSheets::ScaleOf(m_sheets.Setup(), m_sheets.Printable(), page.GetPagePaperSize());
  // A page of unusable size has scale 0 when fitting, and its sheet stays empty.
  if (!std::isfinite(scale) || scale <= 0) return;
  DrawPageAt(g, page, scale, {sheet.area.X, sheet.area.Y}, flags | kVectorPass);
}

void SheetPrintout::DrawSheetAsPicture(Gdiplus::Graphics& g, DGPage& page, const PrintSheet& sheet,
                                       unsigned flags) const {
  const float scale = PrintSheets::ScaleOf(m_sheets.Setup(), m_sheets.Printable(), page.GetPagePaperSize());
  if (!std::isfinite(scale) || scale <= 0) return;
  const float longest = page.GetWidth() > page.GetHeight() ? page.GetWidth() * scale : page.GetHeight() * scale;
  // A longest side of 1169 gives 4676 pixels and keeps the factor 4; one of 5000 would give 20000,
  // so the factor falls to 10240 / 5000 = 2.048.
  const float oversampling =
      longest * kOversampling > kLongestPictureSide ? kLongestPictureSide / longest : kOversampling;
  // The picture's markers are those of the screen, as its pixels are.
  SetEspecialForArrow(false);
  // The picture holds the entire page, not just this sheet, and is made anew for each sheet. Its
  // texts are left out because they are drawn separately below.
  std::unique_ptr<Gdiplus::Bitmap> picture(page.ToBitmap(Gdiplus::Color(page.GetPageBackColor()), scale * oversampling,
                                                         scale * oversampling, flags | DrawFlags::kNoText));
  if (picture) {
    picture->SetResolution(kPictureDpi, kPictureDpi);
    // The source area is in picture pixels, hence the oversampling factor: with a factor of 4, a
    // sheet starting at 800 reads from pixel 3200. The target is the sheet's own area at the
    // origin.
    g.DrawImage(picture.get(), Gdiplus::RectF(0, 0, sheet.area.Width, sheet.area.Height), sheet.area.X * oversampling,
                sheet.area.Y * oversampling, sheet.area.Width * oversampling, sheet.area.Height * oversampling,
                Gdiplus::UnitPixel);
  }
  // The texts go on top as vectors, so they keep the printer's resolution. They are drawn even
  // when no picture could be made.
  DrawPageAt(g, page, scale, {sheet.area.X, sheet.area.Y}, flags | kTextsOnlyPass);
}

void SheetPrintout::DrawWholePage(Gdiplus::Graphics& g, DGPage& page, unsigned flags) const {
  const SheetSetup& setup = m_sheets.Setup();
  const Gdiplus::SizeF printable = m_sheets.Printable();
  const SheetGrid grid = PrintSheets::GridOf(setup, page.GetPagePaperSize());
  // Dividing both sides by the larger count shrinks the grid evenly into one sheet. For 2 columns
  // and 1 row on 800 x 1100, the area is 800 x 550, moved down by 275 to centre it.
  const float most = static_cast<float>(std::max(grid.columns, grid.rows));
  const float areaWidth = printable.Width * grid.columns / most;
  const float areaHeight = printable.Height * grid.rows / most;
  const Gdiplus::PointF offset(Rounded((printable.Width - areaWidth) / 2),
                               Rounded((printable.Height - areaHeight) / 2));
  // The print scale is divided by the same number, so the page shrinks with the grid and the
  // division lines fall where the paper will be cut.
  const float zoom = PrintSheets::ScaleOf(setup, printable, page.GetPagePaperSize()) / most;
  if (!std::isfinite(zoom) || zoom <= 0) return;
  std::unique_ptr<Gdiplus::Bitmap> picture(page.ToBitmap(Gdiplus::Color(page.GetPageBackColor()), zoom, zoom, flags));
  if (picture)
    g.DrawImage(picture.get(),
                Gdiplus::RectF(offset.X, offset.Y, Rounded(page.GetWidth() * zoom), Rounded(page.GetHeight() * zoom)));
  Gdiplus::Pen pen{Gdiplus::Color(kSheetLineGrey), 1};
  pen.SetDashPattern(kSheetDash, 2);
  const float stepX = Rounded(printable.Width / most), stepY = Rounded(printable.Height / most);
  // Starts at 1 because the outer edges belong to the solid frame. In the example of two columns
  // on 800, the single line lies at 400.
  for (int k = 1; k < grid.columns; ++k)
    g.DrawLine(&pen, offset.X + k * stepX, offset.Y, offset.X + k * stepX, offset.Y + Rounded(areaHeight));
  for (int k = 1; k < grid.rows; ++k)
    g.DrawLine(&pen, offset.X, offset.Y + k * stepY, offset.X + Rounded(areaWidth), offset.Y + k * stepY);
  const Gdiplus::Pen frame{Gdiplus::Color(kSheetLineGrey), 1};
  g.DrawRectangle(&frame, offset.X, offset.Y, Rounded(areaWidth), Rounded(areaHeight));
}

// Outlines the printable area, which lies inside the sheet's margins, in the preview alone.
void SheetPrintout::DrawFrame(Gdiplus::Graphics& g) const {
  const Gdiplus::Pen frame{Gdiplus::Color(kSheetLineGrey), 1};
  g.DrawRectangle(&frame, 0.0f, 0.0f, Rounded(m_sheets.Printable().Width), Rounded(m_sheets.Printable().Height));
}
