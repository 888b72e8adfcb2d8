/*
 * Covers its whole client area with the rulers' shared background and passes any keyboard focus on
 * to the drawing view through the splitter.
 */
#include "app/view/ruler/RulerCornerPane.h"

#include "app/view/ruler/DGRuler.h"
#include "app/view/ruler/RulerBackground.h"
#include "platform/gdiplus/drawing/Graphics.h"

RulerCornerPane::RulerCornerPane(DGRuler* splitter) : wxWindow(splitter, wxID_ANY), m_pSplitter(splitter) {
  // Leaves the background to OnPaint, so no separate erase comes first and flickers.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &RulerCornerPane::OnPaint, this);
  Bind(wxEVT_SET_FOCUS, &RulerCornerPane::OnSetFocus, this);
}

void RulerCornerPane::OnPaint(wxPaintEvent&) {
  const wxSize size = GetClientSize();
  PaintThroughDrawingLayer(*this, [&](Gdiplus::Graphics& graphics) {
    FillRulerBackground(graphics, {0, 0, size.x, size.y});
  });
}

// The rulers never keep the keyboard: it goes back to the drawing.
void RulerCornerPane::OnSetFocus(wxFocusEvent& event) {
  event.Skip();
  m_pSplitter->FocusView();
}
