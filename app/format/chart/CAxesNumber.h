#pragma once
// The number format page: the category list, the format code, and the
// controls that compose a code for the category (decimal places, thousands
// separator, unit or currency, locale, and the list of codes offered with
// a sample of each), for the picked axis or data labels.
#include "app/format/chart/AxisNumberValues.h"
#include "app/format/chart/ChartPageBase.h"

class wxCheckBox;
class wxListBox;
class wxSpinCtrl;
class wxStaticText;

class CAxesNumber final : public ChartPageBase {
 public:
  CAxesNumber(wxWindow* parent, ChartSource chart);

  void OnSetActive() override;

 private:
  // Writes the controls from the page's state.
  void ShowState();
  // After a change the chart took, the controls show the state.
  void Changed(bool wrote);

  AxisNumber::Lists m_lists;
  AxisNumber::State m_state;
  wxListBox* m_categories;
  wxListBox* m_types;
  wxChoice* m_symbols;
  wxChoice* m_locales;
  wxTextCtrl* m_code;
  wxSpinCtrl* m_decimals;
  wxCheckBox* m_thousands;
  wxStaticText* m_decimalsCaption;
  wxStaticText* m_typesCaption;
  wxStaticText* m_symbolsCaption;
  wxStaticText* m_localesCaption;
};
