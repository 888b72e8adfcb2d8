#pragma once
// The dialog that adds a symbol to a library or changes one: its name and
// prompt, a symbol file for its shape and a picture for its icon, each
// chosen with a browse button. A symbol file brings the picture of the same
// name beside it (".jpg"). Adding needs all of a name, a shape and a
// picture; OK stays open until they are there.
#include <wx/dialog.h>

#include <memory>
#include <string>

#include "app/panes/library/SymbolEdit.h"

class CSymbolListCtrl;
class wxStaticBitmap;
class wxTextCtrl;

class CLibraryModifyDlg : public wxDialog {
 public:
  // Changes the symbol at `position` (its name and prompt to start with),
  // or, adding, makes a new symbol that goes there.
  CLibraryModifyDlg(wxWindow* parent, const CSymbolListCtrl& list, int position, bool adding);

  // What the browse buttons do with the chosen file.
  void ChooseSymbolFile(const wxString& path);
  void ChoosePicture(const wxString& path);
  // Whether OK may close the dialog.
  bool IsComplete() const;
  // The fields as the list takes them; the picture goes with them.
  SymbolEdit TakeEdit();

 private:
  void OnBrowseSymbolFile(wxCommandEvent& event);
  void OnBrowsePicture(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  // The shape text of the chosen symbol file; empty without one.
  std::string ShapeText() const;

  bool m_adding;
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_prompt = nullptr;
  wxTextCtrl* m_symbolFile = nullptr;
  wxStaticBitmap* m_icon = nullptr;
  std::unique_ptr<Gdiplus::Bitmap> m_picture;
};
