// The quantizer's runs: the picture made 24-bit, the web-safe mapping and
// the worker thread.
#include "model/render/QColorQuantizer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Bitmap;
using Gdiplus::BitmapData;

// The worker uses the members, and a std::thread destroyed while joinable terminates the program,
// so the join comes first.
QColorQuantizer::~QColorQuantizer() { Stop(); }

std::unique_ptr<Bitmap> QColorQuantizer::GetQuantized(Gdiplus::Image* image, Mode mode, unsigned colors) {
  if (!image) return nullptr;
  const auto width = static_cast<Gdiplus::INT>(image->GetWidth());
  const auto height = static_cast<Gdiplus::INT>(image->GetHeight());
  // Pictures of any other format are drawn onto an opaque copy first.
  std::unique_ptr<Bitmap> copy;
  // A 24-bit image that is not a Bitmap, such as a metafile, also gives null here and takes the
  // copying path.
  Bitmap* source = image->GetPixelFormat() == Gdiplus::PixelFormat24bppRGB ? dynamic_cast<Bitmap*>(image) : nullptr;
  if (!source) {
    copy = std::make_unique<Bitmap>(width, height, Gdiplus::PixelFormat24bppRGB);
    if (copy->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics g(copy.get());
    // The explicit size makes the picture fill the copy pixel for pixel; without it GDI+ would
    // scale by the image's resolution.
    if (g.DrawImage(image, 0, 0, width, height) != Gdiplus::Ok) return nullptr;
    source = copy.get();
  }
  auto target = std::make_unique<Bitmap>(width, height, Gdiplus::PixelFormat8bppIndexed);
  if (target->GetLastStatus() != Gdiplus::Ok) return nullptr;
  bool done = false;
  if (mode == eWebSafe)
    done = QuantizeWebSafe(*source, *target);
  else if (mode == eOctree)
    done = QuantizeOctree(*source, *target, colors);
  // An unknown mode leaves done false. The second test catches a stop that arrives after the
  // chosen method has returned.
  if (!done || IsStopped()) return nullptr;
  return target;
}

namespace {

constexpr unsigned kCubeStart = 40;

// The web-safe cube of levels 0, 51, ..., 255, red slowest, in entries 40
// to 255, where a halftone palette holds it; no index points below it.
std::vector<Gdiplus::ARGB> CubePalette() {
  std::vector<Gdiplus::ARGB> palette(kCubeStart, 0xFF000000);
  // Entry 77 is cube 37: 37 / 36 = 1, 37 / 6 % 6 = 0 and 37 % 6 = 1, so red 51, green 0, blue 51.
  // Cube 215 is white, in entry 255.
  for (unsigned cube = 0; cube < 216; ++cube)
    palette.push_back(
        Gdiplus::Color::MakeARGB(255, uint8_t(cube / 36 * 51), uint8_t(cube / 6 % 6 * 51), uint8_t(cube % 6 * 51)));
  return palette;
}

}  // namespace

void QColorQuantizer::SetPalette(Bitmap& target, const std::vector<Gdiplus::ARGB>& colors, unsigned flags) {
  // ColorPalette already ends in one entry, so the buffer has one to spare and even an empty list
  // fits.
  std::vector<uint8_t> storage(sizeof(Gdiplus::ColorPalette) + sizeof(Gdiplus::ARGB) * colors.size());
  auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(storage.data());
  palette->Flags = flags;
  palette->Count = static_cast<Gdiplus::UINT>(colors.size());
  std::copy(colors.begin(), colors.end(), palette->Entries);
  target.SetPalette(palette);
}

bool QColorQuantizer::QuantizeWebSafe(Bitmap& source, Bitmap& target) {
  SetPalette(target, CubePalette(), Gdiplus::PaletteFlagsHalftone);
  BitmapData from;
  if (source.LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &from) != Gdiplus::Ok)
    return false;
  BitmapData to;
  if (target.LockBits(nullptr, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat8bppIndexed, &to) != Gdiplus::Ok) {
    // The source is already locked at this point and has to be released before leaving.
    source.UnlockBits(&from);
    return false;
  }
  // Six bands per channel: 0-41, 42-84, 85-127, 128-170, 171-213, 214-255.
  auto band = [](unsigned level) { return (level + 1) / 43; };
  // The stop request is polled once per row, so Stop waits for at most the row in hand.
  for (unsigned y = 0; y < from.Height && !IsStopped(); ++y) {
    // The row number is made signed first: a bottom-up bitmap has a negative stride, and an
    // unsigned product would wrap.
    const auto* in = static_cast<const uint8_t*>(from.Scan0) + ptrdiff_t(y) * from.Stride;
    auto* out = static_cast<uint8_t*>(to.Scan0) + ptrdiff_t(y) * to.Stride;
    // Pixels are stored blue, green, red. Red 200, green 100, blue 30 fall in bands 4, 2 and 0,
    // giving 40 + 144 + 12 + 0 = 196, the palette's entry for 204, 102, 0.
    for (unsigned x = 0; x < from.Width; ++x, in += 3)
      out[x] = static_cast<uint8_t>(kCubeStart + 36 * band(in[2]) + 6 * band(in[1]) + band(in[0]));
  }
  target.UnlockBits(&to);
  source.UnlockBits(&from);
  return !IsStopped();
}

void QColorQuantizer::MakeQuantized(Gdiplus::Image* image, Mode mode, ResultHandler handler, unsigned colors) {
  // The old worker reads the fields set below, and assigning to a joinable std::thread would
  // terminate the program.
  Stop();
  m_image = image;
  m_mode = mode;
  m_handler = std::move(handler);
  m_colors = colors;
  // Set before the thread starts; set afterwards, it could overwrite the false that a quick worker
  // has already stored.
  m_running = true;
  m_thread = std::thread(&QColorQuantizer::ThreadProc, this);
}

void QColorQuantizer::Stop() {
  // A worker that ended by itself is still joinable and is collected here too. The handler must
  // not call this, since it runs on the worker's thread and a thread cannot join itself.
  if (!m_thread.joinable()) return;
  m_stop = true;
  m_thread.join();
  m_stop = false;
}

void QColorQuantizer::Notify(std::unique_ptr<Bitmap> bitmap) {
  // A failed run arrives as null and calls no handler; it shows only in IsCalculating turning
  // false.
  if (bitmap && m_handler) m_handler(std::move(bitmap));
}

// The stop request is cleared by Stop once the worker has ended, never by
// the worker itself, so a request made while the worker starts is not lost.
void QColorQuantizer::ThreadProc(QColorQuantizer* quantizer) {
  std::unique_ptr<Bitmap> result = quantizer->GetQuantized(quantizer->m_image, quantizer->m_mode, quantizer->m_colors);
  const bool stopped = quantizer->IsStopped();
  // Cleared before the handler runs, so the handler sees IsCalculating as false. A stop requested
  // after the flag was read above no longer holds the handler back; Stop then waits for it to
  // return.
  quantizer->m_running = false;
  if (!stopped) quantizer->Notify(std::move(result));
}
