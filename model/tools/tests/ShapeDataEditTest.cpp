// Shape data as property-list rows and their edits: each row type, texts
// that do not parse, and the undo step each accepted edit leaves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/testing/EditedPage.h"
#include "model/text/DGText.h"
#include "model/tools/ShapeDataEdit.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using namespace edited_page;

// Puts one box with a property sheet of mixed field types through the edits a property list can
// make. Single cells go through ShapeData::ApplyText and its Boolean, date and colour
// counterparts, while whole definitions go through DGOpeAssist::EditProperty and
// ShapeData::ApplyRows. After an edit the tests read the rows or cells afresh through the box's ID
// and look at the undo depth, which tells an accepted edit from a refused one. Loops that undo
// their own edit rely on that undo to hand the next case the fields the constructor laid down.
class ShapeDataEditTest : public EditedPage {
 protected:
  // The order of the fields matters: the definition tests index into it and expect Name at 0, Cost
  // at 1 and State at 3. The box is made in the initializer list because Field finds it through
  // boxID.
  ShapeDataEditTest() : boxID(Box(100, 100).GetID()) {
    // Numbers typed without a unit are read in this one, so 25 in the Size field comes back as "25
    // mm".
    page->SetPageUnit(DGUnit_MM, false);
    page->SetHpPrecision("0.00");
    Field(L"Name", Data_Value_Type::String, L"", L"Pump").Prompt = L"What the pump is called";
    Field(L"Cost", Data_Value_Type::Currency, L"", L"");
    Field(L"Size", Data_Value_Type::Number, L"", L"");
    Field(L"State", Data_Value_Type::FixedList, L"On;Off;Broken", L"On");
    Field(L"Tag", Data_Value_Type::VariableList, L"A;B", L"A");
    Field(L"Due", Data_Value_Type::Date, L"", L"");
    Field(L"Spare", Data_Value_Type::Boolean, L"", L"");
    Field(L"Paint", Data_Value_Type::Color, L"", L"#FF102030");
    Field(L"Smudge", Data_Value_Type::Color, L"", L"not a colour");
    // Comes after the last append, so the sheet already holds all nine fields when it is tied to
    // the box.
    Shape().GetPropertySheet().SetMaster(&Shape());
  }

  // Found by ID each time: an undo may bring the item back as a new object.
  DGItem& Shape() const { return *Item(boxID); }

  // Adds a field at the end of the sheet. An empty value leaves the Value cell untouched instead
  // of storing an empty text in it.
  DGProperty& Field(const std::wstring& label, Data_Value_Type type, const std::wstring& format,
                    const std::wstring& value) {
    auto field = std::make_unique<DGProperty>();
    field->Label = label;
    field->Type = static_cast<int>(type);
    field->Format.SetResultString(format);
    if (!value.empty()) field->Value.SetResultString(value);
    // Taken before the move, which leaves the unique_ptr empty; the caller uses the reference to
    // set further cells such as Prompt.
    DGProperty& kept = *field;
    Shape().GetPropertySheet().AppendProperty(std::move(field));
    return kept;
  }
  // Builds the rows anew on each call, so the answer shows the state after the latest edit. No
  // value means that no row has the label, which differs from a row whose text is empty.
  std::optional<ShapeDataRow> Row(const std::wstring& label) {
    for (ShapeDataRow& row : ShapeData::RowsOf(Shape()))
      if (row.label == label) return row;
    return std::nullopt;
  }

  // The fields as a definition dialog gets them: copies in sheet order.
  std::vector<DGProperty> Definition() const {
    std::vector<DGProperty> rows;
    for (const DGProperty* field : Shape().GetPropertySheet()) rows.push_back(*field);
    return rows;
  }
  std::vector<std::wstring> Labels() const {
    std::vector<std::wstring> labels;
    for (const DGProperty* field : Shape().GetPropertySheet()) labels.push_back(field->Label);
    return labels;
  }
  // The label must be in the sheet, since the result is dereferenced without a check. After a
  // rename, look the field up under its new label.
  DGProperty& Named(const std::wstring& label) const { return *Shape().GetPropertySheet().GetByLabel(label); }

  unsigned long boxID;
};

TEST_F(ShapeDataEditTest, EachFieldTypeGivesItsRowKind) {
  const struct {
    const wchar_t* label;
    ShapeDataRowKind kind;
  } cases[] = {
      {L"Name", ShapeDataRowKind::kText},      {L"Cost", ShapeDataRowKind::kText},
      {L"Size", ShapeDataRowKind::kText},      {L"State", ShapeDataRowKind::kChoice},
      {L"Tag", ShapeDataRowKind::kOpenChoice}, {L"Due", ShapeDataRowKind::kDate},
      {L"Spare", ShapeDataRowKind::kBoolean},  {L"Paint", ShapeDataRowKind::kColour},
  };
  for (const auto& c : cases) {
    const std::optional<ShapeDataRow> row = Row(c.label);
    ASSERT_TRUE(row) << c.label;
    EXPECT_EQ(row->kind, c.kind) << c.label;
  }
  EXPECT_FALSE(Row(L"Smudge")) << "a colour that does not read as one has no row";
  EXPECT_EQ(Row(L"Name")->prompt, L"What the pump is called");
  // The format "On;Off;Broken" is split at the semicolons, and the choices keep its order.
  EXPECT_EQ(Row(L"State")->choices, (std::vector<std::wstring>{L"On", L"Off", L"Broken"}));
  // "#FF102030" is alpha FF, red 10, green 20, blue 30; testing both red and blue would catch the
  // two being swapped.
  EXPECT_EQ(Row(L"Paint")->colour.GetR(), 0x10);
  EXPECT_EQ(Row(L"Paint")->colour.GetB(), 0x30);
}

// Every case edits, checks and undoes, so the depth is 1 each time and does not grow with the
// loop. Size takes a unit of its own: "2.5 cm" ends as "25 mm", the same as a plain "25".
TEST_F(ShapeDataEditTest, TextsThatParseChangeTheCellInOneUndoStep) {
  const struct {
    const wchar_t* label;
    const wchar_t* typed;
    const wchar_t* shown;
  } cases[] = {
      {L"Name", L"Valve", L"Valve"},
      {L"Size", L"25", L"25 mm"},
      {L"Size", L"2.5 cm", L"25 mm"},
      {L"Cost", L"12", L"12"},
      {L"State", L"Off", L"Off"},
      {L"Tag", L"B", L"B"},
      {L"Paint", L"#FF00FF00", L"#FF00FF00"},
  };
  for (const auto& c : cases) {
    const std::wstring before = Row(c.label)->text;
    // A separate copy, because ApplyText rewrites its argument to the form in which the row shows
    // the value.
    std::wstring text = c.typed;
    ASSERT_TRUE(ShapeData::ApplyText(Shape(), c.label, text)) << c.label << " " << c.typed;
    EXPECT_EQ(text, c.shown) << c.label;
    EXPECT_EQ(Row(c.label)->text, c.shown) << c.label;
    // An assertion, as the undo that follows needs exactly this one step on the stack.
    ASSERT_EQ(Manager().GetUndoDepth(), 1) << c.label;
    Manager().Undo(1);
    EXPECT_EQ(Row(c.label)->text, before) << c.label << ": one undo brings the old value back";
  }
}

// The refused texts are words or nothing for a number, a choice outside the fixed list, words for
// an amount, a weekday for a date, a text for a Boolean, and a label that no field has. None files
// a step, so the depth stays 0 through the whole loop.
TEST_F(ShapeDataEditTest, TextsThatDoNotParseLeaveTheCellAndTheUndoListAlone) {
  const struct {
    const wchar_t* label;
    const wchar_t* typed;
  } cases[] = {
      {L"Size", L"wide"},  {L"Size", L""},     {L"State", L"Melted"}, {L"Cost", L"lots"},
      {L"Due", L"Monday"}, {L"Spare", L"yes"}, {L"Missing", L"1"},
  };
  for (const auto& c : cases) {
    // Empty for "Missing", which has no row before or after, so the comparison of texts is skipped
    // for it.
    const std::optional<ShapeDataRow> before = Row(c.label);
    std::wstring text = c.typed;
    EXPECT_FALSE(ShapeData::ApplyText(Shape(), c.label, text)) << c.label << " " << c.typed;
    if (before) {
      EXPECT_EQ(Row(c.label)->text, before->text) << c.label;
    }
    EXPECT_EQ(Manager().GetUndoDepth(), 0) << c.label;
    EXPECT_FALSE(DGOpeAssist::UndoActReady()) << "the pending step is dropped";
  }
}

TEST_F(ShapeDataEditTest, BooleanDateAndColourRowsSetTheirOwnTypesOnly) {
  ASSERT_TRUE(ShapeData::ApplyBoolean(Shape(), L"Spare", true));
  EXPECT_TRUE(Row(L"Spare")->checked);
  // The half is exact in binary, so the date can be compared for equality, and it shows that the
  // fraction is kept.
  ASSERT_TRUE(ShapeData::ApplyDate(Shape(), L"Due", 45000.5));
  EXPECT_EQ(Row(L"Due")->date, 45000.5);
  // Alpha 0 goes in and FF must come out, which proves that the alpha passed is ignored.
  ASSERT_TRUE(ShapeData::ApplyColour(Shape(), L"Paint", Gdiplus::Color(0, 0xAB, 0xCD, 0xEF)));
  EXPECT_EQ(Row(L"Paint")->text, L"#FFABCDEF") << "the colour is always opaque";
  EXPECT_EQ(Manager().GetUndoDepth(), 3);

  // Each of these names a field that exists but has another type: a text, a Boolean and a number.
  // The depth staying at 3 shows that a refusal files nothing.
  EXPECT_FALSE(ShapeData::ApplyBoolean(Shape(), L"Name", true));
  EXPECT_FALSE(ShapeData::ApplyDate(Shape(), L"Spare", 1.0));
  EXPECT_FALSE(ShapeData::ApplyColour(Shape(), L"Size", Gdiplus::Color(1, 2, 3)));
  EXPECT_EQ(Manager().GetUndoDepth(), 3);
}

TEST_F(ShapeDataEditTest, ADefinitionChangesAddsAndRemovesFieldsByNameAsOneUndoStep) {
  const std::vector<std::wstring> before = Labels();
  std::vector<DGProperty> rows = Definition();
  // Erasing index 1 moves the later rows up by one, so State, third in the sheet counting from 0,
  // is rows[2] below.
  rows.erase(rows.begin() + 1);  // Cost
  rows[0].Label = L"Title";
  rows[0].Value.SetResultString(L"Valve");
  rows[2].Type = static_cast<int>(Data_Value_Type::Boolean);  // State
  rows[2].Value.SetResultBool(true);
  DGProperty weight;
  // A row that was not copied from the sheet has to bring its own name, label, type and value. It
  // has no master yet; the edit has to supply one.
  weight.Name = "Weight";
  weight.Label = L"Weight";
  weight.Type = static_cast<int>(Data_Value_Type::Number);
  weight.Value.SetResultDouble(3);
  rows.push_back(weight);

  // The last argument is the no-undo flag, so false asks for a step. A non-empty area means there
  // is something to repaint.
  EXPECT_FALSE(DGOpeAssist::EditProperty(&Shape(), rows, false).IsEmptyArea());
  // Nine fields less Cost plus Weight make nine again: the survivors keep their order and the
  // added field comes last.
  EXPECT_EQ(Labels(), (std::vector<std::wstring>{L"Title", L"Size", L"State", L"Tag", L"Due", L"Spare", L"Paint",
                                                 L"Smudge", L"Weight"}));
  EXPECT_EQ(Named(L"Title").Value.ResultString(), L"Valve");
  EXPECT_EQ(Named(L"State").Type, static_cast<int>(Data_Value_Type::Boolean));
  EXPECT_TRUE(Named(L"State").Value.ResultBool());
  EXPECT_EQ(Named(L"Weight").Value.ResultDouble(), 3);
  EXPECT_EQ(Named(L"Weight").Value.GetMaster(), &Shape()) << "an added field belongs to the item";
  ASSERT_EQ(Manager().GetUndoDepth(), 1);

  Manager().Undo(1);
  // One undo reverses the rename, the removal, the type change and the addition together, and Cost
  // returns to its old place.
  EXPECT_EQ(Labels(), before);
  EXPECT_EQ(Named(L"Name").Value.ResultString(), L"Pump");
}

TEST_F(ShapeDataEditTest, ADefinitionWithoutUndoOrWithoutAPageFilesNothing) {
  const std::vector<DGProperty> rows;
  // An empty list is a valid definition that removes every field; with the no-undo flag set the
  // change is made but not filed.
  EXPECT_FALSE(DGOpeAssist::EditProperty(&Shape(), rows, true).IsEmptyArea());
  EXPECT_TRUE(Labels().empty()) << "no rows leave no shape data";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_TRUE(DGOpeAssist::EditProperty(nullptr, rows, false).IsEmptyArea());
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

TEST_F(ShapeDataEditTest, AnEditorsRowsAreOneStepOrNoneWithoutUndo) {
  // No step is open beforehand, so the first case below has to open and file its own.
  EXPECT_FALSE(ShapeData::StepPending());
  const struct {
    const char* name;
    bool noUndo;
    int steps;
  } cases[] = {{"own step", false, 1}, {"without undo", true, 0}};
  for (const auto& c : cases) {
    std::vector<DGProperty> rows = Definition();
    rows[0].Value.SetResultString(L"Valve");
    // Steps are counted from here, so the check does not depend on what earlier cases left on the
    // stack.
    const int depth = Manager().GetUndoDepth();
    EXPECT_FALSE(ShapeData::ApplyRows(Shape(), rows, c.noUndo).IsEmptyArea()) << c.name;
    EXPECT_EQ(Named(L"Name").Value.ResultString(), L"Valve") << c.name;
    EXPECT_EQ(Manager().GetUndoDepth(), depth + c.steps) << c.name;
    // The case without undo has nothing to take back and leaves "Valve" in the cell, which is why
    // it stands last in the table.
    if (c.steps == 0) continue;
    Manager().Undo(1);
    EXPECT_EQ(Named(L"Name").Value.ResultString(), L"Pump");
    Manager().Redo(1);
    EXPECT_EQ(Named(L"Name").Value.ResultString(), L"Valve");
    // Leaves the redone step undone again, so the next case starts from "Pump".
    Manager().Undo(1);
  }
}

TEST_F(ShapeDataEditTest, AFieldShownInAnEditedTextTakesTheTextWithoutAStep) {
  DGText& text = *Shape().GetTextSheet().GetAt(0);
  // This ID is the link: FollowEditedText updates the fields whose TextID matches the block it is
  // given.
  Named(L"Size").TextID = text.GetTextID();
  // Changes the block directly and files no step, so the depth of 0 at the end speaks for the
  // follow-up alone.
  text.CreateTextFromPlainText(L"12");
  ShapeData::FollowEditedText(Shape(), text.GetTextID());
  EXPECT_EQ(Named(L"Size").Value.ResultDouble(), 12);
  EXPECT_TRUE(ShapeData::FollowEditedText(Shape(), text.GetTextID() + 50).IsEmptyArea()) << "no field in the block";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
}

}  // namespace
