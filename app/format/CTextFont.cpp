/*
 * Shows the character settings of the sheet's TextSetupState and writes the user's choices back to
 * it, with a painted sample of the result. BuildLayout creates the controls and binds their
 * handlers; ShowValues then fills them from the working format. A handler passes its value to the
 * state and calls Changed, which repaints the sample and marks the sheet modified. The sample is
 * drawn from the state and the two check boxes, so the state has to be updated before the repaint.
 */
#include "app/format/CTextFont.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "app/format/CTextSetup.h"
#include "app/format/DialogColorButtons.h"
#include "app/format/FontDialogControls.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/render/DGView.h"

namespace {

namespace Texts = TextIds::Format;

// The row number carries the style, as PaintPreview reads it: odd rows are bold and rows from 2 up
// are italic, so row 1 is bold, row 2 italic and row 3 both. A new order here would need new tests
// there.
constexpr unsigned kTextFontStyleNames[] = {Texts::kRegularStyle, Texts::kRegularStyle + 1, Texts::kRegularStyle + 2,
                                            Texts::kRegularStyle + 3};
const wxSize kTextFontPreviewSize(260, 60);

constexpr int kTextFontLabelWidth = 110;

// The document whose theme colours the colour button offers; none over a
// bare format or a font set.
const DGDocument* DocumentOf(const DGView* view) { return view ? view->GetDocument() : nullptr; }

wxSizer* TextFontRow(wxWindow* page, unsigned label, wxWindow* control) {
  return LabelledRow(page, label, control, kTextFontLabelWidth);
}

}  // namespace

// The order matters: ShowValues writes through the control pointers that BuildLayout sets.
CTextFont::CTextFont(wxWindow* parent, CTextSetup& sheet) : wxPanel(parent), m_sheet(sheet) {
  BuildLayout();
  ShowValues();
}

void CTextFont::BuildLayout() {
  m_faces = MakeFaceList(this, kFaceList);
  wxArrayString styles;
  for (const unsigned name : kTextFontStyleNames) styles.Add(LoadResString(name));
  m_styles = new wxChoice(this, kStyleList, wxDefaultPosition, wxDefaultSize, styles);
  wxArrayString sizes;
  // The rows follow kSizeEntries one for one, since ShowValues selects a row by the index
  // SizeEntry gives.
  for (const int size : TextSetupState::kSizeEntries) sizes.Add(wxString::Format("%d", size));
  m_sizes = new wxComboBox(this, kSizeList, wxEmptyString, wxDefaultPosition, wxDefaultSize, sizes);
  // The state may have no view, in which case the button is made with a null document.
  m_color = DialogColorButtons::WithThemeColors(this, kColorButton, DocumentOf(m_sheet.GetState().GetView()));
  m_underline = new wxCheckBox(this, kUnderlineCheck, LoadResString(Texts::kUnderline));
  m_strikeout = new wxCheckBox(this, kStrikeoutCheck, LoadResString(Texts::kStrikeout));
  // These two are not kept as members: the page owns them as child windows, and their handlers
  // work on the state alone.
  auto* superscript = new wxButton(this, kSuperscriptButton, LoadResString(Texts::kSuperscript));
  auto* subscript = new wxButton(this, kSubscriptButton, LoadResString(Texts::kSubscript));
  m_preview = new wxWindow(this, kPreview, wxDefaultPosition, kTextFontPreviewSize);
  // wxAutoBufferedPaintDC requires this background style. It leaves the whole area to the paint
  // handler, which avoids flicker but means that PaintPreview must cover every pixel.
  m_preview->SetBackgroundStyle(wxBG_STYLE_PAINT);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(TextFontRow(this, Texts::kFaceLabel, m_faces), 0, wxEXPAND | wxALL, 4);
  column->Add(TextFontRow(this, Texts::kStyleLabel, m_styles), 0, wxEXPAND | wxALL, 4);
  column->Add(TextFontRow(this, Texts::kSizeLabel, m_sizes), 0, wxEXPAND | wxALL, 4);
  column->Add(TextFontRow(this, Texts::kColorLabel, m_color), 0, wxEXPAND | wxALL, 4);
  auto* effects = new wxBoxSizer(wxHORIZONTAL);
  for (wxWindow* control : {static_cast<wxWindow*>(m_underline), static_cast<wxWindow*>(m_strikeout),
                            static_cast<wxWindow*>(superscript), static_cast<wxWindow*>(subscript)})
    effects->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  column->Add(effects, 0, wxALL, 4);
  column->Add(m_preview, 0, wxEXPAND | wxALL, 4);
  SetSizer(column);

  // The handlers hold a reference to the sheet's state, which must live as long as the page's
  // controls.
  TextSetupState& state = m_sheet.GetState();
  m_faces->Bind(wxEVT_COMBOBOX, [this, &state](wxCommandEvent&) {
    // The face, size and style setters report whether to go on; on false the sample is not
    // repainted and the sheet is not marked. The other handlers below call Changed in any case.
    if (state.SetFace(m_faces->GetValue().ToStdWstring())) Changed();
  });
  m_sizes->Bind(wxEVT_COMBOBOX, [this, &state](wxCommandEvent&) {
    if (state.SetSizeText(m_sizes->GetValue().ToStdWstring())) Changed();
  });
  m_styles->Bind(wxEVT_CHOICE, [this, &state](wxCommandEvent&) {
    if (state.SetStyleRow(m_styles->GetSelection())) Changed();
  });
  m_underline->Bind(wxEVT_CHECKBOX, [this, &state](wxCommandEvent&) {
    state.SetUnderline(m_underline->GetValue());
    Changed();
  });
  m_strikeout->Bind(wxEVT_CHECKBOX, [this, &state](wxCommandEvent&) {
    state.SetStrikeout(m_strikeout->GetValue());
    Changed();
  });
  superscript->Bind(wxEVT_BUTTON, [this, &state](wxCommandEvent&) {
    // A button has no checked state to read, so the state flips its own setting at each press.
    state.ToggleSuperscript();
    Changed();
  });
  subscript->Bind(wxEVT_BUTTON, [this, &state](wxCommandEvent&) {
    state.ToggleSubscript();
    Changed();
  });
  m_color->Bind(wxEVT_COLOURPICKER_CHANGED, [this, &state](wxColourPickerEvent& event) {
    const wxColour picked = event.GetColour();
    DGColor color;
    // The picked colour is stored fully opaque, with an alpha of 255, and in a new DGColor, so
    // nothing of the old colour carries over.
    color.SetColor(Gdiplus::Color(255, picked.Red(), picked.Green(), picked.Blue()));
    state.SetColor(color);
    Changed();
  });
  m_preview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(); });
}

// Filling the lists and check boxes from code sends no selection or check event, so opening the
// page does not mark the sheet modified through them, although the handlers are already bound.
void CTextFont::ShowValues() {
  const TextSetupState& state = m_sheet.GetState();
  const TextFormat& format = state.Working();
  m_faces->SetValue(format.GetFaceName());
  m_styles->SetSelection(state.StyleRow());
  m_sizes->SetSelection(state.SizeEntry());
  m_color->SetColor(wxColour(format.m_color.GetR(), format.m_color.GetG(), format.m_color.GetB()));
  // Compared with 1 and not merely tested for non-zero, so another value in these byte flags shows
  // as unchecked.
  m_underline->SetValue(format.m_font.lfUnderline == 1);
  m_strikeout->SetValue(format.m_font.lfStrikeOut == 1);
}

void CTextFont::Changed() {
  m_preview->Refresh();
  m_sheet.SetModified();
}

// The sample word centred on white in the working face, size, style and
// colour.
void CTextFont::PaintPreview() {
  wxAutoBufferedPaintDC dc(m_preview);
  const wxSize size = m_preview->GetClientSize();
  // The grey clear shows as a one-pixel border, as the white rectangle starts at 1 and is two
  // pixels smaller each way: 258 by 58 in an area of 260 by 60.
  dc.SetBackground(*wxLIGHT_GREY_BRUSH);
  dc.Clear();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
  const TextFormat& format = m_sheet.GetState().Working();
  const int row = m_sheet.GetState().StyleRow();
  // wxFontInfo takes a number as a size in points, so lfHeight is used here as points: 12 gives a
  // 12-point sample.
  wxFontInfo info(static_cast<double>(format.m_font.lfHeight));
  info.FaceName(format.GetFaceName()).Bold(row % 2 == 1).Italic(row >= 2);
  // Underline and strikeout come from the check boxes; their handlers have passed the same values
  // to the state before the repaint.
  info.Underlined(m_underline->GetValue()).Strikethrough(m_strikeout->GetValue());
  dc.SetFont(wxFont(info));
  dc.SetTextForeground(wxColour(format.m_color.GetR(), format.m_color.GetG(), format.m_color.GetB()));
  dc.DrawLabel("Brantwick", wxRect(size), wxALIGN_CENTER);
}
