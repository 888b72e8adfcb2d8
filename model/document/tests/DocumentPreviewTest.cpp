/*
 * Tests the small preview picture of a document: its size, its frame, its storage as text in the
 * XML and whether thin lines survive the reduction. The first tests hand bitmaps and nodes
 * straight to DocumentPreview. The last one goes the whole way, from a line on a page through the
 * printed XML or the JPEG file back to a decoded bitmap whose pixels are examined.
 */
#include "model/document/DocumentPreview.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/XmlParser.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGLine.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::Bitmap;
using Gdiplus::Color;

TEST(DocumentPreviewTest, TheLongerSideBecomes150) {
  struct Case {
    int width, height, thumbWidth, thumbHeight;
  };
  // The shorter side is scaled by the same factor and cut to a whole number, but is at least 1.
  // For 151 by 3 it is 3 * 150 / 151 = 2.98, giving 2; for 3000 by 1 it is 0.05, which is raised
  // from 0 to 1.
  const Case cases[] = {
      {300, 200, 150, 100}, {200, 300, 100, 150}, {150, 150, 150, 150}, {400, 400, 150, 150},
      {151, 3, 150, 2},     {3000, 1, 150, 1},    {1, 3000, 1, 150},
  };
  for (const Case& c : cases) {
    const Gdiplus::Size size = DocumentPreview::ThumbnailSize(c.width, c.height);
    EXPECT_EQ(size.Width, c.thumbWidth) << c.width << "x" << c.height;
    EXPECT_EQ(size.Height, c.thumbHeight) << c.width << "x" << c.height;
  }
}

TEST(DocumentPreviewTest, TheFrameRunsOnePixelInsideTheBorder) {
  // One pixel in from each side of a 3 by 3 picture leaves just the middle pixel, so the frame
  // shrinks to that. Pixels not drawn on keep the 0 of a new bitmap.
  Bitmap small(3, 3);
  DocumentPreview::DrawFrame(small);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      Color color;
      small.GetPixel(x, y, &color);
      EXPECT_EQ(color.GetValue(), x == 1 && y == 1 ? DocumentPreview::kFrameColor : 0u) << x << "," << y;
    }
  Bitmap wide(6, 5);
  DocumentPreview::DrawFrame(wide);
  Color corner, inside, edge;
  // In a 6 by 5 picture the frame runs from (1, 1) to (4, 3), so (4, 3) is its corner, (2, 2) lies
  // within it and (5, 1) is on the untouched border.
  wide.GetPixel(4, 3, &corner);
  wide.GetPixel(2, 2, &inside);
  wide.GetPixel(5, 1, &edge);
  EXPECT_EQ(corner.GetValue(), DocumentPreview::kFrameColor);
  EXPECT_EQ(inside.GetValue(), 0u);
  EXPECT_EQ(edge.GetValue(), 0u);
  Bitmap thin(1, 4);
  DocumentPreview::DrawFrame(thin);  // nothing inside to frame, nothing outside touched
}

TEST(DocumentPreviewTest, ThePreviewIsOneCdataOfABase64Gif) {
  Bitmap page(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      page.SetPixel(x, y, Color(255, static_cast<Gdiplus::BYTE>(x), static_cast<Gdiplus::BYTE>(y), 40));
  rapidxml::xml_document<> document;
  rapidxml::xml_node<>* root = document.allocate_node(rapidxml::node_element, "Document");
  document.append_node(root);
  // Has to be asserted before last_node(), which RapidXML allows only on a node that has children.
  ASSERT_TRUE(DocumentPreview::AppendGifPreview(root, page));
  const rapidxml::xml_node<>* preview = root->last_node();
  ASSERT_EQ(std::string(preview->name()), "Preview");
  ASSERT_NE(preview->first_node(), nullptr);
  EXPECT_EQ(preview->first_node()->type(), rapidxml::node_cdata);
  EXPECT_EQ(preview->first_node()->next_sibling(), nullptr);
  const std::unique_ptr<Bitmap> picture(ImageUtil::LoadBitmapFromString(preview->first_node()->value()));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetWidth(), 150u);
  EXPECT_EQ(picture->GetHeight(), 100u);
  Gdiplus::GUID format;
  picture->GetRawFormat(&format);
  EXPECT_EQ(format, Gdiplus::ImageFormatGIF);
}

TEST(DocumentPreviewTest, NothingIsAppendedOutsideADocumentOrForAnEmptyPicture) {
  Bitmap page(20, 10);
  // RapidXML nodes are allocated from their document's memory pool. A node attached to no document
  // has no pool to offer, so the call must refuse and leave the node without children.
  rapidxml::xml_node<> loose(rapidxml::node_element);
  EXPECT_FALSE(DocumentPreview::AppendGifPreview(&loose, page));
  EXPECT_EQ(loose.first_node(), nullptr);
  EXPECT_FALSE(DocumentPreview::AppendGifPreview(nullptr, page));
  Bitmap empty(0, 0);
  // The document itself is a valid parent, which leaves the 0 by 0 picture as the reason for the
  // refusal.
  rapidxml::xml_document<> document;
  EXPECT_FALSE(DocumentPreview::AppendGifPreview(&document, empty));
}

// The darkest pixel inside the frame of a preview.
Color DarkestInside(Bitmap& preview) {
  Color darkest(0xFFFFFFFF);
  // Three pixels are skipped at each side, which keeps the frame, one pixel in, out of the result:
  // at a width of 150, x runs from 3 to 146. A preview with a side of six pixels or fewer has
  // nothing left to examine and gives white.
  for (int y = 3; y + 3 < static_cast<int>(preview.GetHeight()); ++y)
    for (int x = 3; x + 3 < static_cast<int>(preview.GetWidth()); ++x) {
      Color color;
      preview.GetPixel(x, y, &color);
      if (color.GetR() + color.GetG() + color.GetB() < darkest.GetR() + darkest.GetG() + darkest.GetB())
        darkest = color;
    }
  return darkest;
}

// A page is eight times larger than its preview: a line one pixel wide or
// thinner must still show in the stored GIF and in the JPEG of packages.
TEST(DocumentPreviewTest, ThinLinesShowInThePreviews) {
  TestFolder folder;
  for (const float weight : {0.25f, 1.0f}) {
    DGDocument document;
    DGPage* page = document.AppendPage(L"One");
    auto* line = new DGLine;
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetLineSize(Gdiplus::PointF(10, 40), Gdiplus::PointF(400, 300));
    line->GetLineFormat().m_weight = weight;
    line->UpdateTransform();

    std::string text = document.PrintSingleFile(false);
    rapidxml::xml_document<> xml;
    ASSERT_TRUE(XmlParser::LoadBuffer(text.data(), text.size(), &xml, 0));
    const std::unique_ptr<Bitmap> gif(
        ImageUtil::LoadBitmapFromString(xml.first_node("Document")->first_node("Preview")->first_node()->value()));
    ASSERT_NE(gif, nullptr);
    // Some pixel's green must be below 0x90, which is 144 of 255; a line blended almost entirely
    // into a white background would stay above that.
    EXPECT_LT(DarkestInside(*gif).GetG(), 0x90) << "GIF, weight " << weight;

    const std::filesystem::path jpegPath = folder.Path() / "thumbnail.jpeg";
    document.SavePPTPreviewImg(jpegPath.wstring());
    Bitmap jpeg(jpegPath.wstring().c_str());
    // GDI+ reports a file it cannot load through the status, not by an exception, so this comes
    // before any pixel is read. The bitmap is gone by the end of each pass, before the next weight
    // writes to the same path.
    ASSERT_EQ(jpeg.GetLastStatus(), Gdiplus::Ok);
    EXPECT_LT(DarkestInside(jpeg).GetG(), 0x90) << "JPEG, weight " << weight;
  }
}

}  // namespace
