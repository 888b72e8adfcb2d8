// The type panel of the shape-data definition dialog: the controls each
// value type shows, the format codes it offers on sample values, the codes
// rebuilt for decimals, thousands separator, unit or currency, the date
// formats of another language, and the preview of the value in its format.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/datectrl.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>

#include "app/format/ColorPaletteButton.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/shapedata/ShapeDataDefinition.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/FormatEntryLists.h"

namespace {

// The samples the formats are shown on: a number, an amount, and
// 2 August 2009 20:07 as days.
constexpr double kNumberSample = 2756.8;
constexpr double kCurrencySample = 1980;
// The fraction carries the time: 0.8382 of a day is about 20.117 hours, which is 20:07.
constexpr double kDateSample = 40027.8382;
constexpr int kDefaultDecimals = 2;

bool IsNumberOrCurrency(Data_Value_Type type) {
  return type == Data_Value_Type::Number || type == Data_Value_Type::Currency;
}

// The list holds base-class pointers, so captions, lists, buttons and edits can be switched in one
// call.
void ShowWindows(std::initializer_list<wxWindow*> windows, bool show) {
  for (wxWindow* window : windows) window->Show(show);
}

// The position of the text in the list, -1 when absent.
int PositionIn(const std::vector<std::wstring>& list, const std::wstring& text) {
  const auto found = std::find(list.begin(), list.end(), text);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// Hides every control that only some types use, then lets the branch for the type show its own and
// fill the format list. With reset the row takes the type's default format; without it the text in
// the format field is kept for most types and the controls are set from it.
void CCustomPropertiesDlg::ShowTypeControls(Data_Value_Type type, bool reset) {
  // Entry i of m_formatList shows code i of m_formatCodes, and OnFormatPick relies on that, so
  // both are emptied together before a type fills them.
  m_formatList->Clear();
  m_formatCodes.clear();
  m_unitList->Clear();
  ShowWindows({m_durationParts[0], m_durationParts[1], m_durationParts[2], m_durationParts[3], m_durationCaptions[0],
               m_durationCaptions[1], m_durationCaptions[2], m_durationCaptions[3], m_booleanList, m_decimalsCaption,
               m_unitCaption, m_languageCaption, m_choicesHint, m_decimals, m_thousands, m_unitList, m_languageList,
               m_datePicker, m_colourButton},
              false);
  // These four are shown for every type first; the duration, boolean, colour and image branches
  // hide again the ones they do not use.
  ShowWindows({m_valueCaption, m_valueEdit, m_formatEdit, m_formatCaption}, true);
  // The type shown before may have disabled the list, so it is enabled here and the branches that
  // offer no entries disable it again.
  m_formatList->Enable();
  switch (type) {
    case Data_Value_Type::String: {
      DataFormat::GeneralFormats(m_formatCodes, type, false, 0, L"");
      std::vector<std::wstring> shown;
      // Each code has its own sample text. If there are fewer samples than codes, the list ends
      // early and is shorter than m_formatCodes.
      for (size_t i = 0; i < std::min(m_formatCodes.size(), m_samples.size()); ++i)
        shown.push_back(DataFormat::StringToString(m_samples[i], m_formatCodes[i], type));
      ListFormats(shown);
      // The format is set before the selection, because SelectFormatOfText looks up the text the
      // format field holds at that moment.
      if (reset) SetRowFormat(FirstCode());
      SelectFormatOfText();
      break;
    }
    case Data_Value_Type::Number:
    case Data_Value_Type::Currency:
      ShowNumberControls(type, reset);
      break;
    case Data_Value_Type::Date:
      ShowDateControls(reset);
      break;
    case Data_Value_Type::Duration:
      ShowDurationControls(reset);
      break;
    case Data_Value_Type::Percentage:
    case Data_Value_Type::Scientific:
      ShowDecimalControls(type, reset);
      break;
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList:
      // The choices are typed into the format, separated by semicolons.
      m_choicesHint->Show();
      m_formatList->Disable();
      // A format left from another type would be read as choices, so a reset empties it; without a
      // reset the choices already typed stay.
      if (reset) SetRowFormat(L"");
      break;
    case Data_Value_Type::Boolean:
    case Data_Value_Type::Color:
      (type == Data_Value_Type::Boolean ? static_cast<wxWindow*>(m_booleanList) : m_colourButton)->Show();
      ShowWindows({m_valueCaption, m_valueEdit, m_formatEdit, m_formatCaption}, false);
      m_formatList->Disable();
      // Emptied even without reset, unlike the list types above, whose format holds their choices.
      SetRowFormat(L"");
      break;
    case Data_Value_Type::Image:
      ShowWindows({m_formatEdit, m_formatCaption}, false);
      m_formatList->Disable();
      SetRowFormat(L"");
      break;
    case Data_Value_Type::General:
    case Data_Value_Type::Fraction:
      SetRowFormat(L"");
      break;
    default:
      // A type the list does not offer keeps its format: it may be a code
      // of its own.
      break;
  }
  // Showing or hiding a control does not move the others, so the panel is laid out again once the
  // set is final.
  Layout();
}

// Sets the decimals, thousands and unit controls first and builds the codes afterwards, because
// the Fill methods read the decimals and thousands back from the controls.
void CCustomPropertiesDlg::ShowNumberControls(Data_Value_Type type, bool reset) {
  ShowWindows({m_decimalsCaption, m_decimals, m_thousands, m_unitCaption, m_unitList}, true);
  const bool currency = type == Data_Value_Type::Currency;
  for (const std::wstring& entry : currency ? m_currencies : m_units) m_unitList->Append(entry);
  int unit = 0;
  if (reset) {
    unit = currency ? m_defaultCurrency : 0;
    m_decimals->SetValue(kDefaultDecimals);
    m_thousands->SetValue(true);
  } else {
    // Without a reset the controls follow the existing format: its decimals go to the spin
    // control, a group size of 3 ticks the thousands box, and its literal text is looked up among
    // the units or currencies.
    int groupSize = 0;
    int decimals = kDefaultDecimals;
    std::wstring literal;
    DataFormat::GetFormatInfo(m_formatEdit->GetValue().ToStdWstring(), groupSize, decimals, literal);
    m_decimals->SetValue(decimals);
    m_thousands->SetValue(groupSize == 3);
    unit = currency ? FindCurrencyIndex(literal) : FindUnitIndex(literal);
  }
  // An index outside the list selects nothing; the Fill method below then returns at once and the
  // codes stay empty, as ShowTypeControls left them.
  if (unit >= 0 && unit < static_cast<int>(m_unitList->GetCount())) m_unitList->SetSelection(unit);
  if (currency)
    FillCurrencyFormats(unit);
  else
    FillNumberFormats(unit);
  if (reset) SetRowFormat(FirstCode());
  SelectFormatOfText();
}

// The offered codes depend on the language selected in m_languageList, so they are loaded before
// FirstCode can supply the default.
void CCustomPropertiesDlg::ShowDateControls(bool reset) {
  ShowWindows({m_languageCaption, m_languageList, m_datePicker}, true);
  LoadDateFormats();
  if (reset) SetRowFormat(FirstCode());
  SelectFormatOfText();
}

void CCustomPropertiesDlg::ShowDurationControls(bool reset) {
  ShowWindows({m_durationParts[0], m_durationParts[1], m_durationParts[2], m_durationParts[3], m_durationCaptions[0],
               m_durationCaptions[1], m_durationCaptions[2], m_durationCaptions[3]},
              true);
  ShowWindows({m_valueCaption, m_valueEdit}, false);
  // Each code brings its own sample in days, so that the entry shows a sensible figure: 0.139 days
  // is about 200 minutes, while 12.5 days suits a day code.
  const std::vector<ShapeDataDefinition::SampleCode> codes = ShapeDataDefinition::DurationCodes(m_durationUnits);
  std::vector<std::wstring> shown;
  for (const ShapeDataDefinition::SampleCode& code : codes) {
    m_formatCodes.push_back(code.code);
    shown.push_back(DataFormat::NumberToString(code.sample, code.code, Data_Value_Type::Duration));
  }
  ListFormats(shown);
  // The default is index 4 of the twelve named codes, the [dd] one, or index 2 of the seven plain
  // ones, [h]. DurationCodes returns one of these two sets, so the index is in range.
  if (reset) SetRowFormat(m_formatCodes[ShapeDataDefinition::DefaultDurationCode(codes)]);
  SelectFormatOfText();
}

// Percentage and scientific formats vary only in their decimals here. As with numbers, the spin
// control is set before the codes are built from it.
void CCustomPropertiesDlg::ShowDecimalControls(Data_Value_Type type, bool reset) {
  ShowWindows({m_decimalsCaption, m_decimals}, true);
  if (reset) {
    m_decimals->SetValue(kDefaultDecimals);
  } else {
    int groupSize = 0;
    int decimals = kDefaultDecimals;
    std::wstring literal;
    DataFormat::GetFormatInfo(m_formatEdit->GetValue().ToStdWstring(), groupSize, decimals, literal);
    m_decimals->SetValue(decimals);
  }
  if (type == Data_Value_Type::Percentage) {
    // The percent codes are built but not listed, so the list is empty as well as disabled and
    // SelectFormatOfText finds no entry to select.
    m_formatList->Disable();
    FillPercentFormats();
  } else {
    FillScientificFormats();
  }
  if (reset) SetRowFormat(FirstCode());
  SelectFormatOfText();
}

void CCustomPropertiesDlg::ListFormats(const std::vector<std::wstring>& shown) {
  m_formatList->Clear();
  for (const std::wstring& entry : shown) m_formatList->Append(entry);
}

void CCustomPropertiesDlg::FillNumberFormats(int unit) {
  const int count = static_cast<int>(m_units.size());
  // Also reached with -1 when no unit is selected; the codes and the list then stay as they were.
  if (unit < 0 || unit >= count) return;
  // The first and the last entries stand for no unit.
  const std::wstring unitText = unit == 0 || unit == count - 1 ? std::wstring() : m_units[static_cast<size_t>(unit)];
  // With five entries in m_units, indexes 1 to 3 pass their own text and indexes 0 and 4 pass an
  // empty one.
  DataFormat::GeneralFormats(m_formatCodes, Data_Value_Type::Number, m_thousands->GetValue(), m_decimals->GetValue(),
                             unitText);
  std::vector<std::wstring> shown;
  for (const std::wstring& code : m_formatCodes)
    shown.push_back(DataFormat::NumberToString(kNumberSample, code, Data_Value_Type::Number));
  ListFormats(shown);
}

void CCustomPropertiesDlg::FillCurrencyFormats(int currency) {
  const int count = static_cast<int>(m_currencies.size());
  if (currency < 0 || currency >= count) return;
  // The first and last entries pass no currency text, as with the units: of three entries only
  // index 1 is passed on.
  const std::wstring entry =
      currency == 0 || currency == count - 1 ? std::wstring() : m_currencies[static_cast<size_t>(currency)];
  DataFormat::GeneralFormats(m_formatCodes, Data_Value_Type::Currency, m_thousands->GetValue(), m_decimals->GetValue(),
                             entry);
  std::vector<std::wstring> shown;
  for (const std::wstring& code : m_formatCodes)
    shown.push_back(DataFormat::NumberToString(kCurrencySample, code, Data_Value_Type::Currency));
  ListFormats(shown);
}

void CCustomPropertiesDlg::FillPercentFormats() {
  DataFormat::GeneralFormats(m_formatCodes, Data_Value_Type::Percentage, false, m_decimals->GetValue(), L"");
}

// The entries are the codes themselves, not a sample number shown in them.
void CCustomPropertiesDlg::FillScientificFormats() {
  DataFormat::GeneralFormats(m_formatCodes, Data_Value_Type::Scientific, false, m_decimals->GetValue(), L"");
  ListFormats(m_formatCodes);
}

// Rebuilds the codes from the current state of the controls, for the type in m_type. The handlers
// call it before FirstCode, so that the first code already reflects the change; types without
// number codes keep theirs.
void CCustomPropertiesDlg::RefillNumberCodes() {
  switch (m_type) {
    case Data_Value_Type::Number:
      FillNumberFormats(m_unitList->GetSelection());
      break;
    case Data_Value_Type::Currency:
      FillCurrencyFormats(m_unitList->GetSelection());
      break;
    case Data_Value_Type::Percentage:
      FillPercentFormats();
      break;
    case Data_Value_Type::Scientific:
      FillScientificFormats();
      break;
    default:
      break;
  }
}

int CCustomPropertiesDlg::FindFormatIndex(const std::wstring& format) const {
  return PositionIn(m_formatCodes, format);
}

// The leading :: is needed: inside the class the plain name finds this member, not the free
// function with two parameters.
int CCustomPropertiesDlg::FindUnitIndex(const std::wstring& literal) const { return ::FindUnitIndex(m_units, literal); }

int CCustomPropertiesDlg::FindCurrencyIndex(const std::wstring& literal) const {
  return FindCurrencySymbolIndex(m_currencies, literal);
}

// An unknown code gives 0, the first language. An empty list gives 0 too, which is why
// LoadDateFormats checks the range again.
int CCustomPropertiesDlg::FindLanguageIndex(const std::wstring& code) const {
  return std::max(0, PositionIn(m_languageCodes, code));
}

// Text that is none of the codes, such as a format typed by hand, leaves the selection alone. The
// count is checked too because the list can be shorter than the codes. SetSelection sends no
// event, so OnFormatPick does not run.
void CCustomPropertiesDlg::SelectFormatOfText() {
  const int index = FindFormatIndex(m_formatEdit->GetValue().ToStdWstring());
  if (index >= 0 && index < static_cast<int>(m_formatList->GetCount())) m_formatList->SetSelection(index);
}

std::wstring CCustomPropertiesDlg::FirstCode() const {
  return m_formatCodes.empty() ? std::wstring() : m_formatCodes.front();
}

// The value comes from a different place for each type: the boolean list, the row's stored number
// for a duration, m_dateValue for a date, and the value field for the others. Without a current
// row a duration is shown as 0.
void CCustomPropertiesDlg::UpdatePreview() {
  const std::wstring format = m_formatEdit->GetValue().ToStdWstring();
  const std::wstring value = m_valueEdit->GetValue().ToStdWstring();
  const DGProperty* row = CurrentRow();
  std::wstring preview;
  switch (m_type) {
    case Data_Value_Type::Boolean:
      // The first entry means true; any other state, including no selection, shows FALSE.
      preview = m_booleanList->GetSelection() == 0 ? L"TRUE" : L"FALSE";
      break;
    case Data_Value_Type::Duration:
      preview = DataFormat::NumberToString(row ? row->Value.ResultDouble() : 0, format, m_type);
      break;
    case Data_Value_Type::Date:
      preview = DataFormat::NumberToString(m_dateValue, format, m_type);
      break;
    case Data_Value_Type::Color:
    case Data_Value_Type::Image:
      preview = value;
      break;
    default:
      preview = DataFormat::StringToString(value, format, m_type);
  }
  m_preview->SetLabel(preview);
}

void CCustomPropertiesDlg::OnFormatPick(wxCommandEvent& /*event*/) {
  const int picked = m_formatList->GetSelection();
  if (!CurrentRow() || picked < 0 || picked >= static_cast<int>(m_formatCodes.size())) return;
  SetRowFormat(m_formatCodes[static_cast<size_t>(picked)]);
  UpdatePreview();
}

// A new unit replaces the whole format with the first rebuilt code, whereas OnDecimals and
// OnThousands start from the text in the format field.
void CCustomPropertiesDlg::OnUnitPick(wxCommandEvent& /*event*/) {
  if (!CurrentRow() || !IsNumberOrCurrency(m_type)) return;
  RefillNumberCodes();
  SetRowFormat(FirstCode());
  m_formatList->SetSelection(wxNOT_FOUND);
  UpdatePreview();
}

// Only the offered list changes; the row keeps its format until an entry is picked.
void CCustomPropertiesDlg::OnLanguagePick(wxCommandEvent& /*event*/) {
  if (m_type == Data_Value_Type::Date) LoadDateFormats();
}

void CCustomPropertiesDlg::LoadDateFormats() {
  // Without a valid selection the formats of the default language are loaded.
  const int language = m_languageList->GetSelection();
  const std::wstring code = language >= 0 && language < static_cast<int>(m_languageCodes.size())
                                ? m_languageCodes[static_cast<size_t>(language)]
                                : DataFormat::s_wsDefaultLang;
  DataFormat::LoadLocalFormats(code, m_formatCodes, DataFormat::Read_Local_Type::Dates);
  std::vector<std::wstring> shown;
  for (const std::wstring& format : m_formatCodes)
    shown.push_back(DataFormat::NumberToString(kDateSample, format, Data_Value_Type::Date));
  ListFormats(shown);
}

// Changes the format in place, so its other parts survive: 0.00 "kg" with three decimals becomes
// 0.000 "kg". A format without a zero is replaced by the first rebuilt code.
void CCustomPropertiesDlg::OnDecimals(wxSpinEvent& /*event*/) {
  if (!CurrentRow()) return;
  RefillNumberCodes();
  SetRowFormat(
      ShapeDataDefinition::WithDecimals(m_formatEdit->GetValue().ToStdWstring(), m_decimals->GetValue(), FirstCode()));
  m_formatList->SetSelection(wxNOT_FOUND);
  UpdatePreview();
}

// Rebuilds the number part and keeps the quoted text around it: 0.00"kg" with the box ticked and
// two decimals becomes #,###0.00"kg".
void CCustomPropertiesDlg::OnThousands(wxCommandEvent& /*event*/) {
  if (!CurrentRow() || !IsNumberOrCurrency(m_type)) return;
  RefillNumberCodes();
  SetRowFormat(ShapeDataDefinition::WithThousands(m_formatEdit->GetValue().ToStdWstring(), m_thousands->GetValue(),
                                                  m_decimals->GetValue(), FirstCode()));
  m_formatList->SetSelection(wxNOT_FOUND);
  UpdatePreview();
}
