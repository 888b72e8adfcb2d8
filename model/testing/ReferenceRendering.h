#pragma once
// Drawings of other programs drawn by us against the other reader's drawing
// of them: its tools write each page as an SVG picture (vsd2xhtml of
// libvisio-tools), which rsvg-convert draws at one pixel a drawing unit;
// the two pictures are compared by the box of their ink and block by
// block. Tests skip where the tools are not installed.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace reference_rendering {

// What the command writes on its standard output.
inline std::string OutputOf(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  return output;
}

inline std::string Vsd2xhtmlOf(const std::filesystem::path& file) {
  return OutputOf("vsd2xhtml '" + file.string() + "' 2>/dev/null");
}

inline bool HasCommand(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// The box of the pixels that are not blank (transparent or near white).
inline Gdiplus::Rect InkBox(Gdiplus::Bitmap& bitmap) {
  const Gdiplus::Rect whole(0, 0, static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
  Gdiplus::BitmapData pixels;
  if (bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &pixels) != Gdiplus::Ok)
    return Gdiplus::Rect();
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int y = 0; y < whole.Height; ++y) {
    const auto* row =
        reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const char*>(pixels.Scan0) + y * pixels.Stride);
    for (int x = 0; x < whole.Width; ++x) {
      const Gdiplus::Color pixel(row[x]);
      if (pixel.GetA() < 64 || (pixel.GetR() > 240 && pixel.GetG() > 240 && pixel.GetB() > 240)) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  bitmap.UnlockBits(&pixels);
  return right < 0 ? Gdiplus::Rect() : Gdiplus::Rect(left, top, right - left + 1, bottom - top + 1);
}

// The items drawn at one pixel a drawing unit, without paper and without
// their texts.
inline std::unique_ptr<Gdiplus::Bitmap> DrawnItems(DGPage& page, const std::vector<DGItem*>& items) {
  auto bitmap =
      std::make_unique<Gdiplus::Bitmap>(static_cast<int>(std::ceil(page.GetWidth())),
                                        static_cast<int>(std::ceil(page.GetHeight())), Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(bitmap.get());
  page.SetDisplayRegion(Gdiplus::RectF(0, 0, page.GetWidth(), page.GetHeight()));
  for (DGItem* item : items) item->Draw(g, DrawFlags::kNoText | DrawFlags::kNoZoom);
  return bitmap;
}

inline std::unique_ptr<Gdiplus::Bitmap> DrawnShapes(DGPage& page) {
  std::vector<DGItem*> items;
  for (int i = 0; i < page.GetLayerNums(); ++i)
    for (DGObject* child = page.GetLayerByIndex(i)->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) items.push_back(item);
  return DrawnItems(page, items);
}

// An SVG picture of vsd2xhtml drawn by rsvg-convert at one pixel a drawing
// unit on white. Texts are left out: the other reader runs them past their
// blocks.
inline std::unique_ptr<Gdiplus::Bitmap> RenderedSvg(const std::string& picture, const TestFolder& folder) {
  const std::string svg = std::regex_replace(
      std::regex_replace(picture, std::regex("<svg:text[^>]*>[^]*?</svg:text>"), ""), std::regex("svg:"), "");
  const std::filesystem::path source = folder.Write("page.svg", svg);
  const std::filesystem::path drawn = folder.Path() / "page.png";
  if (std::system(
          ("rsvg-convert -d 96 -p 96 -b white -o '" + drawn.string() + "' '" + source.string() + "'").c_str()) != 0)
    return nullptr;
  return std::unique_ptr<Gdiplus::Bitmap>(Gdiplus::Bitmap::FromFile(drawn.wstring().c_str()));
}

// The shapes of the first page vsd2xhtml writes of the file.
inline std::unique_ptr<Gdiplus::Bitmap> DrawnByTheTools(const std::filesystem::path& file, const TestFolder& folder) {
  const std::string output = Vsd2xhtmlOf(file);
  const size_t start = output.find("<svg:svg");
  const size_t end = output.find("</svg:svg>");
  if (start == std::string::npos || end == std::string::npos) return nullptr;
  return RenderedSvg(output.substr(start, end + 10 - start), folder);
}

// A pixel's colour over white: the shapes are drawn on a transparent
// picture, the other reader's on white.
inline std::array<int, 3> OverWhite(const Gdiplus::Color& pixel) {
  const int alpha = pixel.GetA();
  const auto blend = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
  return {blend(pixel.GetR()), blend(pixel.GetG()), blend(pixel.GetB())};
}

// A picture in blocks of 8 by 8 pixels: each block's average colour over
// white, and whether it holds a pixel far from white (a line's or an
// edge's).
struct Blocks {
  static constexpr int kSize = 8;
  int columns = 0, rows = 0;
  std::vector<std::array<int, 3>> average;
  std::vector<bool> inked;

  Blocks(Gdiplus::Bitmap& picture, int width, int height) : columns(width / kSize), rows(height / kSize) {
    constexpr int kInk = 224;
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        std::array<int, 3> sum{};
        bool ink = false;
        for (int y = row * kSize; y < (row + 1) * kSize; ++y)
          for (int x = column * kSize; x < (column + 1) * kSize; ++x) {
            Gdiplus::Color pixel;
            picture.GetPixel(x, y, &pixel);
            const std::array<int, 3> colour = OverWhite(pixel);
            for (int c = 0; c < 3; ++c) {
              sum[c] += colour[c];
              ink = ink || colour[c] < kInk;
            }
          }
        for (int& channel : sum) channel /= kSize * kSize;
        average.push_back(sum);
        inked.push_back(ink);
      }
  }
  bool InkedNear(int column, int row) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = column + dx, y = row + dy;
        if (x >= 0 && y >= 0 && x < columns && y < rows && inked[static_cast<size_t>(y * columns + x)]) return true;
      }
    return false;
  }
};

// The share of the drawing's blocks (those where either picture holds more
// than white) that differ: by more than 48 levels of average colour in a
// channel (a fill missing or of another colour), or by ink in one picture
// with none in the other within a block's reach (a line or an outline
// missing, or drawn elsewhere). Edges moved by a pixel or two stay within
// reach and inside their blocks' averages.
inline double DifferingShare(Gdiplus::Bitmap& ours, Gdiplus::Bitmap& theirs) {
  constexpr int kLevels = 48;
  constexpr int kBlankLevel = 250;
  const int width = static_cast<int>(std::min(ours.GetWidth(), theirs.GetWidth()));
  const int height = static_cast<int>(std::min(ours.GetHeight(), theirs.GetHeight()));
  const Blocks a(ours, width, height), b(theirs, width, height);
  long drawn = 0, differing = 0;
  for (int row = 0; row < a.rows; ++row)
    for (int column = 0; column < a.columns; ++column) {
      const size_t at = static_cast<size_t>(row * a.columns + column);
      const auto blank = [&](const Blocks& blocks) {
        return std::ranges::all_of(blocks.average[at], [](int channel) { return channel >= kBlankLevel; });
      };
      if (blank(a) && blank(b) && !a.inked[at] && !b.inked[at]) continue;
      ++drawn;
      bool differs = (a.inked[at] && !b.InkedNear(column, row)) || (b.inked[at] && !a.InkedNear(column, row));
      for (int c = 0; c < 3; ++c) differs = differs || std::abs(a.average[at][c] - b.average[at][c]) > kLevels;
      differing += differs ? 1 : 0;
    }
  return drawn == 0 ? 0 : static_cast<double>(differing) / static_cast<double>(drawn);
}

}  // namespace reference_rendering
