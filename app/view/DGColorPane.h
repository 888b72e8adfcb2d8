#pragma once
// A document window's drawing area: the drawing view with its rulers
// (DGRuler) above the colour bar, 2 pixels apart. The bar can be hidden to a
// 1-pixel row; neither part can be resized by dragging.
#include <wx/window.h>

class CColorPaneView;
class DGRuler;

class DGColorPane : public wxWindow {
 public:
  explicit DGColorPane(wxWindow* parent);

  DGRuler* GetRulers() const { return m_pRulers; }
  CColorPaneView* GetColorBar() const { return m_pColorBar; }

  void ShowColorBar(bool show);
  bool IsColorBarShown() const { return m_bShowColorBar; }

 private:
  void LayoutPanes();
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);

  DGRuler* m_pRulers = nullptr;
  CColorPaneView* m_pColorBar = nullptr;
  bool m_bShowColorBar = true;
};
