/*
 * Draws small previews of whole themes, either one cell for the current theme or a strip of the
 * library themes of one kind. CreateThemeGalleryImage picks the themes and numbers their cells;
 * DrawThemeEffectPreview turns the number into an x offset from which all parts of the cell are
 * placed. Names are appended in cell order to a list that is not emptied first.
 */
#include "model/render/gallery/ThemeStrip.h"

#include <array>

#include "model/render/ShapeFormat.h"
#include "model/render/Theme.h"
#include "model/render/Themes.h"
#include "model/render/gallery/RoundRectPath.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace gallery {
namespace {

// The effect rows and the colour column the preview shapes take.
constexpr int kPreviewShapeRow = 3;
constexpr int kPreviewColorColumn = 4;
// Rows of Accent1 to Accent5 in a colour scheme.
constexpr int kFirstAccentRow = 5;
constexpr std::array<float, 5> kAccentTops{5, 13, 21, 29, 37};

// The colour step works on the format that the effect step filled, so the order matters.
ShapeFormat EffectRowInColumn(const Theme& theme, int row) {
  ShapeFormat format;
  theme.GetThemeEffect().GetShapeFmt(format, row);
  theme.GetThemeColor().ShapeFmtColorCol(format, kPreviewColorColumn);
  return format;
}

// Accent i takes colour row 5 + i, so the fifth comes from row 9. The tops are 8 pixels apart and
// the swatches 6 high, which leaves gaps of 2 and ends the column at 43.
void DrawAccentSwatches(const Theme& theme, float x0, Gdiplus::Graphics& g) {
  for (size_t i = 0; i < kAccentTops.size(); ++i) {
    const Gdiplus::SolidBrush brush(
        theme.GetThemeColor().GetColorByPos(kFirstAccentRow + static_cast<int>(i), 0).ToColor());
    g.FillRectangle(&brush, x0 + 45, kAccentTops[i], 12.0f, 6.0f);
    DrawGreyFrame(g, x0 + 45, kAccentTops[i], 12, 6);
  }
}

void DrawPreviewConnector(const Theme& theme, float x0, Gdiplus::Graphics& g) {
  const ShapeFormat connector = EffectRowInColumn(theme, ThemeEffect::kConnectorRow);
  // The elbow starts at y = 24, the bottom edge of the rounded shape, and ends at x0 + 38, short
  // of the swatches at x0 + 45.
  const std::array<Gdiplus::PointF, 3> points{{{x0 + 16, 24}, {x0 + 16, 40}, {x0 + 38, 40}}};
  if (const auto pen = connector.m_line.GetPen(kThemeCellWidth, kThemeCellHeight, nullptr, 1.0f))
    g.DrawLines(pen.get(), points.data(), static_cast<int>(points.size()));
}

}  // namespace

void DrawThemeEffectPreview(const Theme& theme, int cell, Gdiplus::Graphics& g) {
  const int x0 = kThemeCellWidth * cell;
  const float x = static_cast<float>(x0);
  DrawGreyFrame(g, x, 1, 62, 46);
  const auto shape = CreateRoundRectPath(x0 + 4, 4, x0 + 32, 24);
  DrawFormattedPath(g, *shape, EffectRowInColumn(theme, kPreviewShapeRow), {28, 20, x + 4, 4}, {28, 20});
  DrawAccentSwatches(theme, x, g);
  DrawPreviewConnector(theme, x, g);
}

Strip CreateThemeGalleryImage(const Themes& library, ThemeGalleryKind kind, const Theme* current,
                              const std::wstring& currentCaption, Captions& names) {
  if (kind == ThemeGalleryKind::kCurrent) {
    const Theme* theme = current ? current : library.GetThemeAt(0);
    // Made before the theme is tested, so this kind gives a one-cell strip even with nothing to
    // draw.
    Strip strip = NewStrip(1, kThemeCellWidth, kThemeCellHeight);
    if (theme) {
      DrawThemeEffectPreview(*theme, 0, *StripGraphics(strip));
      names.push_back(currentCaption);
    }
    return strip;
  }
  const bool builtIn = kind == ThemeGalleryKind::kBuiltIn;
  // Gathered first because the strip needs its cell count when it is made. Cells count only the
  // matching themes: if themes 0 and 2 alone are built in, theme 2 gets cell 1.
  std::vector<const Theme*> shown;
  for (int i = 0; i < library.GetCount(); ++i)
    if (library.GetThemeAt(i)->IsPreDefine() == builtIn) shown.push_back(library.GetThemeAt(i));
  if (shown.empty()) return nullptr;
  Strip strip = NewStrip(static_cast<int>(shown.size()), kThemeCellWidth, kThemeCellHeight);
  const auto g = StripGraphics(strip);
  for (size_t i = 0; i < shown.size(); ++i) {
    DrawThemeEffectPreview(*shown[i], static_cast<int>(i), *g);
    names.push_back(shown[i]->GetName());
  }
  return strip;
}

}  // namespace gallery
