/*
 * Paints one entry of an owner-drawn list. DrawSampleEntryFrame fills the strip, draws the frame
 * and returns the frame's box, which can then place the caption or a sample. The plain wxDC calls
 * leave their pen, brush, font and text colour set on the device context, while samples go through
 * a cairo context made for one call.
 */
#include "app/format/SampleEntryDrawing.h"

#include <cairo.h>

#include <memory>

#include <wx/graphics.h>
#include <wx/settings.h>

#include "platform/gdiplus/drawing/Graphics.h"

namespace {

const wxColour kLightFrame(0xDE, 0xDE, 0xDE);

}  // namespace

wxRect DrawSampleEntryFrame(wxDC& dc, const wxRect& rect, int strip, bool selected) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW)));
  // The fill is one pixel smaller on each side, so a strip of 2 or less would have no width left.
  if (strip > 2) dc.DrawRectangle(rect.x + 1, rect.y + 1, strip - 2, rect.height - 2);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  // An entry of 100 by 40 at the origin with a strip of 20 gets its frame at (20, 2), 76 wide and
  // 36 high.
  const wxRect frame(rect.x + strip, rect.y + 2, rect.width - strip - 4, rect.height - 4);
  dc.SetPen(wxPen(selected ? *wxBLACK : kLightFrame, 2));
  dc.DrawRectangle(frame);
  if (!selected) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawRectangle(frame.x, frame.y, frame.width - 1, frame.height - 1);
  }
  return frame;
}

void DrawSampleCaption(wxDC& dc, const wxString& caption, const wxRect& box, int points, const wxColour& color,
                       bool left) {
  dc.SetFont(wxFont(wxFontInfo(static_cast<double>(points)).FaceName("Times New Roman")));
  dc.SetTextForeground(color);
  dc.DrawLabel(caption, box, (left ? wxALIGN_LEFT : wxALIGN_CENTER_HORIZONTAL) | wxALIGN_CENTER_VERTICAL);
}

wxColour SampleEntryTextColour(bool selected) {
  return wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
}

void DrawOnSampleEntry(wxDC& dc, const std::function<void(Gdiplus::Graphics&)>& draw) {
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  const std::unique_ptr<wxGraphicsContext> context(cairo ? cairo->CreateContextFromUnknownDC(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  if (!native) return;
  // Graphics works on the cairo context that `context` owns, so the callback must not keep it
  // after returning.
  Gdiplus::Graphics g(native);
  draw(g);
}
