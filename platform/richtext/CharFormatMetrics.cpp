/*
 * Lays out the Latin letters as one line in Pango and takes their rounded mean advance as the
 * width. AverageCharWidth looks in a map shared by all threads first and measures only for a key
 * not yet in it. Key and measurement both take boldness and slant from FontStyleOf, so they agree
 * on what counts as another font.
 */
#include "platform/richtext/CharFormatMetrics.h"

#include <pango/pango.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextEnums.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

namespace {

int FontStyleOf(const CHARFORMAT2W& format) {
  int style = Gdiplus::FontStyleRegular;
  if (format.dwEffects & CFE_BOLD) style |= Gdiplus::FontStyleBold;
  if (format.dwEffects & CFE_ITALIC) style |= Gdiplus::FontStyleItalic;
  return style;
}

// Face, size in twips, font style and DPI: what the width depends on.
using WidthKey = std::tuple<std::wstring, int32_t, int, int>;

}  // namespace

int RichText::MeasuredAverageCharWidth(const CHARFORMAT2W& format, int dpi) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const Gdiplus::PangoLayoutPtr layout(pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true)));
  // Twips become pixels as height x DPI / 1440: 200 twips at 96 DPI give 13.33.
  const Gdiplus::FontDescriptionPtr description(
      Gdiplus::NewFontDescription(format.szFaceName, FontStyleOf(format), format.yHeight * dpi / 1440.0));
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), kLetters, -1);
  int width = 0;
  pango_layout_get_pixel_size(layout.get(), &width, nullptr);
  // The array's size counts the terminating zero: 390 pixels over 52 letters are 7.5, rounded to
  // 8.
  return static_cast<int>(std::lround(static_cast<double>(width) / (sizeof kLetters - 1)));
}

int RichText::AverageCharWidth(const CHARFORMAT2W& format, int dpi) {
  static std::mutex guard;
  static std::map<WidthKey, int> widths;
  const WidthKey key{format.szFaceName, format.yHeight, FontStyleOf(format), dpi};
  // Held while measuring too, so two threads never measure one new key twice.
  const std::lock_guard<std::mutex> lock(guard);
  const auto found = widths.find(key);
  if (found != widths.end()) return found->second;
  const int width = MeasuredAverageCharWidth(format, dpi);
  widths.emplace(key, width);
  return width;
}
