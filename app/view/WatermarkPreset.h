#pragma once
// The watermark gallery's presets: six texts, each lying flat (even
// numbers) or turned (odd ones), grey, half transparent, sized to the page.
class DGWatermark;

namespace WatermarkPreset {

// The count of presets, numbered from 0.
inline constexpr int kCount = 12;
constexpr bool IsPreset(int preset) { return preset >= 0 && preset < kCount; }

// Makes the watermark the preset's text watermark; a number outside the
// presets leaves it unchanged.
void Apply(int preset, DGWatermark& watermark);

}  // namespace WatermarkPreset
