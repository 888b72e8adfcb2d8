/*
 * Draws a theme's quick styles in a row, with the style number doubling as the cell number: 0 to
 * 41 are shapes with sample text, 42 to 48 connector lines. Both kinds take their shape format
 * through StyleFormat, so a line paint given by the caller reaches them all.
 */
#include "model/render/gallery/QuickStyleStrip.h"

#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/render/Theme.h"
#include "model/render/gallery/GalleryText.h"
#include "model/render/gallery/RoundRectPath.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace gallery {
namespace {

ShapeFormat StyleFormat(const Theme& theme, int style, const Paint* line) {
  ShapeFormat format;
  theme.GetQuickShapeFormat(format, style);
  // Replaces the line's paint alone; the other line settings stay as the theme gave them.
  if (line) format.m_line.m_paint = *line;
  return format;
}

void DrawShapeStyle(Gdiplus::Graphics& g, const Theme& theme, int style, const std::wstring& sample,
                    const Paint* line) {
  const int x0 = kQuickStyleCell * style;
  const float x = static_cast<float>(x0);
  const ShapeFormat format = StyleFormat(theme, style, line);
  // The shape keeps 2 pixels from the cell's left and top: style 3 runs from x 122 to 157. The
  // brush box is shifted to match.
  const auto shape = CreateRoundRectPath(x0 + 2, 2, x0 + 37, 37);
  DrawFormattedPath(g, *shape, format, {35, 35, x + 2, 2}, {kQuickStyleCell, kQuickStyleCell});

  TextFormat text;
  theme.GetQuickTextFormat(text, style);
  const auto font = FontOf(text, static_cast<float>(text.m_font.lfHeight), Gdiplus::UnitPixel);
  const Gdiplus::SolidBrush brush(text.m_color.ToColor());
  const Gdiplus::StringFormat centred = CentredText();
  // The text box is wider than the cell but shares its middle, x + 20, so a sample gets 60 pixels
  // before it has to wrap.
  g.DrawString(sample.c_str(), static_cast<int>(sample.size()), font.get(), Gdiplus::RectF(x - 10, 0, 60, 40), &centred,
               &brush);
}

void DrawConnectorStyle(Gdiplus::Graphics& g, const Theme& theme, int style, const Paint* line) {
  const float x0 = static_cast<float>(kQuickStyleCell * style);
  const ShapeFormat format = StyleFormat(theme, style, line);
  // The pen's box starts 2 pixels into the cell, like the shapes' brush box. Style 42 draws its
  // line from x 1684 to 1714.
  const Gdiplus::Matrix shift(1, 0, 0, 1, x0 + 2, 2);
  if (const auto pen = format.m_line.GetPen(35, 35, &shift, 1.0f)) g.DrawLine(pen.get(), x0 + 4, 16.0f, x0 + 34, 16.0f);
}

}  // namespace

Strip CreateQuickStyleGalleryImage(const Theme& theme, const std::wstring& sample, const Paint* line) {
  Strip strip = NewStrip(kQuickStyleCells, kQuickStyleCell, kQuickStyleCell);
  const auto g = StripGraphics(strip);
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
  for (int style = 0; style < kQuickShapeStyles; ++style) DrawShapeStyle(*g, theme, style, sample, line);
  for (int style = kQuickShapeStyles; style < kQuickStyleCells; ++style) DrawConnectorStyle(*g, theme, style, line);
  return strip;
}

}  // namespace gallery
