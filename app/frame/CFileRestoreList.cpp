/*
 * Draws the backup entries in a virtual list box and turns mouse input into hover, selection and
 * menu requests. The box itself knows just a count, so Append and Remove must set it again
 * whenever m_entries changes. The mouse handlers keep two indexes, m_hover and m_pressed, which
 * OnDrawItem reads to choose the frame and the button. A click is hit-tested, selected, painted
 * and then handed to the owner pane in a deferred call, and the pane may call Remove in return.
 */
#include "app/frame/CFileRestoreList.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <memory>

#include "app/frame/CFileRestorePane.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/BackupName.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

constexpr int kEntryPointSize = 9;
constexpr int kEntryIconSize = 20;
constexpr int kEntryTextLeft = 35;

const wxColour kFrameColour(0x31, 0x6A, 0xC5);
const wxColour kButtonBorder(0x9D, 0xB3, 0xE6);
const wxColour kButtonTop(0xCA, 0xD9, 0xFD);
const wxColour kButtonBottom(0xAE, 0xC8, 0xF7);
const wxColour kPressedTop(0xCE, 0xEA, 0xFD);
const wxColour kPressedBottom(0xF3, 0xFF, 0xFF);

// Where an entry's drop-down button sits.
wxRect DropDownArea(const wxRect& entry) { return {entry.GetRight() + 1 - 20, entry.y + 5, 14, entry.height - 10}; }

}  // namespace

CFileRestoreList::CFileRestoreList(CFileRestorePane& owner, wxWindowID id)
    : wxVListBox(&owner, id, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME | wxVSCROLL), m_owner(owner) {
  SetBackgroundColour(*wxWHITE);
  // Bound handlers run before the list box's own, so one that does not Skip its event stops the
  // default handling.
  Bind(wxEVT_MOTION, &CFileRestoreList::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CFileRestoreList::OnLeave, this);
  Bind(wxEVT_LEFT_UP, &CFileRestoreList::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CFileRestoreList::OnDoubleClick, this);
}

void CFileRestoreList::Append(const std::wstring& path) {
  m_entries.push_back({path, BackupName::ListText(path, LoadResString(TextIds::Frame::kEntryTimeLabel))});
  SetItemCount(m_entries.size());
  Refresh();
}

// Entries behind the erased one move up by one, so an old hover or selection index would name
// another backup; both are cleared.
void CFileRestoreList::Remove(size_t index) {
  if (index >= m_entries.size()) return;
  m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
  m_hover = -1;
  SetSelection(wxNOT_FOUND);
  SetItemCount(m_entries.size());
  Refresh();
}

wxRect CFileRestoreList::EntryRect(size_t index) const {
  if (index >= m_entries.size() || !IsVisible(index)) return {};
  return GetItemRect(index);
}

// The hit test looks at y alone, so the rectangle check also rejects the 2-pixel edge. With the
// list unscrolled, entry 1 covers y 50 to 99 and accepts 52 to 97.
int CFileRestoreList::EntryAt(const wxPoint& point) const {
  const int index = VirtualHitTest(point.y);
  if (index == wxNOT_FOUND) return -1;
  return EntryRect(static_cast<size_t>(index)).Deflate(2).Contains(point) ? index : -1;
}

wxCoord CFileRestoreList::OnMeasureItem(size_t /*index*/) const { return kEntryHeight; }

// The default would fill the selected entry with the highlight colour; plain white leaves
// OnDrawItem's frame to show the selection.
void CFileRestoreList::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t /*index*/) const {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(rect);
}

void CFileRestoreList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t index) const {
  dc.DrawBitmap(ArtIcon(wxART_NORMAL_FILE, wxART_OTHER, wxSize(kEntryIconSize, kEntryIconSize)), rect.x + 5, rect.y + 5,
                true);
  dc.SetFont(wxFont(wxFontInfo(kEntryPointSize).FaceName("Arial")));
  dc.SetTextForeground(*wxBLACK);
  // Keeps the text clear of the button: in an entry 200 wide at x = 0 the text spans 35 to 179 and
  // the button 180 to 193.
  const wxRect textArea(rect.x + kEntryTextLeft, rect.y, rect.width - 20 - kEntryTextLeft, rect.height);
  dc.DrawLabel(m_entries[index].text, textArea, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
  const wxRect frame(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4);
  const bool selected = IsSelected(index);
  const bool hovered = static_cast<int>(index) == m_hover;
  if (selected || hovered) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kFrameColour, selected ? 2 : 1));
    dc.DrawRectangle(frame);
  }
  if (hovered || static_cast<int>(index) == m_pressed)
    DrawDropDownButton(dc, DropDownArea(rect), static_cast<int>(index) == m_pressed);
}

void CFileRestoreList::DrawDropDownButton(wxDC& dc, const wxRect& area, bool pressed) const {
  // Without a graphics context for this kind of DC the button is left out and the rest of the
  // entry still shows.
  const std::unique_ptr<wxGraphicsContext> graphics(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!graphics) return;
  graphics->SetAntialiasMode(wxANTIALIAS_DEFAULT);
  const wxRect2DDouble inner(area.x + 1, area.y + 2, area.width - 2, area.height - 4);
  graphics->SetBrush(graphics->CreateLinearGradientBrush(inner.m_x, inner.m_y, inner.m_x, inner.GetBottom(),
                                                         pressed ? kPressedTop : kButtonTop,
                                                         pressed ? kPressedBottom : kButtonBottom));
  graphics->SetPen(wxPen(kButtonBorder, 1));
  graphics->DrawRectangle(inner.m_x, inner.m_y, inner.m_width, inner.m_height);
  const double centre = inner.m_y + inner.m_height / 2;
  const wxPoint2DDouble arrow[] = {
      {inner.m_x + 2, centre - 2}, {inner.m_x + inner.m_width / 2, centre + 2}, {inner.GetRight() - 2, centre - 2}};
  graphics->SetPen(wxPen(kFrameColour, 2));
  graphics->StrokeLines(3, arrow);
}

// Returning early on an unchanged index avoids a repaint for every small move inside one entry.
void CFileRestoreList::SetHover(int index) {
  if (index == m_hover) return;
  m_hover = index;
  Refresh(false);
}

void CFileRestoreList::OnMotion(wxMouseEvent& event) {
  const int index = VirtualHitTest(event.GetY());
  SetHover(index == wxNOT_FOUND ? -1 : index);
  event.Skip();
}

void CFileRestoreList::OnLeave(wxMouseEvent& event) {
  SetHover(-1);
  event.Skip();
}

// The list's own handling (the selection) comes first; then the entry's
// menu opens below it with its button drawn pressed.
void CFileRestoreList::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  const int index = EntryAt(event.GetPosition());
  if (index < 0) {
    Refresh(false);
    return;
  }
  SetSelection(index);
  m_pressed = index;
  Refresh(false);
  // Paints the pressed button now, before the menu opens and waits for a choice.
  Update();
  const wxRect rect = EntryRect(static_cast<size_t>(index));
  // The menu opens once this event and its default handling are done. The index may be out of date
  // by then, so OpenEntryMenu checks it against the count. The button stays pressed until the menu
  // and its command have finished.
  CallAfter([this, index, at = wxPoint(rect.x + 2, rect.GetBottom() + 1)] {
    m_owner.OpenEntryMenu(static_cast<size_t>(index), at);
    m_pressed = -1;
    Refresh(false);
  });
}

void CFileRestoreList::OnDoubleClick(wxMouseEvent& event) {
  // Over an entry the event is not skipped, so the list box's own double-click handling does not
  // run.
  if (EntryAt(event.GetPosition()) < 0) event.Skip();
}
