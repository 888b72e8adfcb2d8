// The rules of the shape-data definition dialog: new rows, labels, the
// check of each value against its type, and the format codes rebuilt for
// decimals and the thousands separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/view/shapedata/ShapeDataDefinition.h"

namespace {

// The value is left unset, so what a test reads back comes from the commit it makes.
DGProperty RowOf(Data_Value_Type type, const std::wstring& format = L"") {
  DGProperty row;
  row.Label = L"Row";
  row.Type = static_cast<int>(type);
  row.Format.SetResultString(format);
  return row;
}

// Name stays empty here, so these rows take no "P" name unless a test gives them one.
DGProperty Labelled(const std::wstring& label, int id) {
  DGProperty row;
  row.Label = label;
  row.ID = id;
  return row;
}

// With no rows the numbering starts at 1 for label, ID and name alike, and the new row is a text
// with an empty value.
TEST(ShapeDataDefinitionTest, ANewRowFollowsTheNumberedLabelsAndTheLastRow) {
  const DGProperty first = ShapeDataDefinition::NewRow({}, L"Shape Data");
  EXPECT_EQ(first.Label, L"Shape Data1");
  EXPECT_EQ(first.ID, 1);
  EXPECT_EQ(first.Name, "P1");
  EXPECT_EQ(first.Type, static_cast<int>(Data_Value_Type::String));
  EXPECT_EQ(first.Format.ResultString(), L"@");
  EXPECT_EQ(ShapeDataDefinition::ValueText(first), L"");

  // The labels give 3, nothing, 7 and nothing: the digits right after the prefix count even with
  // an x behind them, while the long run does not fit an int. The new label thus takes 8. The ID
  // follows the largest ID, 6, wherever that row stands in the list, and becomes 7.
  const std::vector<DGProperty> rows = {Labelled(L"Shape Data3", 4), Labelled(L"Cost", 2), Labelled(L"Shape Data7x", 5),
                                        Labelled(L"Shape Data99999999999", 6)};
  const DGProperty next = ShapeDataDefinition::NewRow(rows, L"Shape Data");
  EXPECT_EQ(next.Label, L"Shape Data8") << "one more than the largest number; an overlong run counts as none";
  EXPECT_EQ(next.ID, 7);
  EXPECT_EQ(next.Name, "P7");
}

// The ID is one more than the largest, 3, and the name starts from it. P3 and P4 are in use, so
// the name moves on to P5 while the ID stays 3; the two numbers need not agree.
TEST(ShapeDataDefinitionTest, ANewRowNeverTakesTheNameOfAnotherRow) {
  std::vector<DGProperty> rows = {Labelled(L"A", 1), Labelled(L"B", 2)};
  rows[0].Name = "P3";
  rows[1].Name = "P4";
  const DGProperty next = ShapeDataDefinition::NewRow(rows, L"Shape Data");
  EXPECT_EQ(next.ID, 3);
  EXPECT_EQ(next.Name, "P5") << "P3 and P4 are taken";
}

// The label is cut at the character, not cleaned of it: "Cost#1" loses the 1 too, and a forbidden
// first character leaves nothing. Letters beyond ASCII, spaces and symbols such as the check mark
// stay.
TEST(ShapeDataDefinitionTest, ALabelEndsBeforeItsFirstForbiddenCharacter) {
  EXPECT_EQ(ShapeDataDefinition::CutLabel(L"Cost#1"), L"Cost");
  EXPECT_EQ(ShapeDataDefinition::CutLabel(L"Größe ✓"), L"Größe ✓");
  EXPECT_EQ(ShapeDataDefinition::CutLabel(L"=x"), L"");
}

// CommitValue works on two things at once: it corrects the text passed by reference and, unless it
// refuses, stores the value in the row.
TEST(ShapeDataDefinitionTest, EachValueTextIsCheckedAndStoredAsItsTypeWants) {
  using Refusal = ShapeDataDefinition::Refusal;
  const std::wstring nines(400, L'9');  // beyond any double
  // Numbers must start with a digit, so "-5" and ".5" are refused, while "12.5.3" is cut before
  // its second point to 12.5. An empty percentage is shown as 0.0 and stored as 0. Texts lose
  // trailing spaces but keep quotes. Of the two lists only the fixed one refuses a value outside
  // its choices.
  const struct {
    Data_Value_Type type;
    const wchar_t* format;
    const wchar_t* typed;
    Refusal refusal;
    // The text as CommitValue leaves it, or null where it is not compared.
    const wchar_t* shown;
    const wchar_t* stored;  // the value itself as the list shows it; none when refused
  } cases[] = {
      {Data_Value_Type::Number, L"", L"12abc", Refusal::kNotANumber, L"12abc", L""},
      {Data_Value_Type::Number, L"", L"-5", Refusal::kNotANumber, L"-5", L""},
      {Data_Value_Type::Currency, L"", L".5", Refusal::kNotANumber, L".5", L""},
      {Data_Value_Type::Number, L"", L"12.5.3", Refusal::kNone, L"12.5", L"12.5"},
      {Data_Value_Type::Number, L"", nines.c_str(), Refusal::kNotANumber, nullptr, L""},
      {Data_Value_Type::Scientific, L"", L"nan", Refusal::kNotANumber, L"nan", L""},
      {Data_Value_Type::Number, L"", L"1e400", Refusal::kNotANumber, L"1e400", L""},
      {Data_Value_Type::Percentage, L"", L"", Refusal::kNone, L"0.0", L"0"},
      {Data_Value_Type::Boolean, L"", L"2", Refusal::kNone, L"TRUE", L"TRUE"},
      {Data_Value_Type::Boolean, L"", L"True", Refusal::kNone, L"TRUE", L"TRUE"},
      {Data_Value_Type::Boolean, L"", L"no", Refusal::kNone, L"FALSE", L"FALSE"},
      {Data_Value_Type::Boolean, L"", L"0", Refusal::kNone, L"FALSE", L"FALSE"},
      {Data_Value_Type::Boolean, L"", L"", Refusal::kNone, L"FALSE", L"FALSE"},
      {Data_Value_Type::String, L"@", L"abc\"def  ", Refusal::kNone, L"abc\"def", L"abc\"def"},
      {Data_Value_Type::String, L"@", L"6\" pipe", Refusal::kNone, L"6\" pipe", L"6\" pipe"},
      {Data_Value_Type::Image, L"", L"\"a;b\"", Refusal::kNone, L"\"a;b\"", L"\"a;b\""},
      {Data_Value_Type::String, L"@", L"pump  ", Refusal::kNone, L"pump", L"pump"},
      {Data_Value_Type::FixedList, L"On;Off", L"Off", Refusal::kNone, L"Off", L"Off"},
      {Data_Value_Type::FixedList, L"On;Off", L"Broken", Refusal::kNotAChoice, L"Broken", L""},
      {Data_Value_Type::VariableList, L"On;Off", L"Broken", Refusal::kNone, L"Broken", L"Broken"},
  };
  for (const auto& c : cases) {
    DGProperty row = RowOf(c.type, c.format);
    std::wstring text = c.typed;
    EXPECT_EQ(ShapeDataDefinition::CommitValue(row, text), c.refusal) << c.typed;
    // Null for the 400 digits, whose text after the refusal is left open.
    if (c.shown) {
      EXPECT_EQ(text, c.shown) << c.typed;
    }
    // A refused row has no stored value to compare, so the empty string in its case is never read.
    if (c.refusal != Refusal::kNone) continue;
    EXPECT_EQ(ShapeDataDefinition::ValueText(row), c.stored) << c.typed;
  }
}

// A row the user never touched goes through the same check as a typed one, so ValueText has to
// write a text that reads back to exactly the same double. That is why 1e20 and 1e-7 are written
// out in digits, without an exponent.
TEST(ShapeDataDefinitionTest, AnUntouchedNumberPassesTheCheckUnchanged) {
  for (const double value : {1234567.125, 1e20, 1e-7, 0.1, 42.0}) {
    DGProperty row = RowOf(Data_Value_Type::Number);
    row.Value.SetResultDouble(value);
    std::wstring text = ShapeDataDefinition::ValueText(row);
    EXPECT_EQ(text.find(L'e'), std::wstring::npos) << text;
    ASSERT_EQ(ShapeDataDefinition::CommitValue(row, text), ShapeDataDefinition::Refusal::kNone) << text;
    EXPECT_EQ(row.Value.ResultDouble(), value) << text;
  }
}

// The semicolon separates the choices in the format, so the new value ends before it:
// "Broken;more" adds only Broken, at the end of the list.
TEST(ShapeDataDefinitionTest, AVariableListTakesANewValueAmongItsChoices) {
  DGProperty row = RowOf(Data_Value_Type::VariableList, L"On;Off");
  std::wstring text = L"Broken;more";
  ASSERT_EQ(ShapeDataDefinition::CommitValue(row, text), ShapeDataDefinition::Refusal::kNone);
  EXPECT_EQ(row.Format.ResultString(), L"On;Off;Broken");
}

// The value and the text both start at -3, and both must be set to 0; unlike a plain number, a
// negative one is corrected here and not refused.
TEST(ShapeDataDefinitionTest, DatesAndDurationsBelowZeroBecomeZero) {
  for (const Data_Value_Type type : {Data_Value_Type::Date, Data_Value_Type::Duration}) {
    DGProperty row = RowOf(type);
    row.Value.SetResultDouble(-3);
    std::wstring text = L"-3";
    EXPECT_EQ(ShapeDataDefinition::CommitValue(row, text), ShapeDataDefinition::Refusal::kNone);
    EXPECT_EQ(row.Value.ResultDouble(), 0);
    EXPECT_EQ(text, L"0");
  }
}

TEST(ShapeDataDefinitionTest, DecimalsAndTheThousandsSeparatorRewriteTheFormatAroundItsFirstZero) {
  // Only the zeros at the first 0 change, so the grouping before them and the quoted unit after
  // them stay. No decimals drops the point as well. A format without a 0, such as "@", cannot be
  // rewritten and gives way to the last argument.
  const struct {
    const wchar_t* format;
    int decimals;
    const wchar_t* withDecimals;
  } decimalCases[] = {
      {L"#,###0.00 \"kg\"", 3, L"#,###0.000 \"kg\""},
      {L"0.00", 0, L"0"},
      {L"0", 2, L"0.00"},
      {L"\"$\" 0.0", 1, L"\"$\" 0.0"},
      {L"@", 2, L"first"},
  };
  for (const auto& c : decimalCases)
    EXPECT_EQ(ShapeDataDefinition::WithDecimals(c.format, c.decimals, L"first"), c.withDecimals) << c.format;

  // The grouping is put before or taken from the number part, and the space between it and a
  // quoted text is lost, which WithDecimals keeps. Without a 0 the last argument is returned here
  // too.
  const struct {
    const wchar_t* format;
    bool thousands;
    const wchar_t* rewritten;
  } thousandsCases[] = {
      {L"\"$\" 0.00", true, L"\"$\"#,###0.00"},
      {L"#,###0.00 \"m\"", false, L"0.00\"m\""},
      {L"General", true, L"first"},
  };
  for (const auto& c : thousandsCases)
    EXPECT_EQ(ShapeDataDefinition::WithThousands(c.format, c.thousands, 2, L"first"), c.rewritten) << c.format;
}

// Seven names give the twelve codes with unit names, six give only the seven plain ones. The
// default is an index into the list passed in, so it has to be asked for each list anew.
TEST(ShapeDataDefinitionTest, DurationCodesNameTheUnitsWhenThereAreEnoughNames) {
  const std::vector<std::wstring> names = {L"wk", L"day", L"hr", L"min", L"sec", L"x", L"y"};
  const std::vector<ShapeDataDefinition::SampleCode> named = ShapeDataDefinition::DurationCodes(names);
  ASSERT_EQ(named.size(), 12u);
  EXPECT_EQ(named[2].code, L"[w] \"wk\" [d] \"day\"");
  EXPECT_EQ(named[ShapeDataDefinition::DefaultDurationCode(named)].code, L"[dd] \"day\"");

  const std::vector<ShapeDataDefinition::SampleCode> plain =
      ShapeDataDefinition::DurationCodes({names.begin(), names.begin() + 6});
  ASSERT_EQ(plain.size(), 7u);
  EXPECT_EQ(plain[ShapeDataDefinition::DefaultDurationCode(plain)].code, L"[h]");
}

}  // namespace
