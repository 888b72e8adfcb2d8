/*
 * Edits a document's print settings beside a sketch of the page on the printer's sheets. The
 * settings are loaded into a PrintSetupValues; the handlers change that copy and redraw the sketch
 * from it, and OK writes it back to the document's print info. ShowValues fills the controls from
 * the copy, both at the start and after the printer dialog has changed it. While it runs,
 * m_filling keeps the text handlers from taking the filled-in text for typing.
 */
#include "app/view/pagesetup/CPrintSetup.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/combobox.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <iterator>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/pagesetup/PrintLayoutSketch.h"
#include "app/view/ruler/RulerBackground.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PrintInfo.h"
#include "model/document/support/DGPreDefinedPaper.h"

namespace {

// The places matter: ScaleEntry's answer selects a row here and ChooseScaleEntry receives the
// chosen row, so the order must agree with PrintSetupValues.
constexpr const wchar_t* kScaleEntries[] = {L"400 %", L"200 %", L"100 %", L"75 %", L"50 %", L"25 %"};
constexpr int kSketchWidth = 260;
constexpr int kSketchHeight = 220;
// The orientation codes OnPrinter hands to TakePrinter.
constexpr short kDialogPrinterPortrait = 1;
constexpr short kDialogPrinterLandscape = 2;

// A row outside the table, such as -1, gives the name of the A4 row.
std::wstring PaperName(int row) {
  return PreDefinedPaper[row >= 0 && row < kPreDefinedPaperCount ? row : kPaperA4].m_wsName;
}

}  // namespace

CPrintSetup::CPrintSetup(wxWindow* parent, DGDocument* document)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::PageSetup::kPrintCaption)), m_document(document) {
  // This runs before the print info is read below, so the dialog shows the settings as they stand
  // after the automatic fit.
  if (m_document && m_document->GetPrintInfo().m_autoFitPage) m_document->AutoPrintSetting();
  BuildControls();
  // Without a document the controls stay unfilled, and Confirm later writes nothing.
  if (m_document) {
    m_values = PrintSetupValues::Shown(m_document->GetPrintInfo());
    ShowValues();
  }
  // The handlers are bound after the first filling, so that filling cannot reach them.
  Bind(wxEVT_CHOICE, &CPrintSetup::OnPaper, this, kPaperList);
  // The range form needs the first id to be the lower one. OnOrientation takes an id other than
  // kPortrait as landscape, and OnMode an id other than kFitMode as scaling, so no further radio
  // may have an id within these ranges.
  Bind(wxEVT_RADIOBUTTON, &CPrintSetup::OnOrientation, this, kPortrait, kLandscape);
  Bind(wxEVT_RADIOBUTTON, &CPrintSetup::OnMode, this, kScaleMode, kFitMode);
  Bind(wxEVT_COMBOBOX, &CPrintSetup::OnScaleChosen, this, kScaleList);
  Bind(wxEVT_TEXT, &CPrintSetup::OnScaleTyped, this, kScaleList);
  Bind(wxEVT_TEXT, &CPrintSetup::OnSheets, this, kSheetsAcross);
  Bind(wxEVT_TEXT, &CPrintSetup::OnSheets, this, kSheetsDown);
  for (const int id : {kShowGrid, kShowGuideLines, kUnstoredOption, kFurtherOption})
    Bind(wxEVT_CHECKBOX, &CPrintSetup::OnCheck, this, id);
  Bind(wxEVT_BUTTON, &CPrintSetup::OnPrinter, this, kPrinterButton);
  Bind(wxEVT_BUTTON, &CPrintSetup::OnOK, this, wxID_OK);
}

void CPrintSetup::BuildControls() {
  auto* controls = new wxBoxSizer(wxVERTICAL);
  const auto add = [controls](wxWindow* control) { controls->Add(control, 0, wxEXPAND | wxALL, 3); };
  add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::PageSetup::kPrintPaperText)));
  m_paperList = new wxChoice(this, kPaperList);
  for (const DGPreDefinedPaper& paper : PreDefinedPaper) m_paperList->Append(paper.m_wsName);
  add(m_paperList);
  add(new wxRadioButton(this, kPortrait, LoadResString(TextIds::PageSetup::kPortraitText), wxDefaultPosition,
                        wxDefaultSize, wxRB_GROUP));
  add(new wxRadioButton(this, kLandscape, LoadResString(TextIds::PageSetup::kLandscapeText)));
  // This starts the second radio group. The fit radio below is created without wxRB_GROUP and so
  // joins it, although the scale list stands between the two.
  add(new wxRadioButton(this, kScaleMode, LoadResString(TextIds::PageSetup::kScaleText), wxDefaultPosition,
                        wxDefaultSize, wxRB_GROUP));
  m_scaleList = new wxComboBox(this, kScaleList);
  for (const wchar_t* entry : kScaleEntries) m_scaleList->Append(entry);
  add(m_scaleList);
  add(new wxRadioButton(this, kFitMode, LoadResString(TextIds::PageSetup::kFitText)));
  auto* sheets = new wxFlexGridSizer(2, 3, 6);
  m_across = new wxTextCtrl(this, kSheetsAcross);
  m_down = new wxTextCtrl(this, kSheetsDown);
  sheets->Add(m_across);
  sheets->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::PageSetup::kAcrossText)), 0,
              wxALIGN_CENTER_VERTICAL);
  sheets->Add(m_down);
  sheets->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::PageSetup::kDownText)), 0,
              wxALIGN_CENTER_VERTICAL);
  controls->Add(sheets, 0, wxLEFT, 20);
  add(new wxCheckBox(this, kShowGrid, LoadResString(TextIds::PageSetup::kGridText)));
  add(new wxCheckBox(this, kShowGuideLines, LoadResString(TextIds::PageSetup::kGuidesText)));
  add(new wxCheckBox(this, kUnstoredOption, LoadResString(TextIds::PageSetup::kUnstoredText)));
  add(new wxCheckBox(this, kFurtherOption, LoadResString(TextIds::PageSetup::kFurtherText)));
  add(new wxButton(this, kPrinterButton, LoadResString(TextIds::PageSetup::kPrinterText)));
  auto* sketchColumn = new wxBoxSizer(wxVERTICAL);
  m_sketch = new wxWindow(this, kSketch, wxDefaultPosition, wxSize(kSketchWidth, kSketchHeight));
  // The sketch is a plain window that draws through this handler. It is a child of the dialog and
  // destroyed with it, so the captured pointer stays valid.
  m_sketch->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { DrawSketch(); });
  sketchColumn->Add(m_sketch, 1, wxEXPAND | wxALL, 4);
  m_pageLine = new wxStaticText(this, kPageLine, wxEmptyString);
  m_printerLine = new wxStaticText(this, kPrinterLine, wxEmptyString);
  sketchColumn->Add(m_pageLine, 0, wxALL, 3);
  sketchColumn->Add(m_printerLine, 0, wxALL, 3);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(controls, 0, wxALL, 6);
  row->Add(sketchColumn, 1, wxEXPAND | wxALL, 6);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 1, wxEXPAND);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(column);
}

// Fills the controls from m_values, with m_filling raised throughout. A new control that shows a
// setting needs a line here, or it goes stale after TakePrinter.
void CPrintSetup::ShowValues() {
  m_filling = true;
  const bool listed = m_values.paperRow >= 0 && m_values.paperRow < kPreDefinedPaperCount;
  m_paperList->SetSelection(listed ? m_values.paperRow : wxNOT_FOUND);
  // A zoom found in the list selects its row: entry 2, for instance, selects "100 %". A negative
  // entry means no row fits, and the zoom is put in as text.
  const int entry = PrintSetupValues::ScaleEntry(m_values.zoom);
  if (entry >= 0)
    m_scaleList->SetSelection(entry);
  else
    m_scaleList->ChangeValue(PrintSetupValues::ScaleText(m_values.zoom));
  static_cast<wxRadioButton*>(FindWindow(m_values.portrait ? kPortrait : kLandscape))->SetValue(true);
  static_cast<wxCheckBox*>(FindWindow(kShowGrid))->SetValue(m_values.showGrid);
  static_cast<wxCheckBox*>(FindWindow(kShowGuideLines))->SetValue(m_values.showGuideLines);
  static_cast<wxCheckBox*>(FindWindow(kFurtherOption))->SetValue(m_values.furtherOption);
  static_cast<wxCheckBox*>(FindWindow(kUnstoredOption))->SetValue(m_values.unstoredOption);
  m_across->ChangeValue(std::to_wstring(m_values.across));
  m_down->ChangeValue(std::to_wstring(m_values.down));
  ShowMode();
  ShowPaperLines();
  m_filling = false;
}

// The scale list and the sheet counts exclude each other: fitting to sheets enables the two counts
// and disables the scale, and scaling does the reverse.
void CPrintSetup::ShowMode() {
  static_cast<wxRadioButton*>(FindWindow(m_values.fitToSheet ? kFitMode : kScaleMode))->SetValue(true);
  m_scaleList->Enable(!m_values.fitToSheet);
  m_across->Enable(m_values.fitToSheet);
  m_down->Enable(m_values.fitToSheet);
}

// Without an active page the page line names A4. With a paper row of -1 the printer line is left
// as it was, so it stays empty if no paper has been named yet.
void CPrintSetup::ShowPaperLines() {
  const DGPage* page = m_document ? m_document->GetActivePage() : nullptr;
  const int pageRow = page ? page->GetPreDefinedPaper() : kPaperA4;
  m_pageLine->SetLabel(LoadResString(TextIds::PageSetup::kPagePaperLine) + L": " + PaperName(pageRow));
  if (m_values.paperRow != -1)
    m_printerLine->SetLabel(LoadResString(TextIds::PageSetup::kPrinterPaperLine) + L": " +
                            PaperName(m_values.paperRow));
}

// Refresh merely asks for a repaint; the sketch is drawn in the later paint event, from the values
// as they are then.
void CPrintSetup::Redraw() {
  ShowPaperLines();
  m_sketch->Refresh();
}

// The page size is read afresh at each paint. Without an active page a null pointer is passed
// instead of an empty size, so Draw can tell the two apart.
void CPrintSetup::DrawSketch() {
  PaintThroughDrawingLayer(*m_sketch, [this](Gdiplus::Graphics& g) {
    const wxSize size = m_sketch->GetClientSize();
    const DGPage* page = m_document ? m_document->GetActivePage() : nullptr;
    const Gdiplus::SizeF pageSize = page ? page->GetPagePaperSize() : Gdiplus::SizeF();
    PrintLayoutSketch::Draw(g, Gdiplus::Rect(0, 0, size.GetWidth(), size.GetHeight()), m_values,
                            page ? &pageSize : nullptr, LoadResString(TextIds::PageSetup::kPagePaperLine),
                            LoadResString(TextIds::PageSetup::kPrinterPaperLine));
  });
}

void CPrintSetup::OnPaper(wxCommandEvent& event) {
  m_values.paperRow = event.GetSelection();
  Redraw();
}

void CPrintSetup::OnOrientation(wxCommandEvent& event) {
  m_values.portrait = event.GetId() == kPortrait;
  Redraw();
}

void CPrintSetup::OnScaleChosen(wxCommandEvent& event) {
  m_values.ChooseScaleEntry(event.GetSelection());
  Redraw();
}

// Choosing a row also changes the combo's text and can raise this event. A selected row means
// OnScaleChosen deals with the choice, so only text that matches no selection is read as a typed
// scale.
void CPrintSetup::OnScaleTyped(wxCommandEvent& event) {
  if (m_filling || m_scaleList->GetSelection() != wxNOT_FOUND) return;
  m_values.TypeScale(event.GetString().ToStdWstring());
  Redraw();
}

void CPrintSetup::OnMode(wxCommandEvent& event) {
  m_values.fitToSheet = event.GetId() == kFitMode;
  ShowMode();
  Redraw();
}

// The id picks which count TypeSheets receives to change: the sheets across, or otherwise the
// sheets down.
void CPrintSetup::OnSheets(wxCommandEvent& event) {
  if (m_filling) return;
  PrintSetupValues::TypeSheets(event.GetString().ToStdWstring(),
                               event.GetId() == kSheetsAcross ? m_values.across : m_values.down);
  Redraw();
}

void CPrintSetup::OnCheck(wxCommandEvent& event) {
  switch (event.GetId()) {
    case kShowGrid:
      m_values.showGrid = event.IsChecked();
      break;
    case kShowGuideLines:
      m_values.showGuideLines = event.IsChecked();
      break;
    case kFurtherOption:
      m_values.furtherOption = event.IsChecked();
      break;
    // Of the four boxes bound to this handler, kUnstoredOption is the one left for the default;
    // another box bound here needs a case of its own.
    default:
      m_values.unstoredOption = event.IsChecked();
  }
  Redraw();
}

// The printer's answer can change several values at once, so all the controls are filled again
// before the sketch is redrawn.
void CPrintSetup::TakePrinter(int paperCode, short orientation) {
  m_values.TakePrinter(paperCode, orientation);
  ShowValues();
  Redraw();
}

// The toolkit's page set-up names papers by its own ids; the paper
// database gives their printer codes.
void CPrintSetup::OnPrinter(wxCommandEvent&) {
  // The printer dialog is opened with the current orientation but not the current paper.
  // Cancelling it returns before any value is touched.
  wxPageSetupDialogData data;
  data.GetPrintData().SetOrientation(m_values.portrait ? wxPORTRAIT : wxLANDSCAPE);
  wxPageSetupDialog printer(this, &data);
  if (printer.ShowModal() != wxID_OK) return;
  // The reference points into the data held by the printer dialog, which lives until the end of
  // this method.
  const wxPrintData& chosen = printer.GetPageSetupDialogData().GetPrintData();
  // A paper id the database does not know gives a null pointer, and the code passed on is then 0.
  // The orientation is translated as well: wxLANDSCAPE becomes 2 and any other answer 1.
  const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(chosen.GetPaperId());
  const int code = paper ? static_cast<int>(paper->GetPlatformId()) : 0;
  TakePrinter(code, chosen.GetOrientation() == wxLANDSCAPE ? kDialogPrinterLandscape : kDialogPrinterPortrait);
}

// The one place where the edited values reach the print info; closing the dialog by Cancel drops
// them.
void CPrintSetup::Confirm() {
  if (m_document) m_values.ApplyOK(m_document->GetPrintInfo());
}

// Confirm cannot refuse, so OK closes the dialog even without a document.
void CPrintSetup::OnOK(wxCommandEvent&) {
  Confirm();
  EndModal(wxID_OK);
}
