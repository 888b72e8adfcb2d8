/*
 * Paints the colour pool as a row of swatches, and turns mouse moves over them into previews and
 * left presses into applied colours. HitTest maps a point to a swatch index, and SwatchRect maps
 * an index back to the area to paint or refresh. m_nHover ties the handlers together: motion
 * compares with it, painting frames that swatch in black, and leaving clears it. The drawing view
 * is asked for anew at each use.
 */
#include "app/view/CColorPaneView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "app/view/ruler/RulerBackground.h"
#include "model/core/TextIds.h"
#include "model/render/ThemeColors.h"
#include "platform/core/ScreenDpi.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

// The swatch side at 96 DPI, and the room around each swatch.
constexpr int kCellAt96Dpi = 14;
constexpr int kMargin = 2;

const std::vector<Gdiplus::Color>& Pool() { return ThemeColors::vecColorPool; }
int PoolSize() { return static_cast<int>(Pool().size()); }

// The pool colour as the gallery commands take a colour: red, green and
// blue packed from the low byte up; the alpha is the shape's own.
long ColorRefOf(const Gdiplus::Color& color) {
  // Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
  return static_cast<long>(color.GetR()) | static_cast<long>(color.GetG()) << 8 | static_cast<long>(color.GetB()) << 16;
}

}  // namespace

CColorPaneView::CColorPaneView(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  // The paint handler covers the whole client area itself, so the background is not erased first,
  // which would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  const std::optional<Platform::ScreenMetrics> screen = Platform::Screen();
  // At 144 DPI a swatch is 14 * 1.5 = 21 pixels wide; without screen metrics it stays at 14.
  m_nCell = static_cast<int>(std::lround(kCellAt96Dpi * (screen ? screen->dpiX / 96.0 : 1.0)));
  Bind(wxEVT_PAINT, &CColorPaneView::OnPaint, this);
  Bind(wxEVT_MOTION, &CColorPaneView::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CColorPaneView::OnLeave, this);
  Bind(wxEVT_LEFT_DOWN, &CColorPaneView::OnLeftDown, this);
  Bind(wxEVT_RIGHT_DOWN, &CColorPaneView::OnOtherButton, this);
  // The second press of a double click arrives as this event, so it returns the focus but does not
  // apply the colour again.
  Bind(wxEVT_LEFT_DCLICK, &CColorPaneView::OnOtherButton, this);
  Bind(wxEVT_RIGHT_DCLICK, &CColorPaneView::OnOtherButton, this);
}

// With 14 pixel swatches a step is 16, so x from 2 to 17 gives 0 and 18 gives 1: the gap to the
// right of a swatch belongs to it. Points left of the first swatch are refused before the
// division, which would round them to 0.
int CColorPaneView::HitTest(int x, int y) const {
  if (y <= 1 || y > GetClientSize().y - 4 || x <= 1) return -1;
  const int step = m_nCell + kMargin;
  if (x - kMargin > step * PoolSize()) return -1;
  return (x - kMargin) / step;
}

int CColorPaneView::ShownSwatches() const {
  // Only whole swatches count: a strip 100 pixels wide shows (100 - 4) / 16 = 6 of the 14 pixel
  // ones.
  return std::max(0, std::min(PoolSize(), (GetClientSize().x - 4) / (m_nCell + kMargin)));
}

wxRect CColorPaneView::SwatchRect(int index) const {
  return {index * (m_nCell + kMargin) + kMargin, kMargin, m_nCell, m_nCell};
}

CEditorView* CColorPaneView::ActiveView() const { return m_viewSource ? m_viewSource() : nullptr; }

void CColorPaneView::OnPaint(wxPaintEvent& /*event*/) {
  PaintThroughDrawingLayer(*this, [this](Gdiplus::Graphics& graphics) {
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    FillRulerBackground(graphics, {0, 0, size.x, size.y});
    const int shown = ShownSwatches();
    for (int index = 0; index < shown; ++index) {
      const wxRect cell = SwatchRect(index);
      const Gdiplus::Color& color = Pool()[static_cast<size_t>(index)];
      Gdiplus::SolidBrush fill(color);
      graphics.FillRectangle(&fill, cell.x, cell.y, cell.width, cell.height);
      // Other swatches get a frame in their own colour, so hovering changes the outline and not
      // the size.
      Gdiplus::Pen frame(index == m_nHover ? Gdiplus::Color(255, 0, 0, 0) : color, 1);
      graphics.DrawRectangle(&frame, cell.x, cell.y, cell.width, cell.height);
    }
  });
}

void CColorPaneView::RefreshSwatch(int index) {
  // The frame reaches past the swatch's right and bottom edges, so the margin is refreshed with
  // it.
  if (index >= 0) RefreshRect(SwatchRect(index).Inflate(kMargin));
}

void CColorPaneView::Preview(int swatch, bool line) {
  CEditorView* view = ActiveView();
  if (!view) return;
  // A negative index must not reach the pool; it becomes the value that ends a preview.
  const long color = swatch < 0 ? kEndColorPreview : ColorRefOf(Pool()[static_cast<size_t>(swatch)]);
  if (line)
    ApplyGalleryLineColor(color, *view, true, false);
  else
    ApplyGalleryFillColor(color, *view, true, false);
}

void CColorPaneView::OnMotion(wxMouseEvent& event) {
  const int swatch = HitTest(event.GetX(), event.GetY());
  // Moves within one swatch stop here, so the preview is not started again for each pixel.
  if (swatch == m_nHover) return;
  RefreshSwatch(m_nHover);
  if (swatch < 0) {
    Preview(-1, event.ShiftDown());
    UnsetToolTip();
  } else {
    RefreshSwatch(swatch);
    // At the far right HitTest can give the pool's size, which is no index into the pool.
    if (swatch < PoolSize()) {
      Preview(swatch, event.ShiftDown());
      const Gdiplus::Color& color = Pool()[static_cast<size_t>(swatch)];
      SetToolTip(wxString::Format("RGB(%d,%d,%d)\n", color.GetR(), color.GetG(), color.GetB()) +
                 LoadResString(TextIds::View::kColorTipDescription));
    }
  }
  // Set after the refreshes, yet in time for them: they only mark areas, and the paint that reads
  // this comes later.
  m_nHover = swatch;
}

void CColorPaneView::OnLeave(wxMouseEvent& /*event*/) {
  if (m_nHover == -1) return;
  // Either preview may run, whichever Shift chose.
  Preview(-1, false);
  Preview(-1, true);
  RefreshSwatch(m_nHover);
  m_nHover = -1;
}

void CColorPaneView::OnLeftDown(wxMouseEvent& event) {
  // Comes before the hit test, so a press beside the swatches gives the focus back too.
  ReturnFocus();
  m_nPressed = HitTest(event.GetX(), event.GetY());
  CEditorView* view = ActiveView();
  if (m_nPressed < 0 || m_nPressed >= PoolSize() || !view) return;
  const long color = ColorRefOf(Pool()[static_cast<size_t>(m_nPressed)]);
  // The first flag is false here and true in Preview; it separates applying a colour from showing
  // it for a while.
  if (event.ShiftDown())
    ApplyGalleryLineColor(color, *view, false, false);
  else
    ApplyGalleryFillColor(color, *view, false, false);
}

void CColorPaneView::OnOtherButton(wxMouseEvent& /*event*/) { ReturnFocus(); }

void CColorPaneView::ReturnFocus() {
  if (CEditorView* view = ActiveView()) view->SetFocus();
}
