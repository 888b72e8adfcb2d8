/*
 * Lets the user edit a symbol's name, prompt, shape and picture, or enter those of a new one. The
 * constructor fills the fields from the library, which it only reads; the browse buttons then lead
 * to ChooseSymbolFile and ChoosePicture, the first of which also calls the second. OK closes the
 * dialog only when IsComplete agrees. The caller collects the result with TakeEdit after that, and
 * applying it to the library is the caller's task.
 */
#include "app/panes/library/CLibraryModifyDlg.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/panes/library/CSymbolListCtrl.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/SymbolIcon.h"
#include "model/core/TextIds.h"
#include "model/library/SymbolFile.h"
#include "model/library/SymbolPictureIcon.h"

namespace {

// The picture expected beside a symbol file: its path with the last three
// characters (the extension) replaced.
wxString PictureBeside(const wxString& symbolFile) {
  // "door.abc" becomes "door.jpg": the dot stays and three letters are exchanged. A shorter path
  // gives an empty one, which ChoosePicture takes as no picture.
  return symbolFile.length() < 3 ? wxString() : symbolFile.Left(symbolFile.length() - 3) + "jpg";
}

wxString ChosenFile(wxWindow* parent, unsigned filter) {
  wxFileDialog dialog(parent, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(filter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // Cancelling gives an empty path, which both browse handlers test so that the earlier choice
  // stays.
  return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// A label and the field beside it in the dialog's grid; a browse button
// after it when `browse` is given.
void AddField(wxWindow* dialog, wxFlexGridSizer& grid, unsigned label, wxWindow& field,
              void (CLibraryModifyDlg::*browse)(wxCommandEvent&) = nullptr) {
  grid.Add(new wxStaticText(dialog, wxID_ANY, LoadResString(label)), 0, wxALIGN_CENTER_VERTICAL);
  grid.Add(&field, 1, wxEXPAND);
  if (!browse) {
    // The grid has three columns and fills them in order, so a row without a button still needs
    // its third cell. Without the spacer the next label would slip into the button column.
    grid.AddSpacer(0);
    return;
  }
  auto* button = new wxButton(dialog, wxID_ANY, LoadResString(TextIds::Shell::kSymbolDialogBrowse));
  // The cast holds only while the window passed in is a CLibraryModifyDlg, as it is in the
  // constructor's calls.
  button->Bind(wxEVT_BUTTON, browse, static_cast<CLibraryModifyDlg*>(dialog));
  grid.Add(button);
}

}  // namespace

CLibraryModifyDlg::CLibraryModifyDlg(wxWindow* parent, const CSymbolListCtrl& list, int position, bool adding)
    : wxDialog(parent, wxID_ANY,
               LoadResString(adding ? TextIds::Shell::kNewSymbolDialogTitle : TextIds::Shell::kSymbolDialogTitle)),
      m_adding(adding) {
  const SymbolLibrary& library = list.Library();
  const auto at = static_cast<size_t>(position);
  // A negative position turns into a huge number in `at`, so the sign is tested on the original
  // value. When adding, or with a position outside the list, the fields start empty.
  const bool named = !adding && position >= 0 && at < library.symbols.size();
  m_name = new wxTextCtrl(this, wxID_ANY, named ? wxString::FromUTF8(library.symbols[at].name) : wxString());
  m_prompt = new wxTextCtrl(this, wxID_ANY, named ? wxString::FromUTF8(library.symbols[at].prompt) : wxString());
  // Left empty also for an existing symbol, so ShapeText gives an empty text unless a file is
  // entered.
  m_symbolFile = new wxTextCtrl(this, wxID_ANY);
  // The icon list may be shorter than the symbol list or have empty slots, so both are checked
  // before use.
  const bool hasIcon = named && at < library.icons.size() && library.icons[at];
  m_icon = new wxStaticBitmap(
      this, wxID_ANY, hasIcon ? SymbolIconBitmap(*library.icons[at]) : wxBitmap(kSymbolIconSize, kSymbolIconSize));
  auto* fields = new wxFlexGridSizer(3, wxSize(8, 8));
  fields->AddGrowableCol(1);
  AddField(this, *fields, TextIds::Shell::kSymbolDialogName, *m_name);
  AddField(this, *fields, TextIds::Shell::kSymbolDialogPrompt, *m_prompt);
  AddField(this, *fields, TextIds::Shell::kSymbolDialogFile, *m_symbolFile, &CLibraryModifyDlg::OnBrowseSymbolFile);
  auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
  pictureRow->Add(m_icon);
  AddField(this, *fields, TextIds::Shell::kSymbolDialogPicture, *new wxStaticText(this, wxID_ANY, wxEmptyString),
           &CLibraryModifyDlg::OnBrowsePicture);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(pictureRow, 0, wxALL, 8);
  row->Add(fields, 1, wxALL | wxEXPAND, 8);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 1, wxEXPAND);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 8);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, &CLibraryModifyDlg::OnOK, this, wxID_OK);
}

// Replaces or clears the picture as well, so one picked by hand has to be chosen after the symbol
// file.
void CLibraryModifyDlg::ChooseSymbolFile(const wxString& path) {
  m_symbolFile->SetValue(path);
  ChoosePicture(PictureBeside(path));
}

void CLibraryModifyDlg::ChoosePicture(const wxString& path) {
  auto picture = std::make_unique<Gdiplus::Bitmap>(path.ToStdWstring().c_str());
  // A file that is no picture leaves the symbol without a new one.
  if (path.empty() || picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0) {
    m_picture.reset();
    m_icon->SetBitmap(wxBitmap(kSymbolIconSize, kSymbolIconSize));
    return;
  }
  // The icon is drawn before the move below, which leaves `picture` null.
  m_icon->SetBitmap(SymbolIconBitmap(*MakeSymbolIcon(*picture)));
  m_picture = std::move(picture);
}

// Reads the file anew on each call, so IsComplete and TakeEdit each see it as it is at that
// moment. A path typed by hand counts like a browsed one.
std::string CLibraryModifyDlg::ShapeText() const {
  const wxString path = m_symbolFile->GetValue();
  return path.empty() ? std::string() : ReadSymbolText(path.ToStdWstring());
}

// An edit of an existing symbol always passes. A new one needs a name, a picture and a shape text
// that is not empty; the prompt may be missing.
bool CLibraryModifyDlg::IsComplete() const {
  return !m_adding || (!m_name->GetValue().empty() && m_picture && !ShapeText().empty());
}

// Moves the picture out of the dialog, so call it once: a second call would return a null picture,
// and IsComplete would then fail for a new symbol.
SymbolEdit CLibraryModifyDlg::TakeEdit() {
  return {m_name->GetValue().utf8_string(), m_prompt->GetValue().utf8_string(), ShapeText(), std::move(m_picture)};
}

void CLibraryModifyDlg::OnBrowseSymbolFile(wxCommandEvent& /*event*/) {
  const wxString path = ChosenFile(this, TextIds::Shell::kSymbolFileChoice);
  if (!path.empty()) ChooseSymbolFile(path);
}

void CLibraryModifyDlg::OnBrowsePicture(wxCommandEvent& /*event*/) {
  const wxString path = ChosenFile(this, TextIds::Shell::kPictureFileChoice);
  if (!path.empty()) ChoosePicture(path);
}

void CLibraryModifyDlg::OnOK(wxCommandEvent& event) {
  // Skipping passes the event on to wxDialog's own handling, which closes the dialog with wxID_OK.
  // Otherwise the dialog stays open, without a message.
  if (IsComplete()) event.Skip();
}
