/*
 * Scans a picture row by row and turns it into a region. RunScanner lists the kept runs of a row,
 * PictureOutline holds on to them while the following rows are equal, and AddBand adds their
 * rectangles once a different row ends the band.
 */
#include "app/frame/PictureOutline.h"

#include <cstddef>
#include <vector>

namespace {

// The kept runs of one row: each run's first column and the column after
// its last.
using RowRuns = std::vector<int>;

class RunScanner {
 public:
  // Keeps a pointer into the picture's pixels, so the picture must outlive the scanner.
  RunScanner(const wxImage& picture, const wxColour& leftOut)
      : m_data(picture.GetData()), m_width(picture.GetWidth()), m_key{leftOut.Red(), leftOut.Green(), leftOut.Blue()} {}

  // The list has an even length: a row of six pixels with the first and last left out gives {1,
  // 5}, and a row left out entirely gives an empty list.
  RowRuns Row(int y) const {
    const unsigned char* row = m_data + static_cast<size_t>(y) * static_cast<size_t>(m_width) * 3;
    RowRuns runs;
    for (int x = 0; x < m_width;) {
      while (x < m_width && IsLeftOut(row, x)) ++x;
      if (x == m_width) break;
      runs.push_back(x);
      while (x < m_width && !IsLeftOut(row, x)) ++x;
      runs.push_back(x);
    }
    return runs;
  }

 private:
  bool IsLeftOut(const unsigned char* row, int x) const {
    const unsigned char* pixel = row + static_cast<size_t>(x) * 3;
    return pixel[0] == m_key[0] && pixel[1] == m_key[1] && pixel[2] == m_key[2];
  }

  const unsigned char* m_data;
  int m_width;
  unsigned char m_key[3];
};

void AddBand(wxRegion& outline, const RowRuns& runs, int top, int bottom) {
  for (size_t n = 0; n + 1 < runs.size(); n += 2) outline.Union(runs[n], top, runs[n + 1] - runs[n], bottom - top);
}

}  // namespace

wxRegion PictureOutline(const wxImage& picture, const wxColour& leftOut) {
  wxRegion outline;
  if (!picture.IsOk()) return outline;
  const RunScanner scanner(picture, leftOut);
  RowRuns band;
  int bandTop = 0;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    RowRuns runs = scanner.Row(y);
    if (runs == band) continue;
    AddBand(outline, band, bandTop, y);
    band = std::move(runs);
    bandTop = y;
  }
  // No differing row follows the last band, so it is added here.
  AddBand(outline, band, bandTop, picture.GetHeight());
  return outline;
}
