/*
 * Turns the drawing's colour texts, transparencies, gradient directions, pattern numbers and
 * gradient stops into settings of the model's paint. Nothing is kept between calls; the functions
 * that take a paint change it in place. SetFromPattern takes its gradient colours from the paint's
 * first two slots, so the caller must fill them beforehand. ReadGradientStops writes over the
 * paint's stops from slot 0 up, so a value a row omits stays as the paint had it.
 */
#include "interchange/vsdx/VsdxFills.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxTables.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"

namespace VsdxFills {

namespace {

// A gradient section gives the paint at most this many stops.
constexpr int kMaxSectionStops = 8;
constexpr int kPathDirection = 13;
constexpr int kFirstRectangleDirection = 8;
// Patterns 2 to 24 are looked up as hatches.
constexpr int kLastHatchPattern = 24;

// The radial gradients of directions 1 to 7 by their centre preset.
int RadialCentreOfDirection(int direction) {
  // The direction must be 1 to 7, as it indexes the table from 1; directions 3, 4 and 5 share
  // centre 2.
  static constexpr int kCentres[] = {0, 1, 2, 2, 2, 3, 4};
  return kCentres[direction - 1];
}

// Patterns 25 to 30: linear gradients of two stops, or three with the
// first colour at both ends.
struct LinearPattern {
  int pattern;
  bool threeStops;
  float angle;
};
// Patterns 25 and 27 run the same two colours in opposite senses, at 0 and 180 degrees, as 28 and
// 30 do at 90 and 270.
constexpr LinearPattern kLinearPatterns[] = {{25, false, 0},  {26, true, 0},  {27, false, 180},
                                             {28, false, 90}, {29, true, 90}, {30, false, 270}};

// Patterns 31 on: two stops growing from a centre preset.
struct CentredPattern {
  Paint::GradientType type;
  int centre;
};
CentredPattern CentredPatternOf(int pattern) {
  static constexpr CentredPattern kCentred[] = {{Paint::eGradientRectangular, 9}, {Paint::eGradientRectangular, 8},
                                                {Paint::eGradientRectangular, 6}, {Paint::eGradientRectangular, 5},
                                                {Paint::eGradientRectangular, 7}, {Paint::eGradientRadial, 4},
                                                {Paint::eGradientRadial, 3},      {Paint::eGradientRadial, 1},
                                                {Paint::eGradientRadial, 0},      {Paint::eGradientRadial, 2}};
  // Pattern 31 is row 0 and 40 the last row. SetFromPattern deals with lower numbers first, so the
  // index is not negative; numbers above 40 become a radial gradient with centre 0.
  const int index = pattern - 31;
  return index < static_cast<int>(std::size(kCentred)) ? kCentred[index] : CentredPattern{Paint::eGradientRadial, 0};
}

}  // namespace

unsigned char AlphaOfTransparency(double transparency) {
  // The finite test is needed because a NaN would pass through the clamp; such a value counts as
  // opaque.
  const double held = std::isfinite(transparency) ? std::clamp(transparency, 0.0, 1.0) : 0;
  // The fraction is cut, so a transparency of 0.5 gives 127.
  return static_cast<unsigned char>((1 - held) * 255);
}

bool ColorOfCell(std::string_view text, DGColor& color) {
  if (!text.empty() && text.front() == '#') return ColorUtil::ParseRGB(text, color.GetColor());
  // Only a leading digit marks a colour number, so "-1" or a word returns false with the colour
  // untouched. The cast is needed because isdigit is undefined for negative char values.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  std::string_view rgb;
  return VsdxTables::ColorOf(DrawingXml::ToInt(text), rgb) && ColorUtil::ParseRGB(rgb, color.GetColor());
}

void SetPaintGradientDir(Paint& paint, int direction) {
  paint.SetType(Paint::ePaintGradient);
  if (direction == 0) {
    paint.SetGradientType(Paint::eGradientLinear);
    paint.SetRadialIdx(0);
  } else if (direction >= 1 && direction < kFirstRectangleDirection) {
    paint.SetGradientType(Paint::eGradientRadial);
    paint.SetRadialIdx(RadialCentreOfDirection(direction));
  } else if (direction == kPathDirection) {
    paint.SetGradientType(Paint::eGradientPath);
    paint.SetRadialIdx(0);
  } else {
    // Centres beyond the paint's presets leave the one it has.
    paint.SetGradientType(Paint::eGradientRectangular);
    // The preset is the distance from the first rectangular direction: 8 gives 0 and 12 gives 4.
    paint.SetRadialIdx(direction - kFirstRectangleDirection);
  }
}

void SetFromPattern(Paint& paint, int pattern) {
  if (pattern < 0) return;
  if (pattern == 0) {
    paint.SetNone();
    return;
  }
  if (pattern == 1) {
    paint.SetType(Paint::ePaintSolid);
    return;
  }
  if (pattern <= kLastHatchPattern) {
    int hatch = 0;
    // The lookup comes before SetType so that a number without a hatch leaves the paint as it was.
    if (!VsdxTables::HatchOf(pattern, hatch)) return;
    paint.SetType(Paint::ePaintHatch);
    paint.SetHatchIdx(hatch);
    return;
  }
  // Both colours are copied out before SetGradient gives the paint new ones.
  const DGColor first = paint.GetColorAt(0);
  const DGColor second = paint.GetColorAt(1);
  for (const LinearPattern& linear : kLinearPatterns) {
    if (linear.pattern != pattern) continue;
    // Pattern 26 uses all three entries, at 0, 0.5 and 1; a pattern of two stops passes a count of
    // 2, so the third is ignored.
    const DGColor colors[] = {first, second, first};
    const float threeOffsets[] = {0, 0.5f, 1};
    const float twoOffsets[] = {0, 1};
    paint.SetGradient(Paint::eGradientLinear, colors, linear.threeStops ? threeOffsets : twoOffsets,
                      linear.threeStops ? 3 : 2, linear.angle, 0, false);
    return;
  }
  const CentredPattern centred = CentredPatternOf(pattern);
  const DGColor colors[] = {first, second};
  const float offsets[] = {0, 1};
  paint.SetGradient(centred.type, colors, offsets, 2, 0, centred.centre, false);
}

void ReadGradientStops(const rapidxml::xml_node<>& section, Paint& paint) {
  // Counts only rows that are not deleted, so a deleted row between two others leaves no gap: they
  // fill slots 0 and 1.
  int stop = 0;
  // Kept across rows, so a colour cell with empty text repeats the last colour read, or black if
  // there was none.
  DGColor working(255, 0, 0, 0);
  for (const rapidxml::xml_node<>* row = section.first_node("Row"); row && stop < kMaxSectionStops;
       row = row->next_sibling("Row")) {
    if (DrawingXml::IsTrue(DrawingXml::Attr(*row, "Del"))) continue;
    for (const rapidxml::xml_node<>* node = row->first_node("Cell"); node; node = node->next_sibling("Cell")) {
      // Each cell needs a fresh record because ParseCell keeps the old numbers when V is empty.
      VsdxCell cell;
      VsdxCells::ParseCell(cell, *node);
      if (cell.N == "GradientStopColor") {
        ColorOfCell(cell.V, working);
        paint.SetColorAt2(stop, working);
      } else if (cell.N == "GradientStopColorTrans") {
        paint.SetColorAlpha(stop, AlphaOfTransparency(cell.Value));
      } else if (cell.N == "GradientStopPosition") {
        paint.SetOffsetAt(stop, static_cast<float>(cell.Value));
      }
    }
    ++stop;
  }
  // Drops stops the paint had beyond those read: two rows over a paint of five stops leave two.
  paint.SetColorCount(stop);
}

}  // namespace VsdxFills
