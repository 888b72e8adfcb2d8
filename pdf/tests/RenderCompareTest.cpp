// Pages written as PDF, rendered by poppler at 96 dpi, against the same
// pages rendered headlessly by the model: fills, lines with dashes and
// markers, shadows, groups, tables, the background and the page number
// come out where and as the page drawing puts them. The PDF of page
// pictures matches the same renders.
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/picture/DGImage.h"
#include "model/render/EffectFormat.h"
#include "model/render/ImageFormat.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/table/TableEdit.h"
#include "pdf/MarkerOutlines.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/RenderMatch.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace export_test;

// Pages of thin lines and borders, where each edge is such a pixel.
constexpr double kMostDifferingThinLines = 0.04;

class RenderCompare : public ExportTest {
 protected:
  fs::path RenderPdf(const fs::path& pdf) {
    RunTool("pdftoppm -r 96 -png -singlefile " + Quoted(pdf) + " " + Quoted(File("render")));
    return File("render.png");
  }

  // The page written as vector PDF and as pictures, each rendered by
  // poppler, against the headless render.
  void ExpectPdfMatchesRender(double mostDiffering = kMostDiffering) {
    const auto expected = HeadlessRender();
    ASSERT_TRUE(expected);
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDF(File("page.pdf").c_str()));
    EXPECT_TRUE(PassesQpdfCheck(File("page.pdf")));
    EXPECT_TRUE(MatchesRender(RenderPdf(File("page.pdf")), *expected, mostDiffering));
    ASSERT_TRUE(Folioprint(&document).SaveDocumentToPDFImg(File("pictures.pdf").c_str()));
    EXPECT_TRUE(PassesQpdfCheck(File("pictures.pdf")));
    EXPECT_TRUE(MatchesRender(RenderPdf(File("pictures.pdf")), *expected, mostDiffering));
  }
};

TEST_F(RenderCompare, FillsShadowsAndTheBackgroundMatchTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 800, 600);
  page->SetPageBackColor(0xFFE8F0FF);
  document.SetPageNumbering(1, 2);
  Box(page, 20, 20, 120, 80);
  Box(page, 160, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 30, 0);
  Box(page, 300, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientRadial, 0, 2);
  // A path gradient is a radial pattern over the box in PDF, not one that
  // follows the outline as the page drawing does; it stays out of the
  // comparison.
  Box(page, 440, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientRectangular, 0, 2);
  Box(page, 20, 140, 120, 80)
      .GetFormat()
      .m_fill.SetHatch(3, DGColor(Gdiplus::Color(0xFF000000)), DGColor(Gdiplus::Color(0xFFFFFFFF)));
  Shadow(Box(page, 160, 140, 120, 80), 0);
  Shadow(Box(page, 300, 140, 120, 80), 4);
  DGRect& grouped = Box(page, 460, 140, 100, 60);
  Shadow(grouped, 0);
  ExpectPdfMatchesRender();
}

// Boxes across the 960-unit tile edges, each tile written on its own.
TEST_F(RenderCompare, TiledPicturePagesMatchTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 3600, 1000);
  page->SetPageBackColor(0xFFE8F0FF);
  Box(page, 900, 900, 200, 90, kRed);
  Box(page, 1800, 100, 300, 850, kBlue);
  Box(page, 3400, 850, 150, 120, kRed);
  ExpectPdfMatchesRender();
}

TEST_F(RenderCompare, SvgOfThePageMatchesTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("rsvg-convert");
  SizedPage(page, 800, 600);
  page->SetPageBackColor(0xFFE8F0FF);
  Box(page, 20, 20, 120, 80);
  Box(page, 160, 20, 120, 80).GetFormat().m_fill = Gradient(Paint::eGradientLinear, 30, 0);
  Shadow(Box(page, 300, 140, 120, 80), 4);
  const auto expected = HeadlessRender();
  ASSERT_TRUE(expected);
  ASSERT_TRUE(Folioprint(&document).SaveDocumentToSVG(File("page.svg").c_str()));
  RunTool("rsvg-convert -d 96 -p 96 -o " + Quoted(File("svg.png")) + " " + Quoted(File("page.svg")));
  EXPECT_TRUE(MatchesRender(File("svg.png"), *expected, kMostDiffering));
}

TEST_F(RenderCompare, TablesPicturesAndGroupsMatchTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 600, 300);
  AddBorderedTable();
  auto* image = new DGImage;
  page->GetActiveLayer()->AppendChild(image, true);
  auto* picture = new Gdiplus::Bitmap(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) picture->SetPixel(x, y, Gdiplus::Color(x < 20 ? 0xFF20A040 : 0x00000000));
  image->SetBitmap(picture);
  Place(*image, 300, 30, 160, 80);
  image->GetImageFormat()->m_transparency = 160;
  DGRect& a = Box(page, 60, 160, 80, 60);
  DGRect& b = Box(page, 160, 190, 80, 60, kBlue);
  Shadow(a, 0);
  auto* group = new DGGroup;
  page->GetActiveLayer()->AppendChild(group, true);
  std::vector<DGItem*> members{&a, &b};
  group->InitGroupObject(members);
  group->GetGroupSheet().GroupShadow = true;  // a member casts no shadow of its own
  ExpectPdfMatchesRender(kMostDifferingThinLines);
}

// A table made as the user makes one, its cells holding words: on the page
// its last column has its right border all the way down, and the PDF draws
// the borders and puts the words where the page drawing does.
TEST_F(RenderCompare, ANewTablesBordersAndCellWordsMatchTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 600, 300);
  DGTable* table = TableEdit::Insert(*page, {300, 150}, 2, 3);
  ASSERT_NE(table, nullptr);
  for (const auto& cell : table->GetCellList()) cell->SetPlainText(L"Word");
  const auto drawn = HeadlessRender();
  ASSERT_TRUE(drawn);
  // The cells' box on the page, in the render's pixels.
  Gdiplus::RectF box = table->GetCellList().front()->GetCellPosition(true);
  for (const auto& cell : table->GetCellList()) Gdiplus::RectF::Union(box, box, cell->GetCellPosition(true));
  const float scale = page->GetRealPagePaperSize().Width / page->GetWidth();
  const int right = static_cast<int>(std::lround(box.GetRight() * scale));
  for (int y = static_cast<int>(box.Y * scale) + 2; y < static_cast<int>(box.GetBottom() * scale) - 2; ++y) {
    int darkest = 255;
    for (int x = right - 2; x <= right + 1; ++x) {
      Gdiplus::Color pixel;
      ASSERT_EQ(drawn->GetPixel(x, y, &pixel), Gdiplus::Ok);
      darkest = std::min<int>(darkest, pixel.GetR());
    }
    EXPECT_LT(darkest, 160) << "no right border at row " << y;
  }
  ExpectPdfMatchesRender(kMostDifferingThinLines);
}

// The heads filled in the line's colour follow the PDF's own outlines,
// whose unit is the marker's size; the page drawing makes them smaller,
// so they stay out of the comparison.
TEST_F(RenderCompare, DashedLinesAndOutlinedMarkersMatchTheHeadlessRender) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  SizedPage(page, 800, 400);
  // Lines run through the middle of the comparison's blocks, where the
  // renderers' half-pixel difference in placing them stays inside a block.
  for (int dash = 1; dash <= 23; dash += 2) {
    const float y = 22 + dash * 4.0f;
    Line(20, y, 760, y).GetFormat().m_line.m_dash.SetID(dash);
  }
  int place = 0;
  for (int kind = MarkerOutlines::kFirst; kind <= MarkerOutlines::kLast; ++kind) {
    if (MarkerOutlines::StepsOf(kind).find('F') != std::string_view::npos) continue;
    const float x = 30 + (place % 10) * 76.0f, y = 170 + (place / 10) * 48.0f;
    ++place;
    LineFormat& line = Line(x, y, x + 50, y).GetFormat().m_line;
    line.m_endMarker.Set(kind, 4);
    line.m_beginMarker.Set(kind, 4);
  }
  ExpectPdfMatchesRender(kMostDifferingThinLines);
}

}  // namespace
