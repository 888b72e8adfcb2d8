/*
 * Fills and paints the drop-down lists whose entries show a sample of a line style. The base class
 * keeps one value for each entry and paints the common parts, then calls the virtual DrawSample of
 * the concrete list if HasSample accepts the value. Entry indexes tie everything together: the
 * value list, and the width list's own widths, must grow in step with the captions.
 */
#include "app/format/CLineStyleCombos.h"

#include <wx/dc.h>

#include "app/format/SampleEntryDrawing.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/support/Dash.h"
#include "model/render/Marker.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

// The arrow's size index in the samples.
constexpr int kSampleArrowSize = 4;

}  // namespace

LineSampleCombo::LineSampleCombo(wxWindow* parent, int id, int itemHeight)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY),
      m_itemHeight(itemHeight) {}

int LineSampleCombo::AddItem(int value, const wxString& caption) {
  const int entry = Append(caption);
  if (entry == wxNOT_FOUND) return entry;
  // Stored only after Append has succeeded, so that an entry's index also finds its value.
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
  const int value = m_values[static_cast<size_t>(item)];
  const int strip = StripWidth();
  const wxRect frame = DrawSampleEntryFrame(dc, rect, strip, selected);
  const wxString caption = GetString(static_cast<unsigned>(item)) + (CaptionWithColon() ? ": " : "");
  // A strip of 2 or less, as in the shadow list, leaves the caption black even when selected;
  // wider strips give it the entry's text colour.
  DrawSampleCaption(dc, caption, wxRect(frame.x + 1, rect.y, frame.width, rect.height), CaptionWithColon() ? 10 : 8,
                    strip > 2 ? SampleEntryTextColour(selected) : *wxBLACK, true);
  const int middle = rect.y + rect.height / 2;
  // Value 0 depends on the list: the width list accepts it as a sample, while the dash and arrow
  // lists write the word for none. A negative value gets neither.
  if (HasSample(value))
    DrawOnSampleEntry(dc, [&](Gdiplus::Graphics& g) { DrawSample(g, rect, item, middle); });
  else if (value == 0 && NamesNone())
    DrawSampleCaption(dc, LoadResString(TextIds::Format::kNoneText), rect, 8, *wxBLACK, false);
}

void CLineStyleCmb::DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const {
  Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1);
  Dash dash;
  dash.SetID(GetItemValue(item));
  dash.ApplyToPen(pen);
  // For an entry at x 0 that is 200 wide, GetRight() is 199, so the line runs from 28 to 189.
  g.DrawLine(&pen, static_cast<Gdiplus::REAL>(rect.x + 28), static_cast<Gdiplus::REAL>(middle),
             static_cast<Gdiplus::REAL>(rect.GetRight() - 10), static_cast<Gdiplus::REAL>(middle));
}

void CLineBeginArrowCmb::DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const {
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1);
  Marker marker;
  marker.Set(GetItemValue(item), kSampleArrowSize);
  // AtStart is virtual, so the end arrow list reuses this whole method and only moves the marker
  // to the other end of the pen.
  marker.ApplyToPen(pen, AtStart(), 1.0f);
  g.DrawLine(&pen, static_cast<Gdiplus::REAL>(rect.x + 36), static_cast<Gdiplus::REAL>(middle),
             static_cast<Gdiplus::REAL>(rect.GetRight() - 18), static_cast<Gdiplus::REAL>(middle));
}

// Hides the base AddItem, so that a width is stored with each value. Entries must be added through
// this method, or m_widths falls out of step with the entries.
int CLineWidthCmb::AddItem(int code, float width, const wxString& caption) {
  const int entry = LineSampleCombo::AddItem(code, caption);
  if (entry != wxNOT_FOUND) m_widths.push_back(width);
  return entry;
}

void CLineWidthCmb::DrawSample(Gdiplus::Graphics& g, const wxRect& rect, int item, int middle) const {
  // Indexed by entry, not by the entry's code. OnDrawItem has already checked the entry against
  // the values, which are as many as the widths.
  const Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), m_widths[static_cast<size_t>(item)]);
  g.DrawLine(&pen, static_cast<Gdiplus::REAL>(rect.x + 46), static_cast<Gdiplus::REAL>(middle),
             static_cast<Gdiplus::REAL>(rect.GetRight() - 10), static_cast<Gdiplus::REAL>(middle));
}
