// The format cells of a shape through the whole import: line colour,
// pattern, cap, weight and markers, fill colours, the shadow and the text
// background.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxFillLineCells.h"
#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGItem.h"
#include "model/import/DrawingXmlText.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/format/Paint.h"
#include "model/testing/PageWithLayer.h"
#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

using namespace vsdx_test;

// The first shape of a page of the shapes given, held with its document.
class FormattedShape {
 public:
  // A constructor cannot use ASSERT, which returns from the function, so a failed import is only
  // recorded here. Tests must therefore ask Read() before they touch Item().
  explicit FormattedShape(const std::string& cells, const std::string& inside = {}) {
    const std::string shape = "<Shape ID='1' NameU='Formatted' Type='Shape'>" + Cell("Width", "2") +
                              Cell("Height", "1") + cells + inside + "</Shape>";
    EXPECT_EQ(Open(m_folder, Zipped(Drawing({{"ID='0'", Size("8", "11"), Shapes(shape)}})), m_document),
              DocumentLoadResult::kLoaded);
    m_item = First(*m_document.GetPageByIndex(0));
  }
  DGItem& Item() { return *m_item; }
  bool Read() const { return m_item != nullptr; }

 private:
  // The item points into the document, so both are kept together, and the reference from Item() is
  // good only while this object lives.
  TestFolder m_folder;
  DGDocument m_document;
  DGItem* m_item = nullptr;
};

TEST(VsdxFormatCellsTest, LineCellsGiveTheLinesWeightPatternCapAndColour) {
  FormattedShape shape(Cell("LineWeight", "0.0416667", "PT") + Cell("LinePattern", "2") + Cell("LineCap", "0") +
                       Cell("LineColor", "#00FF00"));
  ASSERT_TRUE(shape.Read());
  const LineFormat& line = shape.Item().GetLineFormat();
  EXPECT_NEAR(line.m_weight, 4, 1e-3);
  EXPECT_EQ(line.m_paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(line.m_dash.GetID(), 2);
  EXPECT_EQ(line.m_cap, LineFormat::kCapRound);
  DGColor color;
  line.m_paint.GetSolidColor(color);
  EXPECT_EQ(color.ToColor().GetValue(), 0xFF00FF00);
  // Caps 0, 1 and 2 are round, flat and square, and a number beyond them, such as 7, falls to
  // square as well. Each needs an import of its own, since a FormattedShape takes its cells once.
  const struct {
    const char* cap;
    int expected;
  } caps[] = {{"1", LineFormat::kCapFlat}, {"2", LineFormat::kCapSquare}, {"7", LineFormat::kCapSquare}};
  for (const auto& c : caps) {
    FormattedShape capped(Cell("LineCap", c.cap));
    ASSERT_TRUE(capped.Read());
    EXPECT_EQ(capped.Item().GetLineFormat().m_cap, c.expected) << c.cap;
  }
  // Pattern 0 works through the paint: the line stays in the format but has nothing to draw with.
  FormattedShape hidden(Cell("LinePattern", "0"));
  ASSERT_TRUE(hidden.Read());
  EXPECT_EQ(hidden.Item().GetLineFormat().m_paint.GetType(), Paint::ePaintNone);
}

// The line is 0.0416667 * 96 = 4 wide, so the begin marker's 9 / 4 = 2.25 becomes 2. Arrow 46 has
// no marker, and the end marker is compared with that of a new LineFormat to show that it kept its
// default.
TEST(VsdxFormatCellsTest, MarkersOfAWideLineShrinkWithItsWidthAndUnknownNumbersChangeNothing) {
  FormattedShape shape(Cell("LineWeight", "0.0416667", "PT") + Cell("BeginArrow", "4") + Cell("BeginArrowSize", "4") +
                       Cell("EndArrow", "46") + Cell("EndArrowSize", "-1"));
  ASSERT_TRUE(shape.Read());
  const LineFormat& line = shape.Item().GetLineFormat();
  EXPECT_EQ(line.m_beginMarker.GetID(), 4);
  EXPECT_EQ(line.m_beginMarker.GetSize(), 2) << "size 9 on a line 4 wide";
  EXPECT_EQ(line.m_endMarker.GetID(), LineFormat().m_endMarker.GetID());
}

// Offsets are in inches, 0.125 * 96 = 12, and the Y offset changes sign between the drawing and
// the model. Half transparency gives alpha 127, and 0.5236 radians give 30 degrees.
TEST(VsdxFormatCellsTest, ShadowCellsSetTheShadowThePatternLast) {
  FormattedShape shape(Cell("ShdwType", "1") + Cell("ShapeShdwOffsetX", "0.125") + Cell("ShapeShdwOffsetY", "0.125") +
                       Cell("ShdwForegnd", "#0000FF") + Cell("ShdwForegndTrans", "0.5") +
                       Cell("ShapeShdwObliqueAngle", "0.5235987755982988"));
  ASSERT_TRUE(shape.Read());
  const Shadow& shadow = shape.Item().GetFormat().m_effect;
  EXPECT_EQ(shadow.GetMode(), Shadow::kOuter);
  EXPECT_FLOAT_EQ(shadow.GetOffset().X, 12);
  EXPECT_FLOAT_EQ(shadow.GetOffset().Y, -12) << "measured upward";
  // The mask drops the alpha byte, which the transparency cell changes and the next check covers.
  EXPECT_EQ(shadow.GetColor().ToColor().GetValue() & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(shadow.GetAlpha(), 127);
  EXPECT_NEAR(shadow.GetAngle(), 30, 1e-3);
  // Pattern 0 must win over a type that asks for a shadow. Pattern 1 on its own, without a type or
  // colour, gives an outer shadow in black.
  FormattedShape none(Cell("ShdwType", "1") + Cell("ShdwPattern", "0"));
  ASSERT_TRUE(none.Read());
  EXPECT_EQ(none.Item().GetFormat().m_effect.GetMode(), Shadow::kNone);
  FormattedShape plain(Cell("ShdwPattern", "1"));
  ASSERT_TRUE(plain.Read());
  EXPECT_EQ(plain.Item().GetFormat().m_effect.GetMode(), Shadow::kOuter);
  EXPECT_EQ(plain.Item().GetFormat().m_effect.GetColor().ToColor().GetValue() & 0xFFFFFF, 0u);
}

// The cells read into the gathered formats, in order.
VsdxFillLineCells Gathered(const std::vector<std::pair<std::string, std::string>>& cells) {
  // This goes round the XML, so both forms of the value are set by hand: V keeps the text that a
  // colour such as #00FF00 needs, Value the number for cells such as a transparency. Reading only
  // gathers; an item changes when Apply is called.
  VsdxFillLineCells formats({});
  for (const auto& [name, value] : cells) {
    VsdxCell cell;
    cell.N = name;
    cell.V = value;
    cell.Value = DrawingXml::ToFloat(value);
    formats.Read(cell);
  }
  return formats;
}

// A new shape's fill comes from its master or its pattern; the colour
// cells colour the fill it has.
TEST(VsdxFormatCellsTest, TheForegroundColoursASolidFillAndBothColoursAHatch) {
  PageWithLayer page;
  TestItem& item = page.AddSized(10, 10);
  // The fill must exist beforehand, because the colour cells recolour a fill and do not choose its
  // type.
  item.GetFillFormat().SetSolidColor(DGColor(255, 255, 255, 255));
  // A transparency of 0.2 leaves 255 * 0.8 = 204, alpha CC. The blue background is given too, but
  // the solid colour must stay red.
  Gathered({{"FillForegnd", "2"}, {"FillForegndTrans", "0.2"}, {"FillBkgnd", "4"}}).Apply(item);
  DGColor color;
  item.GetFillFormat().GetSolidColor(color);
  EXPECT_EQ(color.ToColor().GetValue(), 0xCCFF0000);
  item.GetFillFormat().SetHatch(3, DGColor(255, 0, 0, 0), DGColor(255, 255, 255, 255));
  // These are newly gathered cells, so the earlier transparency does not carry over and the green
  // is opaque again.
  Gathered({{"FillForegnd", "#00FF00"}, {"FillBkgnd", "4"}}).Apply(item);
  int style = 0;
  DGColor fore, back;
  item.GetFillFormat().GetHatch(style, fore, back);
  EXPECT_EQ(fore.ToColor().GetValue(), 0xFF00FF00);
  EXPECT_EQ(back.ToColor().GetValue(), 0xFF0000FF);
}

// A TextBkgnd cell gives its own colour, fully opaque. The connector has no such cell and gets
// FFFFFEFF, one step of green below pure white, so a comparison with plain white would fail.
TEST(VsdxFormatCellsTest, TheTextBackgroundColoursTheTextAndLinesGetANearlyWhiteOne) {
  FormattedShape shape(Cell("TextBkgnd", "#FFFF00"), "<Text>Boxed</Text>");
  ASSERT_TRUE(shape.Read());
  ASSERT_NE(shape.Item().GetTextSheet().GetAt(0), nullptr);
  EXPECT_EQ(shape.Item().GetTextSheet().GetAt(0)->GetTextFormat().m_backColor, 0xFFFFFF00);
  TestFolder folder;
  DGDocument document;
  const std::string connector = "<Shape ID='1' NameU='Dynamic connector' Type='Shape'>" + Cell("BeginX", "1") +
                                Cell("EndX", "3") + "<Text>Label</Text></Shape>";
  ASSERT_EQ(Open(folder, Zipped(Drawing({{"ID='0'", Size("8", "11"), Shapes(connector)}})), document),
            DocumentLoadResult::kLoaded);
  DGItem* line = First(*document.GetPageByIndex(0));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->GetTextSheet().GetAt(0), nullptr);
  EXPECT_EQ(line->GetTextSheet().GetAt(0)->GetTextFormat().m_backColor, 0xFFFFFEFF);
}

}  // namespace
