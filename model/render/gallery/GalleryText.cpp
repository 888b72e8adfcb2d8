/*
 * Builds the GDI+ fonts and string format for text in gallery cells, and converts point sizes for
 * the screen's resolution.
 */
#include "model/render/gallery/GalleryText.h"

#include "model/document/support/CDPI.h"
#include "model/render/TextFormat.h"

namespace gallery {
namespace {

constexpr int kBoldWeight = 700;

}  // namespace

std::unique_ptr<Gdiplus::Font> FontOf(const TextFormat& format, float size, Gdiplus::Unit unit) {
  int style = Gdiplus::FontStyleRegular;
  // Only a weight of exactly 700 counts as bold; 600 or 800 gives a regular face.
  if (format.m_font.lfWeight == kBoldWeight) style |= Gdiplus::FontStyleBold;
  if (format.m_font.lfItalic) style |= Gdiplus::FontStyleItalic;
  if (format.m_font.lfUnderline) style |= Gdiplus::FontStyleUnderline;
  if (format.m_font.lfStrikeOut) style |= Gdiplus::FontStyleStrikeout;
  return std::make_unique<Gdiplus::Font>(format.GetFaceName().c_str(), size, style, unit);
}

Gdiplus::StringFormat CentredText() {
  Gdiplus::StringFormat centred;
  // Alignment centres the text across the box's width, line alignment down its height.
  centred.SetAlignment(Gdiplus::StringAlignmentCenter);
  centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  return centred;
}

float UnscaledPoints(int points) { return static_cast<float>(CDPI().UnscaleY(points)); }

}  // namespace gallery
