#pragma once
// The pan-and-zoom overview: the whole active page scaled into the window,
// the rectangle last shown by the view in red; drawing, moving or resizing
// a rectangle zooms and scrolls the view to show what it covers.
#include <wx/window.h>
// After the window header: the weak reference's header uses the standard
// type traits without including them.
#include <wx/weakref.h>

#include "app/view/ZoomPanTracker.h"

class CEditorView;

class CZoomPan : public wxWindow {
 public:
  explicit CZoomPan(wxWindow* parent);

  // Forgets the view, the rectangle and any drag.
  void ResetTracking();
  const ZoomPanTracker& GetTracker() const { return m_tracker; }
  // The page's place in the overview as last laid out for the active view.
  ZoomPanGeometry::Placement PagePlacement() const;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  static CEditorView* ActiveView();
  void ZoomViewToRect(const ZoomPanGeometry::Rect& rect);

  // The view shown; it may close while the overview is open.
  CEditorView* View() const;

  wxWeakRef<wxWindow> m_view;
  ZoomPanTracker m_tracker;
};
