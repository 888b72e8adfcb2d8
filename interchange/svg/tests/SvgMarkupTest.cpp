// The markup the SVG writer gives for the cases its rules single out:
// the frame of an empty page, transforms, shared classes, gradient
// geometry, marker directions, shadow transforms, span positions and the
// number forms.
#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

#include "base/TinyXmlExtensions.h"
#include "interchange/svg/SvgExport.h"
#include "interchange/svg/SvgNumbers.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/picture/DGImage.h"
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/text/DGText.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/GanttChartFixture.h"

namespace {

using namespace export_test;

// Written exports the page anew on each call, so the expected names such as st1, grad1 and mk1
// count from one within a single export.
class SvgMarkup : public ExportTest {
 protected:
  // The page written into a fresh root, printed on one line.
  std::string Written() {
    TiXmlElement root("svg");
    EXPECT_TRUE(SvgExport(page).Export(&root));
    return TinyXml::PrintOneLine(root);
  }
};

TEST_F(SvgMarkup, AnEmptyPageHasTheStyleAndThreeDefinitionContainers) {
  // Without shapes the style holds just a line break and eight blanks, which one-line printing
  // keeps because they are CDATA text. Class rules would come ahead of them.
  EXPECT_EQ(Written(),
            "<svg><style type=\"text/css\"><![CDATA[\n        ]]></style><defs id=\"Gradients\" />"
            "<defs id=\"Markers\" /><defs id=\"Filters\" /></svg>");
}

TEST_F(SvgMarkup, ARootOfAnotherNameIsRefused) {
  TiXmlElement root("g");
  EXPECT_FALSE(SvgExport(page).Export(&root));
  EXPECT_EQ(root.FirstChild(), nullptr);
  TiXmlElement svg("svg");
  // A null page is refused even when the root has the right name.
  EXPECT_FALSE(SvgExport(nullptr).Export(&svg));
}

// The markup contains each fragment, in the order given.
::testing::AssertionResult HasInOrder(const std::string& markup, std::initializer_list<std::string> fragments) {
  size_t from = 0;
  for (const std::string& fragment : fragments) {
    const size_t at = markup.find(fragment, from);
    if (at == std::string::npos)
      return ::testing::AssertionFailure() << "no \"" << fragment << "\" after " << from << " in\n" << markup;
    // Searching on from the end of the match keeps two fragments from sharing characters; what
    // lies between them is not checked.
    from = at + fragment.size();
  }
  return ::testing::AssertionSuccess();
}

size_t Count(const std::string& markup, const std::string& fragment) {
  size_t n = 0;
  // Going on one character after the start of a match counts overlapping ones as well: aa occurs
  // twice in aaa.
  for (size_t at = markup.find(fragment); at != std::string::npos; at = markup.find(fragment, at + 1)) ++n;
  return n;
}

class SvgShapes : public SvgMarkup {};

TEST_F(SvgShapes, AMovedTurnedFlippedItemGetsItsTransformInParts) {
  DGRect& box = Box(page, 0, 0, 40, 20);
  box.GetDGLocalPin().SetResultPointF({20, 10});
  // The shift 120.4 - 20 = 100.4 is rounded to a whole 100 before it is printed with two decimals;
  // 60 - 10 gives 50.
  box.GetDGParentPin().SetResultPointF({120.4f, 60});
  box.GetDGAngle().SetResultFloat(30);
  // The mirrored item is moved back by twice its local pin, 2 * 20 = 40, so that the pin keeps its
  // place.
  box.SetFlipX(true);
  EXPECT_TRUE(HasInOrder(Written(), {"transform=\"translate(100.00,50.00) rotate(30.00,20.00,10.00) "
                                     "translate(40.00,0) scale(-1,1)\""}));
}

TEST_F(SvgShapes, AnItemAtItsParentsOriginUprightHasNoTransform) {
  DGRect& box = Box(page, 0, 0, 40, 20);
  box.GetDGParentPin().SetResultPointF(box.GetDGLocalPin().ResultPointF());
  const std::string markup = Written();
  EXPECT_EQ(Count(markup, "transform="), 0u) << markup;
  EXPECT_TRUE(HasInOrder(markup, {"<g id=\"" + std::to_string(box.GetID()) + "\"><path d=\""}));
}

TEST_F(SvgShapes, TranslationsAreRoundedHalfAwayFromZero) {
  DGRect& box = Box(page, 0, 0, 40, 20);
  // The local pin is the middle of the box, 20,10, so the shifts are -2.5 and 0.4. Rounding halves
  // to even would give -2 for the first.
  box.GetDGParentPin().SetResultPointF({20 - 2.5f, 10 + 0.4f});
  EXPECT_TRUE(HasInOrder(Written(), {"transform=\"translate(-3.00,0.00)\""}));
}

TEST_F(SvgShapes, EqualLooksShareAClassAndAnyDifferenceMakesANewOne) {
  Box(page, 10, 10, 40, 20);
  Box(page, 60, 10, 40, 20);
  // The alpha of 0x80 is the one difference in looks: 128 / 255 = 0.501961 appears as the fill
  // opacity and calls for a second class.
  Box(page, 110, 10, 40, 20, 0x80FF0000);
  const std::string markup = Written();
  // The closing quote keeps a name such as st10 from counting as st1.
  EXPECT_EQ(Count(markup, "class=\"st1\""), 2u) << markup;
  EXPECT_EQ(Count(markup, "class=\"st2\""), 1u) << markup;
  EXPECT_TRUE(
      HasInOrder(markup, {"<![CDATA[\n            .st1 {fill:#FF0000;stroke:#000000;stroke-width:1;",
                          "\n            .st2 {fill:#FF0000;fill-opacity:0.501961;stroke:#000000;", "}\n        ]]>"}));
}

TEST_F(SvgShapes, LinearGradientsRunAlongTheBoxOrAQuarterDiagonalAboutItsCentre) {
  Box(page, 0, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 90, 0);
  // At 45 degrees the line is centred on 100,50, so it starts at 100 - 39.53 = 60.47 and 50 -
  // 39.53 = 10.47 and ends at 139.53 and 89.53.
  Box(page, 0, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 45, 0);
  const std::string markup = Written();
  // r = sqrt(200^2 + 100^2) / 4 = 55.9017; turned by 45 degrees: 39.528 each way.
  EXPECT_TRUE(HasInOrder(markup, {"<linearGradient id=\"grad1\" gradientUnits=\"userSpaceOnUse\" x1=\"0.00\" "
                                  "y1=\"0.00\" x2=\"0.00\" y2=\"100.00\">",
                                  "<stop offset=\"0.00\" style=\"stop-color:#E02020\" />",
                                  "<stop offset=\"1.00\" style=\"stop-color:#2040E0\" />",
                                  "<linearGradient id=\"grad2\" gradientUnits=\"userSpaceOnUse\" x1=\"60.47\" "
                                  "y1=\"10.47\" x2=\"139.53\" y2=\"89.53\">"}));
}

TEST_F(SvgShapes, RadialGradientsTakeTheirCentrePresetAndRunFromTheCentreOut) {
  // Preset 2 puts the centre in the middle, 100,50, and preset 0 at the corner 200,100. The radius
  // equals the horizontal distance from there to the far side, 100 and 200.
  Box(page, 0, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientRadial, 0, 2);
  Box(page, 0, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientRadial, 0, 0);
  // The stops stand in the opposite order to the linear gradient's: the colour that ends there
  // begins here, at the centre.
  EXPECT_TRUE(HasInOrder(
      Written(),
      {"<radialGradient id=\"grad1\" spreadMethod=\"pad\" gradientUnits=\"userSpaceOnUse\" "
       "cx=\"100\" cy=\"50\" r=\"100\">",
       "<stop offset=\"0.00\" style=\"stop-color:#2040E0\" />", "<stop offset=\"1.00\" style=\"stop-color:#E02020\" />",
       "<radialGradient id=\"grad2\" spreadMethod=\"pad\" gradientUnits=\"userSpaceOnUse\" "
       "cx=\"200\" cy=\"100\" r=\"200\">"}));
}

TEST_F(SvgShapes, ARectangularGradientIsAPatternOfFourShadedTrianglesTakingFiveNumbers) {
  // The pattern and its triangles draw on one count: the pattern takes 1 and the four gradients 2
  // to 5.
  Box(page, 0, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientRectangular, 0, 2);
  const std::string markup = Written();
  // The first triangle covers the left side of the box, and its gradient runs from the middle, x =
  // 100, out to the edge at 0.
  EXPECT_TRUE(HasInOrder(
      markup, {"<pattern id=\"ptrn1\" patternUnits=\"userSpaceOnUse\"",
               "<path d=\"M0,0 L100,50 L0,100 z\" style=\"fill:url(#grad2); stroke:none;\" />",
               "<path d=\"M200,100 L100,50 L200,0 z\" style=\"fill:url(#grad4); stroke:none;\" />", "</pattern>",
               "<linearGradient id=\"grad2\" gradientUnits=\"userSpaceOnUse\" x1=\"100\" y1=\"0\" "
               "x2=\"0\" y2=\"0\">",
               "<linearGradient id=\"grad5\""}));
  // Checked by itself because the class rules come before the definitions, out of order for the
  // search above.
  EXPECT_TRUE(HasInOrder(markup, {".st1 {fill:url(#ptrn1);"}));
  EXPECT_EQ(Count(markup, "<linearGradient"), 4u);
}

TEST_F(SvgShapes, TheSameGradientOverAnotherBoxIsASecondDefinition) {
  Box(page, 0, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 0, 0);
  // The same size at another place: the geometry is relative to the item, so the first definition
  // serves again. The 100 by 50 box below needs its own.
  Box(page, 300, 0, 200, 100).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 0, 0);
  Box(page, 0, 200, 100, 50).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 0, 0);
  const std::string markup = Written();
  EXPECT_EQ(Count(markup, "<linearGradient"), 2u) << markup;
  EXPECT_EQ(Count(markup, ".st"), 2u) << markup;
}

TEST_F(SvgShapes, MarkersAreMadeOncePerEndAndTurnedForTheBeginning) {
  // Two lines with markers at both ends would make four if nothing were shared. Begin and end stay
  // apart although both are set to 4, 4, because the one at the beginning is turned round.
  for (const float y : {20.0f, 60.0f}) {
    LineFormat& line = Line(20, y, 200, y).GetFormat().m_line;
    line.m_beginMarker.Set(4, 4);
    line.m_endMarker.Set(4, 4);
    line.m_cap = LineFormat::kCapRound;
  }
  const std::string markup = Written();
  EXPECT_EQ(Count(markup, "<marker "), 2u) << markup;
  EXPECT_TRUE(HasInOrder(
      markup, {".st1 {fill:none;stroke:#000000;stroke-width:1;stroke-linecap:round;"
               "stroke-linejoin:bevel;marker-start:url(#mk1);marker-end:url(#mk2);}",
               "<marker id=\"mk1\" orient=\"auto\" overflow=\"visible\"><path d=\"M",
               "style=\"fill:#000000; stroke:none;\"", "<marker id=\"mk2\" orient=\"auto\" overflow=\"visible\">"}));
}

TEST_F(SvgShapes, ClosedSectionsOfALineWithMarkersGetAClassWithoutThem) {
  DGRect& box = Box(page, 10, 10, 100, 50);
  // Box and line are given the same marker, but a closed outline has no ends to carry it, so the
  // box's class leaves it out and the line's names it.
  box.GetFormat().m_line.m_endMarker.Set(2, 4);
  Line(20, 100, 200, 100).GetFormat().m_line.m_endMarker.Set(2, 4);
  const std::string markup = Written();
  EXPECT_TRUE(HasInOrder(markup, {".st1 {fill:#FF0000;stroke:#000000;stroke-width:1;stroke-linejoin:bevel;}",
                                  ".st2 {fill:none;stroke:#000000;stroke-width:1;stroke-linejoin:bevel;"
                                  "marker-end:url(#mk1);}"}));
}

TEST_F(SvgShapes, DashesAndStrokesWithoutALine) {
  DGRect& dashed = Box(page, 10, 10, 100, 50);
  dashed.GetFormat().m_line.m_weight = 2;
  dashed.GetFormat().m_line.m_dash.SetID(2);
  dashed.GetFormat().m_line.m_join = LineFormat::kJoinRound;
  DGRect& none = Box(page, 10, 100, 100, 50);
  // Dash 0 gives a stroke of none, with no dash array after it. The miter limit goes unwritten
  // too, the join being a bevel.
  none.GetFormat().m_line.m_dash.SetID(0);
  none.GetFormat().m_line.m_miterLimit = 4;
  std::vector<float> pattern;
  // Dash lengths are multiples of the line weight, so at weight 2 each is written doubled. Reading
  // the pattern from the item saves repeating its lengths here.
  dashed.GetFormat().m_line.m_dash.GetDashArray(pattern);
  std::string doubled;
  for (const float length : pattern) doubled += (doubled.empty() ? "" : ",") + SvgNumbers::General(length * 2.0);
  const std::string markup = Written();
  EXPECT_TRUE(HasInOrder(markup, {"stroke-width:2;stroke-linejoin:round;stroke-dasharray:" + doubled + ";}",
                                  ".st2 {fill:#FF0000;stroke:none;stroke-width:1;stroke-linejoin:bevel;}"}));
}

TEST_F(SvgShapes, HiddenShapesAreLeftOutAndHiddenTextsToo) {
  Box(page, 10, 10, 40, 20).GetMiscSheet().HideShape.SetResultBool(true);
  DGRect& shown = Box(page, 60, 10, 40, 20);
  shown.GetMiscSheet().HideText.SetResultBool(true);
  const std::string markup = Written();
  EXPECT_EQ(Count(markup, "<g id="), 1u) << markup;
  EXPECT_EQ(Count(markup, "<text"), 0u) << markup;
}

TEST_F(SvgShapes, ThePageAndLayerNamesAndLinksOfHostileTextsAreWellFormed) {
  // The control character and U+FFFE cannot stand in XML and are dropped. The byte 0xC3 opens a
  // sequence that the bracket does not continue, and becomes U+FFFD.
  page->GetActiveLayer()->SetName8(std::string("a\"b<c>&d\x01\xC3(") + "\xEF\xBF\xBE");
  DGRect& box = Box(page, 10, 10, 40, 20);
  DGHyperLink* link = box.GetHyperLinkSheet().AutoAddHyperLink();
  // A high surrogate without its partner is replaced by U+FFFD; the next test has the same for a
  // low one.
  link->Address = std::wstring(L"http://x/?a=\"<>&\x01") + wchar_t(0xD800);
  const std::string markup = Written();
  EXPECT_TRUE(HasInOrder(markup, {"<title>a&quot;b&lt;c&gt;&amp;d\xEF\xBF\xBD(</title>",
                                  "<a xlink:href='http://x/?a=&quot;&lt;&gt;&amp;\xEF\xBF\xBD'>"}));
  TiXmlDocument back;
  EXPECT_TRUE(TinyXml::LoadStringW(back, markup.c_str()));
}

TEST_F(SvgShapes, TextsWithControlCharactersAndLoneSurrogatesAreWellFormed) {
  // The angle bracket after \x01 also ends the hex escape; a letter from a to f in its place would
  // be read as part of the number.
  Box(page, 10, 10, 200, 60)
      .GetTextSheet()
      .GetAt(0)
      ->CreateTextFromPlainText(std::wstring(L"a\x01<b>\"&'") + wchar_t(0xDC00) + L"z");
  const std::string markup = Written();
  EXPECT_TRUE(HasInOrder(markup, {">a&lt;b&gt;&quot;&amp;&apos;\xEF\xBF\xBDz</tspan>"}));
  TiXmlDocument back;
  EXPECT_TRUE(TinyXml::LoadStringW(back, markup.c_str()));
}

struct ShadowCase {
  int mode;
  float scale;
  float angle;
  const char* transform;
};

// The fixed point is 10 + 100 / 2 = 60 and 20 + 50 = 70. Read from the right, the shape is put at
// 10,20, the fixed point is moved to the origin, scaling and skewing happen there, and the result
// goes to 60 + 3, 70 + 4. A scale of 1 writes no part, and 0.707107 is the cosine of 45 degrees.
TEST_F(SvgShapes, ShadowsAreMovedScaledAndSkewedAboutTheMiddleOfTheBottomEdge) {
  const ShadowCase cases[] = {
      {Shadow::kOuter, 1, 0, "translate(63,74) translate(-60,-70) translate(10.00,20.00)"},
      {Shadow::kOuter, 1.02f, 0, "translate(63,74) scale(1.02,1.02) translate(-60,-70) translate(10.00,20.00)"},
      {Shadow::kPerspective, 0.6f, 45,
       "translate(63,74) scale(1,0.707107) skewX(-45) scale(1,0.6) translate(-60,-70) translate(10.00,20.00)"},
  };
  for (const ShadowCase& c : cases) {
    TiXmlElement root("svg");
    DGRect& box = Box(page, 10, 20, 100, 50);
    EffectFormat& shadow = box.GetFormat().m_effect;
    shadow.SetMode(c.mode);
    shadow.SetOffset(3, 4);
    shadow.SetScale(c.scale);
    shadow.SetAngle(c.angle);
    shadow.SetBlur(0);
    ASSERT_TRUE(SvgExport(page).Export(&root));
    const std::string markup = TinyXml::PrintOneLine(root);
    EXPECT_TRUE(HasInOrder(markup, {std::string("<g dg:type=\"shadow\" transform=\"") + c.transform + "\">"}));
    EXPECT_EQ(Count(markup, "filter="), 0u);
    // Taken out so that the next case finds its own box alone on the layer.
    page->GetActiveLayer()->RemoveChild(&box);
  }
}

TEST_F(SvgShapes, BlurredShadowsShareAFilterByBlurAndInnerShadowsWriteNothing) {
  // The two blurs of 5 share fltr1 and the 3 gets fltr2. The inner shadow added below must leave
  // the count of shadows at three.
  const float blurs[] = {5, 5, 3};
  for (int i = 0; i < 3; ++i) {
    EffectFormat& shadow = Box(page, 10 + 60.0f * i, 10, 40, 20).GetFormat().m_effect;
    shadow.SetMode(Shadow::kOuter);
    shadow.SetBlur(blurs[i]);
  }
  Box(page, 10, 200, 40, 20).GetFormat().m_effect.SetMode(Shadow::kInner);
  const std::string markup = Written();
  EXPECT_EQ(Count(markup, "dg:type=\"shadow\""), 3u);
  EXPECT_EQ(Count(markup, "filter=\"url(#fltr1)\""), 2u);
  EXPECT_EQ(Count(markup, "filter=\"url(#fltr2)\""), 1u);
  EXPECT_TRUE(HasInOrder(markup, {"<filter id=\"fltr1\"><feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"5\" "
                                  "result=\"blur\" /></filter>"}));
}

TEST_F(SvgShapes, AGroupShadowCoversItsMembersAndAGroupWithoutOneLeavesThemTheirs) {
  // Group and members are all set to an outer shadow. With GroupShadow on, the group's is the one
  // written; with it off, the members' two are written and the group's is not.
  for (const bool groupShadow : {true, false}) {
    TiXmlElement root("svg");
    DGRect& a = Box(page, 10, 10, 40, 20);
    DGRect& b = Box(page, 60, 10, 40, 20);
    for (DGRect* member : {&a, &b}) member->GetFormat().m_effect.SetMode(Shadow::kOuter);
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    std::vector<DGItem*> members{&a, &b};
    group->InitGroupObject(members);
    group->GetGroupSheet().GroupShadow = groupShadow;
    group->GetFormat().m_effect.SetMode(Shadow::kOuter);
    ASSERT_TRUE(SvgExport(page).Export(&root));
    const std::string markup = TinyXml::PrintOneLine(root);
    EXPECT_EQ(Count(markup, "dg:type=\"shadow\""), groupShadow ? 1u : 2u) << markup;
    if (groupShadow) {
      EXPECT_EQ(Count(markup, "fill-rule:nonzero;"), 2u) << markup;
    }
    // The members went into the group, so removing it clears the layer for the second pass.
    page->GetActiveLayer()->RemoveChild(group);
  }
}

TEST_F(SvgShapes, APictureIsAnImageOfTheItemsBoxAsAPngAddress) {
  auto* image = new DGImage;
  page->GetActiveLayer()->AppendChild(image, true);
  image->SetBitmap(new Gdiplus::Bitmap(4, 3));
  // The written size is the item's 120 by 80, not the bitmap's 4 by 3 pixels.
  Place(*image, 0, 0, 120, 80);
  // The local pin lies at half the size, 60,40, so the shift is 10,20.
  image->GetDGParentPin().SetResultPointF({70, 60});
  const std::string markup = Written();
  EXPECT_TRUE(HasInOrder(markup, {"<g transform=\"translate(10.00,20.00)\" id=\"" + std::to_string(image->GetID()) +
                                  "\" dg:type=\"image\"><image x=\"0\" y=\"0\" width=\"120.00\" height=\"80.00\" "
                                  "xlink:href=\"data:image/png;base64,iVBORw0KGgo"}));
}

TEST_F(SvgShapes, TableCellsAreWholeBoxesWithTheirBordersInOrderAndRunsInSixDecimals) {
  auto* table = new DGTable;
  page->GetActiveLayer()->AppendChild(table, true);
  table->SetMaster();
  Place(*table, 0, 0, 300, 100);
  table->GetDGParentPin().SetResultPointF(table->GetDGLocalPin().ResultPointF());
  auto odd = std::make_unique<DGTableCell>(Gdiplus::RectF(10.5f, 20.4f, 99.6f, 29.7f));
  // With neither borders nor text the cell still gets its path, with an empty d, and its text
  // element, without spans.
  odd->SetCellBorders(0);
  auto full = std::make_unique<DGTableCell>(Gdiplus::RectF(10, 20, 100, 30));
  // 0x3F sets the six border bits, so the path shows the whole order, diagonals last.
  full->SetCellBorders(0x3F);
  full->SetParent(table);
  full->SetPlainText(L"Cell");
  table->AddCell(std::move(odd));
  table->AddCell(std::move(full));
  const std::string markup = Written();
  EXPECT_TRUE(
      HasInOrder(markup, {"<rect x=\"11\" y=\"20\" width=\"99\" height=\"30\" class=\"st", "<path d=\"\" class=\"st",
                          "<text />", "<rect x=\"10\" y=\"20\" width=\"100\" height=\"30\" class=\"st",
                          "<path d=\"M10,20L110,20 M110,20L110,50 M110,50L10,50 M10,20L10,50 M10,20L110,50 "
                          "M10,50L110,20 \" class=\"st",
                          "<text><tspan x=\""}))
      << markup;
  // The last span belongs to the second cell. Its y depends on the layout, so just its form is
  // checked: the closing quote must stand seven characters after the point, which leaves six
  // decimals.
  const size_t span = markup.rfind("<tspan x=\"");
  ASSERT_NE(span, std::string::npos);
  const std::string y = markup.substr(markup.find("y=\"", span) + 3, 16);
  EXPECT_EQ(y.find('.') + 7, y.find('"')) << y;
}

TEST_F(SvgShapes, FontsBecomeInlineStyles) {
  LOGFONTW font;
  std::wcscpy(font.lfFaceName, L"Arial");
  font.lfHeight = 12;
  font.lfWeight = 700;
  // The using declarations make FontToStr callable from the test and take over the constructors of
  // SvgExport.
  struct Writer : SvgExport {
    using SvgExport::FontToStr;
    using SvgExport::SvgExport;
  } writer(page);
  EXPECT_EQ(writer.FontToStr(font, Gdiplus::Color(0xFF000000)),
            "font-family:Arial;fill:#000000;font-weight:bold;font-size:12pt;");
  font.lfWeight = 400;
  font.lfItalic = 1;
  font.lfUnderline = 1;
  font.lfStrikeOut = 1;
  EXPECT_EQ(writer.FontToStr(font, Gdiplus::Color(0xFF102030)),
            "font-family:Arial;fill:#102030;font-style:italic;font-size:12pt;text-decoration:underline line-through;");
}

class SvgGantt : public GanttChartTest {};

TEST_F(SvgGantt, BarsProgressSummariesAndLinksFollowTheChartsLayout) {
  DGGantt& chart = TwoWeekChart();
  TiXmlElement root("svg");
  ASSERT_TRUE(SvgExport(page).Export(&root));
  const std::string markup = TinyXml::PrintOneLine(root);
  // The bar and its progress at one place, the progress after the bar.
  EXPECT_TRUE(HasInOrder(markup, {"width=\"66\" height=\"10\" class=\"st", "width=\"30\" height=\"10\" class=\"st"}))
      << markup;
  // The milestone's diamond, 12 wide, and the summary's two ends, body of
  // half height and six-cornered outline.
  EXPECT_TRUE(HasInOrder(markup, {"<path d=\"M", " Z\" class=", "<path d=\"M", " Z\" class=", "<path d=\"M",
                                  " Z\" class=", "height=\"5\" class=", " L", " L", " L", " L", " L", " Z\" class="}));
  // The link's class carries the arrow; the grid's has none.
  const std::string link = markup.substr(markup.rfind("<path d=\"M"));
  // The link is the path written last; a move and five lines give it six points.
  EXPECT_EQ(Count(link, " L"), 5u) << link;
  // The 7 skips the attribute's name, equals sign and opening quote, so that name holds the bare
  // class.
  const size_t classAt = link.find("class=\"") + 7;
  const std::string name = link.substr(classAt, link.find('"', classAt) - classAt);
  EXPECT_TRUE(HasInOrder(markup, {"." + name + " {fill:none;stroke:#4E4E4E;stroke-width:1;"}));
  const size_t body = markup.find("." + name + " {");
  // If the rule was not found, body is npos and this search fails as well. The count of one marker
  // below ties the arrow to this class.
  EXPECT_NE(markup.find("marker-end:url(#mk", body), std::string::npos);
  EXPECT_EQ(Count(markup, "<marker "), 1u);
  EXPECT_EQ(Count(markup, "<g id=\"" + std::to_string(chart.GetID()) + "\" transform="), 1u);
}

struct NumberCase {
  double value;
  const char* fixed2;
  const char* general;
  const char* six;
};

TEST(SvgNumbersTest, TheFourFormsPrintAsCDoes) {
  // 1e6 has seven digits before the point, more than the six General keeps, so it turns to an
  // exponent, while 0.0001 is the smallest power of ten still printed plainly. General also drops
  // the zeros that the two fixed forms keep, as 12.5 shows.
  const NumberCase cases[] = {{12.5, "12.50", "12.5", "12.500000"},
                              {-3, "-3.00", "-3", "-3.000000"},
                              {128 / 255.0, "0.50", "0.501961", "0.501961"},
                              {1e6, "1000000.00", "1e+06", "1000000.000000"},
                              {0.0001, "0.00", "0.0001", "0.000100"}};
  for (const NumberCase& c : cases) {
    EXPECT_EQ(SvgNumbers::Fixed2(c.value), c.fixed2);
    EXPECT_EQ(SvgNumbers::General(c.value), c.general);
    EXPECT_EQ(SvgNumbers::SixDecimals(c.value), c.six);
  }
  EXPECT_EQ(SvgNumbers::Integer(120), "120");
  EXPECT_EQ(SvgNumbers::RoundAway(-2.5), -3);
  EXPECT_EQ(SvgNumbers::RoundAway(100.4), 100);
}

}  // namespace
