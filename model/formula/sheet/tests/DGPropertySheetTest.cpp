/*
 * Pins down the custom field rows: their defaults, the repair of IDs, names and labels on
 * appending, display texts and choice lists, and the upkeep of formulas that read a field. Reader
 * cells owned by another item show what deleting, renaming and moving do to references. The XML
 * tests cover a round trip, a damaged section and the older attribute form. Many expectations rest
 * on one rule: a name that is missing or taken becomes P followed by the row's ID.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/tests/SectionTestSupport.h"

namespace {

using SectionTest::ForeignCell;
using SectionTest::Reads;
using SectionTest::XmlIn;

// An ID of 0 asks the sheet for a fresh one. The caller owns the field until it is moved into a
// sheet.
std::unique_ptr<DGProperty> Field(int id, const std::string& name, const std::wstring& label = L"") {
  auto field = std::make_unique<DGProperty>();
  field->ID = id;
  field->Name = name;
  field->Label = label;
  return field;
}

TEST(DGPropertyTest, NewFieldHasTheClearedDefaults) {
  DGProperty field;
  EXPECT_EQ(field.Name, "None");
  EXPECT_EQ(field.Type, 0);
  // The mark for no text is -1, not 0; a field saved without one reads back as -1 too.
  EXPECT_EQ(field.TextID, -1);
  EXPECT_EQ(field.DisplayMode, 0);
  EXPECT_FALSE(field.Invisible.ResultBool());
  EXPECT_EQ(field.Value.ResultDouble(), 0);
  EXPECT_EQ(field.Value.GetValueUnit(), VT_NUM);
  EXPECT_EQ(field.Format.ResultStringU8(), "");
  EXPECT_TRUE(field.Label.empty());
  EXPECT_TRUE(field.Prompt.empty());
  EXPECT_TRUE(field.Format.IsNoFormula() && field.Value.IsNoFormula() && field.Invisible.IsNoFormula());
}

TEST(DGPropertySheetTest, AppendingRepairsTakenIDsNamesAndLabels) {
  DGPropertySheet sheet;
  sheet.AppendProperty(Field(1, "P1", L"Cost"));
  sheet.AppendProperty(Field(0, "P1"));
  // ID 0 becomes 2, the taken name P1 becomes P2 from that ID, and the empty label is filled from
  // the new name.
  EXPECT_EQ(sheet.GetAt(1)->ID, 2);
  EXPECT_EQ(sheet.GetAt(1)->Name, "P2");
  EXPECT_EQ(sheet.GetAt(1)->Label, L"P2");
  sheet.AppendProperty(Field(4, "Price", L"Cost"));
  // A taken label keeps its text and gets the row's ID appended: Cost and 4.
  EXPECT_EQ(sheet.GetAt(2)->Label, L"Cost4");
  sheet.AppendProperty(Field(7, "Due"));
  // A free ID is kept even when it leaves a gap, and the next automatic one follows the highest,
  // 7, not the count of rows.
  EXPECT_EQ(sheet.GetAt(3)->ID, 7);
  EXPECT_EQ(sheet.AutoAddProperty()->ID, 8);
  EXPECT_EQ(sheet.GetAt(4)->Label, L"P8");
}

TEST(DGPropertySheetTest, AppendedIDsStayUniqueAfterDuplicatesFromAFile) {
  DGPropertySheet sheet;
  sheet.AppendProperty(Field(5, "A"));
  sheet.AppendProperty(Field(6, "B"));
  sheet.AppendProperty(Field(5, "C"));  // taken: becomes 7
  // The repaired 7 counts as well, so this row gets 8.
  sheet.AppendProperty(Field(0, "D"));
  std::vector<int> ids;
  for (const DGProperty* field : sheet) ids.push_back(field->ID);
  EXPECT_EQ(ids, (std::vector<int>{5, 6, 7, 8}));
}

TEST(DGPropertyTest, DisplayTextsByType) {
  DGProperty field;
  field.Type = 5;
  field.Value = 1.0;
  EXPECT_EQ(field.GetValueString(false), L"TRUE");
  // The same value 1.0 that reads TRUE under type 5 shows nothing under type 12.
  field.Type = 12;
  EXPECT_EQ(field.GetValueString(false), L"");
  field.Type = 6;
  field.Value = std::string("b");
  EXPECT_EQ(field.GetValueString(false), L"b");
}

TEST(DGPropertyTest, ChoiceListsOfVariableLists) {
  DGProperty field;
  field.Type = 7;
  // The choices are one text, separated by semicolons.
  field.Format.SetResultStringU8("a;b");
  field.Value = std::string("b");
  // The two calls count differently: the value b is number 2 here, while GetValueByIndex finds it
  // at 1. An index past the end still yields b.
  EXPECT_EQ(field.GetValueIndex(), 2);
  EXPECT_EQ(field.GetValueByIndex(1), L"b");
  EXPECT_EQ(field.GetValueByIndex(5), L"b");
  EXPECT_TRUE(field.AddToFormatList(L"c"));
  EXPECT_EQ(field.Format.ResultStringU8(), "a;b;c");
  // A choice already in the list is appended again; only an empty one is refused.
  EXPECT_TRUE(field.AddToFormatList(L"a"));
  EXPECT_EQ(field.Format.ResultStringU8(), "a;b;c;a");
  EXPECT_FALSE(field.AddToFormatList(L""));
  field.Type = 6;
  // Type 6 does not take new choices, and the list stays as it was.
  EXPECT_FALSE(field.AddToFormatList(L"d"));
  EXPECT_EQ(field.Format.ResultStringU8(), "a;b;c;a");
  field.Type = 1;
  // A type without choices has no index.
  EXPECT_EQ(field.GetValueIndex(), -1);
}

TEST(DGPropertySheetTest, DeletingLeavesReadersWithTheirLastValue) {
  ForeignCell reader;
  // Differs from the field's own value of 0, so the check below shows that the reader keeps its
  // own last result.
  reader.cell = 3.0f;
  DGPropertySheet sheet;
  sheet.AppendProperty(Field(1, "Cost"));
  Reads(reader.cell, sheet.GetAt(0)->Value, "GUARD(Prop.Cost)");
  EXPECT_TRUE(sheet.DeleteProperty(0));
  // The formula goes as a whole, including the GUARD around the reference.
  EXPECT_TRUE(reader.cell.IsNoFormula());
  EXPECT_EQ(reader.cell.ResultFloat(), 3.0f);
  EXPECT_FALSE(sheet.DeleteProperty(0));
}

TEST(DGPropertySheetTest, RenamingRewritesWholeNamesAndRefusesTakenOnes) {
  ForeignCell reader;
  DGPropertySheet sheet;
  sheet.AppendProperty(Field(1, "Cost"));
  sheet.AppendProperty(Field(2, "Costs"));
  // Cost is also the beginning of Costs, so replacing plain text would damage the second
  // reference.
  Reads(reader.cell, sheet.GetAt(0)->Value, "Prop.Cost+Prop.Costs");
  EXPECT_TRUE(sheet.ReNameProp(0, std::wstring(L"Price")));
  EXPECT_EQ(reader.cell.GetFormulaU8(), "Prop.Price+Prop.Costs");
  // Row 1 bears that name. An index out of range, as in the next line, is reported as success.
  EXPECT_FALSE(sheet.ReNameProp(0, std::string("Costs")));
  EXPECT_TRUE(sheet.ReNameProp(9, std::string("X")));
}

TEST(DGPropertySheetTest, MovingDefaultNamedFieldsSwapsContentsNotNames) {
  ForeignCell reader;
  DGPropertySheet sheet;
  sheet.AppendProperty(Field(1, "P1", L"first"));
  sheet.AppendProperty(Field(2, "P2", L"second"));
  Reads(reader.cell, sheet.GetAt(1)->Value, "Prop.P2");
  // Default names and IDs belong to the position: the rows stay P1 and P2 while their labels
  // change places. The reader follows the contents, so its Prop.P2 becomes Prop.P1.
  EXPECT_TRUE(sheet.MoveUpProperty(1));
  EXPECT_EQ(sheet.GetAt(0)->Name, "P1");
  EXPECT_EQ(sheet.GetAt(0)->ID, 1);
  EXPECT_EQ(sheet.GetAt(0)->Label, L"second");
  EXPECT_EQ(sheet.GetAt(1)->Label, L"first");
  EXPECT_EQ(reader.cell.GetFormulaU8(), "Prop.P1");
  DGPropertySheet empty;
  EXPECT_FALSE(empty.MoveDownProperty(0));
}

TEST(DGPropertySheetXmlTest, CurrentFormRoundTrips) {
  DGPropertySheet sheet;
  std::unique_ptr<DGProperty> field = Field(3, "Cost", L"Kosten");
  field->Type = 4;
  field->Prompt = L"Euro";
  field->TextID = 2;
  field->Value = 12.5;
  sheet.AppendProperty(std::move(field));
  sheet.AppendProperty(Field(4, "Plain"));
  // Cleared after appending, because appending fills an empty label from the name.
  sheet.GetAt(1)->Label.clear();
  const std::string xml = SectionTest::Saved(sheet);
  EXPECT_NE(xml.find("<TextID>2</TextID>"), std::string::npos) << xml;
  // The second field has no prompt, and no empty pair of tags may be written for it.
  EXPECT_EQ(xml.find("<Prompt></Prompt>"), std::string::npos) << xml;

  XmlIn in(xml);
  DGPropertySheet back;
  back.Parse(in.Top());
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetAt(0)->ID, 3);
  EXPECT_EQ(back.GetAt(0)->Name, "Cost");
  EXPECT_EQ(back.GetAt(0)->Label, L"Kosten");
  EXPECT_EQ(back.GetAt(0)->Type, 4);
  EXPECT_EQ(back.GetAt(0)->Prompt, L"Euro");
  EXPECT_EQ(back.GetAt(0)->TextID, 2);
  EXPECT_EQ(back.GetAt(0)->Value.ResultDouble(), 12.5);
  EXPECT_EQ(back.GetAt(1)->TextID, -1);
  DGPropertySheet none;
  EXPECT_EQ(SectionTest::Saved(none), "");
}

TEST(DGPropertySheetXmlTest, MissingAndDuplicateIDsAndNamesAreRepaired) {
  XmlIn in(
      "<Properties><Prop ID='2'/><Prop ID='2' Name='X'/><Prop Name='X'/><Unknown ID='-9'>"
      "<Type>99999999999</Type></Unknown></Properties>");
  DGPropertySheet sheet;
  EXPECT_TRUE(sheet.Parse(in.Top()));
  ASSERT_EQ(sheet.GetCount(), 4);
  // The first row keeps ID 2 and is named after it. The second finds 2 taken and gets 3, keeping
  // the name X. The third has no ID and gets 4, and as X is taken by then it becomes P4. The
  // fourth has a negative ID, which is replaced by 5; its element name does not matter.
  EXPECT_EQ(sheet.GetAt(0)->Name, "P2");
  EXPECT_EQ(sheet.GetAt(1)->ID, 3);
  EXPECT_EQ(sheet.GetAt(2)->ID, 4);
  EXPECT_EQ(sheet.GetAt(2)->Name, "P4");
  EXPECT_EQ(sheet.GetAt(3)->ID, 5);
}

TEST(DGPropertySheetXmlTest, OlderAttributeForm) {
  XmlIn in(
      "<props><p label='Cost' type='currency' value='3.5' visible='0' description='d'/>"
      "<p label='Order Number' type='bool' value=''/><p label='Due Date' type='list' value='' visible='false'/>"
      "</props>");
  DGPropertySheet sheet;
  sheet.Parse3(in.Top(), nullptr);
  ASSERT_EQ(sheet.GetCount(), 3);
  EXPECT_EQ(sheet.GetAt(0)->Name, "Cost");
  EXPECT_EQ(sheet.GetAt(0)->Type, 4);
  EXPECT_EQ(sheet.GetAt(0)->Value.ResultDouble(), 3.5);
  // The attribute states the opposite of the cell: visible='0' gives TRUE for Invisible.
  EXPECT_EQ(sheet.GetAt(0)->Invisible.GetFormulaU8(), "TRUE");
  EXPECT_EQ(sheet.GetAt(0)->Prompt, L"d");
  // A label with a space does not become the name, so this row keeps the default None. The third
  // row has such a label too, but None is taken by then, so it becomes P3.
  EXPECT_EQ(sheet.GetAt(1)->Name, "None");
  // An empty value stays a number for the bool field, while the list field below holds a string.
  EXPECT_EQ(sheet.GetAt(1)->Value.GetValueUnit(), VT_NUM);
  EXPECT_EQ(sheet.GetAt(2)->Name, "P3");
  EXPECT_EQ(sheet.GetAt(2)->Value.GetValueUnit(), VT_STR);
  // The word false does not hide the field as 0 does in the first row.
  EXPECT_EQ(sheet.GetAt(2)->Invisible.GetFormulaU8(), "FALSE");
}

TEST(DGPropertyTest, TypeNamesOfOlderFiles) {
  // Case matters: "Color" is 8, while "color" is not recognised and falls back to 1, as the empty
  // name does.
  const struct {
    const char* name;
    int type;
  } cases[] = {{"string", 0}, {"lastdate", 3},   {"Fixed List", 6}, {"dynamiclist", 7},
               {"Color", 8},  {"percentage", 9}, {"color", 1},      {"", 1}};
  for (const auto& c : cases) EXPECT_EQ(DGProperty::StringToType(c.name), c.type) << c.name;
}

}  // namespace
