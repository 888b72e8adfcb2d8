/*
 * Checks how a LineFormat becomes a GDI+ pen, how it is cleared, compared and copied from a style,
 * and how it passes through XML. The pen tests set fields and then inspect what GetPen,
 * GetPenNoMarker or ApplyStroke produced. The XML tests share a fixture that holds the parsed text
 * and document, and their round trips depend on equality, which has tests of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/render/LineFormat.h"
#include "model/render/tests/XmlChildren.h"
#include "platform/gdiplus/drawing/LineCaps.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

using namespace Gdiplus;

// Builds a gradient from opaque red to half-transparent blue, so a lost alpha would show in a
// comparison. With single set, the paint reports the type ePaintSingleGradient, which Clear treats
// differently.
Paint LineGradient(Paint::GradientType type, bool single) {
  const DGColor colors[2] = {DGColor(Color(0xFFFF0000)), DGColor(Color(0x800000FF))};
  const float offsets[2] = {0, 1};
  Paint paint;
  paint.SetGradient(type, colors, offsets, 2, 0, 0, single);
  return paint;
}

ARGB PenColor(const Pen& pen) {
  Color color;
  pen.GetColor(&color);
  return color.GetValue();
}

TEST(LineFormatTest, DefaultLineIsAThinSolidBlueGreyStroke) {
  const LineFormat line;
  const auto pen = line.GetPen(10, 10, nullptr, 1);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(PenColor(*pen), 0xFF3C5C74u);
  EXPECT_EQ(pen->GetWidth(), 1);
  EXPECT_EQ(pen->GetStartCap(), LineCapFlat);
  EXPECT_EQ(pen->GetEndCap(), LineCapFlat);
  EXPECT_EQ(pen->GetLineJoin(), LineJoinBevel);
  EXPECT_EQ(pen->GetMiterLimit(), 4);
  EXPECT_EQ(pen->GetDashStyle(), DashStyleSolid);
}

// A new line sets only what its members do not start with; it must still be
// the line that Clear leaves, in the default colour.
TEST(LineFormatTest, NewLineIsAClearedLineInTheDefaultColour) {
  // The fields are first moved off their defaults, so that one which Clear failed to reset would
  // make the comparison fail.
  LineFormat cleared;
  cleared.m_paint.SetSolidColor(DGColor(Color(0xFF00FF00)));
  cleared.m_weight = 3;
  cleared.m_cap = LineFormat::kCapRound;
  cleared.m_join = LineFormat::kJoinMiter;
  cleared.m_miterLimit = 9;
  cleared.m_dash.SetID(5);
  cleared.m_beginMarker.Set(3, 6);
  cleared.m_endMarker.Set(4, 2);
  cleared.Clear();
  // Clear leaves solid black, not the blue-grey of a new line, so the colour has to be put back
  // before the two can be equal.
  cleared.m_paint.SetSolidColor(DGColor(Color(0xFF3C5C74)));
  EXPECT_EQ(LineFormat(), cleared);
}

TEST(LineFormatTest, CapsSetTheEndsAndTheDashes) {
  const struct {
    int cap;
    LineCap ends;
    DashCap dashes;
  } cases[] = {{0, LineCapFlat, DashCapFlat},
               {1, LineCapSquare, DashCapFlat},
               {2, LineCapRound, DashCapRound},
               {3, LineCapTriangle, DashCapTriangle}};
  for (const auto& c : cases) {
    LineFormat line;
    line.m_cap = c.cap;
    // The cap applies to both pens, the one with markers and the plain one.
    for (const auto& pen : {line.GetPen(1, 1, nullptr, 1), line.GetPenNoMarker(1, 1, nullptr)}) {
      ASSERT_NE(pen, nullptr);
      EXPECT_EQ(pen->GetStartCap(), c.ends) << c.cap;
      EXPECT_EQ(pen->GetEndCap(), c.ends) << c.cap;
      EXPECT_EQ(pen->GetDashCap(), c.dashes) << c.cap;
    }
  }
}

TEST(LineFormatTest, PensCarryMarkersJoinAndDashUnlessPlain) {
  LineFormat line;
  line.m_weight = 3;
  line.m_join = LineFormat::kJoinRound;
  line.m_miterLimit = 7;
  line.m_dash.SetID(2);
  line.m_beginMarker.Set(1, 4);
  line.m_endMarker.Set(2, 9);
  const auto pen = line.GetPen(1, 1, nullptr, 1);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->GetWidth(), 3);
  // Markers reach the pen as custom caps, which is why their presence is checked by pointer here
  // and their absence by null on the plain pen.
  EXPECT_NE(pen->CustomStartCap(), nullptr);
  EXPECT_NE(pen->CustomEndCap(), nullptr);
  EXPECT_EQ(pen->GetLineJoin(), LineJoinRound);
  EXPECT_EQ(pen->GetMiterLimit(), 7);
  // Pattern 2 comes out as a dash of 11 followed by a gap of 5.
  EXPECT_EQ(pen->DashLengths(), (std::vector<float>{11, 5}));

  // The plain pen leaves out both the markers and the dash pattern, although the line still has
  // them.
  const auto plain = line.GetPenNoMarker(1, 1, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->CustomStartCap(), nullptr);
  EXPECT_EQ(plain->CustomEndCap(), nullptr);
  EXPECT_EQ(plain->GetDashStyle(), DashStyleSolid);
}

TEST(LineFormatTest, OtherPensTakeTheStrokeButKeepTheirColour) {
  LineFormat line;
  line.m_cap = 2;
  line.m_dash.SetID(3);
  line.m_endMarker.Set(4, 6);
  // The pen already has a colour of its own, a faint black, which must survive while caps, join
  // and dashes are taken from the line.
  Pen shadow(Color(0x33000000), 2);
  line.ApplyStroke(shadow, 1);
  EXPECT_EQ(PenColor(shadow), 0x33000000u);
  EXPECT_EQ(shadow.GetStartCap(), LineCapRound);
  EXPECT_NE(shadow.CustomEndCap(), nullptr);
  // A GDI+ pen starts with a miter join, so the bevel shows that the line's default join was
  // carried over.
  EXPECT_EQ(shadow.GetLineJoin(), LineJoinBevel);
  EXPECT_EQ(shadow.DashLengths(), (std::vector<float>{2, 5}));
}

TEST(LineFormatTest, PaintsDecideWhetherThereIsAPen) {
  LineFormat line;
  line.m_paint.SetNone();
  // A line without paint gives a null pen, so callers must test the result before drawing.
  EXPECT_EQ(line.GetPen(10, 10, nullptr, 1), nullptr);
  line.m_paint = LineGradient(Paint::eGradientLinear, false);
  const auto gradient = line.GetPen(10, 10, nullptr, 1);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->GetPenType(), PenTypeLinearGradient);
  // A path gradient follows an outline that a line does not have.
  line.m_paint = LineGradient(Paint::eGradientPath, false);
  EXPECT_EQ(line.GetPen(10, 10, nullptr, 1), nullptr);
  // Pattern 0 hides the line but still gives the caller a pen.
  line.m_paint.SetSolidColor(DGColor(Color(0xFF00FF00)));
  line.m_dash.SetID(0);
  const auto hidden = line.GetPen(10, 10, nullptr, 1);
  ASSERT_NE(hidden, nullptr);
  // The hidden line's pen is fully transparent white: the alpha byte is 0, so drawing with it
  // leaves no trace.
  EXPECT_EQ(PenColor(*hidden), 0x00FFFFFFu);
}

TEST(LineFormatTest, ClearKeepsSingleColourGradients) {
  LineFormat single;
  single.m_paint = LineGradient(Paint::eGradientLinear, true);
  single.m_weight = 5;
  single.m_endMarker.SetID(3);
  // Clear keeps a single-colour gradient as the paint but still resets the weight and the markers.
  // Any other gradient, as in the second half, turns into solid opaque black.
  single.Clear();
  EXPECT_EQ(single.m_paint.GetType(), Paint::ePaintSingleGradient);
  EXPECT_EQ(single.m_weight, 1);
  EXPECT_EQ(single.m_endMarker, Marker());

  LineFormat gradient;
  gradient.m_paint = LineGradient(Paint::eGradientLinear, false);
  gradient.Clear();
  EXPECT_EQ(gradient.m_paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(gradient.m_paint.GetColorAt(0).GetColor().GetValue(), 0xFF000000u);
}

TEST(LineFormatTest, ComparesWeightsWithinATolerance) {
  LineFormat a, b;
  // A difference of about 0.000001 counts as equal and one of 0.0001 does not, so the tolerance
  // lies between them. Later steps copy a into b first, so that just one field differs each time.
  b.m_weight = 1.000001f;
  EXPECT_EQ(a, b);
  b.m_weight = 1.0001f;
  EXPECT_NE(a, b);
  b = a;
  b.m_endMarker.SetSize(6);
  EXPECT_NE(a, b);
  b = a;
  b.m_paint.SetSolidColor(DGColor(Color(0xFF000001)));
  EXPECT_NE(a, b);
}

TEST(LineFormatTest, QuickLinesSkipProtectedFields) {
  // The style's values differ from the defaults that own mostly holds, so each field shows whether
  // it was copied or kept.
  LineFormat style;
  style.m_weight = 4;
  style.m_cap = 2;
  style.m_join = 0;
  style.m_miterLimit = 9;
  style.m_dash.SetID(5);
  style.m_beginMarker.Set(6, 2);
  style.m_endMarker.Set(7, 3);
  LineFormat own;
  own.m_endMarker.Set(2, 4);

  LineFormat arrowsKept = own;
  // The second argument is a mask of fields to protect. This bit keeps both markers, and
  // everything else comes from the style.
  arrowsKept.AssignQuickLine(style, 0x10000);
  EXPECT_EQ(arrowsKept.m_weight, 4);
  EXPECT_EQ(arrowsKept.m_cap, 2);
  EXPECT_EQ(arrowsKept.m_join, 0);
  EXPECT_EQ(arrowsKept.m_miterLimit, 9);
  EXPECT_EQ(arrowsKept.m_dash.GetID(), 5);
  EXPECT_EQ(arrowsKept.m_beginMarker, own.m_beginMarker);
  EXPECT_EQ(arrowsKept.m_endMarker, own.m_endMarker);

  LineFormat partly = own;
  // Together these four bits protect weight, cap, join and dash, which stay at the defaults 1, 0,
  // 1 and 1. The miter limit and the end marker are not covered and are still copied.
  partly.AssignQuickLine(style, 0x4000 | 0x8000 | 0x20000 | 0x40000);
  EXPECT_EQ(partly.m_weight, 1);
  EXPECT_EQ(partly.m_cap, 0);
  EXPECT_EQ(partly.m_join, 1);
  EXPECT_EQ(partly.m_dash.GetID(), 1);
  EXPECT_EQ(partly.m_miterLimit, 9);
  EXPECT_EQ(partly.m_endMarker, style.m_endMarker);

  LineFormat whole = own;
  // This single bit protects the whole line, so nothing is copied.
  whole.AssignQuickLine(style, 0x80000);
  EXPECT_EQ(whole, own);
}

// --- XML ---

class LineFormatXmlTest : public ::testing::Test {
 protected:
  // The "LineFormat" element of the text.
  const rapidxml::xml_node<>* Load(const std::string& xml) {
    // rapidxml parses in place and its nodes point into the buffer, so the text is kept in a
    // member that outlives the returned element. Another Load replaces that text, so an element
    // from an earlier call must not be used afterwards. The result is null if there is no such
    // element.
    m_text = xml;
    m_doc.parse<0>(m_text.data());
    return m_doc.first_node("LineFormat");
  }
  // Writes the line under a root and reads it back into a default line.
  LineFormat RoundTrip(const LineFormat& line) {
    rapidxml::xml_document<> doc;
    auto* root = doc.allocate_node(rapidxml::node_element, "Shape");
    doc.append_node(root);
    line.SaveTo(root);
    LineFormat back;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a LineFormat.
    EXPECT_TRUE(back.Parse(root->first_node("LineFormat"), kCurrentVersion));
    return back;
  }

  // The version is packed into one number, the first part shifted by 8 bits and the second by 4,
  // so 7 and 9 give 0x790.
  static constexpr unsigned kCurrentVersion = (7 << 8) | (9 << 4);
  std::string m_text;
  rapidxml::xml_document<> m_doc;
};

TEST_F(LineFormatXmlTest, WritesEveryValueInOrder) {
  LineFormat line;
  line.m_weight = 2.5f;
  line.m_cap = 2;
  line.m_join = 0;
  line.m_dash.SetID(7);
  line.m_beginMarker.Set(3, 6);
  line.m_endMarker.Set(48, 12);
  rapidxml::xml_document<> doc;
  auto* root = doc.allocate_node(rapidxml::node_element, "Shape");
  doc.append_node(root);
  line.SaveTo(root);
  const auto* element = root->first_node("LineFormat");
  ASSERT_NE(element, nullptr);
  // The element names and their order are the file format. Rounding holds the join and LinePattern
  // the dash ID; the miter limit is not among the elements, and this line leaves it at its
  // default.
  EXPECT_EQ(XmlChildren(*element),
            "LineWeight=2.5;LineCap=2;LinePattern=7;Rounding=0;BeginArrowID=3;BeginArrowSize=6;EndArrowID=48;"
            "EndArrowSize=12;LineFill=;");
  EXPECT_EQ(RoundTrip(line), line);
}

TEST_F(LineFormatXmlTest, RoundTripsEveryKindOfLinePaint) {
  LineFormat line;
  line.m_paint = LineGradient(Paint::eGradientLinear, false);
  EXPECT_EQ(RoundTrip(line), line);
  line.m_paint.SetHatch(3, DGColor(Color(0xFF112233)), DGColor(Color(0xFF445566)));
  EXPECT_EQ(RoundTrip(line), line);
  // Reading back starts from a default line with a solid paint, so "none" survives only if it is
  // written out and not just omitted.
  line.m_paint.SetNone();
  EXPECT_EQ(RoundTrip(line), line);
}

TEST_F(LineFormatXmlTest, OlderFilesKeepColoursInAttributes) {
  const auto* element = Load(
      "<LineFormat><LineWeight>3</LineWeight><EndArrowID>4</EndArrowID>"
      "<LineFill Type=\"Solid\" Color=\"#80112233\"/></LineFormat>");
  LineFormat line;
  // Version 0x560 is below the current 0x790. The paint is then read from the Type and Color
  // attributes of LineFill itself, with the alpha in front: #80112233 has alpha 0x80.
  ASSERT_TRUE(line.Parse(element, (5 << 8) | (6 << 4)));
  EXPECT_EQ(line.m_weight, 3);
  EXPECT_EQ(line.m_endMarker.GetID(), 4);
  EXPECT_EQ(line.m_paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(line.m_paint.GetColorAt(0).GetColor().GetValue(), 0x80112233u);
}

TEST_F(LineFormatXmlTest, MissingAndEmptyValuesKeepTheirFields) {
  LineFormat line;
  // These values differ from the defaults, so a field that was reset instead of kept would show in
  // the comparison.
  line.m_weight = 2;
  line.m_cap = 2;
  line.m_paint.SetSolidColor(DGColor(Color(0xFF123456)));
  line.m_endMarker.Set(5, 9);
  const LineFormat before = line;
  // Empty elements, text that is not a number, such as the "x", and elements that are absent, such
  // as LineFill, all leave the field as it was. Parse still succeeds; it fails for a null element.
  ASSERT_TRUE(line.Parse(Load("<LineFormat><LineWeight/><LineCap></LineCap><EndArrowID/>"
                              "<EndArrowSize>x</EndArrowSize></LineFormat>"),
                         kCurrentVersion));
  EXPECT_EQ(line, before);
  EXPECT_FALSE(line.Parse(nullptr, kCurrentVersion));
}

TEST_F(LineFormatXmlTest, ValuesNoLineCanHaveTakeTheDefaults) {
  // Unlike unreadable text, a value that can be read but is out of range does not keep the old
  // field: it sets the default. Caps run from 0 to 3, for example, so both 9 and -1 give 0.
  const struct {
    const char* element;
    const char* text;
  } cases[] = {
      {"LineWeight", "nan"}, {"LineWeight", "inf"}, {"LineWeight", "-2"},  {"LineCap", "9"},       {"LineCap", "-1"},
      {"Rounding", "4"},     {"LinePattern", "24"}, {"LinePattern", "-3"}, {"BeginArrowID", "50"}, {"EndArrowID", "-1"},
  };
  for (const auto& c : cases) {
    // The fields start away from their defaults, so a reset can be told from a kept value.
    LineFormat line;
    line.m_weight = 7;
    line.m_cap = 2;
    line.m_join = 0;
    line.m_dash.SetID(4);
    line.m_beginMarker.SetID(3);
    line.m_endMarker.SetID(3);
    const std::string name = c.element;
    ASSERT_TRUE(
        line.Parse(Load("<LineFormat><" + name + ">" + c.text + "</" + name + "></LineFormat>"), kCurrentVersion));
    // Only the field named in the case falls back. For LineCap 9 the cap goes from 2 to 0, while
    // the weight stays 7, the join 0, the pattern 4 and both marker IDs 3.
    LineFormat expected;
    expected.m_weight = name == "LineWeight" ? 1 : 7;
    expected.m_cap = name == "LineCap" ? 0 : 2;
    expected.m_join = name == "Rounding" ? 1 : 0;
    expected.m_dash.SetID(name == "LinePattern" ? 1 : 4);
    expected.m_beginMarker.SetID(name == "BeginArrowID" ? 0 : 3);
    expected.m_endMarker.SetID(name == "EndArrowID" ? 0 : 3);
    EXPECT_EQ(line, expected) << name << "=" << c.text;
  }
}

}  // namespace
