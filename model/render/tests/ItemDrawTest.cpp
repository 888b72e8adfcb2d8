// What items and the watermark draw on a shown page, checked pixel by
// pixel: the page (100 x 80) lies at client (20, 20) on a white page.
#include <vector>

#include <gtest/gtest.h>

#include "PageDrawingSupport.h"
#include "model/connect/DGConnectLine.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGPathSegList.h"
#include "model/render/DrawFlags.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using page_drawing_test::ShownPage;

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kBlue = 0xFF0000FF;

// A blue box from (10, 10) to (30, 30) without a line.
DGRect& BlueBox(ShownPage& shown) {
  // With the page at client (20, 20) and zoom 1, the box covers client pixels 30 to 50 both ways,
  // so (40, 40) is its middle.
  DGRect& box = shown.Add<DGRect>({10, 10}, {30, 30});
  box.GetFillFormat().SetSolidColor(DGColor(Color(kBlue)));
  box.GetLineFormat().m_paint.SetNone();
  return box;
}

TEST(ItemDrawTest, HiddenItemsAndItemsBeingChangedAreNotDrawn) {
  ShownPage shown(100, 80, 140, 120);
  DGRect& box = BlueBox(shown);
  shown.Paint();
  EXPECT_EQ(shown.At(40, 40), kBlue);
  box.GetMiscSheet().HideShape.SetResultBool(true);
  // Each change is followed by SetDirty before the next Paint, so the check does not depend on the
  // view noticing the change by itself.
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_EQ(shown.At(40, 40), kWhite) << "hidden";
  // The cell is switched back first, so that a white pixel after the next paint can only come from
  // the selection flag.
  box.GetMiscSheet().HideShape.SetResultBool(false);
  box.AddSelFlag(DGItem::kSelHiddenWhileChanged, false);
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_EQ(shown.At(40, 40), kWhite) << "a tool draws it while changing it";
}

TEST(ItemDrawTest, ShapesScaleWithTheZoom) {
  ShownPage shown(100, 80, 140, 120);
  BlueBox(shown);
  shown.page->SetZoom(2);
  shown.Paint();
  // At zoom 2 the box's far corner moves from 30 to 60 pixels from the page origin, so 58 is still
  // inside and 62 is outside. The page origin itself stays at client 20.
  EXPECT_EQ(shown.At(20 + 58, 20 + 58), kBlue);
  EXPECT_EQ(shown.At(20 + 62, 20 + 62), kWhite);
}

TEST(ItemDrawTest, GreyDrawingTurnsTheFormatGrey) {
  ShownPage shown(100, 80, 60, 60);
  DGRect& box = BlueBox(shown);
  Gdiplus::Bitmap bitmap(60, 60, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(&bitmap);
  // Draw is called here directly on a bitmap instead of through the view's Paint, so the test sets
  // the display region itself. Coordinates are then the page's own: (20, 20) is the middle of the
  // box without the client offset.
  shown.page->SetDisplayRegion(shown.page->GetOutline());
  box.Draw(g, DrawFlags::kGray);
  Color pixel;
  bitmap.GetPixel(20, 20, &pixel);
  // Both comparisons are needed: plain blue already has equal red and green, and only the
  // comparison with blue tells it from grey.
  EXPECT_EQ(pixel.GetR(), pixel.GetG());
  EXPECT_EQ(pixel.GetG(), pixel.GetB());
  EXPECT_EQ(box.GetFillFormat().GetType(), Paint::ePaintSolid) << "the item keeps its own format";
}

TEST(ItemDrawTest, ConnectorsDrawTheirLineJumps) {
  ShownPage shown(100, 80, 140, 120);
  const auto connector = [&](std::vector<PointF> route) -> DGConnectLine& {
    auto* line = static_cast<DGConnectLine*>(shown.page->CreateObject("ConnectLine", true));
    shown.layer->AppendChild(line, true);
    line->SetConLinePoints(route, true, false);
    line->GetLineFormat().m_paint.SetSolidColor(DGColor(Color(kRed)));
    return *line;
  };
  connector({{10, 40}, {90, 40}});
  connector({{50, 10}, {50, 70}});
  // The jumps are made after both routes exist, since they depend on where the connectors cross,
  // here at page (50, 40).
  DGConnectLine::SpawnAllJumps(shown.page);
  shown.Paint();
  // The arc over the vertical connector rises 6 above the horizontal one;
  // beside the arc the horizontal line runs on.
  EXPECT_NE(shown.At(20 + 50, 20 + 34), kWhite);
  EXPECT_NE(shown.At(20 + 30, 20 + 40), kWhite);
  // An arc of radius 6 about x = 50 takes the place of the line from 44 to 56. Page x = 46 is
  // within that gap, while x = 30 above is well outside it.
  EXPECT_EQ(shown.At(20 + 46, 20 + 40), kWhite) << "the line leaves its course for the arc";
}

TEST(ItemDrawTest, GuideLinesKeepTheirWidthAtEveryZoom) {
  ShownPage shown(100, 80, 300, 300);
  auto* guide = new DGGuideLine;
  shown.layer->AppendChild(guide, true);
  guide->InitGuideLine(PointF(50, 10), 100, false);
  // Pattern 1 is solid, so the sampled column cannot fall into a gap between dashes.
  guide->GetLineFormat().m_dash.SetID(1);
  const auto rowsCovered = [&](float zoom) {
    shown.page->SetZoom(zoom);
    shown.view.SetDirty();
    shown.Paint();
    // The guide lies at page y = 10, which is client row 30 at zoom 1 and 60 at zoom 4. Counting
    // the coloured pixels in the eleven rows around it, just inside the page's left edge, gives
    // the drawn thickness.
    const int y = 20 + static_cast<int>(10 * zoom);
    int rows = 0;
    for (int at = y - 5; at <= y + 5; ++at) rows += shown.At(21, at) != kWhite ? 1 : 0;
    return rows;
  };
  const int atOne = rowsCovered(1);
  EXPECT_GE(atOne, 1);
  EXPECT_EQ(rowsCovered(4), atOne);
  shown.document.GetDocConfig().ShowGuideline = false;
  EXPECT_EQ(rowsCovered(4), 0) << "guide lines hidden by the document";
}

// A line of the special kind that marks its ends: sections 3 and 4 hold
// the marks across its begin and end, drawn in the fill's first colour.
TEST(ItemDrawTest, EndMarksFollowTheirCellsAndTheFill) {
  ShownPage shown(100, 80, 140, 120);
  auto* line = new DGLine;
  shown.layer->AppendChild(line, true);
  line->SetLineSize(PointF(10, 40), PointF(90, 40));
  line->GetMiscSheet().SetShapeType(35);
  line->GetFillFormat().SetSolidColor(DGColor(Color(kRed)));
  line->GetLineFormat().m_weight = 3;
  // The line already has one section of its own. The one at x = 9 fills the second place, so that
  // those at 30 and 70 become sections 3 and 4; changing the order would change which one counts
  // as a mark.
  for (const float x : {9.0f, 30.0f, 70.0f}) {  // page points
    auto* section = new DGPathSegList(line);
    line->AddPathSegList(section);
    section->MoveTo({x, 30}, true);
    section->LineTo({x, 50}, true);
    // The section is left out of the line's own stroke, so a pixel on it shows only whether the
    // mark was drawn.
    section->GetDGNoLine().SetResultBool(true);
  }
  for (const char* name : {"BXM", "EXM"}) {
    auto row = std::make_unique<DGVariant>();
    row->Name = name;
    // BXM switches the begin mark on with 1 and EXM switches the end mark off with 0. The sheet
    // takes over ownership of each row.
    row->Value = std::string(name) == "BXM" ? 1.0 : 0.0;
    line->GetUserSheet().AppendVariant(std::move(row));
  }
  ASSERT_EQ(line->GetGeomCount(), 4);

  line->UpdateTransform();
  shown.Paint();
  // Row 33 is 7 above the line at y = 40, whose weight of 3 cannot reach it.
  EXPECT_EQ(shown.At(20 + 30, 20 + 33), kRed) << "the begin mark is on";
  EXPECT_EQ(shown.At(20 + 70, 20 + 33), kWhite) << "the end mark is off";
  line->GetFillFormat().SetNone();
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_EQ(shown.At(20 + 30, 20 + 33), kWhite) << "no fill, no marks";
}

// A picture watermark of a red 10 x 10 picture, opaque and in colour.
DGWatermark& RedPicture(DGWatermark& watermark) {
  // The bitmap lives only until this function returns, while the painting happens later in the
  // callers.
  Gdiplus::Bitmap red(10, 10, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics(&red).Clear(Color(kRed));
  watermark.SetWatermarkPicture();
  watermark.SetImage(&red);
  watermark.SetGray(false);
  // The scale runs towards opacity: 255 is fully opaque and 0 is invisible.
  watermark.SetTransparency(255);
  return watermark;
}

TEST(WatermarkDrawTest, PicturesStretchOverThePageOrShowAtTheirZoomCentred) {
  ShownPage shown(100, 80, 140, 120);
  DGWatermark& watermark = RedPicture(shown.document.GetWatermark());
  shown.Paint();
  // Without a zoom the small picture fills the whole page, client 20 to 120 across and 20 to 100
  // down, so points just inside two opposite corners are red.
  EXPECT_EQ(shown.At(21, 21), kRed);
  EXPECT_EQ(shown.At(118, 98), kRed);
  EXPECT_EQ(shown.At(5, 50), 0xFFE6E8EDu) << "clipped to the page";
  // At zoom 2 the 10 x 10 picture covers 20 x 20 about the page centre (50, 40), that is 40 to 60
  // across and 30 to 50 down. (41, 31) is just inside and (38, 28) just outside.
  watermark.SetZoom(2);
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_EQ(shown.At(20 + 50, 20 + 40), kRed);
  EXPECT_EQ(shown.At(20 + 41, 20 + 31), kRed);
  EXPECT_EQ(shown.At(20 + 38, 20 + 28), kWhite) << "20 x 20 about the centre";
  watermark.SetTransparency(0);
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_EQ(shown.At(20 + 50, 20 + 40), kWhite) << "transparency 0 hides it";
}

TEST(WatermarkDrawTest, ThePreviewFollowsTheZoomAndTheBackgroundLayerHidesIt) {
  ShownPage shown(100, 80, 300, 260);
  RedPicture(shown.view.GetPreviewWatermark()).SetZoom(1);
  shown.page->SetZoom(2);
  shown.view.SetPreFormat(DGView::kPreviewWatermark);
  shown.Paint();
  // The page centre (50, 40) lies 100 and 80 pixels from the page origin at zoom 2. The picture
  // reaches 10 pixels each way from there, so 9 is inside and 11 outside.
  EXPECT_EQ(shown.At(20 + 100 - 9, 20 + 80 - 9), kRed) << "10 units are 20 pixels at zoom 2";
  EXPECT_EQ(shown.At(20 + 100 - 11, 20 + 80 - 11), kWhite);
  shown.page->SetActiveLayer(shown.page->GetBkLayer());
  // The document now has a visible watermark too, so the white centre shows that neither it nor
  // the preview is drawn.
  RedPicture(shown.document.GetWatermark());
  shown.view.SetDirty();
  shown.Paint();
  EXPECT_EQ(shown.At(20 + 100, 20 + 80), kWhite) << "no watermark while the background layer is active";
}

}  // namespace
