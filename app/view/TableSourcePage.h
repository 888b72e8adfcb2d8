#pragma once
// The first page of the table import wizards: the table file, typed or
// browsed for. Next refuses an empty path and a missing file, then hands
// the path to the wizard's own page, which may refuse it too.
#include <wx/wizard.h>

#include <string>

class wxTextCtrl;

class TableSourcePage : public wxWizardPageSimple {
 public:
  TableSourcePage(wxWizard* wizard, unsigned title);

  wxTextCtrl& GetPathBox() const { return *m_pathBox; }

 protected:
  // Takes the path of an existing file; 0, or the text id of why the
  // wizard cannot go on with it.
  virtual unsigned TakeSource(const std::wstring& path) = 0;
  virtual void Refuse(const std::wstring& message) = 0;

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnPageChanging(wxWizardEvent& event);

  wxTextCtrl* m_pathBox;
};
