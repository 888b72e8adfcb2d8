/*
 * Lays out, draws and hit-tests the colour boxes of a palette. Lay works out each rectangle once,
 * in the constructor, and painting, hovering and clicking then use those stored rectangles. A box
 * is known by a running index over all groups in order, which BoxAt finds from a point and BoxOf
 * turns back into a box. The grid changes no colour itself: it calls the pick, hover and
 * further-colours callbacks.
 */
#include "app/format/ColorPaletteGrid.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

constexpr int kPaletteMargin = 4;
constexpr int kBoxGap = 2;
constexpr int kPaletteTitleHeight = 20;
const wxColour kHotFrame(239, 72, 16);
const wxColour kBoxFrame(128, 128, 128);

}  // namespace

ColorPaletteGrid::ColorPaletteGrid(wxWindow* parent, std::vector<PaletteGroup> groups,
                                   std::function<void(const wxColour&)> onPick, HoverCallback onHover,
                                   FurtherColors further, int columns)
    : wxWindow(parent, wxID_ANY),
      m_groups(std::move(groups)),
      m_onPick(std::move(onPick)),
      m_onHover(std::move(onHover)),
      m_further(std::move(further)),
      m_columns(columns) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Lay();
  Bind(wxEVT_PAINT, &ColorPaletteGrid::OnPaint, this);
  Bind(wxEVT_MOTION, &ColorPaletteGrid::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &ColorPaletteGrid::OnLeave, this);
  Bind(wxEVT_LEFT_UP, &ColorPaletteGrid::OnClick, this);
}

// Places the groups from top to bottom, y being the next free line. The pitch is 17 + 2 = 19, so a
// first group with a title and ten colours in ten columns has its title at y 4 and its boxes at
// 24, and the next group starts at 24 + 19 + 4 = 47. m_columns divides here, so it must be at
// least 1.
void ColorPaletteGrid::Lay() {
  const int pitch = kBox + kBoxGap;
  int y = kPaletteMargin;
  for (const PaletteGroup& group : m_groups) {
    if (!group.title.empty()) {
      m_titles.emplace_back(kPaletteMargin, y, m_columns * pitch, kPaletteTitleHeight);
      y += kPaletteTitleHeight;
    }
    // Contiguous rows drop the gap between rows, not the one between columns.
    const int rowPitch = group.contiguous ? kBox : pitch;
    std::vector<Box> boxes;
    for (size_t i = 0; i < group.colours.size(); ++i) {
      const int column = static_cast<int>(i) % m_columns;
      const int row = static_cast<int>(i) / m_columns;
      // The box points into m_groups, so the groups must not change once they are laid out.
      boxes.push_back({wxRect(kPaletteMargin + column * pitch, y + row * rowPitch, kBox, kBox), &group.colours[i]});
    }
    // Rounded up: 11 colours in ten columns make (11 + 9) / 10 = 2 rows, and an empty group makes
    // none.
    const int rows = (static_cast<int>(group.colours.size()) + m_columns - 1) / m_columns;
    y += rows * rowPitch + kBoxGap * 2;
    m_boxes.push_back(std::move(boxes));
  }
  // Without an action the rectangle stays empty, which also keeps the entry out of painting and
  // hit tests.
  if (m_further.choose) {
    m_furtherRect = wxRect(kPaletteMargin, y, m_columns * pitch - kBoxGap, kPaletteTitleHeight);
    y += kPaletteTitleHeight + kBoxGap;
  }
  SetMinSize(wxSize(2 * kPaletteMargin + m_columns * pitch, y + kPaletteMargin));
  SetSize(GetMinSize());
}

wxRect ColorPaletteGrid::BoxRect(size_t group, size_t colour) const {
  if (group >= m_boxes.size() || colour >= m_boxes[group].size()) return {};
  return m_boxes[group][colour].rect;
}

int ColorPaletteGrid::BoxAt(const wxPoint& point) const {
  int index = 0;
  for (const auto& boxes : m_boxes)
    for (const Box& box : boxes) {
      if (box.rect.Contains(point)) return index;
      ++index;
    }
  return -1;
}

const ColorPaletteGrid::Box* ColorPaletteGrid::BoxOf(int index) const {
  if (index < 0) return nullptr;
  // Takes off each group's size until the index falls inside one: with groups of 10 and 50, index
  // 12 is box 2 of the second.
  for (const auto& boxes : m_boxes) {
    if (static_cast<size_t>(index) < boxes.size()) return &boxes[static_cast<size_t>(index)];
    index -= static_cast<int>(boxes.size());
  }
  return nullptr;
}

void ColorPaletteGrid::SetHot(int hot) {
  // Motion within one box ends here, so the repaint and the hover callback come once per change.
  if (hot == m_hot) return;
  m_hot = hot;
  const Box* box = BoxOf(hot);
  if (box)
    SetToolTip(wxString(box->colour->name));
  else
    UnsetToolTip();
  Refresh();
  if (m_onHover) m_onHover(box ? &box->colour->colour : nullptr);
}

void ColorPaletteGrid::SetFurtherHot(bool hot) {
  if (hot == m_furtherHot) return;
  m_furtherHot = hot;
  Refresh();
}

void ColorPaletteGrid::OnMotion(wxMouseEvent& event) {
  SetHot(BoxAt(event.GetPosition()));
  SetFurtherHot(m_furtherRect.Contains(event.GetPosition()));
}

void ColorPaletteGrid::OnLeave(wxMouseEvent& event) {
  event.Skip();
  SetHot(-1);
  SetFurtherHot(false);
}

void ColorPaletteGrid::OnClick(wxMouseEvent& event) {
  // The callback must not destroy the grid at once, as its members are read again on the next
  // line; ColorPaletteButton defers its work for this.
  if (const Box* box = BoxOf(BoxAt(event.GetPosition()))) m_onPick(box->colour->colour);
  if (m_furtherRect.Contains(event.GetPosition())) m_further.choose();
}

void ColorPaletteGrid::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)));
  dc.Clear();
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  // Counts titled groups only, as Lay stored no rectangle for the others.
  size_t title = 0;
  for (const PaletteGroup& group : m_groups)
    if (!group.title.empty()) dc.DrawLabel(wxString(group.title), m_titles[title++], wxALIGN_CENTER_VERTICAL);
  int index = 0;
  for (const auto& boxes : m_boxes)
    for (const Box& box : boxes) {
      dc.SetBrush(wxBrush(box.colour->colour));
      // The index must run in the same order as in BoxAt, or the wrong box is framed.
      dc.SetPen(wxPen(index++ == m_hot ? kHotFrame : kBoxFrame));
      dc.DrawRectangle(box.rect);
    }
  if (m_furtherRect.IsEmpty()) return;
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(m_furtherHot ? kHotFrame : kBoxFrame));
  dc.DrawRectangle(m_furtherRect);
  dc.DrawLabel(wxString(m_further.caption), m_furtherRect, wxALIGN_CENTER);
}
