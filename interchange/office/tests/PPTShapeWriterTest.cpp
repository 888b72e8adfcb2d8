// The shape writer: the transform of turned, mirrored and off-centre items,
// rounding, connection sites, the text rectangle, the skip rules and the
// shape inside a text group.
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGPathSegList.h"
#include "model/text/DGText.h"

namespace {

using namespace ppt_test;

// Exports single shapes and compares pieces of their markup: the transform, the guide, connection
// and text rectangle lists, and the name. Placed builds a box from its pins, Shape passes it to
// the exporter, and FirstElement cuts one element out of the result, giving an empty string where
// there is none. Positions are worked out in drawing units around the item's pin and come out at
// 7600 EMU a unit, unless a test sets another scale.
class PPTShapeWriter : public PPTExportTest {
 protected:
  // A 100 by 50 box placed by its local and parent pins.
  DGRect& Placed(Gdiplus::PointF local, Gdiplus::PointF parent, float angle = 0, bool flipX = false, bool flipY = false,
                 float width = 100) {
    // The box is first made at a plain position, and the pins, angle and flips then replace that
    // placement. The local pin is the point inside the box that lies on the parent pin, and it is
    // also the point the box turns and mirrors about.
    DGRect& box = Box(page, 0, 0, 100, 50);
    box.GetDGWidth().SetResultFloat(width);
    box.GetDGLocalPin().SetResultPointF(local);
    box.GetDGParentPin().SetResultPointF(parent);
    box.GetDGAngle().SetResultFloat(angle);
    box.SetFlipX(flipX);
    box.SetFlipY(flipY);
    return box;
  }

  // An empty result means that the shape was skipped. The two defaults stand for a shape directly
  // on the slide, outside a text group.
  std::string Shape(DGShape& shape, Gdiplus::PointF offset = {0, 0}, bool inTextGroup = false) {
    return Markup([&](auto* root) { exporter.ExportShape(&shape, root, offset, inTextGroup, false); });
  }

  OpenPPTExport exporter{&document};
};

// One placement, with the xfrm element expected for it; what names the case when the comparison
// fails.
struct TransformCase {
  const char* what;
  Gdiplus::PointF local, parent;
  float angle;
  bool flipX, flipY;
  float width;
  const char* xfrm;
};

TEST_F(PPTShapeWriter, TransformsPlaceTheBoxWhoseCentreIsTheItemsCentre) {
  // DrawingML turns and mirrors a box about its centre, so a pin elsewhere has to be turned into a
  // shift of the box. For the first case the centre lies (50, 25) from the pin, a turn of 90
  // degrees makes that (-25, 50), and the centre lands at (175, 150). The upright box then starts
  // at (125, 125), which is 950000 EMU. With both, the mirroring comes before the turn: (50, 25)
  // becomes (-50, 25), then (-25, -50), and the box starts at (125, 25). Angles are in 60000ths of
  // a degree.
  const TransformCase cases[] = {
      {"turned about its corner",
       {0, 0},
       {200, 100},
       90,
       false,
       false,
       100,
       "<a:xfrm rot=\"5400000\"><a:off x=\"950000\" y=\"950000\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>"},
      {"mirrored about its left edge",
       {0, 25},
       {200, 100},
       0,
       true,
       false,
       100,
       "<a:xfrm flipH=\"true\"><a:off x=\"760000\" y=\"570000\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>"},
      {"mirrored about its top edge",
       {50, 0},
       {200, 100},
       0,
       false,
       true,
       100,
       "<a:xfrm flipV=\"true\"><a:off x=\"1140000\" y=\"380000\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>"},
      {"mirrored and turned about its corner",
       {0, 0},
       {200, 100},
       90,
       true,
       false,
       100,
       "<a:xfrm rot=\"5400000\" flipH=\"true\"><a:off x=\"950000\" y=\"190000\"/><a:ext cx=\"760000\" "
       "cy=\"380000\"/></a:xfrm>"},
      {"turned backwards and mirrored both ways about its centre",
       {50, 25},
       {200, 100},
       -30,
       true,
       true,
       100,
       "<a:xfrm rot=\"-1800000\" flipH=\"true\" flipV=\"true\"><a:off x=\"1140000\" y=\"570000\"/><a:ext "
       "cx=\"760000\" cy=\"380000\"/></a:xfrm>"},
      {"a pin within two units of the centre never moves the box",
       {51.5f, 25},
       {200, 100},
       45,
       true,
       false,
       100,
       "<a:xfrm rot=\"2700000\" flipH=\"true\"><a:off x=\"1128600\" y=\"570000\"/><a:ext cx=\"760000\" "
       "cy=\"380000\"/></a:xfrm>"},
      {"a negative width has a positive extent",
       {-50, 25},
       {200, 100},
       0,
       false,
       false,
       -100,
       "<a:xfrm><a:off x=\"1900000\" y=\"570000\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>"},
      {"an angle of a whole turn is written as it is",
       {50, 25},
       {50, 25},
       360,
       false,
       false,
       100,
       "<a:xfrm rot=\"21600000\"><a:off x=\"0\" y=\"0\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>"},
  };
  for (const TransformCase& c : cases) {
    DGRect& box = Placed(c.local, c.parent, c.angle, c.flipX, c.flipY, c.width);
    EXPECT_EQ(FirstElement(Shape(box), "a:xfrm"), c.xfrm) << c.what;
  }
}

TEST_F(PPTShapeWriter, PositionsRoundHalfAwayFromZero) {
  // A scale option of 0.02 gives 200 EMU a unit, as 0.76 gives 7600.
  exporter.SetOptions(0.02f, true, true, false);  // 200 EMU per pixel
  DGRect& box = Box(page, 0, 0, 10, 10);
  box.GetDGLocalPin().SetResultPointF({5, 5});
  // The sixteenths are exact in binary, so the products are true halves: 0.0625 * 200 = 12.5
  // becomes 13, and -0.0625 * 200 = -12.5 becomes -13. Rounding half up would give -12 for the
  // second.
  box.GetDGParentPin().SetResultPointF({5.0625f, 4.9375f});
  EXPECT_EQ(FirstElement(Shape(box), "a:xfrm"),
            "<a:xfrm><a:off x=\"13\" y=\"-13\"/><a:ext cx=\"2000\" cy=\"2000\"/></a:xfrm>");
}

TEST_F(PPTShapeWriter, AGroupTransformHasAChildSpaceEqualToItsBoxAndGivesItsCorner) {
  DGRect& box = Placed({0, 0}, {200, 100}, 30);
  Gdiplus::PointF corner;
  // The last argument asks for the group form, which adds chOff and chExt. As they repeat off and
  // ext, children keep slide coordinates and are not scaled. The corner comes back in drawing
  // units, not EMU, with the offset included.
  const std::string markup = Markup([&](auto* root) { corner = exporter.ExportTransform(&box, root, {10, 20}, true); });
  EXPECT_EQ(markup,
            "<a:xfrm rot=\"1800000\"><a:off x=\"1450090\" y=\"1076545\"/><a:ext cx=\"760000\" cy=\"380000\"/>"
            "<a:chOff x=\"1450090\" y=\"1076545\"/><a:chExt cx=\"760000\" cy=\"380000\"/></a:xfrm>");
  // The centre (50, 25) turned by 30 degrees about the pin at the corner
  // lies at (30.80, 46.65): the upright box with that centre stands 19.20
  // left of the pin and 21.65 below it, plus the offset.
  EXPECT_NEAR(corner.X, 10 + 200 - 19.199f, 0.01f);
  EXPECT_NEAR(corner.Y, 20 + 100 + 21.651f, 0.01f);
}

TEST_F(PPTShapeWriter, ConnectionPointsAreSitesOfGuidesByTheirRowIndex) {
  DGRect& box = Placed({50, 25}, {50, 25});
  DGCPointSheet& points = box.GetCPointsSheet();
  // The sheet is emptied first so that the two rows added below are the whole list.
  points.DeleteCPointSheet();
  // The ids 1 and 3 leave a gap on purpose: the guides are named connsiteX0 and connsiteX1 after
  // the row's place in the sheet, not after its ID.
  for (const auto& [id, at] : {std::pair{1, Gdiplus::PointF(50, 0)}, {3, Gdiplus::PointF(100, 25)}}) {
    auto point = std::make_unique<DGCPoint>();
    point->ID = id;
    point->Position.SetResultPointF(at);
    points.AppendCPoint(std::move(point));
  }
  const std::string markup = Shape(box);
  // A guide formula reads as value times w divided by full width, so a site moves along when the
  // shape is resized. The point at x 50 of 100 gives 380000 of 760000.
  EXPECT_EQ(FirstElement(markup, "a:gdLst"),
            "<a:gdLst><a:gd name=\"connsiteX0\" fmla=\"*/ 380000 w 760000\"/>"
            "<a:gd name=\"connsiteY0\" fmla=\"*/ 0 h 380000\"/><a:gd name=\"connsiteX1\" fmla=\"*/ 760000 w 760000\"/>"
            "<a:gd name=\"connsiteY1\" fmla=\"*/ 190000 h 380000\"/></a:gdLst>");
  EXPECT_EQ(FirstElement(markup, "a:cxnLst"),
            "<a:cxnLst><a:cxn ang=\"0\"><a:pos x=\"connsiteX0\" y=\"connsiteY0\"/></a:cxn>"
            "<a:cxn ang=\"0\"><a:pos x=\"connsiteX1\" y=\"connsiteY1\"/></a:cxn></a:cxnLst>");
  EXPECT_EQ(FirstElement(markup, "a:ahLst"), "<a:ahLst/>");
  EXPECT_EQ(FirstElement(markup, "a:avLst"), "<a:avLst/>");
}

TEST_F(PPTShapeWriter, WithoutConnectionPointsOrTextTheListsStayEmptyAndThereIsNoTextRectangle) {
  DGRect& box = Placed({50, 25}, {50, 25});
  box.GetCPointsSheet().DeleteCPointSheet();
  const std::string markup = Shape(box);
  // The four lists are written even when empty, and in this order.
  EXPECT_NE(markup.find("<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/>"), std::string::npos) << markup;
  EXPECT_EQ(FirstElement(markup, "a:rect"), "");
}

TEST_F(PPTShapeWriter, TheOneTextsBoxIsTheTextRectangleWithStandardGuidesOnTheShapesEdges) {
  DGRect& whole = Placed({50, 25}, {50, 25});
  whole.GetCPointsSheet().DeleteCPointSheet();
  DGText* text = whole.GetTextSheet().GetAt(0);
  ASSERT_NE(text, nullptr);
  text->CreateTextFromPlainText(L"Words");
  text->GetDGWidth().SetResultFloat(100);
  text->GetDGHeight().SetResultFloat(50);
  text->GetDGLocalPin().SetResultPointF({50, 25});
  text->GetDGParentPin().SetResultPointF({50, 25});
  std::string markup = Shape(whole);
  // Edges of the text that fall on the shape's edges use the built-in guides l, t, r and b, so no
  // guides of its own are needed.
  EXPECT_EQ(FirstElement(markup, "a:rect"), "<a:rect l=\"l\" t=\"t\" r=\"r\" b=\"b\"/>");
  EXPECT_EQ(FirstElement(markup, "a:gdLst"), "<a:gdLst/>");

  // Ten units in from the left, eighty wide, the full height.
  text->GetDGWidth().SetResultFloat(80);
  text->GetDGLocalPin().SetResultPointF({40, 25});
  markup = Shape(whole);
  // The left edge is 50 - 40 = 10 units and the right edge 10 + 80 = 90, giving 76000 and 684000.
  // Top and bottom still match the shape and keep t and b.
  EXPECT_EQ(FirstElement(markup, "a:gdLst"),
            "<a:gdLst><a:gd name=\"rtl\" fmla=\"*/ 76000 w 760000\"/>"
            "<a:gd name=\"rtr\" fmla=\"*/ 684000 w 760000\"/></a:gdLst>");
  EXPECT_EQ(FirstElement(markup, "a:rect"), "<a:rect l=\"rtl\" t=\"t\" r=\"rtr\" b=\"b\"/>");

  // Inside a text group the shape fills the group's box, upright, and its
  // text is a shape of its own.
  whole.GetDGAngle().SetResultFloat(45);
  markup = Shape(whole, {10, 20}, true);
  EXPECT_EQ(FirstElement(markup, "a:xfrm"),
            "<a:xfrm><a:off x=\"76000\" y=\"152000\"/><a:ext cx=\"760000\" cy=\"380000\"/></a:xfrm>");
  EXPECT_EQ(FirstElement(markup, "a:rect"), "");
}

TEST_F(PPTShapeWriter, HiddenShapesAndShapesShowingNothingAreNotWritten) {
  // A new box is used for each reason to skip, so that one setting cannot hide the effect of
  // another.
  DGRect& hidden = Placed({50, 25}, {50, 25});
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_EQ(Shape(hidden), "");
  DGRect& collapsed = Placed({50, 25}, {50, 25});
  collapsed.GetMiscSheet().TogglerID = 5;
  EXPECT_EQ(Shape(collapsed), "");
  DGRect& drilled = Placed({50, 25}, {50, 25});
  drilled.GetMiscSheet().DrillerID = 7;
  EXPECT_EQ(Shape(drilled), "");

  DGRect& bare = Placed({50, 25}, {50, 25});
  // With its geometry switched off and no text yet, the box has nothing to show. Text alone is
  // then enough to have it written.
  for (int i = 0; i < bare.GetGeomCount(); ++i) bare.GetPathSegListAt(i)->SetGeometryNoShow(true);
  EXPECT_EQ(Shape(bare), "");
  bare.GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Only words");
  EXPECT_NE(Shape(bare).find("<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(bare.GetID()) + "\""),
            std::string::npos);
}

TEST_F(PPTShapeWriter, TheShapeCarriesItsIdAndItsNameMadeFitForXml) {
  DGRect& box = Placed({50, 25}, {50, 25});
  // The length is given because the bytes are not plain text: character 1 is dropped and the stray
  // 0xFF, not valid UTF-8, becomes U+FFFD. The double quote stays as it is, since the attribute is
  // printed in single quotes.
  box.SetName8(std::string("A\x01 <b>&\"\xff", 9));
  const std::string markup = Shape(box);
  EXPECT_NE(markup.find("<p:cNvPr id=\"" + std::to_string(box.GetID()) + "\" name='A &lt;b&gt;&amp;\"\xEF\xBF\xBD'/>"),
            std::string::npos)
      << markup;
  // Without a parent node there is nowhere to write, and the call must simply do nothing.
  EXPECT_EQ(Markup([&](auto*) { exporter.ExportShape(&box, nullptr, {0, 0}, false, false); }), "");
}

}  // namespace
