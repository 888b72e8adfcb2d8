#pragma once
// The find dialog: each press of its OK button shows the next shape of the
// view's document whose text holds the string typed, and the dialog stays
// open for the next press or another string; Cancel closes it. The walk
// itself is TextFindCycle's.
#include <wx/dialog.h>

#include "app/view/TextFindCycle.h"

class CEditorView;
class wxTextCtrl;

class CFindText : public wxDialog {
 public:
  // The id of the edit holding the string.
  static constexpr int kSearchEdit = 4574;

  explicit CFindText(CEditorView* view);

 private:
  void OnFindNext(wxCommandEvent& event);

  CEditorView* m_view;
  wxTextCtrl* m_edit = nullptr;
  TextFindCycle m_cycle;
};
