// Shapes read from a foreign drawing's XML text by its tags: transform
// values, geometry rows, and text that is long, damaged or holds rows of
// kinds the reader does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGShape.h"
#include "model/testing/GeometryPredicates.h"

using Gdiplus::PointF;

namespace {

// Feeds hand-written shape text to ReadFromForeignXml and compares the transform cells and
// geometry rows that result, including for text that is cut off or holds unusable numbers. The
// constructor puts one layer on a page; Read then makes a new shape on that page, files it in the
// layer and parses into it, so a test can call Read several times and compare separate shapes.
// ShapeText wraps the rows a test supplies in an otherwise complete shape.
class ForeignXmlReaderTest : public ::testing::Test {
 protected:
  ForeignXmlReaderTest() : layer(new DGLayer) { page.AppendChild(layer, true); }

  DGShape& Read(const std::string& text) {
    auto* shape = static_cast<DGShape*>(page.CreateObject("Shape", true));
    layer->AppendChild(shape, true);
    shape->ReadFromForeignXml(text);
    return *shape;
  }

  DGPage page{nullptr};
  DGLayer* layer;
};

// A shape of 100 by 50 whose box starts at the page's origin, with the
// geometry rows given.
std::string ShapeText(const std::string& rows, const std::string& pinX = "50") {
  // The Start row becomes segment 0 of the section, so the first of the caller's rows lands at
  // index 1.
  return "<Shape ID=\"1\">\n<Width>100</Width>\n<Height>50</Height>\n<Angle>0</Angle>\n<GPinX>" + pinX +
         "</GPinX>\n<GPinY>25</GPinY>\n<FlipX>FALSE</FlipX>\n<FlipY>TRUE</FlipY>\n<LocPinX>50</LocPinX>\n"
         "<LocPinY>25</LocPinY>\n<Geometries>\n<Geom>\n<Filled>1</Filled>\n<Start><X>0</X><Y>0</Y></Start>\n" +
         rows + "</Geom>\n</Geometries>\n</Shape>";
}

TEST_F(ForeignXmlReaderTest, TransformAndFlagsAreRead) {
  DGShape& shape = Read(ShapeText("<LineTo><X>100</X><Y>0</Y></LineTo>\n"));
  EXPECT_FLOAT_EQ(shape.GetWidth(), 100);
  EXPECT_FLOAT_EQ(shape.GetHeight(), 50);
  EXPECT_FALSE(shape.IsFlipX());
  EXPECT_TRUE(shape.IsFlipY());
  // The text gives a local pin of 50 in a width of 100, and the reader stores the ratio 50 / 100
  // as a formula so that the pin follows the width.
  EXPECT_EQ(shape.GetDGLocalPin().X.GetFormulaU8(), "Width*0.5");
  ASSERT_EQ(shape.GetGeomCount(), 1);
  EXPECT_TRUE(shape.GetPathSegListAt(0)->GetDGClosed().ResultBool());
  EXPECT_FALSE(shape.GetPathSegListAt(0)->IsGeometryNoFill());
  // A minus sign before the digits is not part of the number.
  EXPECT_FLOAT_EQ(Read(ShapeText("", "-50")).GetDGParentPin().X.ResultFloat(), 50);
}

TEST_F(ForeignXmlReaderTest, CurvedRowsBecomeLinesAndSplinesCurves) {
  DGShape& shape =
      Read(ShapeText("<ArcTo><X>30</X><Y>40</Y><A>5</A></ArcTo>\n<EllipseTo><X>60</X><Y>40</Y></EllipseTo>\n"
                     "<SplineStart><X>9</X><Y>9</Y><A>1</A><B>2</B></SplineStart>\n"
                     "<SplineKnot><X>80</X><Y>10</Y><A>70</A><B>20</B></SplineKnot>\n"
                     "<SplineKnot><X>100</X><Y>0</Y><A>90</A><B>5</B></SplineKnot>\n"));
  const DGPathSegList* section = shape.GetPathSegListAt(0);
  // Five is the start point, the arc, the ellipse and the two knots; SplineStart adds no segment
  // of its own.
  ASSERT_EQ(section->GetCount(), 5);
  EXPECT_TRUE(PointNear(section->GetAt(1)->GetEndPt(true), {30, 40})) << "arc";
  EXPECT_EQ(section->GetAt(1)->ToCurveTo(), nullptr);
  EXPECT_TRUE(PointNear(section->GetAt(2)->GetEndPt(true), {60, 40})) << "ellipse";
  for (int i : {3, 4}) {
    DGPathSegCurveTo* curve = section->GetAt(i)->ToCurveTo();
    ASSERT_NE(curve, nullptr) << i;
    // Both knots get the A and B of SplineStart, (1, 2), and not its X and Y of 9 or the A and B
    // of their own rows.
    EXPECT_TRUE(PointNear(curve->GetFirstCtrlPt(true), {1, 2})) << "first control point of the spline";
  }
  EXPECT_TRUE(PointNear(section->GetAt(4)->GetEndPt(true), {100, 0})) << "last knot";
}

TEST_F(ForeignXmlReaderTest, LongStretchesAndUnknownRowsAreSteppedOver) {
  // Placed once inside a tag before its closing bracket and once between a tag and its number.
  const std::string padding(5000, ' ');
  const std::string rows =
      "<LineTo><X>10</X><Y>0</Y></LineTo>\n<Curve3D><X>1</X><Inner><Y>2</Y></Inner></Curve3D>\n"
      "<Marker/>\n<!-- note -->\n<LineTo><X" +
      padding + ">20</X><Y>" + padding + "30</Y></LineTo>\n";
  DGShape& shape = Read(ShapeText(rows));
  const DGPathSegList* section = shape.GetPathSegListAt(0);
  ASSERT_EQ(section->GetCount(), 3);
  EXPECT_TRUE(PointNear(section->GetAt(2)->GetEndPt(true), {20, 30})) << "row after the unknown ones";
}

TEST_F(ForeignXmlReaderTest, DamagedTextKeepsWhatItHas) {
  const std::string cases[] = {
      "",
      "<Shape><Width>",
      "<Shape><Width>inf</Width><Height>1e99</Height><Geometries><Geom><Start><X>1",
      "<Shape><Geometries><Geom><LineTo><X>5</X><Y>5</Y>",
  };
  for (const std::string& text : cases) {
    // Reading must come back with finite sizes even for "inf" and for 1e99, which is beyond the
    // range of a float.
    DGShape& shape = Read(text);
    EXPECT_TRUE(std::isfinite(shape.GetWidth())) << text;
    EXPECT_TRUE(std::isfinite(shape.GetHeight())) << text;
  }
  // The values of the next shape are not this one's.
  DGShape& first = Read("<Shape><Height>5</Height></Shape><Shape><Width>70</Width></Shape>");
  EXPECT_FLOAT_EQ(first.GetWidth(), 0);
  EXPECT_FLOAT_EQ(first.GetHeight(), 5);
}

}  // namespace
