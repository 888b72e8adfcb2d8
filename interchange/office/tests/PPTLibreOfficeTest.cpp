// LibreOffice as an independent reader of our packages: a document of
// three pages with shapes, glued connectors, nested turned groups and
// hyperlinks converts to a PDF of three pages, and converted to its own
// presentation form keeps each connector glued to its two shapes; the
// slide it draws holds the shapes where our own render of the page does.
#include <cstdlib>
#include <memory>
#include <regex>

#include "interchange/office/tests/PPTExportFixture.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGGroup.h"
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
