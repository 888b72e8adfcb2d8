#pragma once
// The screen's logical resolution, size and colour depth, which the program
// reads from its toolkit at start and tests set directly. Until then the
// layer answers a 96 DPI screen of 32 bits a pixel, the resolution the model
// lays pages out in.
#include <optional>

namespace Platform {

struct ScreenMetrics {
  int dpiX = 96;
  int dpiY = 96;
  int width = 1920;
  int height = 1080;
  int bitsPerPixel = 32;
};

// Nothing when no screen can be reached (no display connection).
std::optional<ScreenMetrics> Screen();
void SetScreen(const std::optional<ScreenMetrics>& screen);

}  // namespace Platform
