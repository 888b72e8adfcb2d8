#pragma once
// The cell dialog of the shape-sheet window: the current cell's text or
// formula in an edit box. OK applies the text through the grid model and
// closes only when the cell took it (or, cancelled, when the text is the
// cell's own); a refusal is told with its message and the dialog stays
// open. Cancel, Escape and the close box put the
// cell's text back in the box and keep the dialog open.
#include <wx/dialog.h>

class ShapeSheetManager;
class wxTextCtrl;

class CSSEditValueDlg : public wxDialog {
 public:
  static constexpr int kTextId = 8093;

  CSSEditValueDlg(wxWindow* parent, ShapeSheetManager* grid);

  wxTextCtrl& GetTextBox() const { return *m_text; }
  // Applies the box's text to the current cell; true when the cell took it.
  // A refusal shows the message of its code.
  bool ApplyText();

 private:
  void OnOk(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void RestoreText();

  ShapeSheetManager* m_grid;
  wxTextCtrl* m_text = nullptr;
};
