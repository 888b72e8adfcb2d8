/*
 * Draws each watermark text into two neighbouring framed cells, first straight and then turned.
 * The cells share one font, brush and centred format; the turn comes from the graphics transform,
 * which is saved and restored around each turned cell.
 */
#include "model/render/gallery/WatermarkStrip.h"

#include "model/render/gallery/GalleryText.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace gallery {
namespace {

constexpr Gdiplus::ARGB kWatermarkGrey = 0x80808080;
constexpr int kWatermarkPoints = 12;
// GDI+ counts angles clockwise on the screen, so the text climbs from lower left to upper right.
constexpr float kWatermarkTurn = -45;

}  // namespace

Strip CreateWatermarkGalleryImage(const std::array<std::wstring, kWatermarkTexts>& texts) {
  Strip strip = NewStrip(2 * kWatermarkTexts, kWatermarkCellWidth, kWatermarkCellHeight);
  const auto g = StripGraphics(strip);
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  const Gdiplus::Font font(L"Times New Roman", UnscaledPoints(kWatermarkPoints), Gdiplus::FontStyleRegular,
                           Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush grey{Gdiplus::Color(kWatermarkGrey)};
  const Gdiplus::StringFormat centred = CentredText();
  for (int cell = 0; cell < 2 * kWatermarkTexts; ++cell) {
    const Gdiplus::RectF box(static_cast<float>(kWatermarkCellWidth * cell + 3), 3, 114, 144);
    DrawGreyFrame(*g, box.X, box.Y, box.Width, box.Height);
    // Even cells are straight and odd ones turned: cells 6 and 7 both show text 3.
    const std::wstring& text = texts[static_cast<size_t>(cell / 2)];
    if (cell % 2 == 0) {
      g->DrawString(text.c_str(), static_cast<int>(text.size()), &font, box, &centred, &grey);
      continue;
    }
    // Turned about the point (60, 75) into the box: the box is drawn
    // where it lies from that point.
    const Gdiplus::GraphicsState saved = g->Save();
    // GDI+ by default applies the newest transform to the points first, so they are rotated and
    // then moved. In the other order the offset itself would be turned and the text would leave
    // its cell.
    g->TranslateTransform(box.X + 60, box.Y + 75);
    g->RotateTransform(kWatermarkTurn);
    const Gdiplus::RectF turned(-60, -75, box.Width, box.Height);
    g->DrawString(text.c_str(), static_cast<int>(text.size()), &font, turned, &centred, &grey);
    // Without this the next cells would be drawn on the turned and shifted axes.
    g->Restore(saved);
  }
  return strip;
}

}  // namespace gallery
