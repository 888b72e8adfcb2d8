/*
 * Translates between a chart's settings and the list positions that a page of controls can show.
 * Load fills a State from the chart, ChangeMajorUnit and ChangeCurrency keep dependent choices in
 * step while the user edits, and Read turns the State into GanttSettings. The chart is only read
 * here. A format position of -1 means none chosen, and Read then takes the chart's own code, so a
 * code the lists lack survives the round trip.
 */
#include "app/view/gantt/GanttDatePage.h"

#include <algorithm>
#include <cmath>

#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/FormatEntryLists.h"
#include "model/gantt/DGGantt.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

namespace GanttDatePage {

namespace {

// The currency code chosen for a new symbol when the chart's own code is
// not among those offered.
constexpr int kFirstCurrencyFormat = 1;

using Section = DataFormat::Read_Local_Type;

// A blank and the word in double quotes, as a duration code writes a unit.
std::wstring QuotedWord(const std::vector<std::wstring>& words, size_t index) {
  // A missing word gives empty quotes instead of reading past the end of the list.
  return L" \"" + (index < words.size() ? words[index] : std::wstring()) + L"\"";
}

template <typename List>
bool HoldsIndex(const List& list, int index) {
  // The sign is tested before the cast, as -1 stands for none chosen and would turn into a huge
  // unsigned value.
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

const std::array<DateCode, 9> kDateCodes = {{
    {"yyyy/M/d", L"2012/9/25"},
    {"yyyy-MM-dd", L"2012-09-25"},
    {"yy-M-d", L"12-9-25"},
    {"M/d/yyyy", L"9/25/2012"},
    {"M/d/yy", L"9/25/12"},
    {"d/M/yyyy", L"25/9/2012"},
    {"d/M/yy", L"25/9/12"},
    {"d.M.yyyy", L"25.9.2012"},
    {"MMM.d,yy", L"Sep.25,12"},
}};

const std::array<const char*, 4> kPercentCodes = {"0%", "0.0%", "0.00%", "0.000%"};

int PositionOf(const std::vector<std::wstring>& list, const std::wstring& code) {
  const auto found = std::find(list.begin(), list.end(), code);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// With five entries, positions 1 to 3 give their text, while 0, 4 and anything outside give an
// empty one. Adding 1 to the index, rather than taking 1 from the size, keeps the test right for
// an empty list too.
std::wstring CurrencyEntryAt(const std::vector<std::wstring>& currencies, int index) {
  const bool inner = index > 0 && static_cast<size_t>(index) + 1 < currencies.size();
  return inner ? currencies[static_cast<size_t>(index)] : std::wstring();
}

std::vector<std::wstring> CurrencyFormatsFor(const std::wstring& entry) {
  std::vector<std::wstring> formats;
  // The order of these pairs decides the positions in the offered list, and so which code
  // kFirstCurrencyFormat picks.
  for (const auto& [thousands, decimals] : {std::pair{true, 2}, {false, 2}, {true, 1}, {false, 1}}) {
    std::vector<std::wstring> some;
    DataFormat::GeneralFormats(some, Data_Value_Type::Currency, thousands, decimals, entry);
    formats.insert(formats.end(), some.begin(), some.end());
  }
  return formats;
}

// The order of the words matters: week, day, hour. Given w, d and h, the second code reads [w] "w"
// [d] "d".
std::vector<std::wstring> DurationFormatsOf(const std::vector<std::wstring>& words) {
  const std::wstring week = QuotedWord(words, 0), day = QuotedWord(words, 1), hour = QuotedWord(words, 2);
  return {L"[ww]" + week, L"[w]" + week + L" [d]" + day, L"[dd]" + day, L"[d]" + day + L" [h]" + hour, L"[h]" + hour,
          L"[hh]" + hour};
}

State Load(const DGGantt* chart) {
  State state;
  if (!chart) return state;
  // A major unit outside the list leaves both positions at -1, and Read then falls back on the
  // chart's units.
  if (chart->MajorUnit >= 0 && chart->MajorUnit < kMajorUnits) {
    state.majorIndex = chart->MajorUnit;
    // The minor list starts right below the major unit, so its positions are relative: major 1 and
    // minor 3 give 3 - 1 - 1 = 1. A minor unit that is not finer comes out negative and counts as
    // none chosen.
    const int minor = chart->MinorUnit - chart->MajorUnit - 1;
    state.minorIndex = minor >= 0 && chart->MinorUnit <= kLastUnit ? minor : -1;
  }
  state.startDate = chart->StartDate;
  state.finishDate = chart->FinishDate;
  state.startMinutes = chart->StartTime;
  state.finishMinutes = chart->FinishTime;
  state.workDays = chart->WorkDays;
  // The second condition ends the search at the first match; without a match the position stays
  // -1.
  for (size_t i = 0; i < kDateCodes.size() && state.dateIndex < 0; ++i)
    if (chart->DateFormat == kDateCodes[i].code) state.dateIndex = static_cast<int>(i);
  for (size_t i = 0; i < kPercentCodes.size() && state.percentIndex < 0; ++i)
    if (chart->PercentFormat == kPercentCodes[i]) state.percentIndex = static_cast<int>(i);

  const std::wstring& language = DataFormat::s_wsDefaultLang;
  DataFormat::LoadLocalFormats(language, state.currencies, Section::Currency);
  int groupSize = 0, decimals = 0;
  std::wstring quoted;
  DataFormat::GetFormatInfo(UTF8ToWCS(chart->CurrencyFormat), groupSize, decimals, quoted);
  // The currencies must be loaded by now, since ChangeCurrency makes the offered codes from the
  // entry at this position.
  ChangeCurrency(state, FindCurrencySymbolIndex(state.currencies, quoted), chart->CurrencyFormat);

  std::vector<std::wstring> words;
  DataFormat::LoadLocalFormats(language, words, Section::DurationUnits);
  state.durationFormats = DurationFormatsOf(words);
  state.durationIndex = PositionOf(state.durationFormats, UTF8ToWCS(chart->DurationFormat));
  // A chart whose code the lists do not offer keeps it until the user
  // chooses another: OK without a choice must not change the chart.
  if (PositionOf(state.currencyFormats, UTF8ToWCS(chart->CurrencyFormat)) < 0) state.currencyFormatIndex = -1;
  return state;
}

void ChangeMajorUnit(State& state, int majorIndex) {
  if (majorIndex < 0 || majorIndex >= kMajorUnits) return;
  // The relative position is turned into a unit and measured again from the new major unit. From
  // major 0 with minor position 2, which is unit 3, a change to major 1 gives 0 + 2 - 1 = 1, still
  // unit 3. A change to major 3 gives -1, so position 0 is taken, which is unit 4.
  const int minor =
      state.majorIndex >= 0 && state.minorIndex >= 0 ? state.majorIndex + state.minorIndex - majorIndex : -1;
  state.majorIndex = majorIndex;
  state.minorIndex = minor >= 0 ? minor : 0;
}

void ChangeCurrency(State& state, int currencyIndex, const std::string& chartCurrency) {
  state.currencyIndex = currencyIndex;
  state.currencyFormats = CurrencyFormatsFor(CurrencyEntryAt(state.currencies, currencyIndex));
  const int own = PositionOf(state.currencyFormats, UTF8ToWCS(chartCurrency));
  // Load sets this fallback back to -1 when the chart's code is not offered. Should the list be
  // too short for the position, Read finds nothing there and keeps the chart's code.
  state.currencyFormatIndex = own >= 0 ? own : kFirstCurrencyFormat;
}

std::optional<GanttSettings> Read(const State& state, const DGGantt& chart) {
  if (std::find(state.workDays.begin(), state.workDays.end(), true) == state.workDays.end()) return std::nullopt;
  GanttSettings choice;
  choice.workDays = state.workDays;
  // Only the whole days are kept: 41000.75 becomes 41000. The hours travel separately as minutes.
  choice.startDay = std::trunc(state.startDate);
  choice.finishDay = std::trunc(state.finishDate);
  choice.startMinutes = state.startMinutes;
  choice.finishMinutes = state.finishMinutes;
  // Without a chosen unit the chart's units stay; the minor unit is always
  // finer than the major one.
  const bool major = state.majorIndex >= 0 && state.majorIndex < kMajorUnits;
  choice.majorUnit = major ? state.majorIndex : chart.MajorUnit;
  // The reverse of the step in Load: major 1 with minor position 1 gives unit 1 + 1 + 1 = 3.
  choice.minorUnit = major && state.minorIndex >= 0 ? state.majorIndex + state.minorIndex + 1 : chart.MinorUnit;
  // The chart's own minor unit may not suit a newly chosen major one. With major 3 and a kept
  // minor 2, the minor becomes 4; the cap keeps it within the unit list.
  if (choice.minorUnit <= choice.majorUnit || choice.minorUnit > kLastUnit)
    choice.minorUnit = std::min(choice.majorUnit + 1, kLastUnit);
  // As with the three formats below, a position outside the list leaves the chart's code in place.
  choice.dateFormat = HoldsIndex(kDateCodes, state.dateIndex) ? kDateCodes[state.dateIndex].code : chart.DateFormat;
  choice.durationFormat = HoldsIndex(state.durationFormats, state.durationIndex)
                              ? WCSToUTF8(state.durationFormats[static_cast<size_t>(state.durationIndex)])
                              : chart.DurationFormat;
  choice.currencyFormat = HoldsIndex(state.currencyFormats, state.currencyFormatIndex)
                              ? WCSToUTF8(state.currencyFormats[static_cast<size_t>(state.currencyFormatIndex)])
                              : chart.CurrencyFormat;
  choice.percentFormat =
      HoldsIndex(kPercentCodes, state.percentIndex) ? kPercentCodes[state.percentIndex] : chart.PercentFormat;
  return choice;
}

}  // namespace GanttDatePage
