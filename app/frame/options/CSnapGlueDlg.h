#pragma once
// The snap and glue page of the options sheet: one box for each snapping
// switch of SnapFlags, and buttons that check or clear them all. Apply
// changes only the bits that have boxes.
#include <wx/panel.h>

class wxCheckBox;

class CSnapGlueDlg : public wxPanel {
 public:
  // The boxes in the order of OptionsValues::kSnapBits, then the buttons.
  static constexpr int kBoxes[8] = {4173, 4172, 4167, 4166, 4168, 4171, 4170, 4169};
  static constexpr int kCheckAll = 4174;
  static constexpr int kClearAll = 4175;

  explicit CSnapGlueDlg(wxWindow* parent);

  void Apply();

 private:
  void OnAll(wxCommandEvent& event);

  wxCheckBox* m_boxes[8] = {};
};
