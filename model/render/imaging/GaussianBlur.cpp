#include "model/render/imaging/GaussianBlur.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Channels = 4;

// The published tables follow one rule: the shift is 9 plus the whole part
// of log2((r + 1)²), and the multiplier is 2^shift / (r + 1)² rounded up, so
// it lies between 256 and 512.
constexpr uint8_t ShiftFor(unsigned radius) {
  const uint32_t weight = (radius + 1) * (radius + 1);
  uint8_t log2 = 0;
  while ((weight >> (log2 + 1)) != 0) ++log2;
  return uint8_t(log2 + 9);
}

constexpr uint16_t MultiplierFor(unsigned radius) {
  const uint32_t weight = (radius + 1) * (radius + 1);
  return uint16_t(((uint64_t(1) << ShiftFor(radius)) + weight - 1) / weight);
}

template <class T, T (*Make)(unsigned)>
constexpr std::array<T, GaussianBlur::MaxRadius + 1> Table() {
  std::array<T, GaussianBlur::MaxRadius + 1> table{};
  for (unsigned r = 0; r <= GaussianBlur::MaxRadius; ++r) table[r] = Make(r);
  return table;
}

// One line of `length` pixels, `step` bytes apart, blurred in place. The
// stack holds the 2r + 1 input pixels around the current one; pixels beyond
// either end repeat the end pixel.
class LineBlur {
 public:
  explicit LineBlur(unsigned radius)
      : m_radius(radius),
        m_div(2 * radius + 1),
        m_mul(GaussianBlur::g_gus_blur_mul[radius]),
        m_shr(GaussianBlur::g_gus_blur_shr[radius]),
        m_stack(size_t(m_div) * Channels) {}

  void Blur(uint8_t* line, int length, int step) {
    const unsigned r = m_radius, last = unsigned(length - 1);
    auto pixel = [line, step](unsigned i) { return line + ptrdiff_t(i) * step; };
    uint64_t sum[Channels] = {}, sumIn[Channels] = {}, sumOut[Channels] = {};
    for (unsigned i = 0; i <= r; ++i)
      Push(i, pixel(0), [&](int c, uint64_t v) { sum[c] += v * (i + 1), sumOut[c] += v; });
    for (unsigned i = 1; i <= r; ++i)
      Push(i + r, pixel(std::min(i, last)), [&](int c, uint64_t v) { sum[c] += v * (r + 1 - i), sumIn[c] += v; });
    unsigned sp = r, xp = std::min(r, last);
    for (int x = 0; x < length; ++x) {
      uint8_t* out = pixel(unsigned(x));
      for (int c = 0; c < Channels; ++c) out[c] = uint8_t((sum[c] * m_mul) >> m_shr);
      unsigned start = sp + m_div - r;
      if (start >= m_div) start -= m_div;
      if (xp < last) ++xp;
      const uint8_t* oldest = Slot(start);
      for (int c = 0; c < Channels; ++c) sum[c] -= sumOut[c], sumOut[c] -= oldest[c];
      Push(start, pixel(xp), [&](int c, uint64_t v) { sumIn[c] += v, sum[c] += sumIn[c]; });
      if (++sp >= m_div) sp = 0;
      const uint8_t* middle = Slot(sp);
      for (int c = 0; c < Channels; ++c) sumOut[c] += middle[c], sumIn[c] -= middle[c];
    }
  }

 private:
  uint8_t* Slot(unsigned i) { return m_stack.data() + size_t(i) * Channels; }

  template <class Add>
  void Push(unsigned slot, const uint8_t* from, Add add) {
    uint8_t* to = Slot(slot);
    for (int c = 0; c < Channels; ++c) {
      to[c] = from[c];
      add(c, from[c]);
    }
  }

  unsigned m_radius, m_div;
  uint64_t m_mul;
  unsigned m_shr;
  std::vector<uint8_t> m_stack;
};

}  // namespace

const std::array<uint16_t, GaussianBlur::MaxRadius + 1> GaussianBlur::g_gus_blur_mul = Table<uint16_t, MultiplierFor>();
const std::array<uint8_t, GaussianBlur::MaxRadius + 1> GaussianBlur::g_gus_blur_shr = Table<uint8_t, ShiftFor>();

void GaussianBlur::StackBlur(uint8_t* pixels, int width, int height, int stride, unsigned radius) {
  radius = std::min(radius, MaxRadius);
  if (!pixels || radius == 0 || width <= 0 || height <= 0) return;
  LineBlur blur(radius);
  for (int y = 0; y < height; ++y) blur.Blur(pixels + ptrdiff_t(y) * stride, width, Channels);
  for (int x = 0; x < width; ++x) blur.Blur(pixels + ptrdiff_t(x) * Channels, height, stride);
}

// The source is laid over transparent white as a straight-alpha drawing
// would: its pixels with any alpha keep their own colour, fully
// transparent ones leave the white. The blur then works on straight colour
// channels, so a soft edge fades towards white.
void GaussianBlur::BlurBitmap(Gdiplus::Bitmap* source, unsigned radius, Gdiplus::Bitmap** result) {
  using namespace Gdiplus;
  if (!source || !result) return;
  const INT width = INT(source->GetWidth()), height = INT(source->GetHeight());
  // Sides beyond what a bitmap may have make a bitmap that reports the failure.
  auto side = [radius](INT inner) { return INT(std::min<int64_t>(inner + 2 * int64_t(radius), INT32_MAX)); };
  auto* blurred = new Bitmap(side(width), side(height), PixelFormat32bppARGB);
  *result = blurred;
  BitmapData target;
  if (blurred->LockBits(nullptr, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &target) != Ok) return;
  constexpr ARGB TransparentWhite = 0x00FFFFFF;
  for (UINT y = 0; y < target.Height; ++y) {
    auto* row = reinterpret_cast<ARGB*>(static_cast<uint8_t*>(target.Scan0) + ptrdiff_t(y) * target.Stride);
    std::fill_n(row, target.Width, TransparentWhite);
  }
  BitmapData from;
  if (source->LockBits(nullptr, ImageLockModeRead, PixelFormat32bppARGB, &from) == Ok) {
    for (INT y = 0; y < height; ++y) {
      const auto* in =
          reinterpret_cast<const ARGB*>(static_cast<const uint8_t*>(from.Scan0) + ptrdiff_t(y) * from.Stride);
      auto* out =
          reinterpret_cast<ARGB*>(static_cast<uint8_t*>(target.Scan0) + ptrdiff_t(y + INT(radius)) * target.Stride) +
          radius;
      std::transform(in, in + width, out, [](ARGB pixel) { return (pixel >> 24) ? pixel : TransparentWhite; });
    }
    source->UnlockBits(&from);
  }
  StackBlur(static_cast<uint8_t*>(target.Scan0), INT(target.Width), INT(target.Height), target.Stride, radius);
  blurred->UnlockBits(&target);
}
