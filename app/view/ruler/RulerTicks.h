#pragma once
// Where a ruler's ticks and numbers fall: the step of the page's unit at the
// zoom, and the ticks and labels of one axis inside the visible strip. Only
// the visible steps are walked, so a huge page or a tiny step costs no more
// than the strip's length.
#include <string>
#include <vector>

struct RulerScale {
  // Length of the smallest division in pixels, unrounded; 0 draws no ticks.
  double minorPixels = 0;
  // Divisions between two numbered ticks.
  int divisions = 10;
  // The unit's value from one numbered tick to the next.
  float labelStep = 0;

  double MajorPixels() const { return minorPixels * divisions; }
};

// The scale of a unit at a zoom (1.0 = 100 %). Units without a ruler step of
// their own and damaged unit numbers count in millimetres; steps shorter
// than a pixel grow by tens until they show; a zoom that is not a positive
// number gives no ticks.
RulerScale RulerScaleOf(int unit, float zoom);

struct RulerTick {
  enum Kind { kMajor, kHalf, kMinor };
  int position = 0;
  Kind kind = kMinor;
};

struct RulerLabel {
  float position = 0;
  std::wstring text;
};

struct RulerLayout {
  std::vector<RulerTick> ticks;
  std::vector<RulerLabel> labels;
};

// One axis of a ruler: page zero of the page lies at pageStart document
// pixels, the view is scrolled by scroll and shows visibleLength pixels, the
// scrollable extent is extent pixels. Positions are in client pixels; steps
// up to 50 pixels outside the strip count, so labels cut at the edges show.
RulerLayout LayoutRuler(const RulerScale& scale, float pageStart, int scroll, int extent, int visibleLength);

// Where the tick lines of each kind start across the ruler's 16 pixels.
int TickStart(RulerTick::Kind kind);
