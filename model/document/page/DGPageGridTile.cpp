// The grid tile: one square of the page's grid in screen pixels, which the
// page drawing repeats over the page.
#include <algorithm>
#include <cmath>

#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Color;
using Gdiplus::Pen;

namespace {

// Grid styles with a look of their own; every other style is solid.
constexpr int kGridDashed = 3;
constexpr int kGridDotted = 10;
// The subdivision lines of a solid grid are fainter than its tile edges.
constexpr Gdiplus::ARGB kFaintAlpha = 0x5C000000;
// Tiles beyond this side would cost more than the grid is worth.
constexpr int kMaxTileSide = 4096;

void SetDashes(Pen& pen, float on, float off) {
  const Gdiplus::REAL dashes[] = {on, off};
  pen.SetDashPattern(dashes, 2);
}

// The lines at i x side / n, for i from first to n - 1, across the tile.
template <class Each>
void ForEachSubdivision(float side, int n, int first, Each each) {
  for (int i = first; i < n; ++i) each(static_cast<float>(i) * side / static_cast<float>(n));
}

}  // namespace

void DGPage::MakeGridTile(float side) {
  m_gridTile.reset();
  if (!(side >= 1) || !std::isfinite(side) || side > kMaxTileSide) return;
  const int pixels = RoundHalfAway(side);
  auto tile = std::make_shared<Gdiplus::Bitmap>(pixels, pixels, Gdiplus::PixelFormat32bppARGB);
  if (tile->GetLastStatus() != Gdiplus::Ok) return;
  // More subdivisions than pixels would draw the same lines again.
  const int n = std::min(m_gridSubdivisions, pixels);
  {
    Gdiplus::Graphics g(tile.get());
    g.SetInterpolationMode(Gdiplus::InterpolationModeLowQuality);
    g.Clear(Color(m_backColor));
    Pen a(Color(m_gridColor), 1);
    Pen b(Color(m_gridColor), 1);
    const auto full = static_cast<float>(pixels);
    const auto across = [&](Pen& pen, float at) {
      g.DrawLine(&pen, at, 0.0f, at, full);
      g.DrawLine(&pen, 0.0f, at, full, at);
    };
    if (m_gridStyle == kGridDotted) {
      SetDashes(b, 1, side / 2);
      ForEachSubdivision(side, n, 0, [&](float x) { g.DrawLine(&b, x, 0.0f, x, full); });
    } else {
      if (m_gridStyle == kGridDashed) {
        SetDashes(a, 3, 1);
        SetDashes(b, 1, 1);
      } else {
        b.SetColor(Color((m_gridColor & 0x00FFFFFF) | kFaintAlpha));
      }
      g.DrawRectangle(&a, 0.0f, 0.0f, full, full);
      ForEachSubdivision(side, n, 1, [&](float at) { across(b, at); });
    }
  }
  m_gridTile = std::move(tile);
  m_gridTileSide = side;
}
