/*
 * Draws a framed text sample per theme-font scheme. Each cell builds its font from the scheme's
 * text format for row 0, worked out with the document's colour scheme, but paints the letters in
 * fixed black. Names are appended to the two lists without clearing them.
 */
#include "model/render/gallery/ThemeFontStrip.h"

#include "model/render/TextFormat.h"
#include "model/render/ThemeTexts.h"
#include "model/render/gallery/GalleryText.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace gallery {
namespace {

constexpr Gdiplus::ARGB kOuterFrame = 0xFF616C7F;
constexpr Gdiplus::ARGB kInnerFrame = 0xFF9FC8D6;
constexpr wchar_t kFontSample[] = L"Aa";

void DrawFontCell(Gdiplus::Graphics& g, const ThemeText& scheme, const ThemeColor* documentColors, float x) {
  const Gdiplus::Pen outer{Gdiplus::Color(kOuterFrame)};
  const Gdiplus::Pen inner{Gdiplus::Color(kInnerFrame)};
  g.DrawRectangle(&outer, x, 1.0f, 40.0f, 42.0f);
  g.DrawRectangle(&inner, x + 2, 3.0f, 36.0f, 38.0f);
  TextFormat format;
  if (documentColors) scheme.ApplyTextFmt(format, *documentColors, 0);
  const auto font = FontOf(format, UnscaledPoints(format.m_font.lfHeight), Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush black{Gdiplus::Color(0xFF000000)};
  const Gdiplus::StringFormat near;
  // The layout box runs from x + 3 to x + 33 and from 18 to 39, which keeps it inside the inner
  // frame.
  g.DrawString(kFontSample, 2, font.get(), Gdiplus::RectF(x + 3, 18, 30, 21), &near, &black);
}

}  // namespace

// The built-in list comes before the custom one here, the reverse of CreateThemeColorGalleryImage.
// Both have the same type, so swapped arguments still compile.
Strip CreateThemeTextGalleryImage(const ThemeTexts& schemes, const ThemeColor* documentColors, Captions& builtIn,
                                  Captions& custom) {
  if (schemes.GetCount() < 1) return nullptr;
  Strip strip = NewStrip(schemes.GetCount(), kThemeFontCellWidth, kThemeFontCellHeight);
  const auto g = StripGraphics(strip);
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  for (int i = 0; i < schemes.GetCount(); ++i) {
    const ThemeText& scheme = *schemes.GetThemeTxtAt(i);
    DrawFontCell(*g, scheme, documentColors, static_cast<float>(kThemeFontCellWidth * i));
    (scheme.IsPreDefine() ? builtIn : custom).push_back(scheme.GetName());
  }
  return strip;
}

}  // namespace gallery
