#pragma once
// The Gantt import wizard's first page: the table file, typed or browsed
// for. Next reads it, and stays on the page with a message when it is
// missing, unreadable or too large.
#include <wx/wizard.h>

class CGanttImportWz;
class wxTextCtrl;

class CGanttImportPath : public wxWizardPageSimple {
 public:
  // Page title and the refusals of an empty path and of a missing file.
  static constexpr unsigned kTitle = 34069;
  static constexpr unsigned kBrowseText = 63401;
  static constexpr unsigned kEmptyPath = 4687;
  static constexpr unsigned kNoSuchFile = 4688;

  explicit CGanttImportPath(CGanttImportWz& sheet);

  wxTextCtrl& GetPathBox() const { return *m_pathBox; }

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnPageChanging(wxWizardEvent& event);

  CGanttImportWz& m_sheet;
  wxTextCtrl* m_pathBox;
};
