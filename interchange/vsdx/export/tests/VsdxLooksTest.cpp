// The fill, line and shadow cells and the gradient sections as exact XML.
#include <gtest/gtest.h>

#include <string>

#include "interchange/vsdx/export/tests/VsdxWritersPeer.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"

namespace {

using namespace vsdx_writers_test;

// The top byte is alpha, and the writers report its complement as a fraction: 0x80 is 128, so the
// transparency cells below read (255 - 128) / 255 = 0.498039, while 0xFF gives 0.
DGColor Argb(Gdiplus::ARGB argb) { return DGColor(Gdiplus::Color(argb)); }

// A gradient from red at 0 to blue at the second position.
Paint TwoStops(Paint::GradientType type, float angle, int centre, float second) {
  // Red is opaque and blue half transparent, so a section test can tell whether a transparency
  // stays with its colour when the stops change places.
  const DGColor colors[] = {Argb(0xFFFF0000), Argb(0x800000FF)};
  const float offsets[] = {0, second};
  Paint paint;
  paint.SetGradient(type, colors, offsets, 2, angle, centre, false);
  return paint;
}

class VsdxLooks : public WriterTest {
 protected:
  // Clears the output first, so an exact comparison sees one block only. The sheet comes from the
  // fixture and survives the clearing, which is why a preceding Write can change the result for
  // the same paint. With section set, the gradient rows are returned instead of the cells.
  std::string Fill(Paint paint, bool section = false) {
    Clear();
    Writers::PaintBlock(writer, sheet, paint, section);
    return Written();
  }
  // The text stays in the fixture until the next Clear, so a failure message can print Written()
  // without writing the line again.
  std::string Line(LineFormat line, bool section = false) {
    Clear();
    Writers::LineFormatBlock(writer, sheet, line, section);
    return Written();
  }
  std::string Shade(Shadow shadow) {
    Clear();
    Writers::ShadowBlock(writer, sheet, shadow);
    return Written();
  }
};

TEST_F(VsdxLooks, FillCellsByPaintType) {
  Paint none;
  EXPECT_EQ(Fill(none), "<Cell N=\"FillPattern\" V=\"0\"/>");
  Paint solid;
  solid.SetSolidColorForce(Argb(0xFFFF0000));
  EXPECT_EQ(Fill(solid), "<Cell N=\"FillPattern\" V=\"1\"/><Cell N=\"FillForegnd\" V=\"#FF0000\"/>");
  // Only a colour that is not opaque adds a transparency cell; the opaque red above has none.
  solid.SetSolidColorForce(Argb(0x8000FF00));
  EXPECT_EQ(Fill(solid),
            "<Cell N=\"FillPattern\" V=\"1\"/><Cell N=\"FillForegnd\" V=\"#00FF00\"/>"
            "<Cell N=\"FillForegndTrans\" V=\"0.498039\"/>");
  Paint hatch;
  // Style 0 maps to pattern 6. The background's alpha of 0 becomes transparency 1, and the opaque
  // foreground again gets no such cell.
  hatch.SetHatch(0, Argb(0xFF000000), Argb(0x00FFFFFF));
  EXPECT_EQ(Fill(hatch),
            "<Cell N=\"FillPattern\" V=\"6\"/><Cell N=\"FillForegnd\" V=\"#000000\"/>"
            "<Cell N=\"FillBkgnd\" V=\"#FFFFFF\"/><Cell N=\"FillBkgndTrans\" V=\"1\"/>");
  hatch.SetHatch(52, Argb(0xFF000000), Argb(0xFFFFFFFF));
  // Comparing find with 0 requires the pattern cell to come first in the output, not merely to be
  // present.
  EXPECT_EQ(Fill(hatch).find("<Cell N=\"FillPattern\" V=\"24\"/>"), 0u) << "the last style";
  // Only the style changes here; index 99 falls back to the same pattern as style 0.
  hatch.SetHatchIdx(99);
  EXPECT_EQ(Fill(hatch).find("<Cell N=\"FillPattern\" V=\"6\"/>"), 0u) << "a style beyond the table";
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  EXPECT_EQ(Fill(texture), "") << "a texture has no fill cell";
}

TEST_F(VsdxLooks, GradientDirectionsOfFillsAndLines) {
  // Angles are written in radians, so 90 degrees becomes 1.5708. The fill's cell also carries a U
  // attribute, which the line's cell below lacks.
  EXPECT_EQ(Fill(TwoStops(Paint::eGradientLinear, 90, 0, 1)),
            "<Cell N=\"FillGradientDir\" V=\"0\"/><Cell N=\"FillGradientAngle\" V=\"1.5708\" U=\"DEG\"/>"
            "<Cell N=\"FillGradientEnabled\" V=\"1\"/>");
  LineFormat line;
  line.m_paint = TwoStops(Paint::eGradientLinear, 90, 0, 1);
  EXPECT_NE(Line(line).find("<Cell N=\"LineGradientDir\" V=\"0\"/><Cell N=\"LineGradientAngle\" V=\"1.5708\"/>"
                            "<Cell N=\"LineGradientEnabled\" V=\"1\"/>"),
            std::string::npos)
      << Written();
  const struct {
    Paint::GradientType type;
    int centre;
    const char* fill;
    const char* line;
  } cases[] = {
      {Paint::eGradientRadial, 0, "1", "1"},      {Paint::eGradientRadial, 2, "3", "3"},
      {Paint::eGradientRadial, 3, "6", "4"},      {Paint::eGradientRadial, 4, "7", "5"},
      {Paint::eGradientRectangular, 0, "8", "8"}, {Paint::eGradientRectangular, 4, "12", "12"},
      {Paint::eGradientPath, 0, "13", "13"},
  };
  for (const auto& c : cases) {
    const Paint paint = TwoStops(c.type, 0, c.centre, 1);
    // The exact match also proves that these types, given angle 0, write no angle cell between the
    // direction and the enabled cell.
    EXPECT_EQ(Fill(paint), std::string("<Cell N=\"FillGradientDir\" V=\"") + c.fill +
                               "\"/><Cell N=\"FillGradientEnabled\" V=\"1\"/>")
        << c.type << " " << c.centre;
    line.m_paint = paint;
    EXPECT_NE(Line(line).find(std::string("<Cell N=\"LineGradientDir\" V=\"") + c.line + "\"/>"), std::string::npos)
        << Written();
  }
}

TEST_F(VsdxLooks, GradientSectionsMirrorCentredFillsAndTurnLineColoursOnly) {
  // The fill's stops are reversed and each position p becomes 1 - p: blue moves from 0.3 to 0.7 in
  // row 0, red from 0 to 1 in row 1. Positions therefore still ascend. Unlike the plain fill
  // cells, a row writes its transparency even when it is 0.
  EXPECT_EQ(Fill(TwoStops(Paint::eGradientRadial, 0, 0, 0.3f), true),
            "<Section N=\"FillGradient\">"
            "<Row IX=\"0\"><Cell N=\"GradientStopColor\" V=\"#0000FF\"/>"
            "<Cell N=\"GradientStopColorTrans\" V=\"0.498039\"/><Cell N=\"GradientStopPosition\" V=\"0.7\"/></Row>"
            "<Row IX=\"1\"><Cell N=\"GradientStopColor\" V=\"#FF0000\"/>"
            "<Cell N=\"GradientStopColorTrans\" V=\"0\"/><Cell N=\"GradientStopPosition\" V=\"1\"/></Row>"
            "</Section>");
  LineFormat line;
  line.m_paint = TwoStops(Paint::eGradientRadial, 0, 0, 0.3f);
  // For a line only the colours and their transparencies swap; the positions stay 0 and 0.3. Blue
  // thus lands on 0 and red on 0.3, where the fill above had 0.7 and 1.
  EXPECT_EQ(Line(line, true),
            "<Section N=\"LineGradient\">"
            "<Row IX=\"0\"><Cell N=\"GradientStopColor\" V=\"#0000FF\"/>"
            "<Cell N=\"GradientStopColorTrans\" V=\"0.498039\"/><Cell N=\"GradientStopPosition\" V=\"0\"/></Row>"
            "<Row IX=\"1\"><Cell N=\"GradientStopColor\" V=\"#FF0000\"/>"
            "<Cell N=\"GradientStopColorTrans\" V=\"0\"/><Cell N=\"GradientStopPosition\" V=\"0.3\"/></Row>"
            "</Section>");
  const std::string linear = Fill(TwoStops(Paint::eGradientLinear, 0, 0, 0.3f), true);
  EXPECT_LT(linear.find("#FF0000"), linear.find("#0000FF")) << "a linear gradient keeps its order";
  EXPECT_NE(linear.find("<Cell N=\"GradientStopPosition\" V=\"0.3\"/>"), std::string::npos) << linear;
  Paint solid;
  solid.SetSolidColorForce(Argb(0xFFFF0000));
  EXPECT_EQ(Fill(solid, true), "") << "only gradients have a section";
  Paint empty = TwoStops(Paint::eGradientLinear, 0, 0, 1);
  // The paint remains a gradient after losing its colours, so the section is still written, but
  // without rows.
  empty.SetColorCount(0);
  EXPECT_EQ(Fill(empty, true), "<Section N=\"FillGradient\"/>");
}

TEST_F(VsdxLooks, FillsAsAWholeAskForTheGroupsGradient) {
  DGRect box;
  // Makes the box the shape whose flags the following fills consult. The flag is set only
  // afterwards and still takes effect, so it is read when the fill is written.
  Write(&box);
  Paint none;
  EXPECT_EQ(Fill(none), "<Cell N=\"FillPattern\" V=\"0\"/>");
  box.GetMiscSheet().AddMiscFlag(DGMiscSheet::kFillAsWhole);
  EXPECT_EQ(Fill(none), "<Cell N=\"FillPattern\" V=\"0\"/><Cell N=\"UseGroupGradient\" V=\"1\"/>");
  auto* group = new DGGroup;
  // The test holds its own reference to the group until the Release at the end, and leaves both
  // children to the group.
  group->AddRef();
  auto* member = new DGRect;
  group->AppendChild(member, true);
  auto* other = new DGRect;
  group->AppendChild(other, true);
  // The flag sits on the second child alone, so looking at just the group or its first child would
  // miss it.
  other->GetMiscSheet().AddMiscFlag(DGMiscSheet::kFillAsWhole);
  Write(group);
  EXPECT_EQ(Fill(none), "<Cell N=\"FillPattern\" V=\"0\"/><Cell N=\"UseGroupGradient\" V=\"1\"/>")
      << "a member's flag counts once";
  other->GetMiscSheet().RemoveMiscFlag(DGMiscSheet::kFillAsWhole);
  EXPECT_EQ(Fill(none), "<Cell N=\"FillPattern\" V=\"0\"/>");
  group->Release();
}

TEST_F(VsdxLooks, LineCellsWeightCapsArrowsAndPatterns) {
  LineFormat line;
  // Weights are divided by 96: 96 gives 1 here, and 48 gives 0.5 further down.
  line.m_weight = 96;
  line.m_cap = LineFormat::kCapRound;
  line.m_paint.SetSolidColorForce(Argb(0xFF102030));
  line.m_dash.SetID(3);
  EXPECT_EQ(Line(line),
            "<Cell N=\"LineWeight\" V=\"1\"/><Cell N=\"LineCap\" V=\"0\"/>"
            "<Cell N=\"LinePattern\" V=\"3\"/><Cell N=\"LineColor\" V=\"#102030\"/>");
  // Marker IDs go through a table, 8 to arrow 12 and 49 to arrow 27, while sizes are written one
  // lower: 4 becomes 3 and 1 becomes 0.
  line.m_beginMarker.SetID(8);
  line.m_beginMarker.SetSize(4);
  line.m_endMarker.SetID(49);
  line.m_endMarker.SetSize(1);
  line.m_cap = LineFormat::kCapFlat;
  line.m_paint.SetSolidColorForce(Argb(0x80102030));
  EXPECT_EQ(Line(line),
            "<Cell N=\"BeginArrow\" V=\"12\"/><Cell N=\"BeginArrowSize\" V=\"3\"/>"
            "<Cell N=\"EndArrow\" V=\"27\"/><Cell N=\"EndArrowSize\" V=\"0\"/>"
            "<Cell N=\"LineWeight\" V=\"1\"/><Cell N=\"LineCap\" V=\"1\"/>"
            "<Cell N=\"LinePattern\" V=\"3\"/><Cell N=\"LineColor\" V=\"#102030\"/>"
            "<Cell N=\"LineColorTrans\" V=\"0.498039\"/>");
  // 50 is just past the last mapped ID and -3 lies below the first. Both sizes are still set, yet
  // the size cells disappear along with the arrows.
  line.m_beginMarker.SetID(50);
  line.m_endMarker.SetID(-3);
  line.m_cap = LineFormat::kCapSquare;
  // Without a paint the pattern becomes 0, although dash 3 is still set, and the colour cells are
  // dropped.
  line.m_paint.SetNone();
  line.m_weight = 48;
  EXPECT_EQ(Line(line),
            "<Cell N=\"LineWeight\" V=\"0.5\"/><Cell N=\"LineCap\" V=\"2\"/>"
            "<Cell N=\"LinePattern\" V=\"0\"/>")
      << "markers beyond the table have no arrow";
}

TEST_F(VsdxLooks, ShadowCellsByMode) {
  Shadow shadow;
  EXPECT_EQ(Shade(shadow), "<Cell N=\"ShdwPattern\" V=\"0\"/>");
  shadow.SetMode(Shadow::kInner);
  // Offsets are divided by 96, so 4 becomes 0.0416667, and the vertical one changes sign.
  shadow.SetOffset(4, 4);
  shadow.SetColor(Argb(0x80000000));
  shadow.SetScale(1);
  // Blur has a different divisor from the offsets: 36 becomes 0.5, which is 36 / 72.
  shadow.SetBlur(36);
  // The inner shadow's exact output has no angle cell; the value shows up only once the mode is
  // perspective, as 0.785398 radians.
  shadow.SetAngle(45);
  EXPECT_EQ(Shade(shadow),
            "<Cell N=\"ShdwPattern\" V=\"1\"/><Cell N=\"ShapeShdwType\" V=\"3\"/>"
            "<Cell N=\"ShdwForegnd\" V=\"#000000\"/><Cell N=\"ShdwForegndTrans\" V=\"0.498039\"/>"
            "<Cell N=\"ShapeShdwOffsetX\" V=\"0.0416667\"/>"
            "<Cell N=\"ShapeShdwOffsetY\" V=\"-0.0416667\"/>"
            "<Cell N=\"ShapeShdwScaleFactor\" V=\"1\"/><Cell N=\"ShapeShdwBlur\" V=\"0.5\"/>"
            "<Cell N=\"ShapeShdwShow\" V=\"2\"/>");
  shadow.SetMode(Shadow::kPerspective);
  EXPECT_NE(Shade(shadow).find("<Cell N=\"ShapeShdwType\" V=\"2\"/>"), std::string::npos);
  EXPECT_NE(Written().find("<Cell N=\"ShapeShdwObliqueAngle\" V=\"0.785398\" U=\"DEG\"/>"
                           "<Cell N=\"ShapeShdwShow\" V=\"2\"/>"),
            std::string::npos)
      << Written();
  shadow.SetMode(Shadow::kOuter);
  EXPECT_NE(Shade(shadow).find("<Cell N=\"ShapeShdwType\" V=\"1\"/>"), std::string::npos);
  // A raw mode that matches none of the three named ones still writes a type cell, with 0.
  shadow.SetMode(3);
  EXPECT_NE(Shade(shadow).find("<Cell N=\"ShapeShdwType\" V=\"0\"/>"), std::string::npos) << "the page's default";
}

}  // namespace
