#pragma once
// The date and format page of a Gantt chart: working days, the time
// scale's units, its date range, the working hours and the display formats
// of dates, percentages, durations and amounts. It serves the settings
// sheet, where OK applies it as one undo step, and the import wizard,
// where Finish applies it to the chart just built. The values live in a
// GanttDatePage::State; the page moves them into its controls and back.
#include <wx/panel.h>

#include <optional>

#include "app/view/gantt/GanttDatePage.h"

class DGGantt;
class wxChoice;
class wxCheckBox;
class wxDatePickerCtrl;
class wxTimePickerCtrl;

class CGanttDate : public wxPanel {
 public:
  // The controls' ids.
  static constexpr int kFirstWorkDay = 8860;  // Sunday; Saturday is 8866
  static constexpr int kMajorUnit = 8867;
  static constexpr int kMinorUnit = 8868;
  static constexpr int kStartDate = 8869;
  static constexpr int kFinishDate = 8870;
  static constexpr int kStartTime = 8871;
  static constexpr int kFinishTime = 8872;
  static constexpr int kDateFormat = 8873;
  static constexpr int kPercentFormat = 8874;
  static constexpr int kDurationFormat = 8875;
  static constexpr int kCurrencySymbol = 8876;
  static constexpr int kCurrencyFormat = 8878;

  explicit CGanttDate(wxWindow* parent);

  // The chart the page edits (null: none); the page shows it.
  void SetChart(DGGantt* chart);
  // noUndo: OK files no step. wizard: the page is inside the import wizard.
  void SetFlags(bool noUndo, bool wizard);

  // OK of the settings sheet: the page read back into the chart. Without a
  // chart nothing changes. False when the page refuses its values (no
  // working day): a message says so, the chart stays as it was and the
  // page stays open.
  bool ApplyOK();
  // Finish of the import wizard: the page read back into the new chart,
  // which the layer's hit-test index then holds. False, with a message and
  // nothing applied, when the page refuses its values.
  bool ApplyWizardFinish();

  const GanttDatePage::State& GetState() const { return m_state; }

 private:
  void FillMinorUnits();
  void FillCurrencyFormats();
  // The state into the controls, and the controls into the state.
  void ShowState();
  void ReadControls();
  // The controls read back in the chart's terms; none, after a message,
  // when the page refuses them.
  std::optional<GanttSettings> ReadChoice();
  void OnMajorUnit(wxCommandEvent& event);
  void OnCurrencySymbol(wxCommandEvent& event);

  DGGantt* m_chart = nullptr;
  bool m_noUndo = false;
  bool m_wizard = false;
  GanttDatePage::State m_state;
  wxCheckBox* m_days[7] = {};
  wxChoice* m_major = nullptr;
  wxChoice* m_minor = nullptr;
  wxDatePickerCtrl* m_start = nullptr;
  wxDatePickerCtrl* m_finish = nullptr;
  wxTimePickerCtrl* m_startTime = nullptr;
  wxTimePickerCtrl* m_finishTime = nullptr;
  wxChoice* m_dateFormat = nullptr;
  wxChoice* m_percentFormat = nullptr;
  wxChoice* m_durationFormat = nullptr;
  wxChoice* m_currency = nullptr;
  wxChoice* m_currencyFormat = nullptr;
};
