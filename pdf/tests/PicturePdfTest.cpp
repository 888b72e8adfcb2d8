// The writer of picture pages on its own: pictures with and without alpha,
// links to addresses and to pages ahead, read back by qpdf and poppler.
#include <cairo.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "pdf/PicturePdf.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using namespace export_test;

// A picture of one colour, premultiplied as cairo keeps it.
Gdiplus::CairoSurfacePtr Filled(cairo_format_t format, double r, double g, double b, double a) {
  Gdiplus::CairoSurfacePtr picture(cairo_image_surface_create(format, 40, 30));
  const Gdiplus::CairoPtr cr(cairo_create(picture.get()));
  // The source operator stores colour and alpha as given instead of blending them with the
  // surface. Red at alpha 0.5 is then held as about 128 in both the alpha and the red channel.
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr.get(), r, g, b, a);
  cairo_paint(cr.get());
  return picture;
}

// Tests build a PicturePdf, pass it to Write for a file in the folder, and sample that file with
// RenderedAt.
class PicturePdfTest : public ::testing::Test {
 protected:
  // Call this after the last EndPage, since it finishes the document. When Finish gives nothing,
  // the failure is recorded and an empty file is written, so the caller still gets a path.
  fs::path Write(PicturePdf& pdf, const std::string& name) {
    const auto bytes = pdf.Finish();
    EXPECT_TRUE(bytes);
    std::error_code error;
    EXPECT_TRUE(Platform::ReplaceFileContent(File(name), bytes.value_or(""), error));
    return File(name);
  }

  // The colour poppler renders at the point, at 72 dpi (a pixel a point).
  Gdiplus::Color RenderedAt(const fs::path& pdf, int x, int y) {
    // With -singlefile the tool appends ".png" to the name itself, so the name goes in without it.
    // Each call overwrites the render of the one before.
    RunTool("pdftoppm -r 72 -png -singlefile " + Quoted(pdf) + " " + Quoted(File("render")));
    Gdiplus::Bitmap render(Platform::Utf8ToWide(File("render.png").string()).c_str());
    Gdiplus::Color colour;
    render.GetPixel(x, y, &colour);
    return colour;
  }

  fs::path File(const std::string& name) const { return folder.Path() / name; }

  TestFolder folder;
};

TEST_F(PicturePdfTest, PicturesComeOutInTheirColoursWhereTheyArePlaced) {
  QUILLO_REQUIRE_TOOL("pdftoppm");
  struct Case {
    cairo_format_t format;
    double red, green, blue, alpha;
    int shownRed, shownGreen, shownBlue;
  } const cases[] = {
      {CAIRO_FORMAT_RGB24, 1, 0, 0, 1, 255, 0, 0},
      {CAIRO_FORMAT_ARGB32, 1, 0, 0, 1, 255, 0, 0},
      // Half a red over the white paper.
      {CAIRO_FORMAT_ARGB32, 1, 0, 0, 0.5, 255, 128, 128},
      // Grey pictures keep one channel.
      {CAIRO_FORMAT_RGB24, 0.25, 0.25, 0.25, 1, 64, 64, 64},
      {CAIRO_FORMAT_ARGB32, 0, 0, 0, 0.5, 128, 128, 128},
  };
  for (const Case& c : cases) {
    PicturePdf pdf(1);
    pdf.BeginPage({200, 100});
    const auto picture = Filled(c.format, c.red, c.green, c.blue, c.alpha);
    // The 40 x 30 picture is stretched over x 100 to 180 and y 20 to 80, measured from the top.
    // The sample at (140, 50) is its centre, while (50, 50) and (140, 10) lie outside.
    ASSERT_TRUE(pdf.DrawPicture(picture.get(), 100, 20, 80, 60));
    LinkAnnotations::PageLinks none;
    pdf.EndPage(none);
    const fs::path written = Write(pdf, "picture.pdf");
    EXPECT_TRUE(PassesQpdfCheck(written));
    const Gdiplus::Color inside = RenderedAt(written, 140, 50);
    // The tolerance takes up rounding: half a red over white leaves 127.5 in green and blue, and a
    // grey of 0.25 is 63.75.
    EXPECT_NEAR(inside.GetR(), c.shownRed, 3) << c.red << " " << c.alpha;
    EXPECT_NEAR(inside.GetG(), c.shownGreen, 3) << c.red << " " << c.alpha;
    EXPECT_NEAR(inside.GetB(), c.shownBlue, 3) << c.red << " " << c.alpha;
    EXPECT_EQ(RenderedAt(written, 50, 50).GetValue(), 0xFFFFFFFFu) << "left of the picture";
    EXPECT_EQ(RenderedAt(written, 140, 10).GetValue(), 0xFFFFFFFFu) << "above the picture";
  }
}

TEST_F(PicturePdfTest, SurfacesItCannotReadAreRefused) {
  PicturePdf pdf(1);
  pdf.BeginPage({200, 100});
  // An A8 surface has coverage but no colour, and the second one has no pixels at all.
  const Gdiplus::CairoSurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10));
  const Gdiplus::CairoSurfacePtr empty(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0));
  EXPECT_FALSE(pdf.DrawPicture(mask.get(), 0, 0, 10, 10));
  EXPECT_FALSE(pdf.DrawPicture(empty.get(), 0, 0, 10, 10));
  EXPECT_FALSE(pdf.DrawPicture(nullptr, 0, 0, 10, 10));
  LinkAnnotations::PageLinks none;
  pdf.EndPage(none);
  // A refused picture must leave the page usable: the document still finishes as a valid PDF.
  EXPECT_TRUE(PassesQpdfCheck(Write(pdf, "refused.pdf")));
}

TEST_F(PicturePdfTest, LinksReachAddressesAndPagesAhead) {
  QUILLO_REQUIRE_TOOL("qpdf");
  PicturePdf pdf(2);
  LinkAnnotations::PageLinks links;
  pdf.BeginPage({200, 100});
  // Parentheses delimit strings in PDF and a space is not allowed in an address, so all three
  // characters must come out percent-encoded.
  links.AddWebLink({10, 10, 50, 50}, "http://a.example/(x) y");
  // Local links count pages from 1. Page 2 has not begun yet, but the count given to the
  // constructor already tells that it will exist.
  links.AddLocalLink({60, 10, 90, 50}, 2);
  // A page the document does not have.
  links.AddLocalLink({100, 10, 120, 50}, 3);
  pdf.EndPage(links);
  pdf.BeginPage({300, 150});
  // The same links object is passed again without new links. The total of two below shows that the
  // first EndPage used them up; otherwise page 2 would repeat them.
  pdf.EndPage(links);
  const fs::path written = Write(pdf, "links.pdf");
  EXPECT_TRUE(PassesQpdfCheck(written));
  const std::string json = RunTool("qpdf --json " + Quoted(written)).output;
  const std::regex link(R"("/Subtype": "/Link")");
  // Two remain of the three links added: the address and page 2. The link to page 3 is dropped.
  EXPECT_EQ(std::distance(std::sregex_iterator(json.begin(), json.end(), link), std::sregex_iterator()), 2);
  EXPECT_NE(json.find("http://a.example/%28x%29%20y"), std::string::npos);
  // The page sizes are an extra check, so a machine without pdfinfo still runs the link checks
  // above.
  if (HasTool("pdfinfo")) {
    const std::string info = RunTool("pdfinfo -f 1 -l 2 " + Quoted(written)).output;
    EXPECT_TRUE(std::regex_search(info, std::regex("Page +1 size: +200 x 100 pts"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Page +2 size: +300 x 150 pts"))) << info;
  }
}

#ifdef QUILLO_ASSERTIONS
// The page count is the writer's contract with its caller: a page past it
// would take another object's number, one short of it a hole in the tree.
TEST(PicturePdfDeathTest, PagesOtherThanTheCountAreCaught) {
  // In this style the child process starts the test binary afresh instead of going on from a fork,
  // which matters if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LinkAnnotations::PageLinks none;
  PicturePdf extra(1);
  extra.BeginPage({200, 100});
  extra.EndPage(none);
  // The statement runs in a child process, so the abort does not end the test and the parent's
  // object keeps its single page.
  EXPECT_DEATH(extra.BeginPage({200, 100}), "assertion failed: m_pagesBegun < m_pageCount");
  PicturePdf missing(2);
  missing.BeginPage({200, 100});
  missing.EndPage(none);
  EXPECT_DEATH(static_cast<void>(missing.Finish()), "assertion failed: m_pagesBegun == m_pageCount");
}
#endif

}  // namespace
