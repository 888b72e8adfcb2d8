/*
 * Stacks the rulers with their drawing above the colour bar and paints the gap left between them.
 * A resize or a change of the bar's visibility runs LayoutPanes.
 */
#include "app/view/DGColorPane.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "app/view/CColorPaneView.h"
#include "app/view/ruler/DGRuler.h"

DGColorPane::DGColorPane(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_pRulers = new DGRuler(this);
  m_pColorBar = new CColorPaneView(this);
  Bind(wxEVT_SIZE, &DGColorPane::OnSize, this);
  Bind(wxEVT_PAINT, &DGColorPane::OnPaint, this);
}

void DGColorPane::ShowColorBar(bool show) {
  m_bShowColorBar = show;
  LayoutPanes();
}

// Shown, the bar is its swatches and their margins high; hidden, it keeps
// a row of one pixel below the drawing.
void DGColorPane::LayoutPanes() {
  const wxSize size = GetClientSize();
  const int cell = m_pColorBar->GetCellSize();
  const int bar = m_bShowColorBar ? cell + 8 : 1;
  // With 16-pixel cells, a gap of 2 and a height of 600, the bar takes 24 and the drawing 574. A
  // pane too low for both still gives the drawing one pixel, never a negative height.
  const int drawing = std::max(1, size.y - bar - DGRuler::kGap);
  m_pRulers->SetSize(0, 0, size.x, drawing);
  m_pColorBar->SetSize(0, drawing + DGRuler::kGap, size.x, bar);
}

void DGColorPane::OnSize(wxSizeEvent& event) {
  LayoutPanes();
  event.Skip();
}

void DGColorPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(DGRuler::BarColour()));
  dc.Clear();
}
