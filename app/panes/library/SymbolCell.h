#pragma once
// One symbol's cell in the symbol list's grid: 75 x 101 pixels holding the
// 64 x 64 icon with the name below it, centred and wrapped at words. The
// symbol under the pointer and the selected one are framed over a warm
// gradient with the button of the symbol menu at their right edge.
#include <wx/dc.h>
#include <wx/imaglist.h>

#include <vector>

namespace SymbolCell {

inline constexpr int kWidth = 75;
inline constexpr int kHeight = 101;

enum class Look { kPlain, kHovered, kSelected };

// Where the icon lies in the cell at `cell` (the cell's top left).
wxRect IconRect(wxPoint cell);
// The symbol menu's button at the cell's right edge.
wxRect MenuButtonRect(wxPoint cell);
// The name in lines that fit the width, at most `lines` of them; the last
// one ends in an ellipsis when the name goes on.
std::vector<wxString> WrapName(wxDC& dc, const wxString& name, int width, size_t lines);
// Paints the cell whose top left is `cell`; icon `index` of the list, when
// it has one.
void Paint(wxDC& dc, wxPoint cell, wxImageList& icons, int index, const wxString& name, Look look);

}  // namespace SymbolCell
