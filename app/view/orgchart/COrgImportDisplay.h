#pragma once
// The wizard's third page: the fields kept as shape data, the fields shown
// on the shapes in the order shown, and whether all charts share one page.
// Its lists are filled the first time it shows, from the columns as the
// data page left them.
#include <wx/wizard.h>

class COrgImportData;
class wxButton;
class wxCheckListBox;
class wxRadioButton;

class COrgImportDisplay : public wxWizardPageSimple {
 public:
  explicit COrgImportDisplay(COrgImportData& sheet);

  wxCheckListBox& GetKeptList() const { return *m_lstImport; }
  wxCheckListBox& GetShownList() const { return *m_lstShow; }
  wxRadioButton& GetOnePageButton() const { return *m_onePage; }
  wxRadioButton& GetPagePerChartButton() const { return *m_pagePerChart; }
  // Moves the selected shown field one place up (-1) or down (1).
  void MoveShown(int step);

 private:
  void Fill();
  void CheckAllKept(bool checked);
  void UpdateMoveButtons();
  void OnPageChanged(wxWizardEvent& event);
  void OnPageChanging(wxWizardEvent& event);

  COrgImportData& m_sheet;
  wxCheckListBox* m_lstImport;
  wxCheckListBox* m_lstShow;
  wxButton* m_up;
  wxButton* m_down;
  wxRadioButton* m_onePage;
  wxRadioButton* m_pagePerChart;
  bool m_filled = false;
};
