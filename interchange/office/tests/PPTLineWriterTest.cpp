// The line and effect writers: widths, caps, dashes, joins and arrow
// heads; shadows with their distances, directions, blur, skew and colour.
#include <limits>
#include <string>
#include <tuple>

#include "interchange/office/tests/PPTWriterFixture.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"

namespace {

using ppt_test::Argb;
using ppt_test::WriterTest;

// Checks the exact DrawingML text written for outlines and shadows. A test fills a LineFormat or
// EffectFormat, has the writer append its element under root and compares the printed XML as a
// string, so the order of attributes and children counts as much as the values. LineOf and the
// shadow loop empty root first, because results would otherwise pile up in it. The line tests
// change the shared member line step by step, so a setting stays in force until a later step
// overwrites it.
class LineWriter : public WriterTest {
 protected:
  // Opaque black adds no a:alpha child to the colour, which is why the fill matches kBlack.
  LineWriter() { line.m_paint.SetSolidColorForce(Argb(0xFF000000)); }
  std::string LineOf() {
    root->remove_all_nodes();
    writer.ExportLineFmt(&line, root);
    return Written();
  }
  static constexpr const char* kBlack = "<a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>";
  LineFormat line;
};

TEST_F(LineWriter, ADefaultLineHasItsWidthCapColourAndBevel) {
  EXPECT_EQ(LineOf(), std::string("<a:ln w=\"7600\" cap=\"flat\">") + kBlack + "<a:bevel/></a:ln>");
}

// A weight below 0.5 is multiplied by a fixed 10000, and from 0.5 on by the scale factor, 7600 by
// default: 0.4 gives 4000 but 0.5 gives 3800. Negative and NaN weights become 0, and a huge one
// stops at 20116800.
TEST_F(LineWriter, ThinLinesKeepAWidthOfTheirOwn) {
  const std::pair<float, long long> widths[] = {
      {0.25f, 2500}, {0.4f, 4000}, {0.5f, 3800},      {1, 7600},
      {2.5f, 19000}, {-3, 0},      {1e20f, 20116800}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& [weight, width] : widths) {
    line.m_weight = weight;
    EXPECT_EQ(LineOf().rfind("<a:ln w=\"" + std::to_string(width) + "\" cap=", 0), 0u) << weight;
  }
  // At scale 0.5 the factor is 5000, so weight 2 gives 10000, while 0.4 still gives 4000 because
  // thin lines ignore the scale.
  writer.SetOptions(0.5f, true, true, false);
  line.m_weight = 0.4f;
  EXPECT_EQ(LineOf().rfind("<a:ln w=\"4000\"", 0), 0u);
  line.m_weight = 2;
  EXPECT_EQ(LineOf().rfind("<a:ln w=\"10000\"", 0), 0u);
}

TEST_F(LineWriter, CapsDashesJoinsAndArrows) {
  line.m_cap = LineFormat::kCapSquare;
  line.m_dash.SetID(10);
  line.m_join = LineFormat::kJoinRound;
  // A round join writes no element, so the line ends right after the dash.
  EXPECT_EQ(LineOf(), std::string("<a:ln w=\"7600\" cap=\"sq\">") + kBlack +
                          "<a:custDash><a:ds d=\"250000\" sp=\"250000\"/></a:custDash></a:ln>");
  line.m_cap = LineFormat::kCapRound;
  line.m_dash.SetID(5);
  line.m_join = LineFormat::kJoinMiter;
  line.m_miterLimit = 10;
  line.m_beginMarker.SetID(13);
  line.m_beginMarker.SetSize(2);
  line.m_endMarker.SetID(14);
  line.m_endMarker.SetSize(9);
  EXPECT_EQ(LineOf(), std::string("<a:ln w=\"7600\" cap=\"rnd\">") + kBlack +
                          "<a:custDash><a:ds d=\"1100000\" sp=\"500000\"/><a:ds d=\"250000\" sp=\"500000\"/>"
                          "<a:ds d=\"250000\" sp=\"500000\"/></a:custDash><a:miter lim=\"800000\"/>"
                          "<a:headEnd type=\"triangle\" w=\"sm\" len=\"sm\"/>"
                          "<a:tailEnd type=\"stealth\" w=\"lg\" len=\"lg\"/></a:ln>");
  // Unknown values fall back quietly: cap 7 becomes flat and dash 99 writes nothing. The clipped
  // miter adds no join element and marker 0 drops the head, but the end marker keeps its setting
  // from the step before.
  line.m_cap = 7;
  line.m_dash.SetID(99);
  line.m_join = LineFormat::kJoinMiterClipped;
  line.m_beginMarker.SetID(0);
  line.m_paint.SetNone();
  EXPECT_EQ(LineOf(),
            "<a:ln w=\"7600\" cap=\"flat\"><a:noFill/><a:tailEnd type=\"stealth\" w=\"lg\" len=\"lg\"/></a:ln>");
}

TEST_F(LineWriter, ArrowKindsAndSizesByNumber) {
  // Several marker numbers share one arrow type, as 2 and 47 are both triangles. Sizes fall into
  // three steps: 2 is small, 3 to 5 are medium, and 6, 12 and 14 are large.
  const std::tuple<int, int, const char*, const char*> arrows[] = {
      {1, 4, "arrow", "med"}, {2, 3, "triangle", "med"}, {47, 5, "triangle", "med"}, {7, 6, "stealth", "lg"},
      {26, 14, "oval", "lg"}, {31, 12, "diamond", "lg"}, {23, 2, "arrow", "sm"},     {48, 4, "arrow", "med"}};
  line.m_join = LineFormat::kJoinRound;
  for (const auto& [id, size, type, length] : arrows) {
    line.m_endMarker.SetID(id);
    line.m_endMarker.SetSize(size);
    EXPECT_EQ(LineOf(), std::string("<a:ln w=\"7600\" cap=\"flat\">") + kBlack + "<a:tailEnd type=\"" + type +
                            "\" w=\"" + length + "\" len=\"" + length + "\"/></a:ln>")
        << id;
  }
  writer.ExportLineFmt(nullptr, root);
  writer.ExportLineFmt(&line, &loose);
  EXPECT_EQ(loose.first_node(), nullptr);
}

struct ShadowCase {
  const char* name;
  int mode;
  Gdiplus::PointF offset;
  float scale;
  float angle;
  float blur;
  std::string attributes;
};

// Distance is the length of the offset times 7600 and direction its angle in 60000ths of a degree:
// {2, 2} gives 2.828 × 7600 = 21496 and 45 × 60000 = 2700000. An inner shadow points the opposite
// way, at 225 degrees. Blur is multiplied by 10000, and a negative blur becomes 0.
TEST_F(WriterTest, ShadowsTakeTheirDistanceDirectionBlurAndSkew) {
  // A slanted perspective takes dir from the angle instead of the offset, 315 × 60000 = 18900000,
  // and sy from scale times cosine, 0.6 × 0.7071 = 0.42426. At 0 and 180 degrees the offset gives
  // the direction and kx is 0; at 180 the cosine makes sy negative.
  const ShadowCase cases[] = {
      {"outer",
       Shadow::kOuter,
       {2, 2},
       1,
       0,
       0,
       "<a:outerShdw blurRad=\"0\" dist=\"21496\" dir=\"2700000\" algn=\"tl\">"},
      {"inner", Shadow::kInner, {2, 2}, 1, 0, 0, "<a:innerShdw blurRad=\"0\" dist=\"21496\" dir=\"13500000\">"},
      {"outer upwards",
       Shadow::kOuter,
       {0, -3},
       1,
       0,
       4,
       "<a:outerShdw blurRad=\"40000\" dist=\"22800\" dir=\"16200000\" algn=\"tl\">"},
      {"outer left and down, scaled",
       Shadow::kOuter,
       {-2, 2},
       0.5f,
       0,
       2.5f,
       "<a:outerShdw blurRad=\"25000\" dist=\"21496\" dir=\"8100000\" sx=\"50000\" sy=\"50000\" algn=\"tl\">"},
      {"perspective at a straight angle",
       Shadow::kPerspective,
       {0, 20},
       0.5f,
       180,
       0,
       "<a:outerShdw blurRad=\"0\" dist=\"152000\" dir=\"5400000\" algn=\"br\" kx=\"0\" sy=\"-50000\">"},
      {"perspective back left",
       Shadow::kPerspective,
       {0, 20},
       0.6f,
       315,
       0,
       "<a:outerShdw blurRad=\"0\" dir=\"18900000\" algn=\"br\" dist=\"152000\" sy=\"42426\" kx=\"1080000\">"},
      {"perspective back right",
       Shadow::kPerspective,
       {0, 20},
       0.6f,
       45,
       0,
       "<a:outerShdw blurRad=\"0\" dir=\"2700000\" algn=\"bl\" dist=\"152000\" sy=\"42426\" kx=\"-1080000\">"},
      {"perspective thrown upwards",
       Shadow::kPerspective,
       {0, -20},
       1,
       0,
       0,
       "<a:outerShdw blurRad=\"0\" dist=\"152000\" dir=\"16200000\" algn=\"br\" kx=\"0\" sy=\"100000\">"},
      {"bad numbers",
       Shadow::kOuter,
       {std::numeric_limits<float>::quiet_NaN(), 0},
       1,
       0,
       -5,
       "<a:outerShdw blurRad=\"0\" dist=\"0\" dir=\"0\" algn=\"tl\">"},
  };
  for (const ShadowCase& c : cases) {
    EffectFormat effect;
    effect.SetMode(c.mode);
    effect.SetOffset(c.offset);
    effect.SetScale(c.scale);
    effect.SetAngle(c.angle);
    effect.SetBlur(c.blur);
    // Alpha 0x66 is 102 of 255, or 40 percent, hence the 40000 expected below.
    effect.SetColor(Argb(0x66336699));
    root->remove_all_nodes();
    writer.ExportEffect(&effect, root);
    const std::string element = c.mode == Shadow::kInner ? "a:innerShdw" : "a:outerShdw";
    EXPECT_EQ(Written(), "<a:effectLst>" + c.attributes +
                             "<a:srgbClr val=\"336699\"><a:alpha val=\"40000\"/></a:srgbClr></" + element +
                             "></a:effectLst>")
        << c.name;
  }
}

TEST_F(WriterTest, NoShadowOrNoParentWritesNothing) {
  EffectFormat effect;
  for (int mode : {Shadow::kNone, 3, 17}) {
    effect.SetMode(mode);
    writer.ExportEffect(&effect, root);
  }
  // This mode does cast a shadow, so from here on it is the node or the null effect that stops the
  // writing.
  effect.SetMode(Shadow::kOuter);
  writer.ExportEffect(&effect, &loose);
  writer.ExportEffect(&effect, nullptr);
  writer.ExportEffect(nullptr, root);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(loose.first_node(), nullptr);
}

}  // namespace
