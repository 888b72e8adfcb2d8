#pragma once
// The small floating window that holds the pan-and-zoom overview; the main
// frame opens and closes it with one command.
#include <wx/minifram.h>

class CZoomPan;

class CZoomPanPopupWindow : public wxMiniFrame {
 public:
  explicit CZoomPanPopupWindow(wxWindow* parent);

  // Sizes the window for an overview of that size, held to the work area
  // of the nearest monitor, and shows it without taking the focus.
  void PlaceNearPoint(int contentWidth, int contentHeight);
  // Draws the overview again without erasing it.
  void RepaintOverview();
  CZoomPan* GetOverview() const { return m_overview; }

 private:
  CZoomPan* m_overview;
  // Where the window was asked to go; (-1, -1) for the work area's corner.
  wxPoint m_requested{-1, -1};
};
