#pragma once
// The ruler and grid page of the page set-up: the page unit, the grid's
// style, colour, space and subdivisions, and whether the document shows
// grid and rulers. Its values live in a RulerGridValues.
#include <wx/panel.h>

#include "app/view/pagesetup/RulerGridValues.h"

class CPageSetupDlg;
class wxCheckBox;
class wxChoice;
class ColorPaletteButton;
class wxColourPickerEvent;
class wxTextCtrl;

class CRulerGridPage : public wxPanel {
 public:
  static constexpr int kUnitList = 1089;
  static constexpr int kStyleList = 1094;
  static constexpr int kSpaceEdit = 1100;
  static constexpr int kSubdivisionEdit = 1102;
  static constexpr int kColorButton = 1183;
  static constexpr int kShowRulers = 1091;
  static constexpr int kShowGrid = 1104;

  CRulerGridPage(wxWindow* parent, CPageSetupDlg& sheet);

  void ShowActivePage();
  // OK and Apply: nothing when unchanged; otherwise the values on the
  // active page, the rulers of the view shown or hidden.
  void ApplyStep();
  bool IsModified() const { return m_modified; }
  const RulerGridValues& GetValues() const { return m_values; }

 private:
  void OnUnit(wxCommandEvent& event);
  void OnStyle(wxCommandEvent& event);
  void OnColor(wxColourPickerEvent& event);
  void OnCheck(wxCommandEvent& event);
  void OnSpace(wxCommandEvent& event);
  void OnSubdivisions(wxCommandEvent& event);
  void ShowSubdivisions();
  void MarkModified();

  CPageSetupDlg& m_sheet;
  RulerGridValues m_values;
  bool m_modified = false;
  bool m_bInitializing = true;
  wxChoice* m_unitList = nullptr;
  wxChoice* m_styleList = nullptr;
  wxTextCtrl* m_space = nullptr;
  wxTextCtrl* m_subdivisions = nullptr;
  ColorPaletteButton* m_color = nullptr;
  wxCheckBox* m_showRulers = nullptr;
  wxCheckBox* m_showGrid = nullptr;
};
