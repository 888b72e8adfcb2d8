/*
 * Edits the rich-text note of a shape. The tool row's controls change the text through
 * RichEditWindow::Editor and then call Changed, which repaints and runs the callback set in the
 * constructor. That callback, ShowSelectionFormat, reads the format back from the editor, so the
 * controls follow the text and hold no format of their own. LoadNote fills the editor once at the
 * start, and StoreAndClose writes the note to the item at the end; between the two the item is not
 * touched.
 */
#include "app/view/shapedialogs/CEditNodeDlg.h"

#include <cwchar>
#include <iterator>
#include <utility>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include "app/format/DialogColorButtons.h"
#include "app/format/FontDialogControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/view/shapedialogs/NoteEditing.h"
#include "app/view/shapedialogs/RichEditWindow.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGComment.h"
#include "model/document/NoteEdit.h"
#include "platform/richtext/CharFormat.h"

namespace {

constexpr const wchar_t* kDefaultFace = L"Arial";
// A twip is a twentieth of a point, so 200 twips are 10 points.
constexpr int kDefaultSizeTwips = 200;
constexpr int kParagraphIndentTwips = 50;
constexpr int kTwipsPerPoint = 20;

// The text colours a note offers, six to a row.
constexpr int kNoteColorColumns = 6;
// The 24 colours fill four rows of kNoteColorColumns; the list is written here row by row.
std::vector<PaletteColor> NoteColors() {
  return DialogColorButtons::ColorsOfRgb({0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF, 0xFF00FF,
                                          0x808080, 0x8B0000, 0x804000, 0x008000, 0x00008B, 0x800080,
                                          0xA9A9A9, 0xFFC0CB, 0xFFA500, 0x90EE90, 0xADD8E6, 0x8000FF,
                                          0xFFFFFF, 0xFF0080, 0x808000, 0x008080, 0x0080C0, 0x8080FF});
}
// The numbered entries show their own numbering.
constexpr std::pair<int, const char*> kNumberedLists[] = {
    {34077, "1. 2. 3."},    {34080, "1) 2) 3)"}, {34079, "(1) (2) (3)"}, {34087, "i. ii. iii."},
    {34088, "I. II. III."}, {34081, "a. b. c."}, {34082, "a) b) c)"},    {34083, "(a) (b) (c)"},
    {34084, "A. B. C."},    {34085, "A) B) C)"}, {34086, "(A) (B) (C)"},
};
// Any other command removes the numbering.
constexpr int kNoListCommand = NoteEditing::kLastListCommand + 1;

// These are free functions with one signature, so that MakeEffectButton can take each of them as a
// plain function pointer.
void ToggleBold(RichEditWindow& window) { window.Editor().SetBold(); }
void ToggleItalic(RichEditWindow& window) { window.Editor().SetItalic(); }
void ToggleUnderline(RichEditWindow& window) { window.Editor().SetUnderlined(); }
void ToggleStrikeout(RichEditWindow& window) { window.Editor().SetStrikeout(); }

// A COLORREF keeps red in its lowest byte, unlike the 0xRRGGBB numbers above, so the channels are
// passed one by one. Alpha is dropped.
COLORREF ColorRefOf(const wxColour& colour) { return RGB(colour.Red(), colour.Green(), colour.Blue()); }

}  // namespace

CEditNodeDlg::CEditNodeDlg(wxWindow* parent, DGItem* item)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kEditNodeDlgTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_item(item),
      m_editor(new RichEditWindow(this, kEditor, FromDIP(wxSize(360, 200)))) {
  const int gap = FromDIP(6);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The row must exist before the first ShowSelectionFormat, which writes to the controls made
  // here through their member pointers.
  sizer->Add(MakeToolRow(), 0, wxEXPAND | wxALL, gap);
  sizer->Add(m_editor, 1, wxEXPAND | wxLEFT | wxRIGHT, gap);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap);
  SetSizerAndFit(sizer);
  // LoadNote works on the editor directly and does not call Changed, so the controls first match
  // the text with the ShowSelectionFormat call below.
  LoadNote();
  m_editor->SetOnChange([this] { ShowSelectionFormat(); });
  // The event is not skipped, so this replaces wxDialog's own handling of OK. Cancel has no
  // handler here and ends the dialog the default way, without storing.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { StoreAndClose(); }, wxID_OK);
  // The close box keeps the note as OK does.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { StoreAndClose(); });
  ShowSelectionFormat();
  m_editor->SetFocus();
}

wxSizer* CEditNodeDlg::MakeToolRow() {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_fonts = MakeFaceList(this, kFontList);
  m_fonts->SetValue(kDefaultFace);
  m_fonts->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    const wxString face = m_fonts->GetValue();
    if (face.empty()) return;
    // LF_FACESIZE is 32 and counts the closing zero, so at most 31 characters of a name are passed
    // on.
    m_editor->Editor().SetFontName(face.Left(LF_FACESIZE - 1).ToStdWstring());
    m_editor->Changed();
  });
  m_sizes = new wxChoice(this, kSizeList);
  for (const int points : NoteEditing::kSizes) m_sizes->Append(wxString::Format("%i", points));
  m_sizes->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    const int entry = m_sizes->GetSelection();
    if (entry == wxNOT_FOUND) return;
    // The list was filled from kSizes in order, so the entry is also the index there: entry 2 is
    // 10 points, set as 200 twips.
    m_editor->Editor().SetFontSize(NoteEditing::kSizes[static_cast<size_t>(entry)] * kTwipsPerPoint);
    m_editor->Changed();
  });
  m_color = DialogColorButtons::WithColors(this, kColorButton, NoteColors());
  m_color->SetColumns(kNoteColorColumns);
  m_color->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
    m_editor->Editor().SetColour(ColorRefOf(event.GetColour()));
    m_editor->Changed();
  });
  row->Add(m_fonts, 1, wxALIGN_CENTER_VERTICAL);
  row->Add(m_sizes, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
  row->Add(m_color, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
  // The order of m_effects must match the effects array in ShowSelectionFormat, which pairs the
  // two by index.
  m_effects[0] = MakeEffectButton(kBold, "B", ToggleBold);
  m_effects[1] = MakeEffectButton(kItalic, "I", ToggleItalic);
  m_effects[2] = MakeEffectButton(kUnderline, "U", ToggleUnderline);
  m_effects[3] = MakeEffectButton(kStrikeout, "S", ToggleStrikeout);
  for (wxToggleButton* button : m_effects) row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
  const std::pair<int, const char*> alignments[] = {{kAlignLeft, "<"}, {kAlignCenter, "="}, {kAlignRight, ">"}};
  for (const auto& [id, label] : alignments) {
    auto* button = new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The init capture copies the id. In C++17 a structured binding cannot be captured by its bare
    // name, and the loop's variable is gone when the button is clicked.
    button->Bind(wxEVT_BUTTON, [this, id = id](wxCommandEvent&) {
      TextRichEdit& editor = m_editor->Editor();
      if (id == kAlignLeft) editor.SetLeft();
      if (id == kAlignCenter) editor.SetCenter();
      if (id == kAlignRight) editor.SetRight();
      m_editor->Changed();
    });
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
  }
  auto* lists = new wxButton(this, kListsMenu, "1.", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  lists->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowListsMenu(); });
  row->Add(lists, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
  return row;
}

wxToggleButton* CEditNodeDlg::MakeEffectButton(int id, const char* label, void (*toggle)(RichEditWindow&)) {
  auto* button = new wxToggleButton(this, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  // The click has already flipped the button, but its final state comes from the editor: Changed
  // leads to ShowSelectionFormat, which sets it again from the selection's format.
  button->Bind(wxEVT_TOGGLEBUTTON, [this, toggle](wxCommandEvent&) {
    toggle(*m_editor);
    m_editor->Changed();
  });
  return button;
}

void CEditNodeDlg::LoadNote() {
  TextRichEdit& editor = m_editor->Editor();
  CHARFORMAT2W character;
  // The mask names the fields that count; a further field set here needs its flag as well.
  character.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET;
  character.yHeight = kDefaultSizeTwips;
  // The copy is zero-filled up to 31 characters, which closes the short name.
  std::wcsncpy(character.szFaceName, kDefaultFace, LF_FACESIZE - 1);
  character.bCharSet = DEFAULT_CHARSET;
  editor.SetDefaultCharFormat(character);
  PARAFORMAT2 paragraph;
  paragraph.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT;
  // 50 twips are 2.5 points.
  paragraph.dxStartIndent = kParagraphIndentTwips;
  paragraph.dxRightIndent = kParagraphIndentTwips;
  editor.SetDefaultParaFormat(paragraph);
  // The defaults above are set before this return, so a shape without a note starts with them too.
  const DGComment* note = m_item ? m_item->GetComment() : nullptr;
  if (!note) return;
  editor.SetRTF(note->GetText());
  // Equal start and end select nothing and put the caret behind the last character.
  editor.SetSel(editor.GetTextLength(), editor.GetTextLength());
}

// The controls show the selection's format: an effect is pressed when the
// whole selection has it, a size not in the list selects nothing.
void CEditNodeDlg::ShowSelectionFormat() {
  const TextRichEdit& editor = m_editor->Editor();
  const int effects[] = {editor.IsBold(), editor.IsItalic(), editor.IsUnderlined(), editor.IsStrikeout()};
  // Only 1 presses the button; another value releases it. SetValue here and SetSelection below
  // send no events, so showing the format does not run the handlers that change it.
  for (size_t i = 0; i < std::size(effects); ++i) m_effects[i]->SetValue(effects[i] == 1);
  const int entry = NoteEditing::SizeEntryOf(editor.GetFontSize());
  m_sizes->SetSelection(entry >= 0 ? entry : wxNOT_FOUND);
  m_fonts->ChangeValue(editor.GetFontName());
  const COLORREF color = editor.GetColor();
  m_color->SetColor(wxColour(GetRValue(color), GetGValue(color), GetBValue(color)));
}

void CEditNodeDlg::ShowListsMenu() {
  wxMenu menu;
  menu.Append(NoteEditing::kFirstListCommand, LoadResString(TextIds::View::kBulletsText));
  // Each command here needs an entry in the table SetNumbering searches; a command it does not
  // find takes the numbering away.
  for (const auto& [command, label] : kNumberedLists) menu.Append(command, label);
  // This command is 34089, one past the last list command, so SetNumbering finds no entry for it.
  menu.Append(kNoListCommand, LoadResString(TextIds::View::kNoListText));
  // The call waits for the user and returns the chosen id itself, so the menu needs no bound
  // handlers. wxID_NONE means it was dismissed.
  const int chosen = GetPopupMenuSelectionFromUser(menu);
  if (chosen == wxID_NONE) return;
  NoteEditing::SetNumbering(m_editor->Editor(), chosen);
  m_editor->Changed();
}

void CEditNodeDlg::StoreAndClose() {
  // Without an item there is nothing to store, but the dialog still closes.
  if (m_item) {
    const TextRichEdit& editor = m_editor->Editor();
    std::wstring rtf;
    std::wstring plain;
    editor.GetRTF(rtf, true);
    editor.GetRTF(plain, false);
    NoteEdit::StoreNote(*m_item, rtf, plain);
  }
  // EndModal is valid only while the dialog runs modally. Shown modeless, it is just hidden and
  // stays alive for its owner to destroy. The close box ends with wxID_OK as well, so the opener
  // cannot tell it from OK.
  if (IsModal())
    EndModal(wxID_OK);
  else
    Hide();
}
