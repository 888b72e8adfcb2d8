#pragma once
// The paper page of the page set-up: the default printer's paper, a
// predefined paper, a custom size in a unit of its own, or the page fitted
// to its drawing; and the orientation. Its values live in a
// PaperPageValues, which the controls change and OK applies.
#include <wx/panel.h>

#include "app/view/pagesetup/PaperPageValues.h"

class CPageSetupDlg;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class CPageSize : public wxPanel {
 public:
  static constexpr int kPrinterPaper = 1071;
  static constexpr int kPredefinedPaper = 1072;
  static constexpr int kCustomSize = 1074;
  static constexpr int kFitToDrawing = 1083;
  static constexpr int kPaperList = 1076;
  static constexpr int kWidthEdit = 1043;
  static constexpr int kHeightEdit = 1081;
  static constexpr int kUnitList = 1079;
  static constexpr int kWidthLabel = 1051;
  static constexpr int kHeightLabel = 1108;
  static constexpr int kUnitLabel = 1106;
  static constexpr int kPortrait = 1085;
  static constexpr int kLandscape = 1087;

  CPageSize(wxWindow* parent, CPageSetupDlg& sheet);

  // Showing: the active page's paper into the controls.
  void ShowActivePage();
  // OK and Apply: nothing when unchanged; otherwise the edits are read
  // back (false, with a message, when one holds no number) and the values
  // applied to the active page.
  bool ApplyStep();
  bool IsModified() const { return m_modified; }
  const PaperPageValues& GetValues() const { return m_values; }

 private:
  void OnMode(wxCommandEvent& event);
  void OnPaper(wxCommandEvent& event);
  void OnUnit(wxCommandEvent& event);
  void OnSideTyped(wxCommandEvent& event);
  void OnOrientation(wxCommandEvent& event);
  // The controls enabled for the mode.
  void EnableForMode();
  void ShowSides();
  void ShowOrientation();
  void MarkModified();

  CPageSetupDlg& m_sheet;
  PaperPageValues m_values;
  bool m_modified = false;
  bool m_bInitializing = true;
  wxChoice* m_paperList = nullptr;
  wxChoice* m_unitList = nullptr;
  wxTextCtrl* m_width = nullptr;
  wxTextCtrl* m_height = nullptr;
};
