/*
 * Measures and draws chart texts through GDI+. Both functions pass the text's length, so neither
 * relies on a terminator to find its end.
 */
#include "model/chart/ChartText.h"

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace chart_text {

Gdiplus::SizeF Measure(Gdiplus::Graphics& g, const std::wstring& text, const Gdiplus::Font& font,
                       Gdiplus::SizeF layout) {
  Gdiplus::RectF box;
  // The null format means GDI+'s default one; the layout box starts at the origin because only the
  // resulting size is returned.
  g.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, Gdiplus::RectF(0, 0, layout.Width, layout.Height),
                  nullptr, &box);
  return Gdiplus::SizeF(box.Width, box.Height);
}

void DrawCentred(Gdiplus::Graphics& g, const std::wstring& text, const Gdiplus::Font& font, const Gdiplus::RectF& box,
                 uint32_t colour) {
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  // Line alignment is the vertical one, so both settings are needed to centre the text in the box.
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
  g.DrawString(text.c_str(), static_cast<int>(text.size()), &font, box, &format, &brush);
}

}  // namespace chart_text
