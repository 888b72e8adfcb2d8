// Pages written as SVG, checked by xmllint and rendered by librsvg, against
// the same pages rendered headlessly by the model.
//
// Tolerance: shapes are compared in blocks of 4 x 4 pixels, a block
// differing when the average of a channel differs by more than 40 of 255;
// at most 2 % of the blocks may differ (4 % on pages of thin lines, where
// the renderers' half-pixel placement of an edge moves whole blocks, and on
// the page of fills the writer approximates; 6 % on the pages of pictures
// and of the Gantt chart, whose smoothing and label glyphs differ). Text is
// compared by the bounding box of its ink, each edge within 4 pixels, since
// the two renderers place glyphs by their own hinting.
#include <algorithm>
#include <fstream>
#include <memory>

#include "base/TinyXmlExtensions.h"
#include "interchange/svg/SvgExport.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/render/EffectFormat.h"
#include "model/text/DGText.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/GanttChartFixture.h"
#include "pdf/tests/RenderMatch.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

using namespace export_test;

constexpr double kMostDifferingThinLines = 0.04;
constexpr double kMostDifferingPictures = 0.06;
// The writer's linear gradients at other than right angles run over half
// the box's diagonal, and its rectangular gradients are triangles shaded
// across, both coarser than the page drawing's.
constexpr double kMostDifferingApproximatedFills = 0.04;
// The limit itself still passes: an edge 4 pixels off is accepted, one 5 pixels off fails.
constexpr int kInkTolerance = 4;

// Edges are inclusive pixel positions. The box starts inside out, so the first ink pixel sets all
// four edges through min and max, and right stays -1 when there is no ink. SameInk relies on that.
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The bounds of the pixels within the area that differ clearly from white.
InkBox InkOf(Gdiplus::Bitmap& picture, const Gdiplus::Rect& area) {
  InkBox box;
  // The area is cut to the picture, so a render smaller than expected is read only where it has
  // pixels. The left and top are taken as given and must not be negative.
  const int right = std::min<int>(area.X + area.Width, static_cast<int>(picture.GetWidth()));
  const int bottom = std::min<int>(area.Y + area.Height, static_cast<int>(picture.GetHeight()));
  for (int y = area.Y; y < bottom; ++y)
    for (int x = area.X; x < right; ++x) {
      Gdiplus::Color c;
      picture.GetPixel(x, y, &c);
      // A pixel counts as ink when its channels average 160 or less. A faint smoothed edge of 200,
      // 200, 200 sums to 600 and is passed over, while pure red sums to 255 and counts.
      if (c.GetR() + c.GetG() + c.GetB() > 3 * 160) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}

::testing::AssertionResult SameInk(const InkBox& actual, const InkBox& expected) {
  // Two blank pictures would otherwise give equal boxes and pass. A blank actual picture needs no
  // test of its own, since its left edge of 1 << 30 is far out of tolerance.
  if (expected.right < 0) return ::testing::AssertionFailure() << "no ink in the headless render";
  if (std::abs(actual.left - expected.left) > kInkTolerance || std::abs(actual.top - expected.top) > kInkTolerance ||
      std::abs(actual.right - expected.right) > kInkTolerance ||
      std::abs(actual.bottom - expected.bottom) > kInkTolerance)
    return ::testing::AssertionFailure() << "ink (" << actual.left << "," << actual.top << ")-(" << actual.right << ","
                                         << actual.bottom << "), expected (" << expected.left << "," << expected.top
                                         << ")-(" << expected.right << "," << expected.bottom << ")";
  return ::testing::AssertionSuccess();
}

// Each test fills the fixture's page, which is then drawn twice: once by HeadlessRender and once
// through WriteSvg and Render. The page has to be finished before either runs, because both read
// it as it stands at the call.
class SvgRender : public GanttChartTest {
 protected:
  // The font system is one instance for the whole process, so the suite switches it to the test
  // fonts once and TearDownTestSuite switches it back for suites that run later. Render gives the
  // outside renderer the same fonts; with others, glyph widths would not compare.
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
  static void TearDownTestSuite() { Gdiplus::FontSystem::Instance().UseSystemConfiguration(); }

  // The page as an SVG file of the paper's pixel size over the page's
  // units, as a caller of the writer makes it.
  fs::path WriteSvg(const std::string& name) {
    TiXmlDocument svgDocument;
    svgDocument.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("svg");
    // LinkEndChild hands the element to the document, which deletes it. The root pointer is only
    // borrowed from here on and is valid as long as svgDocument.
    svgDocument.LinkEndChild(root);
    const Gdiplus::SizeF paper = page->GetRealPagePaperSize();
    root->SetAttribute("xmlns", "http://www.w3.org/2000/svg");
    root->SetAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    root->SetAttribute("xmlns:dg", "urn:quillo:svg");
    // These whole numbers set the pixel size of the rendered picture, while the viewBox below
    // stays in page units. The renderer scales between the two, so the writer can put out page
    // coordinates unchanged.
    root->SetAttribute("width", static_cast<int>(paper.Width));
    root->SetAttribute("height", static_cast<int>(paper.Height));
    root->SetAttribute("viewBox",
                       ("0 0 " + std::to_string(page->GetWidth()) + " " + std::to_string(page->GetHeight())).c_str());
    // The checks here are EXPECT and not ASSERT because ASSERT can only leave a function that
    // returns void. After a failure the path is still returned and the test goes on to compare.
    EXPECT_TRUE(SvgExport(page).Export(root));
    const fs::path path = File(name + ".svg");
    EXPECT_TRUE(svgDocument.SaveFile(path.c_str()));
    // With --noout the tool prints no document, only its complaints, and these go into the failure
    // message. It checks that the markup is well formed, not that it is valid SVG.
    const ToolRun lint = RunTool("xmllint --noout " + Quoted(path), Errors::kInOutput);
    EXPECT_EQ(lint.status, 0) << lint.output;
    return path;
  }

  // Rendered in the test's fonts, with the Windows names mapped as the
  // program maps them.
  fs::path Render(const fs::path& svg) {
    const fs::path png = File(svg.stem().string() + ".png");
    const fs::path fonts = File("fonts.conf");
    // The file is written by the first call and reused by later ones in the same folder. The
    // stream closes at the end of this block, so the text is on disk before the converter reads
    // it.
    if (!fs::exists(fonts)) {
      std::ofstream conf(fonts);
      conf << "<?xml version=\"1.0\"?><fontconfig><include>" << QUILLO_FONTS_CONF << "</include><include>"
           << QUILLO_FONT_ALIASES << "</include></fontconfig>";
    }
    // The variable is set for this one command and leaves the test process alone. The white
    // background matters: a bare SVG page renders transparent, and InkOf, which ignores alpha,
    // would take transparent black for ink.
    RunTool("FONTCONFIG_FILE=" + Quoted(fonts) + " rsvg-convert -b white -o " + Quoted(png) + " " + Quoted(svg));
    return png;
  }

  // The name becomes the base name of both the .svg and the .png. A failed ASSERT leaves only this
  // helper and not the calling test, so the tests call it as their last step.
  void ExpectSvgMatchesRender(const std::string& name, double mostDiffering = kMostDiffering) {
    const auto expected = HeadlessRender();
    ASSERT_TRUE(expected);
    EXPECT_TRUE(MatchesRender(Render(WriteSvg(name)), *expected, mostDiffering));
  }

  // The members must already exist as items. The group is returned so that a test can still change
  // its sheet before rendering, as the shadow test does with GroupShadow.
  DGGroup& Group(std::vector<DGItem*> members) {
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    return *group;
  }
};

TEST_F(SvgRender, EveryFillKindMatchesTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 800, 400);
  Box(page, 20, 20, 120, 80);
  // The alpha of 0x80 is 128 of 255, so about half of the paper shows through. On white, green and
  // blue come out near 127, which a writer that dropped the opacity would render as 0.
  Box(page, 160, 20, 120, 80, 0x80FF0000);
  // An angle of 30 takes the writer's approximated path, which is why this test runs with the
  // wider tolerance. The box after it has the right angle of 90.
  Box(page, 300, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 30, 0);
  Box(page, 440, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 90, 0);
  Box(page, 580, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientRadial, 0, 2);
  Box(page, 20, 140, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientRectangular, 0, 2);
  Box(page, 160, 140, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientRectangular, 0, 4);
  Box(page, 300, 140, 120, 80)
      .GetFormat()
      .m_fill.SetHatch(3, DGColor(Gdiplus::Color(0xFF000000)), DGColor(Gdiplus::Color(0xFFFFFFFF)));
  Paint texture;
  auto tile = std::make_unique<Gdiplus::Bitmap>(16, 16);
  // The tile is a checker of 8 x 8 squares: (2, 3) is red since both are below 8, (10, 3) is blue.
  // A tile laid 8 pixels off along one axis swaps the colours and so shows in the comparison.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) tile->SetPixel(x, y, Gdiplus::Color((x < 8) == (y < 8) ? kRed : kBlue));
  texture.SetType(Paint::ePaintTexture);
  // The tile stays owned by the unique_ptr above and lives to the end of the test, past both
  // renderings.
  texture.SetTextureBitmap(tile.get());
  texture.SetTextureAlpha(255);
  Box(page, 440, 140, 120, 80).GetFormat().m_fill = texture;
  ExpectSvgMatchesRender("fills", kMostDifferingApproximatedFills);
}

TEST_F(SvgRender, DashesAndArrowsOnOpenAndClosedSectionsMatch) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 800, 400);
  // The odd ids from 1 to 23 give twelve lines at y = 26, 34 and so on to 114. They lie 8 pixels
  // apart, two comparison blocks, so no block holds parts of two lines.
  for (int dash = 1; dash <= 23; dash += 2) {
    const float y = 22 + dash * 4.0f;
    Line(20, y, 760, y).GetFormat().m_line.m_dash.SetID(dash);
  }
  // The end markers run through 1, 3, 5, 7, 9, 11 and the begin markers through 2, 4, 6, 8, 10,
  // 12, so six lines cover twelve marker ids once each.
  for (int i = 0; i < 6; ++i) {
    LineFormat& line = Line(30 + i * 120.0f, 200, 120 + i * 120.0f, 240).GetFormat().m_line;
    line.m_weight = 2;
    line.m_endMarker.Set(1 + i * 2, 4);
    line.m_beginMarker.Set(2 + i * 2, 4);
  }
  // A closed outline has no free end, yet it is given an end marker. The two renderings must agree
  // on what becomes of it.
  DGRect& closed = Box(page, 40, 290, 200, 80);
  closed.GetFormat().m_line.m_endMarker.Set(2, 4);
  ExpectSvgMatchesRender("lines", kMostDifferingThinLines);
}

TEST_F(SvgRender, EveryShadowModeAndGroupShadowsMatch) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 800, 400);
  Shadow(Box(page, 20, 20, 120, 80), 0, Shadow::kOuter);
  Shadow(Box(page, 180, 20, 120, 80), 0, Shadow::kInner);
  Shadow(Box(page, 340, 20, 120, 80), 0, Shadow::kPerspective);
  // Only the first member has a shadow of its own here, and the group's GroupShadow is switched
  // on. This is the case where the group's flag and the members' settings differ.
  DGRect& a = Box(page, 40, 200, 80, 60);
  DGRect& b = Box(page, 140, 230, 80, 60, kBlue);
  Shadow(a, 0, Shadow::kOuter);
  Group({&a, &b}).GetGroupSheet().GroupShadow = true;
  // The counterpart: both members have their own shadow and the group's flag is left as it was
  // created.
  DGRect& c = Box(page, 440, 200, 80, 60);
  DGRect& d = Box(page, 540, 230, 80, 60, kBlue);
  Shadow(c, 0, Shadow::kOuter);
  Shadow(d, 0, Shadow::kOuter);
  Group({&c, &d});
  ExpectSvgMatchesRender("shadows", kMostDifferingThinLines);
}

TEST_F(SvgRender, RotatedAndFlippedItemsMatch) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 800, 300);
  DGRect& turned = Box(page, 40, 60, 160, 60);
  turned.GetDGAngle().SetResultFloat(30);
  DGLine& arrow = Line(300, 100, 420, 160);
  arrow.GetFormat().m_line.m_endMarker.Set(4, 6);
  arrow.SetFlipX(true);
  // The fill runs at angle 0 and the box is flipped both ways, so if only one of the renderers
  // turned the gradient with the box, the colours would run in opposite directions.
  DGRect& gradient = Box(page, 500, 60, 160, 100);
  gradient.GetFormat().m_fill = Gradient(Paint::eGradientLinear, 0, 0);
  gradient.SetFlipY(true);
  gradient.SetFlipX(true);
  // The angle and the flips were set straight on the items, so transform and outline are brought
  // up to date here before anything is drawn. The list names its type because the three pointers
  // have different types, from which none could be deduced.
  for (DGItem* item : std::initializer_list<DGItem*>{&turned, &arrow, &gradient}) {
    item->UpdateTransform();
    item->UpdateOutline(false);
  }
  ExpectSvgMatchesRender("turned", kMostDifferingThinLines);
}

TEST_F(SvgRender, PicturesAndMetafilesMatch) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 600, 300);
  auto* image = new DGImage;
  page->GetActiveLayer()->AppendChild(image, true);
  auto* picture = new Gdiplus::Bitmap(40, 20);
  // The left half is green and the right half blue, so a mirrored picture fails. Placed at 160 x
  // 80 the bitmap is enlarged four times, and the seam at x = 20 lands at 40 + 20 * 4 = 120.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) picture->SetPixel(x, y, Gdiplus::Color(x < 20 ? 0xFF20A040 : kBlue));
  image->SetBitmap(picture);
  Place(*image, 40, 40, 160, 80);
  // The cast is unchecked and relies on this name creating a DGMetafile.
  auto* metafile = static_cast<DGMetafile*>(page->CreateObject("MetaFile", true));
  page->GetActiveLayer()->AppendChild(metafile, true);
  auto drawing = std::make_unique<Gdiplus::Metafile>(Gdiplus::RectF(0, 0, 100, 50));
  {
    // The inner block ends the life of the Graphics before the metafile is handed on. Recording is
    // completed only when the Graphics goes, so without the block the item would get an unfinished
    // metafile.
    Gdiplus::Graphics g(drawing.get());
    const Gdiplus::SolidBrush red{Gdiplus::Color(kRed)};
    g.FillRectangle(&red, Gdiplus::RectF(0, 0, 100, 50));
  }
  metafile->SetMetafile(drawing.release());
  Place(*metafile, 300, 40, 200, 100);
  ExpectSvgMatchesRender("pictures", kMostDifferingPictures);
}

TEST_F(SvgRender, RichTextWithUnderlineAndStrikeOutKeepsItsInk) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 600, 300);
  // The white fill and dash 0 keep the box itself out of the ink. A visible outline would set the
  // bounds on its own and hide any shift of the text.
  DGRect& box = Box(page, 40, 40, 400, 120, 0xFFFFFFFF);
  box.GetFormat().m_line.m_dash.SetID(0);
  box.GetTextSheet().GetAt(0)->CreateTextFromRTF(
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\qc\\f0\\fs28 Plain \\ul underlined\\ulnone  and \\strike struck\\strike0"
      L"\\par\\qc\\b Bold\\b0  \\i italic\\i0\\par}");
  const auto expected = HeadlessRender();
  ASSERT_TRUE(expected);
  const fs::path svg = WriteSvg("text");
  Gdiplus::Bitmap actual(Platform::Utf8ToWide(Render(svg).string()).c_str());
  // The ink's bounds cannot show a missing decoration: a strike-out lies within the height of the
  // letters and leaves the box unchanged. The markup is therefore searched for both.
  const std::string markup = RunTool("cat " + Quoted(svg)).output;
  EXPECT_NE(markup.find("text-decoration:underline;"), std::string::npos);
  EXPECT_NE(markup.find("text-decoration:line-through;"), std::string::npos);
  const Gdiplus::Rect area(40, 40, 400, 120);
  EXPECT_TRUE(SameInk(InkOf(actual, area), InkOf(*expected, area))) << markup;
}

TEST_F(SvgRender, ATableMatches) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 600, 300);
  AddBorderedTable();
  ExpectSvgMatchesRender("table", kMostDifferingThinLines);
}

TEST_F(SvgRender, AGanttChartMatches) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  // The chart takes the place of SizedPage here. WriteSvg reads the paper and page sizes when
  // called, so it follows whatever size the chart leaves.
  TwoWeekChart();
  const auto expected = HeadlessRender();
  ASSERT_TRUE(expected);
  EXPECT_TRUE(MatchesRender(Render(WriteSvg("gantt")), *expected, kMostDifferingPictures));
}

}  // namespace
