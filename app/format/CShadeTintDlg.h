#pragma once
// A modal dialog that makes a colour lighter or darker than its base
// colour, from -100 % (black) through 0 (the base) to 100 % (white), and
// shows the colour it started with beside the one it gives. The colour
// keeps its theme colour index and takes the percentage as its tint.
#include <memory>

#include <wx/dialog.h>

#include "model/render/format/DGColor.h"

class LinkedNumberControls;
class ThemeColor;
class wxPanel;

class CShadeTintDlg : public wxDialog {
 public:
  CShadeTintDlg(const DGColor& color, Gdiplus::Color base, wxWindow* parent);
  ~CShadeTintDlg() override;

  // The colour as the dialog leaves it, read after OK.
  const DGColor& GetColorDialogColor() const { return m_color; }
  // What the slider and the edit would do: the percentage held within
  // -100 to 100 and the colour computed from it.
  void SetPercent(int percent);

 private:
  void PaintPreview();

  DGColor m_color;
  Gdiplus::Color m_base;
  Gdiplus::Color m_original;
  std::unique_ptr<LinkedNumberControls> m_percent;
  wxPanel* m_preview;
};

// The untinted colour a stop's colour is a shade or tint of: its theme
// slot's base colour when it follows one of the set, else the colour with
// its tint undone, else itself.
Gdiplus::Color ShadeTintBaseOf(const DGColor& color, const ThemeColor* colors);
