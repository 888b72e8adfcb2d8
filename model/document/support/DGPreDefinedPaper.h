#pragma once
// The 61 predefined papers: display names, printer paper codes and sizes, and
// the conversions of a paper choice into drawing pixels, real-paper pixels,
// names and the default printer's choice. A page stores the index of its
// paper (-1 a custom size); an index outside the table stands for A4.
#include <string>

#include "model/document/support/DGUnits.h"

struct DGPreDefinedPaper {
  int m_nPaperCode;  // Windows printer paper code; -3 for papers that have none
  std::wstring m_wsName;
};

constexpr int kPreDefinedPaperCount = 61;
constexpr int kPaperA4 = 13;

extern const DGPreDefinedPaper PreDefinedPaper[kPreDefinedPaperCount];

struct DGPaperSize {
  float width;
  float height;
};

// Inch when the display name contains "in x", otherwise millimetre.
DGUnits GetPresetUnit(unsigned index);
// The paper in drawing pixels at the zoom, a whole number of ruler ticks.
DGPaperSize GetPrintPaperSize(unsigned index, float zoom);
DGPaperSize GetRealPrintPaperSize(unsigned index);
// A size in a unit, in drawing pixels at the zoom: a whole number of ruler
// ticks for the metric units and the inch, the plain conversion for feet,
// yards and miles.
DGPaperSize GetCustomPaperSize(float width, float height, float zoom, int unit);
// With an empty name, fills the name (UTF-8) from the index; otherwise finds
// the index of the exact name, -1 when no paper has it.
void GetPrintPaterIndexName(std::string& name, int& index);
// The default printer's paper (among the first 30 papers) and orientation
// (1 portrait, 2 landscape); A4 landscape when there is no printer. Values the
// printer does not report stay as they were.
void GetDefaultPrinterPaperInfo(int& index, short& orientation);
// The printer paper code of a paper of that size in millimetres, either way
// round: the first of the papers printers report within half a millimetre of
// it; 0 when none is.
int GetPrinterPaperCodeOfSize(float widthMm, float heightMm);
