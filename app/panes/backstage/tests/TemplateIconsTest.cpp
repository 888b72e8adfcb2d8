// The gallery pictures of the shipped templates are drawn by the program:
// each template's kind as a small sketch of boxes on a page, drawn by a
// view with no window. The test keeps the shipped pictures current; run
// with QUILLO_WRITE_TEMPLATE_ICONS=1 it writes them into the source tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/panes/backstage/TemplateCatalogue.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/render/imaging/ImageUtil.h"
#include "model/testing/HeadlessView.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// Width and height in pixels. The shipped files must have this size, or the comparison reports
// different sizes.
constexpr int kIconSize = 100;
// The shapes without the view's own marks, as the pan-and-zoom overview
// draws a page.
constexpr unsigned kIconDrawFlags = 0x10386;
// The source tree is named by a macro from the build, so the test works on the checked-in pictures
// and not on an installed copy.
const std::filesystem::path kGallery = std::filesystem::path(QUILLO_SOURCE_DIR) / "library" / "Gallery";

// A box over fractions of the page, filled with the colour.
struct Box {
  // Fractions from 0 to 1, measured from the left and top edges of the page, so a sketch fits a
  // page of any size.
  float left, top, right, bottom;
  Gdiplus::ARGB fill;
};

// The highest byte is the alpha, 0xFF for opaque, followed by red, green and blue: 0x3A, 0x6F and
// 0xB0 here.
constexpr Gdiplus::ARGB kBlue = 0xFF3A6FB0;
constexpr Gdiplus::ARGB kGreen = 0xFF4E9A50;
constexpr Gdiplus::ARGB kOrange = 0xFFE08A2C;
constexpr Gdiplus::ARGB kGrey = 0xFF9A9A9A;

// The sketch of each kind of drawing.
std::vector<Box> SketchOf(const std::wstring& solution) {
  // Three bars share the bottom edge 0.85, where the thin grey base line starts; they are 0.30,
  // 0.50 and 0.65 of the page high.
  if (solution == L"eChart")
    return {{0.20f, 0.55f, 0.32f, 0.85f, kBlue},
            {0.40f, 0.35f, 0.52f, 0.85f, kGreen},
            {0.60f, 0.20f, 0.72f, 0.85f, kOrange},
            {0.15f, 0.85f, 0.85f, 0.87f, kGrey}};
  if (solution == L"eMind")
    return {{0.38f, 0.40f, 0.62f, 0.60f, kOrange},
            {0.08f, 0.15f, 0.28f, 0.28f, kBlue},
            {0.72f, 0.15f, 0.92f, 0.28f, kBlue},
            {0.08f, 0.72f, 0.28f, 0.85f, kBlue},
            {0.72f, 0.72f, 0.92f, 0.85f, kBlue}};
  // The connecting lines are thin boxes as well: the upright one starts at 0.32, the lower edge of
  // the top box, and reaches into the level one between 0.49 and 0.51.
  if (solution == L"eOrg")
    return {{0.38f, 0.12f, 0.62f, 0.32f, kBlue},  {0.49f, 0.32f, 0.51f, 0.50f, kGrey},
            {0.14f, 0.49f, 0.86f, 0.51f, kGrey},  {0.06f, 0.60f, 0.30f, 0.80f, kGreen},
            {0.38f, 0.60f, 0.62f, 0.80f, kGreen}, {0.70f, 0.60f, 0.94f, 0.80f, kGreen}};
  // The first four boxes are the outer walls, 0.04 thick, and the fifth is an inner wall that ends
  // at 0.60 and leaves an opening.
  if (solution == L"eFloorPlan")
    return {{0.10f, 0.10f, 0.90f, 0.14f, kGrey}, {0.10f, 0.86f, 0.90f, 0.90f, kGrey},
            {0.10f, 0.10f, 0.14f, 0.90f, kGrey}, {0.86f, 0.10f, 0.90f, 0.90f, kGrey},
            {0.50f, 0.10f, 0.54f, 0.60f, kGrey}, {0.62f, 0.60f, 0.80f, 0.78f, kOrange}};
  if (solution == L"eGantt")
    return {{0.10f, 0.15f, 0.45f, 0.27f, kBlue},
            {0.35f, 0.37f, 0.65f, 0.49f, kGreen},
            {0.55f, 0.59f, 0.90f, 0.71f, kOrange},
            {0.10f, 0.80f, 0.90f, 0.82f, kGrey}};
  // Any other solution, the empty one included, gets this plain pair of boxes, so a template
  // without a solution still has a picture.
  return {{0.15f, 0.30f, 0.45f, 0.70f, kBlue}, {0.55f, 0.30f, 0.85f, 0.70f, kGreen}};
}

// The kind's sketch on a square page, drawn by a view with no window.
std::unique_ptr<Gdiplus::Bitmap> DrawTemplateIcon(const std::wstring& solution) {
  // The document lives just for this call and the page pointer belongs to it; the bitmap returned
  // holds pixels and needs neither.
  DGDocument document;
  DGPage* page = document.AppendPage(L"Icon");
  // The grid would otherwise be a possible part of the picture, which is to show the boxes alone.
  document.GetDocConfig().ShowGrid = false;
  const float width = page->GetWidth();
  const float height = page->GetHeight();
  for (const Box& sketch : SketchOf(solution)) {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetMaster();
    // Turns fractions into page units: on a page 1000 wide, the first chart bar runs from 0.20 *
    // 1000 = 200 to 320.
    box->SetRectSize({sketch.left * width, sketch.top * height}, {sketch.right * width, sketch.bottom * height});
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(sketch.fill)));
    box->GetFormat().SetQuickMaskForce(-1);
  }
  // The page draws through a view.
  HeadlessView view;
  view.host.client = CRect(0, 0, kIconSize, kIconSize);
  view.AttachDocument(&document);
  // The page fitted into the picture and centred.
  const float scale = static_cast<float>(kIconSize) / std::max(width, height);
  auto icon = std::make_unique<Gdiplus::Bitmap>(kIconSize, kIconSize, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(icon.get());
  // A new ARGB bitmap starts out transparent, so the white ground has to be laid before the page
  // is drawn.
  g.Clear(Gdiplus::Color(0xFFFFFFFF));
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  g.TranslateTransform((kIconSize - width * scale) / 2, (kIconSize - height * scale) / 2);
  // The scale is set on the page and the offset on the graphics; both have to be in place before
  // Draw.
  page->SetDrawingScale(scale, scale);
  page->Draw(g, kIconDrawFlags);
  return icon;
}

::testing::AssertionResult SameIcon(Gdiplus::Bitmap& shipped, Gdiplus::Bitmap& drawn) {
  // Comes first because the loops below run to kIconSize in both pictures. The drawn one has that
  // size, so equal sizes mean that the shipped one has it too.
  if (shipped.GetWidth() != drawn.GetWidth() || shipped.GetHeight() != drawn.GetHeight())
    return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      Gdiplus::Color a;
      Gdiplus::Color b;
      shipped.GetPixel(x, y, &a);
      drawn.GetPixel(x, y, &b);
      // The comparison counts as 0 or 1. A channel may be off by up to 2, so 100 against 102 is
      // equal and 100 against 103 is not; a pixel counts once however many channels differ. Alpha
      // is left out.
      differing +=
          std::abs(a.GetR() - b.GetR()) > 2 || std::abs(a.GetG() - b.GetG()) > 2 || std::abs(a.GetB() - b.GetB()) > 2;
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ";
}

TEST(TemplateIconsTest, ShippedTemplatePicturesAreWhatTheProgramDraws) {
  TemplateCatalogue catalogue;
  ASSERT_TRUE(catalogue.Load(kGallery / "GalleryInfo_pluvo_cn.xml"));
  // The variable counts as soon as it is set, whatever its value, so even 0 turns the writing on.
  const bool write = std::getenv("QUILLO_WRITE_TEMPLATE_ICONS") != nullptr;
  int templates = 0;
  for (const TemplateCategory& category : catalogue.categories) {
    for (const TemplateEntry& entry : category.templates) {
      ++templates;
      const std::filesystem::path file = kGallery / "images" / entry.icon;
      const std::unique_ptr<Gdiplus::Bitmap> drawn = DrawTemplateIcon(entry.solution);
      if (write) {
        Gdiplus::CLSID png;
        // A negative result means that no PNG encoder was found; without this check the save would
        // use a class id that was never filled in.
        ASSERT_GE(GetEncoderClsid(L"image/png", &png), 0);
        ASSERT_EQ(drawn->Save(file.wstring().c_str(), &png), Gdiplus::Ok) << file;
      }
      // In a writing run this reads back the file just saved, so the comparison also proves that
      // the saved picture is the drawn one.
      Gdiplus::Bitmap shipped(file.wstring().c_str());
      ASSERT_EQ(shipped.GetLastStatus(), Gdiplus::Ok) << file;
      EXPECT_TRUE(SameIcon(shipped, *drawn)) << file;
    }
  }
  // With an empty catalogue the loops would check nothing and the test would pass, so at least one
  // template is required.
  EXPECT_GT(templates, 0);
}

TEST(TemplateIconsTest, EachKindHasItsOwnPicture) {
  const std::unique_ptr<Gdiplus::Bitmap> mind = DrawTemplateIcon(L"eMind");
  const std::unique_ptr<Gdiplus::Bitmap> gantt = DrawTemplateIcon(L"eGantt");
  // Also shows that SameIcon can tell two pictures apart, without which the test above would prove
  // little.
  EXPECT_FALSE(SameIcon(*mind, *gantt));
}

}  // namespace
