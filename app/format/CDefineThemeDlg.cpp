/*
 * Builds a property sheet of seven format pages that edit a theme definition instead of a
 * selection. Four pages work on the definition's shape sheet and three on its connector sheet, so
 * the pages of one group share their state, and a page is refreshed when it becomes active or
 * another effect is chosen. The effect list and the save-as-theme switch act on the definition at
 * once; the name is read only when OK applies it.
 */
#include "app/format/CDefineThemeDlg.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/format/CFillPage.h"
#include "app/format/CLineColorPage.h"
#include "app/format/CLineStylePage.h"
#include "app/format/CShadowPage.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"

namespace {

namespace Texts = TextIds::Format;

constexpr const wchar_t* kFirstName = L"Define1";
constexpr int kNavigationWidth = 130;

}  // namespace

CDefineThemeDlg::CDefineThemeDlg(wxWindow* parent, const wxString& caption, DGView* view, int firstPage,
                                 ThemeDefinition::Mode mode, const std::filesystem::path& textureFolder)
    : m_definition(view, mode) {
  // The style decides which book control Create makes, so it has to be set first.
  SetSheetStyle(wxPROPSHEET_LISTBOOK);
  Create(parent, wxID_ANY, caption);
  AddPages(textureFolder);
  AddModeControls(GetInnerSizer());
  CreateButtons(wxOK | wxCANCEL);
  LayoutDialog();
  // ChangeSelection sends no page event, so the first refresh is the explicit call at the end. A
  // number outside 0 to 6 leaves the book's own first page.
  if (firstPage >= 0 && firstPage < kPageCount) GetBookCtrl()->ChangeSelection(static_cast<size_t>(firstPage));
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    event.Skip();
    RefreshActivePage();
  });
  Bind(wxEVT_BUTTON, &CDefineThemeDlg::OnOk, this, wxID_OK);
  RefreshActivePage();
}

CDefineThemeDlg::~CDefineThemeDlg() = default;

void CDefineThemeDlg::AddPages(const std::filesystem::path& textureFolder) {
  wxBookCtrlBase* book = GetBookCtrl();
  book->SetMinSize(wxSize(kNavigationWidth, -1));
  // Pages 0 to 3 share the shape's sheet and 4 to 6 the connector's. The names below must keep the
  // same order, as both arrays are read with one index.
  FormatSheetState& shape = m_definition.ShapeSheet();
  FormatSheetState& connector = m_definition.ConnectorSheet();
  m_pages[0] = new CFillPage(book, shape, textureFolder);
  m_pages[1] = new CLineColorPage(book, shape);
  m_pages[2] = new CLineStylePage(book, shape);
  m_pages[3] = new CShadowPage(book, shape);
  m_pages[4] = new CLineColorPage(book, connector);
  m_pages[5] = new CLineStylePage(book, connector);
  m_pages[6] = new CShadowPage(book, connector);
  const unsigned names[kPageCount] = {
      Texts::kFillPage,           Texts::kLineColorPage,          Texts::kLineStylePage,
      Texts::kShadowPage,         Texts::kConnectorLineColorPage, Texts::kConnectorLineStylePage,
      Texts::kConnectorShadowPage};
  for (int page = 0; page < kPageCount; ++page) book->AddPage(m_pages[page], LoadResString(names[page]));
}

// The effect list sits before OK in the effects mode; the name and the
// save-as-theme switch at the left of the button row.
void CDefineThemeDlg::AddModeControls(wxSizer* sheetSizer) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const bool effects = m_definition.GetMode() == ThemeDefinition::kEffects;
  m_saveAsTheme = new wxCheckBox(this, kSaveAsTheme, LoadResString(Texts::kSaveAsThemeText));
  m_saveAsTheme->SetValue(m_definition.IsSaveAsTheme());
  m_saveAsTheme->Show(!effects);
  m_saveAsTheme->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    m_definition.SetSaveAsTheme(event.IsChecked());
    ShowNameControls();
  });
  m_nameLabel = new wxStaticText(this, kNameLabel, LoadResString(TextIds::Shell::kReportNameHeading) + ":");
  m_name = new wxTextCtrl(this, kNameEdit, kFirstName);
  m_effects = new wxChoice(this, kEffectList);
  // The list's positions count from 0: Effect 1 is at 0, and Connector, added last, lands at
  // kSlots - 1. OnEffectChosen passes that position on unchanged.
  for (int slot = 1; slot < ThemeDefinition::kSlots; ++slot) m_effects->Append(wxString::Format("Effect %d", slot));
  m_effects->Append("Connector");
  m_effects->SetSelection(ThemeDefinition::kFirstSlot);
  m_effects->Show(effects);
  m_effects->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnEffectChosen(); });
  row->Add(m_saveAsTheme, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  row->Add(m_nameLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  row->Add(m_name, 0, wxALIGN_CENTER_VERTICAL);
  row->AddStretchSpacer();
  row->Add(m_effects, 0, wxALIGN_CENTER_VERTICAL);
  sheetSizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
  ShowNameControls();
}

void CDefineThemeDlg::ShowNameControls() {
  const bool shown = m_definition.GetMode() == ThemeDefinition::kEffects || m_definition.IsSaveAsTheme();
  m_nameLabel->Show(shown);
  m_name->Show(shown);
  // Hidden controls give up their space in the row only after a new layout.
  Layout();
}

void CDefineThemeDlg::OnEffectChosen() {
  // The definition switches before the refresh, or the page would show the former effect again.
  m_definition.SelectEffect(m_effects->GetSelection());
  RefreshActivePage();
}

void CDefineThemeDlg::OnOk(wxCommandEvent& event) {
  m_definition.Apply(m_name->GetValue().ToStdWstring());
  // Skip lets the default OK handling run after this handler and close the dialog; by then the
  // definition has been applied.
  event.Skip();
}

int CDefineThemeDlg::GetActivePage() const { return GetBookCtrl()->GetSelection(); }

// A book without a selection answers -1, which gives null here, and RefreshActivePage then does
// nothing.
FormatPageBase* CDefineThemeDlg::PageAt(int page) const {
  return page >= 0 && page < kPageCount ? m_pages[page] : nullptr;
}

void CDefineThemeDlg::RefreshActivePage() {
  if (FormatPageBase* page = PageAt(GetActivePage())) page->OnSetActive();
}
