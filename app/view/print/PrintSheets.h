#pragma once
// The sheets a document prints on: every page tiled over as many sheets as
// the print set-up asks for, in page order, rows outer and columns inner.
// Sheet coordinates are hundredths of an inch of the printer's printable
// area; a sheet at column c and row r covers (c W, r H, W, H) of its page
// drawn at the page's print scale.
//
// A set-up read from a damaged file or a hand-edited one can hold any
// zoom and sheet count; values no user can set fall back to the defaults,
// and every grid and the whole list are bounded, so that printing always
// ends.
#include <cstddef>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class PrintInfo;

// The print set-up as far as the sheets use it, every value usable.
struct SheetSetup {
  static constexpr float kLargestZoom = 10;
  static constexpr int kMostSheetsPerSide = 32;

  // The set-up's values, each one out of range replaced by its default.
  static SheetSetup From(const PrintInfo& info);

  bool fitToSheet = false;
  float zoom = 1;
  int across = 1;
  int down = 1;
  Gdiplus::SizeF paper;  // drawing pixels, turned to the orientation
};

struct SheetGrid {
  int columns = 1;
  int rows = 1;
};

struct PrintSheet {
  int page = 0;         // index of the page in the document
  int indexInPage = 0;  // rows outer, columns inner
  int column = 0;
  int row = 0;
  Gdiplus::RectF area;  // hundredths of an inch at the page's print scale
};

class PrintSheets {
 public:
  static constexpr std::size_t kMostSheets = 4096;

  // The printable area of a sheet in hundredths of an inch from the
  // device's size in millimetres (integer multiply-divide).
  static Gdiplus::SizeF PrintableOf(int widthMm, int heightMm);

  // The sheets of every page of the document; an unusable printable area
  // is taken as the paper's own size. The list stops at kMostSheets.
  void Build(const DGDocument& document, const PrintInfo& info, Gdiplus::SizeF printable);
  void Clear() { m_sheets.clear(); }

  const std::vector<PrintSheet>& Sheets() const { return m_sheets; }
  // Sheet number n, from 1; null outside the list.
  const PrintSheet* Sheet(int number) const;
  const SheetSetup& Setup() const { return m_setup; }
  Gdiplus::SizeF Printable() const { return m_printable; }

  // Columns and rows of a page of the size (drawing pixels): the set-up's
  // when fitting, else as many as the zoomed page covers. A page exactly
  // the paper's size at zoom 1 takes one sheet.
  static SheetGrid GridOf(const SheetSetup& setup, Gdiplus::SizeF pageSize);
  // Hundredths of an inch per drawing pixel of a page of the size.
  static float ScaleOf(const SheetSetup& setup, Gdiplus::SizeF printable, Gdiplus::SizeF pageSize);
  // The part of the page a sheet shows, in drawing pixels.
  Gdiplus::RectF PageAreaOf(const PrintSheet& sheet, Gdiplus::SizeF pageSize) const;

 private:
  SheetSetup m_setup;
  Gdiplus::SizeF m_printable;
  std::vector<PrintSheet> m_sheets;
};
