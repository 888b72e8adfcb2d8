/*
 * Lays out and paints one cell of the symbol grid. Paint draws back to front: frame, gradient and
 * menu glyph for a hovered or selected cell, then the icon, then the name in the room left beneath
 * it. The two rectangle functions take the cell's top left and answer in the same coordinates, so
 * painting and hit testing can share them.
 */
#include "app/panes/library/SymbolCell.h"

#include <wx/control.h>
#include <wx/tokenzr.h>

#include "app/shell/SymbolIcon.h"

namespace {

constexpr int kIconTop = 3;
constexpr int kNameGap = 2;
constexpr int kMenuStripWidth = 8;
constexpr int kMenuButtonTop = 28;
constexpr int kMenuButtonBottom = 36;
// The share of the cell's height the gradient's upper pair fills.
constexpr double kGradientSplit = 0.35;
const wxColour kNameColour(0, 21, 110);
const wxColour kGlyphColour(80, 80, 80);

struct CellLook {
  wxColour frame;
  wxColour upperFrom, upperTo, lowerFrom, lowerTo;
};
const CellLook kHoveredLook{{216, 182, 101}, {255, 252, 217}, {255, 213, 81}, {255, 228, 139}, {255, 252, 217}};
const CellLook kSelectedLook{{255, 212, 66}, {255, 252, 217}, {255, 228, 139}, {255, 213, 81}, {255, 252, 217}};

void PaintFrame(wxDC& dc, const wxRect& cell, const CellLook& look) {
  dc.SetPen(wxPen(look.frame));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(cell);
  const wxRect inner = wxRect(cell).Deflate(1);
  // The cast rounds down and the lower part takes the remainder, so no row is left bare: 101 high
  // gives an inner height of 99, split into 34 and 65.
  const int upper = static_cast<int>(inner.height * kGradientSplit);
  dc.GradientFillLinear(wxRect(inner.x, inner.y, inner.width, upper), look.upperFrom, look.upperTo, wxSOUTH);
  dc.GradientFillLinear(wxRect(inner.x, inner.y + upper, inner.width, inner.height - upper), look.lowerFrom,
                        look.lowerTo, wxSOUTH);
}

void PaintMenuGlyph(wxDC& dc, const wxRect& button) {
  const wxPoint arrow[] = {{button.x + 1, button.y + 2},
                           {button.GetRight(), button.y + 2},
                           {button.x + button.width / 2, button.GetBottom() - 1}};
  dc.SetPen(wxPen(kGlyphColour));
  dc.SetBrush(wxBrush(kGlyphColour));
  dc.DrawPolygon(3, arrow);
}

}  // namespace

namespace SymbolCell {

wxRect IconRect(wxPoint cell) {
  // With a 64 pixel icon the left gap is (75 - 64) / 2 = 5, leaving 6 on the right.
  return {cell.x + (kWidth - kSymbolIconSize) / 2, cell.y + kIconTop, kSymbolIconSize, kSymbolIconSize};
}

wxRect MenuButtonRect(wxPoint cell) {
  return {cell.x + kWidth - kMenuStripWidth, cell.y + kMenuButtonTop, kMenuStripWidth,
          kMenuButtonBottom - kMenuButtonTop};
}

std::vector<wxString> WrapName(wxDC& dc, const wxString& name, int width, size_t lines) {
  std::vector<wxString> wrapped;
  if (lines == 0) return wrapped;
  wxString line;
  wxString rest;
  wxStringTokenizer words(name, " ", wxTOKEN_STRTOK);
  while (words.HasMoreTokens()) {
    const wxString word = words.GetNextToken();
    const wxString longer = line.empty() ? word : line + " " + word;
    // A first word is taken even when it is wider than the line; otherwise it would never be
    // placed. Ellipsize shortens it later.
    if (line.empty() || dc.GetTextExtent(longer).x <= width) {
      line = longer;
      continue;
    }
    // On the last permitted line the word that did not fit and the unread remainder are kept, so
    // that the joined text is too wide and Ellipsize marks the cut.
    if (wrapped.size() + 1 == lines) {
      rest = word + " " + words.GetString();
      break;
    }
    wrapped.push_back(wxControl::Ellipsize(line, dc, wxELLIPSIZE_END, width));
    line = word;
  }
  if (!rest.empty()) line += " " + rest;
  wrapped.push_back(wxControl::Ellipsize(line, dc, wxELLIPSIZE_END, width));
  return wrapped;
}

void Paint(wxDC& dc, wxPoint cell, wxImageList& icons, int index, const wxString& name, Look look) {
  const wxRect bounds(cell, wxSize(kWidth, kHeight));
  if (look != Look::kPlain) {
    PaintFrame(dc, bounds, look == Look::kHovered ? kHoveredLook : kSelectedLook);
    PaintMenuGlyph(dc, MenuButtonRect(cell));
  }
  const wxRect icon = IconRect(cell);
  // A symbol whose icon is missing shows its name alone.
  if (index >= 0 && index < icons.GetImageCount()) icons.Draw(index, dc, icon.x, icon.y, wxIMAGELIST_DRAW_TRANSPARENT);
  dc.SetTextForeground(kNameColour);
  const int top = icon.GetBottom() + 1 + kNameGap;
  const int lineHeight = dc.GetCharHeight();
  // The text starts 69 pixels down, which leaves 100 - 69 = 31: two lines at a height of 15. A
  // font taller than 31 would give none, hence the minimum of one.
  const auto lines = static_cast<size_t>(std::max(1, (bounds.GetBottom() - top) / lineHeight));
  int y = top;
  for (const wxString& line : WrapName(dc, name, kWidth - 2, lines)) {
    dc.DrawLabel(line, wxRect(cell.x, y, kWidth, lineHeight), wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    y += lineHeight;
  }
}

}  // namespace SymbolCell
