// The hatch cells. Line styles are drawn from their names: the period and
// thickness of the lines, their direction ("downward" diagonals fall to the
// right), dashes as half-period pieces. The percentage styles set that share
// of the 64 pixels in the order of an 8 by 8 ordered-dither (Bayer) matrix,
// so every density spreads its pixels as evenly as the cell allows and each
// contains the pixels of the lighter ones.
#include "platform/gdiplus/drawing/HatchPatterns.h"

#include <cmath>

namespace Gdiplus {
namespace {

constexpr BYTE Bit(int column) { return static_cast<BYTE>(0x80 >> (column & 7)); }

// Diagonal lines with the given period and thickness; downward lines fall
// to the right (the pixel of row r at column r), upward lines rise.
HatchCell Diagonal(bool downward, int period, int thickness) {
  HatchCell cell{};
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      // Upward lines run through the cell's corners (7, 0) and (0, 7).
      const int along = downward ? column - row : column + row + 1;
      if (((along % period) + period) % period < thickness) cell[row] |= Bit(column);
    }
  return cell;
}

HatchCell Rows(std::initializer_list<int> rows, BYTE bits = 0xFF) {
  HatchCell cell{};
  for (int row : rows) cell[row] = bits;
  return cell;
}

HatchCell Columns(BYTE bits) { return HatchCell{bits, bits, bits, bits, bits, bits, bits, bits}; }

HatchCell Combine(const HatchCell& a, const HatchCell& b) {
  HatchCell cell{};
  for (int row = 0; row < 8; ++row) cell[row] = a[row] | b[row];
  return cell;
}

// The first rows of a diagonal only: short dashes along it.
HatchCell DashedDiagonal(bool downward) {
  HatchCell cell = Diagonal(downward, 4, 1);
  for (int row = 4; row < 8; ++row) cell[row] = 0;
  return cell;
}

// Rank of each pixel in the 8 by 8 ordered-dither matrix, built by the
// usual recursion M(2n)[i][j] = 4 M(n)[i mod n][j mod n] + M(2)[i div n][j div n]
// with M(2) = [0, 2; 3, 1]: the lowest bits of row and column weigh most,
// so consecutive ranks lie far apart.
int BayerRank(int row, int column) {
  int rank = 0;
  for (int bit = 0; bit <= 2; ++bit) {
    const int r = (row >> bit) & 1, c = (column >> bit) & 1;
    const int quadrant = r == 0 ? (c == 0 ? 0 : 2) : (c == 0 ? 3 : 1);
    rank = rank * 4 + quadrant;
  }
  return rank;
}

HatchCell Percent(int percent) {
  const int pixels = static_cast<int>(std::lround(percent * 64 / 100.0));
  HatchCell cell{};
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column)
      if (BayerRank(row, column) < pixels) cell[row] |= Bit(column);
  return cell;
}

}  // namespace

HatchCell HatchPattern(HatchStyle style) {
  switch (style) {
    case HatchStyleHorizontal:
      return Rows({0});
    case HatchStyleVertical:
      return Columns(0x80);
    case HatchStyleForwardDiagonal:
      return Diagonal(true, 8, 1);
    case HatchStyleBackwardDiagonal:
      return Diagonal(false, 8, 1);
    case HatchStyleCross:
      return Combine(Rows({0}), Columns(0x80));
    case HatchStyleDiagonalCross:
      return Combine(Diagonal(true, 8, 1), Diagonal(false, 8, 1));
    case HatchStyle05Percent:
      return Percent(5);
    case HatchStyle10Percent:
      return Percent(10);
    case HatchStyle20Percent:
      return Percent(20);
    case HatchStyle25Percent:
      return Percent(25);
    case HatchStyle30Percent:
      return Percent(30);
    case HatchStyle40Percent:
      return Percent(40);
    case HatchStyle50Percent:
      return Percent(50);
    case HatchStyle60Percent:
      return Percent(60);
    case HatchStyle70Percent:
      return Percent(70);
    case HatchStyle75Percent:
      return Percent(75);
    case HatchStyle80Percent:
      return Percent(80);
    case HatchStyle90Percent:
      return Percent(90);
    case HatchStyleLightDownwardDiagonal:
      return Diagonal(true, 4, 1);
    case HatchStyleLightUpwardDiagonal:
      return Diagonal(false, 4, 1);
    case HatchStyleDarkDownwardDiagonal:
      return Diagonal(true, 4, 2);
    case HatchStyleDarkUpwardDiagonal:
      return Diagonal(false, 4, 2);
    case HatchStyleWideDownwardDiagonal:
      return Diagonal(true, 8, 3);
    case HatchStyleWideUpwardDiagonal:
      return Diagonal(false, 8, 3);
    case HatchStyleLightVertical:
      return Columns(0x88);
    case HatchStyleLightHorizontal:
      return Rows({0, 4});
    case HatchStyleNarrowVertical:
      return Columns(0xAA);
    case HatchStyleNarrowHorizontal:
      return Rows({0, 2, 4, 6});
    case HatchStyleDarkVertical:
      return Columns(0xCC);
    case HatchStyleDarkHorizontal:
      return Rows({0, 1, 4, 5});
    case HatchStyleDashedDownwardDiagonal:
      return DashedDiagonal(true);
    case HatchStyleDashedUpwardDiagonal:
      return DashedDiagonal(false);
    case HatchStyleDashedHorizontal:
      return Combine(Rows({0}, 0xF0), Rows({4}, 0x0F));
    case HatchStyleDashedVertical:
      return HatchCell{0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08};
    case HatchStyleSmallConfetti:
      return HatchCell{0x80, 0x04, 0x20, 0x01, 0x08, 0x40, 0x02, 0x10};
    case HatchStyleLargeConfetti:
      return HatchCell{0xC0, 0xCC, 0x0C, 0x00, 0x18, 0x1B, 0x03, 0x60};
    case HatchStyleZigZag:
      return HatchCell{0x81, 0x42, 0x24, 0x18, 0x00, 0x00, 0x00, 0x00};
    case HatchStyleWave:
      return HatchCell{0x00, 0x60, 0x90, 0x09, 0x06, 0x00, 0x00, 0x00};
    case HatchStyleDiagonalBrick:
      return HatchCell{0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81};
    case HatchStyleHorizontalBrick:
      return HatchCell{0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
    case HatchStyleWeave:
      return HatchCell{0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51};
    case HatchStylePlaid:
      return HatchCell{0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0};
    case HatchStyleDivot:
      return HatchCell{0x00, 0x20, 0x10, 0x20, 0x00, 0x02, 0x01, 0x02};
    case HatchStyleDottedGrid:
      return HatchCell{0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00};
    case HatchStyleDottedDiamond:
      return HatchCell{0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00};
    case HatchStyleShingle:
      return HatchCell{0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01};
    case HatchStyleTrellis:
      return HatchCell{0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99};
    case HatchStyleSphere:
      return HatchCell{0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8};
    case HatchStyleSmallGrid:
      return Combine(Rows({0, 4}), Columns(0x88));
    case HatchStyleSmallCheckerBoard:
      return HatchCell{0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33};
    case HatchStyleLargeCheckerBoard:
      return HatchCell{0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
    case HatchStyleOutlinedDiamond: {
      HatchCell cell = Diagonal(true, 8, 1);
      for (int row = 0; row < 8; ++row) cell[row] |= Bit(8 - row);
      return cell;
    }
    case HatchStyleSolidDiamond:
      return HatchCell{0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00};
    case HatchStyleTotal:
      break;
  }
  return HatchCell{};
}

}  // namespace Gdiplus
