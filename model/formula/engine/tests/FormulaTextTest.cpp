/*
 * Pins down the formula text helpers through small literal cases: substring replacement, list
 * splitting and lookup, number formatting and character filtering. Several tests loop over tables
 * of inputs and expected results, so a new edge case is usually one more table entry. The
 * replacement helpers edit the string passed in, which is why refusals are checked by looking at
 * the text afterwards as well as at the result. The last test differs from the rest: it sets
 * switches whose state outlives a call, and puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/formula/engine/FormulaText.h"
#include "model/formula/engine/ProcessSwitches.h"

namespace {

TEST(FormulaTextTest, RepSubstrReplacesEveryOccurrenceOnce) {
  std::string text = "Width+Width";
  EXPECT_TRUE(RepSubstr(text, "Width", "Height"));
  EXPECT_EQ(text, "Height+Height");

  // The search goes on behind the replaced part: the first "aa" becomes "b", and the single "a"
  // left over no longer matches.
  std::string overlapping = "aaa";
  EXPECT_TRUE(RepSubstr(overlapping, "aa", "b"));
  EXPECT_EQ(overlapping, "ba");

  // The replacement contains the searched text. Inserted text must not be searched again, or the
  // string would keep growing.
  std::string growing = "a+a";
  EXPECT_TRUE(RepSubstr(growing, "a", "aa"));
  EXPECT_EQ(growing, "aa+aa");
}

TEST(FormulaTextTest, RepSubstrRefusesMissingTexts) {
  // An empty replacement is refused like a null one, so this call cannot be used to delete text;
  // RemoveSubstr does that.
  for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{
           {"Width", ""}, {"", "x"}, {nullptr, "x"}, {"Width", nullptr}, {"Angle", "x"}}) {
    std::string text = "Width+Width";
    EXPECT_FALSE(RepSubstr(text, from, to));
    EXPECT_EQ(text, "Width+Width");
  }
}

TEST(FormulaTextTest, RepSubstrFromReplacesTheFirstOccurrenceFromStart) {
  std::string text = "A1+A1+A1";
  // Start 1 passes over the match at index 0, so the one at index 3 is replaced and the one at
  // index 6 stays.
  RepSubstrFrom(text, "A1", "B2", 1);
  EXPECT_EQ(text, "A1+B2+A1");
  RepSubstrFrom(text, "A1", "", 0);
  EXPECT_EQ(text, "A1+B2+A1");
  RepSubstrFrom(text, "A1", "C", 99);
  EXPECT_EQ(text, "A1+B2+A1");

  std::wstring wide = L"x.y.x";
  EXPECT_TRUE(RepSubstrW(wide, L"x", L"zz", 1));
  EXPECT_EQ(wide, L"x.y.zz");
  EXPECT_FALSE(RepSubstrW(wide, L"q", L"r", 0));
  EXPECT_FALSE(RepSubstrW(wide, L"x", L"r", 50));
}

TEST(FormulaTextTest, RemoveSubstrAndGuardForm) {
  std::string text = "parent.Width+parent.Height";
  RemoveSubstr(text, "parent.");
  EXPECT_EQ(text, "Width+Height");

  // Only a text with a leading "=" is wrapped, and the "=" itself is dropped. A lone "=" therefore
  // gives an empty GUARD().
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"=Width*2", "GUARD(Width*2)"}, {"Width*2", "Width*2"}, {"", ""}, {"=", "GUARD()"}};
  for (const auto& [formula, expected] : cases) {
    std::string converted = formula;
    ToGuardFormula(converted);
    EXPECT_EQ(converted, expected) << formula;
  }
}

TEST(FormulaTextTest, SplitStringFollowsTheSeparators) {
  // One leading separator is skipped and a trailing one adds no item, while an inner empty item is
  // kept. For ";;" the first is skipped and the second closes one empty item.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {{"a;b;c", {"a", "b", "c"}},
                                                                               {";a;b", {"a", "b"}},
                                                                               {"a;;b", {"a", "", "b"}},
                                                                               {"a;b;", {"a", "b"}},
                                                                               {";", {}},
                                                                               {"", {}},
                                                                               {";;", {""}}};
  for (const auto& [text, expected] : cases) {
    // The entry already in the list shows that SplitString appends and does not clear its output.
    std::vector<std::string> out = {"kept"};
    SplitString(text, out);
    std::vector<std::string> appended = {"kept"};
    appended.insert(appended.end(), expected.begin(), expected.end());
    EXPECT_EQ(out, appended) << text;
  }
  std::vector<std::wstring> wide;
  SplitStringW(L";x;\u00E9;", wide);
  EXPECT_EQ(wide, (std::vector<std::wstring>{L"x", L"\u00E9"}));
}

TEST(FormulaTextTest, IndexAndLookUp) {
  // Positions count from 1. Both 0 and a position past the end give the last item.
  EXPECT_EQ(_FIndex(2, std::string("a;b;c")), "b");
  EXPECT_EQ(_FIndex(0, std::string("a;b;c")), "c");
  EXPECT_EQ(_FIndex(9, std::string("a;b;c")), "c");
  EXPECT_EQ(_FIndex(1, std::string("")), "");
  EXPECT_EQ(_FIndex(1, std::wstring(L";x;y")), L"x");

  // The result is a position counted from 1, or -1 for no match. Case matters and whole items are
  // compared, so "a" is not found inside "ab".
  EXPECT_EQ(_FLookUp(std::string("a;b;c"), std::string("b")), 2);
  EXPECT_EQ(_FLookUp(std::string("a;b;c"), std::string("B")), -1);
  EXPECT_EQ(_FLookUp(std::string(";a"), std::string("a")), 1);
  EXPECT_EQ(_FLookUp(std::string("ab;a"), std::string("a")), 2);
  EXPECT_EQ(_FLookUp(std::wstring(L"x;y"), std::wstring(L"y")), 2);
}

TEST(FormulaTextTest, FormatFollowsThePattern) {
  struct PatternCase {
    const char* pattern;
    double value;
    const char* unit;
    const char* text;
  };
  // The zeros directly after the point set the decimals, up to six: seven zeros still give
  // 1.500000, and "0.#0" gives none. "#,##0" rounds 1234.56 to 1235 without grouping, and a "u" or
  // "U" adds the unit after a space.
  const PatternCase cases[] = {{"0.00", 3.14159, "cm", "3.14"},     {"0.0 u", 2, "cm", "2.0 cm"},
                               {"#,##0", 1234.56, "", "1235"},      {"0.0000000", 1.5, "", "1.500000"},
                               {"0.00U", -0.126, "mm", "-0.13 mm"}, {"0.#0", 7.25, "", "7"},
                               {"0.00", 1e300, "", nullptr}};
  for (const PatternCase& c : cases) {
    const std::string text = _FFormat(c.pattern, c.value, c.unit);
    if (c.text)
      EXPECT_EQ(text, c.text) << c.pattern;
    else
      EXPECT_EQ(text.size(), 304u) << c.pattern;  // 301 digits, "." and 2 decimals
  }
  EXPECT_EQ(_FFormatEx("0.00", 1, "cm", "x"), "");
}

TEST(FormulaTextTest, SpansFilterCharacters) {
  // Characters are picked from the whole text, not just from its start: "12" and "34" are joined
  // across the letters.
  EXPECT_EQ(SpanInclude(L"12ab34", L"0123456789"), L"1234");
  EXPECT_EQ(SpanExclude(L"12ab34", L"0123456789"), L"ab");
  EXPECT_EQ(SpanExclude(L"12ab34", L""), L"12ab34");
  EXPECT_EQ(SpanInclude(L"12ab34", L""), L"");
  EXPECT_EQ(SpanInclude(L"", L"1"), L"");
}

TEST(FormulaTextTest, ProcessSwitches) {
  // This needs the switch to be off when the test starts, so both switches are turned off again
  // for whatever runs later in the process.
  EXPECT_TRUE(IsNotActionSelect());
  SetActionSelect(true);
  EXPECT_FALSE(IsNotActionSelect());
  SetActionSelect(false);
  EXPECT_TRUE(IsNotActionSelect());

  SetEspecialForArrow(true);
  EXPECT_TRUE(IsEspecialForArrow());
  SetEspecialForArrow(false);
  EXPECT_FALSE(IsEspecialForArrow());
}

}  // namespace
