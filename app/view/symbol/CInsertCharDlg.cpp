/*
 * Joins the symbol grid, the face and colour lists and the strip of recent symbols into one dialog
 * that stays open between insertions. The recent symbols and the colour live in one RecentSymbols
 * object, loaded in the constructor before the strip and colour list are filled from it, and saved
 * in the destructor however the dialog was closed. Every change of colour goes through TakeColor,
 * which keeps the list, the memory and the grid in step. Every new recent symbol goes through
 * AddToStrip, which redraws the strip from the memory.
 */
#include "app/view/symbol/CInsertCharDlg.h"

#include <iterator>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "app/format/DGStyleCombox.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/SymbolIcon.h"
#include "app/view/CEditorView.h"
#include "app/view/symbol/CInsertCharView.h"
#include "app/view/symbol/SymbolGrid.h"
#include "model/core/TextIds.h"
#include "platform/core/Folders.h"

namespace {

// The other-colour entry's own colour.
constexpr uint32_t kOtherColorKey = 0xFDFEFF;
// The colour entries the list adds come after the standard colours and
// the other-colour entry, and are named by their number.
constexpr int kListedBeforeAdded = 2;

// A COLORREF holds red in its low byte and blue in its third: 0xC56A31 gives red 49, green 106 and
// blue 197. The alpha is set to 255, since the value carries none and the symbols are drawn
// opaque.
Gdiplus::Color ColorOfColorRef(uint32_t colorRef) {
  return Gdiplus::Color(255, colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

wxColour ShownColor(uint32_t colorRef) {
  return wxColour(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

// The inverse of ShownColor; the colour's alpha is dropped.
uint32_t ColorRefOf(const wxColour& color) {
  return static_cast<uint32_t>(color.Red()) | (static_cast<uint32_t>(color.Green()) << 8) |
         (static_cast<uint32_t>(color.Blue()) << 16);
}

}  // namespace

CInsertCharDlg::CInsertCharDlg(wxWindow* parent, CEditorView* view, std::filesystem::path folder)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Steps::kInsertSymbol), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_view(view),
      m_file(RecentSymbols::FileIn(folder.empty() ? Platform::ConfigFolder() : folder)),
      m_color(new DGStyleCombox(this, kColorList)),
      m_faces(new wxChoice(this, kFontList)),
      m_strip(new wxListCtrl(this, kRecentList, wxDefaultPosition, wxSize(-1, FromDIP(48)),
                             wxLC_ICON | wxLC_SINGLE_SEL | wxLC_ALIGN_LEFT)),
      m_pictures(new wxImageList(SymbolGrid::kCellSize, SymbolGrid::kCellSize, true)),
      m_grid(new CInsertCharView(this, kGrid)) {
  for (const wchar_t* face : kFaces) m_faces->Append(face);
  // Only the list is set here, not the grid: the first entry must stay the face the grid starts
  // with, CInsertCharView::kFirstFace.
  m_faces->SetSelection(0);
  // The strip takes ownership of the image list and deletes it, so m_pictures must not be deleted
  // here and is valid only as long as the strip.
  m_strip->AssignImageList(m_pictures, wxIMAGE_LIST_NORMAL);
  const int gap = FromDIP(8);
  auto* choices = new wxBoxSizer(wxHORIZONTAL);
  choices->Add(m_faces, 1, wxRIGHT, gap);
  m_color->AddStandardColors();
  // The value -1 marks this entry as the one that opens the colour dialog; ChooseColorEntry tells
  // it from the colours by that.
  m_color->AddItem(-1, kOtherColorKey, LoadResString(TextIds::Format::kMoreColors));
  choices->Add(m_color);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, LoadResString(TextIds::View::kInsertText)));
  buttons->Add(new wxButton(this, kCloseButton, LoadResString(TextIds::View::kCloseText)), 0, wxLEFT, gap);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(choices, 0, wxEXPAND | wxALL, gap);
  sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
  sizer->Add(m_strip, 0, wxEXPAND | wxALL, gap);
  sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, gap);
  SetSizerAndFit(sizer);
  CentreOnParent();
  // The order matters: the strip is drawn from the loaded symbols, and TakeColor looks the loaded
  // colour up in a list that must already hold the standard colours.
  m_recent.Load(m_file);
  ShowStrip();
  TakeColor(m_recent.GetColor());
  m_grid->onDoubleClick = [this](int code) { AddToStrip(m_grid->GetFace(), code); };
  m_faces->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseFace(m_faces->GetSelection()); });
  m_color->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ChooseColorEntry(m_color->GetSelection()); });
  // The event is not skipped, so wxDialog's own handling of wxID_OK, which would close the dialog,
  // does not run. Only the close button ends it.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Insert(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kCloseButton);
}

CInsertCharDlg::~CInsertCharDlg() {
  // Nothing to tell the user when the folder cannot be written: the strip
  // starts empty next time.
  const bool saved = m_recent.Save(m_file);
  (void)saved;
}

// A symbol joins the strip only when the view made a shape of it; one that went into edited text
// does not.
void CInsertCharDlg::Insert() {
  if (!m_view) return;
  const int code = m_grid->GetSelectedCode();
  if (m_view->InsertSymbol(m_grid->GetFace(), code) == CEditorView::SymbolInsertion::kAsShape)
    AddToStrip(m_grid->GetFace(), code);
}

void CInsertCharDlg::ChooseFace(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kFaces))) return;
  m_faces->SetSelection(index);
  m_grid->SetFace(kFaces[index]);
}

void CInsertCharDlg::AddToStrip(const std::wstring& face, int code) {
  m_recent.Add(face, code);
  ShowStrip();
}

int CInsertCharDlg::GetStripCount() const { return m_strip->GetItemCount(); }

// Rebuilds the strip from nothing, oldest symbol first. The items go before their pictures because
// they refer to them by index, and after RemoveAll the indexes start at 0 again.
void CInsertCharDlg::ShowStrip() {
  m_strip->DeleteAllItems();
  m_pictures->RemoveAll();
  for (const RecentSymbols::Symbol& symbol : m_recent.GetSymbols()) {
    const int picture =
        m_pictures->Add(SymbolIconBitmap(*SymbolGrid::StripPicture(symbol.font, symbol.code), SymbolGrid::kCellSize));
    m_strip->InsertItem(m_strip->GetItemCount(), wxEmptyString, picture);
  }
}

void CInsertCharDlg::ChooseColorEntry(int entry) {
  if (entry < 0) return;
  if (m_color->GetItemValue(entry) < 0) {
    AskOtherColor();
    return;
  }
  TakeColor(m_color->GetItemKey(entry));
}

// Cancelling keeps the colour there was, rather than taking the
// other-colour entry's own.
void CInsertCharDlg::AskOtherColor() {
  wxColourData data;
  data.SetColour(ShownColor(m_recent.GetColor()));
  wxColourDialog dialog(this, &data);
  // On cancel, taking the current colour again also moves the list's selection back from the
  // other-colour entry that was just clicked.
  TakeColor(dialog.ShowModal() == wxID_OK ? ColorRefOf(dialog.GetColourData().GetColour()) : m_recent.GetColor());
}

// A colour the list lacks is added at its end with the entry count as its value, which is also its
// index there. With 11 entries listed, the new one gets value 11 and the name "09", from 11 - 2.
// The same colour chosen later is found by its key and not added twice.
void CInsertCharDlg::TakeColor(uint32_t colorRef) {
  int value = m_color->GetValueByKey(colorRef);
  if (value < 0) {
    const int number = static_cast<int>(m_color->GetCount()) - kListedBeforeAdded;
    value = static_cast<int>(m_color->GetCount());
    m_color->AddItem(value, colorRef, wxString::Format(number < 10 ? "0%d" : "%d", number));
  }
  m_color->SetSelection(value);
  m_recent.SetColor(colorRef);
  m_grid->SetColor(ColorOfColorRef(colorRef));
}
