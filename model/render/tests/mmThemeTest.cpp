/*
 * Applies a mind-map theme to recording topics and connectors and checks which level's schemes
 * reach them. The fixture fills one theme with three levels whose values differ, so a recorded
 * weight, font size or connector style tells which level was chosen. SetFormat is overridden to
 * record the format and its code, while fonts, layout styles and user cells are read back from the
 * items. Colour variants take effect once a test gives the owning collection the fixture's colours
 * and sets the theme's scheme ID.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/geometry/DGFlexibleLine.h"
#include "model/render/ThemeColors.h"
#include "model/render/mmThemes.h"
#include "model/render/tests/DistinctColors.h"
#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

using Gdiplus::Color;

// Shape types 15, 16 and 17 stand for the first, second and third level; 16 is written as a plain
// number in the tests.
constexpr int kCentral = 15;
constexpr int kSubTopic = 17;

// Items that record the formats they are given.
struct Recorded {
  // The three lists grow together, one entry for each SetFormat call, so comparing a whole list
  // also checks how often the item was formatted.
  std::vector<float> weights;
  std::vector<unsigned> codes;
  std::vector<ShapeFormat> formats;
  void Record(const ShapeFormat& format, unsigned code) {
    weights.push_back(format.m_line.m_weight);
    codes.push_back(code);
    formats.push_back(format);
  }
};

// The override records without calling the base class, so the item itself does not take on the
// format.
class Topic : public TestItem {
 public:
  explicit Topic(int kind) { GetMiscSheet().SetShapeType(kind); }
  void SetFormat(const ShapeFormat& format, unsigned code) override { recorded.Record(format, code); }
  Recorded recorded;
};

class Connector : public DGFlexibleLine {
 public:
  // The line starts out straight, so a different kind seen after ApplyMMTheme was set by the
  // theme.
  Connector() { InitFlexoData(Gdiplus::PointF(0, 0), Gdiplus::PointF(100, 60), eFlexoStraight, false); }
  void SetFormat(const ShapeFormat& format, unsigned code) override { recorded.Record(format, code); }
  Recorded recorded;
};

ShapeFormat Weighted(float weight) {
  ShapeFormat format;
  format.m_line.m_weight = weight;
  format.m_fill.SetType(Paint::ePaintSolid);
  // Black with colour index 6: it stays black without a colour variant and turns into the
  // variant's colour with one.
  format.m_fill.SetSolidColor(DGColor(Color(0xFF000000), 0, 6));
  return format;
}

// Level k: topic line weight k + 1, connector line weight 10 + k, font
// size 20 + k in a theme colour, connector style 2 + k.
void Fill(mmTheme& theme, int levels) {
  // For k = 1 this gives topic weight 2, connector weight 11, font size 21 and connector style 3.
  // Topic weights (1 to 3) and connector weights (10 to 12) do not overlap, so using the wrong
  // list is noticed.
  for (int k = 0; k < levels; ++k) {
    theme.FormatSchemes().push_back(Weighted(static_cast<float>(k + 1)));
    theme.LineSchemes().push_back(Weighted(static_cast<float>(10 + k)));
    FontScheme font;
    font.m_size = 20 + k;
    font.m_flags = FontScheme::kBold | FontScheme::kUnderline;
    font.m_faceName = L"Verdana";
    font.m_color = DGColor(Color(0xFF000000), 0, 6);
    theme.FontSchemes().push_back(font);
    theme.LayoutSchemes().push_back(2 + k);
  }
}

class mmThemeTest : public ::testing::Test {
 protected:
  // The colours are filled here but not handed to m_owner, so the themes stay uncoloured until a
  // test calls SetThemeColors.
  mmThemeTest() {
    Fill(m_theme, 3);
    ThemeColor variant = DistinctColors();
    variant.SetName(L"Variant");
    m_colors.AddClrTheme(variant);
  }
  mmThemes m_owner;
  // Declared after m_owner because it refers to a theme that collection creates; members are
  // initialised in declaration order.
  mmTheme& m_theme = *m_owner.AddMMTheme();
  ThemeColors m_colors;
};

TEST_F(mmThemeTest, TopicsTakeTheirLevelAndDeeperLevelsTheLast) {
  struct Case {
    int kind;
    int level;
    float weight;
  };
  // Level -1 takes the level from the shape type: 15 gives weight 1, 16 gives 2 and 17 gives 3. An
  // explicit level overrides the type, as level 1 on a central topic gives weight 2. Level 5 is
  // past the end and -3 is negative; both end at the last entry, weight 3.
  for (const Case& c : {Case{kCentral, -1, 1}, Case{16, -1, 2}, Case{kSubTopic, -1, 3}, Case{kSubTopic, 5, 3},
                        Case{kCentral, 1, 2}, Case{kCentral, -3, 3}}) {
    Topic topic(c.kind);
    m_theme.ApplyMMTheme(&topic, c.level, nullptr);
    ASSERT_EQ(topic.recorded.weights, std::vector<float>{c.weight}) << c.kind << "/" << c.level;
    EXPECT_EQ(topic.recorded.codes, std::vector<unsigned>{5});
    // The style comes from the same level as the weight: level k has weight k + 1 and style k + 2,
    // so weight 3 goes with style 4.
    EXPECT_EQ(topic.GetMiscSheet().FlexoStyle, static_cast<int>(c.weight) + 1);
  }
}

TEST_F(mmThemeTest, TopicTextsTakeTheFontSchemeAndLoseTheirMask) {
  Topic topic(16);
  DGText* text = topic.GetTextSheet().AppendText(std::make_unique<DGText>(&topic));
  // Marks the size as set on the text itself; the theme must replace it all the same and leave the
  // mask at 0.
  text->GetTextFormat().SetFormatMask(TextFormat::kSetSize);
  text->GetTextFormat().m_backColor = 0xFF00FF00;
  text->GetTextFormat().m_hAlign = DGText_Align_Left;
  m_theme.ApplyMMTheme(&topic, -1, nullptr);
  const TextFormat& format = text->GetTextFormat();
  // Shape type 16 is level 1, whose font size is 20 + 1.
  EXPECT_EQ(format.m_font.lfHeight, 21);
  EXPECT_EQ(format.m_font.lfWeight, FW_BOLD);
  EXPECT_EQ(format.m_font.lfUnderline, 1);
  EXPECT_EQ(format.m_font.lfItalic, 0);
  EXPECT_EQ(format.GetFaceName(), L"Verdana");
  EXPECT_EQ(format.m_color.ColorIndex(), 6);
  EXPECT_EQ(format.m_backColor, 0xFF00FF00u);  // the block keeps its own
  EXPECT_EQ(format.m_hAlign, DGText_Align_Left);
  EXPECT_EQ(format.GetFormatMask(), 0u);
}

TEST_F(mmThemeTest, TheLineCellTakesTheShapeStyle) {
  Topic topic(kCentral);
  auto row = std::make_unique<DGVariant>();
  row->Name = "Line";
  row->Value.SetResultInt(1);
  topic.GetUserSheet().AppendVariant(std::move(row));
  topic.GetUserSheet().SetMaster(&topic);
  // Fetched once and read after both calls, so applying a theme must change this row in place
  // rather than replace it.
  DGVariant* line = topic.GetUserSheet().GetByName("Line", true);
  m_theme.ApplyMMTheme(&topic, -1, nullptr);
  EXPECT_EQ(line->Value.ResultInt(), 1);
  m_theme.SetShapeStyle(2);
  m_theme.ApplyMMTheme(&topic, -1, nullptr);
  // This is the check that shows a write, since the row already began with the value 1.
  EXPECT_EQ(line->Value.ResultInt(), 2);
}

TEST_F(mmThemeTest, ConnectorsTakeTheLevelAboveTheirTopic) {
  Topic central(kCentral);
  central.GetMiscSheet().Layout = 12;
  Connector connector;
  // The third argument is the topic whose level and layout the connector follows. A central topic
  // leads to the first line scheme, weight 10, and the first layout style, 2.
  m_theme.ApplyMMTheme(&connector, -1, &central);
  ASSERT_EQ(connector.recorded.weights, std::vector<float>{10});
  // Connectors are formatted with code 7, topics with code 5.
  EXPECT_EQ(connector.recorded.codes, std::vector<unsigned>{7});
  // Layout 12, style 2: curved, vertical.
  EXPECT_EQ(connector.GetFlexo(), eFlexoCurve);
  EXPECT_TRUE(connector.IsVertical());

  Topic sub(kSubTopic);
  sub.GetMiscSheet().Layout = 1;
  Connector below;
  m_theme.ApplyMMTheme(&below, -1, &sub);  // level 3 lowered to 2
  EXPECT_EQ(below.recorded.weights, std::vector<float>{12});
  EXPECT_EQ(below.GetFlexo(), 4);
  EXPECT_TRUE(below.IsVertical());

  Connector alone;
  m_theme.ApplyMMTheme(&alone, -1, nullptr);  // -2: the last entries
  EXPECT_EQ(alone.recorded.weights, std::vector<float>{12});
  EXPECT_EQ(alone.GetFlexo(), 4);
  // The style is 4 as for the connector above, but with no topic there is no layout to turn the
  // line vertical.
  EXPECT_FALSE(alone.IsVertical());
}

TEST_F(mmThemeTest, AColourVariantRecoloursCopies) {
  m_owner.SetThemeColors(&m_colors);
  const int id = m_colors[0].GetID();
  m_theme.SetThemeClrID(id);
  Topic topic(kCentral);
  DGText* text = topic.GetTextSheet().AppendText(std::make_unique<DGText>(&topic));
  m_theme.ApplyMMTheme(&topic, -1, nullptr);
  // Colour index 6 in the schemes is matched by position 5 of the variant.
  const Color accent = m_colors[0].GetColorByPos(5, 0).ToColor();
  ASSERT_EQ(topic.recorded.formats.size(), 1u);
  EXPECT_EQ(topic.recorded.formats[0].m_fill.GetColorAt(0).ToColor().GetValue(), accent.GetValue());
  EXPECT_EQ(text->GetTextFormat().m_color.ToColor().GetValue(), accent.GetValue());
  // The theme's own scheme is still black, so another variant can later be applied from the same
  // starting colours.
  EXPECT_EQ(m_theme.FormatSchemes()[0].m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF000000u);

  // A scheme the library lacks: the copies stay uncoloured.
  m_theme.SetThemeClrID(id + 1);
  Topic plain(kCentral);
  m_theme.ApplyMMTheme(&plain, -1, nullptr);
  EXPECT_EQ(plain.recorded.formats[0].m_fill.GetColorAt(0).ToColor().GetValue(), 0xFF000000u);
}

TEST_F(mmThemeTest, OtherItemsAndEmptyListsAreLeftAlone) {
  // Shape type 3 is no topic level, so the item gets no format; a null item is accepted too.
  Topic shape(3);
  m_theme.ApplyMMTheme(&shape, -1, nullptr);
  m_theme.ApplyMMTheme(nullptr, 0, nullptr);
  EXPECT_TRUE(shape.recorded.codes.empty());

  mmTheme& empty = *m_owner.AddMMTheme();
  Topic topic(kCentral);
  // Preset to a nonzero value so that the reset to 0 is visible: an empty layout list clears the
  // style even though no format is applied.
  topic.GetMiscSheet().FlexoStyle = 5;
  empty.ApplyMMTheme(&topic, -1, nullptr);
  EXPECT_TRUE(topic.recorded.codes.empty());
  EXPECT_EQ(topic.GetMiscSheet().FlexoStyle, 0);
}

TEST_F(mmThemeTest, TheBackgroundFollowsTheColourVariant) {
  m_theme.SetPageBackgndClr(DGColor(Color(0xFF000000), 40, 6));
  EXPECT_EQ(m_theme.GetPageBackgndClr().ToColor().GetValue(), 0xFF000000u);  // no variant
  m_owner.SetThemeColors(&m_colors);
  m_theme.SetThemeClrID(m_colors[0].GetID());
  DGColor expected(Color(0xFF000000), 40, 6);
  expected.SetRefColor(m_colors[0].GetColorByPos(5, 0).ToColor(), -1);
  // Whole DGColor values are compared, so the 40 and the index 6 must survive the recolouring, not
  // just the resulting colour.
  EXPECT_EQ(m_theme.GetPageBackgndClr(), expected);
}

}  // namespace
