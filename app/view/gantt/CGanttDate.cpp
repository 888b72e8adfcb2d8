/*
 * Moves a Gantt chart's date and format settings between a GanttDatePage::State and the page's
 * controls. SetChart loads the state, fills the lists that depend on the chart and then shows the
 * state, in that order, because a selection can only be made in a filled list. A change of major
 * unit or currency reads the controls back first, adjusts the state, refills the dependent list
 * and shows everything again. ApplyOK and ApplyWizardFinish both read through ReadChoice and
 * differ in how the accepted settings reach the chart.
 */
#include "app/view/gantt/CGanttDate.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/LabelledGridRow.h"
#include "app/view/DayNumber.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttSettingsEdit.h"

namespace {

// The values the duration and currency formats are shown with.
constexpr double kDurationSample = 8.23;
constexpr double kCurrencySample = 1980;
constexpr int kMinutesPerHour = 60;

// An index outside the list, such as the -1 of an unset value, clears the selection; wxChoice does
// not accept an invalid position.
void Select(wxChoice& choice, int index) {
  if (index >= 0 && static_cast<unsigned>(index) < choice.GetCount())
    choice.SetSelection(index);
  else
    choice.SetSelection(wxNOT_FOUND);
}

// The picker shows only the time, so the date is just a fixed carrier. 510 minutes become 8:30;
// the value must lie from 0 to 1439, since wxDateTime takes no hour above 23.
wxDateTime TimeOfDay(int minutes) {
  wxDateTime time(25, wxDateTime::Dec, 2012);
  time.SetHour(static_cast<wxDateTime::wxDateTime_t>(minutes / kMinutesPerHour));
  time.SetMinute(static_cast<wxDateTime::wxDateTime_t>(minutes % kMinutesPerHour));
  return time;
}

// Seconds are dropped. A failed read gives -61, which no time of day can produce, as those run
// from 0 to 1439.
int MinutesOf(const wxTimePickerCtrl& picker) {
  int hour = -1, minute = -1, second = -1;
  if (!picker.GetTime(&hour, &minute, &second)) return -1 * kMinutesPerHour - 1;
  return hour * kMinutesPerHour + minute;
}

}  // namespace

// The minor unit, duration and currency lists stay empty here, because their entries come from the
// state that SetChart loads. The panel owns the controls as their parent, so the member pointers
// need no deleting.
CGanttDate::CGanttDate(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  auto* days = new wxBoxSizer(wxHORIZONTAL);
  // The control ids, the text ids and the state's workDays all count the days in the same order
  // from Sunday, so one index serves all three.
  for (int i = 0; i < 7; ++i) {
    m_days[i] = new wxCheckBox(this, kFirstWorkDay + i,
                               LoadResString(TextIds::Gantt::kFirstDayName + static_cast<unsigned>(i)));
    days->Add(m_days[i], 0, wxRIGHT, FromDIP(6));
  }
  m_major = new wxChoice(this, kMajorUnit);
  // An entry's position is its unit number, which FillMinorUnits builds on.
  for (int unit = 0; unit < GanttDatePage::kMajorUnits; ++unit)
    m_major->Append(LoadResString(TextIds::Gantt::kFirstUnitName + static_cast<unsigned>(unit)));
  m_minor = new wxChoice(this, kMinorUnit);
  m_start = new wxDatePickerCtrl(this, kStartDate);
  m_finish = new wxDatePickerCtrl(this, kFinishDate);
  m_startTime = new wxTimePickerCtrl(this, kStartTime);
  m_finishTime = new wxTimePickerCtrl(this, kFinishTime);
  m_dateFormat = new wxChoice(this, kDateFormat);
  // The entries keep the order of the code table, because the selected position goes into the
  // state as the index into it.
  for (const GanttDatePage::DateCode& code : GanttDatePage::kDateCodes) m_dateFormat->Append(code.sample);
  m_percentFormat = new wxChoice(this, kPercentFormat);
  for (const char* code : GanttDatePage::kPercentCodes) m_percentFormat->Append(code);
  m_durationFormat = new wxChoice(this, kDurationFormat);
  m_currency = new wxChoice(this, kCurrencySymbol);
  m_currencyFormat = new wxChoice(this, kCurrencyFormat);

  auto* grid = new wxFlexGridSizer(4, FromDIP(6), FromDIP(10));
  const auto row = [&](unsigned label, wxWindow* control) { AddLabelledGridRow(*grid, this, label, control); };
  row(TextIds::Gantt::kMajorLabel, m_major);
  row(TextIds::Gantt::kMinorLabel, m_minor);
  row(TextIds::Gantt::kStartLabel, m_start);
  row(TextIds::Gantt::kFinishLabel, m_finish);
  row(TextIds::Gantt::kStartTimeLabel, m_startTime);
  row(TextIds::Gantt::kFinishTimeLabel, m_finishTime);
  row(TextIds::Gantt::kGanttDateDateFormatLabel, m_dateFormat);
  row(TextIds::Gantt::kPercentLabel, m_percentFormat);
  row(TextIds::Gantt::kDurationLabel, m_durationFormat);
  row(TextIds::Gantt::kCurrencyLabel, m_currency);
  row(TextIds::Gantt::kCurrencyFormatLabel, m_currencyFormat);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Gantt::kWorkDaysLabel)), 0, wxALL, FromDIP(8));
  sizer->Add(days, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
  sizer->Add(grid, 0, wxEXPAND | wxALL, FromDIP(8));
  SetSizerAndFit(sizer);
  // Setting a selection from code sends no choice event, so ShowState can run inside these
  // handlers without calling them again.
  Bind(wxEVT_CHOICE, &CGanttDate::OnMajorUnit, this, kMajorUnit);
  Bind(wxEVT_CHOICE, &CGanttDate::OnCurrencySymbol, this, kCurrencySymbol);
}

// The flags are read only when the page is applied, so they may be set before or after SetChart.
void CGanttDate::SetFlags(bool noUndo, bool wizard) {
  m_noUndo = noUndo;
  m_wizard = wizard;
}

void CGanttDate::SetChart(DGGantt* chart) {
  m_chart = chart;
  m_state = GanttDatePage::Load(chart);
  // The wizard can hand over a chart more than once, so entries from the previous one must go.
  m_durationFormat->Clear();
  for (const std::wstring& code : m_state.durationFormats)
    m_durationFormat->Append(DataFormat::NumberToString(kDurationSample, code, Data_Value_Type::Duration));
  m_currency->Clear();
  for (const std::wstring& entry : m_state.currencies) m_currency->Append(entry);
  FillMinorUnits();
  FillCurrencyFormats();
  ShowState();
}

// Offers the units that follow the major one, so position p stands for unit majorIndex + 1 + p:
// with major unit 0 the first entry is unit 1. Without a major unit the list stays empty.
void CGanttDate::FillMinorUnits() {
  m_minor->Clear();
  if (m_state.majorIndex < 0) return;
  for (int unit = m_state.majorIndex + 1; unit <= GanttDatePage::kLastUnit; ++unit)
    m_minor->Append(LoadResString(TextIds::Gantt::kFirstUnitName + static_cast<unsigned>(unit)));
}

void CGanttDate::FillCurrencyFormats() {
  m_currencyFormat->Clear();
  for (const std::wstring& code : m_state.currencyFormats)
    m_currencyFormat->Append(DataFormat::NumberToString(kCurrencySample, code, Data_Value_Type::Currency));
}

void CGanttDate::ShowState() {
  for (int i = 0; i < 7; ++i) m_days[i]->SetValue(m_state.workDays[static_cast<size_t>(i)]);
  Select(*m_major, m_state.majorIndex);
  Select(*m_minor, m_state.minorIndex);
  // Without a chart the date pickers keep the dates they have.
  if (m_chart) {
    m_start->SetValue(DayNumber::DateOf(m_state.startDate));
    m_finish->SetValue(DayNumber::DateOf(m_state.finishDate));
  }
  m_startTime->SetValue(TimeOfDay(m_state.startMinutes));
  m_finishTime->SetValue(TimeOfDay(m_state.finishMinutes));
  Select(*m_dateFormat, m_state.dateIndex);
  Select(*m_percentFormat, m_state.percentIndex);
  Select(*m_durationFormat, m_state.durationIndex);
  Select(*m_currency, m_state.currencyIndex);
  Select(*m_currencyFormat, m_state.currencyFormatIndex);
}

// List choices are stored as positions, with -1 where nothing is selected. Everything is read at
// once, so a handler that shows the state again does not lose edits made in other controls.
void CGanttDate::ReadControls() {
  for (int i = 0; i < 7; ++i) m_state.workDays[static_cast<size_t>(i)] = m_days[i]->GetValue();
  m_state.majorIndex = m_major->GetSelection();
  m_state.minorIndex = m_minor->GetSelection();
  m_state.startDate = DayNumber::DaysOf(m_start->GetValue());
  m_state.finishDate = DayNumber::DaysOf(m_finish->GetValue());
  m_state.startMinutes = MinutesOf(*m_startTime);
  m_state.finishMinutes = MinutesOf(*m_finishTime);
  m_state.dateIndex = m_dateFormat->GetSelection();
  m_state.percentIndex = m_percentFormat->GetSelection();
  m_state.durationIndex = m_durationFormat->GetSelection();
  m_state.currencyIndex = m_currency->GetSelection();
  m_state.currencyFormatIndex = m_currencyFormat->GetSelection();
}

void CGanttDate::OnMajorUnit(wxCommandEvent&) {
  // The minor list still offers the units below the major unit before.
  const int before = m_state.majorIndex;
  ReadControls();
  if (m_state.majorIndex < 0) return;
  const int major = m_state.majorIndex;
  // ChangeMajorUnit needs the old major unit to make sense of the minor position. With old major
  // 1, position 0 means unit 2; under a new major 0 that same unit sits at position 1.
  m_state.majorIndex = before;
  GanttDatePage::ChangeMajorUnit(m_state, major);
  // The list must be refilled before ShowState selects in it, since the new minor index counts in
  // the new list.
  FillMinorUnits();
  ShowState();
}

void CGanttDate::OnCurrencySymbol(wxCommandEvent&) {
  ReadControls();
  // The chart's own currency format goes along, or an empty one without a chart.
  GanttDatePage::ChangeCurrency(m_state, m_state.currencyIndex, m_chart ? m_chart->CurrencyFormat : std::string());
  FillCurrencyFormats();
  ShowState();
}

// Needs a chart, since it is dereferenced here; both callers return early without one.
std::optional<GanttSettings> CGanttDate::ReadChoice() {
  ReadControls();
  std::optional<GanttSettings> choice = GanttDatePage::Read(m_state, *m_chart);
  if (!choice)
    wxMessageDialog(this, LoadResString(TextIds::Gantt::kNoWorkingDay), wxGetTopLevelParent(this)->GetLabel(), wxOK)
        .ShowModal();
  return choice;
}

// True lets the sheet close, which also holds when there is no chart to change.
bool CGanttDate::ApplyOK() {
  if (!m_chart) return true;
  const std::optional<GanttSettings> choice = ReadChoice();
  if (!choice) return false;
  GanttSettingsEdit::Apply(*m_chart, *choice, m_noUndo);
  return true;
}

bool CGanttDate::ApplyWizardFinish() {
  if (!m_chart) return true;
  const std::optional<GanttSettings> choice = ReadChoice();
  if (!choice) return false;
  GanttSettingsEdit::ApplyToNewChart(*m_chart, *choice);
  DGPage* page = m_chart->GetPage();
  // Comes after the settings are applied, so the index takes the chart as they left it. A chart
  // without a page or active layer is not indexed, and the finish still succeeds.
  if (m_wizard && page && page->GetActiveLayer()) page->GetActiveLayer()->PlaceShapeIntoBSP(m_chart);
  return true;
}
