#pragma once
// The colour bar below the drawing: a strip of the colour pool's swatches.
// A pause over a swatch previews its colour on the active drawing view's
// selection (as the fill, or with Shift as the line colour) and tells its
// RGB value; a click applies it as one undo step; leaving the strip ends
// the preview. The strip never keeps the keyboard focus: a press hands it
// back to the drawing view.
#include <wx/window.h>

#include <functional>

class CEditorView;

class CColorPaneView : public wxWindow {
 public:
  explicit CColorPaneView(wxWindow* parent);

  // Where the strip finds the active drawing view; without one it only
  // paints.
  void SetViewSource(std::function<CEditorView*()> source) { m_viewSource = std::move(source); }

  // The side of a swatch in pixels.
  int GetCellSize() const { return m_nCell; }
  // The swatch at the client point; -1 outside every swatch. Swatches that
  // do not fit into the strip count, so the result may lie past the drawn
  // ones, up to the pool's size.
  int HitTest(int x, int y) const;
  int GetHover() const { return m_nHover; }
  // How many swatches the strip's width shows.
  int ShownSwatches() const;

  bool AcceptsFocus() const override { return false; }

 private:
  wxRect SwatchRect(int index) const;
  CEditorView* ActiveView() const;
  // Previews the pool colour on the view, or ends the preview for -1.
  void Preview(int swatch, bool line);
  void RefreshSwatch(int index);
  void ReturnFocus();

  void OnPaint(wxPaintEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnOtherButton(wxMouseEvent& event);

  std::function<CEditorView*()> m_viewSource;
  int m_nPressed = -1;
  int m_nHover = -1;
  int m_nCell = 14;
};
