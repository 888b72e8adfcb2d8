/*
 * Moves the Office export options between the settings, typed text and numbers. Zooms read from
 * settings or text pass through Held, which keeps them within range, while Store writes its values
 * as given.
 */
#include "app/view/export/OfficeExportOptionValues.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "model/document/settings/Config.h"

namespace OfficeExportOptionValues {

namespace {

// Clamps before the cast, because converting NaN or a double too large for int is undefined. A
// zoom of 76.9 becomes 76, and NaN becomes the lowest zoom.
int Held(double zoom) {
  if (std::isnan(zoom)) return kLowestZoom;
  return static_cast<int>(std::clamp(zoom, double(kLowestZoom), double(kHighestZoom)));
}

}  // namespace

Values FromSettings(const Config& settings) {
  Values values;
  values.wordZoom = Held(settings.WordExpZoom);
  values.excelZoom = Held(settings.ExcelExpZoom);
  values.powerPointZoom = Held(settings.OfficeExpZoom);
  values.allPages = settings.OfficeExpAllPages;
  values.background = settings.OfficeExpBkgrd;
  values.asGroup = settings.OfficeExpAsGroup;
  return values;
}

void Store(const Values& values, Config& settings) {
  settings.WordExpZoom = values.wordZoom;
  settings.ExcelExpZoom = values.excelZoom;
  settings.OfficeExpZoom = values.powerPointZoom;
  settings.OfficeExpAllPages = values.allPages;
  settings.OfficeExpBkgrd = values.background;
  settings.OfficeExpAsGroup = values.asGroup;
}

std::wstring ZoomText(int zoom) { return std::to_wstring(zoom) + L" %"; }

int ZoomOfText(const std::wstring& text) {
  size_t at = 0;
  while (at < text.size() && std::iswspace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) negative = text[at++] == L'-';
  // Digits beyond the range only keep the number beyond it.
  double number = 0;
  for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
    number = std::min(number * 10 + (text[at] - L'0'), 1e9);
  return Held(negative ? -number : number);
}

// The text is held to the range before the clicks count: "250" with one click down gives 195, and
// "198" with one click up gives 200.
int SpunZoom(const std::wstring& text, int clicks) {
  return Held(double(ZoomOfText(text)) + double(kSpinStep) * clicks);
}

}  // namespace OfficeExportOptionValues
