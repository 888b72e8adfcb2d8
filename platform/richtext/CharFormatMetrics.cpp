#include "platform/richtext/CharFormatMetrics.h"

#include <pango/pango.h>

#include <cmath>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextEnums.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

int RichText::AverageCharWidth(const CHARFORMAT2W& format, int dpi) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int style = Gdiplus::FontStyleRegular;
  if (format.dwEffects & CFE_BOLD) style |= Gdiplus::FontStyleBold;
  if (format.dwEffects & CFE_ITALIC) style |= Gdiplus::FontStyleItalic;
  const Gdiplus::PangoLayoutPtr layout(pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true)));
  const Gdiplus::FontDescriptionPtr description(
      Gdiplus::NewFontDescription(format.szFaceName, style, format.yHeight * dpi / 1440.0));
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), kLetters, -1);
  int width = 0;
  pango_layout_get_pixel_size(layout.get(), &width, nullptr);
  return static_cast<int>(std::lround(static_cast<double>(width) / (sizeof kLetters - 1)));
}
