// Drawing a page: the area around it with the page's shadow, the page
// colour, grid, background layer, page breaks, watermark, the other
// layers and the page number.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/core/ForEachChildItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/render/DGView.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/drawing/TextureBrush.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The page's shadow: bands this wide, from transparent to this grey.
constexpr float kShadowWidth = 8;
// Both ends share one grey and differ only in alpha, so the gradient changes in opacity and not in
// hue.
constexpr Gdiplus::ARGB kShadowClear = 0x00A1A1A1;
constexpr Gdiplus::ARGB kShadowDark = 0xB4A1A1A1;
// Break lines closer than this many pixels would only blacken the page.
constexpr float kMinBreakSpacing = 2;
// The page number's box: inset from the sides, and its height.
constexpr float kNumberInset = 50;
constexpr float kNumberHeight = 30;
constexpr float kNumberPoints = 10;
constexpr float kScreenDpi = 96;
constexpr float kDefaultPrinterDpi = 300;

bool HasArea(float width, float height) {
  // A NaN fails the comparisons and infinity fails isfinite, so neither reaches a GDI+ call.
  return width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height);
}

void SetDrawingQuality(Graphics& g) {
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  g.SetSmoothingMode(GetGlobalConfig().AntiAlias ? Gdiplus::SmoothingModeHighQuality : Gdiplus::SmoothingModeHighSpeed);
}

// One band of the page's shadow: a four-sided path under a linear gradient
// that is dark at the page's edge.
void FillBand(Graphics& g, const PointF (&corners)[4], const RectF& gradient, float angle, bool darkFirst) {
  Gdiplus::GraphicsPath band;
  band.AddPolygon(corners, 4);
  const Color clear(kShadowClear);
  const Color dark(kShadowDark);
  const Gdiplus::LinearGradientBrush brush(gradient, darkFirst ? dark : clear, darkFirst ? clear : dark, angle, false);
  g.FillPath(&brush, &band);
}

void DrawPageShadow(Graphics& g, float w, float h) {
  const float d = kShadowWidth;
  // The gradient is one unit longer than the band. A linear gradient brush repeats beyond its
  // rectangle, so without the spare unit a dark line could show at the band's outer edge.
  const float g9 = d + 1;
  // The bands are trapezoids that meet along the corner diagonals, so they do not overlap and
  // darken the corners. Left and top bands end at the page, so dark comes last there; right and
  // bottom bands start at it.
  FillBand(g, {{-d, -d}, {0, 0}, {0, h}, {-d, h + d}}, RectF(-g9, 0, g9, h), 0, false);
  FillBand(g, {{w, 0}, {w + d, -d}, {w + d, h + d}, {w, h}}, RectF(w, 0, g9, h), 0, true);
  FillBand(g, {{0, 0}, {-d, -d}, {w + d, -d}, {w, 0}}, RectF(0, -g9, w, g9), 90, false);
  FillBand(g, {{0, h}, {w, h}, {w + d, h + d}, {-d, h + d}}, RectF(0, h, w, g9), 90, true);
}

// The multiples i x spacing, for i from 1 to count - 1, that lie within
// [from, to]: only the visible lines are visited, whatever the count.
template <class Each>
void ForEachBreak(float spacing, int count, float from, float to, Each each) {
  // The negated comparison also turns away a NaN spacing. A count below 2 has no inner line.
  if (!(spacing >= kMinBreakSpacing) || !std::isfinite(spacing) || count < 2) return;
  // With spacing 100, count 5 and a visible range of 150 to 420, first is 2 and last is 4, giving
  // lines at 200, 300 and 400.
  const double first = std::max(1.0, std::ceil(double(from) / spacing));
  const double last = std::min(static_cast<double>(count - 1), std::floor(double(to) / spacing));
  for (double i = first; i <= last; ++i) each(static_cast<float>(i * spacing));
}

}  // namespace

// Paints from back to front, so the order of the steps decides what covers what. Zoom and draw
// scale are applied to the page and break sizes here, while the items get only the flags.
void DGPage::Draw(Graphics& g, unsigned flags) {
  DGView* view = GetView();
  if (!m_document || !view) return;
  const float s = GetDZFactor();
  float w = GetWidth();
  float h = GetHeight();
  float bw = GetPageBreakWidth();
  float bh = GetPageBreakHeight();
  if (!(flags & DrawFlags::kNoZoom)) {
    w *= s;
    h *= s;
    bw *= s;
    bh *= s;
  }
  if (flags & DrawFlags::kWithScale) {
    w *= m_drawScaleX;
    bw *= m_drawScaleX;
    h *= m_drawScaleY;
    bh *= m_drawScaleY;
  }
  // Draws the children alone, onto whatever is already there: no clearing, page colour, grid,
  // watermark or page number.
  if (flags & DrawFlags::kItemsOnly) {
    SetDrawingQuality(g);
    ForEachChildItem(*this, [&](DGItem& child) { child.Draw(g, flags); });
    return;
  }
  const bool page = HasArea(w, h);
  if (!(flags & DrawFlags::kNoSurround)) {
    g.Clear(Color(m_marginColor));
    if (page) DrawPageShadow(g, w, h);
  }
  if (page) {
    // Clear respects the clip, so only the page rectangle takes the page colour and the surround
    // with its shadow survives.
    g.SetClip(RectF(0, 0, w, h));
    if (view->GetPreFormat() == DGView::kPreviewPageColor) {
      g.Clear(Color(view->GetPrePageColor()));
      // MakeGridTile fills the tile with m_backColor, so the member holds the preview colour just
      // for this call and the page's own colour is put back at once.
      const unsigned own = m_backColor;
      m_backColor = view->GetPrePageColor();
      CalGridRealPixelSpace();
      m_backColor = own;
    } else {
      g.Clear(Color(m_backColor));
    }
    g.ResetClip();
  }
  // The configured flags join only now, so the tests above saw the caller's flags alone, while the
  // layers below receive the combined set.
  if (flags & DrawFlags::kScreen) flags |= GetDocConfig().GetDrawFlags();
  if (((flags & DrawFlags::kScreen) && GetDocConfig().ShowGrid) || !(flags & DrawFlags::kNoGrid)) DrawGrid(g, flags);
  SetDrawingQuality(g);
  // Only the first child can count as the background layer. It is drawn ahead of the page breaks
  // and watermark, and skipped in the later walk so that it is not drawn twice.
  DGLayer* background = GetFirstChild() ? GetFirstChild()->ObjToLayer() : nullptr;
  if (background && !background->IsBackground()) background = nullptr;
  if (background) background->Draw(g, flags);
  if (!(flags & DrawFlags::kNoPageBreaks)) DrawPageBreaks(g, w, h, bw, bh);
  // While the background layer is the active one, the watermark and the other layers are left out.
  if (!m_activeLayer || !m_activeLayer->IsBackground()) {
    DGWatermark& preview = view->GetPreviewWatermark();
    if (view->GetPreFormat() == DGView::kPreviewWatermark) {
      preview.SetOwner(m_document);
      preview.Draw(g, flags);
    } else {
      m_document->GetWatermark().Draw(g, flags);
    }
    ForEachChildItem(*this, [&](DGItem& child) {
      if (&child != background) child.Draw(g, flags);
    });
  }
  DrawPageNumber(g, flags);
}

void DGPage::DrawPageBreaks(Graphics& g, float w, float h, float bw, float bh) {
  // The clip bounds limit the loop to lines that can be seen. The break range spans whole sheets,
  // so n sheets across give n - 1 inner lines.
  RectF visible;
  g.GetVisibleClipBounds(&visible);
  Gdiplus::Pen pen(Color(0xFF000000), 1);
  const Gdiplus::REAL dashes[] = {5, 1};
  pen.SetDashPattern(dashes, 2);
  ForEachBreak(bw, m_breakRight - m_breakLeft, visible.X, visible.GetRight(),
               [&](float x) { g.DrawLine(&pen, x, 0.0f, x, h); });
  ForEachBreak(bh, m_breakBottom - m_breakTop, visible.Y, visible.GetBottom(),
               [&](float y) { g.DrawLine(&pen, 0.0f, y, w, y); });
}

void DGPage::DrawPageNumber(Graphics& g, unsigned flags) {
  if (m_document->GetPageNumberStyle() == 0) return;
  float f = 1;
  // A font in points grows in pixels with the device's resolution, and this factor cancels that.
  // At 600 dpi it is 0.16, so 10 points become 1.6, about 13.3 pixels, the same as 10 points at 96
  // dpi.
  if (flags & DrawFlags::kPrinting) f = kScreenDpi / (g.GetDpiX() > 0 ? g.GetDpiX() : kDefaultPrinterDpi);
  // Drawing at 100 % keeps the number at its page-unit size, as the page.
  float r = (flags & DrawFlags::kNoZoom) ? 1.0f : GetDZFactor();
  if (flags & DrawFlags::kWithScale) r *= m_drawScaleX;
  const float size = r * kNumberPoints * f;
  // For a page of 800 by 1000 and r = 0.5 the box starts at 25, 485 and measures 350 by 15. A page
  // no wider than both insets together gets no number.
  const RectF box(kNumberInset * r, (GetHeight() - kNumberHeight) * r, (GetWidth() - 2 * kNumberInset) * r,
                  kNumberHeight * r);
  if (!(size > 0) || !std::isfinite(size) || !HasArea(box.Width, box.Height)) return;
  const std::wstring text = m_document->GetPageNumberStr(this);
  const Gdiplus::Font font(L"Arial", size, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  Gdiplus::StringFormat format;
  const int position = m_document->GetPageNumberPos();
  format.SetAlignment(position == 1   ? Gdiplus::StringAlignmentNear
                      : position == 2 ? Gdiplus::StringAlignmentCenter
                                      : Gdiplus::StringAlignmentFar);
  format.SetLineAlignment(Gdiplus::StringAlignmentNear);
  const Gdiplus::SolidBrush black(Color(0xFF000000));
  // The hint is saved and put back, so the number's text rendering does not carry over to later
  // drawing on the same Graphics.
  const Gdiplus::TextRenderingHint hint = g.GetTextRenderingHint();
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  g.DrawString(text.c_str(), static_cast<Gdiplus::INT>(text.size()), &font, box, &format, &black);
  g.SetTextRenderingHint(hint);
}

void DGPage::DrawGrid(Graphics& g, unsigned flags) {
  // MakeGridTile leaves no tile when the side is below 1, not finite or too large; the page then
  // has no grid or grid outline.
  if (!m_gridTile) return;
  const float scale = (flags & DrawFlags::kNoZoom) ? 1.0f : GetDZFactor();
  const RectF area = InflateRectbyPageMargin(RectF(0, 0, GetWidth() * scale, GetHeight() * scale), scale);
  if (!HasArea(area.Width, area.Height)) return;
  // The tile's picture has whole pixels; stretched to the exact side, the
  // grid lines stay on the page's lengths across the whole page.
  Gdiplus::TextureBrush tile(m_gridTile.get());
  const auto pixels = static_cast<float>(m_gridTile->GetWidth());
  // A side of 37.6 gives a picture of 38 pixels, shrunk here by 37.6 / 38. Unscaled, the grid
  // would be 8 pixels off after 20 squares.
  if (pixels > 0 && m_gridTileSide != pixels) tile.ScaleTransform(m_gridTileSide / pixels, m_gridTileSide / pixels);
  g.FillRectangle(&tile, area);
  const Gdiplus::Pen outline(Color(m_gridColor), 1);
  // The fill can stop partway through a tile, so the outline closes the right and bottom edges.
  g.DrawRectangle(&outline, area);
}

void DGPage::DrawCPoints(Graphics& g, RectF area) {
  ForEachChildItem(*this, [&](DGItem& child) {
    if (DGLayer* layer = child.ObjToLayer(); layer && !layer->IsSelFlag(kSelHiddenWhileChanged))
      layer->DrawCPoints(g, area);
  });
}
