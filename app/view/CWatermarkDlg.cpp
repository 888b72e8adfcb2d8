/*
 * Edits the watermark of a document through a set of plain values. ShowValues puts the values read
 * from the document into the controls, GetValues collects them again, and Apply writes them back
 * through DocumentSettingsEdit. The type, the zoom and the picture path are kept in members, since
 * no single control holds them; the rest is read from the controls when needed. User changes pass
 * through MarkChanged, which sets m_changed and enables the Apply button, and Apply resets both.
 */
#include "app/view/CWatermarkDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/format/DialogColorButtons.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/render/DGView.h"
#include "model/render/DGWatermark.h"
#include "model/undo/DocumentSettingsEdit.h"

namespace {

// The static captions' ids.
constexpr int kPictureGroupCaption = 8593;
constexpr int kTextCaptionId = 8594;
constexpr int kFontCaptionId = 8595;
constexpr int kSizeCaptionId = 1051;
constexpr int kColorCaptionId = 1036;
constexpr int kLayoutCaptionId = 8596;
constexpr int kWatermarkBorder = 8;
constexpr int kWatermarkFieldWidth = 220;

// Drops the alpha byte: 0xFF336699 becomes red 0x33, green 0x66 and blue 0x99.
wxColour ColourOf(Gdiplus::ARGB color) { return wxColour((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

// The reverse of ColourOf, with alpha always 0xFF, so red 0x33, green 0x66 and blue 0x99 give
// 0xFF336699. An alpha other than 0xFF does not survive the way through the dialog; half
// transparency travels as a flag of its own.
Gdiplus::ARGB ArgbOf(const wxColour& colour) {
  return 0xFF000000u | (static_cast<Gdiplus::ARGB>(colour.Red()) << 16) |
         (static_cast<Gdiplus::ARGB>(colour.Green()) << 8) | colour.Blue();
}

}  // namespace

CWatermarkDlg::CWatermarkDlg(wxWindow* parent, DGDocument& document)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Steps::kWatermark)), m_document(document) {
  BuildControls();
  ShowValues(WatermarkDialogValues::Read(document.GetWatermark()));
  // Filling the controls has already marked the dialog as changed, at the latest through
  // ChooseType. The reset must therefore come after ShowValues, or the dialog would open with
  // Apply enabled.
  m_changed = false;
  m_applyButton->Disable();
}

// Creates the controls from top to bottom, collects those that belong to the picture and to the
// text in two groups, and binds the handlers last. The order of creation is also the tab order,
// and it decides which radio buttons belong together.
void CWatermarkDlg::BuildControls() {
  const int border = FromDIP(kWatermarkBorder);
  const wxSize field(FromDIP(kWatermarkFieldWidth), -1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // wxRB_GROUP starts a group that the picture and text buttons join, as they are created next
  // without that style.
  m_noneRadio = new wxRadioButton(this, kNoneRadio, LoadResString(TextIds::View::kNoneLabel), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
  m_pictureRadio = new wxRadioButton(this, kPictureRadio, LoadResString(TextIds::View::kPictureLabel));
  m_textRadio = new wxRadioButton(this, kTextRadio, LoadResString(TextIds::View::kTextLabel));
  sizer->Add(m_noneRadio, 0, wxLEFT | wxRIGHT | wxTOP, border);
  sizer->Add(m_pictureRadio, 0, wxLEFT | wxRIGHT | wxTOP, border);

  auto* pictureCaption = new wxStaticText(this, kPictureGroupCaption, LoadResString(TextIds::View::kPictureGroupLabel));
  auto* pictureButton = new wxButton(this, kPictureButton, LoadResString(TextIds::View::kPictureButtonLabel));
  auto* scaleCaption = new wxStaticText(this, wxID_ANY, LoadResString(TextIds::View::kScaleLabel));
  m_scaleBox = new wxComboBox(this, kScaleBox, wxEmptyString, wxDefaultPosition, field);
  // The automatic scale must stay the first entry: the text handler compares with entry 0, and
  // ShowValues selects it by that index.
  m_scaleBox->Append(LoadResString(TextIds::View::kAutomaticScale));
  for (const std::wstring& text : WatermarkDialogValues::kScaleTexts) m_scaleBox->Append(text);
  m_grayBox = new wxCheckBox(this, kGrayBox, LoadResString(TextIds::View::kGrayLabel));
  auto* pictureRows = new wxFlexGridSizer(2, border, border);
  pictureRows->Add(pictureCaption, 0, wxALIGN_CENTER_VERTICAL);
  pictureRows->Add(pictureButton);
  pictureRows->Add(scaleCaption, 0, wxALIGN_CENTER_VERTICAL);
  pictureRows->Add(m_scaleBox);
  // Fills the caption column, so that the check box stands under the scale box.
  pictureRows->AddSpacer(0);
  pictureRows->Add(m_grayBox);
  sizer->Add(pictureRows, 0, wxLEFT | wxRIGHT | wxTOP, border * 3);
  // The captions are in the group too, so that ChooseType greys them together with their controls.
  m_pictureGroup = {pictureButton, pictureCaption, m_scaleBox, m_grayBox, scaleCaption};

  sizer->Add(m_textRadio, 0, wxLEFT | wxRIGHT | wxTOP, border);
  auto* textCaption = new wxStaticText(this, kTextCaptionId, LoadResString(TextIds::View::kTextCaption));
  m_textBox = new wxComboBox(this, kTextBox, wxEmptyString, wxDefaultPosition, field);
  for (const unsigned text : kTextSuggestions) m_textBox->Append(LoadResString(text));
  auto* fontCaption = new wxStaticText(this, kFontCaptionId, LoadResString(TextIds::View::kFontCaption));
  wxArrayString faces = wxFontEnumerator::GetFacenames();
  // Sorted so that a face can be found by name, whatever order the system lists them in.
  faces.Sort();
  m_fontBox = new wxComboBox(this, kFontBox, wxEmptyString, wxDefaultPosition, field, faces);
  auto* sizeCaption = new wxStaticText(this, kSizeCaptionId, LoadResString(TextIds::View::kSizeCaption));
  m_sizeBox = new wxComboBox(this, kSizeBox, wxEmptyString, wxDefaultPosition, field);
  for (const std::wstring& text : WatermarkDialogValues::kSizeTexts) m_sizeBox->Append(text);
  auto* colorCaption = new wxStaticText(this, kColorCaptionId, LoadResString(TextIds::View::kColorCaption));
  m_colorButton = DialogColorButtons::WithThemeColors(this, kColorButton, &m_document);
  auto* layoutCaption = new wxStaticText(this, kLayoutCaptionId, LoadResString(TextIds::View::kLayoutCaption));
  // Starts a second group, so that choosing a layout does not clear the choice of the watermark
  // type above.
  m_horizontalRadio = new wxRadioButton(this, kHorizontalRadio, LoadResString(TextIds::View::kHorizontalLabel),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_diagonalRadio = new wxRadioButton(this, kDiagonalRadio, LoadResString(TextIds::View::kDiagonalLabel));
  m_halfTransparentBox = new wxCheckBox(this, kHalfTransparentBox, LoadResString(TextIds::View::kHalfTransparentLabel));
  auto* layout = new wxBoxSizer(wxHORIZONTAL);
  layout->Add(m_horizontalRadio, 0, wxRIGHT, border);
  layout->Add(m_diagonalRadio);
  auto* textRows = new wxFlexGridSizer(2, border, border);
  for (auto [caption, control] : {std::pair<wxWindow*, wxWindow*>{textCaption, m_textBox},
                                  {fontCaption, m_fontBox},
                                  {sizeCaption, m_sizeBox},
                                  {colorCaption, m_colorButton}}) {
    textRows->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
    textRows->Add(control);
  }
  textRows->Add(layoutCaption, 0, wxALIGN_CENTER_VERTICAL);
  textRows->Add(layout);
  textRows->AddSpacer(0);
  textRows->Add(m_halfTransparentBox);
  sizer->Add(textRows, 0, wxLEFT | wxRIGHT | wxTOP, border * 3);
  m_textGroup = {textCaption,  m_textBox,     fontCaption,   m_fontBox,         sizeCaption,     m_sizeBox,
                 colorCaption, m_colorButton, layoutCaption, m_horizontalRadio, m_diagonalRadio, m_halfTransparentBox};

  m_applyButton = new wxButton(this, kApplyButton, LoadResString(TextIds::View::kApplyLabel));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_applyButton, 0, wxRIGHT, border);
  buttons->AddStretchSpacer();
  buttons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
  sizer->Add(buttons, 0, wxEXPAND | wxALL, border);
  SetSizerAndFit(sizer);

  m_noneRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseType(DGWatermark::kTypeNone); });
  m_pictureRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseType(DGWatermark::kTypePicture); });
  m_textRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseType(DGWatermark::kTypeText); });
  pictureButton->Bind(wxEVT_BUTTON, &CWatermarkDlg::OnChoosePicture, this);
  m_scaleBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    const std::wstring text = m_scaleBox->GetValue().ToStdWstring();
    // The first entry stands for the automatic scale and is kept as -1. It is compared by its
    // loaded text, so the test holds in each language; other text is left to ZoomOfScaleText.
    m_zoom = text == m_scaleBox->GetString(0).ToStdWstring() ? -1 : WatermarkDialogValues::ZoomOfScaleText(text);
    MarkChanged();
  });
  for (wxComboBox* box : {m_textBox, m_fontBox, m_sizeBox})
    box->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { MarkChanged(); });
  for (wxCheckBox* box : {m_grayBox, m_halfTransparentBox})
    box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { MarkChanged(); });
  for (wxRadioButton* radio : {m_horizontalRadio, m_diagonalRadio})
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { MarkChanged(); });
  m_colorButton->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { MarkChanged(); });
  // Apply works without closing the dialog, so the user can try several settings in turn.
  m_applyButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(); });
  Bind(wxEVT_BUTTON, &CWatermarkDlg::OnOk, this, wxID_OK);
}

// Sets the controls from the values, with the type last, because ChooseType enables one group and
// disables the other.
void CWatermarkDlg::ShowValues(const WatermarkDialogValues::Values& values) {
  m_zoom = values.zoom;
  // Neither branch sends a text event: ChangeValue is silent, unlike SetValue. The scale handler
  // therefore does not run, and m_zoom keeps the exact number instead of one read back from the
  // displayed text.
  if (values.zoom == -1)
    m_scaleBox->SetSelection(0);
  else
    m_scaleBox->ChangeValue(WatermarkDialogValues::ScaleText(values.zoom));
  m_grayBox->SetValue(values.gray);
  // Without a text the first suggestion is shown, and GetValues will return it like a typed one.
  if (values.text.empty())
    m_textBox->SetSelection(0);
  else
    m_textBox->SetValue(values.text);
  m_fontBox->SetValue(values.fontName);
  m_sizeBox->SetValue(values.sizeText);
  m_colorButton->SetColor(ColourOf(values.color));
  (values.mode == DGWatermark::kModeDiagonal ? m_diagonalRadio : m_horizontalRadio)->SetValue(true);
  m_halfTransparentBox->SetValue(values.halfTransparent);
  // A type that is neither none nor picture counts as text, so one of the three radio buttons is
  // always set.
  ChooseType(values.type == DGWatermark::kTypeNone || values.type == DGWatermark::kTypePicture
                 ? values.type
                 : DGWatermark::kTypeText);
}

// Serves both the radio buttons and ShowValues, which is why it sets the button itself. SetValue
// on a radio button sends no event, so the handlers do not call back into this method.
void CWatermarkDlg::ChooseType(int type) {
  m_type = type;
  (type == DGWatermark::kTypeNone      ? m_noneRadio
   : type == DGWatermark::kTypePicture ? m_pictureRadio
                                       : m_textRadio)
      ->SetValue(true);
  // At most one of the two groups is enabled; for the type none both are disabled. Disabled
  // controls keep their contents, so switching the type back and forth loses nothing.
  for (wxWindow* control : m_pictureGroup) control->Enable(type == DGWatermark::kTypePicture);
  for (wxWindow* control : m_textGroup) control->Enable(type == DGWatermark::kTypeText);
  MarkChanged();
}

// Does not compare with the document: setting a value and then changing it back still counts as a
// change.
void CWatermarkDlg::MarkChanged() {
  m_changed = true;
  m_applyButton->Enable();
}

WatermarkDialogValues::Values CWatermarkDlg::GetValues() const {
  WatermarkDialogValues::Values values;
  values.type = m_type;
  // The mode is 0 for the horizontal layout, just as ShowValues selects the horizontal button for
  // each mode other than diagonal.
  values.mode = m_diagonalRadio->GetValue() ? DGWatermark::kModeDiagonal : 0;
  values.gray = m_grayBox->GetValue();
  values.halfTransparent = m_halfTransparentBox->GetValue();
  // Taken from the member and not parsed again, so an untouched scale goes back exactly as it was
  // read.
  values.zoom = m_zoom;
  // Holds the file picked in this dialog; ShowValues does not fill it from the document.
  values.picturePath = m_picturePath;
  values.text = m_textBox->GetValue().ToStdWstring();
  values.fontName = m_fontBox->GetValue().ToStdWstring();
  values.sizeText = m_sizeBox->GetValue().ToStdWstring();
  values.color = ArgbOf(m_colorButton->GetColor());
  return values;
}

void CWatermarkDlg::Apply() {
  const WatermarkDialogValues::Values values = GetValues();
  // The change goes through DocumentSettingsEdit instead of straight to the watermark. The lambda
  // refers to the local values, so it has to run before this method returns.
  DocumentSettingsEdit::ChangeWatermark(
      m_document, [&values](DGWatermark& watermark) { WatermarkDialogValues::Apply(values, watermark); });
  m_document.SetModified(true);
  // A document may have no view, and then there is nothing to repaint. Otherwise the page is
  // repainted, with the second argument telling whether a text is active in the view.
  if (DGView* view = m_document.GetDGView())
    view->ViewInvalidateClient(DGView::kRepaintPage, view->GetActiveText() != nullptr, false);
  // From here on the controls match what was applied, so Apply stays disabled until the next
  // change.
  m_changed = false;
  m_applyButton->Disable();
}

void CWatermarkDlg::OnChoosePicture(wxCommandEvent&) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kPictureFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  // Cancelling keeps the picture chosen before and does not mark a change.
  if (dialog.ShowModal() != wxID_OK) return;
  // Only the path is stored; the watermark itself is not touched before Apply.
  m_picturePath = dialog.GetPath().ToStdWstring();
  MarkChanged();
}

void CWatermarkDlg::OnOk(wxCommandEvent&) {
  ApplyIfChanged();
  // The event is not skipped, so the dialog has to be closed here. It comes last, after the
  // controls have been read.
  EndModal(wxID_OK);
}
