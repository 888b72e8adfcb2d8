/*
 * Checks DATECMD, which takes a date as a day number, a code naming the operation and, for some
 * codes, a third argument. Cmd builds the formula, expects it to succeed and returns its number,
 * so calls that must fail go through CheckNumbers instead. Expected dates are built with
 * OleDateTime.
 */
#include "model/formula/engine/functions/tests/FunctionTestPage.h"

#include "model/document/format/OleDateTime.h"

namespace {

class DateFunctionsTest : public FunctionTest {
 protected:
  static double Date(int y, int m, int d) { return OleDateTime(y, m, d, 0, 0, 0).Value(); }
  // DATECMD on a date with a code and, when given, a third argument.
  double Cmd(double date, const std::string& code, const std::string& third = "") {
    // The third argument is inserted without quotes and so arrives as a number. std::to_string
    // writes six decimals, enough to carry the time of day.
    const std::string formula =
        "DATECMD(" + std::to_string(date) + ",\"" + code + "\"" + (third.empty() ? "" : "," + third) + ")";
    const Evaluation result = Run(formula);
    EXPECT_EQ(result.code, 1) << formula;
    return result.value.x;
  }
};

TEST_F(DateFunctionsTest, PartsOfADate) {
  // The fraction .75 is 18:00. It must not shift day, month or year, and DD cuts it off.
  const OleDateTime evening(45000.75);
  EXPECT_EQ(Cmd(45000.75, "GD"), evening.Day());
  EXPECT_EQ(Cmd(45000.75, "GM"), evening.Month());
  EXPECT_EQ(Cmd(45000.75, "GY"), evening.Year());
  EXPECT_EQ(Cmd(45000.75, "DD"), 45000);
  EXPECT_EQ(Cmd(Date(2024, 3, 15), "GW"), 6);  // a Friday
  EXPECT_EQ(Cmd(Date(2024, 3, 15), "FW"), 6);  // 1 March 2024 was a Friday
  // 31 days of January, 29 of February in a leap year, and 15 make 75.
  EXPECT_EQ(Cmd(Date(2024, 3, 15), "GI"), 75);
  EXPECT_EQ(Cmd(Date(2024, 2, 10), "MD"), 29);
  EXPECT_EQ(Cmd(Date(2024, 7, 1), "YD"), 366);
  EXPECT_EQ(Cmd(Date(2023, 7, 1), "YD"), 365);
  EXPECT_EQ(Cmd(1e7, "GI"), -1);  // beyond the calendar
}

TEST_F(DateFunctionsTest, Differences) {
  const double d = Date(2024, 1, 31);
  // Differences count the starting unit as well: the same day gives 1, 14 days later is week 3,
  // and 31 January to 1 February touches two months.
  EXPECT_EQ(Cmd(d, "DD", std::to_string(d)), 1);
  EXPECT_EQ(Cmd(d, "DW", std::to_string(d + 14)), 3);
  EXPECT_EQ(Cmd(d, "DM", std::to_string(Date(2024, 2, 1))), 2);
  EXPECT_EQ(Cmd(d, "DQ", std::to_string(Date(2024, 7, 1))), 3);
  EXPECT_EQ(Cmd(Date(2024, 1, 1), "DY", std::to_string(Date(2025, 12, 31))), 2);
  // 2.999999 days fall less than a tenth of a second short of 3, so they round to 3, and the
  // starting day makes 4.
  EXPECT_EQ(Cmd(d, "DD", std::to_string(d + 2.999999)), 4);  // rounded to the second first
}

TEST_F(DateFunctionsTest, StepsForwardAndBack) {
  EXPECT_EQ(Cmd(Date(2024, 12, 10), "NM"), Date(2025, 1, 1));
  // 14 months after March 2024 is May 2025; month steps land on the first day of the month.
  EXPECT_EQ(Cmd(Date(2024, 3, 10), "NM", "14"), Date(2025, 5, 1));
  EXPECT_EQ(Cmd(Date(2024, 3, 10), "NM", "-3"), Date(2023, 12, 1));
  EXPECT_EQ(Cmd(Date(2024, 3, 10), "NQ"), Date(2024, 4, 1));
  EXPECT_EQ(Cmd(Date(2024, 12, 10), "NQ"), Date(2025, 1, 1));
  EXPECT_EQ(Cmd(Date(2024, 7, 10), "NY"), Date(2025, 7, 1));
  // NY keeps the month, NYF goes to 1 January.
  EXPECT_EQ(Cmd(Date(2024, 7, 10), "NYF"), Date(2025, 1, 1));
  // A step of 0 returns the date untouched, with its day and time.
  EXPECT_EQ(Cmd(Date(2024, 7, 10) + 0.5, "NM", "0"), Date(2024, 7, 10) + 0.5);
  // Fractions of a step are cut, so 3.9 moves three days.
  EXPECT_EQ(Cmd(Date(2024, 7, 10), "ND", "3.9"), Date(2024, 7, 13));
  EXPECT_EQ(Cmd(Date(2024, 3, 13) + 0.25, "NW"), Date(2024, 3, 17) + 0.25);  // the next Sunday
  EXPECT_EQ(Cmd(Date(2024, 3, 13), "PW"), Date(2024, 3, 3));
  EXPECT_EQ(Cmd(Date(2024, 1, 13), "PM"), Date(2023, 12, 1));
  EXPECT_EQ(Cmd(Date(2024, 1, 13), "PY"), Date(2023, 1, 1));
  EXPECT_GT(Cmd(0, "TD"), Date(2020, 1, 1));
}

TEST_F(DateFunctionsTest, WrongFormsAndTheCalendarsLimits) {
  // One step from these dates would leave the years 100 to 9999 that an OLE date can hold.
  const std::string last = std::to_string(Date(9999, 12, 5));
  const std::string first = std::to_string(Date(100, 1, 5));
  CheckNumbers({
      {"DATECMD(1,\"D\")", 7, 0},
      {"DATECMD(\"1\",\"DD\")", 7, 0},
      {"DATECMD(1)", 7, 0},
      {"DATECMD(1,\"ZZ\")", 7, 0},
      {"DATECMD(1,\"DM\")", 7, 0},
      {"DATECMD(1,\"DQ\")", 7, 0},
      {"DATECMD(1,\"DY\")", 7, 0},
      {("DATECMD(" + last + ",\"NM\")").c_str(), 7, 0},
      {("DATECMD(" + last + ",\"NY\",1e300)").c_str(), 7, 0},
      {("DATECMD(" + first + ",\"PM\")").c_str(), 7, 0},
      {"DATECMD(1e300,\"GD\")", 7, 0},
      {"DATECMD(1,\"DD\",1e400)", 11, 0},
  });
}

}  // namespace
