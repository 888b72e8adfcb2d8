#pragma once
// The settings one snapping call works with, read afresh from the
// application and document settings and turned into page units at the
// page's zoom: which kinds of snapping are on, how far each reaches and the
// grid and ruler steps. A damaged page can carry a grid or ruler step that
// is zero, negative or no number at all; that kind of snapping is then off
// rather than dividing by it.
#include <initializer_list>

class DGPage;

struct SnapSettings {
  // Bits of the snap flags setting.
  static constexpr unsigned kAids = 0x1;
  static constexpr unsigned kAsideLine = 0x2;
  static constexpr unsigned kGrid = 0x4;
  static constexpr unsigned kRuler = 0x8;
  static constexpr unsigned kGuides = 0x10;
  static constexpr unsigned kGlue = 0x20;
  static constexpr unsigned kVertices = 0x40;

  static SnapSettings Of(const DGPage& page);
  // A step that snapping can divide by.
  static bool IsUsableStep(float step);

  // The correction that brings the value onto the nearest multiple of the
  // step, halves going away from zero; 0 for a step that is not usable, a
  // value that is no number, or a multiple out of the float range.
  static float CorrectionToStep(float value, float step);
  // The correction of least magnitude among the values' corrections (the
  // first of equal ones).
  static float LeastCorrection(std::initializer_list<float> values, float step);

  bool Has(unsigned bits) const { return (flags & bits) != 0; }

  unsigned flags = 0;
  bool gridOn = false;
  bool rulerOn = false;
  float gridStep = 0;
  float rulerStep = 0;
  float gridReach = 0;
  float aidsReach = 0;
  float deadZone = 0;
};
