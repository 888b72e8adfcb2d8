#include "model/document/DocumentPreview.h"

#include <algorithm>
#include <string>

#include "model/render/imaging/ImageUtil.h"

namespace DocumentPreview {

Gdiplus::Size ThumbnailSize(int width, int height) {
  // A very long, thin page would otherwise get a side of 0 pixels, which
  // gives no picture at all.
  if (width > height) return {kLongerSide, std::max(1, height * kLongerSide / width)};
  if (width < height) return {std::max(1, width * kLongerSide / height), kLongerSide};
  return {kLongerSide, kLongerSide};
}

void DrawFrame(Gdiplus::Bitmap& rendering) {
  const int width = static_cast<int>(rendering.GetWidth());
  const int height = static_cast<int>(rendering.GetHeight());
  for (int x = 1; x <= width - 2; ++x) {
    rendering.SetPixel(x, 1, kFrameColor);
    rendering.SetPixel(x, height - 2, kFrameColor);
  }
  for (int y = 1; y <= height - 2; ++y) {
    rendering.SetPixel(1, y, kFrameColor);
    rendering.SetPixel(width - 2, y, kFrameColor);
  }
}

std::unique_ptr<Gdiplus::Image> MakeThumbnail(Gdiplus::Bitmap& rendering) {
  if (rendering.GetWidth() == 0 || rendering.GetHeight() == 0) return nullptr;
  DrawFrame(rendering);
  const Gdiplus::Size size =
      ThumbnailSize(static_cast<int>(rendering.GetWidth()), static_cast<int>(rendering.GetHeight()));
  return std::unique_ptr<Gdiplus::Image>(
      rendering.GetThumbnailImage(static_cast<Gdiplus::UINT>(size.Width), static_cast<Gdiplus::UINT>(size.Height)));
}

bool AppendGifPreview(rapidxml::xml_node<>* node, Gdiplus::Bitmap& rendering) {
  rapidxml::xml_document<>* document = node ? node->document() : nullptr;
  if (!document) return false;
  const std::unique_ptr<Gdiplus::Image> thumbnail = MakeThumbnail(rendering);
  if (!thumbnail) return false;
  // The GIF encoder reduces the colours itself: the picture's own colours
  // while there are at most 256, else the 256-colour halftone palette.
  const std::string text = ImageUtil::SaveImageToString(thumbnail.get(), "image/gif");
  if (text.empty()) return false;
  rapidxml::xml_node<>* preview = document->allocate_node(rapidxml::node_element, "Preview");
  node->append_node(preview);
  preview->append_node(document->allocate_node(rapidxml::node_cdata, nullptr, document->allocate_string(text.c_str())));
  return true;
}

}  // namespace DocumentPreview
