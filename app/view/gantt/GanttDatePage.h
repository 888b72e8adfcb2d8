#pragma once
// What the date and format page of a Gantt chart shows and chooses, kept
// apart from its controls: the time-scale units, the date range, the
// working hours and days, and the date, percent, duration and currency
// formats offered and chosen. The page moves these values into its
// controls and back; reading them into the chart's terms needs no window
// (GanttSettingsEdit applies them).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/gantt/GanttSettingsEdit.h"

class DGGantt;

namespace GanttDatePage {

// A date format the page offers, with the sample date it shows for it.
struct DateCode {
  const char* code;
  const wchar_t* sample;
};
extern const std::array<DateCode, 9> kDateCodes;
// The percent formats, shown as their codes.
extern const std::array<const char*, 4> kPercentCodes;
// The units the major-unit list offers (year to day); the minor list
// offers those finer than the major unit, down to hour.
constexpr int kMajorUnits = 5;
constexpr int kLastUnit = 5;

struct State {
  // Sunday first.
  std::array<bool, 7> workDays = {false, true, true, true, true, true, false};
  // Positions in the unit lists; -1 for none chosen.
  int majorIndex = -1;
  int minorIndex = -1;
  // OLE dates.
  double startDate = 0;
  double finishDate = 0;
  // Minutes after midnight of the working day's ends.
  int startMinutes = 480;
  int finishMinutes = 960;
  // Positions in the format lists; -1 for none chosen.
  int dateIndex = -1;
  int percentIndex = -1;
  int durationIndex = -1;
  int currencyIndex = -1;
  int currencyFormatIndex = -1;
  // The localised currency entries ("USD[$][US Dollar](US)", the last one
  // standing for no currency), the currency codes offered for the chosen
  // symbol and the six duration codes.
  std::vector<std::wstring> currencies;
  std::vector<std::wstring> currencyFormats;
  std::vector<std::wstring> durationFormats;
};

// The page's values for the chart: its units, dates, hours, working days
// and the positions of its formats in the lists offered (none chosen for
// a code no list offers, which the chart then keeps). Without a chart the
// defaults alone.
State Load(const DGGantt* chart);

// The entry the currency codes are made from: the one at the position,
// none for the first and the last entry and for a position outside the
// list.
std::wstring CurrencyEntryAt(const std::vector<std::wstring>& currencies, int index);
// The currency codes offered for an entry (none: plain amounts): with and
// without thousands separators, with two and with one decimal.
std::vector<std::wstring> CurrencyFormatsFor(const std::wstring& entry);
// The six duration codes over the localised words for week, day and hour.
std::vector<std::wstring> DurationFormatsOf(const std::vector<std::wstring>& words);
// The position of the code in the list; -1 when absent.
int PositionOf(const std::vector<std::wstring>& list, const std::wstring& code);

// A new major unit: the minor unit stays while it is still finer, else
// the unit right below the major one is chosen. A negative index changes
// nothing.
void ChangeMajorUnit(State& state, int majorIndex);
// A new currency: the codes offered are made for its symbol and the
// chart's currency code chosen among them (the second one when absent).
void ChangeCurrency(State& state, int currencyIndex, const std::string& chartCurrency);

// The page read back in the chart's terms. None when no weekday is a
// working day: a chart needs one, or no task could be placed, and the
// page refuses such a setting.
std::optional<GanttSettings> Read(const State& state, const DGGantt& chart);

}  // namespace GanttDatePage
