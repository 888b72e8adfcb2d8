// The shape-data import into small charts built like the libraries' data
// charts: each kind's cells after files of a few lines in every encoding a
// spreadsheet writes, the rebuild of the parts for new counts, files that
// are refused with nothing changed, and the import undone to the saved page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/import/ShapeDataEx.h"
#include "model/import/ShapeDataTable.h"
#include "model/testing/EditedPage.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Utf.h"
#include "platform/testing/TestFolder.h"

namespace {

// The byte forms of one table: UTF-8 with and without its mark, UTF-16 in
// both byte orders and the Windows code page.
std::vector<std::pair<std::string, std::string>> Encodings(const std::wstring& text) {
  // UTF-16BE is the little-endian form with the two bytes of each unit swapped: "A" goes from 41
  // 00 to 00 41.
  std::string bigEndian = Platform::EncodeUtf16LE(text);
  for (size_t i = 0; i + 1 < bigEndian.size(); i += 2) std::swap(bigEndian[i], bigEndian[i + 1]);
  // The first and last forms carry no mark, so the import has to tell them apart by their bytes:
  // "Ä" is C3 84 in UTF-8 and the single byte C4 in windows-1252. The table's letters must exist
  // in that code page, or the last form would no longer hold the same text.
  return {{"utf-8", Platform::WideToUtf8(text)},
          {"utf-8 with mark", "\xEF\xBB\xBF" + Platform::WideToUtf8(text)},
          {"utf-16le", "\xFF\xFE" + Platform::EncodeUtf16LE(text)},
          {"utf-16be", "\xFE\xFF" + bigEndian},
          {"windows-1252", Platform::WideToAnsi(text)}};
}

// Each test builds a chart from Chart, Part and the row helpers, pours a file into it with Import,
// and reads the cells back with Number, Text and Block. The import finds its targets by row name,
// shape type and order among the members, so a chart needs only the rows and parts its test looks
// at.
class ShapeDataImportTest : public edited_page::EditedPage {
 protected:
  // A chart of the kind: a group whose parts its rows and actions drive.
  DGItem& Chart(int kind, float width = 200, float height = 200) {
    DGItem* chart = page->CreateObject("Group", true)->ObjToItem();
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->SetSize(width, height, true, true);
    // The shape type decides how the import reads the file: 55 and 58 are the bar kinds, 56 the
    // proportion chart, 57 the gauge, 59 the line chart, 60 the multi-series chart and 61 the
    // scatter chart.
    chart->GetMiscSheet().SetShapeType(kind);
    return *chart;
  }
  // A part of the type under the parent, with one text block and a "P1" row.
  DGItem& Part(DGItem& parent, int type, const std::string& guid = "") {
    DGItem* part = page->CreateObject("Rectangle", true)->ObjToItem();
    parent.AppendChild(part, true);
    part->SetSize(10, 10, true, true);
    part->GetMiscSheet().SetShapeType(type);
    // This is the part's text block 0, where the import puts a category, series or point name.
    DGText::AttachToItem(std::make_unique<DGText>(part), part);
    Data(*part, "P1");
    // The "Guid" row gives the part the name by which an action's SETNUMBER finds it, as "cat"
    // does in the column chart's "Scn" action.
    if (!guid.empty()) User(*part, "Guid").Value.SetResultStringForceU8(guid);
    return *part;
  }
  // Appends a shape-data row and hands it back for further setting. The reference is taken before
  // the move, because the unique pointer is null once the sheet owns the row. IDs count up from 1
  // in the order the rows are added.
  static DGProperty& Data(DGItem& item, const char* name, double value = 0) {
    auto row = std::make_unique<DGProperty>();
    row->ID = item.GetPropertySheet().GetCount() + 1;
    row->Name = name;
    row->Value.SetResultDoubleForce(value);
    DGProperty& added = *row;
    item.GetPropertySheet().AppendProperty(std::move(row));
    added.SetMaster(&item);
    return added;
  }
  // As Data, for the user rows: "Ct" holds the chart's mode and "Guid" a part's name.
  static DGVariant& User(DGItem& item, const char* name, double value = 0) {
    auto row = std::make_unique<DGVariant>();
    row->ID = item.GetUserSheet().GetCount() + 1;
    row->Name = name;
    row->Value.SetResultDoubleForce(value);
    DGVariant& added = *row;
    item.GetUserSheet().AppendVariant(std::move(row));
    added.SetMaster(&item);
    return added;
  }
  static void Action(DGItem& item, const char* name, const std::string& formula) {
    auto row = std::make_unique<DGAction>();
    row->ID = item.GetActionSheet().GetCount() + 1;
    row->Name = name;
    DGAction& added = *row;
    item.GetActionSheet().AppendAction(std::move(row));
    added.SetMaster(&item);
    // The formula is set last, when the row already belongs to the item whose cells, such as
    // Prop.Cn, it names.
    added.Action.SetFormulaForce(formula);
  }
  // Handles share one ID and name, so a test that adds two to an item tells them apart by their
  // position in the sheet.
  static void Handle(DGItem& item) {
    auto row = std::make_unique<DGControl>();
    row->ID = 1;
    row->Name = "Row_1";
    DGControl& added = *row;
    item.GetControlSheet().AppendControl(std::move(row));
    added.SetMaster(&item);
  }
  static double Number(DGItem& item, const char* name) {
    const DGProperty* row = item.GetPropertySheet().GetByName(name, true);
    // A missing row gives a number no test expects, so it cannot pass for a cell that holds 0.
    return row ? row->Value.ResultDouble() : -12345;
  }
  static std::wstring Text(DGItem& item, const char* name) {
    const DGProperty* row = item.GetPropertySheet().GetByName(name, true);
    return row ? row->Value.ResultString() : L"(none)";
  }
  static std::wstring Block(DGItem& item, int block = 0) {
    const DGText* text = item.GetTextSheet().GetAt(block);
    return text ? text->GetPlainText() : L"(none)";
  }
  static std::vector<DGItem*> Children(DGItem& item, int type) {
    std::vector<DGItem*> parts;
    item.GetShapeByType(parts, type, 2);
    return parts;
  }
  // Direct children in their order, which is what ties a member to its data: the first bar of a
  // group belongs to the first series, the second legend entry to the second name.
  static std::vector<DGItem*> Members(DGItem& item) {
    std::vector<DGItem*> members;
    for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext()) members.push_back(child->ObjToItem());
    return members;
  }
  // Writes the bytes under the name and imports that file; the result is 1 for a file that was
  // read and 0 for one refused. The name matters, since its extension is checked.
  int Import(DGItem& chart, const std::string& bytes, const std::string& name = "data.csv") {
    return ShapeDataEx::LoadDataFromFile(&chart, folder.Write(name, bytes).wstring());
  }
  // A legend of that many entries, each with two text blocks.
  void Legend(DGItem& chart, int entries) {
    DGItem& legend = Part(chart, 53);
    for (int i = 0; i < entries; ++i) {
      DGItem& entry = Part(legend, 0);
      // Part has already attached block 0, which takes the entry's name; this adds block 1.
      DGText::AttachToItem(std::make_unique<DGText>(&entry), &entry);
    }
  }

  TestFolder folder;
};

// Column chart: one category group per category, rebuilt from a template
// for the file's count, one bar per series inside each.
TEST_F(ShapeDataImportTest, AColumnChartTakesItsCategoriesAndSeriesInEveryEncoding) {
  // Lines are series and columns are categories. One table covers a prefix and a unit ("$1.5kg"),
  // differing numbers of decimals, a comma inside quotes, both line endings, and a letter whose
  // bytes differ in each encoding.
  const std::wstring table = L"Fruit,North,South,East\r\nÄpfel,$1.5kg,2.25,3\r\nBirnen,4,\"5,5\",6\n";
  for (const auto& [encoding, bytes] : Encodings(table)) {
    DGItem& chart = Chart(58, 300, 200);
    for (const char* name : {"Cn", "Sn", "Max", "Ci"}) Data(chart, name);
    // Ci is the gap between categories as a percentage of a bar's thickness; 30 enters the slot
    // sum below as 0.3.
    chart.GetPropertySheet().GetByName("Ci", true)->Value.SetResultDoubleForce(30);
    Data(chart, "Psi").Value.SetResultStringForce(L"");
    Data(chart, "PreU").Value.SetResultStringForce(L"");
    Data(chart, "Unit").Value.SetResultStringForce(L"");
    User(chart, "Ct", 0);
    // This action rebuilds the groups: SETNUMBER brings the parts named "cat" to the count in
    // Prop.Cn. The import must therefore store Cn before it runs the action, and run the action
    // before it fills the bars.
    Action(chart, "Scn", "SETF(\"Width\",Width);SETNUMBER(\"cat\",Prop.Cn)");
    Handle(chart);
    Legend(chart, 2);
    // The one group is the template for the other two. It holds two bars because the file has two
    // series, and the copies take over that number.
    DGItem& group = Part(chart, 51, "cat");
    Part(group, 0);
    Part(group, 0);

    ASSERT_EQ(Import(chart, bytes), 1) << encoding;
    EXPECT_EQ(Number(chart, "Cn"), 3) << encoding;
    EXPECT_EQ(Number(chart, "Sn"), 2) << encoding;
    // The scale leaves a tenth above the largest value, so 55 gives 60.5.
    EXPECT_DOUBLE_EQ(Number(chart, "Max"), 55 * 1.1) << encoding << ": the quoted 5,5 reads 55";
    // The format follows the value with the most decimals, here 2.25.
    EXPECT_EQ(Text(chart, "Psi"), L"0.00") << encoding;
    EXPECT_EQ(Text(chart, "PreU"), L"$") << encoding;
    EXPECT_EQ(Text(chart, "Unit"), L"kg") << encoding;
    const std::vector<DGItem*> legend = Members(*Children(chart, 53).front());
    EXPECT_EQ(Block(*legend[0]), L"Äpfel") << encoding;
    EXPECT_EQ(Block(*legend[1]), L"Birnen") << encoding;
    const std::vector<DGItem*> groups = Children(chart, 51);
    ASSERT_EQ(groups.size(), 3u) << encoding << ": rebuilt for three categories";
    // Held by series and then category, as the file's lines are, while the chart nests the other
    // way: a group per category with a bar per series. Hence the swapped indexes in the check
    // below.
    const double values[2][3] = {{1.5, 2.25, 3}, {4, 55, 6}};
    const wchar_t* categories[] = {L"North", L"South", L"East"};
    for (size_t category = 0; category < 3; ++category) {
      EXPECT_EQ(Block(*groups[category]), categories[category]) << encoding;
      const std::vector<DGItem*> bars = Members(*groups[category]);
      ASSERT_EQ(bars.size(), 2u) << encoding;
      for (size_t series = 0; series < 2; ++series)
        EXPECT_DOUBLE_EQ(Number(*bars[series], "P1"), values[series][category]) << encoding;
    }
    // Slot 300 / (3*0.3 + 3 + 0.3) = 71.4; the handle at slot * (0.3 + 0.5).
    EXPECT_NEAR(chart.GetControlSheet().GetAt(0)->Position.X.ResultFloat(), 300 / 4.2 * 0.8, 1e-3) << encoding;
    EXPECT_FLOAT_EQ(chart.GetWidth(), 300) << encoding << ": bars wide enough";
  }
}

// Kind 55 lays its categories along the height, so the height grows and the handle moves in Y.
// Without "Sn", "Cn" and "Ct" rows the import still succeeds.
TEST_F(ShapeDataImportTest, NarrowBarsGrowTheChart) {
  std::wstring table = L"x";
  std::wstring values = L"s";
  // The comma operator keeps both additions in the loop's body, which gives 40 names and 40
  // values.
  for (int i = 0; i < 40; ++i) table += L",c" + std::to_wstring(i), values += L",1";
  DGItem& chart = Chart(55, 200, 200);
  Data(chart, "Ci").Value.SetResultDoubleForce(30);
  Handle(chart);
  ASSERT_EQ(Import(chart, Platform::WideToUtf8(table + L"\r\n" + values)), 1);
  // Slot 200 / (40*0.3 + 40 + 0.3) = 3.82: the height grows to 15 / 3.82 times.
  const double slot = 200 / 52.3;
  // A slot is made at least 15 thick: 200 * 15 / 3.824 = 784.5.
  EXPECT_NEAR(chart.GetHeight(), 200 * 15 / slot, 0.01);
  // The widened slot is 15, so the handle lies 15 * 0.8 = 12 short of the full height, at 772.5. Y
  // is measured from the other end than the slots are counted from.
  EXPECT_NEAR(chart.GetControlSheet().GetAt(0)->Position.Y.ResultFloat(), chart.GetHeight() - 15 / slot * slot * 0.8,
              0.01);
}

TEST_F(ShapeDataImportTest, StackedAndPercentModesScaleByTheCategorySums) {
  // Category a adds up to 1 + 3 = 4 and category b to 0, a sum by which no share can be divided.
  const std::string bytes = "x,a,b\r\ns1,1,0\r\ns2,3,0\r\n";
  DGItem& stacked = Chart(58);
  Data(stacked, "Max");
  User(stacked, "Ct", 1);
  ASSERT_EQ(Import(stacked, bytes), 1);
  // Stacked bars reach their sum, so the scale is 4.4; side by side the largest value, 3, would
  // give 3.3.
  EXPECT_DOUBLE_EQ(Number(stacked, "Max"), 4 * 1.1) << "the largest category sum";

  DGItem& shares = Chart(55);
  Data(shares, "Max", 7);
  Data(shares, "Psi");
  User(shares, "Ct", 2);
  DGItem& group = Part(shares, 51);
  // One handle per series, to stand at the boundaries between the stacked shares.
  Handle(group);
  Handle(group);
  ASSERT_EQ(Import(shares, bytes), 1);
  EXPECT_EQ(Number(shares, "Max"), 7) << "no scale in full-height stacks";
  EXPECT_EQ(Text(shares, "Psi"), L"0.0");
  // The handles stand at the running share of category a: 1 / 4 = 0.25 after the first series, (1
  // + 3) / 4 = 1 after the second.
  EXPECT_STREQ(group.GetControlSheet().GetAt(0)->Position.X.GetFormula(), "Width*0.25");
  EXPECT_STREQ(group.GetControlSheet().GetAt(1)->Position.X.GetFormula(), "Width*1");
}

TEST_F(ShapeDataImportTest, AProportionChartTakesOneLineOfValues) {
  // Only the line after the header is used. The "ignored" line would show at once as slices of 9.
  const std::wstring table = L"Share,Rent,Food,Fun\r\n2024,50%,30%,20%\r\nignored,9,9,9";
  for (const double mode : {0.0, 1.0}) {
    for (const auto& [encoding, bytes] : Encodings(table)) {
      DGItem& chart = Chart(56);
      Data(chart, "Cn");
      Data(chart, "Psi");
      Data(chart, "Unit");
      User(chart, "Ct", mode);
      Legend(chart, 3);
      for (int i = 0; i < 3; ++i) Part(chart, 52);
      ASSERT_EQ(Import(chart, bytes), 1) << encoding;
      EXPECT_EQ(Number(chart, "Cn"), 3);
      EXPECT_EQ(Text(chart, "Unit"), L"%");
      EXPECT_EQ(Text(chart, "Psi"), mode == 1 ? L"0.0" : L"0");
      const std::vector<DGItem*> slices = Children(chart, 52);
      // Mode 1 turns the values into percentages of their sum. 50 + 30 + 20 is already 100, so the
      // factor is 1 and both modes expect the same numbers; the modes differ in the format.
      const double scale = mode == 1 ? 100.0 / 100.0 : 1;
      EXPECT_DOUBLE_EQ(Number(*slices[0], "P1"), 50 * scale);
      EXPECT_DOUBLE_EQ(Number(*slices[2], "P1"), 20 * scale);
      EXPECT_EQ(Block(*Members(*Children(chart, 53).front())[1]), L"Food");
    }
  }
}

TEST_F(ShapeDataImportTest, AGaugeTakesOneValuePerLineAndAtMostEight) {
  // Values are taken by line order as Min, Max, Cur and then the zone limits. The number is a
  // line's last field and the field before it names the value, so "Current" becomes the chart's
  // second text.
  const std::wstring table = L"Name,Value\r\nLow,Min,0\r\nHigh,Max,2000.5\r\nNow,Current,1234\r\n40\r\n80\r\n";
  for (const auto& [encoding, bytes] : Encodings(table)) {
    DGItem& chart = Chart(57);
    // The start value -7 is not in the file, so a cell the import leaves alone can be told from
    // one it set, even to 0.
    for (const char* name : {"Min", "Max", "Cur", "Z1", "Z2", "Z3", "Z4"}) Data(chart, name, -7);
    for (const char* name : {"Zn", "SPsi", "VPsi"}) Data(chart, name);
    DGText::AttachToItem(std::make_unique<DGText>(&chart), &chart);
    DGText::AttachToItem(std::make_unique<DGText>(&chart), &chart);
    ASSERT_EQ(Import(chart, bytes), 1) << encoding;
    EXPECT_EQ(Number(chart, "Min"), 0) << encoding;
    EXPECT_EQ(Number(chart, "Max"), 2000.5) << encoding;
    EXPECT_EQ(Number(chart, "Cur"), 1234) << encoding;
    EXPECT_EQ(Number(chart, "Z1"), 40) << encoding;
    EXPECT_EQ(Number(chart, "Z2"), 80) << encoding;
    EXPECT_EQ(Number(chart, "Z3"), -7) << encoding << ": the zones end at the first unset limit";
    // Two limits, 40 and 80, divide the scale into three zones.
    EXPECT_EQ(Text(chart, "Zn"), L"3") << encoding;
    EXPECT_EQ(Text(chart, "SPsi"), L"0.0") << encoding;
    EXPECT_EQ(Text(chart, "VPsi"), L"0.0") << encoding << ": above 1000 one decimal";
    EXPECT_EQ(Block(chart, 1), L"Current") << encoding;
  }

  std::string many;
  for (int i = 1; i <= 12; ++i) many += std::to_string(i * 10) + "\r\n";
  DGItem& chart = Chart(57);
  for (const char* name : {"Z1", "Z2", "Z3", "Z4", "Zn"}) Data(chart, name);
  ASSERT_EQ(Import(chart, many), 1);
  // Z4 takes the seventh value, after Min, Max, Cur and Z1 to Z3. The rows this chart lacks still
  // use up their lines.
  EXPECT_EQ(Number(chart, "Z4"), 70);
  // Four limits make five zones.
  EXPECT_EQ(Text(chart, "Zn"), L"5") << "values beyond the eighth are not stored";
}

TEST_F(ShapeDataImportTest, ALineChartTakesItsSeriesAndCategoryLabels) {
  // Lines end in a lone carriage return here, which must separate them as the other endings do.
  const std::wstring table = L"Month,Jan,Feb,Mar\rSales,10,20.5,30\rCosts,5,6,7\r";
  for (const auto& [encoding, bytes] : Encodings(table)) {
    DGItem& chart = Chart(59, 400, 200);
    for (const char* name : {"Sn", "Cn", "Max", "Psi"}) Data(chart, name);
    Handle(chart);
    // The part of type 46 holds the category labels, one member each. With no "Scn" action nothing
    // is rebuilt, so labels, series and points are built here in the numbers the file needs.
    DGItem& labels = Part(chart, 46);
    for (int i = 0; i < 3; ++i) Part(labels, 0);
    for (int series = 0; series < 2; ++series) {
      DGItem& line = Part(chart, 52);
      for (int i = 0; i < 3; ++i) Part(line, 0);
    }
    ASSERT_EQ(Import(chart, bytes), 1) << encoding;
    EXPECT_EQ(Number(chart, "Sn"), 2);
    EXPECT_EQ(Number(chart, "Cn"), 3);
    EXPECT_DOUBLE_EQ(Number(chart, "Max"), 30 * 1.1);
    EXPECT_EQ(Text(chart, "Psi"), L"0.0");
    EXPECT_DOUBLE_EQ(Number(*Members(*Children(chart, 52)[0])[1], "P1"), 20.5);
    EXPECT_DOUBLE_EQ(Number(*Members(*Children(chart, 52)[1])[2], "P1"), 7);
    EXPECT_EQ(Block(*Members(labels)[0]), L"Jan");
    // Slot (400 - 32) / 2, the handle one slot in.
    EXPECT_FLOAT_EQ(chart.GetControlSheet().GetAt(0)->Position.X.ResultFloat(), 184);
  }
}

TEST_F(ShapeDataImportTest, AMultiSeriesChartCountsItsCategoriesInAn) {
  for (const auto& [encoding, bytes] : Encodings(L"x,a,b\r\nOne,1,2\r\nTwo,3,4.5\r\n")) {
    DGItem& chart = Chart(60, 400, 200);
    // Starting at -1 shows which count was written: this kind puts its categories in An and leaves
    // Cn alone.
    for (const char* name : {"Sn", "An", "Cn", "Max"}) Data(chart, name, -1);
    Handle(chart);
    // The file has two series but the chart one series part; the import fills that one with the
    // first series, 1 and 2, and still counts both in Sn.
    DGItem& series = Part(chart, 52);
    Part(series, 0);
    Part(series, 0);
    ASSERT_EQ(Import(chart, bytes), 1) << encoding;
    EXPECT_EQ(Number(chart, "Sn"), 2) << encoding;
    EXPECT_EQ(Number(chart, "An"), 2) << encoding;
    EXPECT_EQ(Number(chart, "Cn"), -1) << encoding << ": not this kind's count";
    EXPECT_DOUBLE_EQ(Number(chart, "Max"), 4.5 * 1.1) << encoding;
    EXPECT_EQ(Number(*Members(series)[1], "P1"), 2) << encoding;
    EXPECT_FLOAT_EQ(chart.GetControlSheet().GetAt(0)->Position.X.ResultFloat(), 0) << "no line layout";
  }
}

TEST_F(ShapeDataImportTest, AScatterChartTakesItsPointsFromNamedLines) {
  // Here a column is a point, and the first field of a line says which of its cells the line
  // fills: X, Y or Value.
  const std::wstring table = L"Data Points,A,B\r\nX,1,4\r\nY,10,20\r\nValue,5 m²,7.25 m²\r\n";
  for (const auto& [encoding, bytes] : Encodings(table)) {
    DGItem& chart = Chart(61);
    for (const char* name : {"Pn", "Max", "Min", "XMax", "XMin", "YMax", "YMin", "Psi", "Unit"}) Data(chart, name);
    for (int i = 0; i < 2; ++i) {
      DGItem& point = Part(chart, 50);
      for (const char* name : {"X", "Y", "Val"}) Data(point, name);
    }
    ASSERT_EQ(Import(chart, bytes), 1) << encoding;
    EXPECT_EQ(Number(chart, "Pn"), 2);
    EXPECT_EQ(Number(chart, "Max"), 7.25);
    EXPECT_EQ(Number(chart, "Min"), 5);
    // The axes get a tenth of room at either end, 4 * 1.1 = 4.4 and 10 * 0.9 = 9, while Max and
    // Min keep the exact values 7.25 and 5.
    EXPECT_DOUBLE_EQ(Number(chart, "XMax"), 4 * 1.1);
    EXPECT_DOUBLE_EQ(Number(chart, "YMin"), 10 * 0.9);
    EXPECT_EQ(Text(chart, "Psi"), L"0.00");
    EXPECT_EQ(Text(chart, "Unit"), L" m²") << encoding;
    const std::vector<DGItem*> points = Children(chart, 50);
    EXPECT_EQ(Number(*points[1], "X"), 4);
    EXPECT_EQ(Number(*points[1], "Y"), 20);
    EXPECT_EQ(Number(*points[1], "Val"), 7.25);
    EXPECT_EQ(Block(*points[0]), L"A");
  }
}

TEST_F(ShapeDataImportTest, AScatterFileWithoutALineLeavesItsRangeAlone) {
  DGItem& chart = Chart(61);
  for (const char* name : {"XMax", "XMin", "YMax"}) Data(chart, name, 3);
  // With no X or Y line there is no largest or smallest value to scale from, so the cells keep
  // their 3 although the import succeeds.
  ASSERT_EQ(Import(chart, "Value,1,2\r\n"), 1);
  EXPECT_EQ(Number(chart, "XMax"), 3) << "never an infinite scale";
  EXPECT_EQ(Number(chart, "YMax"), 3);
}

// Mode 1 divides by the sum in a proportion chart and by the maximum in a line chart, and both are
// 0 here. A division would store a value that is not a number, which compares unequal to 0 and
// fails the checks.
TEST_F(ShapeDataImportTest, ZeroSumsAndMaximaLeaveTheValuesUnscaled) {
  DGItem& proportion = Chart(56);
  User(proportion, "Ct", 1);
  Part(proportion, 52);
  ASSERT_EQ(Import(proportion, "x,a\r\ny,0\r\n"), 1);
  EXPECT_EQ(Number(*Children(proportion, 52)[0], "P1"), 0);

  DGItem& line = Chart(59);
  User(line, "Ct", 1);
  DGItem& series = Part(line, 52);
  Part(series, 0);
  ASSERT_EQ(Import(line, "x,a\r\ny,0\r\n"), 1);
  EXPECT_EQ(Number(*Members(series)[0], "P1"), 0);
}

TEST_F(ShapeDataImportTest, RefusedFilesChangeNothing) {
  DGItem& chart = Chart(58);
  Data(chart, "Cn", 9);
  const std::string saved = SavedXml(*page);
  std::string wide = "x";
  // Counting up to and including the limit makes one category more than a chart may have; the
  // series below go one over in the same way.
  for (size_t i = 0; i <= ShapeDataEx::kMaxChartCount; ++i) wide += ",c";
  std::string tall = "x,a\r\n";
  for (size_t i = 0; i <= ShapeDataEx::kMaxChartCount; ++i) tall += "s,1\r\n";
  // In order: an extension that is not taken, a header without a category, an empty file, blank
  // lines alone, too many categories, too many series, and a file one byte over the size limit.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"data.xls", "x,a\r\ns,1"},
               {"data.csv", "x"},
               {"data.csv", ""},
               {"data.txt", "\r\n\r\n\n"},
               {"data.csv", wide + "\r\n"},
               {"data.csv", tall},
               {"data.csv", std::string(ShapeDataTable::kMaxFileBytes + 1, '1')}};
  for (const auto& c : cases) EXPECT_EQ(Import(chart, c.bytes, c.name), 0) << c.name << " " << c.bytes.size();
  EXPECT_EQ(ShapeDataEx::LoadDataFromFile(nullptr, (folder.Path() / "data.csv").wstring()), 0);
  EXPECT_EQ(ShapeDataEx::LoadDataFromFile(&chart, (folder.Path() / "missing.csv").wstring()), 0);
  // Comparing the whole saved page also catches changes outside the chart's rows, and the check
  // after it shows that a refused import leaves no undo step.
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_FALSE(Manager().CanUndo());
  // Another kind of shape is read and left alone.
  DGItem& other = Chart(12);
  Data(other, "Cn", 9);
  EXPECT_EQ(Import(other, "x,a\r\ns,1"), 1);
  EXPECT_EQ(Number(other, "Cn"), 9);
}

TEST_F(ShapeDataImportTest, TheExtensionIsFoundAnywhereInAnyCase) {
  // In turn: capitals, an extension followed by another, and ".txt" in mixed case.
  for (const char* name : {"DATA.CSV", "data.csv.bak", "Notes.Txt"}) {
    DGItem& chart = Chart(56);
    Data(chart, "Cn");
    EXPECT_EQ(Import(chart, "x,a,b\r\ny,1,2\r\n", name), 1) << name;
    EXPECT_EQ(Number(chart, "Cn"), 2) << name;
  }
}

TEST_F(ShapeDataImportTest, AReadOnlyFileIsImported) {
  DGItem& chart = Chart(56);
  Data(chart, "Cn");
  const std::filesystem::path path = folder.Write("read-only.csv", "x,a,b\r\ny,1,2\r\n");
  // With the write permission gone, opening the file for writing as well as reading would be
  // refused.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(ShapeDataEx::LoadDataFromFile(&chart, path.wstring()), 1);
  EXPECT_EQ(Number(chart, "Cn"), 2);
}

TEST_F(ShapeDataImportTest, TheImportIsOneUndoStepBackToTheSavedPage) {
  DGItem& chart = Chart(58, 300, 200);
  for (const char* name : {"Cn", "Sn", "Max"}) Data(chart, name);
  Action(chart, "Scn", "SETNUMBER(\"cat\",Prop.Cn)");
  Handle(chart);
  DGItem& group = Part(chart, 51, "cat");
  Part(group, 0);
  // Taken once the chart is complete, so the undone page is compared with the state just before
  // the import.
  const std::string saved = SavedXml(*page);
  ASSERT_EQ(Import(chart, "x,a,b,c,d\r\ns,1,2,3,4\r\n"), 1);
  EXPECT_EQ(Children(chart, 51).size(), 4u);
  ASSERT_TRUE(Manager().CanUndo());
  // One step must take back the cells, the sizes and the three groups the action added.
  Manager().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_FALSE(Manager().CanUndo());
}

TEST(ShapeDataTableTest, FieldsAndLinesSplitAsTheirSeparatorsSay) {
  // A comma and a tab both separate fields, even within one text.
  EXPECT_EQ(ShapeDataTable::SplitLines(L"a,b\r\nc\td"), (std::vector<TableRow>{{L"a", L"b"}, {L"c", L"d"}}));
  // Each of the three line endings closes a line, and blank lines give no row.
  EXPECT_EQ(ShapeDataTable::SplitLines(L"a\nb\rc\r\n\r\nd"), (std::vector<TableRow>{{L"a"}, {L"b"}, {L"c"}, {L"d"}}));
  // Nothing after the last comma means no field, so "a,b," has two. In " ," the blank before the
  // comma is a field, trimmed to an empty one.
  EXPECT_EQ(ShapeDataTable::SplitLines(L"a,b,\r\n ,"), (std::vector<TableRow>{{L"a", L"b"}, {L""}}));
  // Blanks after the last comma do make a field, unlike a comma that ends the line.
  EXPECT_EQ(ShapeDataTable::SplitLines(L"x,  "), (std::vector<TableRow>{{L"x", L""}}));
  // The text ends at the zero character; the length 7 is needed to carry it and the "c,d" behind
  // it into the view.
  EXPECT_EQ(ShapeDataTable::SplitLines(std::wstring_view(L"a,b\0c,d", 7)), (std::vector<TableRow>{{L"a", L"b"}}));
  // Quotes enclose a field only where they are its first character. After the blank they are
  // ordinary text and stay.
  EXPECT_EQ(ShapeDataTable::SplitLines(L"\"1,5\", \"x\""), (std::vector<TableRow>{{L"1,5", L"\"x\""}}));
}

// The numeric part runs from the first to the last character a number can hold; what stands before
// is the prefix, what follows the unit. Commas are dropped, so "1,5" is 15. Decimals count the
// characters after the first point: "1,200.50" has 2 though its value is 1200.5, and "1.2.3" has 3
// though its value ends at 1.2.
TEST(ShapeDataTableTest, AFieldsNumericPartGivesItsValueDecimalsPrefixAndUnit) {
  const struct {
    const wchar_t* field;
    double value;
    int decimals;
    const wchar_t* prefix;
    const wchar_t* unit;
  } cases[] = {
      {L"$1,200.50 kg", 1200.5, 2, L"$", L" kg"},
      {L"12 kg", 12, 0, L"", L" kg"},
      {L"1,5", 15, 0, L"", L""},
      {L"abc", 0, 0, L"", L""},
      {L"--", 0, 0, L"", L""},
      {L"1.2.3", 1.2, 3, L"", L""},
      {L"%5", 5, 0, L"%", L""},
      {L"5", 5, 0, L"", L""},
  };
  for (const auto& c : cases) {
    const ShapeDataTable::Number number = ShapeDataTable::ReadNumber(c.field);
    EXPECT_EQ(number.value, c.value) << c.field;
    EXPECT_EQ(number.decimals, c.decimals) << c.field;
    EXPECT_EQ(number.prefix, c.prefix) << c.field;
    EXPECT_EQ(number.unit, c.unit) << c.field;
  }
  // 1 with 400 zeros lies beyond the largest double, so it would read as infinity; 0 is given
  // instead.
  EXPECT_EQ(ShapeDataTable::ReadNumber(L"1" + std::wstring(400, L'0')).value, 0) << "not finite";
  // Formats exist for up to three decimals; four falls back to "0".
  const wchar_t* formats[] = {L"0", L"0.0", L"0.00", L"0.000", L"0"};
  for (int decimals = 0; decimals < 5; ++decimals)
    EXPECT_EQ(ShapeDataTable::FormatOfDecimals(decimals), formats[decimals]);
}

}  // namespace
