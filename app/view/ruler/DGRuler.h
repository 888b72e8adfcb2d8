#pragma once
// The drawing view with its rulers: a fixed 2 by 2 grid of the ruler
// corner, the horizontal ruler above the view, the vertical ruler left of
// it and the view itself. The panes keep 2-pixel gaps in the bar colour and
// cannot be resized by dragging; hidden rulers leave the whole area to the
// view. The view sends every ruler update through this window, and a press
// on a ruler stays recorded here until the button is released, so that the
// view can draw a guide line out of that ruler.
#include <wx/window.h>

#include "app/view/ruler/RulerInfo.h"

class CEditorView;
class RulerCornerPane;
class RulerPane;

class DGRuler : public wxWindow {
 public:
  // Which ruler the user pressed.
  static constexpr int kNoRuler = 0;
  static constexpr int kHorizontalRuler = 1;
  static constexpr int kVerticalRuler = 2;
  // The gap between the panes, in pixels, and its colour.
  static constexpr int kGap = 2;
  static wxColour BarColour() { return {100, 138, 187}; }

  // Makes the corner, the rulers and the drawing view, with the rulers shown.
  explicit DGRuler(wxWindow* parent);

  CEditorView* GetView() const { return m_pView; }
  RulerPane* GetHorizontalRuler() const { return m_pHorizontal; }
  RulerPane* GetVerticalRuler() const { return m_pVertical; }
  RulerCornerPane* GetCorner() const { return m_pCorner; }

  void ShowRulers(bool show);
  bool AreRulersShown() const { return m_bShowRulers; }
  // Hands the view's record to the vertical ruler, then the horizontal one.
  void UpdateRulers(const RulerInfo& record);

  // A ruler pressed with the left button, until the button is released; the
  // view reads it when the pointer comes in with the button held, to start
  // a guide line, and releases it then.
  void PressRuler(int which);
  void ReleaseRuler();
  bool IsRulerPressed() const { return m_bRulerPressed != 0; }
  int GetPressedRuler() const { return m_nPressedRuler; }

  // The rulers never keep the keyboard focus: it goes to the view.
  void FocusView();

 private:
  void LayoutPanes();
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);

  CEditorView* m_pView = nullptr;
  RulerCornerPane* m_pCorner = nullptr;
  RulerPane* m_pHorizontal = nullptr;
  RulerPane* m_pVertical = nullptr;
  bool m_bShowRulers = true;
  int m_bRulerPressed = 0;
  int m_nPressedRuler = kNoRuler;
};
