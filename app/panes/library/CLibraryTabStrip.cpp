/*
 * Paints one row per tab and turns mouse events over the rows into calls to the owner's listeners.
 * Painting, hit testing and the rename field all take their positions from TabRect, so no
 * rectangles are stored. A click changes nothing here: which tab is active and which are marked
 * comes in only through SetTabs. A rename lives in a child text field from StartRename until
 * EndRename, which Enter, Escape, lost focus and a new SetTabs all lead to.
 */
#include "app/panes/library/CLibraryTabStrip.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <utility>

namespace {

constexpr int kTabPadding = 6;
constexpr int kMarkerSize = 8;
constexpr int kMarkerLeft = 4;
constexpr int kLabelLeft = 21;
// The cross is drawn between these distances from the row's right end and
// from its top and bottom; a click closes between the other two.
constexpr int kCrossOuter = 20;
constexpr int kCrossInner = 14;
constexpr int kCrossTop = 7;
constexpr int kCrossBottom = 9;
constexpr int kCrossClickOuter = 26;
constexpr int kCrossClickInner = 8;
const wxColour kCrossColour(196, 196, 196);
const wxColour kHoveredCrossColour(156, 156, 156);

}  // namespace

CLibraryTabStrip::CLibraryTabStrip(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  // wxAutoBufferedPaintDC needs this style; the background is then not erased separately, and
  // OnPaint has to fill the whole area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CLibraryTabStrip::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CLibraryTabStrip::OnLeftDown, this);
  // A second click soon after the first counts as a click of its own.
  Bind(wxEVT_LEFT_DCLICK, &CLibraryTabStrip::OnLeftDown, this);
  Bind(wxEVT_RIGHT_UP, &CLibraryTabStrip::OnRightUp, this);
  Bind(wxEVT_MOTION, &CLibraryTabStrip::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CLibraryTabStrip::OnLeave, this);
}

void CLibraryTabStrip::SetTabs(std::vector<Tab> tabs, int active) {
  // The rows may no longer be where the rename started.
  EndRename(false);
  m_tabs = std::move(tabs);
  m_active = active;
  // The height is exactly that of all rows, so the parent has to lay out again below for its other
  // children to give or take the space. The width of -1 leaves that side to the layout.
  const wxSize size(-1, RowHeight() * static_cast<int>(m_tabs.size()));
  SetMinSize(size);
  SetInitialSize(size);
  if (GetParent()) GetParent()->Layout();
  Refresh();
}

int CLibraryTabStrip::RowHeight() const { return GetCharHeight() + 2 * kTabPadding; }

wxRect CLibraryTabStrip::TabRect(int tab) const { return {0, tab * RowHeight(), GetClientSize().x, RowHeight()}; }

wxRect CLibraryTabStrip::CloseCrossRect(int tab) const {
  const wxRect row = TabRect(tab);
  // Both limits lie outside the strip. In a row 200 wide the strip starts at 200 - 26 + 1 = 175
  // and is 26 - 8 - 1 = 17 wide, so it takes x from 175 to 191, around the cross drawn from 180 to
  // 186.
  return {row.GetRight() + 1 - kCrossClickOuter + 1, row.y, kCrossClickOuter - kCrossClickInner - 1, row.height};
}

bool CLibraryTabStrip::IsMarked(int tab) const {
  return tab >= 0 && tab < static_cast<int>(m_tabs.size()) && m_tabs[static_cast<size_t>(tab)].marked;
}

int CLibraryTabStrip::TabAt(wxPoint client) const {
  // Integer division rounds toward zero, so without this test a point just above the strip would
  // count as row 0.
  if (client.y < 0) return -1;
  const int tab = client.y / RowHeight();
  return tab < static_cast<int>(m_tabs.size()) ? tab : -1;
}

void CLibraryTabStrip::OnPaint(wxPaintEvent& /*event*/) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
  for (int tab = 0; tab < static_cast<int>(m_tabs.size()); ++tab) {
    const wxRect row = TabRect(tab);
    const bool active = tab == m_active;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(active ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(row);
    const wxColour label = active ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT) : text;
    const wxRect marker(row.x + kMarkerLeft, row.y + (row.height - kMarkerSize) / 2, kMarkerSize, kMarkerSize);
    dc.SetPen(wxPen(label));
    dc.SetBrush(m_tabs[tab].marked ? wxBrush(label) : *wxTRANSPARENT_BRUSH);
    dc.DrawEllipse(marker);
    dc.SetTextForeground(label);
    // The label stops short of the strip that closes the tab: in a row 200 wide it gets 200 - 21 -
    // 26 = 153 pixels from x 21. A longer name is cut with an ellipsis to that same width.
    const wxRect labelArea(row.x + kLabelLeft, row.y, row.width - kLabelLeft - kCrossClickOuter, row.height);
    dc.DrawLabel(wxControl::Ellipsize(m_tabs[tab].name, dc, wxELLIPSIZE_END, labelArea.width), labelArea,
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    DrawCloseCross(dc, tab);
  }
}

void CLibraryTabStrip::DrawCloseCross(wxDC& dc, int tab) const {
  const wxRect row = TabRect(tab);
  // GetRight and GetBottom give the last pixel inside the row; one more gives the edge that the
  // cross distances count from.
  const int right = row.GetRight() + 1;
  const int bottom = row.GetBottom() + 1;
  dc.SetPen(wxPen(tab == m_hovered ? kHoveredCrossColour : kCrossColour, 2));
  dc.DrawLine(right - kCrossOuter, row.y + kCrossTop, right - kCrossInner, bottom - kCrossBottom);
  dc.DrawLine(right - kCrossInner, row.y + kCrossTop, right - kCrossOuter, bottom - kCrossBottom);
}

void CLibraryTabStrip::OnLeftDown(wxMouseEvent& event) {
  const int tab = TabAt(event.GetPosition());
  if (tab < 0) return;
  // The cross lies inside the row, so it is tested first; a click on it closes the tab without
  // selecting it.
  if (CloseCrossRect(tab).Contains(event.GetPosition())) {
    if (m_onClose) m_onClose(tab);
    return;
  }
  if (m_onSelect) m_onSelect(tab);
}

void CLibraryTabStrip::OnMotion(wxMouseEvent& event) {
  const int tab = TabAt(event.GetPosition());
  // Repaints only when the pointer changes rows. A point below the last row gives -1, which takes
  // the darker cross away again.
  if (tab == m_hovered) return;
  m_hovered = tab;
  Refresh();
}

void CLibraryTabStrip::OnLeave(wxMouseEvent& /*event*/) {
  if (m_hovered < 0) return;
  m_hovered = -1;
  Refresh();
}

void CLibraryTabStrip::OnRightUp(wxMouseEvent& event) {
  const int tab = TabAt(event.GetPosition());
  if (tab >= 0 && m_onMenu) m_onMenu(tab, event.GetPosition());
}

CLibraryTabStrip::~CLibraryTabStrip() {
  // The field goes while the strip its handlers call is still whole.
  if (wxTextCtrl* field = std::exchange(m_renameField, nullptr)) {
    // Deleting a focused field can send a focus loss; unbound, it cannot reach EndRename while the
    // strip is being destroyed.
    UnbindRenameField(*field);
    delete field;
  }
}

void CLibraryTabStrip::StartRename(int tab) {
  if (tab < 0 || tab >= static_cast<int>(m_tabs.size())) return;
  // A rename still open is dropped before m_renamedTab changes, since EndRename reports whatever
  // index is stored there.
  EndRename(false);
  const wxRect row = TabRect(tab);
  m_renamedTab = tab;
  m_renameField =
      new wxTextCtrl(this, wxID_ANY, m_tabs[tab].name, row.GetPosition(), row.GetSize(), wxTE_PROCESS_ENTER);
  m_renameField->Bind(wxEVT_TEXT_ENTER, &CLibraryTabStrip::OnRenameEnter, this);
  m_renameField->Bind(wxEVT_KILL_FOCUS, &CLibraryTabStrip::OnRenameFocusLost, this);
  m_renameField->Bind(wxEVT_CHAR_HOOK, &CLibraryTabStrip::OnRenameKey, this);
  m_renameField->SelectAll();
  // Focus comes last, with the handlers bound: leaving the field can only confirm the name if the
  // field had the focus.
  m_renameField->SetFocus();
}

void CLibraryTabStrip::UnbindRenameField(wxTextCtrl& field) {
  field.Unbind(wxEVT_TEXT_ENTER, &CLibraryTabStrip::OnRenameEnter, this);
  field.Unbind(wxEVT_KILL_FOCUS, &CLibraryTabStrip::OnRenameFocusLost, this);
  field.Unbind(wxEVT_CHAR_HOOK, &CLibraryTabStrip::OnRenameKey, this);
}

void CLibraryTabStrip::OnRenameEnter(wxCommandEvent& /*event*/) { EndRename(true); }

void CLibraryTabStrip::OnRenameFocusLost(wxFocusEvent& event) {
  // The native text control needs the focus event as well, so it is passed on.
  event.Skip();
  EndRename(true);
}

void CLibraryTabStrip::OnRenameKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_ESCAPE)
    EndRename(false);
  else
    event.Skip();
}

// Ends the rename once, whichever event comes first. The member is cleared and the handlers are
// unbound before the field is hidden, because hiding can itself cost the field its focus and lead
// back here. The listener comes last: it may call SetTabs, whose own EndRename then finds no
// field. An empty or unchanged name is reported like any other.
void CLibraryTabStrip::EndRename(bool confirmed) {
  if (!m_renameField) return;
  wxTextCtrl* field = std::exchange(m_renameField, nullptr);
  const wxString name = field->GetValue();
  UnbindRenameField(*field);
  field->Hide();
  // The field goes after the event that ended it has been handled.
  CallAfter([field] { field->Destroy(); });
  if (confirmed && m_onRename) m_onRename(m_renamedTab, name);
}
