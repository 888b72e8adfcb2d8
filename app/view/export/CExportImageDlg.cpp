/*
 * Lets the user choose range, size and resolution for an image export and writes the pictures. The
 * constructor builds the controls, fills them from the global settings and only then binds the
 * handlers. The handlers for the choices update the member fields and, where the picture may
 * change, ask the preview to repaint. Range, size mode and resolution are held as indices, not as
 * control ids. OK runs Export, which stores the choices, takes a snapshot of the fields through
 * CurrentSettings and hands it to ImageExport.
 */
#include "app/view/export/CExportImageDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/export/ImageExport.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/TempFileManager.h"
#include "model/render/DGView.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// The text is what the combo shows and what ImageExport::ZoomOfText later parses; the scale is
// used when the settings are loaded. The two must agree.
struct ZoomEntry {
  const char* text;
  float scale;
};
// The settings keep a position in this table as ExpZoom, and the combo is filled in the same
// order, so moving an entry changes what a stored zoom means.
constexpr std::array<ZoomEntry, 7> kZooms = {{
    {"400%", 4.0f},
    {"200%", 2.0f},
    {"100%", 1.0f},
    {"75%", 0.75f},
    {"50%", 0.5f},
    {"25%", 0.25f},
    {"10%", 0.1f},
}};
// An index into kZooms, not a factor: entry 2 is "100%".
constexpr int kDefaultZoom = 2;

// A position in this array is the size mode: it is stored in the settings and compared with
// ImageExport's constants, so the order must match theirs. The same holds for the ranges below.
constexpr std::array<int, 3> kSizeRadios = {CExportImageDlg::kNaturalSize, CExportImageDlg::kZoomSize,
                                            CExportImageDlg::kCustomSize};
constexpr std::array<int, 4> kRangeRadios = {CExportImageDlg::kRangePage, CExportImageDlg::kRangeAllPages,
                                             CExportImageDlg::kRangeItem, CExportImageDlg::kRangeObjects};
constexpr std::array<int, 4> kResolutionRadios = {CExportImageDlg::kResolutionScreen,
                                                  CExportImageDlg::kResolutionPrinter, CExportImageDlg::kResolutionWeb,
                                                  CExportImageDlg::kResolutionCustom};
// The resolutions of the first three choices; the fourth is typed.
constexpr std::array<int, 3> kFixedDpi = {96, 300, 72};
// Also the length of kFixedDpi, so any smaller resolution index may be used to look up a fixed
// value there.
constexpr int kCustomResolution = 3;

// The preview's frame and the margin inside it.
constexpr Gdiplus::ARGB kPreviewFrame = 0xFF7F9DB9;
constexpr float kPreviewMargin = 15;
constexpr int kPreviewSide = 240;

// Turns a radio's control id into its index; an id that is not in the array counts as the first
// choice.
int IndexOfId(const auto& ids, int id) {
  const auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

// The number at the start of the text; 0 when there is none.
double LeadingNumber(const wxString& text) {
  // from_chars reads a "." as the decimal point in any locale but does not skip blanks, hence the
  // loop. " 12.5 px" gives 12.5; "abc" leaves the 0.
  const std::string narrow = text.ToStdString();
  double value = 0;
  const char* first = narrow.data();
  while (first != narrow.data() + narrow.size() && *first == ' ') ++first;
  std::from_chars(first, narrow.data() + narrow.size(), value);
  // from_chars also accepts words such as "inf" and "nan", which must not reach the size
  // arithmetic.
  return std::isfinite(value) ? value : 0;
}

float Rounded(double value) { return static_cast<float>(RoundHalfAway(value)); }

// Writes a decimal point in any locale, which is what LeadingNumber expects when it reads the edit
// back.
wxString SideText(float side) { return wxString::FromCDouble(side); }

}  // namespace

CExportImageDlg::CExportImageDlg(wxWindow* parent, DGDocument* document, const std::wstring& fileName, int format)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Export::kTitleText)),
      m_pDoc(document),
      m_strFileName(ImageExport::WithExtension(fileName, format)),
      m_nFormat(std::clamp(format, 0, ImageExport::kFormatCount - 1)) {
  // The controls must exist first, because InitialiseChoices finds them by id and uses them
  // without a null check. Binding comes last, so filling them in runs no handler.
  CreateControls();
  m_bInitialised = InitialiseChoices();
  Bind(wxEVT_RADIOBUTTON, &CExportImageDlg::OnSizeMode, this, kNaturalSize);
  Bind(wxEVT_RADIOBUTTON, &CExportImageDlg::OnSizeMode, this, kZoomSize);
  Bind(wxEVT_RADIOBUTTON, &CExportImageDlg::OnSizeMode, this, kCustomSize);
  for (const int id : kRangeRadios) Bind(wxEVT_RADIOBUTTON, &CExportImageDlg::OnRange, this, id);
  for (const int id : kResolutionRadios) Bind(wxEVT_RADIOBUTTON, &CExportImageDlg::OnResolution, this, id);
  Bind(wxEVT_CHOICE, &CExportImageDlg::OnZoomChosen, this, kZoomCombo);
  Bind(wxEVT_TEXT, &CExportImageDlg::OnWidthTyped, this, kWidthEdit);
  Bind(wxEVT_TEXT, &CExportImageDlg::OnHeightTyped, this, kHeightEdit);
  Bind(wxEVT_TEXT, &CExportImageDlg::OnDpiTyped, this, kDpiXEdit);
  Bind(wxEVT_TEXT, &CExportImageDlg::OnDpiTyped, this, kDpiYEdit);
  Bind(wxEVT_CHECKBOX, &CExportImageDlg::OnPreviewToggled, this, kPreviewCheck);
  // OnOK does not skip the event, so the stock handling of OK does not close the dialog when
  // Export returns false.
  Bind(wxEVT_BUTTON, &CExportImageDlg::OnOK, this, wxID_OK);
  // Bound on the panel itself, as paint events do not travel up to the parent the way command
  // events do.
  m_wndPreview->Bind(wxEVT_PAINT, &CExportImageDlg::OnPaintPreview, this);
}

void CExportImageDlg::CreateControls() {
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* choices = new wxBoxSizer(wxVERTICAL);
  choices->Add(CreateSizeBox(), 0, wxEXPAND | wxBOTTOM, 6);
  choices->Add(CreateRangeBox(), 0, wxEXPAND | wxBOTTOM, 6);
  choices->Add(CreateResolutionBox(), 0, wxEXPAND);
  columns->Add(choices, 0, wxALL, 6);
  auto* preview = new wxBoxSizer(wxVERTICAL);
  preview->Add(new wxCheckBox(this, kPreviewCheck, LoadResString(TextIds::Export::kPreviewText)), 0, wxBOTTOM, 4);
  m_wndPreview = new wxPanel(this, kPreviewArea, wxDefaultPosition, wxSize(kPreviewSide, kPreviewSide));
  // Tells wxWidgets that the paint handler draws the background, so the panel is not erased before
  // each paint and does not flicker.
  m_wndPreview->SetBackgroundStyle(wxBG_STYLE_PAINT);
  preview->Add(m_wndPreview, 1, wxEXPAND);
  columns->Add(preview, 1, wxEXPAND | wxALL, 6);
  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(columns, 1, wxEXPAND);
  page->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
  SetSizerAndFit(page);
}

wxSizer* CExportImageDlg::CreateSizeBox() {
  auto* box = new wxStaticBox(this, wxID_ANY, LoadResString(TextIds::Export::kSizeBoxText));
  auto* sizer = new wxStaticBoxSizer(box, wxVERTICAL);
  // wxRB_GROUP starts a new group. The zoom and custom radios lack the flag and so join this one,
  // while the other boxes start groups of their own.
  sizer->Add(new wxRadioButton(box, kNaturalSize, LoadResString(TextIds::Export::kNaturalSizeText), wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP));
  auto* zoomRow = new wxBoxSizer(wxHORIZONTAL);
  zoomRow->Add(new wxRadioButton(box, kZoomSize, LoadResString(TextIds::Export::kZoomText)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_comboZoom = new wxChoice(box, kZoomCombo);
  for (const ZoomEntry& zoom : kZooms) m_comboZoom->Append(zoom.text);
  zoomRow->Add(m_comboZoom);
  sizer->Add(zoomRow, 0, wxTOP, 4);
  auto* customRow = new wxBoxSizer(wxHORIZONTAL);
  customRow->Add(new wxRadioButton(box, kCustomSize, LoadResString(TextIds::Export::kCustomSizeText)), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_editWidth = new wxTextCtrl(box, kWidthEdit, wxEmptyString, wxDefaultPosition, wxSize(70, -1));
  m_editHeight = new wxTextCtrl(box, kHeightEdit, wxEmptyString, wxDefaultPosition, wxSize(70, -1));
  customRow->Add(m_editWidth);
  customRow->Add(new wxStaticText(box, wxID_ANY, " x "), 0, wxALIGN_CENTER_VERTICAL);
  customRow->Add(m_editHeight);
  customRow->Add(new wxStaticText(box, kSizeUnit, LoadResString(TextIds::Export::kPixelsText)), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  sizer->Add(customRow, 0, wxTOP, 4);
  return sizer;
}

wxSizer* CExportImageDlg::CreateRangeBox() {
  auto* box = new wxStaticBox(this, wxID_ANY, LoadResString(TextIds::Export::kRangeBoxText));
  auto* sizer = new wxStaticBoxSizer(box, wxVERTICAL);
  const std::array<unsigned, 4> texts = {TextIds::Export::kRangePageText, TextIds::Export::kRangeAllPagesText,
                                         TextIds::Export::kRangeItemText, TextIds::Export::kRangeObjectsText};
  // The radios and their texts are matched by position, so both arrays must keep the same order.
  for (size_t n = 0; n < kRangeRadios.size(); ++n)
    sizer->Add(new wxRadioButton(box, kRangeRadios[n], LoadResString(texts[n]), wxDefaultPosition, wxDefaultSize,
                                 n == 0 ? wxRB_GROUP : 0),
               0, wxBOTTOM, 2);
  return sizer;
}

wxSizer* CExportImageDlg::CreateResolutionBox() {
  auto* box = new wxStaticBox(this, wxID_ANY, LoadResString(TextIds::Export::kResolutionBoxText));
  auto* sizer = new wxStaticBoxSizer(box, wxVERTICAL);
  const std::array<unsigned, 4> texts = {TextIds::Export::kScreenText, TextIds::Export::kPrinterText,
                                         TextIds::Export::kWebText, TextIds::Export::kCustomDpiText};
  for (size_t n = 0; n < kResolutionRadios.size(); ++n)
    sizer->Add(new wxRadioButton(box, kResolutionRadios[n], LoadResString(texts[n]), wxDefaultPosition, wxDefaultSize,
                                 n == 0 ? wxRB_GROUP : 0),
               0, wxBOTTOM, 2);
  auto* dpiRow = new wxBoxSizer(wxHORIZONTAL);
  m_editDpiX = new wxTextCtrl(box, kDpiXEdit, wxEmptyString, wxDefaultPosition, wxSize(60, -1));
  m_editDpiY = new wxTextCtrl(box, kDpiYEdit, wxEmptyString, wxDefaultPosition, wxSize(60, -1));
  dpiRow->Add(new wxStaticText(box, kDpiXLabel, LoadResString(TextIds::Export::kDpiXText)), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  dpiRow->Add(m_editDpiX, 0, wxRIGHT, 8);
  dpiRow->Add(new wxStaticText(box, kDpiYLabel, LoadResString(TextIds::Export::kDpiYText)), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  dpiRow->Add(m_editDpiY);
  sizer->Add(dpiRow, 0, wxTOP, 4);
  return sizer;
}

// Loads first, since the loaded indices decide which radios are checked and which controls are
// enabled. ShowSizes runs even if measuring failed; the edits then show the initial 1 by 1.
bool CExportImageDlg::InitialiseChoices() {
  LoadSettings();
  m_comboZoom->SetSelection(m_nZoomIndex);
  static_cast<wxRadioButton*>(FindWindow(kSizeRadios[m_nSizeMode]))->SetValue(true);
  static_cast<wxRadioButton*>(FindWindow(kRangeRadios[m_nRange]))->SetValue(true);
  static_cast<wxRadioButton*>(FindWindow(kResolutionRadios[m_nResolution]))->SetValue(true);
  static_cast<wxCheckBox*>(FindWindow(kPreviewCheck))->SetValue(m_bPreview);
  EnableControls();
  ShowDpi();
  const bool measured = m_pDoc && ActivePage() && TakeNaturalSize();
  ShowSizes();
  return measured;
}

// Brings stored values into range before they serve as array indices. A size mode of 7 becomes 2,
// the last one, whereas a zoom of 9 is not clamped but falls back to entry 2, scale 1.
void CExportImageDlg::LoadSettings() {
  const Config& config = GetGlobalConfig();
  m_nSizeMode = std::clamp(config.ExpSize, 0, static_cast<int>(kSizeRadios.size()) - 1);
  m_nRange = std::clamp(config.ExpShapes, 0, static_cast<int>(kRangeRadios.size()) - 1);
  m_nResolution = std::clamp(config.ExpSolution, 0, kCustomResolution);
  m_nZoomIndex =
      config.ExpZoom >= 0 && config.ExpZoom < static_cast<int>(kZooms.size()) ? config.ExpZoom : kDefaultZoom;
  m_fScale = kZooms[m_nZoomIndex].scale;
  // A fixed choice brings its own resolution, whatever the file says.
  if (m_nResolution == kCustomResolution) {
    m_nDpiX = ImageExport::ClampDpi(config.ExpSolutionX);
    m_nDpiY = ImageExport::ClampDpi(config.ExpSolutionY);
  } else {
    // Both axes get the same value: index 1, for instance, sets 300 by 300.
    m_nDpiX = m_nDpiY = kFixedDpi[m_nResolution];
  }
}

void CExportImageDlg::StoreSettings() {
  Config& config = GetGlobalConfig();
  config.ExpSize = m_nSizeMode;
  config.ExpShapes = m_nRange;
  config.ExpSolution = m_nResolution;
  config.ExpSolutionX = m_nDpiX;
  config.ExpSolutionY = m_nDpiY;
  // Asks the combo, because m_nZoomIndex is set on loading and does not follow later choices.
  config.ExpZoom = m_comboZoom->GetSelection();
  // The settings are also written at exit; a failure here loses nothing.
  static_cast<void>(config.Save(TempFileManager::GetProgramSettingPathName()));
}

// The modes are compared with ImageExport's constants. Without that prefix, kZoomSize and
// kCustomSize would mean this class's control ids, which an index never equals.
void CExportImageDlg::EnableControls() {
  m_comboZoom->Enable(m_nSizeMode == ImageExport::kZoomSize);
  const bool custom = m_nSizeMode == ImageExport::kCustomSize;
  for (const int id : {kWidthEdit, kHeightEdit, kSizeUnit}) FindWindow(id)->Enable(custom);
  const bool customDpi = m_nResolution == kCustomResolution;
  for (const int id : {kDpiXEdit, kDpiYEdit, kDpiXLabel, kDpiYLabel}) FindWindow(id)->Enable(customDpi);
}

// ChangeValue sends no text event. With SetValue, filling one edit would run its typing handler,
// which would in turn rewrite the other edit.
void CExportImageDlg::ShowSizes() {
  m_editWidth->ChangeValue(SideText(m_fWidth));
  m_editHeight->ChangeValue(SideText(m_fHeight));
}

void CExportImageDlg::ShowDpi() {
  m_editDpiX->ChangeValue(wxString::Format("%d", m_nDpiX));
  m_editDpiY->ChangeValue(wxString::Format("%d", m_nDpiY));
}

// Null without a document or an active page, so callers have to check.
DGPage* CExportImageDlg::ActivePage() const { return m_pDoc ? m_pDoc->GetActivePage() : nullptr; }

// Null when there is no document, no view or no active object in the view; callers check before
// they use it.
DGItem* CExportImageDlg::ActiveItem() const {
  DGView* view = m_pDoc ? m_pDoc->GetDGView() : nullptr;
  return view ? view->GetActiveObj() : nullptr;
}

// The page's objects are measured by their own bounds, so that a typed
// size keeps the proportions of what is written.
bool CExportImageDlg::TakeNaturalSize() {
  DGPage* page = ActivePage();
  Gdiplus::RectF outline;
  if (m_nRange == ImageExport::kActivePage || m_nRange == ImageExport::kAllPages) {
    if (!page) return false;
    const Gdiplus::SizeF paper = page->GetPagePaperSize();
    outline = Gdiplus::RectF(0, 0, paper.Width, paper.Height);
  } else if (m_nRange == ImageExport::kActiveItem) {
    DGItem* item = ActiveItem();
    if (!item) return false;
    outline = ImageExport::ItemOutline(*item);
  } else {
    if (!page) return false;
    outline = ImageExport::ObjectsOutline(*page);
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative sides. The
  // sizes and the aspect then stay as they were.
  if (!(outline.Width > 0) || !(outline.Height > 0)) return false;
  // Sets the current and the base side together. The base stays put while the user types or zooms,
  // so that the natural size can be restored from it.
  m_fWidth = m_fBaseWidth = ImageExport::ClampSide(Rounded(outline.Width));
  m_fHeight = m_fBaseHeight = ImageExport::ClampSide(Rounded(outline.Height));
  // A base of 800 by 600 gives 0.75; a typed width of 400 then leads to a height of 300.
  m_fAspect = m_fBaseHeight / m_fBaseWidth;
  return true;
}

float CExportImageDlg::ItemAspect() const { return m_fAspect; }

// Natural and zoom sizes are derived from the base sides, not from the current ones, so switching
// back and forth does not add up. With a scale of 0.5, a base of 800 by 600 shows as 400 by 300.
void CExportImageDlg::OnSizeMode(wxCommandEvent& event) {
  m_nSizeMode = IndexOfId(kSizeRadios, event.GetId());
  if (m_nSizeMode == ImageExport::kNaturalSize) {
    m_fWidth = m_fBaseWidth;
    m_fHeight = m_fBaseHeight;
  } else if (m_nSizeMode == ImageExport::kZoomSize) {
    const float zoom = ImageExport::ZoomOfText(m_comboZoom->GetStringSelection().ToStdWstring());
    // When the combo's text yields no positive zoom, for instance with nothing selected, the last
    // scale stays in force.
    if (zoom > 0) m_fScale = zoom;
    m_fWidth = Rounded(m_fBaseWidth * m_fScale);
    m_fHeight = Rounded(m_fBaseHeight * m_fScale);
  } else {
    // Measures again because the range may have changed since the last time and OnRange does not
    // measure. If it fails, the sizes already held stay.
    TakeNaturalSize();
  }
  EnableControls();
  ShowSizes();
  m_wndPreview->Refresh();
}

// A repaint is enough for the preview, as DrawPreview measures the chosen range itself.
void CExportImageDlg::OnRange(wxCommandEvent& event) {
  m_nRange = IndexOfId(kRangeRadios, event.GetId());
  m_wndPreview->Refresh();
}

// The new scale reaches the writers through CurrentSettings.
void CExportImageDlg::OnZoomChosen(wxCommandEvent&) {
  const float zoom = ImageExport::ZoomOfText(m_comboZoom->GetStringSelection().ToStdWstring());
  if (zoom > 0) m_fScale = zoom;
  m_wndPreview->Refresh();
}

// The height follows from the stored aspect: 400 at 0.75 gives 300. The width edit is not
// rewritten, so a clamped value does not disturb the typing, and ChangeValue keeps OnHeightTyped
// from answering.
void CExportImageDlg::OnWidthTyped(wxCommandEvent&) {
  m_fWidth = ImageExport::ClampSide(static_cast<float>(LeadingNumber(m_editWidth->GetValue())));
  m_fHeight = Rounded(double(m_fWidth) * ItemAspect());
  m_editHeight->ChangeValue(SideText(m_fHeight));
  m_wndPreview->Refresh();
}

// The mirror of OnWidthTyped, dividing by the aspect: a height of 300 at 0.75 gives a width of
// 400.
void CExportImageDlg::OnHeightTyped(wxCommandEvent&) {
  m_fHeight = ImageExport::ClampSide(static_cast<float>(LeadingNumber(m_editHeight->GetValue())));
  m_fWidth = Rounded(double(m_fHeight) / ItemAspect());
  m_editWidth->ChangeValue(SideText(m_fWidth));
  m_wndPreview->Refresh();
}

// Flips the flag without reading the check box, which works because InitialiseChoices set the box
// from the same flag.
void CExportImageDlg::OnPreviewToggled(wxCommandEvent&) {
  m_bPreview = !m_bPreview;
  m_wndPreview->Refresh();
}

void CExportImageDlg::OnResolution(wxCommandEvent& event) {
  m_nResolution = IndexOfId(kResolutionRadios, event.GetId());
  // Choosing the custom resolution leaves the former values as a starting point: after the printer
  // choice, both edits still hold 300 and become editable.
  if (m_nResolution != kCustomResolution) m_nDpiX = m_nDpiY = kFixedDpi[m_nResolution];
  EnableControls();
  ShowDpi();
}

// The typed value is shown back clamped: 0 shows 1, 9000 shows 5000.
void CExportImageDlg::OnDpiTyped(wxCommandEvent& event) {
  wxTextCtrl* edit = event.GetId() == kDpiXEdit ? m_editDpiX : m_editDpiY;
  // Converting a double that does not fit an int is undefined, so the number is limited before the
  // cast. A typed "1e12" becomes 1e9 and is then cut down by ClampDpi.
  const double typed = std::clamp(LeadingNumber(edit->GetValue()), -1e9, 1e9);
  const int dpi = ImageExport::ClampDpi(static_cast<int>(typed));
  (event.GetId() == kDpiXEdit ? m_nDpiX : m_nDpiY) = dpi;
  const wxString shown = wxString::Format("%d", dpi);
  // Rewrites only when the text differs, so the caret stays where it is during normal typing.
  // "72.5" is cut to 72 and therefore replaced, with the caret put at the end.
  if (edit->GetValue() != shown) {
    edit->ChangeValue(shown);
    edit->SetInsertionPointEnd();
  }
}

// The designated initialisers must follow the order in which ImageExport::Settings declares its
// members.
ImageExport::Settings CExportImageDlg::CurrentSettings() const {
  return {.format = m_nFormat,
          .sizeMode = m_nSizeMode,
          .scale = m_fScale,
          .width = m_fWidth,
          .height = m_fHeight,
          .dpiX = m_nDpiX,
          .dpiY = m_nDpiY};
}

void CExportImageDlg::OnOK(wxCommandEvent&) {
  if (Export()) EndDialog(wxID_OK);
}

// Speaks up for kFailed alone; other results pass without a message.
void CExportImageDlg::Tell(ImageExport::Result result) {
  if (result == ImageExport::Result::kFailed)
    ShowMessage(LoadResString(TextIds::View::kPictureNotSaved), wxOK | wxICON_ERROR);
}

// The choices are stored before anything is written, so they are kept even if a picture then
// fails.
bool CExportImageDlg::Export() {
  if (!m_pDoc) return false;
  StoreSettings();
  // Must come before CurrentSettings, so that the snapshot handed to the writers holds the limited
  // sides.
  const Gdiplus::SizeF limited = ImageExport::LimitSize({m_fWidth, m_fHeight});
  m_fWidth = limited.Width;
  m_fHeight = limited.Height;
  const wxBusyCursor wait;
  const ImageExport::Settings settings = CurrentSettings();
  DGPage* page = ActivePage();
  switch (m_nRange) {
    case ImageExport::kActivePage:
      // The result only goes to Tell. The return value stays true after a failed write, so the
      // dialog closes once the user has been told.
      if (page) Tell(ImageExport::WritePage(*page, settings, m_strFileName));
      return true;
    case ImageExport::kAllPages:
      for (int n = 0; n < m_pDoc->GetPagesCount(); ++n) {
        DGPage* each = m_pDoc->GetPageByIndex(n);
        if (!each) continue;
        // Builds the path from the page's name, so that the pages do not all go to m_strFileName.
        const std::wstring path = ImageExport::PagePath(m_strFileName, each->GetName(), m_nFormat);
        Tell(ImageExport::WritePage(*each, settings, path));
      }
      return true;
    case ImageExport::kActiveItem: {
      DGItem* item = ActiveItem();
      // Without an active item the dialog stays open, and the user can pick another range.
      if (!item) return false;
      Tell(ImageExport::WriteItem(*item, settings, m_strFileName));
      return true;
    }
    default:
      if (page) Tell(ImageExport::WritePageObjects(*page, settings, m_strFileName));
      return true;
  }
}

// Draws into a bitmap first and copies it to the window in one step. The paint DC is created
// before any early return, because wxWidgets requires one in each paint handler.
void CExportImageDlg::OnPaintPreview(wxPaintEvent&) {
  wxPaintDC dc(m_wndPreview);
  const wxSize client = m_wndPreview->GetClientSize();
  // Leaves one pixel free on each side, which is why the bitmap lands at (1, 1): a client width of
  // 240 gives a bitmap 238 wide.
  const int width = client.x - 2;
  const int height = client.y - 2;
  if (width <= 0 || height <= 0) return;
  Gdiplus::Bitmap memory(width, height, Gdiplus::PixelFormat32bppARGB);
  {
    // The inner block ends this Graphics before the bitmap is used as a source below.
    Gdiplus::Graphics g(&memory);
    g.Clear(Gdiplus::Color(0xFFFFFFFF));
    if (m_bPreview) DrawPreview(g, width, height);
  }
  // The Cairo renderer is asked for by name, since only its native context is a cairo_t, which the
  // cast below takes for granted. Without it nothing is copied to the window.
  wxGraphicsRenderer* cairo = wxGraphicsRenderer::GetCairoRenderer();
  const std::unique_ptr<wxGraphicsContext> context(cairo ? cairo->CreateContext(dc) : nullptr);
  auto* native = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
  if (!native) return;
  // Borrows the cairo_t from the context. It is declared after the context and so destroyed before
  // it.
  Gdiplus::Graphics screen(native);
  screen.DrawImage(&memory, 1, 1);
}

// Draws the chosen range reduced to the area; for all pages, the active page stands in. Without a
// page, an item to show or a measurable outline, the area stays white.
void CExportImageDlg::DrawPreview(Gdiplus::Graphics& g, int width, int height) {
  DGPage* page = ActivePage();
  if (!page) return;
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  const float innerWidth = static_cast<float>(width) - 2 * kPreviewMargin;
  const float innerHeight = static_cast<float>(height) - 2 * kPreviewMargin;
  if (innerWidth <= 0 || innerHeight <= 0) return;
  // PNG starts from colour 0, whose alpha is zero, so the picture has a transparent background.
  m_clrBack = m_nFormat == ImageExport::kPng ? 0 : page->GetPageBackColor();
  // The comparison relies on the item and objects ranges coming after the two page ranges.
  if (ImageExport::IsMetafile(m_nFormat) && m_nRange >= ImageExport::kActiveItem) m_clrBack = 0xFFFFFFFF;
  DGItem* item = m_nRange == ImageExport::kActiveItem ? ActiveItem() : nullptr;
  if (m_nRange == ImageExport::kActiveItem && !item) return;
  const Gdiplus::RectF outline = m_nRange == ImageExport::kActiveItem    ? ImageExport::ItemOutline(*item)
                                 : m_nRange == ImageExport::kPageObjects ? ImageExport::ObjectsOutline(*page)
                                                                         : ImageExport::PageOutline(*page);
  if (!(outline.Width > 0) || !(outline.Height > 0)) return;
  const float w = m_nSizeMode == ImageExport::kCustomSize ? m_fWidth : outline.Width;
  const float h = m_nSizeMode == ImageExport::kCustomSize ? m_fHeight : outline.Height;
  // The smaller ratio makes both sides fit. In an area of 208 by 208, an outline of 800 by 600
  // gets min(0.26, 0.347) = 0.26.
  const float s = std::min(innerWidth / w, innerHeight / h);
  // Scales each axis apart, so a custom size of another shape shows its distortion. For 400 by 400
  // from 800 by 600, s is 0.52, sx 0.26 and sy 0.347, which gives 208 by 208.
  const float sx = s * w / outline.Width;
  const float sy = s * h / outline.Height;
  const Gdiplus::Color background(m_clrBack);
  // The unique_ptr takes over the new bitmap. The page is cast to DGItem so that both branches of
  // the inner choice have one type.
  std::unique_ptr<Gdiplus::Bitmap> picture(
      m_nRange == ImageExport::kPageObjects
          ? page->ObjectsToBitmap(sx, sy, background)
          : (item ? item : static_cast<DGItem*>(page))->ToBitmap(background, sx, sy, ImageExport::kDrawingFlags));
  if (!picture) return;
  const auto pictureWidth = static_cast<float>(picture->GetWidth());
  const auto pictureHeight = static_cast<float>(picture->GetHeight());
  // Centres by the bitmap's real size, not the computed one: 208 in a width of 238 starts at 15.
  const float left = Rounded((static_cast<float>(width) - pictureWidth) * 0.5);
  const float top = Rounded((static_cast<float>(height) - pictureHeight) * 0.5);
  g.DrawImage(picture.get(), left, top, pictureWidth, pictureHeight);
  const Gdiplus::Pen frame(Gdiplus::Color(kPreviewFrame), 1);
  g.DrawRectangle(&frame, left, top, pictureWidth, pictureHeight);
}
