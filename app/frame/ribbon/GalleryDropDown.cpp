/*
 * Shows the groups of a gallery as a grid of items and turns mouse input into the gallery's
 * events. Lay measures everything once, from the constructor, into m_labels and m_items; painting
 * and hit testing read those rectangles afterwards. An item's index runs on across the groups, and
 * the same number picks its rectangle, its gallery item and its drawing.
 */
#include "app/frame/ribbon/GalleryDropDown.h"

#include <wx/dcbuffer.h>
#include <wx/ribbon/gallery.h>
#include <wx/settings.h>

#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonEvents.h"

namespace {

constexpr int kDropDownLabelHeight = 20;
constexpr int kDropDownMargin = 2;

}  // namespace

GalleryDropDown::GalleryDropDown(wxWindow* parent, CRibbonListButton& gallery)
    : wxWindow(parent, wxID_ANY), m_gallery(gallery) {
  // wxAutoBufferedPaintDC requires this style, set before the first paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Lay();
  Bind(wxEVT_PAINT, &GalleryDropDown::OnPaint, this);
  Bind(wxEVT_MOTION, &GalleryDropDown::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &GalleryDropDown::OnLeave, this);
  Bind(wxEVT_LEFT_UP, &GalleryDropDown::OnClick, this);
  Bind(wxEVT_RIGHT_UP, &GalleryDropDown::OnRightClick, this);
}

// Appends to both lists without clearing them, so it is meant to run once. Items per row must be
// above zero, since it divides here.
void GalleryDropDown::Lay() {
  const wxSize item = m_gallery.ItemSize();
  const int perRow = m_gallery.GetItemsPerRow();
  int y = kDropDownMargin;
  for (const CRibbonListButton::Group& group : m_gallery.GetGroups()) {
    if (!group.label.empty()) {
      m_labels.emplace_back(kDropDownMargin, y, perRow * item.x, kDropDownLabelHeight);
      y += kDropDownLabelHeight;
    }
    for (size_t i = 0; i < group.count; ++i) {
      const int column = static_cast<int>(i) % perRow;
      const int row = static_cast<int>(i) / perRow;
      m_items.emplace_back(kDropDownMargin + column * item.x, y + row * item.y, item.x, item.y);
    }
    // Rounds up to whole rows: 7 items at 3 per row take (7 + 2) / 3 = 3 rows, and an empty group
    // takes none.
    y += (static_cast<int>(group.count) + perRow - 1) / perRow * item.y;
  }
  SetMinSize(wxSize(2 * kDropDownMargin + perRow * item.x, y + kDropDownMargin));
  SetSize(GetMinSize());
}

wxRect GalleryDropDown::ItemRect(size_t item) const { return item < m_items.size() ? m_items[item] : wxRect(); }

// Margins, labels and the unused cells of a short last row give -1.
int GalleryDropDown::ItemAt(const wxPoint& point) const {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].Contains(point)) return static_cast<int>(i);
  return -1;
}

void GalleryDropDown::Hover(int item) {
  // The pointer moves many times within one item; this keeps it to one repaint and one event per
  // change.
  if (item == m_hot) return;
  m_hot = item;
  Refresh();
  wxRibbonGalleryEvent hover(wxEVT_RIBBONGALLERY_HOVER_CHANGED, m_gallery.GetId(), &m_gallery,
                             item >= 0 ? m_gallery.GetItem(static_cast<unsigned>(item)) : nullptr);
  hover.SetEventObject(&m_gallery);
  m_gallery.ProcessWindowEvent(hover);
}

void GalleryDropDown::OnMotion(wxMouseEvent& event) { Hover(ItemAt(event.GetPosition())); }

void GalleryDropDown::OnLeave(wxMouseEvent&) { Hover(-1); }

// The drop-down goes once the click has left its event handling.
void GalleryDropDown::OnClick(wxMouseEvent& event) {
  const int item = ItemAt(event.GetPosition());
  // The rectangles follow the groups' counts, while GetItem goes by the gallery's own count, so
  // the index is checked against both.
  if (item < 0 || static_cast<unsigned>(item) >= m_gallery.GetCount()) return;
  wxRibbonGalleryItem* picked = m_gallery.GetItem(static_cast<unsigned>(item));
  m_gallery.SetSelection(picked);
  for (const wxEventType type : {wxEVT_RIBBONGALLERY_SELECTED, wxEVT_RIBBONGALLERY_CLICKED}) {
    wxRibbonGalleryEvent notice(type, m_gallery.GetId(), &m_gallery, picked);
    notice.SetEventObject(&m_gallery);
    m_gallery.ProcessWindowEvent(notice);
  }
  // The queued call captures the gallery, not this window, and is queued on the gallery too, so it
  // does not depend on the drop-down's lifetime.
  CRibbonListButton& gallery = m_gallery;
  gallery.CallAfter([&gallery] { gallery.CloseDropDown(); });
}

void GalleryDropDown::OnRightClick(wxMouseEvent& event) {
  const int item = ItemAt(event.GetPosition());
  if (item < 0 || static_cast<unsigned>(item) >= m_gallery.GetCount()) return;
  // The event carries the command's id and the item's index; its object is this window, whose
  // ItemRect gives the place for a menu.
  wxCommandEvent ask(EVT_RIBBON_ITEM_CONTEXT_MENU, m_gallery.GetCommandId());
  ask.SetInt(item);
  ask.SetEventObject(this);
  m_gallery.ProcessWindowEvent(ask);
}

void GalleryDropDown::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)));
  dc.Clear();
  dc.SetFont(m_gallery.GetFont());
  // Counts labelled groups only, as Lay stores no rectangle for a group without a label.
  size_t label = 0;
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  for (const CRibbonListButton::Group& group : m_gallery.GetGroups())
    if (!group.label.empty()) dc.DrawLabel(wxString(group.label), m_labels[label++], wxALIGN_CENTER_VERTICAL);
  for (size_t i = 0; i < m_items.size(); ++i) {
    const bool hot = static_cast<int>(i) == m_hot;
    // The highlight goes down first, or it would cover the item.
    if (hot) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
      dc.DrawRectangle(m_items[i]);
    }
    m_gallery.DrawItem(dc, m_items[i], i, hot);
  }
}
