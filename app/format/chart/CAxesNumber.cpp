/*
 * Builds the number format page and keeps its controls in step with one state record, m_state.
 * Activation reads the picked item into m_state and ShowState writes the controls from it. In the
 * other direction a handler hands m_state and the new choice to an AxisNumber function, and
 * Changed redraws the page once that function reports a write. The code edit and the locale list
 * take shorter ways: the first writes its code without a redraw, the second changes only the
 * state.
 */
#include "app/format/chart/CAxesNumber.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"

namespace {

namespace ChartTexts = TextIds::Chart;

constexpr int kCategoryList = 8630;
constexpr int kTypeList = 8759;
constexpr int kSymbolBox = 8632;
constexpr int kLocaleBox = 8650;
constexpr int kCodeEdit = 8631;
constexpr int kDecimalsEdit = 8758;
constexpr int kThousandsBox = 8735;
constexpr int kDecimalsCaption = 8794;
constexpr int kTypesCaption = 8761;
constexpr int kSymbolsCaption = 8760;
constexpr int kLocalesCaption = 8763;

}  // namespace

// The lists are loaded in the initializer list because the body fills the locale control and the
// starting locale from them. The decimals box runs from 0 to kMostDecimals and shows 2 until a
// state is read.
CAxesNumber::CAxesNumber(wxWindow* parent, ChartSource source)
    : ChartPageBase(parent, std::move(source)),
      m_lists(AxisNumber::LoadLists()),
      m_categories(new wxListBox(this, kCategoryList)),
      m_types(new wxListBox(this, kTypeList)),
      m_symbols(new wxChoice(this, kSymbolBox)),
      m_locales(new wxChoice(this, kLocaleBox)),
      m_code(MakeNumberEdit(kCodeEdit,
                            [this](const std::wstring& code) {
                              // A code that CheckFormatString refuses for the current type leaves
                              // both m_state and the chart as they are. An accepted one goes into
                              // both, so that a later choice on the page starts from the typed
                              // code.
                              DGChart* target = Chart();
                              if (!target || !DataFormat::CheckFormatString(code, m_state.type)) return;
                              m_state.code = code;
                              AxisNumber::WriteCode(*target, code);
                            })),
      m_decimals(new wxSpinCtrl(this, kDecimalsEdit, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                0, AxisNumber::kMostDecimals, 2)),
      m_thousands(new wxCheckBox(this, kThousandsBox, LoadResString(ChartTexts::kThousands))),
      m_decimalsCaption(new wxStaticText(this, kDecimalsCaption, LoadResString(ChartTexts::kDecimalPlaces))),
      m_typesCaption(new wxStaticText(this, kTypesCaption, LoadResString(ChartTexts::kFormatType))),
      m_symbolsCaption(new wxStaticText(this, kSymbolsCaption, LoadResString(ChartTexts::kSymbol))),
      m_localesCaption(new wxStaticText(this, kLocalesCaption, LoadResString(ChartTexts::kLocale))) {
  // The row number is the category: the list's handler passes the selected row straight to
  // ChooseCategory, and ShowState selects the row that CategoryOf returns. The order of
  // kCategoryTexts therefore has to match both.
  for (const unsigned text : AxisNumber::kCategoryTexts) m_categories->Append(LoadResString(text));
  for (const std::wstring& name : m_lists.languageNames) m_locales->Append(name);
  // Set before the first activation, since OnSetActive feeds the state's locale into Read. The
  // test below leaves the list without a selection when the default lies beyond its last row.
  m_state.locale = m_lists.defaultLocale;
  if (m_state.locale < static_cast<int>(m_locales->GetCount())) m_locales->SetSelection(m_state.locale);
  auto* fields = new wxFlexGridSizer(2, 4, 4);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, LoadResString(ChartTexts::kFormatCode)), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_code, 1, wxEXPAND);
  fields->Add(m_decimalsCaption, 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_decimals, 0);
  // Fills the caption cell beside the thousands box. Without it each later caption and control
  // would slip one cell and land in the wrong column.
  fields->AddSpacer(0);
  fields->Add(m_thousands, 0);
  fields->Add(m_symbolsCaption, 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_symbols, 1, wxEXPAND);
  fields->Add(m_localesCaption, 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(m_locales, 1, wxEXPAND);
  fields->Add(m_typesCaption, 0);
  fields->Add(m_types, 1, wxEXPAND);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_categories, 0, wxEXPAND | wxALL, 4);
  row->Add(fields, 1, wxEXPAND | wxALL, 4);
  SetSizer(row);
  m_categories->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    DGChart* target = Chart();
    if (target && !IsFilling())
      Changed(AxisNumber::ChooseCategory(*target, m_state, m_lists, m_categories->GetSelection()));
  });
  m_types->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
    DGChart* target = Chart();
    if (target && !IsFilling()) Changed(AxisNumber::ChooseType(*target, m_state, m_types->GetSelection()));
  });
  m_symbols->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    DGChart* target = Chart();
    if (target && !IsFilling()) Changed(AxisNumber::ChooseSymbol(*target, m_state, m_lists, m_symbols->GetSelection()));
  });
  // Unlike the other handlers this one needs no chart: ChooseLocale gets only the state and the
  // lists, so a locale can be chosen with nothing picked. It also redraws without waiting for a
  // reported write.
  m_locales->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    if (IsFilling()) return;
    AxisNumber::ChooseLocale(m_state, m_lists, m_locales->GetSelection());
    ShowState();
  });
  m_thousands->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    DGChart* target = Chart();
    if (target && !IsFilling()) Changed(AxisNumber::SetThousands(*target, m_state, m_lists, m_thousands->GetValue()));
  });
  m_decimals->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
    DGChart* target = Chart();
    if (target && !IsFilling()) Changed(AxisNumber::SetDecimals(*target, m_state, m_lists, m_decimals->GetValue()));
  });
  m_filling = false;
}

// Without a chart or a picked item the page keeps its last state and controls. Otherwise the
// current locale goes into Read, so one chosen earlier on this page carries over to the next item
// read.
void CAxesNumber::OnSetActive() {
  const DGChart* target = Chart();
  const std::optional<AxisNumber::Picked> picked = target ? AxisNumber::ReadSelection(*target) : std::nullopt;
  if (!picked) return;
  m_state = AxisNumber::Read(*picked, m_lists, m_state.locale);
  ShowState();
}

void CAxesNumber::Changed(bool wrote) {
  if (wrote) ShowState();
}

void CAxesNumber::ShowState() {
  // Covers the whole method, so an event raised by one of the setters below finds IsFilling() true
  // and is not taken for a choice of the user.
  ChartPageFilling filling(m_filling);
  m_categories->SetSelection(AxisNumber::CategoryOf(m_state.type));
  ShowText(m_code, m_state.code);
  m_decimals->SetValue(m_state.decimals);
  m_thousands->SetValue(m_state.thousands);
  m_types->Clear();
  for (const std::wstring& row : m_state.rows) m_types->Append(row);
  // Rows and codes run in parallel: a code found third in codes has position 2 and selects row 2.
  // A code that is not among them, such as one typed by hand, leaves the freshly cleared list
  // without a selection. The count test covers a list with fewer rows than codes.
  const auto position = std::find(m_state.codes.begin(), m_state.codes.end(), m_state.code);
  if (position != m_state.codes.end() && position - m_state.codes.begin() < static_cast<long>(m_types->GetCount()))
    m_types->SetSelection(static_cast<int>(position - m_state.codes.begin()));
  m_symbols->Clear();
  // Currencies and units share one control. When neither is shown the units are still loaded, but
  // the control is hidden further down.
  const auto& entries = m_state.currenciesShown ? m_lists.currencies : m_lists.units;
  for (const std::wstring& entry : entries) m_symbols->Append(entry);
  if (m_state.symbol >= 0 && m_state.symbol < static_cast<int>(m_symbols->GetCount()))
    m_symbols->SetSelection(m_state.symbol);
  const bool symbols = m_state.unitsShown || m_state.currenciesShown;
  // The thousands box is switched here with the decimals, but the separate Show(symbols) after the
  // loop has the last word on it.
  for (wxWindow* control : std::initializer_list<wxWindow*>{m_decimalsCaption, m_decimals, m_thousands})
    control->Show(m_state.decimalsShown);
  // Percentages and scientific codes have no thousands separator.
  m_thousands->Show(symbols);
  m_typesCaption->Show(m_state.typeListShown);
  m_types->Show(m_state.typeListShown);
  m_symbolsCaption->Show(symbols);
  m_symbols->Show(symbols);
  m_localesCaption->Show(m_state.localeShown);
  m_locales->Show(m_state.localeShown);
  // Showing and hiding changes the room each sizer row needs, so the page is laid out again at the
  // end.
  Layout();
}
