#pragma once
// What the Office export options dialog holds, without its window: the
// three zooms (0 to 200 percent, shown as "60 %"), the page, background and
// group switches, the reading of a typed zoom and a spin's step, and the
// settings they come from and go to.
#include <string>

class Config;

namespace OfficeExportOptionValues {

constexpr int kLowestZoom = 0;
constexpr int kHighestZoom = 200;
// One click of a spin moves a zoom this far.
constexpr int kSpinStep = 5;

struct Values {
  int wordZoom = 60;
  int excelZoom = 100;
  int powerPointZoom = 76;
  bool allPages = true;
  bool background = false;
  bool asGroup = true;
};

// Values out of range (a hand-edited settings file) are held to it.
Values FromSettings(const Config& settings);
void Store(const Values& values, Config& settings);

// "%d %" of the zoom.
std::wstring ZoomText(int zoom);
// The whole number the text starts with (blanks and a sign allowed),
// truncated and held to the range; 0 when it starts with no number.
int ZoomOfText(const std::wstring& text);
// The zoom of the edit's text moved by clicks of the spin (+1 up, -1
// down), held to the range.
int SpunZoom(const std::wstring& text, int clicks);

}  // namespace OfficeExportOptionValues
