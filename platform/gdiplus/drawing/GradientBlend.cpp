/*
 * Stores how a gradient runs and turns it into colour stops. The setters check their input before
 * they touch any member, so a refused call leaves the old run in place; both shape setters build
 * arrays and pass them to SetBlend. One position list serves factors and presets alike, and
 * whichever of the two is set empties the other. Stops and FactorAt read that state, so they must
 * ask HasPresets before indexing the factors.
 */
#include "platform/gdiplus/drawing/GradientBlend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gdiplus {
namespace {

constexpr double kGamma = 2.2;
constexpr int kGammaSteps = 8;  // stops per interval of a gamma-corrected gradient
constexpr int kBellSamples = 16;

bool ValidPositions(const REAL* positions, INT count) {
  if (positions == nullptr || count < 2 || positions[0] != 0 || positions[count - 1] != 1) return false;
  // Equal neighbours pass, which is how a sharp step is given; the negated test also refuses NaN.
  for (INT i = 1; i < count; ++i)
    if (!(positions[i] >= positions[i - 1])) return false;
  return true;
}

double BlendChannel(BYTE a, BYTE b, double share, bool gamma) {
  if (!gamma) return a + (b - a) * share;
  // Both ends are raised to linear light, mixed there and brought back: halfway from 0 to 255
  // gives about 186, where the plain mix gives 127.5.
  const double la = std::pow(a / 255.0, kGamma), lb = std::pow(b / 255.0, kGamma);
  return 255.0 * std::pow(la + (lb - la) * share, 1 / kGamma);
}

BYTE ChannelByte(double value) { return static_cast<BYTE>(std::clamp(std::lround(value), 0L, 255L)); }

// Index of the interval [positions[k], positions[k + 1]] holding t and the
// share of the way through it.
std::pair<size_t, double> Locate(const std::vector<REAL>& positions, REAL t) {
  // The search finds the first position beyond t, so at a repeated position the later entry wins:
  // with 0, 0.5, 0.5, 1 and t = 0.5, k is 2 and the share 0.
  const auto upper = std::upper_bound(positions.begin(), positions.end(), t);
  size_t k = upper == positions.begin() ? 0 : static_cast<size_t>(upper - positions.begin()) - 1;
  // At t = 1 nothing lies beyond, and k would be the last entry; the limit keeps k + 1 valid. This
  // needs at least two positions.
  k = std::min(k, positions.size() - 2);
  const double width = positions[k + 1] - positions[k];
  // An interval without width counts as fully crossed, which avoids dividing by zero.
  const double share = width > 0 ? std::clamp((t - positions[k]) / width, 0.0, 1.0) : 1.0;
  return {k, share};
}

}  // namespace

// Alpha is mixed plainly even with gamma; only red, green and blue go through linear light.
Color MixColors(const Color& a, const Color& b, double share, bool gamma) {
  return Color(ChannelByte(a.GetA() + (b.GetA() - a.GetA()) * share),
               ChannelByte(BlendChannel(a.GetR(), b.GetR(), share, gamma)),
               ChannelByte(BlendChannel(a.GetG(), b.GetG(), share, gamma)),
               ChannelByte(BlendChannel(a.GetB(), b.GetB(), share, gamma)));
}

Status GradientBlend::SetBlend(const REAL* factors, const REAL* positions, INT count) {
  if (factors == nullptr || !ValidPositions(positions, count)) return InvalidParameter;
  for (INT i = 0; i < count; ++i)
    if (!std::isfinite(factors[i])) return InvalidParameter;
  m_positions.assign(positions, positions + count);
  m_factors.assign(factors, factors + count);
  m_presets.clear();
  return Ok;
}

Status GradientBlend::GetBlend(REAL* factors, REAL* positions, INT count) const {
  if (factors == nullptr || positions == nullptr || HasPresets()) return InvalidParameter;
  if (count < GetBlendCount()) return InsufficientBuffer;
  std::copy(m_factors.begin(), m_factors.end(), factors);
  std::copy(m_positions.begin(), m_positions.end(), positions);
  return Ok;
}

Status GradientBlend::SetPresetColors(const Color* colors, const REAL* positions, INT count) {
  if (colors == nullptr || !ValidPositions(positions, count)) return InvalidParameter;
  m_positions.assign(positions, positions + count);
  m_presets.assign(colors, colors + count);
  m_factors.clear();
  return Ok;
}

Status GradientBlend::GetPresetColors(Color* colors, REAL* positions, INT count) const {
  if (colors == nullptr || positions == nullptr || !HasPresets()) return InvalidParameter;
  if (count < GetPresetCount()) return InsufficientBuffer;
  std::copy(m_presets.begin(), m_presets.end(), colors);
  std::copy(m_positions.begin(), m_positions.end(), positions);
  return Ok;
}

// Straight up from 0 to the peak at the focus and down to 0 at the end; a
// focus at either end leaves one side.
Status GradientBlend::SetTriangularShape(REAL focus, REAL scale) {
  if (!(focus >= 0 && focus <= 1 && scale >= 0 && scale <= 1)) return InvalidParameter;
  if (focus == 0 || focus == 1) {
    const REAL factors[2] = {focus == 0 ? scale : 0, focus == 0 ? 0 : scale};
    const REAL positions[2] = {0, 1};
    return SetBlend(factors, positions, 2);
  }
  const REAL factors[3] = {0, scale, 0};
  const REAL positions[3] = {0, focus, 1};
  return SetBlend(factors, positions, 3);
}

// Each side follows half a cosine wave: flat at the ends and at the peak.
Status GradientBlend::SetBellShape(REAL focus, REAL scale) {
  if (!(focus >= 0 && focus <= 1 && scale >= 0 && scale <= 1)) return InvalidParameter;
  std::vector<REAL> positions, factors;
  auto add = [&](double position, double factor) {
    // Skips points that do not advance: with the focus at 1 the whole falling side lands on 1 and
    // is dropped.
    if (!positions.empty() && position <= positions.back()) return;
    positions.push_back(static_cast<REAL>(position));
    factors.push_back(static_cast<REAL>(factor));
  };
  for (int i = 0; i <= kBellSamples; ++i) {
    const double u = double(i) / kBellSamples;
    // With focus 0.5 and scale 1, i = 8 gives u = 0.5, so position 0.25 and factor 0.5.
    add(focus * u, scale * (1 - std::cos(std::numbers::pi * u)) / 2);
  }
  if (positions.empty()) add(0, scale);
  // Starts at 1 because the rising side has already placed the peak.
  for (int i = 1; i <= kBellSamples; ++i) {
    const double u = double(i) / kBellSamples;
    add(focus + (1 - focus) * u, scale * (1 + std::cos(std::numbers::pi * u)) / 2);
  }
  if (positions.size() < 2) add(1, scale);
  // SetBlend compares the ends exactly, so rounding in the sums must not show there.
  positions.front() = 0;
  positions.back() = 1;
  return SetBlend(factors.data(), positions.data(), static_cast<INT>(positions.size()));
}

std::vector<GradientBlend::Stop> GradientBlend::Stops(const Color& start, const Color& end, bool gamma) const {
  auto colorOf = [&](size_t k) { return HasPresets() ? m_presets[k] : MixColors(start, end, m_factors[k], gamma); };
  std::vector<Stop> stops{{0, colorOf(0)}};
  // Three positions give 3 stops without gamma and 1 + 2 * 8 = 17 with it.
  const int steps = gamma ? kGammaSteps : 1;
  for (size_t k = 0; k + 1 < m_positions.size(); ++k) {
    const Color a = colorOf(k), b = colorOf(k + 1);
    for (int step = 1; step <= steps; ++step) {
      const double share = double(step) / steps;
      const REAL position = static_cast<REAL>(m_positions[k] + (m_positions[k + 1] - m_positions[k]) * share);
      // The last step takes the interval's end colour itself, so given colours are not altered by
      // a trip through the gamma curve.
      stops.push_back({position, step == steps ? b : MixColors(a, b, share, gamma)});
    }
  }
  return stops;
}

REAL GradientBlend::FactorAt(REAL position) const {
  // The factors are empty while presets are in effect, so the lookup below would index nothing.
  if (HasPresets()) return position;
  const auto [k, share] = Locate(m_positions, position);
  return static_cast<REAL>(m_factors[k] + (m_factors[k + 1] - m_factors[k]) * share);
}

}  // namespace Gdiplus
