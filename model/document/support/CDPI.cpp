/*
 * Converts pixel sizes between a 96 DPI layout and the screen as whole-number ratios of the stored
 * resolution. The conversions go through _Init first, so they share one cached reading, and until
 * a screen can be read they work with whatever the members hold, 96 at the start. Screen sizes are
 * read afresh from the platform and divided back to 96 DPI units.
 */
#include "model/document/support/CDPI.h"

#include "platform/core/CRect.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScreenDpi.h"

namespace {

constexpr int kDesignDpi = 96;
constexpr int kPointsPerInch = 72;
constexpr int kScreenWidthMetric = 0;
constexpr int kScreenHeightMetric = 1;

int SystemMetric(int index) {
  const auto screen = Platform::Screen();
  // Without a screen the size is 0, so IsResolutionAtLeast fails for positive limits.
  if (!screen) return 0;
  if (index == kScreenWidthMetric) return screen->width;
  if (index == kScreenHeightMetric) return screen->height;
  return 0;
}

}  // namespace

CDPI& GetDPI() {
  static CDPI shared;
  return shared;
}

void CDPI::_Init() {
  if (m_bInitialized) return;
  const auto screen = Platform::Screen();
  if (!screen) return;  // no screen yet: the next call tries again
  m_nDPIX = screen->dpiX;
  m_nDPIY = screen->dpiY;
  m_bInitialized = true;
  // At 120 DPI the factor is 1.25. It follows the horizontal resolution alone.
  m_fScale = m_nDPIX == kDesignDpi ? 1.0f : static_cast<float>(m_nDPIX) / kDesignDpi;
}

float CDPI::GetDevScale() {
  _Init();
  return m_fScale;
}

int CDPI::GetDPIX() {
  _Init();
  return m_nDPIX;
}

int CDPI::GetDPIY() {
  _Init();
  return m_nDPIY;
}

int CDPI::ScaleX(int x) {
  _Init();
  return Platform::MulDiv(x, m_nDPIX, kDesignDpi);
}

int CDPI::ScaleY(int y) {
  _Init();
  return Platform::MulDiv(y, m_nDPIY, kDesignDpi);
}

int CDPI::UnscaleX(int x) {
  _Init();
  return Platform::MulDiv(x, kDesignDpi, m_nDPIX);
}

int CDPI::UnscaleY(int y) {
  _Init();
  return Platform::MulDiv(y, kDesignDpi, m_nDPIY);
}

int CDPI::ScaledScreenWidth() { return _ScaledSystemMetricX(kScreenWidthMetric); }

int CDPI::ScaledScreenHeight() { return _ScaledSystemMetricY(kScreenHeightMetric); }

void CDPI::ScaleRect(CRect& rect) {
  rect.left = ScaleX(rect.left);
  rect.right = ScaleX(rect.right);
  rect.top = ScaleY(rect.top);
  rect.bottom = ScaleY(rect.bottom);
}

bool CDPI::IsResolutionAtLeast(int cx, int cy) { return ScaledScreenWidth() >= cx && ScaledScreenHeight() >= cy; }

int CDPI::PointsToPixels(int points) {
  _Init();
  // Text height follows the vertical resolution: 9 points at 96 DPI give 9 * 96 / 72 = 12 pixels.
  return Platform::MulDiv(points, m_nDPIY, kPointsPerInch);
}

int CDPI::_ScaledSystemMetricX(int index) {
  _Init();
  return Platform::MulDiv(SystemMetric(index), kDesignDpi, m_nDPIX);
}

int CDPI::_ScaledSystemMetricY(int index) {
  _Init();
  return Platform::MulDiv(SystemMetric(index), kDesignDpi, m_nDPIY);
}
