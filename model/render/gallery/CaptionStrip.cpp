/*
 * Draws a row of framed captions into one bitmap, with a single font, brush and string format
 * serving the whole loop. The list's size fixes the strip's width, so an empty list returns before
 * a bitmap of zero width is asked for.
 */
#include "model/render/gallery/CaptionStrip.h"

#include "model/render/gallery/GalleryText.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace gallery {
namespace {

constexpr int kCaptionPoints = 8;
constexpr float kCaptionInset = 2;

}  // namespace

Strip CreateCaptionGalleryImage(const Captions& captions) {
  if (captions.empty()) return nullptr;
  Strip strip = NewStrip(static_cast<int>(captions.size()), kCaptionCellWidth, kCaptionCellHeight);
  const auto g = StripGraphics(strip);
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  const Gdiplus::Font font(L"Arial", UnscaledPoints(kCaptionPoints), Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush black{Gdiplus::Color(0xFF000000)};
  const Gdiplus::StringFormat centred = CentredText();
  for (size_t cell = 0; cell < captions.size(); ++cell) {
    // The inset comes off both sides: cell 1 gets x 98, y 2, width 92 and height 28. The frame and
    // the text share this box.
    const Gdiplus::RectF box(static_cast<float>(kCaptionCellWidth * static_cast<int>(cell)) + kCaptionInset,
                             kCaptionInset, kCaptionCellWidth - 2 * kCaptionInset,
                             kCaptionCellHeight - 2 * kCaptionInset);
    DrawGreyFrame(*g, box.X, box.Y, box.Width, box.Height);
    const std::wstring& text = captions[cell];
    g->DrawString(text.c_str(), static_cast<int>(text.size()), &font, box, &centred, &black);
  }
  return strip;
}

}  // namespace gallery
