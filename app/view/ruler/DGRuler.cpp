/*
 * Arranges four child windows in a grid and relays calls between them: records from the drawing
 * view go to both rulers, while presses and keyboard focus from the rulers go towards the view.
 * The pressed flag and the ruler's number are set and cleared together. All four children exist
 * before the size event is bound, because every layout positions each of them.
 */
#include "app/view/ruler/DGRuler.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "app/view/CEditorView.h"
#include "app/view/ruler/RulerCornerPane.h"
#include "app/view/ruler/RulerPane.h"

DGRuler::DGRuler(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_pCorner = new RulerCornerPane(this);
  m_pHorizontal = new RulerPane(this, RulerPane::Orientation::kHorizontal);
  m_pVertical = new RulerPane(this, RulerPane::Orientation::kVertical);
  m_pView = new CEditorView(this);
  m_pView->SetRulers(this);
  Bind(wxEVT_SIZE, &DGRuler::OnSize, this);
  Bind(wxEVT_PAINT, &DGRuler::OnPaint, this);
}

void DGRuler::ShowRulers(bool show) {
  m_bShowRulers = show;
  m_pCorner->Show(show);
  m_pHorizontal->Show(show);
  m_pVertical->Show(show);
  LayoutPanes();
}

void DGRuler::UpdateRulers(const RulerInfo& record) {
  m_pVertical->UpdateRuler(record);
  m_pHorizontal->UpdateRuler(record);
}

void DGRuler::PressRuler(int which) {
  m_bRulerPressed = 1;
  m_nPressedRuler = which;
}

void DGRuler::ReleaseRuler() {
  m_bRulerPressed = 0;
  m_nPressedRuler = kNoRuler;
}

void DGRuler::FocusView() { m_pView->SetFocus(); }

// Row 0 and column 0 are the rulers' thickness, or nothing while hidden.
void DGRuler::LayoutPanes() {
  const wxSize size = GetClientSize();
  const int ruler = m_bShowRulers ? RulerPane::kThickness : 0;
  // With the rulers shown, 16 + 2 puts the view at (18, 18), so a client area of 800 by 600 leaves
  // it 782 by 582.
  const int inner = m_bShowRulers ? ruler + kGap : 0;
  // A window smaller than the rulers gives a length of 0, not a negative one.
  const int width = std::max(0, size.x - inner);
  const int height = std::max(0, size.y - inner);
  m_pCorner->SetSize(0, 0, ruler, ruler);
  m_pHorizontal->SetSize(inner, 0, width, ruler);
  m_pVertical->SetSize(0, inner, ruler, height);
  m_pView->SetSize(inner, inner, width, height);
}

void DGRuler::OnSize(wxSizeEvent& event) {
  LayoutPanes();
  event.Skip();
}

void DGRuler::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(BarColour()));
  dc.Clear();
}
