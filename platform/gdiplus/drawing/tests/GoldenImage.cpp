/*
 * Compares a drawn cairo surface with a stored PNG, pixel by pixel, and returns the outcome as a
 * gtest result. MatchesGolden loads the golden picture and counts the pixels whose ChannelDistance
 * exceeds the tolerance; a count of zero succeeds before the update switch is looked at, so a
 * matching golden is not rewritten. Otherwise it either writes the golden or saves the actual
 * picture and, if the sizes agree, the one built by Difference.
 */
#include "platform/gdiplus/drawing/tests/GoldenImage.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/gdiplus/CHandles.h"

namespace {

namespace fs = std::filesystem;

// The stride is in bytes and may exceed four times the width, so the row is found before the cast.
// Needs a 32-bit format and coordinates inside the surface.
uint32_t Pixel(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

// The largest gap in any of the four bytes: 0xFF102030 against 0xFF132030 gives 3.
int ChannelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int d = std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    worst = std::max(worst, d);
  }
  return worst;
}

// Differing pixels red, matching ones a faint grey of the expected picture.
cairo_surface_t* Difference(cairo_surface_t* expected, cairo_surface_t* actual, int tolerance) {
  const int width = cairo_image_surface_get_width(actual), height = cairo_image_surface_get_height(actual);
  cairo_surface_t* diff = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(diff);
  for (int y = 0; y < height; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(diff) + y * cairo_image_surface_get_stride(diff));
    for (int x = 0; x < width; ++x) {
      const bool same = ChannelDistance(Pixel(expected, x, y), Pixel(actual, x, y)) <= tolerance;
      // ARGB32 is premultiplied, so 0x40404040 is white at alpha 64.
      row[x] = same ? 0x40404040 : 0xFFFF0000;
    }
  }
  cairo_surface_mark_dirty(diff);
  return diff;
}

}  // namespace

::testing::AssertionResult MatchesGolden(cairo_surface_t* actual, const std::string& name, int tolerance) {
  cairo_surface_flush(actual);
  const fs::path golden = fs::path(QUILLO_TEST_DATA_DIR) / "golden" / (name + ".png");
  const bool update = std::getenv("QUILLO_UPDATE_GOLDEN") != nullptr;
  const Gdiplus::CairoSurfacePtr expected(cairo_image_surface_create_from_png(golden.c_str()));
  const int width = cairo_image_surface_get_width(actual), height = cairo_image_surface_get_height(actual);
  // A failed load yields an error surface, not null, so the status is tested before the sizes.
  const bool comparable = cairo_surface_status(expected.get()) == CAIRO_STATUS_SUCCESS &&
                          cairo_image_surface_get_width(expected.get()) == width &&
                          cairo_image_surface_get_height(expected.get()) == height;
  int differing = 0;
  if (comparable) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        differing += ChannelDistance(Pixel(expected.get(), x, y), Pixel(actual, x, y)) > tolerance ? 1 : 0;
    if (differing == 0) return ::testing::AssertionSuccess();
  } else {
    // Without a comparable golden the whole picture counts as differing.
    differing = width * height;
  }
  if (update) {
    cairo_surface_write_to_png(actual, golden.c_str());
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "golden-failures";
  fs::create_directories(folder);
  const fs::path actualPath = folder / (name + ".actual.png");
  cairo_surface_write_to_png(actual, actualPath.c_str());
  auto result = ::testing::AssertionFailure()
                << name << ": " << differing << " pixels differ from " << golden << "; actual picture " << actualPath;
  if (comparable) {
    const Gdiplus::CairoSurfacePtr diff(Difference(expected.get(), actual, tolerance));
    const fs::path diffPath = folder / (name + ".diff.png");
    cairo_surface_write_to_png(diff.get(), diffPath.c_str());
    result << ", difference " << diffPath;
  }
  return result;
}
