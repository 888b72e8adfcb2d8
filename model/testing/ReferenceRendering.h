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
#include "model/text/DGText.h"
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

// The items drawn at one pixel a drawing unit, without paper and, unless
// the flags say otherwise, without their texts.
inline std::unique_ptr<Gdiplus::Bitmap> DrawnItems(DGPage& page, const std::vector<DGItem*>& items,
                                                   unsigned flags = DrawFlags::kNoText | DrawFlags::kNoZoom) {
  auto bitmap =
      std::make_unique<Gdiplus::Bitmap>(static_cast<int>(std::ceil(page.GetWidth())),
                                        static_cast<int>(std::ceil(page.GetHeight())), Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(bitmap.get());
  page.SetDisplayRegion(Gdiplus::RectF(0, 0, page.GetWidth(), page.GetHeight()));
  for (DGItem* item : items) item->Draw(g, flags);
  return bitmap;
}

// The box of the pixels in which two pictures of one size differ; empty
// where none do.
inline Gdiplus::Rect DifferingBox(Gdiplus::Bitmap& first, Gdiplus::Bitmap& second) {
  const Gdiplus::Rect whole(0, 0, static_cast<int>(first.GetWidth()), static_cast<int>(first.GetHeight()));
  Gdiplus::BitmapData a, b;
  if (first.LockBits(&whole, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &a) != Gdiplus::Ok)
    return Gdiplus::Rect();
  if (second.LockBits(&whole, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &b) != Gdiplus::Ok) {
    first.UnlockBits(&a);
    return Gdiplus::Rect();
  }
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int y = 0; y < whole.Height; ++y) {
    const auto* rowA = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const char*>(a.Scan0) + y * a.Stride);
    const auto* rowB = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const char*>(b.Scan0) + y * b.Stride);
    if (std::equal(rowA, rowA + whole.Width, rowB)) continue;
    for (int x = 0; x < whole.Width; ++x) {
      if (rowA[x] == rowB[x]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    top = std::min(top, y);
    bottom = y;
  }
  second.UnlockBits(&b);
  first.UnlockBits(&a);
  return right < 0 ? Gdiplus::Rect() : Gdiplus::Rect(left, top, right - left + 1, bottom - top + 1);
}

// Where an item's texts are drawn: the item drawn with its texts against
// the item drawn without them.
inline Gdiplus::Rect TextInkBox(DGPage& page, DGItem& item) {
  const std::unique_ptr<Gdiplus::Bitmap> with = DrawnItems(page, {&item}, DrawFlags::kNoZoom);
  const std::unique_ptr<Gdiplus::Bitmap> without = DrawnItems(page, {&item});
  return DifferingBox(*with, *without);
}

// The page's items, top level, in drawing order.
inline std::vector<DGItem*> PageItems(DGPage& page) {
  std::vector<DGItem*> items;
  for (int i = 0; i < page.GetLayerNums(); ++i)
    for (DGObject* child = page.GetLayerByIndex(i)->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem()) items.push_back(item);
  return items;
}

inline std::unique_ptr<Gdiplus::Bitmap> DrawnShapes(DGPage& page) { return DrawnItems(page, PageItems(page)); }

// A text block's box on the page, turned with the block.
inline Gdiplus::RectF BlockOnPage(DGText& text) {
  const Gdiplus::PointF topLeft = text.GetTopLeftPt();
  const auto left = static_cast<int>(std::floor(topLeft.X)), top = static_cast<int>(std::floor(topLeft.Y));
  const CRect block(left, top, static_cast<int>(std::ceil(topLeft.X + text.GetDGWidth().ResultFloat())),
                    static_cast<int>(std::ceil(topLeft.Y + text.GetDGHeight().ResultFloat())));
  return DGText::GetImageRealOutline(block, text.GetGlobalAngle(), text.GetGlobalPin());
}

// The box on the page of the item's text blocks that hold text, its
// members' included; empty when none does.
inline Gdiplus::RectF TextBlocksBox(DGItem& item) {
  Gdiplus::RectF box;
  DGObject* node = nullptr;
  while (item.PreTraverseIterate(node, true)) {
    DGItem* holder = node->ObjToItem();
    for (int i = 0; holder && i < holder->GetTextSheet().GetCount(); ++i) {
      DGText* text = holder->GetTextSheet().GetAt(i);
      if (!text || text->GetPlainText().find_first_not_of(L" \r\n\t") == std::wstring::npos) continue;
      const Gdiplus::RectF outline = BlockOnPage(*text);
      if (box.IsEmptyArea())
        box = outline;
      else
        Gdiplus::RectF::Union(box, box, outline);
    }
  }
  return box;
}

inline std::string PlaceLine(const DGItem& item, const char* what, const Gdiplus::Rect& drawn,
                             const Gdiplus::RectF& wanted) {
  char line[200];
  std::snprintf(line, sizeof line, "item %lu: %s (%d, %d, %d, %d), its place (%.0f, %.0f, %.0f, %.0f)\n",
                static_cast<unsigned long>(item.GetID()), what, drawn.X, drawn.Y, drawn.Width, drawn.Height, wanted.X,
                wanted.Y, wanted.Width, wanted.Height);
  return line;
}

// One line for each item of the page whose texts are drawn wider than its
// text blocks, or with their middle above or below them, by more than the
// slack (drawing units), or not drawn at all: a text drawn far larger than
// its block, away from it or nowhere. A text may run past its block's top
// and bottom, as a block too short for its lines lets it. Empty when every
// text is drawn with its block.
inline std::string TextsDrawnAwayFromTheirBlocks(DGPage& page, float slack) {
  std::string away;
  for (DGItem* item : PageItems(page)) {
    const Gdiplus::RectF blocks = TextBlocksBox(*item);
    // Blocks off the paper (a drawing may keep texts there) draw nothing on it.
    if (blocks.IsEmptyArea() || !blocks.IntersectsWith(Gdiplus::RectF(0, 0, page.GetWidth(), page.GetHeight())))
      continue;
    const Gdiplus::Rect ink = TextInkBox(page, *item);
    if (ink.IsEmptyArea()) {
      away += PlaceLine(*item, "text drawn nowhere", ink, blocks);
      continue;
    }
    const float middle = ink.Y + ink.Height / 2.0f;
    const bool within = ink.X >= blocks.X - slack && ink.GetRight() <= blocks.GetRight() + slack &&
                        middle >= blocks.Y - slack && middle <= blocks.GetBottom() + slack;
    if (!within) away += PlaceLine(*item, "text drawn in", ink, blocks);
  }
  return away;
}

// One line for each connector of the page whose label's block has its
// middle further than the slack (drawing units) outside the connector's
// box; empty when every label is with its connector.
inline std::string LabelsAwayFromTheirConnectors(DGPage& page, float slack) {
  std::string away;
  for (DGItem* item : PageItems(page)) {
    if (!item->IsConnector()) continue;
    const Gdiplus::RectF blocks = TextBlocksBox(*item);
    if (blocks.IsEmptyArea()) continue;
    Gdiplus::RectF reach = item->GetOutline();
    reach.Inflate(slack, slack);
    const Gdiplus::PointF middle(blocks.X + blocks.Width / 2, blocks.Y + blocks.Height / 2);
    if (!reach.Contains(middle)) away += PlaceLine(*item, "label at", Gdiplus::Rect(), blocks);
  }
  return away;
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
