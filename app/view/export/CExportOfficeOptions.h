#pragma once
// The Office export options: one zoom each for Word, Excel and PowerPoint
// output, each a slider, an edit showing "76 %" and a spin of 5 percent,
// and the switches all pages, page background and shapes as one group.
// OK stores them in the settings; Cancel leaves the settings as they were.
#include <wx/dialog.h>

#include <array>

#include "app/view/export/OfficeExportOptionValues.h"

class Config;
class wxCheckBox;
class wxSlider;
class wxSpinEvent;
class wxTextCtrl;

class CExportOfficeOptions : public wxDialog {
 public:
  // Control ids.
  enum : int {
    kWordSlider = 642,
    kWordEdit = 643,
    kWordSpin = 644,
    kAllPages = 645,
    kBackground = 646,
    kAsGroup = 647,
    kExcelSlider = 648,
    kExcelEdit = 649,
    kExcelSpin = 650,
    kPowerPointSlider = 651,
    kPowerPointEdit = 652,
    kPowerPointSpin = 653,
  };

  CExportOfficeOptions(wxWindow* parent, Config& settings);

  const OfficeExportOptionValues::Values& GetValues() const { return m_values; }

 private:
  // One zoom's controls and the value they show.
  struct Zoom {
    wxSlider* slider = nullptr;
    wxTextCtrl* edit = nullptr;
    int OfficeExportOptionValues::Values::*value = nullptr;
  };

  void CreateControls();
  Zoom* ZoomOf(int id);
  // Shows the zoom in its slider and edit, the edit's caret after the
  // number so that typing goes on there.
  void ShowZoom(Zoom& zoom, int value);
  void OnSlider(wxCommandEvent& event);
  void OnEditTyped(wxCommandEvent& event);
  void OnSpin(wxSpinEvent& event);
  void OnOK(wxCommandEvent& event);

  Config& m_settings;
  OfficeExportOptionValues::Values m_values;
  std::array<Zoom, 3> m_zooms;
  wxCheckBox* m_allPages = nullptr;
  wxCheckBox* m_background = nullptr;
  wxCheckBox* m_asGroup = nullptr;
};
