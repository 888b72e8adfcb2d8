#include "app/format/CLineStyleCombos.h"

#include <cairo.h>

#include <memory>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/document/support/Dash.h"
#include "model/render/Marker.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

// The text naming no dash or arrow.
constexpr unsigned kNoneText = 300;
// The frame of an entry that is not selected.
const wxColour kLightFrame(0xDE, 0xDE, 0xDE);
// The arrow's size index in the samples.
constexpr int kSampleArrowSize = 4;

wxFont SampleCaptionFont(int points) {
  return wxFont(wxFontInfo(static_cast<double>(points)).FaceName("Times New Roman"));
}

// Draws with the drawing layer on the entry's device context.
template <class Draw>
void WithGraphics(wxDC& dc, Draw draw) {
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  const std::unique_ptr<wxGraphicsContext> context(cairo ? cairo->CreateContextFromUnknownDC(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  if (!native) return;
  Gdiplus::Graphics g(native);
  draw(g);
}

}  // namespace

LineSampleCombo::LineSampleCombo(wxWindow* parent, int id, int itemHeight)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY),
      m_itemHeight(itemHeight) {}

int LineSampleCombo::AddItem(int value, const wxString& caption) {
  const int entry = Append(caption);
  if (entry == wxNOT_FOUND) return entry;
  m_values.push_back(value);
  return entry;
}

int LineSampleCombo::GetItemValue(int entry) const {
  return entry >= 0 && static_cast<size_t>(entry) < m_values.size() ? m_values[static_cast<size_t>(entry)] : -1;
}

wxCoord LineSampleCombo::OnMeasureItem(size_t) const { return m_itemHeight; }

// The strip in the selection's colour, a framed box, the caption, then the
// list's sample; the empty edit part (item -1) draws nothing.
void LineSampleCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item < 0 || static_cast<size_t>(item) >= m_values.size()) return;
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  const wxColour background = wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW);
  const wxColour text = wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT);
  const int value = m_values[static_cast<size_t>(item)];
  const int strip = StripWidth();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(background));
  if (strip > 2) dc.DrawRectangle(rect.x + 1, rect.y + 1, strip - 2, rect.height - 2);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  const wxRect frame(rect.x + strip, rect.y + 2, rect.width - strip - 4, rect.height - 4);
  dc.SetPen(wxPen(selected ? *wxBLACK : kLightFrame, 2));
  dc.DrawRectangle(frame);
  if (!selected) {
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawRectangle(frame.x, frame.y, frame.width - 1, frame.height - 1);
  }
  dc.SetFont(SampleCaptionFont(CaptionWithColon() ? 10 : 8));
  dc.SetTextForeground(strip > 2 ? text : *wxBLACK);
  const wxString caption = GetString(static_cast<unsigned>(item)) + (CaptionWithColon() ? ": " : "");
  dc.DrawLabel(caption, wxRect(frame.x + 1, rect.y, frame.width, rect.height), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
  const int middle = rect.y + rect.height / 2;
  if (HasSample(value)) {
    WithGraphics(dc, [&](Gdiplus::Graphics& g) { DrawSample(g, rect, item, middle); });
  } else if (value == 0 && NamesNone()) {
    dc.SetFont(SampleCaptionFont(8));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawLabel(LoadResString(kNoneText), rect, wxALIGN_CENTER);
  }
}

void CLineStyleCmb::DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const {
  Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1);
  Dash dash;
  dash.SetID(GetItemValue(item));
  dash.ApplyToPen(pen);
  g.DrawLine(&pen, static_cast<Gdiplus::REAL>(rect.x + 28), static_cast<Gdiplus::REAL>(middle),
             static_cast<Gdiplus::REAL>(rect.GetRight() - 10), static_cast<Gdiplus::REAL>(middle));
}

void CLineBeginArrowCmb::DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const {
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1);
  Marker marker;
  marker.Set(GetItemValue(item), kSampleArrowSize);
  marker.ApplyToPen(pen, AtStart(), 1.0f);
  g.DrawLine(&pen, static_cast<Gdiplus::REAL>(rect.x + 36), static_cast<Gdiplus::REAL>(middle),
             static_cast<Gdiplus::REAL>(rect.GetRight() - 18), static_cast<Gdiplus::REAL>(middle));
}

int CLineWidthCmb::AddItem(int code, float width, const wxString& caption) {
  const int entry = LineSampleCombo::AddItem(code, caption);
  if (entry != wxNOT_FOUND) m_widths.push_back(width);
  return entry;
}

void CLineWidthCmb::DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const {
  const Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), m_widths[static_cast<size_t>(item)]);
  g.DrawLine(&pen, static_cast<Gdiplus::REAL>(rect.x + 46), static_cast<Gdiplus::REAL>(middle),
             static_cast<Gdiplus::REAL>(rect.GetRight() - 10), static_cast<Gdiplus::REAL>(middle));
}
