/*
 * Carries out the edits of a gradient editor directly on the Paint passed in, keeping no state
 * between calls. Changing the shape reads the whole gradient out and writes it back, while the
 * other edits go through Paint's single setters. Return values tell the caller what to show next:
 * the stop to select, the brightness really taken, or that the input was refused.
 */
#include "app/format/GradientEditing.h"

#include <cmath>
#include <cstdlib>

#include "app/format/FormatPageValues.h"

namespace GradientEditing {
namespace {

constexpr int kFullTurn = 360;

// Receives what GetGradient hands out through its reference parameters; the arrays have room for
// kMaxStops, and count tells how many entries are meant.
struct Stops {
  Paint::GradientType type = Paint::eGradientLinear;
  DGColor colors[Paint::kMaxStops];
  float offsets[Paint::kMaxStops] = {};
  int count = 0;
  float angle = 0;
  int centre = 0;
};

Stops Read(const Paint& gradient) {
  Stops stops;
  gradient.GetGradient(stops.type, stops.colors, stops.offsets, stops.count, stops.angle, stops.centre);
  return stops;
}

}  // namespace

// Rounds to whole degrees first, then divides with truncation, so an angle between two directions
// shows the lower one: 100 gives 100 / 45 = 2. A full turn wraps, so 359.6 rounds to 360 and gives
// entry 0.
int DirectionEntryOfAngle(float angle) {
  const long degrees = std::lround(std::fabs(angle));
  return static_cast<int>(degrees % kFullTurn) / kDirectionStep;
}

int CentreEntry(int centre) { return centre >= 0 && centre < kCentrePresets ? centre : 0; }

// A path gradient has no direction of its own: it keeps the previous
// one's parameter, so that a linear gradient turned into a path and back
// finds its angle again.
void SetShape(Paint& gradient, Paint::GradientType type, bool single) {
  // Stops and parameter must both be read before SetGradient replaces them. A linear gradient with
  // parameter 90 passes 90 on in the centre argument when it becomes a path; coming back from a
  // path, the parameter is used as the angle.
  const Stops stops = Read(gradient);
  const float kept = gradient.GetParam();
  const float angle = stops.type == Paint::eGradientPath ? kept : stops.angle;
  const int centre = type == Paint::eGradientPath ? static_cast<int>(std::lround(kept)) : CentreEntry(stops.centre);
  gradient.SetGradient(type, stops.colors, stops.offsets, stops.count, angle, centre, single);
}

void SetDirection(Paint& gradient, int entry) {
  switch (gradient.GetGradientType()) {
    case Paint::eGradientLinear:
      // Entry 3 becomes 135 degrees. The entry is not range-checked here, whereas a centre entry
      // outside 0 to 4 falls back to 0.
      gradient.SetLinearAngle(static_cast<float>(entry * kDirectionStep));
      return;
    case Paint::eGradientRadial:
    case Paint::eGradientRectangular:
      gradient.SetRadialIdx(CentreEntry(entry));
      return;
    default:
      return;
  }
}

bool SetAngle(Paint& gradient, int degrees) {
  if (degrees < 0 || degrees >= kFullTurn) return false;
  // A valid angle still returns true for the other types, which are left unchanged; false means
  // only that the number was out of range.
  if (gradient.GetGradientType() == Paint::eGradientLinear) gradient.SetLinearAngle(static_cast<float>(degrees));
  return true;
}

int AddStop(Paint& gradient, int selected, float position) {
  const int count = gradient.StopsInUse();
  const bool chosen = selected >= 0 && selected < count;
  // The colour is copied before the insertion shifts the list. With three stops and stop 1
  // selected the copy goes to place 2; with none selected, a white stop goes to place 3.
  DGColor copied = chosen ? gradient.GetColorAt(selected) : DGColor(Gdiplus::Color(0xFFFFFFFF));
  const int place = chosen ? selected + 1 : count;
  return gradient.InsertColorAt(place, copied, position) ? place : -1;
}

int RemoveStop(Paint& gradient, int selected) {
  if (selected < 0 || !gradient.RemoveColorAt(selected)) return -1;
  // The selection moves to the stop before the removed one: removing 2 selects 1, and removing 0
  // selects the new first stop.
  return selected > 0 ? selected - 1 : 0;
}

bool SetStopPosition(Paint& gradient, int stop, int percent) {
  if (!FormatPageValues::IsPercent(percent)) return false;
  // Offsets are fractions, so 25 percent is stored as 0.25. Only the percentage is checked here,
  // not the stop's index.
  gradient.SetOffsetAt(stop, static_cast<float>(percent) / 100);
  return true;
}

int SetStopBrightness(Paint& gradient, int stop, Gdiplus::Color base, int brightness) {
  brightness = FormatPageValues::ClampTint(brightness);
  // The old colour is needed for its theme index, which the replacement would otherwise lose.
  const DGColor old = gradient.GetColorAt(stop);
  gradient.SetColorAt(stop, FormatPageValues::ShadeTintColor(base, brightness, old.ColorIndex()));
  return brightness;
}

}  // namespace GradientEditing
