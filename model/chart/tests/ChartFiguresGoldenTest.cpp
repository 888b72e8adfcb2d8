// The figures of chart series drawn at 96 DPI and compared with a golden
// picture: columns and bars of every drawing style, markers, flat pie and
// ring slices, 3-D pie and ring, funnels and pyramids in their three forms.
#include <gtest/gtest.h>

#include <vector>

#include "model/chart/ChartMarker.h"
#include "model/chart/ColumnFigure.h"
#include "model/chart/FlatSlice.h"
#include "model/chart/FunnelLayout.h"
#include "model/chart/FunnelPainter.h"
#include "model/chart/SolidSlicePainter.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/tests/GoldenImage.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using Gdiplus::Color;
using Gdiplus::RectF;

// The figure functions take paints by pointer, so callers keep the returned paint in a local that
// outlives the drawing call.
Paint Solid(Gdiplus::ARGB argb) {
  Paint paint;
  paint.SetSolidColor(DGColor(Color(argb)));
  return paint;
}

const Gdiplus::ARGB kPalette[] = {0xFF4472C4, 0xFFED7D31, 0xFFA5A5A5, 0xFFFFC000, 0xFF5B9BD5, 0xFF70AD47};

void DrawColumnsAndBars(Gdiplus::Graphics& g, const LineFormat& border) {
  const Paint fill = Solid(kPalette[0]);
  // Columns start every 22 units and are 16 wide, so the fifth runs from 98 to 114 and stays clear
  // of the bars at 125.
  for (int style = 1; style <= 5; ++style) {
    DrawColumnFigure(g, RectF(10 + 22.0f * (style - 1), 10, 16, 60), style, &fill, &border, ColumnRun::kColumn);
    // No bar has a border and the first has no fill either, so null is covered for both pointers.
    DrawColumnFigure(g, RectF(125, 10 + 13.0f * (style - 1), 60, 10), style, style == 1 ? nullptr : &fill, nullptr,
                     ColumnRun::kBar);
  }
}

void DrawMarkers(Gdiplus::Graphics& g) {
  // Two rows of five. Kind 7 has column 6 % 5 = 1 and row 6 / 5 = 1, which puts it at (223, 40).
  for (int kind = 1; kind <= 10; ++kind)
    DrawChartMarker(g, kind, 6, {205.0f + 18 * ((kind - 1) % 5), 20.0f + 20 * ((kind - 1) / 5)}, Color(0xFFFFFF00),
                    {Color(0xFF808080), 1, kind == 2 ? 2 : 0});
}

void DrawFlatSlices(Gdiplus::Graphics& g, const LineFormat& border) {
  const Paint fill = Solid(kPalette[1]);
  // Styles 6 to 8 follow the 1 to 5 of the columns. Pies start at x 10, 70 and 130, and the shift
  // of 180 puts the rings at 190, 250 and 310 in the same row.
  for (int i = 0; i < 3; ++i) {
    const FlatSliceLook look{6 + i, &fill, &border, 0.25f};
    const RectF box(10 + 60.0f * i, 85, 50, 50);
    DrawFlatPieSlice(g, box, 0, 270, 25, look);
    DrawFlatRingSlice(g, RectF(box.X + 180, box.Y, 50, 50), 90, 300, 25, 12, look);
  }
}

void DrawSolids(Gdiplus::Graphics& g, const LineFormat& border) {
  const Paint fills[] = {Solid(kPalette[0]), Solid(kPalette[1]), Solid(kPalette[5])};
  // The sweeps add up to 360, so the three slices close the circle.
  const float sweeps[] = {60, 120, 180};
  for (bool ring : {false, true}) {
    // The pie and the ring differ only in centre, inner radius and the ring flag, so both go
    // through the same slices.
    const chart3d::SlabInput slab{{ring ? 290.0f : 90.0f, 175}, 60, ring ? 30.0f : 0.0f, 15, ring};
    std::vector<chart3d::SolidSliceInput> slices;
    float start = 300;
    for (int i = 0; i < 3; ++i) {
      chart3d::SolidSliceInput slice;
      // Twice the radius of 60 wide but only 60 high, the circle seen at a slant.
      slice.box = RectF(slab.centre.X - 60, slab.centre.Y - 30, 120, 60);
      // Moving the box and setting the flag belong together: the painter is told that this slice
      // has left the common centre. Only the pie has such a slice.
      if (i == 0 && !ring) slice.box.X += 8, slice.box.Y -= 4, slice.exploded = true;
      // Keeps starts below 360. From 300 the first slice ends at 360, so the second starts at 0
      // and the third at 120.
      slice.start = start >= 360 ? start - 360 : start;
      slice.sweep = sweeps[i];
      // The slice keeps only the address, so fills has to live until PaintSolidSlices returns.
      slice.fill = &fills[i];
      slice.border = &border;
      start = slice.start + slice.sweep;
      slices.push_back(slice);
    }
    chart3d::PaintSolidSlices(g, slab, slices);
  }
}

void DrawFunnels(Gdiplus::Graphics& g, const LineFormat& border) {
  const std::vector<double> values{5, 3, 2, 1};
  const Paint fills[] = {Solid(kPalette[0]), Solid(kPalette[1]), Solid(kPalette[2]), Solid(kPalette[3])};
  struct Form {
    bool pyramid;
    FunnelForm form;
    bool stepped;
  };
  // The stepped form is paired with the flat funnel alone; pyramids and solid forms have straight
  // sides here.
  const Form forms[] = {{false, FunnelForm::kFlat, false}, {false, FunnelForm::kFlat, true},
                        {false, FunnelForm::kCone, false}, {false, FunnelForm::kSquare, false},
                        {true, FunnelForm::kFlat, false},  {true, FunnelForm::kCone, false},
                        {true, FunnelForm::kSquare, false}};
  for (int i = 0; i < 7; ++i) {
    const Form& f = forms[i];
    funnel_layout::Settings settings;
    // Derived from the form so that layout and painter cannot disagree on whether the segments are
    // solid.
    settings.solid = f.form != FunnelForm::kFlat;
    settings.stepped = f.stepped;
    settings.rotation = 20;
    settings.gap = 0.03f;
    settings.neckWidth = 0.2f;
    settings.neckHeight = 0.3f;
    // Seven plots at a step of 56: the last spans x 341 to 391 and all end at y 295, inside the
    // 400 x 300 picture.
    const RectF plot(5 + 56.0f * i, 225, 50, 70);
    const auto segments = f.pyramid ? funnel_layout::PyramidSegments(values, plot, 50, settings)
                                    : funnel_layout::FunnelSegments(values, plot, 50, settings);
    std::vector<FunnelSegmentInput> inputs;
    // Needs a fill for each segment. Lengthening values means lengthening fills too, or fills[k]
    // reads past its end.
    for (size_t k = 0; k < segments.size(); ++k) inputs.push_back({true, segments[k], &fills[k], &border});
    // Rotation and neck height are taken from the layout settings, so the painter works with the
    // numbers the segments were computed from.
    const FunnelLook look{f.form, f.pyramid, f.stepped, settings.rotation, settings.neckHeight};
    PaintFunnelSegments(g, look, inputs);
  }
}

// Every group draws into its own area of one picture, so a change to any figure fails this test
// and the picture shows which one moved.
TEST(ChartFiguresGoldenTest, EveryFigureKind) {
  Gdiplus::Bitmap bitmap(400, 300, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  // A new ARGB bitmap is transparent. Smoothed edges need this opaque background to blend into.
  g.Clear(Color(0xFFFFFFFF));
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  LineFormat border;
  border.m_paint.SetSolidColor(DGColor(Color(0xFF404040)));
  DrawColumnsAndBars(g, border);
  DrawMarkers(g);
  DrawFlatSlices(g, border);
  DrawSolids(g, border);
  DrawFunnels(g, border);
  EXPECT_TRUE(MatchesGolden(bitmap.GetCairoSurface(), "chart-figures"));
}

}  // namespace
