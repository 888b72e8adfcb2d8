// Pictures written by the image export: every format, range and size mode
// read back by gdk-pixbuf (metafiles by their header) at the size the
// dialog shows, transparency where PNG keeps it, absurd sizes bounded, and
// the multi-page TIFF's frames.
#include "app/view/export/ImageExport.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>

#include "app/view/export/MultiPageTiff.h"
#include "pdf/tests/ExportTestSupport.h"
#include "platform/core/Files.h"
#include "platform/gdiplus/emf/Metafile.h"

namespace {

using namespace export_test;
using ImageExport::Result;
using ImageExport::Settings;

// The default of 0 x 0 doubles as the size of a file that could not be read.
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// Lets GoogleTest print sizes in its failure messages. It is found through the namespace of
// PixelSize, so the two must stay together.
std::ostream& operator<<(std::ostream& out, const PixelSize& size) { return out << size.width << " x " << size.height; }

using PixbufPtr = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// An unreadable file gives a null pointer and its error is dropped. The deleter is not called for
// null, so g_object_unref only sees a real object.
PixbufPtr ReadPixbuf(const fs::path& file) {
  return PixbufPtr(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref);
}

// gdk-pixbuf's size of a raster file.
PixelSize ReadBackSize(const fs::path& file) {
  const PixbufPtr pixbuf = ReadPixbuf(file);
  // No expected size is 0 x 0, so an unreadable file shows up as a size mismatch rather than a
  // crash.
  if (!pixbuf) return {};
  return {gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get())};
}

// A metafile's frame holds what it recorded: the outline within a pixel or
// two of anti-aliased edges.
::testing::AssertionResult MetafileFrameNear(const fs::path& file, PixelSize expected) {
  Gdiplus::Metafile metafile(file.wstring().c_str());
  Gdiplus::RectF bounds;
  Gdiplus::Unit unit;
  if (metafile.GetBounds(&bounds, &unit) != Gdiplus::Ok) return ::testing::AssertionFailure() << "no metafile";
  // Width and height are compared separately, each allowed to be off by two: a frame of 402 x 299
  // passes for 400 x 300, one of 403 x 300 does not.
  if (std::abs(bounds.Width - float(expected.width)) <= 2 && std::abs(bounds.Height - float(expected.height)) <= 2)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame " << bounds.Width << " x " << bounds.Height << ", expected "
                                       << expected;
}

::testing::AssertionResult ReadsBackAt(const fs::path& file, int format, PixelSize expected) {
  // Raster files must match to the pixel, while metafiles get the tolerance above.
  if (ImageExport::IsMetafile(format)) return MetafileFrameNear(file, expected);
  const PixelSize size = ReadBackSize(file);
  if (size == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << size << ", expected " << expected;
}

// Halves are rounded away from zero: 62.5 becomes 63.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

class ImageExportTest : public ExportTest {
 protected:
  // The tests rely on this layout: the first box is what Items().front() returns and so serves as
  // the active item, and the opaque page colour is what the BMP test looks for beside the boxes.
  ImageExportTest() {
    SizedPage(page, 400, 300);
    page->SetPageBackColor(0xFF3366CC);
    Box(page, 50, 40, 100, 60);
    Box(page, 200, 150, 80, 50, 0xFF00FF00);
  }

  // Any range other than the page and the item falls to the page's objects. The item range needs
  // at least one object on the active layer, since front() of an empty list is undefined.
  Result Write(int range, const Settings& settings, const fs::path& file) {
    switch (range) {
      case ImageExport::kActivePage:
        return ImageExport::WritePage(*page, settings, file.wstring());
      case ImageExport::kActiveItem:
        return ImageExport::WriteItem(*Items().front(), settings, file.wstring());
      default:
        return ImageExport::WritePageObjects(*page, settings, file.wstring());
    }
  }

  // Has to pick the same subject for a range as Write does, because the expected sizes are worked
  // out from this outline.
  Gdiplus::RectF Outline(int range) {
    if (range == ImageExport::kActivePage) return ImageExport::PageOutline(*page);
    if (range == ImageExport::kActiveItem) return ImageExport::ItemOutline(*Items().front());
    return ImageExport::ObjectsOutline(*page);
  }

  // Follows the sibling chain of the active layer, so the order is the layer's own and the first
  // entry is its first child.
  std::vector<DGItem*> Items() const {
    std::vector<DGItem*> items;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      items.push_back(child->ObjToItem());
    return items;
  }
};

TEST_F(ImageExportTest, EveryFormatRangeAndSizeModeReadsBackAtTheShownSize) {
  // The expectation is a plain function pointer, so the lambdas below cannot capture anything and
  // get the outline as their argument.
  struct Mode {
    const char* name;
    Settings settings;
    // The picture's size from the outline at 96 DPI.
    PixelSize (*expected)(const Gdiplus::RectF& outline);
  };
  const Mode modes[] = {
      {"natural",
       {.sizeMode = ImageExport::kNaturalSize},
       [](const Gdiplus::RectF& o) {
         return PixelSize{Rounded(o.Width), Rounded(o.Height)};
       }},
      {"zoom 50%",
       {.sizeMode = ImageExport::kZoomSize, .scale = 0.5f},
       [](const Gdiplus::RectF& o) {
         // Half of each side, rounded after the scaling: an outline 125 wide gives 62.5 and so 63
         // pixels.
         return PixelSize{Rounded(o.Width * 0.5), Rounded(o.Height * 0.5)};
       }},
      {"custom",
       {.sizeMode = ImageExport::kCustomSize, .width = 250, .height = 120},
       [](const Gdiplus::RectF&) {
         // The outline plays no part here: the size asked for is taken as it is, even where its
         // proportions differ from those of the subject.
         return PixelSize{250, 120};
       }},
      {"natural at 300 DPI",
       {.sizeMode = ImageExport::kNaturalSize, .dpiX = 300, .dpiY = 300},
       [](const Gdiplus::RectF& o) {
         // 300 / 96 = 3.125, so an outline 400 wide gives 1250 pixels.
         return PixelSize{Rounded(o.Width * 3.125), Rounded(o.Height * 3.125)};
       }},
      {"zoom 200% at 72 DPI",
       {.sizeMode = ImageExport::kZoomSize, .scale = 2, .dpiX = 72, .dpiY = 72},
       [](const Gdiplus::RectF& o) {
         // Zoom and resolution multiply: 2 * 72 / 96 = 1.5, so an outline 400 wide gives 600
         // pixels.
         return PixelSize{Rounded(o.Width * 1.5), Rounded(o.Height * 1.5)};
       }},
  };
  const int ranges[] = {ImageExport::kActivePage, ImageExport::kActiveItem, ImageExport::kPageObjects};
  // Formats are walked by number from 0, so a new one is covered as soon as kFormatCount includes
  // it.
  for (int format = 0; format < ImageExport::kFormatCount; ++format) {
    for (const int range : ranges) {
      for (const Mode& mode : modes) {
        // Metafiles are vector: they keep the zoom but no resolution.
        if (ImageExport::IsMetafile(format) && mode.settings.dpiX != 96) continue;
        Settings settings = mode.settings;
        settings.format = format;
        // The name is given without an extension on purpose. The export has to add the format's
        // own, and the path read back below is built with it.
        const fs::path file = File("picture" + std::to_string(format) + "_" + std::to_string(range));
        ASSERT_EQ(Write(range, settings, file), Result::kWritten) << format << " " << range << " " << mode.name;
        const fs::path written = file.string() + ImageExport::Extension(format);
        // The outline is asked for anew for each range, as page, item and objects differ in size.
        const PixelSize expected = mode.expected(Outline(range));
        EXPECT_TRUE(ReadsBackAt(written, format, expected))
            << ImageExport::Extension(format) << " range " << range << " " << mode.name;
        // All modes of one format and range share a name. A file left behind could be read as the
        // result of the next mode.
        fs::remove(written);
      }
    }
  }
}

TEST_F(ImageExportTest, PngIsTransparentAroundTheShapesWhereBmpShowsThePageColour) {
  const Settings png{.format = ImageExport::kPng};
  const Settings bmp{.format = ImageExport::kBmp};
  ASSERT_EQ(Write(ImageExport::kActivePage, png, File("page.png")), Result::kWritten);
  ASSERT_EQ(Write(ImageExport::kActivePage, bmp, File("page.bmp")), Result::kWritten);
  const PixbufPtr transparent = ReadPixbuf(File("page.png"));
  const PixbufPtr opaque = ReadPixbuf(File("page.bmp"));
  ASSERT_TRUE(transparent && opaque);
  // Checked before any pixel is read, because the helper below reports 255 for a picture without
  // an alpha channel.
  ASSERT_TRUE(gdk_pixbuf_get_has_alpha(transparent.get()));
  // Rows may be padded, so the offset uses the row stride and not the width times the channels. A
  // picture without alpha may have only three bytes a pixel, and then the fourth must not be read.
  auto pixel = [](GdkPixbuf* pixbuf, int x, int y) {
    const guchar* p =
        gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf) + x * gdk_pixbuf_get_n_channels(pixbuf);
    return std::array<int, 4>{p[0], p[1], p[2], gdk_pixbuf_get_has_alpha(pixbuf) ? p[3] : 255};
  };
  // The point 10, 10 lies outside both boxes and 100, 70 inside the first one. The page colour
  // must be absent from the PNG at the first point, while the box itself stays fully opaque.
  EXPECT_EQ(pixel(transparent.get(), 10, 10)[3], 0);
  EXPECT_EQ(pixel(transparent.get(), 100, 70), (std::array<int, 4>{255, 0, 0, 255}));
  // The same point outside the boxes, where BMP has the page's colour 3366CC.
  EXPECT_EQ(pixel(opaque.get(), 10, 10), (std::array<int, 4>{0x33, 0x66, 0xCC, 255}));
}

TEST_F(ImageExportTest, AGifHasAtMostTwoHundredFiftySixColours) {
  page->SetPageBackColor(0xFFFFFFFF);
  ASSERT_EQ(Write(ImageExport::kActivePage, {.format = ImageExport::kGif}, File("page.gif")), Result::kWritten);
  const std::string bytes = Platform::ReadFileContent(File("page.gif")).value_or("");
  // The signature takes 6 bytes and the screen descriptor 7, together 13. The size must be known
  // before byte 10, the descriptor's packed field, is read.
  ASSERT_GT(bytes.size(), 13u);
  EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
  // The global colour table's size field: 2^(n+1) colours, at most 256.
  EXPECT_LE(1 << ((static_cast<unsigned char>(bytes[10]) & 7) + 1), 256);
}

TEST_F(ImageExportTest, AbsurdSizesAndResolutionsGiveABoundedPictureOfTheSameShape) {
  // The sides are in the ratio 10 to 6, and multiplying them by such a resolution goes far beyond
  // what an int can hold. The limit has to apply before any conversion to pixels.
  const Settings absurd{.format = ImageExport::kBmp,
                        .sizeMode = ImageExport::kCustomSize,
                        .width = 1e30f,
                        .height = 6e29f,
                        .dpiX = 1'000'000,
                        .dpiY = 1'000'000};
  ASSERT_EQ(Write(ImageExport::kActivePage, absurd, File("huge")), Result::kWritten);
  const PixelSize size = ReadBackSize(File("huge.bmp"));
  // The product is taken in double, since two int sides could overflow when multiplied.
  EXPECT_LE(double(size.width) * size.height, ImageExport::kMaxPixels);
  // The lower bound keeps the export from passing with a tiny picture: it has to shrink just
  // enough to fit the limit.
  EXPECT_GT(double(size.width) * size.height, ImageExport::kMaxPixels * 0.9);
  // Both sides must shrink by the same factor; 0.01 leaves room for rounding to whole pixels.
  EXPECT_NEAR(double(size.width) / size.height, 10.0 / 6.0, 0.01);
}

TEST(ImageExportLimitsTest, TypedValuesAreClampedAndProportionsKept) {
  EXPECT_EQ(ImageExport::ClampDpi(0), 1);
  EXPECT_EQ(ImageExport::ClampDpi(-20), 1);
  EXPECT_EQ(ImageExport::ClampDpi(9000), 5000);
  EXPECT_EQ(ImageExport::ClampSide(0), 1);
  // NaN compares false with every number, so an ordinary clamp would let it through. It needs a
  // case of its own, which gives the minimum.
  EXPECT_EQ(ImageExport::ClampSide(NAN), 1);
  EXPECT_EQ(ImageExport::ClampSide(1e9f), 32767);
  // A page twice as tall as wide at a width of 32767.
  const Gdiplus::SizeF tall = ImageExport::LimitSize({32767, 65534});
  // The longer side sets the factor: 32767 / 65534 = 0.5, and 32767 * 0.5 = 16383.5. Clamping each
  // side alone would give a square instead.
  EXPECT_FLOAT_EQ(tall.Width, 16383.5f);
  EXPECT_FLOAT_EQ(tall.Height, 32767);
  EXPECT_FLOAT_EQ(ImageExport::ZoomOfText(L"75%"), 0.75f);
  EXPECT_FLOAT_EQ(ImageExport::ZoomOfText(L"400%"), 4.0f);
  // With no digits before the percent sign the zoom reads as 0.
  EXPECT_EQ(ImageExport::ZoomOfText(L"%"), 0.0f);
}

TEST(ImageExportNamesTest, BareNamesGetTheExtensionAndPagesTheirNames) {
  EXPECT_EQ(ImageExport::WithExtension(L"/tmp/picture", ImageExport::kJpeg), L"/tmp/picture.jpg");
  // A dot in a folder's name is enough to keep the extension from being added.
  EXPECT_EQ(ImageExport::WithExtension(L"/tmp/a.b/picture", ImageExport::kPng), L"/tmp/a.b/picture");
  // An extension already there is kept even when it does not match the chosen format.
  EXPECT_EQ(ImageExport::WithExtension(L"/tmp/x.png", ImageExport::kBmp), L"/tmp/x.png");
  // The page's name goes between the stem and the extension. Without an extension, as in the next
  // case, the format's own is added.
  EXPECT_EQ(ImageExport::PagePath(L"/tmp/x.png", L"P1", ImageExport::kPng), L"/tmp/x_P1.png");
  EXPECT_EQ(ImageExport::PagePath(L"/tmp/x", L"P2", ImageExport::kGif), L"/tmp/x_P2.gif");
  // Slashes in a page's name become underscores while its dots stay, so the name cannot lead into
  // another folder.
  EXPECT_EQ(ImageExport::PagePath(L"/tmp/x.png", L"../a/b", ImageExport::kPng), L"/tmp/x_.._a_b.png");
}

TEST_F(ImageExportTest, NothingIsWrittenOfAnEmptyPagesObjects) {
  // The page has a size but no objects, so the result must come from the missing objects and not
  // from an empty outline of the page.
  DGPage* empty = SizedPage(document.AppendPage(L"Empty"), 200, 100);
  EXPECT_EQ(ImageExport::WritePageObjects(*empty, {}, File("none.png").wstring()), Result::kNothingToWrite);
  EXPECT_FALSE(fs::exists(File("none.png")));
}

TEST_F(ImageExportTest, AnUnwritableTargetFails) {
  // A folder already has the target's name. This makes the write fail whatever rights the test
  // runs with, which a read-only file would not do for root.
  fs::create_directory(File("taken.png"));
  EXPECT_EQ(Write(ImageExport::kActivePage, {}, File("taken.png")), Result::kFailed);
}

TEST_F(ImageExportTest, AMultiPageTiffHasOneFramePerPageAtEachPagesSize) {
  QUILLO_REQUIRE_TOOL("tiffinfo");
  // Unlike the first page this one is taller than wide, so swapped sides or one size used for all
  // frames would be noticed.
  SizedPage(document.AppendPage(L"Two"), 200, 500);
  ASSERT_TRUE(MultiPageTiff::Write(document, File("pages.tif").wstring()));
  const ToolRun info = RunTool("tiffinfo " + Quoted(File("pages.tif")));
  // Takes width and height from the single line on which tiffinfo prints both, one match per
  // frame.
  const std::regex widths(R"(Image Width: (\d+) Image Length: (\d+))");
  std::vector<PixelSize> frames;
  // The iterator built without arguments marks the end of the matches. They come in file order,
  // which is compared with the page order below.
  for (std::sregex_iterator it(info.output.begin(), info.output.end(), widths), end; it != end; ++it)
    frames.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  ASSERT_EQ(frames.size(), 2u) << info.output;
  // Each page at zoom 1, half a pixel more than its outline as the model's
  // page pictures are.
  for (int n = 0; n < 2; ++n) {
    const Gdiplus::RectF outline = ImageExport::PageOutline(*document.GetPageByIndex(n));
    // With halves rounded up, an outline 400 wide gives 400.5 and so 401 pixels.
    EXPECT_EQ(frames[n], (PixelSize{Rounded(outline.Width + 0.5), Rounded(outline.Height + 0.5)})) << n;
  }
}

TEST_F(ImageExportTest, AOnePageDocumentGivesOneFrame) {
  QUILLO_REQUIRE_TOOL("tiffinfo");
  ASSERT_TRUE(MultiPageTiff::Write(document, File("one.tif").wstring()));
  const ToolRun info = RunTool("tiffinfo " + Quoted(File("one.tif")));
  // The listing has this heading once for each frame, so counting it counts the frames.
  const std::regex directory("TIFF Directory");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(info.output.begin(), info.output.end(), directory), std::sregex_iterator()),
      1);
}

}  // namespace
