#pragma once
// The wizard's first page: the table file to import, typed or browsed for.
#include <wx/wizard.h>

class COrgImportData;
class wxTextCtrl;

class COrgImportPath : public wxWizardPageSimple {
 public:
  // Page title, the file filter of the browser and the refusals of an empty
  // path and of a file that does not exist.
  static constexpr unsigned kTitle = 4667;
  static constexpr unsigned kBrowseText = 63401;
  static constexpr unsigned kEmptyPath = 4687;
  static constexpr unsigned kNoSuchFile = 4688;

  explicit COrgImportPath(COrgImportData& sheet);

  wxTextCtrl& GetPathBox() const { return *m_pathBox; }

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnPageChanging(wxWizardEvent& event);

  COrgImportData& m_sheet;
  wxTextCtrl* m_pathBox;
};
