/*
 * Applies a numbered dash pattern to a GDI+ pen, with the numbers 0 and 1 handled apart and the
 * rest passed on as the lengths GetDashArray reads from the table. The table has kLastID + 1 rows,
 * so a new pattern needs a higher kLastID too.
 */
#include "model/document/support/Dash.h"

#include "platform/gdiplus/drawing/Pen.h"

namespace {

constexpr int kPatternCount = Dash::kLastID + 1;
constexpr int kMaxLengths = 6;

// A row ends at its first length that is not above 0.
const float kPatterns[kPatternCount][kMaxLengths] = {
    {0},
    {1},
    {11, 5},
    {2, 5},
    {11, 5, 2.5f, 5},
    {11, 5, 2.5f, 5, 2.5f, 5},
    {11, 5, 11, 5, 2.5f, 5},
    {25, 5, 6, 5},
    {25, 5, 6, 5, 6, 5},
    {6, 4},
    {2.5f, 2.5f},
    {6, 2.5f, 2.5f, 2.5f},
    {6, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f},
    {6, 2.5f, 6, 2.5f, 2.5f, 2.5f},
    {12, 3, 4, 3},
    {12, 3, 4, 3, 4, 3},
    {21, 10},
    {2.5f, 10},
    {21, 10, 2.5f, 10},
    {21, 10, 2.5f, 10, 2.5f, 10},
    {21, 10, 21, 10, 2.5f, 10},
    {52, 10, 10, 10},
    {52, 10, 10, 10, 10, 10},
    {3.8f, 1.2f},
};

}  // namespace

void Dash::GetDashArray(std::vector<float>& lengths) const {
  lengths.clear();
  if (m_nID < 0 || m_nID >= kPatternCount) return;
  for (float length : kPatterns[m_nID]) {
    // Unused places in a row are 0, so {11, 5} yields two lengths; a full row of six ends with the
    // array.
    if (!(length > 0)) break;
    lengths.push_back(length);
  }
}

void Dash::ApplyToPen(Gdiplus::Pen& pen) const {
  if (m_nID < 0 || m_nID >= kPatternCount) return;
  if (m_nID == 0) {
    // The top byte is alpha, so this colour is fully transparent.
    pen.SetColor(Gdiplus::Color(0x00FFFFFF));
  } else if (m_nID == 1) {
    pen.SetDashStyle(Gdiplus::DashStyleSolid);
  } else {
    std::vector<float> lengths;
    GetDashArray(lengths);
    pen.SetDashPattern(lengths.data(), static_cast<int>(lengths.size()));
  }
}
