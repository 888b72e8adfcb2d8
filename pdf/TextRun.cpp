#include "pdf/TextRun.h"

#include <pango/pangocairo.h>

#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextEnums.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

namespace {

// Sizes beyond this are no text anyone reads; pango is not asked for them.
constexpr double kLargestSize = 100000;

bool IsIdeograph(wchar_t c) { return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D); }

}  // namespace

std::wstring TextRun::FaceFor(const std::wstring& face, const std::wstring& text) {
  if (face != L"Arial" && face != L"System") return face;
  for (const wchar_t c : text)
    if (IsIdeograph(c)) return L"宋体";
  return face;
}

TextRun::TextRun(const std::wstring& face, bool bold, bool italic, double size, const std::string& text)
    : m_layout(pango_layout_new(Gdiplus::TextLayoutCache::Context(false, true))) {
  const int style = (bold ? Gdiplus::FontStyleBold : 0) | (italic ? Gdiplus::FontStyleItalic : 0);
  const Gdiplus::FontDescriptionPtr font =
      Gdiplus::NewFontDescription(face, style, size > 0 && size < kLargestSize ? size : 1);
  pango_layout_set_font_description(m_layout.get(), font.get());
  pango_layout_set_single_paragraph_mode(m_layout.get(), TRUE);
  pango_layout_set_text(m_layout.get(), text.data(), static_cast<int>(text.size()));
  PangoRectangle logical;
  pango_layout_get_extents(m_layout.get(), nullptr, &logical);
  m_width = Gdiplus::FromPango(logical.width);
  m_height = Gdiplus::FromPango(logical.height);
  m_ascent = Gdiplus::FromPango(pango_layout_get_baseline(m_layout.get()));
}

bool TextRun::ShowsEveryCharacter() const { return pango_layout_get_unknown_glyphs_count(m_layout.get()) == 0; }

void TextRun::Show(cairo_t* cr, double x, double y, double factor) const {
  cairo_save(cr);
  cairo_translate(cr, x, y + m_ascent);
  cairo_scale(cr, factor, factor);
  cairo_move_to(cr, 0, -m_ascent);
  pango_cairo_show_layout(cr, m_layout.get());
  cairo_restore(cr);
}
