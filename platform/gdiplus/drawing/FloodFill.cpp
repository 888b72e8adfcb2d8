#include "platform/gdiplus/drawing/FloodFill.h"

#include <cstring>

namespace Gdiplus {
namespace {

class Filler {
 public:
  Filler(const PixelRows& pixels, uint32_t rgb, FloodFillKind kind)
      : m_pixels(pixels),
        m_rgb(rgb & 0xFFFFFF),
        m_kind(kind),
        m_mask(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height), 0) {}

  std::vector<uint8_t> Fill(int seedX, int seedY) {
    if (!Open(seedX, seedY)) return std::move(m_mask);
    m_pending.push_back({seedX, seedY});
    while (!m_pending.empty()) {
      const Seed seed = m_pending.back();
      m_pending.pop_back();
      if (Open(seed.x, seed.y)) FillSpan(seed.x, seed.y);
    }
    return std::move(m_mask);
  }

 private:
  struct Seed {
    int x, y;
  };

  // Red, green and blue without the premultiplication; a pixel without
  // alpha coverage reads as black, as on a device without alpha.
  uint32_t Rgb(int x, int y) const {
    uint32_t pixel;
    std::memcpy(
        &pixel,
        m_pixels.data + static_cast<size_t>(y) * static_cast<size_t>(m_pixels.stride) + 4 * static_cast<size_t>(x),
        sizeof pixel);
    if (!m_pixels.hasAlpha) return pixel & 0xFFFFFF;
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) { return (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
    return (channel(16) << 16) | (channel(8) << 8) | channel(0);
  }

  // Inside, not filled yet, and of a colour the fill may take.
  bool Open(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_pixels.width || y >= m_pixels.height) return false;
    if (m_mask[Index(x, y)] != 0) return false;
    return (Rgb(x, y) == m_rgb) == (m_kind == FloodFillKind::Surface);
  }

  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(m_pixels.width) + static_cast<size_t>(x);
  }

  // Fills the span through (x, y) and queues one seed for each run of
  // open pixels under and over it.
  void FillSpan(int x, int y) {
    int left = x;
    while (Open(left - 1, y)) --left;
    int right = x;
    while (Open(right + 1, y)) ++right;
    std::memset(&m_mask[Index(left, y)], 0xFF, static_cast<size_t>(right - left + 1));
    for (const int row : {y - 1, y + 1}) {
      bool inRun = false;
      for (int at = left; at <= right; ++at) {
        const bool open = Open(at, row);
        if (open && !inRun) m_pending.push_back({at, row});
        inRun = open;
      }
    }
  }

  const PixelRows& m_pixels;
  uint32_t m_rgb;
  FloodFillKind m_kind;
  std::vector<uint8_t> m_mask;
  std::vector<Seed> m_pending;
};

}  // namespace

std::vector<uint8_t> FloodMask(const PixelRows& pixels, int seedX, int seedY, uint32_t rgb, FloodFillKind kind) {
  return Filler(pixels, rgb, kind).Fill(seedX, seedY);
}

}  // namespace Gdiplus
