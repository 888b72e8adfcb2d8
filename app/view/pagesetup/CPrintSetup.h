#pragma once
// The print set-up of a document: the paper and orientation to print on, a
// print scale or a number of sheets to spread each page over, and the print
// options, with a sketch of how the active page falls on the sheets. The
// controls change the dialog's values only: OK stores them in the
// document's print set-up and makes them the printer defaults, Cancel
// leaves everything as it was.
#include <string>

#include <wx/dialog.h>

#include "app/view/pagesetup/PrintSetupValues.h"

class DGDocument;
class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class CPrintSetup : public wxDialog {
 public:
  static constexpr int kSketch = 8492;
  static constexpr int kPaperList = 8570;
  static constexpr int kPortrait = 8571;
  static constexpr int kLandscape = 8572;
  static constexpr int kScaleMode = 8579;
  static constexpr int kFitMode = 8580;
  static constexpr int kScaleList = 8574;
  static constexpr int kSheetsAcross = 1136;
  static constexpr int kSheetsDown = 1178;
  static constexpr int kShowGrid = 8575;
  static constexpr int kShowGuideLines = 8577;
  static constexpr int kUnstoredOption = 8576;
  static constexpr int kFurtherOption = 8608;
  static constexpr int kPrinterButton = 8573;
  static constexpr int kPageLine = 8603;
  static constexpr int kPrinterLine = 8602;

  // Without a document the dialog stays empty.
  CPrintSetup(wxWindow* parent, DGDocument* document);

  const PrintSetupValues& GetValues() const { return m_values; }
  // What OK does before closing.
  void Confirm();
  // A printer chosen with that paper code and orientation (0: none
  // reported), as the printer button takes it.
  void TakePrinter(int paperCode, short orientation);

 private:
  void BuildControls();
  void ShowValues();
  void ShowPaperLines();
  void ShowMode();
  void Redraw();
  void DrawSketch();
  void OnPaper(wxCommandEvent& event);
  void OnOrientation(wxCommandEvent& event);
  void OnScaleChosen(wxCommandEvent& event);
  void OnScaleTyped(wxCommandEvent& event);
  void OnMode(wxCommandEvent& event);
  void OnSheets(wxCommandEvent& event);
  void OnCheck(wxCommandEvent& event);
  void OnPrinter(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  DGDocument* m_document;
  PrintSetupValues m_values;
  bool m_filling = false;
  wxWindow* m_sketch = nullptr;
  wxChoice* m_paperList = nullptr;
  wxComboBox* m_scaleList = nullptr;
  wxTextCtrl* m_across = nullptr;
  wxTextCtrl* m_down = nullptr;
  wxStaticText* m_pageLine = nullptr;
  wxStaticText* m_printerLine = nullptr;
};
