/*
 * Shows the paragraph settings of the sheet's TextSetupState and writes the user's changes back to
 * it. The constructor builds the controls from a table, selects the list rows, lets the spacing
 * row set its amount, writes the six texts and binds the handlers last. After that a handler
 * updates the state and calls Changed, which marks the sheet modified. Controls are found by their
 * ids and not kept as members, so the ids must stay unique within the page.
 */
#include "app/format/CTextBlock.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/format/CTextSetup.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

namespace Texts = TextIds::Format;

// One row of the page: the control's id, its label's string id, and whether it is a choice list or
// an edit box.
struct TextBlockControl {
  int id;
  unsigned label;
  bool list;
};

// The order here is the order of the rows from top to bottom, and, as the windows are created in
// it, the order in which Tab visits them.
constexpr TextBlockControl kTextBlockControls[] = {
    {CTextBlock::kHAlignList, Texts::kHAlignLabel, true},
    {CTextBlock::kVAlignList, Texts::kVAlignLabel, true},
    {CTextBlock::kLeftIndentEdit, Texts::kLeftIndentLabel, false},
    {CTextBlock::kFirstIndentEdit, Texts::kFirstIndentLabel, false},
    {CTextBlock::kRightIndentEdit, Texts::kRightIndentLabel, false},
    {CTextBlock::kSpaceBeforeEdit, Texts::kSpaceBeforeLabel, false},
    {CTextBlock::kSpaceAfterEdit, Texts::kSpaceAfterLabel, false},
    {CTextBlock::kLineSpacingList, Texts::kLineSpacingLabel, true},
    {CTextBlock::kLineSpacingEdit, Texts::kSpacingAmountLabel, false},
};

wxArrayString TextBlockEntries(std::initializer_list<unsigned> ids) {
  wxArrayString entries;
  for (const unsigned id : ids) entries.Add(LoadResString(id));
  return entries;
}

}  // namespace

// OnLineSpacingRow needs the list's row selected, and it runs before WriteTexts so that the
// spacing edit shows the amount belonging to that row.
CTextBlock::CTextBlock(wxWindow* parent, CTextSetup& sheet) : wxPanel(parent), m_sheet(sheet) {
  BuildLayout();
  const TextSetupState& state = sheet.GetState();
  GetList(kHAlignList)->SetSelection(state.HAlignRow());
  GetList(kVAlignList)->SetSelection(state.VAlignRow());
  GetList(kLineSpacingList)->SetSelection(state.LineSpacingRow());
  // The spacing of the list's rows counts as changed from the start, as
  // the list's handler sets it; Apply waits for the user's first change.
  OnLineSpacingRow();
  WriteTexts();
  BindHandlers();
}

// The casts are unchecked: GetList may be given the id of a choice list and GetEdit that of an
// edit box, never the other way round. An unknown id gives null.
wxChoice* CTextBlock::GetList(int id) const { return static_cast<wxChoice*>(FindWindow(id)); }
wxTextCtrl* CTextBlock::GetEdit(int id) const { return static_cast<wxTextCtrl*>(FindWindow(id)); }

void CTextBlock::BuildLayout() {
  const wxArrayString horizontal = TextBlockEntries({Texts::kAlignLeft, Texts::kAlignLeft + 1, Texts::kAlignLeft + 2});
  const wxArrayString vertical = TextBlockEntries({Texts::kAlignTop, Texts::kAlignTop + 1, Texts::kAlignTop + 2});
  // The string ids do not follow the rows: the one for row 1 is two after the first and the one
  // for row 2 is one after it. Sorting them would put the wrong names beside the spacings the
  // state sets by row.
  const wxArrayString spacing = TextBlockEntries(
      {Texts::kSingleSpacing, Texts::kSingleSpacing + 2, Texts::kSingleSpacing + 1, Texts::kSingleSpacing + 3});
  auto* grid = new wxFlexGridSizer(2, 4, 8);
  grid->AddGrowableCol(1);
  for (const TextBlockControl& control : kTextBlockControls) {
    wxWindow* made = nullptr;
    if (!control.list)
      made = new wxTextCtrl(this, control.id);
    else
      made = new wxChoice(this, control.id, wxDefaultPosition, wxDefaultSize,
                          control.id == kHAlignList   ? horizontal
                          : control.id == kVAlignList ? vertical
                                                      : spacing);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResString(control.label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(made, 1, wxEXPAND);
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 1, wxEXPAND | wxALL, 8);
  SetSizer(column);
}

void CTextBlock::BindHandlers() {
  // The handlers keep a reference to the sheet's state, so the sheet has to outlive the page's
  // controls.
  TextSetupState& state = m_sheet.GetState();
  GetList(kHAlignList)->Bind(wxEVT_CHOICE, [this, &state](wxCommandEvent& event) {
    // The setter's result decides whether the sheet is marked modified; the spacing list below
    // marks it whenever a row is chosen.
    if (state.SetHAlignRow(event.GetSelection())) Changed();
  });
  GetList(kVAlignList)->Bind(wxEVT_CHOICE, [this, &state](wxCommandEvent& event) {
    if (state.SetVAlignRow(event.GetSelection())) Changed();
  });
  GetList(kLineSpacingList)->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    OnLineSpacingRow();
    WriteTexts();
    Changed();
  });
  // Each edit's handler reads the texts of all six first.
  const auto read = [this, &state](int id, auto handler) {
    GetEdit(id)->Bind(wxEVT_TEXT, [this, &state, id, handler](wxCommandEvent&) {
      // The state takes the raw texts first, because the handler may read them from there, as the
      // indent one does, and may then reformat them. The edits are not rewritten here, so typing
      // is not disturbed.
      state.SetTexts(ShownTexts());
      handler(state, GetEdit(id)->GetValue().ToStdWstring());
      Changed();
    });
  };
  read(kLineSpacingEdit, [](TextSetupState& s, const std::wstring& text) { s.ReadLineSpacing(text); });
  read(kSpaceBeforeEdit, [](TextSetupState& s, const std::wstring& text) { s.ReadSpaceBefore(text); });
  read(kSpaceAfterEdit, [](TextSetupState& s, const std::wstring& text) { s.ReadSpaceAfter(text); });
  read(kRightIndentEdit, [](TextSetupState& s, const std::wstring& text) { s.ReadRightIndent(text); });
  // The two indents are read as a pair, so a change in either edit passes both texts and the
  // edit's own text is ignored.
  const auto indents = [](TextSetupState& s, const std::wstring&) {
    s.ReadIndents(s.Texts().leftIndent, s.Texts().firstIndent);
  };
  read(kLeftIndentEdit, indents);
  read(kFirstIndentEdit, indents);
}

// Single, one and a half and double set the spacing and lock its edit;
// the other row opens the edit to typing.
void CTextBlock::OnLineSpacingRow() {
  const int row = GetList(kLineSpacingList)->GetSelection();
  GetEdit(kLineSpacingEdit)->Enable(row == TextSetupState::kOtherSpacingRow);
  m_sheet.GetState().SetLineSpacingRow(row);
}

// ChangeValue, unlike SetValue, sends no wxEVT_TEXT. With SetValue the first write would run an
// edit handler, which would read back all six edits while five still held old texts, and would
// mark the sheet modified.
void CTextBlock::WriteTexts() {
  const TextSetupState::BlockTexts& texts = m_sheet.GetState().Texts();
  GetEdit(kLeftIndentEdit)->ChangeValue(texts.leftIndent);
  GetEdit(kFirstIndentEdit)->ChangeValue(texts.firstIndent);
  GetEdit(kRightIndentEdit)->ChangeValue(texts.rightIndent);
  GetEdit(kSpaceBeforeEdit)->ChangeValue(texts.spaceBefore);
  GetEdit(kSpaceAfterEdit)->ChangeValue(texts.spaceAfter);
  GetEdit(kLineSpacingEdit)->ChangeValue(texts.lineSpacing);
}

// The values fill BlockTexts by position, so their order must match its members: left, first,
// right, before, after, line spacing.
TextSetupState::BlockTexts CTextBlock::ShownTexts() const {
  return {GetEdit(kLeftIndentEdit)->GetValue().ToStdWstring(),  GetEdit(kFirstIndentEdit)->GetValue().ToStdWstring(),
          GetEdit(kRightIndentEdit)->GetValue().ToStdWstring(), GetEdit(kSpaceBeforeEdit)->GetValue().ToStdWstring(),
          GetEdit(kSpaceAfterEdit)->GetValue().ToStdWstring(),  GetEdit(kLineSpacingEdit)->GetValue().ToStdWstring()};
}

void CTextBlock::Changed() { m_sheet.SetModified(); }
