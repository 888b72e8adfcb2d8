#pragma once
// The shape-data definition dialog: the rows of a shape's data in a list
// (label, type, format, value, prompt), a new row added at the end, the
// current one deleted or edited, its type choosing which controls edit its
// value and which formats are offered, with a preview of the value in its
// format. The dialog edits its own copy of the rows; OK checks every row's
// value against its type and stays open on the first that does not fit,
// and the opener takes the checked rows and applies them.
#include <wx/dialog.h>

#include <string>
#include <vector>

#include "model/formula/sheet/DGProperty.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class ColorPaletteButton;
class wxColourPickerEvent;
class wxDateEvent;
class wxDatePickerCtrl;
class wxListBox;
class wxListCtrl;
class wxListEvent;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

class CCustomPropertiesDlg : public wxDialog {
 public:
  // The controls, by their ids.
  static constexpr int kRowList = 4094;
  static constexpr int kLabelEdit = 4087;
  static constexpr int kValueEdit = 4088;
  static constexpr int kPromptEdit = 4089;
  static constexpr int kFormatEdit = 4090;
  static constexpr int kTypeList = 4095;
  static constexpr int kFormatList = 4096;
  static constexpr int kDecimalsEdit = 4091;
  static constexpr int kThousandsCheck = 4099;
  static constexpr int kUnitList = 4098;
  static constexpr int kLanguageList = 4097;
  static constexpr int kDatePicker = 8811;
  static constexpr int kDaysEdit = 8808;
  static constexpr int kHoursEdit = 8801;
  static constexpr int kMinutesEdit = 8802;
  static constexpr int kSecondsEdit = 8803;
  static constexpr int kBooleanList = 8800;
  static constexpr int kColourButton = 4106;
  static constexpr int kPreview = 4104;
  static constexpr int kAddButton = 4092;
  static constexpr int kDeleteButton = 4093;

  // Works on a copy of the rows; without rows it starts with one new text
  // row.
  CCustomPropertiesDlg(wxWindow* parent, std::vector<DGProperty> rows);

  // The rows as edited; after OK, each value as its type keeps it.
  const std::vector<DGProperty>& GetRows() const { return m_rows; }
  // The row being edited; -1 for none.
  int GetCurrentRow() const { return m_current; }
  // What OK does before the dialog ends: every row's value text is checked
  // and converted in order. False, with a message and the offending row
  // made current, at the first value that does not fit its type.
  bool CommitRows();

 private:
  enum Column { kLabelColumn, kTypeColumn, kFormatColumn, kValueColumn, kPromptColumn };

  void BuildControls();
  void LoadLocalLists();
  void AddListItem(const DGProperty& row);
  void SetColumn(int row, Column column, const std::wstring& text);
  std::wstring ColumnText(int row, Column column) const;
  // Makes the row current and shows it in the edits and the type panel.
  void SelectRow(int row);
  void SelectListItem(int row);
  // The date, duration and yes-or-no controls take the current row's value.
  void ShowTypedValue();
  DGProperty* CurrentRow();
  Data_Value_Type SelectedType() const;
  // The current row's format becomes the text, in the edit and the list.
  void SetRowFormat(const std::wstring& format);
  // The current row's value becomes the number, shown in the list.
  void SetRowNumber(double value);

  void OnRowSelected(wxListEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnLabel(wxCommandEvent& event);
  void OnValue(wxCommandEvent& event);
  // A date is read once its text is complete: at Enter or when the edit
  // loses the focus.
  void OnValueDone();
  void OnPrompt(wxCommandEvent& event);
  void OnFormat(wxCommandEvent& event);
  void OnType(wxCommandEvent& event);
  void OnDuration(wxSpinEvent& event);
  void OnDatePicked(wxDateEvent& event);
  void OnBoolean(wxCommandEvent& event);
  void OnColour(wxColourPickerEvent& event);
  void OnOK(wxCommandEvent& event);

  // --- the type panel (CCustomPropertiesDlgTypes.cpp) ---
  // Shows the controls of the type and fills its format list; with reset
  // the row's format becomes the type's default.
  void ShowTypeControls(Data_Value_Type type, bool reset);
  void ShowNumberControls(Data_Value_Type type, bool reset);
  void ShowDateControls(bool reset);
  void ShowDurationControls(bool reset);
  void ShowDecimalControls(Data_Value_Type type, bool reset);
  void UpdatePreview();
  // The format-list entries: the codes, each shown on its sample.
  void ListFormats(const std::vector<std::wstring>& shown);
  void FillNumberFormats(int unit);
  void FillCurrencyFormats(int currency);
  void FillPercentFormats();
  void FillScientificFormats();
  // Rebuilds the codes of a number type for the decimals and separator set.
  void RefillNumberCodes();
  int FindFormatIndex(const std::wstring& format) const;
  int FindUnitIndex(const std::wstring& literal) const;
  int FindCurrencyIndex(const std::wstring& literal) const;
  int FindLanguageIndex(const std::wstring& code) const;
  // The entry of the current format selected, when it is offered.
  void SelectFormatOfText();
  // Code 0 of the offered codes; empty when none are offered.
  std::wstring FirstCode() const;
  void OnFormatPick(wxCommandEvent& event);
  void OnUnitPick(wxCommandEvent& event);
  void OnLanguagePick(wxCommandEvent& event);
  // The date codes of the chosen language, each shown on the sample date.
  void LoadDateFormats();
  void OnDecimals(wxSpinEvent& event);
  void OnThousands(wxCommandEvent& event);

  std::vector<DGProperty> m_rows;
  int m_current = -1;
  Data_Value_Type m_type = Data_Value_Type::String;
  // Set while the dialog changes the row list itself, whose notices it
  // then ignores.
  bool m_busy = false;
  double m_dateValue = 0;  // days since 1899-12-30

  std::vector<std::wstring> m_formatCodes;
  std::vector<std::wstring> m_languageCodes;
  std::vector<std::wstring> m_languageNames;
  std::vector<std::wstring> m_currencies;
  int m_defaultCurrency = -1;
  std::vector<std::wstring> m_units;
  std::vector<std::wstring> m_samples;
  std::vector<std::wstring> m_durationUnits;

  wxListCtrl* m_list = nullptr;
  wxTextCtrl* m_labelEdit = nullptr;
  wxTextCtrl* m_valueEdit = nullptr;
  wxTextCtrl* m_promptEdit = nullptr;
  wxTextCtrl* m_formatEdit = nullptr;
  wxListBox* m_typeList = nullptr;
  wxListBox* m_formatList = nullptr;
  wxSpinCtrl* m_decimals = nullptr;
  wxCheckBox* m_thousands = nullptr;
  wxChoice* m_unitList = nullptr;
  wxChoice* m_languageList = nullptr;
  wxDatePickerCtrl* m_datePicker = nullptr;
  wxSpinCtrl* m_durationParts[4] = {};  // days, hours, minutes, seconds
  wxChoice* m_booleanList = nullptr;
  ColorPaletteButton* m_colourButton = nullptr;
  wxStaticText* m_preview = nullptr;
  // The captions shown and hidden with their controls.
  wxStaticText* m_valueCaption = nullptr;
  wxStaticText* m_formatCaption = nullptr;
  wxStaticText* m_decimalsCaption = nullptr;
  wxStaticText* m_unitCaption = nullptr;
  wxStaticText* m_languageCaption = nullptr;
  wxStaticText* m_choicesHint = nullptr;
  wxStaticText* m_durationCaptions[4] = {};
};
