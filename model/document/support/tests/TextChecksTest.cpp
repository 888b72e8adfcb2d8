/*
 * Checks small text tests and cuts: whether a text looks numeric, splitting a unit from its
 * number, which names are valid, and how two version texts compare. Most tests run a table of
 * cases and print the text of a failing one.
 */
#include "model/document/support/TextChecks.h"

#include <gtest/gtest.h>

namespace {

// The check goes by characters, not by value: "", "-" and "1.2.3" pass, so a true result does not
// promise a number that can be parsed. Blanks may trail but not lead.
TEST(TextChecks, IsNumericAcceptsDigitsPointsAndALeadingMinus) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"12.5", true}, {L"-3", true},   {L"12  ", true}, {L"1.2.3", true}, {L"", true},      {L"   ", true},
      {L"-", true},    {L"1e5", false}, {L"+5", false},  {L" 12", false},  {L"12\t", false}, {L"--1", false},
  };
  for (const auto& [text, numeric] : cases) {
    EXPECT_EQ(IsNumeric(std::wstring(text)), numeric) << text;
    std::string narrow;
    for (const wchar_t* p = text; *p; ++p) narrow += static_cast<char>(*p);
    EXPECT_EQ(IsNumeric(narrow), numeric) << narrow;
  }
}

struct UnitCase {
  const wchar_t* text;
  const wchar_t* number;
  const wchar_t* unit;
};

TEST(TextChecks, RemoveUnitCutsTheNonDigitTail) {
  const UnitCase cases[] = {{L"12.5 cm", L"12.5", L" cm"}, {L"5.", L"5", L"."}, {L"7", L"7", L""},
                            {L"cm", L"", L"cm"},           {L"", L"", L""},     {L"1in2ft", L"1in2", L"ft"}};
  for (const auto& c : cases) {
    std::wstring text = c.text;
    // The old content shows that the cut tail is put in front: " cm" gives " cm|old".
    std::wstring unit = L"|old";
    RemoveUnit(text, &unit);
    EXPECT_EQ(text, c.number) << c.text;
    EXPECT_EQ(unit, std::wstring(c.unit) + L"|old") << c.text;
  }
  std::string narrow = "12.5 cm";
  std::string narrowUnit;
  RemoveUnit(narrow, &narrowUnit);
  EXPECT_EQ(narrow, "12.5");
  EXPECT_EQ(narrowUnit, " cm");
  std::wstring withoutUnit = L"3 mm";
  RemoveUnit(withoutUnit, nullptr);
  EXPECT_EQ(withoutUnit, L"3");
}

TEST(TextChecks, ValidNamesAvoidFourteenCharacters) {
  EXPECT_TRUE(IsValidName(L"Page-1"));
  EXPECT_TRUE(IsValidName(L"a:b"));
  EXPECT_TRUE(IsValidName(L"C\\x_\u9875"));
  EXPECT_FALSE(IsValidName(L""));
  for (wchar_t bad : std::wstring(L" .,'\"*()[]{}?/"))
    EXPECT_FALSE(IsValidName(std::wstring(L"a") + bad)) << static_cast<char>(bad);
}

struct VersionCase {
  const wchar_t* first;
  const wchar_t* second;
  int result;
};

// Numbers compare by value, so 7.10 is later than 7.9. A missing or unreadable number counts as 0,
// a third is ignored, and empty pieces are skipped: "7..9" equals "7.9".
TEST(TextChecks, CompareVersionReadsTheFirstTwoNumbers) {
  const VersionCase cases[] = {
      {L"7.9", L"7.9", 0},  {L"7.9", L"7.10", -1},
      {L"8", L"7.9", 1},    {L"7.9.5", L"7.9", 0},
      {L"7..9", L"7.9", 0}, {L"", L"0.0", 0},
      {L"x.y", L"0", 0},    {L" 7.-1", L"7.0", -1},
      {L".5", L"5", 0},     {L"99999999999999999999.1", L"1.1", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareVersion(c.first, c.second), c.result) << c.first << " " << c.second;
}

}  // namespace
