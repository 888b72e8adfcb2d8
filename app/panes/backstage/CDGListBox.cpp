/*
 * Keeps the category rows in three lists that share one index and draws them through wxVListBox. A
 * mouse press goes from OnLeftDown to OnCategoryClick, which looks up the row's key, has the
 * parent page show that gallery and its examples, and then records the key as the current gallery.
 */
#include "app/panes/backstage/CDGListBox.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <boost/algorithm/string/predicate.hpp>

#include "app/panes/backstage/CBackStagePageNew.h"

CDGListBox::CDGListBox(wxWindow* parent, wxWindowID id)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxVSCROLL) {
  // The toolkit finds a list's default look by making a list widget of its
  // own each time it is asked, and painting asks for the font and the text
  // colour again and again: asked once, they become the list's own.
  const wxVisualAttributes look = GetDefaultAttributes();
  SetOwnFont(look.font);
  SetOwnForegroundColour(look.colFg);
  // The font has to be set first, as GetCharHeight measures the current one. A font 16 pixels high
  // gives rows of 24.
  m_rowHeight = GetCharHeight() + kRowPadding;
  Bind(wxEVT_LEFT_DOWN, &CDGListBox::OnLeftDown, this);
}

void CDGListBox::AppendRow(const std::wstring& text, const std::wstring& key, const std::wstring& description) {
  m_texts.push_back(text);
  m_keys.push_back(key);
  m_descriptions.push_back(description);
  // Comes last, so that all three lists hold the row before the base class can ask to measure or
  // draw it.
  SetItemCount(m_keys.size());
}

void CDGListBox::ClearRows() {
  m_texts.clear();
  m_keys.clear();
  m_descriptions.clear();
  SetItemCount(0);
}

int CDGListBox::FindKey(const std::wstring& key) const {
  for (size_t n = 0; n < m_keys.size(); ++n)
    if (m_keys[n] == key) return static_cast<int>(n);
  return -1;
}

std::wstring CDGListBox::GetKey(int row) const {
  // Still -1 when nothing is selected, which ValidRow then turns into an empty string.
  if (row == -1) row = GetSelection();
  return ValidRow(row) ? m_keys[static_cast<size_t>(row)] : std::wstring();
}

std::wstring CDGListBox::GetDescription(int row) const {
  if (row == -1) row = GetSelection();
  return ValidRow(row) ? m_descriptions[static_cast<size_t>(row)] : std::wstring();
}

void CDGListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  dc.SetTextForeground(
      wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  dc.DrawLabel(m_texts[n], rect.Deflate(kRowPadding, 0), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

wxCoord CDGListBox::OnMeasureItem(size_t) const { return m_rowHeight; }

void CDGListBox::OnLeftDown(wxMouseEvent& event) {
  event.Skip();
  OnCategoryClick(event.GetPosition());
}

void CDGListBox::OnCategoryClick(wxPoint point) {
  const int row = VirtualHitTest(point.y);
  const std::wstring key = GetKey(row);
  if (key.empty()) return;
  auto* page = dynamic_cast<CBackStagePageNew*>(GetParent());
  if (!page) return;
  // Pressing the current category again does nothing while no template is shown; with one shown,
  // the click goes on and brings back the category's gallery. Case does not matter in comparing
  // the keys.
  if (boost::algorithm::iequals(key, CBackStagePageNew::s_strCurrentGallery) && page->GetShownTemplate().empty())
    return;
  const wxBusyCursor wait;
  page->ShowGallery(key);
  page->ShowExamples(key, {});
  SetSelection(row);
  Refresh();
  Update();
  CBackStagePageNew::s_strCurrentGallery = key;
}
