#pragma once
// The square where the two rulers meet: the rulers' background only.
#include <wx/window.h>

class DGRuler;

class RulerCornerPane : public wxWindow {
 public:
  explicit RulerCornerPane(DGRuler* splitter);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSetFocus(wxFocusEvent& event);

  DGRuler* m_pSplitter;
};
