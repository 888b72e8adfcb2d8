/*
 * Converts lengths by multiplying into drawing pixels and dividing out again, and picks ruler
 * steps that suit a zoom. PixelFactor is the shared base: the drawing conversions, SwitchUnit and
 * the name overloads come down to it, and RealPixelFactor replaces it for metric units and miles
 * alone. The ruler spacing takes two stages, a step from a zoom table in millimetres or inches,
 * then a rewrite into the requested unit.
 */
#include "model/document/support/DGUnits.h"

#include <cmath>

#include "base/QuarkManager.h"
#include "base/StringConversions.h"

namespace {

// Computed at load in this order, before anything else uses them.
const float kBaseScale = 1.0f;
const float kPixelsPerInch = 96.0f / kBaseScale;
// With 96 pixels to the inch these come to 40 per centimetre, 4000 per metre and 4 per millimetre.
const float kPixelsPerCm = kPixelsPerInch / 2.4f;
const float kPixelsPerM = kPixelsPerInch / 0.024f;
const float kPixelsPerMm = kPixelsPerInch / 24.0f;
const float kPixelsPerPoint = 1.0f;
const double kRealPixelsPerMm = 3.78;

// Drawing pixels per unit; 1 for every number that is no length unit.
double PixelFactor(int unit) {
  switch (unit) {
    case DGUnit_MM:
      return kPixelsPerMm;
    case DGUnit_CM:
      return kPixelsPerCm;
    case DGUnit_M:
      return kPixelsPerM;
    case DGUnit_MI:
      return double(kPixelsPerM) * 1609;
    case DGUnit_KM:
      return double(kPixelsPerM) * 1000;
    case DGUnit_YD:
      return double(kPixelsPerInch) * 36;
    case DGUnit_FT:
      return double(kPixelsPerInch) * 12;
    case DGUnit_IN:
      return kPixelsPerInch;
    case DGUnit_PT:
      return kPixelsPerPoint;
    default:
      return 1.0;
  }
}

double RealPixelFactor(int unit) {
  switch (unit) {
    case DGUnit_MM:
      return kRealPixelsPerMm;
    case DGUnit_CM:
      return kRealPixelsPerMm * 10;
    case DGUnit_M:
      return kRealPixelsPerMm * 1000;
    case DGUnit_MI:
      return kRealPixelsPerMm * 1000 * 1609;
    case DGUnit_KM:
      return kRealPixelsPerMm * 1000 * 1000;
    default:
      // Inches, feet and yards keep the drawing factor, since 3.78 * 25.4 is about 96 pixels to
      // the inch as well.
      return PixelFactor(unit);
  }
}

// The range includes miles, numbered 10004 between metres and kilometres, so they take the
// millimetre steps. Both range tests rely on the order of the enum.
bool IsMetric(int unit) { return unit >= DGUnit_MM && unit <= DGUnit_KM; }

struct StepRow {
  float upTo;  // zoom upper bound, inclusive
  float step;
};

// First-stage steps: millimetres for the metric units, inches for the others.
const StepRow kMetricSteps[] = {{0.01f, 1000}, {0.05f, 500}, {0.07f, 200}, {0.15f, 100}, {0.37f, 50},
                                {0.76f, 20},   {1.52f, 10},  {3.74f, 5},   {7.61f, 2}};
const float kMetricFinest = 1;
const StepRow kImperialSteps[] = {{0.01f, 50},     {0.03f, 25},       {0.06f, 10},      {0.15f, 5},
                                  {0.29f, 2.5f},   {0.76f, 1},        {1.44f, 0.5f},    {2.79f, 0.25f},
                                  {5.99f, 0.125f}, {14.99f, 0.0625f}, {25.0f, 0.03125f}};
// Beyond the last row the inch ruler falls back to half inches.
const float kImperialBeyond = 0.5f;

template <size_t N>
float BaseStep(const StepRow (&rows)[N], float zoom, float beyond) {
  // The first bound not below the zoom wins, so rows must rise: zoom 1 passes 0.76 and stops at
  // 1.52, a step of 10 mm.
  for (const StepRow& row : rows)
    if (zoom <= row.upTo) return row.step;
  return beyond;
}

}  // namespace

bool IsImperial(int unit) { return unit >= DGUnit_YD && unit <= DGUnit_IN; }

int RoundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

float GetPixelValue(float value, int unit) { return static_cast<float>(value * PixelFactor(unit)); }

float GetRealPixelValue(float value, int unit) { return static_cast<float>(value * RealPixelFactor(unit)); }

float PixelToUnit(float pixels, int unit) { return static_cast<float>(pixels / PixelFactor(unit)); }

// The trip through drawing pixels carries their 24 mm inch: 24 mm become 96 pixels and then 1 in,
// and 25.4 mm become about 1.058 in.
float SwitchUnit(float value, int from, int to) { return PixelToUnit(GetPixelValue(value, from), to); }

float GetPixelValue(float value, const char* unit) {
  return GetPixelValue(value, QuarkManager::QuarkFromStringF(unit));
}

float PixelToUnit(float pixels, const char* unit) { return PixelToUnit(pixels, QuarkManager::QuarkFromStringF(unit)); }

std::wstring GetUnitName(int unit) {
  const char* name = QuarkManager::QuarkToStringF(unit);
  return name ? UTF8ToWCS(name) : std::wstring();
}

bool GetExactUnitSpaceInZoom(int unit, float zoom, double& tickPixels, float& step) {
  if (IsMetric(unit)) {
    step = BaseStep(kMetricSteps, zoom, kMetricFinest);
    tickPixels = double(zoom) * kPixelsPerMm * step / 10;
  } else if (IsImperial(unit)) {
    step = BaseStep(kImperialSteps, zoom, kImperialBeyond);
    tickPixels = double(zoom) * kPixelsPerInch * step * 0.125;
  } else {
    return false;
  }
  // The second stage re-expresses the step in the unit itself.
  const double perMm = double(zoom) * kPixelsPerMm;
  const double perInch = double(zoom) * kPixelsPerInch;
  switch (unit) {
    case DGUnit_CM:
      // At zoom 1 the 10 mm step turns into 1 cm and the tick into 1 * 4 = 4 pixels, a tenth of
      // the 40 in a centimetre.
      step = step * 0.1f;
      tickPixels = step * perMm;
      break;
    case DGUnit_M:
      step = step * 0.001f;
      tickPixels = step * perMm * 100;
      break;
    case DGUnit_MI:
      step = step * 0.000001f;
      tickPixels = step * perMm * 160900;
      break;
    case DGUnit_KM:
      step = step * 0.000001f;
      tickPixels = step * perMm * 100000;
      break;
    case DGUnit_YD:
      step = step * 0.03f;
      tickPixels = step * perInch * 4;
      break;
    case DGUnit_FT:
      step = step * 0.01f;
      tickPixels = step * perInch * 12;
      break;
    default:
      break;
  }
  return true;
}

void GetUnitSpaceInZoom(int unit, float zoom, int& tickPixels, float& step) {
  double exact = 0;
  // At very small zooms the tick can round to 0: at 0.001 a millimetre tick is 0.4 pixel. A caller
  // that divides by it has to allow for that.
  if (GetExactUnitSpaceInZoom(unit, zoom, exact, step)) tickPixels = RoundHalfAway(exact);
}
