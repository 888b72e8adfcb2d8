#pragma once
// The options sheet of the main frame: the view, general and snap and glue
// pages. OK applies them in this order; a general page that refuses its
// counts keeps the sheet open. The kit's quick-access toolbar page has no
// place here: the ribbon has no such toolbar.
#include <wx/propdlg.h>

class COptionsGeneral;
class COptionsView;
class CSnapGlueDlg;
class DGView;

class COptionsSheet : public wxPropertySheetDialog {
 public:
  // The view the general page repaints; null for none.
  COptionsSheet(wxWindow* parent, DGView* activeView);

  // What OK does before the sheet closes: false when a page refused.
  bool Confirm();

 private:
  void OnOK(wxCommandEvent& event);

  DGView* m_activeView;
  COptionsView* m_view = nullptr;
  COptionsGeneral* m_general = nullptr;
  CSnapGlueDlg* m_snapGlue = nullptr;
};
