// The export-as dialog's kinds: the road each filter takes, in the filter's
// order, and the extension added unless the name already ends in it.
#include "app/view/export/ExportAsKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ExportAsKinds::Road;

// The table leaves out filters 6 to 10, which are covered only by the image format loop below it.
TEST(ExportAsKindsTest, EachFilterTakesItsRoad) {
  const struct {
    int filter;
    const wchar_t* extension;
    Road road;
  } cases[] = {
      {1, L".dgdx", Road::kDocument}, {2, L".dgx", Road::kDocument},   {3, L".html", Road::kHtml},
      {4, L".pdf", Road::kPdf},       {5, L".bmp", Road::kImage},      {11, L".emf", Road::kImage},
      {12, L".svg", Road::kSvg},      {13, L".ps", Road::kPostScript}, {14, L".eps", Road::kEps},
      {15, L".docx", Road::kWord},    {16, L".xlsx", Road::kExcel},    {17, L".pptx", Road::kPowerPoint},
      {18, L".vsdx", Road::kVisio},
  };
  for (const auto& c : cases) {
    const ExportAsKinds::Kind* kind = ExportAsKinds::KindOfFilter(c.filter);
    // Stops the test at a missing kind, since the next checks dereference the pointer.
    ASSERT_NE(kind, nullptr) << c.filter;
    EXPECT_EQ(std::wstring(kind->extension), c.extension) << c.filter;
    EXPECT_EQ(kind->road, c.road) << c.filter;
  }
  // The image filters follow the order of ImageExport's formats, shifted by 5: filter 5 gives 0
  // (BMP) and filter 11 gives 6 (EMF).
  for (int filter = 5; filter <= 11; ++filter)
    EXPECT_EQ(ExportAsKinds::KindOfFilter(filter)->imageFormat, filter - 5) << filter;
  // Filters count from 1 to 18, so the numbers just outside both ends must give null.
  EXPECT_EQ(ExportAsKinds::KindOfFilter(0), nullptr);
  EXPECT_EQ(ExportAsKinds::KindOfFilter(19), nullptr);
}

TEST(ExportAsKindsTest, TheExtensionIsAddedUnlessTheNameEndsInItInAnyCase) {
  EXPECT_EQ(ExportAsKinds::WithExtension(L"/a/Plan.DGDX", L".dgdx"), L"/a/Plan.DGDX");
  EXPECT_EQ(ExportAsKinds::WithExtension(L"/a/Plan.txt", L".dgdx"), L"/a/Plan.txt.dgdx");
  // The whole ending is compared: ".tiff" is not ".tif", so the extension is added.
  EXPECT_EQ(ExportAsKinds::WithExtension(L"/a/photo.tiff", L".tif"), L"/a/photo.tiff.tif");
  EXPECT_EQ(ExportAsKinds::WithExtension(L"x", L".pdf"), L"x.pdf");
}

}  // namespace
