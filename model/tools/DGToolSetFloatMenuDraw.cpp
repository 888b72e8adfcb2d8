// How the open floating menu, the tip of a hovered hyperlink marker and the
// comment of a hovered comment marker look over the view. The menu's rows
// and the tip are laid out in pixels of the screen's DPI.
#include <cmath>
#include <memory>
#include <string>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/DGAttachment.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/CDPI.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Draws the floating menu, the hover tip and the hovered comment over the view from state the tool
// set already holds; the methods are const and just read it. Each returns early when its part has
// nothing to show. Positions are in page units and go through DevicePoint with the view's scale,
// while the sizes and insets of the menu and the tip are screen pixels, so zooming moves these
// boxes without resizing them. The menu and the comment share m_hoveredFloat: an offset from
// kFloatMenuHit means a row, one from kFloatButtonHit means a marker button.
constexpr Color kMenuText(0xFF, 0x3D, 0x3D, 0x3D);
constexpr Color kTipText(0xFF, 0x33, 0x33, 0x33);

// Lengths laid out at 96 DPI, in whole pixels of the screen.
float MenuPixels(int n, float dpiFactor) { return static_cast<float>(std::lround(n * dpiFactor)); }

// A page point in device pixels, on a whole pixel.
PointF DevicePoint(PointF page, float scale) { return PointF(std::round(page.X * scale), std::round(page.Y * scale)); }

// The menus' text: left-aligned, centred in its row, cut at a word with an
// ellipsis.
void DrawMenuText(Gdiplus::Graphics& g, const std::wstring& text, const RectF& box, Gdiplus::FontStyle style,
                  Color colour, float dpiFactor) {
  const Gdiplus::Font font(L"Tahoma", 8 * dpiFactor, style, Gdiplus::UnitPoint);
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  const Gdiplus::SolidBrush brush(colour);
  g.DrawString(text.c_str(), static_cast<int>(text.size()), &font, box, &format, &brush);
}

// Lays the tick out in a 16-pixel square from its top-left corner: (3, 9) down to (7, 13), then up
// to (13, 3). Each offset is rounded by itself, so at a factor of 1.5 the square is 24 and the
// points become (5, 14), (11, 20) and (20, 5).
void DrawCheckMark(Gdiplus::Graphics& g, PointF corner, float d) {
  const RectF box(corner.X, corner.Y, MenuPixels(16, d), MenuPixels(16, d));
  const Gdiplus::SolidBrush fill(Color(0x32, 0xF7, 0x96, 0x46));
  const Gdiplus::Pen frame(Color(0x78, 0xF7, 0x96, 0x46), 1);
  g.FillRectangle(&fill, box);
  g.DrawRectangle(&frame, box);
  const Gdiplus::Pen tick(kMenuText, 1);
  const PointF middle(corner.X + MenuPixels(7, d), corner.Y + MenuPixels(13, d));
  g.DrawLine(&tick, PointF(corner.X + MenuPixels(3, d), corner.Y + MenuPixels(9, d)), middle);
  g.DrawLine(&tick, middle, PointF(corner.X + MenuPixels(13, d), corner.Y + MenuPixels(3, d)));
}

}  // namespace

void DGToolSet::DrawFloatMenu(Gdiplus::Graphics& g, float scale) const {
  DGItem* item = FloatMenuItem();
  if (!m_floatMenu.IsOpen() || !item) return;
  const float d = GetDPI().GetDevScale();
  const PointF corner = DevicePoint(PointF(m_floatMenu.rect.X, m_floatMenu.rect.Y), scale);
  // The size is taken unscaled. A rect at X 100 with Width 150 starts at pixel 200 at scale 2 and
  // is still 150 wide.
  const RectF box(corner.X, corner.Y, m_floatMenu.rect.Width, m_floatMenu.rect.Height);
  const Gdiplus::SolidBrush white(Color(0xFF, 0xFF, 0xFF, 0xFF));
  const Gdiplus::Pen frame(Color(0xFF, 0x99, 0x99, 0x99), 1);
  g.FillRectangle(&white, box);
  g.DrawRectangle(&frame, box);
  // The line divides the check-mark column from the text, 22 pixels in against the text's 24; the
  // attachment menu goes without it.
  if (m_floatMenu.kind != eFloatAttachment) {
    const Gdiplus::Pen separator(Color(0xFF, 0xC1, 0xC1, 0xC1), 1);
    const float x = box.X + MenuPixels(22, d);
    g.DrawLine(&separator, PointF(x, box.Y + MenuPixels(3, d)), PointF(x, box.GetBottom() - MenuPixels(3, d)));
  }
  const float rowHeight = MenuPixels(22, d);
  const float indent = MenuPixels(24, d);
  DGViewHost* host = m_view ? m_view->GetHost() : nullptr;
  float rowTop = box.Y;
  for (size_t position = 0; position < m_floatMenu.rows.size(); ++position) {
    const int value = m_floatMenu.rows[position];
    std::wstring text;
    if (m_floatMenu.kind == eFloatActions) {
      // An action deleted since the menu opened takes no row.
      const DGAction* action = item->GetActionSheet().GetAt(value);
      // Skipping here also skips the advance of rowTop at the end of the loop, so the next row
      // moves up and leaves no gap.
      if (!action) continue;
      text = UTF8ToWCS(action->Menu.ResultStringU8());
      if (action->Checked.ResultBool())
        DrawCheckMark(g, PointF(box.X + indent - MenuPixels(21, d), rowTop + MenuPixels(3, d)), d);
    } else if (m_floatMenu.kind == eFloatAttachment) {
      const DGAttachment* attachment = item->GetAttachment();
      if (!attachment) continue;
      text = attachment->Path;
      // The icon is optional: without a host, a path or an icon for the type, the row shows its
      // text alone. A found icon is drawn into a 16-pixel square whatever its own size.
      if (const auto icon = host && !text.empty() ? host->GetFileTypeIcon(text) : nullptr)
        g.DrawImage(icon.get(), RectF(box.X + indent - MenuPixels(19, d), rowTop + MenuPixels(3, d), MenuPixels(16, d),
                                      MenuPixels(16, d)));
    } else {
      const DGHyperLink* link = item->GetHyperLinkSheet().GetAt(value);
      if (!link) continue;
      text = link->Description;
    }
    DrawMenuText(g, text,
                 RectF(box.X + indent, rowTop + MenuPixels(4, d), box.Width - indent, rowHeight - MenuPixels(8, d)),
                 Gdiplus::FontStyleRegular, kMenuText, d);
    // Drawn after the text, so the fill has to stay translucent: an alpha of 0x1E, 30 of 255,
    // tints the row and leaves the text readable.
    if (m_hoveredFloat == kFloatMenuHit + static_cast<int>(position)) {
      const RectF row(box.X, rowTop, box.Width, rowHeight);
      const Gdiplus::SolidBrush hover(Color(0x1E, 0x00, 0x00, 0xFF));
      const Gdiplus::Pen hoverFrame(Color(0x3C, 0x00, 0x00, 0xFF), 1);
      g.FillRectangle(&hover, row);
      g.DrawRectangle(&hoverFrame, row);
    }
    rowTop += rowHeight;
  }
}

void DGToolSet::DrawHoverTip(Gdiplus::Graphics& g, float scale) const {
  if (!m_hoverTip.IsShown()) return;
  const float d = GetDPI().GetDevScale();
  const PointF corner = DevicePoint(PointF(m_hoverTip.rect.X, m_hoverTip.rect.Y), scale);
  const PointF anchor = DevicePoint(m_hoverTip.anchor, scale);
  const float width = std::round(m_hoverTip.rect.Width);
  const float height = std::round(m_hoverTip.rect.Height);
  // The box with a pointer on its top edge running to just below the
  // marker.
  const PointF callout[] = {corner,
                            {corner.X + MenuPixels(10, d), corner.Y},
                            {anchor.X + MenuPixels(7, d), anchor.Y + MenuPixels(20, d)},
                            {corner.X + MenuPixels(26, d), corner.Y},
                            {corner.X + width, corner.Y},
                            {corner.X + width, corner.Y + height},
                            {corner.X, corner.Y + height},
                            corner};
  const Gdiplus::SolidBrush white(Color(0xFF, 0xFF, 0xFF, 0xFF));
  const Gdiplus::Pen frame(Color(0xFF, 0x51, 0x51, 0x51), 1);
  // Eight counts the starting corner twice, as the last entry repeats the first. The pointer's
  // base spans 10 to 26 pixels along the top edge, while its tip follows the anchor and not the
  // box.
  g.FillPolygon(&white, callout, 8);
  g.DrawPolygon(&frame, callout, 8);
  // Title and body each get half the height less one pixel. With a height of 40 at a factor of 1,
  // half is 19, the title covers 1 to 20 and the body 20 to 39.
  const float half = height * 0.5f - 1;
  const float left = corner.X + MenuPixels(5, d);
  DrawMenuText(g, m_hoverTip.title, RectF(left, corner.Y + MenuPixels(1, d), width, half), Gdiplus::FontStyleBold,
               kTipText, d);
  DrawMenuText(g, m_hoverTip.body, RectF(left, corner.Y + half + MenuPixels(1, d), width, half),
               Gdiplus::FontStyleRegular, kTipText, d);
}

void DGToolSet::DrawHoveredComment(Gdiplus::Graphics& g, float scale) const {
  // m_hoveredFloat also carries menu-row hits, so the difference can lie outside the button list;
  // the range check has to come before the list is read.
  const int index = m_hoveredFloat - kFloatButtonHit;
  if (index < 0 || index >= static_cast<int>(m_floatButtons.size())) return;
  const FloatButton& button = m_floatButtons[static_cast<size_t>(index)];
  DGItem* item = FloatButtonItem(button);
  if (button.kind != eFloatComment || !item) return;
  const PointF corner = DevicePoint(PointF(button.rect.X, button.rect.Y), scale);
  // The comment hangs from the button's lower edge. rect.Height is added after scaling, as pixels.
  item->DrawComment(g, PointF(corner.X, corner.Y + button.rect.Height), 0);
}
