#pragma once
// One run of text in one face, size, weight and slant, laid out by pango
// with the fonts, aliases and fallback the page drawing uses, and drawn on
// a cairo context as text (a PDF keeps it searchable).
//
// A run laid out is kept per thread with its glyphs, for the same text in
// the same font: an export draws every label of the document again, and
// the same words recur across labels and pages.
#include <cairo.h>

#include <memory>
#include <string>

class TextRun {
 public:
  // size is the em size in user units.
  TextRun(const std::wstring& face, bool bold, bool italic, double size, const std::string& text);

  // The face for a run: "Arial" and "System" runs holding an ideograph
  // take the Chinese face "宋体", which the font aliases map to an
  // installed CJK font; other faces and runs stay as they are.
  static std::wstring FaceFor(const std::wstring& face, const std::wstring& text);

  double Width() const;
  double Ascent() const;
  double Descent() const { return Height() - Ascent(); }
  double Height() const;
  // The box the run's ink and line cover, from its line's top left.
  struct Covered {
    double left, top, right, bottom;
  };
  Covered CoveredBox() const;
  // False when some character has no glyph in the face or in any font
  // that fallback could take: it shows as a box.
  bool ShowsEveryCharacter() const;

  // Draws the run with its line's top at (x, y), scaled by factor about
  // its baseline start.
  void Show(cairo_t* cr, double x, double y, double factor = 1.0) const;
  // Draws the run with its baseline at y.
  void ShowAtBaseline(cairo_t* cr, double x, double y) const { Show(cr, x, y - Ascent()); }

  // What a run laid out keeps: its measures and its glyphs.
  class Laid;

 private:
  // The run laid out, kept on this thread or laid out now.
  static std::shared_ptr<const Laid> Lay(const std::wstring& face, int style, double size, const std::string& text);

  std::shared_ptr<const Laid> m_laid;
};
