/*
 * Keeps the definition dialog's rows in step with what it shows. Each row lives twice, in m_rows
 * and as the list item of the same index, and the edit handlers write through to the list and
 * mostly to the row too. Typed value text is the exception: it waits in the list's value column
 * until CommitRows checks it and stores it in the row. SelectRow brings a row into the controls
 * with ChangeValue, which raises no text event, so showing a row never runs the typing handlers.
 * The handlers work on m_current and do nothing to a row when there is none.
 */
#include "app/view/shapedata/CCustomPropertiesDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

#include "app/format/DialogColorButtons.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "app/view/DayNumber.h"
#include "app/view/shapedata/ShapeDataDefinition.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/formula/cells/ValueType.h"
#include "model/render/format/ColorUtil.h"
#include "platform/core/Utf.h"

namespace {

// In the order of m_durationParts: the index of a caption here is the index of its spin control.
constexpr unsigned kDurationCaptions[] = {63161, 63162, 63163, 63164};
// The list's column captions and widths.
constexpr struct {
  // The entries stand in the order of the Column enum, because SetColumn and ColumnText address a
  // column by that number. A column moved here must move there too.
  unsigned caption;
  // In device-independent pixels; BuildControls scales it with FromDIP.
  int width;
} kColumns[] = {{4107, 90}, {4110, 80}, {4111, 100}, {4108, 100}, {4109, 120}};
// The captions of the value types, in the order of their numbers.
constexpr unsigned kTypeCaptions[] = {4516, 4517, 4518, 4523, 4519, 4520, 4521, 4522, 4524, 4525, 4526, 4529};
constexpr int kTypeCount = static_cast<int>(std::size(kTypeCaptions));
// How a date row's value edit shows its date.
constexpr const wchar_t* kDateEditFormat = L"M/d/yyyy hh:m:s";

// A row can carry a type number outside the table; it gets an empty caption instead of a read past
// the end.
std::wstring TypeCaption(int type) {
  return type >= 0 && type < kTypeCount ? LoadResString(kTypeCaptions[type]) : std::wstring();
}

wxStaticText* Caption(wxWindow* parent, unsigned text) {
  return new wxStaticText(parent, wxID_ANY, LoadResString(text));
}

// Cleared on every way out of the scope that set it.
class BusyScope {
 public:
  explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
  // Sets false rather than the earlier state, so scopes must not nest: an inner one would clear
  // the flag for the outer one. OnDelete therefore ends its scope before SelectListItem opens
  // another.
  ~BusyScope() { m_busy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& m_busy;
};

}  // namespace

// The order matters: the lists need their controls, and SelectRow reads the value text back from
// the list, so the items must be there first. SelectListItem silences the list's notice, which is
// why SelectRow is called as well. Fit comes last, when the controls of the first row's type have
// been chosen.
CCustomPropertiesDlg::CCustomPropertiesDlg(wxWindow* parent, std::vector<DGProperty> rows)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::ShapeData::kDefinitionTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_rows(std::move(rows)) {
  BuildControls();
  LoadLocalLists();
  if (m_rows.empty()) m_rows.push_back(ShapeDataDefinition::NewRow({}, LoadResString(TextIds::Shell::kShapeDataPane)));
  for (const DGProperty& row : m_rows) AddListItem(row);
  SelectListItem(0);
  SelectRow(0);
  Fit();
}

// Creates the controls, lays them out and then binds the handlers. Controls of every type are
// created here once; a change of type does not build new ones. The creation order is also the tab
// order, so moving a line changes how the user tabs through the dialog.
void CCustomPropertiesDlg::BuildControls() {
  m_list = new wxListCtrl(this, kRowList, wxDefaultPosition, FromDIP(wxSize(520, 160)), wxLC_REPORT | wxLC_SINGLE_SEL);
  for (size_t column = 0; column < std::size(kColumns); ++column)
    m_list->AppendColumn(LoadResString(kColumns[column].caption), wxLIST_FORMAT_LEFT, FromDIP(kColumns[column].width));
  m_labelEdit = new wxTextCtrl(this, kLabelEdit);
  // Without wxTE_PROCESS_ENTER the edit would send no wxEVT_TEXT_ENTER, and Enter would not
  // complete a typed date.
  m_valueEdit = new wxTextCtrl(this, kValueEdit, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  m_promptEdit = new wxTextCtrl(this, kPromptEdit);
  m_formatEdit = new wxTextCtrl(this, kFormatEdit);
  m_typeList = new wxListBox(this, kTypeList, wxDefaultPosition, FromDIP(wxSize(130, 150)));
  // The position in this list is the type's number, which SelectedType and SelectRow rely on, so
  // the list must stay unsorted and complete.
  for (int type = 0; type < kTypeCount; ++type) m_typeList->Append(TypeCaption(type));
  m_formatList = new wxListBox(this, kFormatList, wxDefaultPosition, FromDIP(wxSize(200, 150)));
  // From 0 to 15 decimals, starting at 2.
  m_decimals =
      new wxSpinCtrl(this, kDecimalsEdit, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 15, 2);
  m_thousands = new wxCheckBox(this, kThousandsCheck, LoadResString(TextIds::ShapeData::kThousandsCaption));
  m_unitList = new wxChoice(this, kUnitList);
  m_languageList = new wxChoice(this, kLanguageList);
  m_datePicker = new wxDatePickerCtrl(this, kDatePicker);
  const int partIds[] = {kDaysEdit, kHoursEdit, kMinutesEdit, kSecondsEdit};
  for (size_t part = 0; part < std::size(partIds); ++part) {
    // Every part has the same wide range, so hours are not held to 23 nor minutes to 59: 36 hours
    // can be entered as 0 days and 36 hours.
    m_durationParts[part] = new wxSpinCtrl(this, partIds[part], wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                           wxSP_ARROW_KEYS, 0, 1000000, 0);
    m_durationCaptions[part] = Caption(this, kDurationCaptions[part]);
  }
  m_booleanList = new wxChoice(this, kBooleanList);
  // TRUE must stay at index 0: ShowTypedValue selects 0 for true and 1 for false, and OnBoolean
  // reads the choice back the same way.
  m_booleanList->Append("TRUE");
  m_booleanList->Append("FALSE");
  m_booleanList->SetSelection(0);
  m_colourButton = DialogColorButtons::WithThemeColors(this, kColourButton, nullptr);
  m_preview = new wxStaticText(this, kPreview, wxEmptyString);
  m_valueCaption = Caption(this, TextIds::ShapeData::kValueCaption);
  m_formatCaption = Caption(this, TextIds::ShapeData::kFormatCaption);
  m_decimalsCaption = Caption(this, TextIds::ShapeData::kDecimalsCaption);
  m_unitCaption = Caption(this, TextIds::ShapeData::kUnitCaption);
  m_languageCaption = Caption(this, TextIds::ShapeData::kLanguageCaption);
  m_choicesHint = Caption(this, TextIds::ShapeData::kChoicesHint);

  const int gap = FromDIP(5);
  auto* fields = new wxFlexGridSizer(2, gap, gap);
  fields->AddGrowableCol(1);
  // Fills one line of the two-column grid, the caption in the first cell and the control in the
  // growing second one.
  const auto addField = [fields](wxWindow* caption, wxWindow* control) {
    fields->Add(caption, wxSizerFlags().CenterVertical());
    fields->Add(control, wxSizerFlags().Expand());
  };
  addField(Caption(this, TextIds::ShapeData::kLabelCaption), m_labelEdit);
  addField(m_valueCaption, m_valueEdit);
  addField(m_formatCaption, m_formatEdit);
  addField(Caption(this, TextIds::ShapeData::kPromptCaption), m_promptEdit);
  addField(m_decimalsCaption, m_decimals);
  // A control without a caption needs a spacer in the first cell; otherwise it would land in the
  // caption column and shift every pair after it by one cell.
  fields->AddSpacer(0);
  fields->Add(m_thousands);
  addField(m_unitCaption, m_unitList);
  addField(m_languageCaption, m_languageList);
  fields->AddSpacer(0);
  fields->Add(m_datePicker);
  for (size_t part = 0; part < std::size(m_durationParts); ++part)
    addField(m_durationCaptions[part], m_durationParts[part]);
  fields->AddSpacer(0);
  fields->Add(m_booleanList);
  fields->AddSpacer(0);
  fields->Add(m_colourButton);
  fields->AddSpacer(0);
  fields->Add(m_choicesHint);
  addField(Caption(this, TextIds::ShapeData::kPreviewCaption), m_preview);

  auto* types = new wxBoxSizer(wxVERTICAL);
  types->Add(Caption(this, TextIds::ShapeData::kTypeCaption));
  types->Add(m_typeList, wxSizerFlags(1).Expand());
  auto* panel = new wxBoxSizer(wxHORIZONTAL);
  panel->Add(types, wxSizerFlags().Expand());
  panel->Add(m_formatList, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  panel->Add(fields, wxSizerFlags(1).Expand());

  auto* rowButtons = new wxBoxSizer(wxHORIZONTAL);
  rowButtons->Add(new wxButton(this, kAddButton, LoadResString(TextIds::ShapeData::kAddCaption)));
  rowButtons->Add(new wxButton(this, kDeleteButton, LoadResString(TextIds::ShapeData::kDeleteCaption)),
                  wxSizerFlags().Border(wxLEFT, gap));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(rowButtons, wxSizerFlags().Border(wxLEFT | wxRIGHT, gap));
  sizer->Add(panel, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border(wxALL, gap));
  SetSizer(sizer);

  m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CCustomPropertiesDlg::OnRowSelected, this);
  // No member keeps these buttons, so the dialog catches their events by id as they travel up from
  // the child windows.
  Bind(wxEVT_BUTTON, &CCustomPropertiesDlg::OnAdd, this, kAddButton);
  Bind(wxEVT_BUTTON, &CCustomPropertiesDlg::OnDelete, this, kDeleteButton);
  Bind(wxEVT_BUTTON, &CCustomPropertiesDlg::OnOK, this, wxID_OK);
  m_labelEdit->Bind(wxEVT_TEXT, &CCustomPropertiesDlg::OnLabel, this);
  m_valueEdit->Bind(wxEVT_TEXT, &CCustomPropertiesDlg::OnValue, this);
  m_valueEdit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnValueDone(); });
  // Focus events do not travel up to the parent, so this is bound on the edit itself. Skip lets
  // the native control finish its own focus handling, which it needs for the caret.
  m_valueEdit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    OnValueDone();
    event.Skip();
  });
  m_promptEdit->Bind(wxEVT_TEXT, &CCustomPropertiesDlg::OnPrompt, this);
  m_formatEdit->Bind(wxEVT_TEXT, &CCustomPropertiesDlg::OnFormat, this);
  m_typeList->Bind(wxEVT_LISTBOX, &CCustomPropertiesDlg::OnType, this);
  for (wxSpinCtrl* part : m_durationParts) part->Bind(wxEVT_SPINCTRL, &CCustomPropertiesDlg::OnDuration, this);
  m_datePicker->Bind(wxEVT_DATE_CHANGED, &CCustomPropertiesDlg::OnDatePicked, this);
  m_booleanList->Bind(wxEVT_CHOICE, &CCustomPropertiesDlg::OnBoolean, this);
  m_colourButton->Bind(wxEVT_COLOURPICKER_CHANGED, &CCustomPropertiesDlg::OnColour, this);
  m_formatList->Bind(wxEVT_LISTBOX, &CCustomPropertiesDlg::OnFormatPick, this);
  m_unitList->Bind(wxEVT_CHOICE, &CCustomPropertiesDlg::OnUnitPick, this);
  m_languageList->Bind(wxEVT_CHOICE, &CCustomPropertiesDlg::OnLanguagePick, this);
  m_decimals->Bind(wxEVT_SPINCTRL, &CCustomPropertiesDlg::OnDecimals, this);
  m_thousands->Bind(wxEVT_CHECKBOX, &CCustomPropertiesDlg::OnThousands, this);
}

// The language codes come from the list named Lang, everything else from the section lists of the
// default language. Must run after BuildControls, since it fills m_languageList.
void CCustomPropertiesDlg::LoadLocalLists() {
  using Section = DataFormat::Read_Local_Type;
  const std::wstring& language = DataFormat::s_wsDefaultLang;
  DataFormat::LoadLocalFormats(L"Lang", m_languageCodes, Section::LanguageIndex);
  DataFormat::LoadLocalFormats(language, m_samples, Section::Strings);
  DataFormat::LoadLocalFormats(language, m_durationUnits, Section::DurationUnits);
  m_defaultCurrency = DataFormat::LoadLocalFormats(language, m_currencies, Section::Currency);
  DataFormat::LoadLocalFormats(language, m_languageNames, Section::Languages);
  DataFormat::LoadLocalFormats(language, m_units, Section::Units);
  for (const std::wstring& name : m_languageNames) m_languageList->Append(name);
  // Codes and names are loaded separately and may differ in number, so the index is held to the
  // last name: index 7 with 5 names selects 4.
  if (!m_languageNames.empty())
    m_languageList->SetSelection(std::min(FindLanguageIndex(language), static_cast<int>(m_languageNames.size()) - 1));
}

// Appends at the end, so items added in the order of m_rows get the indices of their rows.
// InsertItem itself fills column 0, the label; the others are set one by one.
void CCustomPropertiesDlg::AddListItem(const DGProperty& row) {
  const long item = m_list->InsertItem(m_list->GetItemCount(), row.Label);
  const int index = static_cast<int>(item);
  SetColumn(index, kTypeColumn, TypeCaption(row.Type));
  SetColumn(index, kFormatColumn, row.Format.ResultString());
  SetColumn(index, kValueColumn, ShapeDataDefinition::ValueText(row));
  SetColumn(index, kPromptColumn, row.Prompt);
}

void CCustomPropertiesDlg::SetColumn(int row, Column column, const std::wstring& text) {
  m_list->SetItem(row, column, text);
}

std::wstring CCustomPropertiesDlg::ColumnText(int row, Column column) const {
  return m_list->GetItemText(row, column).ToStdWstring();
}

// The pointer goes into m_rows, so it holds only until a row is added or erased. Null when
// m_current is -1 or past the end, which the handlers use as their test for having a row.
DGProperty* CCustomPropertiesDlg::CurrentRow() {
  return m_current >= 0 && m_current < static_cast<int>(m_rows.size()) ? &m_rows[static_cast<size_t>(m_current)]
                                                                       : nullptr;
}

// The list index is cast straight to the type; with nothing selected the type counts as text.
Data_Value_Type CCustomPropertiesDlg::SelectedType() const {
  const int selected = m_typeList->GetSelection();
  return selected == wxNOT_FOUND ? Data_Value_Type::String : static_cast<Data_Value_Type>(selected);
}

// Moves only the highlight. Setting the state raises the list's selected event during the call,
// and m_busy makes OnRowSelected ignore it, so a caller that also wants the row in the edits calls
// SelectRow itself.
void CCustomPropertiesDlg::SelectListItem(int row) {
  if (row < 0 || row >= m_list->GetItemCount()) return;
  const BusyScope busy(m_busy);
  m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  m_list->EnsureVisible(row);
}

void CCustomPropertiesDlg::SelectRow(int row) {
  m_current = row;
  const DGProperty* shown = CurrentRow();
  if (!shown) return;
  m_labelEdit->ChangeValue(shown->Label);
  // Taken from the list and not from the row, because text typed earlier may so far exist only in
  // the value column.
  m_valueEdit->ChangeValue(ColumnText(row, kValueColumn));
  m_promptEdit->ChangeValue(shown->Prompt);
  m_formatEdit->ChangeValue(shown->Format.ResultString());
  // Has to be set before ShowTypedValue, which chooses the control to fill by m_type.
  m_type = static_cast<Data_Value_Type>(shown->Type);
  m_typeList->SetSelection(shown->Type >= 0 && shown->Type < kTypeCount ? shown->Type : wxNOT_FOUND);
  ShowTypeControls(m_type, false);
  ShowTypedValue();
  UpdatePreview();
}

// Reads the stored value, not the list text. For a date it replaces the number SelectRow has just
// put in the edit with a readable date; types without a control of their own are left alone.
void CCustomPropertiesDlg::ShowTypedValue() {
  const DGProperty* row = CurrentRow();
  if (!row) return;
  const double value = row->Value.ResultDouble();
  if (m_type == Data_Value_Type::Date) {
    m_valueEdit->ChangeValue(DataFormat::NumberToString(value, kDateEditFormat, Data_Value_Type::Date));
    m_dateValue = value;
  } else if (m_type == Data_Value_Type::Duration) {
    int parts[4] = {};
    DataFormat::DurationToTime(value, parts[0], parts[1], parts[2], parts[3]);
    for (size_t part = 0; part < std::size(parts); ++part) m_durationParts[part]->SetValue(parts[part]);
  } else if (m_type == Data_Value_Type::Boolean) {
    m_booleanList->SetSelection(row->Value.ResultBool() ? 0 : 1);
  }
}

// For formats set by the program: ChangeValue keeps OnFormat from running, so the row and the list
// are updated here. The edit changes even when no row is current.
void CCustomPropertiesDlg::SetRowFormat(const std::wstring& format) {
  m_formatEdit->ChangeValue(format);
  DGProperty* row = CurrentRow();
  if (!row) return;
  row->Format.SetResultStringForce(format);
  SetColumn(m_current, kFormatColumn, format);
}

// Writes the row and the value column together. CommitRows later reads the column, so a number
// stored only in the row would be overwritten by the old text.
void CCustomPropertiesDlg::SetRowNumber(double value) {
  DGProperty* row = CurrentRow();
  if (!row) return;
  row->Value.SetResultDoubleForce(value);
  SetColumn(m_current, kValueColumn, ShapeDataDefinition::NumberText(value));
}

void CCustomPropertiesDlg::OnRowSelected(wxListEvent& event) {
  if (m_busy || m_rows.empty()) return;
  SelectRow(static_cast<int>(event.GetIndex()));
}

void CCustomPropertiesDlg::OnAdd(wxCommandEvent& /*event*/) {
  m_rows.push_back(ShapeDataDefinition::NewRow(m_rows, LoadResString(TextIds::Shell::kShapeDataPane)));
  AddListItem(m_rows.back());
  const int added = static_cast<int>(m_rows.size()) - 1;
  SelectListItem(added);
  SelectRow(added);
}

// The row and its list item go together, which keeps the indices equal. The row that moves up into
// the gap becomes current, or the first one if the last was deleted: of three rows, deleting index
// 1 leaves 1 current, deleting index 2 goes to 0.
void CCustomPropertiesDlg::OnDelete(wxCommandEvent& /*event*/) {
  if (!CurrentRow()) return;
  m_rows.erase(m_rows.begin() + m_current);
  {
    const BusyScope busy(m_busy);
    m_list->DeleteItem(m_current);
  }
  if (m_rows.empty()) {
    // With no row left, -1 makes CurrentRow return null, so the edits accept typing without
    // storing it until Add makes a new row.
    m_current = -1;
    for (wxTextCtrl* edit : {m_labelEdit, m_valueEdit, m_promptEdit, m_formatEdit}) edit->ChangeValue(wxEmptyString);
    m_typeList->SetSelection(static_cast<int>(Data_Value_Type::String));
    m_type = Data_Value_Type::String;
    ShowTypeControls(m_type, false);
    UpdatePreview();
    return;
  }
  const int next = m_current < static_cast<int>(m_rows.size()) ? m_current : 0;
  SelectListItem(next);
  SelectRow(next);
}

void CCustomPropertiesDlg::OnLabel(wxCommandEvent& /*event*/) {
  const std::wstring typed = m_labelEdit->GetValue().ToStdWstring();
  const std::wstring label = ShapeDataDefinition::CutLabel(typed);
  if (label != typed) {
    ShowMessage(LoadResString(TextIds::ShapeData::kBadLabelCharacter), wxOK | wxICON_WARNING);
    // ChangeValue puts the cut label back without raising another text event, so this handler does
    // not call itself; selecting it all lets the next keystroke replace it.
    m_labelEdit->ChangeValue(label);
    m_labelEdit->SelectAll();
    m_labelEdit->ShowPosition(m_labelEdit->GetLastPosition());
  }
  DGProperty* row = CurrentRow();
  if (!row) return;
  row->Label = label;
  SetColumn(m_current, kLabelColumn, label);
}

void CCustomPropertiesDlg::OnValue(wxCommandEvent& /*event*/) {
  // A date's text takes effect once it is complete.
  if (!CurrentRow() || m_type == Data_Value_Type::Date) return;
  // Only the list takes the text; the row keeps its former value until CommitRows, so half-typed
  // numbers are not checked at each key.
  SetColumn(m_current, kValueColumn, m_valueEdit->GetValue().ToStdWstring());
  UpdatePreview();
}

// Runs at Enter and at loss of focus, but only for text the user has changed. ChangeValue leaves
// the edit unmodified, so passing through a date does not parse it again.
void CCustomPropertiesDlg::OnValueDone() {
  if (!CurrentRow() || m_type != Data_Value_Type::Date || !m_valueEdit->IsModified()) return;
  // Cleared before any message: the message box takes the focus from the edit, which calls this
  // method again, and the modified flag would then bring up a second message.
  m_valueEdit->DiscardEdits();
  const wxString text = m_valueEdit->GetValue();
  wxDateTime date;
  wxString::const_iterator end;
  // Read as date and time first, then as a date alone. Either reading must use up the whole text,
  // so a date followed by other characters is refused and the row's value stays as it was.
  if (!date.ParseDateTime(text, &end) || end != text.end()) {
    if (!date.ParseDate(text, &end) || end != text.end()) {
      ShowMessage(FormatResString(TextIds::ShapeData::kNotADateMessage, {text.ToStdWstring()}), wxOK | wxICON_WARNING);
      return;
    }
  }
  m_dateValue = DayNumber::DaysOf(date);
  SetRowNumber(m_dateValue);
  UpdatePreview();
}

void CCustomPropertiesDlg::OnPrompt(wxCommandEvent& /*event*/) {
  DGProperty* row = CurrentRow();
  if (!row) return;
  row->Prompt = m_promptEdit->GetValue().ToStdWstring();
  SetColumn(m_current, kPromptColumn, row->Prompt);
}

void CCustomPropertiesDlg::OnFormat(wxCommandEvent& /*event*/) {
  DGProperty* row = CurrentRow();
  if (!row) return;
  const std::wstring format = m_formatEdit->GetValue().ToStdWstring();
  row->Format.SetResultString(format);
  SetColumn(m_current, kFormatColumn, format);
  UpdatePreview();
}

void CCustomPropertiesDlg::OnType(wxCommandEvent& /*event*/) {
  DGProperty* row = CurrentRow();
  if (!row || m_typeList->GetSelection() == wxNOT_FOUND) return;
  const Data_Value_Type type = SelectedType();
  row->Type = static_cast<int>(type);
  SetColumn(m_current, kTypeColumn, TypeCaption(row->Type));
  // Picking the same type again stops here, since ShowTypeControls with reset would replace the
  // row's format with the default.
  if (type == m_type) return;
  m_type = type;
  ShowTypeControls(type, true);
  // The kind of value only; the stored value is converted when the dialog
  // closes.
  switch (type) {
    case Data_Value_Type::String:
    case Data_Value_Type::FixedList:
    case Data_Value_Type::VariableList:
    case Data_Value_Type::Color:
    case Data_Value_Type::Image:
      row->Value.SetValueUnit(VT_STR);
      break;
    case Data_Value_Type::Boolean:
      row->Value.SetValueUnit(VT_BOOL);
      break;
    default:
      row->Value.SetValueUnit(VT_NUM);
  }
  UpdatePreview();
}

// Any one spin control changing recomputes the duration from all four.
void CCustomPropertiesDlg::OnDuration(wxSpinEvent& /*event*/) {
  if (!CurrentRow()) return;
  SetRowNumber(DataFormat::TimeToDuration(m_durationParts[0]->GetValue(), m_durationParts[1]->GetValue(),
                                          m_durationParts[2]->GetValue(), m_durationParts[3]->GetValue()));
  UpdatePreview();
}

void CCustomPropertiesDlg::OnDatePicked(wxDateEvent& event) {
  if (!CurrentRow()) return;
  const wxDateTime picked = event.GetDate();
  m_dateValue = DayNumber::DaysOf(picked);
  // Month first, as in kDateEditFormat. GetMonth counts from 0, so 5 March 2024 gives 2 + 1 and
  // the text starts with 3/5/2024. ChangeValue leaves the edit unmodified, so OnValueDone does not
  // read this text back.
  m_valueEdit->ChangeValue(wxString::Format("%d/%d/%d %d:%d:%d", picked.GetMonth() + 1, picked.GetDay(),
                                            picked.GetYear(), picked.GetHour(), picked.GetMinute(),
                                            picked.GetSecond()));
  SetRowNumber(m_dateValue);
  UpdatePreview();
}

void CCustomPropertiesDlg::OnBoolean(wxCommandEvent& /*event*/) {
  DGProperty* row = CurrentRow();
  if (!row || m_type != Data_Value_Type::Boolean) return;
  const bool value = m_booleanList->GetSelection() == 0;
  row->Value.SetResultBoolForce(value);
  SetColumn(m_current, kValueColumn, value ? L"TRUE" : L"FALSE");
  UpdatePreview();
}

void CCustomPropertiesDlg::OnColour(wxColourPickerEvent& event) {
  DGProperty* row = CurrentRow();
  if (!row || m_type != Data_Value_Type::Color) return;
  const wxColour colour = event.GetColour();
  // The picker's alpha is not used; the colour is always written as opaque, 255.
  const std::wstring text =
      Platform::Utf8ToWide(ColorUtil::RGBToString4(Gdiplus::Color(255, colour.Red(), colour.Green(), colour.Blue())));
  m_valueEdit->ChangeValue(text);
  SetColumn(m_current, kValueColumn, text);
  row->Value.SetResultString(text);
  UpdatePreview();
}

// Goes through the rows in order and stops at the first refusal. Rows before it are already
// converted and stay so; if row 2 is refused, rows 0 and 1 keep their new values and are read
// again from the list at the next OK. Without rows it succeeds at once.
bool CCustomPropertiesDlg::CommitRows() {
  for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
    DGProperty& row = m_rows[static_cast<size_t>(index)];
    std::wstring text = ColumnText(index, kValueColumn);
    const ShapeDataDefinition::Refusal refusal = ShapeDataDefinition::CommitValue(row, text);
    if (refusal != ShapeDataDefinition::Refusal::kNone) {
      ShowMessage(
          FormatResString(refusal == ShapeDataDefinition::Refusal::kNotANumber ? TextIds::ShapeData::kNotANumberMessage
                                                                               : TextIds::ShapeData::kNotAChoiceMessage,
                          {row.Label}),
          wxOK | wxICON_WARNING);
      // Shows the refused row with its text still in the list, so the user can correct what was
      // typed.
      SelectListItem(index);
      SelectRow(index);
      m_valueEdit->SetFocus();
      return false;
    }
    // The column takes the text as it stands after CommitValue, so list and row agree if the
    // commit runs again.
    SetColumn(index, kValueColumn, text);
    // A variable list may have taken the value among its choices.
    SetColumn(index, kFormatColumn, row.Format.ResultString());
  }
  return true;
}

// Handles the OK button in place of wxDialog's own handler; as the event is not skipped, a refused
// row keeps the dialog open.
void CCustomPropertiesDlg::OnOK(wxCommandEvent& /*event*/) {
  if (CommitRows()) EndModal(wxID_OK);
}
