// Playing an enhanced metafile of 50,000 records (brush changes, filled
// and outlined rectangles, ellipses and polygons, lines) into a 2000 x
// 2000 bitmap, beside drawing the same primitives through the drawing
// layer directly: the difference is the player's own cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/render/emf/EmfParser.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfRecordWriter.h"
#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace Gdiplus;

// The grid in Cell spans 100 cells of 20 pixels, which is this side; change the two together.
constexpr int kSide = 2000;
// A group is a brush created, a brush selected, one figure, a move and a line; 100 columns by 100
// rows use up all 10,000 groups.
constexpr int kGroups = 10000;  // five records each
constexpr int kPalette = 8;

// Where group i draws, on a 100 by 100 grid of 20-pixel cells.
Rect Cell(int i) { return Rect((i % 100) * 20, (i / 100) * 20, 16, 16); }
// Red sits in the lowest byte: for i = 1 the value 0x1F3050 gives red 0x50, green 0x30, blue 0x1F.
// The largest multiple, 7, gives 0xDA5230, still within 24 bits.
uint32_t ColorRef(int i) { return uint32_t(i % kPalette) * 0x1F3050; }

// Object indices are shared out by hand: brushes cycle through 1 to 8, and the pen takes 9 so that
// no brush replaces it. It is selected once and outlines everything.
std::vector<BYTE> Metafile50k() {
  Emf::EmfRecordWriter w;
  w.Record(Emf::EMR_CREATEPEN, {kPalette + 1, 0, 1, 0, 0x202020});
  w.Record(Emf::EMR_SELECTOBJECT, {kPalette + 1});
  for (int i = 0; i < kGroups; ++i) {
    const Rect c = Cell(i);
    const int32_t index = 1 + i % kPalette;
    w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {index, 0, int32_t(ColorRef(i)), 0});
    w.Record(Emf::EMR_SELECTOBJECT, {index});
    switch (i % 3) {
      case 0:
        w.Record(Emf::EMR_RECTANGLE, {c.X, c.Y, c.X + c.Width, c.Y + c.Height});
        break;
      case 1:
        w.Record(Emf::EMR_ELLIPSE, {c.X, c.Y, c.X + c.Width, c.Y + c.Height});
        break;
      default: {
        Emf::EmfRecordWriter::Fields f;
        // Four zeros fill the bounds, then comes the count of 3 and three points as 16-bit pairs;
        // coordinates stay below 2,000, so the casts lose nothing.
        f.I32(0).I32(0).I32(0).I32(0).U32(3);
        f.I16(int16_t(c.X)).I16(int16_t(c.Y)).I16(int16_t(c.X + 16)).I16(int16_t(c.Y)).I16(int16_t(c.X + 8));
        f.I16(int16_t(c.Y + 16));
        w.Record(Emf::EMR_POLYGON16, f);
        break;
      }
    }
    w.Record(Emf::EMR_MOVETOEX, {c.X, c.Y + 18});
    w.Record(Emf::EMR_LINETO, {c.X + 16, c.Y + 18});
  }
  // 2,000 pixels at 96 to the inch, in hundredths of a millimetre: 52,916 after integer division,
  // and the added 1 covers the fraction cut off. 960 pixels over 254 millimetres is the same 96 to
  // the inch.
  const int frame = kSide * 2540 / 96;
  return w.Finish(Rect(0, 0, kSide, kSide), Rect(0, 0, frame + 1, frame + 1), Size(960, 960), Size(254, 254),
                  kPalette + 2);
}

// The same primitives as the player draws them.
void DrawDirectly(Graphics& g) {
  g.SetSmoothingMode(SmoothingModeHighQuality);
  g.SetPixelOffsetMode(PixelOffsetModeHalf);
  const Pen pen(Color(255, 32, 32, 32), 1);
  for (int i = 0; i < kGroups; ++i) {
    const Rect c = Cell(i);
    const uint32_t ref = ColorRef(i);
    // A new brush for each group matches the create record in each group of the metafile.
    const auto brush = std::make_unique<SolidBrush>(Color(BYTE(ref), BYTE(ref >> 8), BYTE(ref >> 16)));
    const RectF box(REAL(c.X), REAL(c.Y), REAL(c.Width), REAL(c.Height));
    GraphicsPath figure;
    if (i % 3 == 0) {
      figure.AddRectangle(box);
    } else if (i % 3 == 1) {
      figure.AddEllipse(box);
    } else {
      const PointF points[] = {{box.X, box.Y}, {box.X + 16, box.Y}, {box.X + 8, box.Y + 16}};
      figure.AddPolygon(points, 3);
    }
    // The fill goes first, so the outline stays on top of it.
    g.FillPath(brush.get(), &figure);
    g.DrawPath(&pen, &figure);
    GraphicsPath line;
    line.AddLine(box.X, box.Y + 18, box.X + 16, box.Y + 18);
    g.DrawPath(&pen, &line);
  }
}

void BM_EmfPlay50kRecords(benchmark::State& state) {
  const std::vector<BYTE> bytes = Metafile50k();
  const Gdiplus::Metafile metafile(bytes.data(), bytes.size());
  Bitmap bitmap(kSide, kSide, PixelFormat32bppARGB);
  for (auto _ : state) {
    // Both benchmarks make the Graphics and flush it inside the timed loop, so these costs fall on
    // each side alike.
    Graphics g(&bitmap);
    benchmark::DoNotOptimize(Emf::EmfParser::PlayEmf(&g, &metafile, RectF(0, 0, kSide, kSide)));
    g.Flush();
  }
}
BENCHMARK(BM_EmfPlay50kRecords)->Unit(benchmark::kMillisecond);

void BM_EmfSamePrimitivesDirect(benchmark::State& state) {
  Bitmap bitmap(kSide, kSide, PixelFormat32bppARGB);
  for (auto _ : state) {
    Graphics g(&bitmap);
    DrawDirectly(g);
    g.Flush();
  }
}
BENCHMARK(BM_EmfSamePrimitivesDirect)->Unit(benchmark::kMillisecond);

}  // namespace
