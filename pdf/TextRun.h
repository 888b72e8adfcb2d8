#pragma once
// One run of text in one face, size, weight and slant, laid out by pango
// with the fonts, aliases and fallback the page drawing uses, and drawn on
// a cairo context as text (a PDF keeps it searchable).
#include <cairo.h>

#include <string>

#include "platform/gdiplus/CHandles.h"

class TextRun {
 public:
  // size is the em size in user units.
  TextRun(const std::wstring& face, bool bold, bool italic, double size, const std::string& text);

  // The face for a run: "Arial" and "System" runs holding an ideograph
  // take the Chinese face "宋体", which the font aliases map to an
  // installed CJK font; other faces and runs stay as they are.
  static std::wstring FaceFor(const std::wstring& face, const std::wstring& text);

  double Width() const { return m_width; }
  double Ascent() const { return m_ascent; }
  double Descent() const { return m_height - m_ascent; }
  double Height() const { return m_height; }
  // False when some character has no glyph in the face or in any font
  // that fallback could take: it shows as a box.
  bool ShowsEveryCharacter() const;

  // Draws the run with its line's top at (x, y), scaled by factor about
  // its baseline start.
  void Show(cairo_t* cr, double x, double y, double factor = 1.0) const;
  // Draws the run with its baseline at y.
  void ShowAtBaseline(cairo_t* cr, double x, double y) const { Show(cr, x, y - m_ascent); }

 private:
  Gdiplus::PangoLayoutPtr m_layout;
  double m_width = 0;
  double m_ascent = 0;
  double m_height = 0;
};
