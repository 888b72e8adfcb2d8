/*
 * Lets the user choose the active page's paper and writes the choice back through the sheet.
 * ShowActivePage loads a PaperPageValues from the page and fills the controls from it; each
 * handler then changes those values, refreshes the controls that depend on them and marks the page
 * modified. ApplyStep reads the two size edits once more, more strictly than typing does, and
 * either refuses with a message or applies the values. Fitting to the drawing goes to the view as
 * a menu command instead.
 */
#include "app/view/pagesetup/CPageSize.h"

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <optional>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/pagesetup/CPageSetupDlg.h"
#include "app/view/pagesetup/TypedNumbers.h"
#include "app/view/pagesetup/UnitList.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "platform/core/Utf.h"

namespace {

// The mode radios by mode, and the controls of the custom size.
constexpr std::array<int, 4> kModeRadios = {CPageSize::kPrinterPaper, CPageSize::kPredefinedPaper,
                                            CPageSize::kCustomSize, CPageSize::kFitToDrawing};
constexpr std::array<int, 6> kCustomControls = {CPageSize::kWidthEdit,  CPageSize::kHeightEdit,  CPageSize::kUnitList,
                                                CPageSize::kWidthLabel, CPageSize::kHeightLabel, CPageSize::kUnitLabel};

}  // namespace

CPageSize::CPageSize(wxWindow* parent, CPageSetupDlg& sheet) : wxPanel(parent), m_sheet(sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  const auto radio = [this, column](int id, unsigned text, long style = 0) {
    auto* button = new wxRadioButton(this, id, LoadResString(text), wxDefaultPosition, wxDefaultSize, style);
    column->Add(button, 0, wxALL, 4);
    return button;
  };
  radio(kPrinterPaper, TextIds::PageSetup::kPrinterPaperText, wxRB_GROUP);
  radio(kPredefinedPaper, TextIds::PageSetup::kPredefinedPaperText);
  m_paperList = new wxChoice(this, kPaperList);
  // The rows follow the order of PreDefinedPaper, so a list selection and m_values.paperRow are
  // the same index.
  for (const DGPreDefinedPaper& paper : PreDefinedPaper) m_paperList->Append(paper.m_wsName);
  column->Add(m_paperList, 0, wxEXPAND | wxLEFT | wxRIGHT, 24);
  radio(kCustomSize, TextIds::PageSetup::kCustomSizeText);
  auto* custom = new wxFlexGridSizer(2, 4, 6);
  m_width = new wxTextCtrl(this, kWidthEdit);
  m_height = new wxTextCtrl(this, kHeightEdit);
  m_unitList = new wxChoice(this, kUnitList);
  UnitList::Fill(*m_unitList);
  custom->Add(new wxStaticText(this, kWidthLabel, LoadResString(TextIds::PageSetup::kPaperWidthText)), 0,
              wxALIGN_CENTER_VERTICAL);
  custom->Add(m_width);
  custom->Add(new wxStaticText(this, kHeightLabel, LoadResString(TextIds::PageSetup::kPaperHeightText)), 0,
              wxALIGN_CENTER_VERTICAL);
  custom->Add(m_height);
  custom->Add(new wxStaticText(this, kUnitLabel, LoadResString(TextIds::Frame::kViewUnitText)), 0,
              wxALIGN_CENTER_VERTICAL);
  custom->Add(m_unitList);
  column->Add(custom, 0, wxLEFT, 24);
  radio(kFitToDrawing, TextIds::PageSetup::kFitToDrawingText);
  // A second wxRB_GROUP starts a new group here; without it, choosing an orientation would clear
  // the mode radio.
  radio(kPortrait, TextIds::PageSetup::kPortraitText, wxRB_GROUP);
  radio(kLandscape, TextIds::PageSetup::kLandscapeText);
  SetSizerAndFit(column);
  // The range 1071 to 1083 also spans ids of lists and edits, but those send no radio event. The
  // orientation radios, 1085 and 1087, lie outside it and are bound one by one.
  Bind(wxEVT_RADIOBUTTON, &CPageSize::OnMode, this, kPrinterPaper, kFitToDrawing);
  Bind(wxEVT_RADIOBUTTON, &CPageSize::OnOrientation, this, kPortrait);
  Bind(wxEVT_RADIOBUTTON, &CPageSize::OnOrientation, this, kLandscape);
  Bind(wxEVT_CHOICE, &CPageSize::OnPaper, this, kPaperList);
  Bind(wxEVT_CHOICE, &CPageSize::OnUnit, this, kUnitList);
  Bind(wxEVT_TEXT, &CPageSize::OnSideTyped, this, kWidthEdit);
  Bind(wxEVT_TEXT, &CPageSize::OnSideTyped, this, kHeightEdit);
}

// Without an active page nothing is filled and m_bInitializing keeps its value. It starts out
// true, so typed sides are ignored until a page has been shown once.
void CPageSize::ShowActivePage() {
  const DGDocument* document = m_sheet.GetDocument();
  const DGPage* page = document ? document->GetActivePage() : nullptr;
  if (!page) return;
  m_bInitializing = true;
  m_values = PaperPageValues::Shown(*page, GetGlobalConfig());
  m_unitList->SetSelection(UnitList::IndexOf(m_values.unit));
  // A paper row outside the table clears the list's selection instead of indexing past its end.
  const bool listed = m_values.paperRow >= 0 && m_values.paperRow < kPreDefinedPaperCount;
  m_paperList->SetSelection(listed ? m_values.paperRow : wxNOT_FOUND);
  // The mode indexes kModeRadios, so it must lie from 0 to 3 and the array must keep the order of
  // the modes. SetValue sends no radio event, which is why the enabling and marking follow by
  // hand.
  static_cast<wxRadioButton*>(FindWindow(kModeRadios[static_cast<size_t>(m_values.mode)]))->SetValue(true);
  EnableForMode();
  // Showing chooses the mode as its radio's click does, which counts as a
  // change.
  MarkModified();
  ShowOrientation();
  ShowSides();
  m_bInitializing = false;
}

// The paper list works for a predefined paper and the size controls for a custom size. The
// orientation works for both of these, and is disabled for the printer's paper and for fitting to
// the drawing.
void CPageSize::EnableForMode() {
  const int mode = m_values.mode;
  const bool custom = mode == PaperPageValues::kCustomSize;
  const bool sized = mode == PaperPageValues::kPredefinedPaper || custom;
  FindWindow(kPaperList)->Enable(mode == PaperPageValues::kPredefinedPaper);
  for (const int id : kCustomControls) FindWindow(id)->Enable(custom);
  FindWindow(kPortrait)->Enable(sized);
  FindWindow(kLandscape)->Enable(sized);
}

// ChangeValue sends no text event, unlike SetValue, so showing the sides does not come back
// through OnSideTyped as if the user had typed them.
void CPageSize::ShowSides() {
  m_width->ChangeValue(TypedNumbers::FloatText(m_values.width));
  m_height->ChangeValue(TypedNumbers::FloatText(m_values.height));
}

void CPageSize::ShowOrientation() {
  static_cast<wxRadioButton*>(FindWindow(m_values.landscape ? kLandscape : kPortrait))->SetValue(true);
}

void CPageSize::MarkModified() {
  m_modified = true;
  m_sheet.PageModified();
}

// Finds the mode as the place of the clicked radio's id in kModeRadios: kCustomSize, for example,
// stands at index 2 and gives mode 2.
void CPageSize::OnMode(wxCommandEvent& event) {
  for (size_t mode = 0; mode < kModeRadios.size(); ++mode)
    if (kModeRadios[mode] == event.GetId()) m_values.mode = static_cast<int>(mode);
  EnableForMode();
  MarkModified();
}

void CPageSize::OnPaper(wxCommandEvent& event) {
  m_values.ChoosePaper(event.GetSelection());
  static_cast<wxRadioButton*>(FindWindow(kPredefinedPaper))->SetValue(true);
  EnableForMode();
  MarkModified();
}

// The sides are shown again because the edits must match the values after the unit is chosen;
// ApplyStep reads the edits, not the stored sides.
void CPageSize::OnUnit(wxCommandEvent& event) {
  m_values.ChooseUnit(UnitList::UnitAt(event.GetSelection()));
  ShowSides();
  MarkModified();
}

// The orientation radio is set again from the values after a side is typed. The edits themselves
// are not rewritten, which would disturb the text and caret while the user types.
void CPageSize::OnSideTyped(wxCommandEvent& event) {
  if (m_bInitializing) return;
  const std::wstring text = event.GetString().ToStdWstring();
  if (event.GetId() == kWidthEdit)
    m_values.TypeWidth(text);
  else
    m_values.TypeHeight(text);
  ShowOrientation();
  MarkModified();
}

// Here the dependence runs the other way: the orientation is chosen first and the sides are then
// shown from the values.
void CPageSize::OnOrientation(wxCommandEvent& event) {
  if (event.GetId() == kLandscape)
    m_values.ChooseLandscape();
  else
    m_values.ChoosePortrait();
  ShowSides();
  MarkModified();
}

// Works in the order parse, check, store, apply, so a refusal leaves both m_values and the
// document as they were and the page still marked modified.
bool CPageSize::ApplyStep() {
  if (!m_modified) return true;
  // Both edits must hold a number in whatever mode is chosen, even where they are disabled.
  const std::optional<float> width = TypedNumbers::WholeDecimal(m_width->GetValue().ToStdWstring());
  const std::optional<float> height = TypedNumbers::WholeDecimal(m_height->GetValue().ToStdWstring());
  if (!width || !height) {
    // The focus goes to the edit at fault: with a good width and a bad height it is the height,
    // and with both bad it is the width.
    wxMessageBox(LoadResString(TextIds::PageSetup::kNotANumber), m_sheet.GetTitle(), wxOK | wxICON_EXCLAMATION, this);
    (width ? m_height : m_width)->SetFocus();
    return false;
  }
  // A side beyond the bounds is refused with them named, never cut to
  // them unseen.
  for (const auto& [side, edit] : {std::pair{*width, m_width}, std::pair{*height, m_height}}) {
    // The bounds are checked for a custom size alone. The width comes first, so when both sides
    // are out of bounds one message appears and the width gets the focus.
    if (m_values.mode == PaperPageValues::kCustomSize && !PaperPageValues::IsSideInBounds(side)) {
      wxMessageBox(FormatResString(TextIds::PageSetup::kSideOutOfRange,
                                   {TypedNumbers::FloatText(PaperPageValues::kSmallestSide),
                                    TypedNumbers::FloatText(PaperPageValues::kLargestSide)}),
                   m_sheet.GetTitle(), wxOK | wxICON_EXCLAMATION, this);
      edit->SetFocus();
      return false;
    }
  }
  m_values.width = *width;
  m_values.height = *height;
  m_values.ClampSides();
  DGDocument* document = m_sheet.GetDocument();
  DGPage* page = document ? document->GetActivePage() : nullptr;
  CEditorView* view = m_sheet.GetView();
  // Without a page or view the step still succeeds, so the sheet may close, but nothing is applied
  // and the modified mark stays.
  if (!page || !view) return true;
  if (m_values.mode == PaperPageValues::kFitToDrawing) {
    // ProcessWindowEvent runs the command's handler before it returns, so the fitting has been
    // handled by the time the modified mark is cleared.
    wxCommandEvent fit(wxEVT_MENU, CommandIds::kFitPageToDrawing);
    fit.SetEventObject(view);
    view->ProcessWindowEvent(fit);
  } else {
    m_values.Apply(*document, *page, *view);
  }
  m_modified = false;
  return true;
}
