#pragma once
// The ribbon's tooltip: a command's title and description with its
// picture when it has one, or, for a library command, a grid of the
// library's shape icons on a blue gradient.
#include <wx/bitmap.h>
#include <wx/popupwin.h>

#include <vector>

class CRibbonTooltipCtrl : public wxPopupWindow {
 public:
  // The library commands, whose tooltips show the library's icons.
  static constexpr int kFirstLibraryCommand = 7000;
  static constexpr int kLastLibraryCommand = 7999;
  static constexpr int kIconPitch = 36;
  static constexpr int kIconSize = 32;

  explicit CRibbonTooltipCtrl(wxWindow* parent);

  static bool IsLibraryCommand(int commandId) {
    return commandId >= kFirstLibraryCommand && commandId <= kLastLibraryCommand;
  }
  // Columns of the icon grid: the integer square root of the count, one
  // more when that many rows would not hold them all.
  static int GridColumns(size_t icons);
  // The top left of icon i in client coordinates.
  static wxPoint IconPosition(size_t icon, int columns);

  // Shows the title, the description and the picture (none when invalid)
  // with its top left at the screen point.
  void ShowText(const wxString& title, const wxString& description, const wxBitmap& picture, const wxPoint& at);
  // Shows the icons in a grid sized to hold every row.
  void ShowIcons(std::vector<wxBitmap> icons, const wxPoint& at);

 private:
  void OnPaint(wxPaintEvent&);
  void PaintIcons(wxDC& dc) const;
  void PaintText(wxDC& dc) const;

  wxString m_title;
  wxString m_description;
  wxBitmap m_picture;
  std::vector<wxBitmap> m_icons;
};
