#include "app/view/WatermarkPreset.h"

#include <array>

#include "app/shell/CLanguageLibrary.h"
#include "model/render/DGWatermark.h"

namespace {

// Language-library texts of the presets, two presets to each.
constexpr std::array<unsigned, WatermarkPreset::kCount / 2> kPresetTexts = {517, 519, 521, 523, 524, 525};
// A font size of 0 sizes the text to the page.
constexpr int kPageSizedFont = 0;
constexpr unsigned kOpaqueGrey = 0xFF808080;

}  // namespace

namespace WatermarkPreset {

void Apply(int preset, DGWatermark& watermark) {
  if (!IsPreset(preset)) return;
  watermark.SetWatermarkText();
  watermark.SetText(LoadResString(kPresetTexts[static_cast<size_t>(preset / 2)]));
  watermark.SetFontSize(kPageSizedFont);
  watermark.SetTransparency(DGWatermark::kHalfTransparent);
  watermark.SetColor(kOpaqueGrey);
  watermark.SetMode(preset % 2);
}

}  // namespace WatermarkPreset
