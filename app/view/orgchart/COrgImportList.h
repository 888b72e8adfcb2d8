#pragma once
// The wizard's second page: the source read once, the first time the page
// shows, its rows in a preview grid, and the name, superior and first-name
// columns chosen, proposed from the column names. Next marks the chosen
// roles and the key column the superior values name.
#include <wx/wizard.h>

#include "app/view/orgchart/OrgImportColumns.h"

class COrgImportData;
class wxChoice;
class wxGrid;

class COrgImportList : public wxWizardPageSimple {
 public:
  explicit COrgImportList(COrgImportData& sheet);

  wxGrid& GetGrid() const { return *m_grid; }
  wxChoice& GetNameChoice() const { return *m_cmbName; }
  wxChoice& GetSuperiorChoice() const { return *m_cmbReportsTo; }
  wxChoice& GetFirstNameChoice() const { return *m_cmbFirstName; }

 private:
  void OnPageChanged(wxWizardEvent& event);
  void OnPageChanging(wxWizardEvent& event);
  void OnColumnChosen(wxCommandEvent& event);
  // Reads the sheet's source into its fields and rows; false when it
  // cannot be read.
  bool ReadSource();
  void FillChoices(const OrgColumnChoices& proposed);
  void FillGrid();
  // Each chosen column in its colour, the others white.
  void ColourChosenColumns();

  COrgImportData& m_sheet;
  wxGrid* m_grid;
  wxChoice* m_cmbName;
  wxChoice* m_cmbReportsTo;
  wxChoice* m_cmbFirstName;
  bool m_read = false;
};
