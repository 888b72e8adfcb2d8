/*
 * Draws a borderless popup in one of two looks, a titled text or a grid of icons. ShowText and
 * ShowIcons store what to draw, size and place the window from it, then show it and ask for a
 * repaint; OnPaint picks the look by whether m_icons holds anything. The painters work out the
 * layout again from the same members and constants, so measuring and drawing must change together.
 */
#include "app/frame/ribbon/CRibbonTooltipCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <cmath>

namespace {

const wxColour kGradientStart(227, 239, 255);
const wxColour kGradientEnd(177, 211, 255);
const wxColour kIconBorder(113, 166, 246);
const wxColour kSeparatorStart(255, 201, 109);
const wxColour kSeparatorEnd(255, 247, 225);
constexpr int kGridLeft = 8;
constexpr int kGridTop = 10;
constexpr int kGridPadding = 10;
constexpr int kTipPadding = 6;
constexpr int kTipGap = 4;

}  // namespace

CRibbonTooltipCtrl::CRibbonTooltipCtrl(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE) {
  // wxAutoBufferedPaintDC in OnPaint needs this style, which leaves the whole background to the
  // paint handler.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CRibbonTooltipCtrl::OnPaint, this);
}

// Five icons give root 2, and as 2 * 3 holds them the grid stays 2 wide with 3 rows; seven
// overflow those 6 cells and get 3 columns. Zero icons give 1, so callers can divide by the
// result.
int CRibbonTooltipCtrl::GridColumns(size_t icons) {
  const int root = static_cast<int>(std::sqrt(static_cast<double>(icons)));
  return static_cast<size_t>(root) * static_cast<size_t>(root + 1) < icons ? root + 1 : std::max(root, 1);
}

wxPoint CRibbonTooltipCtrl::IconPosition(size_t icon, int columns) {
  const int column = static_cast<int>(icon) % columns;
  const int row = static_cast<int>(icon) / columns;
  return {column * kIconPitch + kGridLeft, row * kIconPitch + kGridTop};
}

void CRibbonTooltipCtrl::ShowText(const wxString& title, const wxString& description, const wxBitmap& picture,
                                  const wxPoint& at) {
  // Empty icons send OnPaint to the text look, so a grid shown earlier must go.
  m_icons.clear();
  m_title = title;
  m_description = description;
  m_picture = picture;
  wxClientDC measure(this);
  // The title is measured in the bold font that PaintText draws it with, or the width could fall
  // short.
  measure.SetFont(GetFont().Bold());
  const wxSize titleSize = measure.GetTextExtent(title);
  measure.SetFont(GetFont());
  const wxSize descriptionSize = measure.GetMultiLineTextExtent(description);
  const wxSize pictureSize = picture.IsOk() ? picture.GetSize() + wxSize(kTipGap, 0) : wxSize();
  const int width = std::max(titleSize.x, pictureSize.x + descriptionSize.x) + 2 * kTipPadding;
  // The picture adds to the height only beside a description, as PaintText stops after the title
  // when there is none.
  const int height =
      titleSize.y + (description.empty() ? 0 : kTipGap + std::max(pictureSize.y, descriptionSize.y)) + 2 * kTipPadding;
  SetSize(wxRect(at, wxSize(width, height)));
  Show();
  Refresh();
}

// The grid is as high as its rows, so that a count just above a square
// keeps its last row.
void CRibbonTooltipCtrl::ShowIcons(std::vector<wxBitmap> icons, const wxPoint& at) {
  m_icons = std::move(icons);
  const int columns = GridColumns(m_icons.size());
  const int rows = (static_cast<int>(m_icons.size()) + columns - 1) / columns;
  // Five icons make 2 columns and 3 rows, so the window is 82 by 118 pixels.
  SetSize(wxRect(at, wxSize(columns * kIconPitch + kGridPadding, std::max(rows, 1) * kIconPitch + kGridPadding)));
  Show();
  Refresh();
}

void CRibbonTooltipCtrl::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  if (m_icons.empty())
    PaintText(dc);
  else
    PaintIcons(dc);
}

void CRibbonTooltipCtrl::PaintIcons(wxDC& dc) const {
  const wxRect client(GetClientSize());
  dc.GradientFillLinear(client, kGradientStart, kGradientEnd, wxSOUTH);
  dc.SetPen(wxPen(kIconBorder));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(client);
  const int columns = GridColumns(m_icons.size());
  for (size_t i = 0; i < m_icons.size(); ++i) {
    const wxPoint at = IconPosition(i, columns);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxRect(at, wxSize(kIconSize, kIconSize)));
    dc.DrawBitmap(m_icons[i], at, true);
  }
}

void CRibbonTooltipCtrl::PaintText(wxDC& dc) const {
  const wxRect client(GetClientSize());
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
  dc.Clear();
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(client);
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
  dc.SetFont(GetFont().Bold());
  dc.DrawText(m_title, kTipPadding, kTipPadding);
  if (m_description.empty()) return;
  // The same gap that ShowText added to the height, with the one-pixel separator in its middle.
  const int top = kTipPadding + dc.GetTextExtent(m_title).y + kTipGap;
  dc.GradientFillLinear(wxRect(kTipPadding, top - kTipGap / 2, client.width - 2 * kTipPadding, 1), kSeparatorStart,
                        kSeparatorEnd);
  int left = kTipPadding;
  if (m_picture.IsOk()) {
    dc.DrawBitmap(m_picture, left, top, true);
    left += m_picture.GetWidth() + kTipGap;
  }
  dc.SetFont(GetFont());
  dc.DrawText(m_description, left, top);
}
