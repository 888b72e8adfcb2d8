// LibreOffice as an independent reader of our packages: a document of
// three pages with shapes, glued connectors, nested turned groups and
// hyperlinks converts to a PDF of three pages, and converted to its own
// presentation form keeps each connector glued to its two shapes; the
// slide it draws holds the shapes where our own render of the page does;
// a document of every fill, line and effect kind, bullets and links shows
// each shape's text where our layout puts it and keeps each kind.
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace ppt_test;
using export_test::Quoted;
using export_test::RunTool;

class PPTLibreOffice : public PPTExportTest {
 protected:
  // A box with a connection point in the middle of each side.
  DGRect& Station(DGPage* target, float x, float y) {
    DGRect& box = Box(target, x, y, 120, 60);
    box.GetCPointsSheet().DeleteCPointSheet();
    const Gdiplus::PointF sides[] = {{60, 0}, {120, 30}, {60, 60}, {0, 30}};
    for (int i = 0; i < 4; ++i) {
      auto point = std::make_unique<DGCPoint>();
      point->ID = i + 1;
      point->Position.SetResultPointF(sides[i]);
      box.GetCPointsSheet().AppendCPoint(std::move(point));
    }
    return box;
  }

  // The item's text, made when the item has none yet.
  static DGText& TextOf(DGItem& item) {
    if (!item.GetTextSheet().GetAt(0)) DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
    return *item.GetTextSheet().GetAt(0);
  }

  // A box of 120 by 60 at (x, y) showing the word.
  DGRect& Labelled(DGPage* target, float x, float y, const std::wstring& word) {
    DGRect& box = Box(target, x, y, 120, 60, 0xFFFFFFFF);
    TextOf(box).CreateTextFromPlainText(word);
    return box;
  }

  DGGroup& Group(DGPage* target, std::vector<DGItem*> members, float angle) {
    auto* group = new DGGroup;
    target->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    group->GetDGAngle().SetResultFloat(angle);
    return *group;
  }
};

TEST_F(PPTLibreOffice, ThreePagesOfGluedShapesGroupsAndLinksOpenAsThreeSlidesStillGlued) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdfinfo");
  DGRect& a = Station(page, 40, 40);
  DGRect& b = Station(page, 400, 40);
  DGRect& c = Station(page, 400, 300);
  Connect(page, a, b);
  Connect(page, a, c);
  a.GetHyperLinkSheet().AutoAddHyperLink()->SubAddress = L"Three";
  b.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/";

  DGPage* two = document.AppendPage(L"Two");
  DGRect& inner = Box(two, 50, 50, 80, 40);
  DGRect& beside = Box(two, 160, 50, 80, 40);
  DGGroup& pair = Group(two, {&inner, &beside}, 20);
  DGRect& below = Box(two, 50, 200, 80, 40);
  Group(two, {&pair, &below}, -15).GetHyperLinkSheet().AutoAddHyperLink()->SubAddress = L"One";
  Box(two, 300, 300, 100, 60).GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Words");

  DGPage* three = document.AppendPage(L"Three");
  DGRect& d = Station(three, 100, 100);
  DGRect& e = Station(three, 400, 250);
  Connect(three, d, e);

  PPTExport exporter(&document);
  const fs::path package = WritePackage(exporter, "drawing");
  exporter.RemoveTempFiles();

  const auto pdf = Convert({package}, "pdf");
  const auto odp = Convert({package}, "odp");
  const fs::path pdfFile = folder.Path() / "pdf" / "drawing.pdf", odpFile = folder.Path() / "odp" / "drawing.odp";
  ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
  ASSERT_TRUE(fs::exists(odpFile)) << odp.output;
  const std::string info = RunTool("pdfinfo " + Quoted(pdfFile)).output;
  EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +3\n"))) << info;
  if (export_test::HasTool("pdftotext")) {
    EXPECT_NE(RunTool("pdftotext " + Quoted(pdfFile) + " -").output.find("Words"), std::string::npos);
  }

  // Each connector names the two shapes it was glued to.
  const std::string content = Entry(odpFile, "content.xml");
  ASSERT_FALSE(content.empty());
  const std::regex connector("<draw:connector[^>]*>");
  const std::regex start("draw:start-shape=\"([^\"]+)\""), end("draw:end-shape=\"([^\"]+)\"");
  int connectors = 0;
  for (auto it = std::sregex_iterator(content.begin(), content.end(), connector); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    std::smatch from, to;
    EXPECT_TRUE(std::regex_search(tag, from, start)) << tag;
    EXPECT_TRUE(std::regex_search(tag, to, end)) << tag;
    EXPECT_NE(from.str(1), to.str(1)) << tag;
    for (const std::string& shape : {from.str(1), to.str(1)})
      EXPECT_NE(content.find("draw:id=\"" + shape + "\""), std::string::npos) << shape;
    ++connectors;
  }
  EXPECT_EQ(connectors, 3) << content;
}

// The centre of each word's box in the first page of the PDF, in points.
std::map<std::string, Gdiplus::PointF> WordCentres(const fs::path& pdf) {
  const std::string boxes = RunTool("pdftotext -bbox -f 1 -l 1 " + Quoted(pdf) + " -").output;
  const std::regex word(
      "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)<");
  std::map<std::string, Gdiplus::PointF> centres;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
    const auto at = [&](int i) { return std::stof((*it)[i].str()); };
    centres[(*it)[5].str()] = {(at(1) + at(3)) / 2, (at(2) + at(4)) / 2};
  }
  return centres;
}

// Page "Fills" has a shape of each fill kind, page "Lines" one of each
// line kind with arrows at both ends, page "Effects" shadows, bulleted
// rich text and a link; every shape shows a word of its own. LibreOffice
// must show every word, and on the first page each word's centre where our
// layout centres its text block: the slide holds 7600 EMU per drawing
// pixel, centred, so the centres are compared relative to the first word's
// and scaled to points. The tolerance is 3 points (4 screen pixels), over
// the two programs' font metrics and rounding to whole EMU. Its own
// presentation form shows that LibreOffice took each kind as such: the
// fills, dashes, the heavy line's width (8 pixels of 7600 EMU), arrows at
// both ends, the shadow, the bulleted list and the link on a click.
TEST_F(PPTLibreOffice, EveryFillLineAndEffectKindOpensWithItsTextWhereOurLayoutPutsIt) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdfinfo");
  QUILLO_REQUIRE_TOOL("pdftotext");
  constexpr float kTolerance = 3;
  page->SetName(L"Fills");
  std::vector<DGRect*> filled;
  const auto Filled = [&](float x, float y, const wchar_t* word, const Paint& fill) {
    DGRect& box = Labelled(page, x, y, word);
    box.GetFormat().m_fill = fill;
    filled.push_back(&box);
  };
  Paint solid;
  solid.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFF0C040)));
  Paint hatch;
  hatch.SetType(Paint::ePaintHatch);
  hatch.SetHatch(18, DGColor(Gdiplus::Color(0xFF204080)), DGColor(Gdiplus::Color(0xFFFFFFFF)));
  Paint texture;
  texture.SetType(Paint::ePaintTexture);
  const Gdiplus::Bitmap tile(8, 8);
  texture.SetTextureBitmap(&tile);
  Filled(40, 40, L"Solid", solid);
  Filled(200, 40, L"Linear", Gradient(Paint::eGradientLinear, 30, 0));
  Filled(360, 40, L"Radial", Gradient(Paint::eGradientRadial, 0, 2));
  Filled(520, 40, L"Rectangular", Gradient(Paint::eGradientRectangular, 0, 2));
  Filled(40, 160, L"Hatched", hatch);
  Filled(200, 160, L"Textured", texture);

  DGPage* lines = document.AppendPage(L"Lines");
  const auto Outlined = [&](float x, float y, const wchar_t* word, int dash, float weight) {
    LineFormat& outline = Labelled(lines, x, y, word).GetFormat().m_line;
    outline.m_dash.SetID(dash);
    outline.m_weight = weight;
  };
  Outlined(40, 40, L"Dashed", 5, 2);
  Outlined(200, 40, L"Dotted", 10, 1);
  Outlined(360, 40, L"Heavy", 0, 8);
  auto* arrow = static_cast<DGLine*>(lines->CreateObject("Line", true));
  lines->GetActiveLayer()->AppendChild(arrow, true);
  arrow->SetLineSize(Gdiplus::PointF(40, 200), Gdiplus::PointF(400, 200));
  LineFormat& arrowLine = arrow->GetFormat().m_line;
  arrowLine.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF000000)));
  arrowLine.m_weight = 2;
  arrowLine.m_beginMarker.SetID(13);
  arrowLine.m_endMarker.SetID(14);
  TextOf(*arrow).CreateTextFromPlainText(L"Arrowed");

  DGPage* effects = document.AppendPage(L"Effects");
  Shadow(Labelled(effects, 40, 40, L"Shadowed"), 4);
  Labelled(effects, 200, 40, L"Linked").GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/linked";
  DGText& bulleted = TextOf(Box(effects, 40, 160, 240, 100, 0xFFFFFFFF));
  bulleted.CreateTextFromRTF(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Apples\\par \\b Pears\\b0\\par}");
  bulleted.GetTextFormat().m_bullet = 1;

  PPTExport exporter(&document);
  const fs::path package = WritePackage(exporter, "kinds");
  exporter.RemoveTempFiles();
  const auto pdf = Convert({package}, "pdf");
  const fs::path pdfFile = folder.Path() / "pdf" / "kinds.pdf";
  ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
  const std::string info = RunTool("pdfinfo " + Quoted(pdfFile)).output;
  EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +3\n"))) << info;
  const std::string text = RunTool("pdftotext " + Quoted(pdfFile) + " -").output;
  for (const char* word : {"Solid", "Linear", "Radial", "Rectangular", "Hatched", "Textured", "Dashed", "Dotted",
                           "Heavy", "Arrowed", "Shadowed", "Linked", "Apples", "Pears"})
    EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;

  const std::map<std::string, Gdiplus::PointF> centres = WordCentres(pdfFile);
  const double pointsPerPixel = 7600.0 / 12700.0;
  const auto ours = [](DGRect& box) {
    const Gdiplus::RectF block = box.GetTextSheet().GetAt(0)->GetOutline();
    return Gdiplus::PointF(block.X + block.Width / 2, block.Y + block.Height / 2);
  };
  const Gdiplus::PointF firstOurs = ours(*filled[0]);
  ASSERT_TRUE(centres.count("Solid")) << "no box of the first word";
  const Gdiplus::PointF firstTheirs = centres.at("Solid");
  for (DGRect* box : filled) {
    const std::string word = Platform::WideToUtf8(box->GetTextSheet().GetAt(0)->GetPlainText());
    ASSERT_TRUE(centres.count(word)) << word;
    const Gdiplus::PointF a = ours(*box), b = centres.at(word);
    EXPECT_NEAR((a.X - firstOurs.X) * pointsPerPixel, b.X - firstTheirs.X, kTolerance) << word;
    EXPECT_NEAR((a.Y - firstOurs.Y) * pointsPerPixel, b.Y - firstTheirs.Y, kTolerance) << word;
  }

  const auto odp = Convert({package}, "odp");
  const std::string content = Entry(folder.Path() / "odp" / "kinds.odp", "content.xml");
  ASSERT_FALSE(content.empty()) << odp.output;
  for (const char* kind :
       {"draw:fill=\"solid\"", "draw:fill=\"gradient\"", "draw:fill=\"hatch\"", "draw:fill=\"bitmap\"",
        "draw:stroke=\"dash\"", "draw:marker-start=", "draw:marker-end=", "svg:stroke-width=\"0.169cm\"",
        "draw:shadow=\"visible\"", "<text:list-item>", "https://example.org/linked"})
    EXPECT_NE(content.find(kind), std::string::npos) << kind;
}

// The slide LibreOffice draws against the page our drawing layer draws.
// The slide is 10 by 7.5 inches with the drawing centred at the export's
// scale, so the boxes are compared by their sizes and by their places
// relative to the first box, both scaled; the tolerance is 3 pixels at 96
// pixels to the inch, over anti-aliased edges and rounding to whole EMU.
TEST_F(PPTLibreOffice, ASlideDrawsItsShapesWhereOurRenderDrawsThem) {
  QUILLO_REQUIRE_TOOL("soffice");
  QUILLO_REQUIRE_TOOL("pdftoppm");
  constexpr int kTolerance = 3;
  const std::vector<Gdiplus::ARGB> colours = AddColouredBoxes();
  const std::unique_ptr<Gdiplus::Bitmap> ours = HeadlessRender();
  ASSERT_NE(ours, nullptr);

  PPTExport exporter(&document);
  const fs::path package = WritePackage(exporter, "boxes");
  exporter.RemoveTempFiles();
  const auto pdf = Convert({package}, "pdf");
  const fs::path pdfFile = folder.Path() / "pdf" / "boxes.pdf";
  ASSERT_TRUE(fs::exists(pdfFile)) << pdf.output;
  const fs::path png = folder.Path() / "slide";
  RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(pdfFile) + " " + Quoted(png));
  std::unique_ptr<Gdiplus::Bitmap> slide(
      Gdiplus::Bitmap::FromFile(Platform::WideFromPath(png.string() + ".png").c_str()));
  ASSERT_NE(slide, nullptr);
  ASSERT_EQ(slide->GetWidth(), 960u) << "a slide of 10 inches";

  // Our render draws the page at its paper size; the slide holds 7600 EMU
  // per drawing pixel and 9525 EMU per screen pixel.
  const double renderScale = page->GetRealPagePaperSize().Width / page->GetWidth();
  const double scale = 7600.0 / 9525.0 / renderScale;
  export_test::ExpectSameColourBoxes(*ours, *slide, colours, scale, kTolerance);
}

}  // namespace
