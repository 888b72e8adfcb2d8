#pragma once
// Shape data keeps dates as days since 1899-12-30 00:00; the toolkit's
// dates count Julian days.
#include <wx/datetime.h>

namespace DayNumber {

// Day 0 of the fields' dates as a Julian day number.
constexpr double kJulianDayOfDayZero = 2415018.5;

inline wxDateTime DateOf(double days) { return wxDateTime(days + kJulianDayOfDayZero); }
inline double DaysOf(const wxDateTime& date) { return date.GetJDN() - kJulianDayOfDayZero; }

}  // namespace DayNumber
