/*
 * Keeps the labels, one rectangle per label and the index of the active tab, and draws the tabs
 * from them. Each change of the labels or the size ends in ArrangeTabs, which rebuilds the
 * rectangles; painting and hit testing rely on both lists having the same length and order.
 */
#include "app/view/CPageTabCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

constexpr int kTabPadding = 10;
constexpr int kHeight = 24;
// The share of the width that the scroll bar takes beside the tabs.
constexpr int kBarPercent = 40;

}  // namespace

CPageTabCtrl::CPageTabCtrl(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, kHeight), wxFULL_REPAINT_ON_RESIZE) {
  // wxAutoBufferedPaintDC needs this style: the paint handler then draws the whole background
  // itself, without a separate erase that would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(-1, kHeight));
  m_scrollBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
  Bind(wxEVT_PAINT, &CPageTabCtrl::OnPaint, this);
  Bind(wxEVT_SIZE, &CPageTabCtrl::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CPageTabCtrl::OnLeftDown, this);
}

void CPageTabCtrl::InsertTab(int index, const wxString& label) {
  index = std::clamp(index, 0, GetTabsNum());
  m_labels.insert(m_labels.begin() + index, label);
  // The first tab becomes active by itself. Later the active index follows its page: with tab 2
  // active, an insertion at 1 makes it 3.
  if (m_active < 0)
    m_active = 0;
  else if (index <= m_active)
    ++m_active;
  ArrangeTabs();
}

void CPageTabCtrl::RemoveTab(int index) {
  if (!IsTab(index)) return;
  m_labels.erase(m_labels.begin() + index);
  // A removal before the active tab shifts the index down. If the active tab itself goes, its
  // right neighbour takes over the index, or the left one when it was last; removing the only tab
  // gives -1.
  if (index < m_active || m_active >= GetTabsNum()) --m_active;
  ArrangeTabs();
}

wxString CPageTabCtrl::GetTabLabel(int index) const { return IsTab(index) ? m_labels[index] : wxString(); }

void CPageTabCtrl::SetTabLabel(int index, const wxString& label) {
  if (!IsTab(index)) return;
  m_labels[index] = label;
  ArrangeTabs();
}

void CPageTabCtrl::SetActiveTab(int index) {
  if (!IsTab(index) || index == m_active) return;
  m_active = index;
  Refresh(false);
}

int CPageTabCtrl::TabFromPoint(wxPoint point) const {
  for (size_t i = 0; i < m_rects.size(); ++i)
    if (m_rects[i].Contains(point)) return static_cast<int>(i);
  return -1;
}

wxRect CPageTabCtrl::GetTabRect(int index) const { return IsTab(index) ? m_rects[index] : wxRect(); }

void CPageTabCtrl::ArrangeTabs() {
  const wxSize size = GetClientSize();
  // A client width of 500 gives a bar of 200 pixels starting at x = 300.
  const int barWidth = size.x * kBarPercent / 100;
  m_scrollBar->SetSize(size.x - barWidth, 0, barWidth, size.y);
  m_rects.clear();
  int x = 0;
  for (const wxString& label : m_labels) {
    const int width = GetTextExtent(label).x + 2 * kTabPadding;
    m_rects.emplace_back(x, 0, width, size.y);
    x += width;
  }
  Refresh(false);
}

void CPageTabCtrl::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  dc.SetFont(GetFont());
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  for (int i = 0; i < GetTabsNum(); ++i) {
    const wxRect& rect = m_rects[i];
    dc.SetBrush(wxBrush(i == m_active ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)
                                      : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    // The top edge falls outside the window, and the extra pixel of width lets neighbours share
    // one border line.
    dc.DrawRectangle(rect.x, rect.y - 1, rect.width + 1, rect.height);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.DrawLabel(m_labels[i], rect, wxALIGN_CENTER);
  }
}

void CPageTabCtrl::OnSize(wxSizeEvent& event) {
  ArrangeTabs();
  event.Skip();
}

void CPageTabCtrl::OnLeftDown(wxMouseEvent& event) {
  const int index = TabFromPoint(event.GetPosition());
  // A click beside the tabs is reported as -1. The active tab does not change here; that takes a
  // call of SetActiveTab.
  if (m_onClick) m_onClick(index);
}
