// Pictures: a 4,000 by 3,000 photo decoded from and encoded to JPEG and PNG
// (the formats pictures are pasted and stored in), and the Stack Blur of a
// 2,000 by 2,000 picture at radius 20, as soft shadows of large shapes use it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/render/imaging/GaussianBlur.h"
#include "model/render/imaging/ImageUtil.h"

namespace {

using namespace Gdiplus;

// Smooth shading with grain, so the encoders see something like a photo.
std::unique_ptr<Bitmap> Photo(INT width, INT height) {
  auto bitmap = std::make_unique<Bitmap>(width, height, PixelFormat24bppRGB);
  BitmapData data;
  if (bitmap->LockBits(nullptr, ImageLockModeWrite, PixelFormat24bppRGB, &data) != Ok) return bitmap;
  uint32_t noise = 1;
  for (INT y = 0; y < height; ++y) {
    auto* row = static_cast<uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride;
    for (INT x = 0; x < width; ++x) {
      noise = noise * 1664525 + 1013904223;
      const int grain = int(noise >> 28) - 8;
      row[3 * x] = uint8_t(std::clamp(x * 255 / width + grain, 0, 255));
      row[3 * x + 1] = uint8_t(std::clamp(y * 255 / height + grain, 0, 255));
      row[3 * x + 2] = uint8_t(std::clamp((x + y) * 255 / (width + height) + grain, 0, 255));
    }
  }
  bitmap->UnlockBits(&data);
  return bitmap;
}

Bitmap& SharedPhoto() {
  static const std::unique_ptr<Bitmap> photo = Photo(4000, 3000);
  return *photo;
}

std::vector<BYTE> Encoded(Image& image, const wchar_t* mimeType) {
  CLSID encoder;
  GetEncoderClsid(mimeType, &encoder);
  std::vector<BYTE> bytes;
  if (image.Save(&bytes, &encoder) != Ok) bytes.clear();
  return bytes;
}

void BM_DecodePhoto(benchmark::State& state, const wchar_t* mimeType) {
  const std::vector<BYTE> bytes = Encoded(SharedPhoto(), mimeType);
  for (auto _ : state) {
    Bitmap bitmap(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(bitmap.GetCairoSurface());
  }
}
BENCHMARK_CAPTURE(BM_DecodePhoto, jpeg, L"image/jpeg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePhoto, png, L"image/png")->Unit(benchmark::kMillisecond);

void BM_EncodePhoto(benchmark::State& state, const wchar_t* mimeType) {
  Bitmap& photo = SharedPhoto();
  for (auto _ : state) benchmark::DoNotOptimize(Encoded(photo, mimeType));
}
BENCHMARK_CAPTURE(BM_EncodePhoto, jpeg, L"image/jpeg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodePhoto, png, L"image/png")->Unit(benchmark::kMillisecond);

void BM_StackBlur2000Radius20(benchmark::State& state) {
  const int side = 2000;
  std::vector<uint8_t> pixels(size_t(side) * side * 4);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 2654435761U >> 24);
  for (auto _ : state) {
    GaussianBlur::StackBlur(pixels.data(), side, side, side * 4, 20);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StackBlur2000Radius20)->Unit(benchmark::kMillisecond);

// The whole call: margin, drawing the source, blur, and the lock's format
// conversions.
void BM_BlurBitmap2000Radius20(benchmark::State& state) {
  const std::unique_ptr<Bitmap> source = Photo(2000, 2000);
  for (auto _ : state) {
    Bitmap* result = nullptr;
    GaussianBlur::BlurBitmap(source.get(), 20, &result);
    delete result;
  }
}
BENCHMARK(BM_BlurBitmap2000Radius20)->Unit(benchmark::kMillisecond);

}  // namespace
