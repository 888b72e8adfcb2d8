// DATECMD: calendar arithmetic on automation dates (days since 1899-12-30,
// the fraction being the time of day) for timelines and calendars. A date
// whose calendar fields are needed must lie in the years 100 to 9999, and so
// must every date the command builds; otherwise the code is 7.
#include <cmath>
#include <optional>
#include <string>

#include "model/document/format/OleDateTime.h"
#include "model/formula/engine/functions/FormulaFunctions.h"

namespace {

constexpr double kHalfSecond = 0.5 / 86400;

// The whole days of a span, rounded to the nearest second first.
double DayCount(double span) { return std::trunc(span + (span >= 0 ? kHalfSecond : -kHalfSecond)); }

// Midnight of the first day of a month counted from year 0 (month 0 is
// January of year 0); nothing outside the calendar.
std::optional<double> FirstOfMonth(long long months) {
  const long long year = months >= 0 ? months / 12 : (months - 11) / 12;
  const int month = static_cast<int>(months - year * 12) + 1;
  if (year < 100 || year > 9999) return std::nullopt;
  const OleDateTime first(static_cast<int>(year), month, 1, 0, 0, 0);
  if (!first.IsValid()) return std::nullopt;
  return first.Value();
}

long long MonthsOf(const OleDateTime& date) { return date.Year() * 12LL + date.Month() - 1; }

struct DateCommand {
  double date;
  std::string code;  // two characters, three for NYF
  std::optional<double> third;
  OleDateTime fields;

  long long Step() const { return third ? IntegerPart(*third) : 1; }
};

FormulaResult Built(FunctionCall& call, std::optional<double> date) { return date ? call.Done(*date) : FR_WrongForm; }

// The differences: DD, DW, DM, DQ and DY.
FormulaResult Difference(FunctionCall& call, const DateCommand& c) {
  if (c.code == "DD") return call.Done(c.third ? DayCount(*c.third - c.date) + 1 : DayCount(c.date));
  if (c.code == "DW") return call.Done(c.third ? DayCount(*c.third - c.date) / 7 + 1 : DayCount(c.date) / 7);
  if (!c.third) return FR_WrongForm;
  const OleDateTime second(*c.third);
  if (!c.fields.IsValid() || !second.IsValid()) return FR_WrongForm;
  const long long months = MonthsOf(second) - MonthsOf(c.fields) + 1;
  if (c.code == "DM") return call.Done(static_cast<double>(months));
  if (c.code == "DQ") return call.Done(static_cast<double>(months / 3 + 1));
  return call.Done(second.Year() - c.fields.Year() + 1);  // DY
}

// The parts of the date: GD, GM, GY, GW, GI, FW, MD and YD.
FormulaResult Part(FunctionCall& call, const DateCommand& c) {
  const OleDateTime& d = c.fields;
  if (c.code == "GI") {
    if (!d.IsValid()) return call.Done(-1);
    const OleDateTime day(d.Year(), d.Month(), d.Day(), 0, 0, 0);
    return call.Done(day.Value() - OleDateTime(d.Year(), 1, 1, 0, 0, 0).Value() + 1);
  }
  if (!d.IsValid()) return FR_WrongForm;
  if (c.code == "GD") return call.Done(d.Day());
  if (c.code == "GM") return call.Done(d.Month());
  if (c.code == "GY") return call.Done(d.Year());
  if (c.code == "GW") return call.Done(d.DayOfWeek());
  if (c.code == "FW") return call.Done(OleDateTime(d.Year(), d.Month(), 1, 0, 0, 0).DayOfWeek());
  if (c.code == "MD") return call.Done(OleDateTime::DaysInMonth(d.Year(), d.Month()));
  return call.Done(OleDateTime::IsLeapYear(d.Year()) ? 366 : 365);  // YD
}

// The steps forward: ND, NW, NM, NQ, NY and NYF; a step of 0 keeps the date.
FormulaResult Next(FunctionCall& call, const DateCommand& c) {
  const long long k = c.Step();
  if (k == 0) return call.Done(c.date);
  if (c.code == "ND") return call.Done(c.date + static_cast<double>(k));
  const OleDateTime& d = c.fields;
  if (!d.IsValid()) return FR_WrongForm;
  if (c.code == "NW") return call.Done(c.date - d.DayOfWeek() + 1 + 7.0 * static_cast<double>(k));
  if (c.code == "NM") return Built(call, FirstOfMonth(MonthsOf(d) + k));
  if (c.code == "NQ") return Built(call, FirstOfMonth(d.Year() * 12LL + 3 * ((d.Month() - 1) / 3) + 3 * k));
  if (c.code == "NY" && c.code.size() == 2) return Built(call, FirstOfMonth(MonthsOf(d) + 12 * k));
  return Built(call, FirstOfMonth((d.Year() + k) * 12));  // NYF
}

// The steps back: PM, PY and PW.
FormulaResult Previous(FunctionCall& call, const DateCommand& c) {
  const OleDateTime& d = c.fields;
  if (!d.IsValid()) return FR_WrongForm;
  if (c.code == "PM") return Built(call, FirstOfMonth(MonthsOf(d) - 1));
  if (c.code == "PY") return Built(call, FirstOfMonth(MonthsOf(d) - 12));
  return call.Done(c.date - d.DayOfWeek() - 6);  // PW
}

bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* candidate : codes)
    if (code == candidate) return true;
  return false;
}

FormulaResult DateCmd(FunctionCall& call) {
  if (call.Count() < 2 || !call.IsNumber(0) || !call.IsText(1) || call.Text(1).size() < 2) return FR_WrongForm;
  DateCommand c{call.args[0].x, call.Text(1).substr(0, 2), std::nullopt, OleDateTime(call.args[0].x)};
  if (call.Count() > 2) c.third = call.Number(2);
  if (!std::isfinite(c.date) || (c.third && !std::isfinite(*c.third))) return FR_WrongForm;
  if (c.code == "NY" && call.Text(1).size() > 2 && call.Text(1)[2] == 'F') c.code = "NYF";
  if (IsOneOf(c.code, {"DD", "DW", "DM", "DQ", "DY"})) return Difference(call, c);
  if (IsOneOf(c.code, {"GD", "GM", "GY", "GW", "GI", "FW", "MD", "YD"})) return Part(call, c);
  if (IsOneOf(c.code, {"ND", "NW", "NM", "NQ", "NY", "NYF"})) return Next(call, c);
  if (IsOneOf(c.code, {"PM", "PY", "PW"})) return Previous(call, c);
  if (c.code == "TD") return call.Done(OleDateTime::CurrentLocalTime().Value());
  return FR_WrongForm;
}

constexpr FunctionEntry kDateFunctions[] = {{"DATECMD", DateCmd}};

}  // namespace

std::span<const FunctionEntry> DateFunctions() { return kDateFunctions; }
