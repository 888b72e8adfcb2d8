// The rules of the shape-data values form: where the visible rows stand
// and which ids they take, the entries its lists show, and the typed texts
// each row type takes or refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/view/shapedata/ShapeDataValues.h"

namespace {

// Label and value stay at their defaults, since the tests below look at type, format and prompt or
// set the value themselves.
DGProperty Row(Data_Value_Type type, const std::wstring& format = L"", const std::wstring& prompt = L"") {
  DGProperty row;
  row.Type = static_cast<int>(type);
  row.Format.SetResultString(format);
  row.Prompt = prompt;
  return row;
}

// Ids count visible rows only, while the row field keeps the index in the full list, so a control
// can be traced back to its property.
TEST(ShapeDataValuesTest, VisibleRowsStandOneUnderAnotherWithTheirIds) {
  std::vector<DGProperty> rows = {Row(Data_Value_Type::String), Row(Data_Value_Type::Date),
                                  Row(Data_Value_Type::Number, L"", L"a prompt"), Row(Data_Value_Type::String)};
  rows[0].Invisible.SetResultBool(true);
  const ShapeDataValues::FormLayout layout = ShapeDataValues::LayOutRows(rows);
  ASSERT_EQ(layout.rows.size(), 3u);
  // Row 0 is invisible, so the first place goes to row 1.
  EXPECT_EQ(layout.rows[0].row, 1u);
  EXPECT_EQ(layout.rows[0].top, 8);
  EXPECT_EQ(layout.rows[0].valueId, 4850) << "the first visible row, whatever comes before";
  EXPECT_EQ(layout.rows[0].pickerId, 4920);
  // Tops start at 8 and step by 28, giving 36. The row there has a prompt, so the next stands at
  // 36 + 50 = 86, and the bottom is 86 + 28 = 114.
  EXPECT_EQ(layout.rows[1].top, 36);
  EXPECT_EQ(layout.rows[2].top, 86) << "a prompt line pushes the next row 50 down";
  EXPECT_EQ(layout.bottom, 114);

  for (DGProperty& row : rows) row.Invisible.SetResultBool(true);
  const ShapeDataValues::FormLayout empty = ShapeDataValues::LayOutRows(rows);
  EXPECT_TRUE(empty.rows.empty()) << "only the buttons";
  EXPECT_EQ(empty.bottom, 8);
}

TEST(ShapeDataValuesTest, ListsShowTheValuesEntry) {
  DGProperty half = Row(Data_Value_Type::Boolean);
  // A value of 0.5 is not zero and still shows as FALSE.
  half.Value.SetResultDouble(0.5);
  EXPECT_FALSE(ShapeDataValues::ShowsTrue(half));
  half.Value.SetResultBool(true);
  EXPECT_TRUE(ShapeDataValues::ShowsTrue(half));

  DGProperty list = Row(Data_Value_Type::FixedList, L"On;Off;Broken");
  list.Value.SetResultString(L"Off");
  EXPECT_EQ(ShapeDataValues::ChoiceIndex(list), 1);
  list.Value.SetResultString(L"Gone");
  // A value no longer among the choices gives -1, so no entry is shown as chosen.
  EXPECT_EQ(ShapeDataValues::ChoiceIndex(list), -1);
}

// Each row starts at 7, so a refusal that still wrote something would be seen. Text for a number
// must convert as a whole to a finite value; an empty one is no zero.
TEST(ShapeDataValuesTest, TypedTextsBecomeValuesOrAreRefused) {
  using Applied = ShapeDataValues::Applied;
  const std::wstring nines(400, L'9');  // beyond any double
  const struct {
    Data_Value_Type type;
    const wchar_t* typed;
    Applied applied;
  } cases[] = {
      {Data_Value_Type::Number, L"12.5", Applied::kDone},
      {Data_Value_Type::Number, L"", Applied::kNotConverted},
      {Data_Value_Type::Number, L"abc", Applied::kNotConverted},
      {Data_Value_Type::Number, L"nan", Applied::kNotConverted},
      {Data_Value_Type::Number, L"inf", Applied::kNotConverted},
      {Data_Value_Type::Currency, nines.c_str(), Applied::kNotConverted},
      {Data_Value_Type::Color, L"#FF102030", Applied::kDone},
      {Data_Value_Type::Date, L"1/2/2003", Applied::kDateRefused},
      {Data_Value_Type::String, L"6\" pipe", Applied::kDone},
  };
  for (const auto& c : cases) {
    DGProperty row = Row(c.type);
    row.Value.SetResultDouble(7);
    EXPECT_EQ(ShapeDataValues::ApplyValueText(row, c.typed), c.applied) << c.typed;
    if (c.applied != Applied::kDone) {
      EXPECT_EQ(row.Value.ResultDouble(), 7) << c.typed << ": left as it was";
    }
    EXPECT_TRUE(std::isfinite(row.Value.ResultDouble())) << c.typed;
  }
  DGProperty number = Row(Data_Value_Type::Number);
  ASSERT_EQ(ShapeDataValues::ApplyValueText(number, L"12.5"), Applied::kDone);
  EXPECT_EQ(number.Value.ResultDouble(), 12.5);
  // A date is refused only if its text differs from the one shown, so a form with an untouched
  // date can still be applied.
  DGProperty date = Row(Data_Value_Type::Date);
  date.Value.SetResultDouble(40000);
  EXPECT_EQ(ShapeDataValues::ApplyValueText(date, date.GetValueString(true)), Applied::kDone) << "unchanged";
}

}  // namespace
