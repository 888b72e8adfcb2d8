// How the floating buttons, the open menu and the tip look over the view:
// buttons fade with their distance from the pointer, glyphs are laid out in
// pixels of the screen's DPI.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// An alpha of 45 out of 255 only tints, so the face or icon underneath still shows through.
constexpr Color kHoverFill(0x2D, 0x00, 0x00, 0xFF);
constexpr Color kDropFrame(0xFF, 0xFF, 0x00, 0x00);

// Lengths of 0 to 24 pixels at 96 DPI in pixels of the screen.
struct GlyphUnits {
  // Each length is rounded on its own to a whole pixel: n(7) at a factor of 1.25 is 8.75 and gives
  // 9.
  float operator()(int n) const { return static_cast<float>(std::lround(n * dpiFactor)); }
  float dpiFactor = 1;
};

float RoundAway(float value) { return std::round(value); }

// The button's rectangle in device pixels: its corner scaled and put on a
// whole pixel, so that its frame and glyph come out crisp, its size as
// stored.
RectF DeviceRect(const FloatButton& button, float scale) {
  // Only the corner follows the zoom: 10.3 at a scale of 1.5 is 15.45 and lands on 15, while a
  // width of 16 stays 16. Buttons thus keep their size on the screen at any zoom.
  return RectF(RoundAway(button.rect.X * scale), RoundAway(button.rect.Y * scale), button.rect.Width,
               button.rect.Height);
}

// The colour is written as 0xRRGGBB, and each cast keeps the lowest byte: 0x00AEEE splits into
// 0x00, 0xAE and 0xEE. The alpha must lie within 0 to 255, since 256 would wrap to 0.
Color WithAlpha(int alpha, unsigned rgb) {
  return Color(static_cast<Gdiplus::BYTE>(alpha), static_cast<Gdiplus::BYTE>(rgb >> 16),
               static_cast<Gdiplus::BYTE>(rgb >> 8), static_cast<Gdiplus::BYTE>(rgb));
}

void FillButtonFace(Gdiplus::Graphics& g, const RectF& rect, int alpha, bool ellipse) {
  // Both points share their X, so the shading runs from top to bottom. The two colours given here
  // are replaced by the four interpolation colours below.
  Gdiplus::LinearGradientBrush face(PointF(rect.X, rect.Y), PointF(rect.X, rect.GetBottom()),
                                    WithAlpha(alpha, 0xFFFFFF), WithAlpha(alpha, 0xAFAFAF));
  const std::array<Color, 4> colours{WithAlpha(alpha, 0xFFFFFF), WithAlpha(alpha, 0xECECEC), WithAlpha(alpha, 0xE2E2E2),
                                     WithAlpha(alpha, 0xAFAFAF)};
  // GDI+ requires the first stop to be 0 and the last 1, and the count passed on must match both
  // arrays.
  const std::array<float, 4> stops{0, 0.25f, 0.75f, 1};
  face.SetInterpolationColors(colours.data(), stops.data(), 4);
  if (ellipse)
    g.FillEllipse(&face, rect);
  else
    g.FillRectangle(&face, rect);
}

// A closed figure of glyph points relative to the button's corner.
void DrawFigure(Gdiplus::Graphics& g, const RectF& rect, std::initializer_list<PointF> points, Color fill,
                Color outline) {
  // The points are shifted to the button's corner in a copy. DrawPolygon closes the figure itself,
  // so the lists need not repeat their first point, and the outline comes after the fill so that
  // it is not covered.
  std::vector<PointF> placed;
  for (PointF p : points) placed.emplace_back(rect.X + p.X, rect.Y + p.Y);
  Gdiplus::SolidBrush brush(fill);
  Gdiplus::Pen pen(outline, 1);
  g.FillPolygon(&brush, placed.data(), static_cast<int>(placed.size()));
  g.DrawPolygon(&pen, placed.data(), static_cast<int>(placed.size()));
}

void DrawBox(Gdiplus::Graphics& g, const RectF& rect, RectF box, Color fill, Color outline) {
  // The box is a copy given relative to the button, so moving it here leaves the caller's value
  // alone.
  box.Offset(rect.X, rect.Y);
  Gdiplus::SolidBrush brush(fill);
  Gdiplus::Pen pen(outline, 1);
  g.FillRectangle(&brush, box);
  g.DrawRectangle(&pen, box);
}

// The colours all carry the button's alpha, so the glyph fades together with its face. Coordinates
// go through n and count from the button's corner.
void DrawGlyph(Gdiplus::Graphics& g, const FloatButton& button, const RectF& rect, int alpha, GlyphUnits n) {
  const Color blue = WithAlpha(alpha, 0x00AEEE);
  const Color blueLine = WithAlpha(alpha, 0x008DC2);
  const Color green = WithAlpha(alpha, 0x76FC10);
  const Color greenLine = WithAlpha(alpha, 0x46A001);
  const Color orange = WithAlpha(alpha, 0xFF8000);
  const Color orangeLine = WithAlpha(alpha, 0xC76400);
  switch (button.kind) {
    case eFloatHyperlink: {
      Gdiplus::Pen chain(WithAlpha(alpha, 0x0083B4), 1);
      g.DrawEllipse(&chain, rect.X + n(2), rect.Y + n(4), n(6), n(6));
      // The second ring is placed from the right edge and ends two units before it, mirroring the
      // first one.
      g.DrawEllipse(&chain, rect.X + rect.Width - n(8), rect.Y + n(4), n(6), n(6));
      break;
    }
    case eFloatDrilled:
      DrawFigure(g, rect,
                 {{n(2), n(7)}, {n(7), n(2)}, {n(12), n(7)}, {n(9), n(7)}, {n(9), n(12)}, {n(5), n(12)}, {n(5), n(7)}},
                 green, greenLine);
      break;
    case eFloatCollapsed:
      // The twelve corners of a plus sign, taken in order round its edge, with arms four units
      // thick.
      DrawFigure(g, rect,
                 {{n(2), n(5)},
                  {n(5), n(5)},
                  {n(5), n(2)},
                  {n(9), n(2)},
                  {n(9), n(5)},
                  {n(12), n(5)},
                  {n(12), n(9)},
                  {n(9), n(9)},
                  {n(9), n(12)},
                  {n(5), n(12)},
                  {n(5), n(9)},
                  {n(2), n(9)}},
                 green, greenLine);
      break;
    case eFloatActions:
      DrawBox(g, rect, RectF(n(3), n(4), n(8), n(2)), blue, blueLine);
      DrawBox(g, rect, RectF(n(3), n(8), n(8), n(2)), blue, blueLine);
      break;
    case eFloatCollapseDecoration:
      // The same bar as the crosspiece of the plus above: 2 to 12 across and 5 to 9 down.
      DrawBox(g, rect, RectF(n(2), n(5), n(10), n(4)), green, greenLine);
      break;
    case eFloatAddBeside:
      DrawBox(g, rect, RectF(n(3), n(4), n(4), n(8)), blue, blueLine);
      DrawBox(g, rect, RectF(n(9), n(4), n(4), n(8)), orange, orangeLine);
      break;
    case eFloatAddBelow:
    case eFloatAddSubTopic:
      DrawBox(g, rect, RectF(n(3), n(3), n(8), n(4)), blue, blueLine);
      DrawBox(g, rect, RectF(n(6), n(9), n(7), n(4)), orange, orangeLine);
      break;
    case eFloatArrowUp:
      // The arrows are centred on 8, whereas the plus, the minus and the drilled arrow are centred
      // on 7. A change of button size therefore needs new coordinates for the glyphs concerned.
      DrawFigure(g, rect, {{n(8), n(4)}, {n(3), n(11)}, {n(13), n(11)}}, blue, blueLine);
      break;
    case eFloatArrowDown:
      DrawFigure(g, rect, {{n(8), n(12)}, {n(3), n(5)}, {n(13), n(5)}}, blue, blueLine);
      break;
    case eFloatArrowLeft:
      DrawFigure(g, rect, {{n(4), n(8)}, {n(11), n(3)}, {n(11), n(13)}}, blue, blueLine);
      break;
    case eFloatArrowRight:
      DrawFigure(g, rect, {{n(12), n(8)}, {n(5), n(3)}, {n(5), n(13)}}, blue, blueLine);
      break;
    // Comments and attachments end up here when their icon could not be loaded: they show a plain
    // face without a glyph.
    default:
      break;
  }
}

void DrawRectangleButton(Gdiplus::Graphics& g, const FloatButton& button, const RectF& rect, float scale, bool hovered,
                         bool dropping, GlyphUnits n) {
  const int alpha = FloatButtonAlpha(button, scale);
  FillButtonFace(g, rect, alpha, false);
  if (hovered) {
    Gdiplus::SolidBrush hover(kHoverFill);
    g.FillRectangle(&hover, rect);
    // The red frame marks the button a dragged shape would be dropped on. It stands four units off
    // on each side, so at 96 DPI a button of 16 gets a frame of 24.
    if (dropping) {
      Gdiplus::Pen frame(kDropFrame, 3);
      RectF around = rect;
      around.Inflate(n(4), n(4));
      g.DrawRectangle(&frame, around);
    }
  }
  // Outline and glyph come after the hover tint, which would otherwise colour them too.
  Gdiplus::Pen outline(WithAlpha(alpha, 0x8A8A8A), 1);
  g.DrawRectangle(&outline, rect);
  DrawGlyph(g, button, rect, alpha, n);
}

// Toggles are drawn at full alpha and so do not fade with the pointer's distance, unlike the
// rectangular buttons.
void DrawToggle(Gdiplus::Graphics& g, const FloatButton& button, const RectF& rect, bool hovered, GlyphUnits n) {
  FillButtonFace(g, rect, 255, true);
  if (hovered) {
    Gdiplus::SolidBrush hover(kHoverFill);
    g.FillEllipse(&hover, rect);
  }
  Gdiplus::Pen pen(Color(0xFF46A001), 1);
  g.DrawEllipse(&pen, rect);
  g.DrawLine(&pen, rect.X + n(2), rect.Y + n(5), rect.X + n(8), rect.Y + n(5));
  // The upright stroke turns the minus, drawn for both kinds, into a plus for a collapsed branch.
  // Both strokes cross at 5, 5.
  if (button.kind == eFloatExpand) g.DrawLine(&pen, rect.X + n(5), rect.Y + n(2), rect.X + n(5), rect.Y + n(8));
}

// The icons that stand for a comment and an attachment, shipped beside
// the program; null when the file is missing or unreadable.
Gdiplus::Bitmap* NoteIcon(int kind) {
  static const auto load = [](const char* name) -> std::unique_ptr<Gdiplus::Bitmap> {
    const std::filesystem::path path = Platform::ProgramFolder() / "config" / "icons" / name;
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(Platform::WideFromPath(path).c_str());
    // The Bitmap constructor does not report a missing or damaged file itself; that shows only in
    // the status, which is why it is checked before the icon is used.
    return bitmap->GetLastStatus() == Gdiplus::Ok ? std::move(bitmap) : nullptr;
  };
  // Both icons are loaded at the first call, whichever is asked for, and kept. A failed load is
  // kept as well: the result stays null until the program is restarted.
  static const std::unique_ptr<Gdiplus::Bitmap> comment = load("comment.png");
  static const std::unique_ptr<Gdiplus::Bitmap> attachment = load("attachment.png");
  return kind == eFloatComment ? comment.get() : attachment.get();
}

void DrawIcon(Gdiplus::Graphics& g, Gdiplus::Bitmap& icon, const RectF& rect, bool hovered) {
  // The image is stretched to the button's rectangle, and the tint has to follow it to be seen.
  g.DrawImage(&icon, rect);
  if (!hovered) return;
  Gdiplus::SolidBrush hover(kHoverFill);
  g.FillRectangle(&hover, rect);
}

}  // namespace

// The smoothing mode is changed only after the check for a page and put back at the end, so later
// drawing with the same Graphics is unaffected. A new early return would have to restore it too.
void DGToolSet::DrawFloatButton(Gdiplus::Graphics& g, unsigned operateState) const {
  if (!m_page) return;
  const Gdiplus::SmoothingMode smoothing = g.GetSmoothingMode();
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const float scale = m_page->GetDZFactor();
  const GlyphUnits n{GetDPI().GetDevScale()};
  const bool dropping = operateState == DGSelectTool::kOperateMoving || operateState == kOperateDragLast;
  DGViewHost* host = m_view ? m_view->GetHost() : nullptr;
  for (size_t i = 0; i < m_floatButtons.size(); ++i) {
    const FloatButton& button = m_floatButtons[i];
    const RectF rect = DeviceRect(button, scale);
    // This holds only while m_hoveredFloat was found for the present list, as it is compared by
    // position.
    const bool hovered = m_hoveredFloat == kFloatButtonHit + static_cast<int>(i);
    DGItem* item = FloatButtonItem(button);
    // Without an item, a host, a link or an icon, the button falls through to the rectangular face
    // with the drawn chain glyph.
    if (button.kind == eFloatHyperlink && item && host) {
      const DGHyperLink* link = item->GetHyperLinkSheet().GetAt(button.index);
      if (const auto icon = link ? host->GetFileTypeIcon(link->IconFileName()) : nullptr) {
        DrawIcon(g, *icon, rect, hovered);
        continue;
      }
    }
    if ((button.kind == eFloatComment || button.kind == eFloatAttachment) && item) {
      if (Gdiplus::Bitmap* icon = NoteIcon(button.kind)) {
        DrawIcon(g, *icon, rect, hovered);
        continue;
      }
    }
    if (button.kind == eFloatExpand || button.kind == eFloatCollapse)
      DrawToggle(g, button, rect, hovered, n);
    else
      DrawRectangleButton(g, button, rect, scale, hovered, dropping, n);
  }
  // Menu, tip and comment are drawn after the buttons so that they lie on top of them.
  DrawFloatMenu(g, scale);
  DrawHoverTip(g, scale);
  DrawHoveredComment(g, scale);
  g.SetSmoothingMode(smoothing);
}
