/*
 * Runs the vector text dialog: it keeps the chosen face and size, draws the text's outlines as a
 * preview and hands the same values over to make the shape. The text and the two style boxes are
 * read from their controls when needed, while face and size live in members that change when a
 * list entry is chosen. Each control's event just refreshes the preview, and the paint handler
 * lays the text out again. OK goes to CreateVectorText, which ends the dialog itself.
 */
#include "app/format/CVectorTextDlg.h"

#include <cairo.h>

#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/format/FontDialogControls.h"
#include "app/format/VectorText.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"
#include "model/text/VectorTextEdit.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

namespace Texts = TextIds::Format;

const wxSize kVectorPreviewSize(360, 140);

constexpr int kVectorLabelWidth = 80;

wxSizer* VectorTextRow(wxWindow* dialog, unsigned label, wxWindow* control) {
  return LabelledRow(dialog, label, control, kVectorLabelWidth);
}

}  // namespace

CVectorTextDlg::CVectorTextDlg(wxWindow* parent, DGView* view)
    : wxDialog(parent, wxID_ANY, LoadResString(Texts::kVectorTextTitle)),
      m_view(view),
      m_face(GetDefaultFontName()),
      m_size(VectorText::kStartSize) {
  // The controls exist only after this call, so the start values are set below it. Setting them
  // sends no wxEVT_COMBOBOX, so m_face and m_size keep what the initialisers gave them.
  BuildLayout();
  m_faces->SetValue(m_face);
  // This picks an entry by index while m_size starts from kStartSize, so the two constants have to
  // name the same size.
  m_sizes->SetSelection(VectorText::kStartSizeEntry);
  CentreOnParent();
}

void CVectorTextDlg::BuildLayout() {
  m_text = new wxTextCtrl(this, kTextEdit);
  m_faces = MakeFaceList(this, kFaceList);
  wxArrayString sizes;
  for (const int size : VectorText::kSizeEntries) sizes.Add(wxString::Format("%d", size));
  m_sizes = new wxComboBox(this, kSizeList, wxEmptyString, wxDefaultPosition, wxDefaultSize, sizes);
  m_bold = new wxCheckBox(this, kBoldCheck, LoadResString(Texts::kBold));
  m_italic = new wxCheckBox(this, kItalicCheck, LoadResString(Texts::kItalic));
  m_preview = new wxWindow(this, kPreview, wxDefaultPosition, kVectorPreviewSize);
  // wxAutoBufferedPaintDC in UpdatePreview needs this style; the paint handler then covers the
  // whole window itself, without a separate erase that would flicker.
  m_preview->SetBackgroundStyle(wxBG_STYLE_PAINT);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(VectorTextRow(this, Texts::kTextLabel, m_text), 0, wxEXPAND | wxALL, 4);
  column->Add(VectorTextRow(this, Texts::kFaceLabel, m_faces), 0, wxEXPAND | wxALL, 4);
  column->Add(VectorTextRow(this, Texts::kSizeLabel, m_sizes), 0, wxEXPAND | wxALL, 4);
  auto* styles = new wxBoxSizer(wxHORIZONTAL);
  styles->Add(m_bold, 0, wxRIGHT, 8);
  styles->Add(m_italic);
  column->Add(styles, 0, wxALL, 4);
  column->Add(m_preview, 1, wxEXPAND | wxALL, 4);
  column->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 4);
  SetSizerAndFit(column);

  m_faces->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    // An empty choice keeps the face before, so m_face is not emptied from here.
    if (!m_faces->GetValue().empty()) m_face = m_faces->GetValue().ToStdWstring();
    m_preview->Refresh();
  });
  // A size that is no whole number from 1 to 1638 keeps the one before.
  m_sizes->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
    VectorText::ReadSize(m_sizes->GetValue().ToStdWstring(), m_size);
    m_preview->Refresh();
  });
  m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_preview->Refresh(); });
  m_bold->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_preview->Refresh(); });
  m_italic->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_preview->Refresh(); });
  m_preview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { UpdatePreview(); });
  // The event is not skipped, so the stock OK handling does not close the dialog; CreateVectorText
  // does.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { CreateVectorText(); }, wxID_OK);
}

// Read from the boxes at each call, so the preview and the shape made on OK use the same style
// without a member to keep in step.
int CVectorTextDlg::Style() const { return VectorText::StyleOf(m_bold->GetValue(), m_italic->GetValue()); }

// The outlines filled black on white, inside a one-pixel frame.
void CVectorTextDlg::UpdatePreview() {
  wxAutoBufferedPaintDC dc(m_preview);
  const wxSize size = m_preview->GetClientSize();
  dc.SetBackground(*wxLIGHT_GREY_BRUSH);
  dc.Clear();
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  // The context owns the cairo surface that g draws on. It is declared before g and after dc, so g
  // goes first, then the context, then the dc that receives the picture.
  const std::unique_ptr<wxGraphicsContext> context(cairo ? cairo->CreateContext(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  // Without a cairo context the preview stays a plain grey box.
  if (!native) return;
  Gdiplus::Graphics g(native);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // One pixel of the grey stays visible on each side: a client area of 360 by 140 gives a white
  // box of 358 by 138 at (1, 1).
  const Gdiplus::RectF inset(1, 1, static_cast<Gdiplus::REAL>(size.x - 2), static_cast<Gdiplus::REAL>(size.y - 2));
  const Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
  g.FillRectangle(&white, inset);
  const std::wstring text = m_text->GetValue().ToStdWstring();
  // With no text the white box is left empty, and m_glyphs keeps the outlines of the last text
  // drawn.
  if (text.empty()) return;
  // Laid out from the origin: see VectorTextEdit::kShapeLayout.
  VectorTextEdit::OutlineText(
      m_glyphs, text, m_face, m_size, Style(),
      Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(size.x), static_cast<Gdiplus::REAL>(size.y)));
  const Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000));
  g.FillPath(&black, &m_glyphs);
}

void CVectorTextDlg::CreateVectorText() {
  if (!m_view) return;
  {
    // The inner block ends the busy cursor before the dialog closes.
    const wxBusyCursor wait;
    VectorTextEdit::CreateVectorText(*m_view, m_text->GetValue().ToStdWstring(), m_face, m_size, Style());
  }
  EndModal(wxID_CANCEL);
}
