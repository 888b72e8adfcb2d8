/*
 * Works out and paints a small picture of a page lying on sheets of paper. Draw measures the
 * labels first, since their width decides how much room Lay has left. Lay picks LayFit or
 * LayScale, places the markers and returns a Layout, from which the drawing helpers paint without
 * changing it. Paper and page sizes come in drawing pixels, while the positions and sizes in a
 * Layout are scaled to the client rectangle. In fit mode laying out also limits the sheet counts
 * in the caller's values.
 */
#include "app/view/pagesetup/PrintLayoutSketch.h"

#include <algorithm>
#include <cmath>

#include "model/document/support/CDPI.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"

using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SizeF;

namespace {

constexpr Gdiplus::ARGB kSketchBackground = 0xFF9099AE;
constexpr Gdiplus::ARGB kSheetHatch = 0xFF8ACF26;
constexpr Gdiplus::ARGB kBoundaryGrey = 0xFF808080;
// Room around the sketch, beside the labels, and the folded corner.
constexpr float kMargin = 10;
constexpr float kLabelGap = 14;
// The fold has to stay larger than twice kMarkerInset, so that the paper marker falls inside the
// cut-off corner: 6 + 6 is below 20.
constexpr float kFold = 20;
// Paper that sticks out by less than this many pixels beyond the page, in both directions, still
// counts as covered.
constexpr float kCoverSlack = 6;
constexpr float kMarkerInset = 6;
constexpr float kMarkerSpacing = 18;
constexpr float kLabelRise = 8;
constexpr float kLabelPoints = 8;
constexpr float kLabelBox = 500;

float Whole(float value) { return static_cast<float>(std::lround(value)); }

PointF WholePoint(float x, float y) { return {Whole(x), Whole(y)}; }

void LayFit(PrintSetupValues& values, SizeF paper, SizeF page, float x0base, float y0base, SizeF area,
            PrintLayoutSketch::Layout& layout) {
  // Must come first: the counts determine the divisors below and the loop limits when drawing.
  values.LimitSheets();
  layout.across = values.across;
  layout.down = values.down;
  const float gw = static_cast<float>(values.across) * paper.Width, gh = static_cast<float>(values.down) * paper.Height;
  // t fits the page into the grid and u fits the grid into the area, both keeping proportions. Two
  // sheets of 200 by 300 side by side make a grid of 400 by 300; a page of 800 by 300 gets t =
  // 0.5, and an area of 200 by 300 gives u = 0.5. The grid is then drawn 200 by 150 and the page
  // 200 by 75. A page without width or height gets t = 0 instead of a division by zero.
  const float t = page.Width > 0 && page.Height > 0 ? std::min(gw / page.Width, gh / page.Height) : 0;
  const float u = std::min(area.Width / gw, area.Height / gh);
  const float x0 = x0base + (area.Width - u * gw) / 2, y0 = y0base + (area.Height - u * gh) / 2;
  layout.sheets = RectF(x0, y0, u * gw, u * gh);
  layout.sheet = SizeF(u * paper.Width, u * paper.Height);
  layout.page = RectF(x0, y0, u * t * page.Width, u * t * page.Height);
  layout.covers = u * gw < layout.page.Width + kCoverSlack && u * gh < layout.page.Height + kCoverSlack;
  // On a covered grid the folded upper right corner is where paper shows, so the marker goes
  // there; otherwise it takes the grid's lower right corner.
  layout.paperMarker = layout.covers ? PointF(x0 + u * gw - kMarkerInset, y0 + kMarkerInset)
                                     : PointF(x0 + u * gw - kMarkerInset, y0 + u * gh - kMarkerInset);
}

void LayScale(const PrintSetupValues& values, SizeF paper, SizeF page, float x0base, float y0base, SizeF area,
              PrintLayoutSketch::Layout& layout) {
  const float zw = values.zoom * page.Width, zh = values.zoom * page.Height;
  layout.across = PrintSetupValues::SheetsFor(zw, paper.Width);
  layout.down = PrintSetupValues::SheetsFor(zh, paper.Height);
  // In a direction with several sheets the zoomed page sets the extent, otherwise the paper does.
  // At zoom 1 a page of 500 by 200 on paper of 200 by 300 needs 3 sheets across and 1 down, so the
  // extent is 500 by 300. An area of 250 by 300 then gives s = 0.5, a sheet of 100 by 150 and a
  // page of 250 by 100.
  const float ew = layout.across > 1 ? zw : paper.Width, eh = layout.down > 1 ? zh : paper.Height;
  const float s = std::min(area.Width / ew, area.Height / eh);
  const float x0 = x0base + (area.Width - s * ew) / 2, y0 = y0base + (area.Height - s * eh) / 2;
  layout.sheet = SizeF(s * paper.Width, s * paper.Height);
  layout.sheets = RectF(x0, y0, layout.sheet.Width, layout.sheet.Height);
  layout.page = RectF(x0, y0, s * zw, s * zh);
  layout.covers =
      layout.sheet.Width < layout.page.Width + kCoverSlack && layout.sheet.Height < layout.page.Height + kCoverSlack;
  // The page and the first sheet share their upper left corner, so the marker goes there, into the
  // fold, when the page covers the sheet.
  layout.paperMarker = layout.covers
                           ? PointF(x0 + kMarkerInset, y0 + kMarkerInset)
                           : PointF(x0 + layout.sheet.Width - kMarkerInset, y0 + layout.sheet.Height - kMarkerInset);
}

void DrawMarker(Gdiplus::Graphics& g, PointF at, float labelX) {
  Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000));
  Gdiplus::Pen outline(Gdiplus::Color(0xFF000000), 1);
  g.FillRectangle(&black, Whole(at.X - 2), Whole(at.Y - 2), 4.0f, 4.0f);
  g.DrawRectangle(&outline, Whole(at.X - 2), Whole(at.Y - 2), 4.0f, 4.0f);
  g.DrawLine(&outline, WholePoint(at.X, at.Y), WholePoint(labelX - 4, at.Y));
}

void DrawPage(Gdiplus::Graphics& g, const PrintLayoutSketch::Layout& layout, bool fitMode) {
  Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
  Gdiplus::Pen black(Gdiplus::Color(0xFF000000), 1);
  const RectF& p = layout.page;
  if (!layout.covers) {
    const RectF whole(Whole(p.X), Whole(p.Y), Whole(p.Width), Whole(p.Height));
    g.FillRectangle(&white, whole);
    g.DrawRectangle(&black, whole);
    return;
  }
  // Each outline below cuts off one corner, so the hatched paper painted earlier shows through;
  // the two extra lines draw the folded flap.
  const float right = p.X + p.Width, bottom = p.Y + p.Height;
  if (fitMode) {
    const PointF outline[] = {WholePoint(p.X, p.Y), WholePoint(right - kFold, p.Y), WholePoint(right, p.Y + kFold),
                              WholePoint(right, bottom), WholePoint(p.X, bottom)};
    g.FillPolygon(&white, outline, 5);
    g.DrawPolygon(&black, outline, 5);
    g.DrawLine(&black, WholePoint(right - kFold, p.Y), WholePoint(right - kFold, p.Y + kFold));
    g.DrawLine(&black, WholePoint(right, p.Y + kFold), WholePoint(right - kFold, p.Y + kFold));
  } else {
    const PointF outline[] = {WholePoint(p.X + kFold, p.Y), WholePoint(right, p.Y), WholePoint(right, bottom),
                              WholePoint(p.X, bottom), WholePoint(p.X, p.Y + kFold)};
    g.FillPolygon(&white, outline, 5);
    g.DrawPolygon(&black, outline, 5);
    g.DrawLine(&black, WholePoint(p.X + kFold, p.Y), WholePoint(p.X + kFold, p.Y + kFold));
    g.DrawLine(&black, WholePoint(p.X, p.Y + kFold), WholePoint(p.X + kFold, p.Y + kFold));
  }
}

// The grey dashed sheet boundaries over the page; in fit mode they stop at
// the first one that reaches the page's edge.
void DrawBoundaries(Gdiplus::Graphics& g, const PrintLayoutSketch::Layout& layout, bool fitMode) {
  Gdiplus::Pen grey(Gdiplus::Color(kBoundaryGrey), 1);
  grey.SetDashStyle(Gdiplus::DashStyleDash);
  const RectF& p = layout.page;
  for (int k = 1; k < layout.across; ++k) {
    const float x = p.X + static_cast<float>(k) * layout.sheet.Width;
    // In fit mode the grid can reach beyond the page. Scale mode needs no such check, since its
    // count comes from SheetsFor and the last boundary lies inside the page.
    if (fitMode && x >= p.X + p.Width) break;
    g.DrawLine(&grey, WholePoint(x, p.Y), WholePoint(x, p.Y + p.Height));
  }
  for (int k = 1; k < layout.down; ++k) {
    const float y = p.Y + static_cast<float>(k) * layout.sheet.Height;
    if (fitMode && y >= p.Y + p.Height) break;
    g.DrawLine(&grey, WholePoint(p.X, y), WholePoint(p.X + p.Width, y));
  }
}

void DrawSheets(Gdiplus::Graphics& g, const PrintLayoutSketch::Layout& layout, bool fitMode) {
  Gdiplus::HatchBrush hatch(Gdiplus::HatchStyleBackwardDiagonal, Gdiplus::Color(kSheetHatch),
                            Gdiplus::Color(0xFFFFFFFF));
  Gdiplus::Pen black(Gdiplus::Color(0xFF000000), 1);
  const RectF& s = layout.sheets;
  g.FillRectangle(&hatch, RectF(Whole(s.X), Whole(s.Y), Whole(s.Width), Whole(s.Height)));
  if (!fitMode) {
    g.DrawRectangle(&black, RectF(Whole(s.X), Whole(s.Y), Whole(s.Width), Whole(s.Height)));
    return;
  }
  // Both ends are included, so the lines also form the outer frame: 2 sheets across give 3 lines.
  for (int i = 0; i <= layout.across; ++i) {
    const float x = s.X + static_cast<float>(i) * layout.sheet.Width;
    g.DrawLine(&black, WholePoint(x, s.Y), WholePoint(x, s.Y + s.Height));
  }
  for (int j = 0; j <= layout.down; ++j) {
    const float y = s.Y + static_cast<float>(j) * layout.sheet.Height;
    g.DrawLine(&black, WholePoint(s.X, y), WholePoint(s.X + s.Width, y));
  }
}

}  // namespace

namespace PrintLayoutSketch {

SizeF PaperOf(const PrintSetupValues& values) {
  const DGPaperSize paper = GetPrintPaperSize(static_cast<unsigned>(values.paperRow), 1);
  // Sorting the sides first makes the result independent of which one the table gives as the
  // width.
  const float shorter = std::min(paper.width, paper.height), longer = std::max(paper.width, paper.height);
  return values.portrait ? SizeF(shorter, longer) : SizeF(longer, shorter);
}

Layout Lay(PrintSetupValues& values, SizeF page, const Gdiplus::Rect& client, float labelWidth) {
  Layout layout;
  const auto a = static_cast<float>(client.X), b = static_cast<float>(client.Y);
  // The label column and its gap come off the width: a client of 400 by 200 with labels 80 wide
  // leaves 286 by 180.
  const SizeF area(static_cast<float>(client.Width) - 2 * kMargin - labelWidth - kLabelGap,
                   static_cast<float>(client.Height) - 2 * kMargin);
  const SizeF paper = PaperOf(values);
  if (values.fitToSheet)
    LayFit(values, paper, page, a + kMargin, b + kMargin, area, layout);
  else
    LayScale(values, paper, page, a + kMargin, b + kMargin, area, layout);
  layout.pageMarker =
      PointF(layout.page.X + layout.page.Width - kMarkerInset, layout.page.Y + layout.page.Height - kMarkerInset);
  // Both markers need their places before this test. The labels hang on the markers' heights and
  // would run into each other if these were too close, so the page's marker moves up: with the
  // paper's at 150, one at 145 goes to 132.
  if (std::abs(layout.pageMarker.Y - layout.paperMarker.Y) < kMarkerSpacing)
    layout.pageMarker.Y = layout.paperMarker.Y - kMarkerSpacing;
  return layout;
}

void Draw(Gdiplus::Graphics& g, const Gdiplus::Rect& client, PrintSetupValues& values, const SizeF* page,
          const std::wstring& pageLabel, const std::wstring& paperLabel) {
  // Cleared before the test for a page, so that without one only the background remains.
  g.Clear(Gdiplus::Color(kSketchBackground));
  if (!page) return;
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  const Gdiplus::Font font(L"Times New Roman", static_cast<float>(GetDPI().UnscaleY(static_cast<int>(kLabelPoints))));
  const auto widthOf = [&](const std::wstring& text) {
    RectF bounds;
    g.MeasureString(text.c_str(), static_cast<int>(text.size()), &font, RectF(0, 0, kLabelBox, kLabelBox), &bounds);
    return bounds.Width;
  };
  const float labelWidth = std::max(widthOf(pageLabel), widthOf(paperLabel)) + 1;
  const Layout layout = Lay(values, *page, client, labelWidth);
  // Painted from back to front: the page hides part of the hatching, and the boundaries and
  // markers must lie on top of the page.
  DrawSheets(g, layout, values.fitToSheet);
  DrawPage(g, layout, values.fitToSheet);
  DrawBoundaries(g, layout, values.fitToSheet);
  const float labelX = static_cast<float>(client.Width) - kMargin - labelWidth;
  DrawMarker(g, layout.pageMarker, labelX);
  DrawMarker(g, layout.paperMarker, labelX);
  Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000));
  g.DrawString(pageLabel.c_str(), static_cast<int>(pageLabel.size()), &font,
               WholePoint(labelX, layout.pageMarker.Y - kLabelRise), &black);
  g.DrawString(paperLabel.c_str(), static_cast<int>(paperLabel.size()), &font,
               WholePoint(labelX, layout.paperMarker.Y - kLabelRise), &black);
}

}  // namespace PrintLayoutSketch
