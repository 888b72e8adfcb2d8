#pragma once
// The view page of the options sheet: the unit and paper of new pages and
// the paper, page background, grid and full-screen colours.
#include <wx/panel.h>

#include "app/frame/options/OptionsValues.h"

class wxChoice;
class ColorPaletteButton;

class COptionsView : public wxPanel {
 public:
  static constexpr int kUnitList = 8517;
  static constexpr int kPaperList = 8518;
  static constexpr int kPaperColor = 8522;
  static constexpr int kPaperBkColor = 8523;
  static constexpr int kGridColor = 8524;
  static constexpr int kFullScreenColor = 8525;

  explicit COptionsView(wxWindow* parent);

  // The controls into the application settings.
  void Apply();

 private:
  OptionsValues::ViewPage Read() const;

  wxChoice* m_unitList = nullptr;
  wxChoice* m_paperList = nullptr;
  ColorPaletteButton* m_colors[4] = {};
};
