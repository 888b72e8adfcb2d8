/*
 * Holds the one screen record that Screen copies out and SetScreen replaces; setting nothing
 * leaves it empty, without defaults.
 */
#include "platform/core/ScreenDpi.h"

namespace Platform {
namespace {

std::optional<ScreenMetrics>& CurrentScreen() {
  static std::optional<ScreenMetrics> screen = ScreenMetrics{};
  return screen;
}

}  // namespace

std::optional<ScreenMetrics> Screen() { return CurrentScreen(); }

void SetScreen(const std::optional<ScreenMetrics>& screen) { CurrentScreen() = screen; }

}  // namespace Platform
