// The table's record: the elements written and their order, what reading
// takes from them (the older "Trait" among them), equal tables after a
// round trip, and damaged records read without harm.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/render/DrawFlags.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/tests/SampleTable.h"
#include "model/testing/ParsedXml.h"
#include "model/testing/SavedXml.h"

using page_drawing_test::ShownPage;

namespace {

// Writes tables to their XML record and reads records back. SavedXml gives the text of a table,
// and Read parses a text and has the target page's layer build the item from it, so a round trip
// does not read into the page the table came from. The tests check the order of the elements and
// the equality after reading, and feed in odd values that must still give a table that draws and
// saves. The flags defined here go with every read.
constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);

// A rapidxml text node has no name and would be listed as an empty string, so this suits elements
// that hold only elements.
std::vector<std::string> ChildNames(const rapidxml::xml_node<>& element) {
  std::vector<std::string> names;
  for (auto* child = element.first_node(); child; child = child->next_sibling()) names.emplace_back(child->name());
  return names;
}

class TableXmlTest : public ::testing::Test {
 protected:
  // The item read from the text onto the shown page's layer.
  DGItem* Read(const std::string& text) {
    // The parsed text lives only until Read returns, so the item built from it may keep no
    // pointers into it.
    ParsedXml xml(text);
    target.layer->OnBuildChild(xml.Root(), kCurrent, 0);
    return target.layer->GetLastChild() ? target.layer->GetLastChild()->ObjToItem() : nullptr;
  }
  DGTable& ReadTable(const std::string& text) {
    DGItem* item = Read(text);
    EXPECT_NE(item, nullptr);
    EXPECT_NE(item->ObjToTable(), nullptr) << text.substr(0, 200);
    return *item->ObjToTable();
  }

  ShownPage source{400, 400, 500, 500};
  ShownPage target{400, 400, 500, 500};
};

TEST_F(TableXmlTest, CellsAreWrittenInListOrderWithTheirChildrenInRecordOrder) {
  DGTable& table = table_test::AddSampleTable(*source.layer);
  ParsedXml xml(SavedXml(table));
  const auto& root = *xml.Root();
  EXPECT_STREQ(root.first_attribute("Type")->value(), "Table");
  const std::vector<std::string> names = ChildNames(root);
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "Traits");
  EXPECT_EQ(names.back(), "TableCells");
  EXPECT_STREQ(root.first_node("Traits")->value(), "32");
  const auto* cells = root.first_node("TableCells");
  std::vector<std::string> xs;
  for (auto* cell = cells->first_node(); cell; cell = cell->next_sibling()) {
    EXPECT_STREQ(cell->name(), "TableCell");
    xs.emplace_back(cell->first_node("X")->value());
  }
  // Each 0 starts a new row. The first row has no cell at 60, which shows that a cell over two
  // columns is written once.
  EXPECT_EQ(xs, (std::vector<std::string>{"0", "120", "0", "60", "120", "0", "60", "120"}));
  const auto& first = *cells->first_node();
  EXPECT_EQ(ChildNames(first),
            (std::vector<std::string>{"X", "Y", "Width", "Height", "Borders", "Traits", "ExpectHeight", "MinHeight",
                                      "Margins", "Text", "ShapeFormat", "TextFormat"}));
  EXPECT_STREQ(first.first_node("ExpectHeight")->value(), "40");
  std::vector<std::string> margins;
  for (auto* a = first.first_node("Margins")->first_attribute(); a; a = a->next_attribute())
    margins.push_back(std::string(a->name()) + "=" + a->value());
  EXPECT_EQ(margins, (std::vector<std::string>{"Top=3", "Left=5", "Bottom=3", "Right=5"}));
}

TEST_F(TableXmlTest, ATableWithoutCellsWritesItsTraitsButNoCellList) {
  // InitTable is not called, so the table has no cells.
  auto* table = static_cast<DGTable*>(source.page->CreateObject("Table", true));
  source.layer->AppendChild(table, true);
  ParsedXml xml(SavedXml(*table));
  EXPECT_NE(xml.Root()->first_node("Traits"), nullptr);
  EXPECT_EQ(xml.Root()->first_node("TableCells"), nullptr);
}

TEST_F(TableXmlTest, ReadsBackEqualAndWritesTheSameRecordAgain) {
  DGTable& original = table_test::AddSampleTable(*source.layer);
  const std::string written = SavedXml(original);
  DGTable& copy = ReadTable(written);
  EXPECT_EQ(SavedXml(copy), written);
  // Equal records prove only what the record holds; comparing the tables as well catches a value
  // that was never written.
  EXPECT_TRUE(table_test::SameTables(original, copy));
  EXPECT_NE(written.find("Gr\xC3\xBC\xC3\x9F"), std::string::npos) << "the RTF as UTF-8 in the record";
}

TEST_F(TableXmlTest, TheOlderTraitElementSetsTheTraitsAsTraitsDoes) {
  const std::string open = "<Shape Type=\"Table\"><Transform Width=\"60\" Height=\"40\"/>";
  EXPECT_EQ(ReadTable(open + "<Trait>5</Trait></Shape>").GetTableTraits(), 5u);
  EXPECT_EQ(ReadTable(open + "<Traits>5</Traits></Shape>").GetTableTraits(), 5u);
  EXPECT_EQ(ReadTable(open + "<Trait/></Shape>").GetTableTraits(), 0u);
}

TEST_F(TableXmlTest, MarginsTakeOnlyTheSidesTheElementHolds) {
  const std::string text =
      "<Shape Type=\"Table\"><TableCells><TableCell><Width>60</Width><Height>40</Height>"
      "<Margins Left=\"7\" Top=\"\" Right=\"x\"/></TableCell></TableCells></Shape>";
  const DGMargins& margins = ReadTable(text).GetCellList().at(0)->GetMargins();
  // The sides run Top, Left, Bottom, Right. Top is empty and Bottom absent, so both keep the
  // default of 3, while Left is read as 7.
  EXPECT_EQ(margins, DGMargins(3, 7, 3, 0)) << "empty keeps the side, a text that is no number reads as 0";
}

// Damaged cells: each record loads, draws and saves.
TEST_F(TableXmlTest, DamagedRecordsLoadAndDraw) {
  // Among the values are 1e39, past the largest float of about 3.4e38, and 2147483648, one more
  // than a signed 32-bit integer holds. The RTF announces 99999 binary bytes and ends long before
  // them. Another case has two cells that overlap, at x 0 and 10.
  const char* const cases[] = {
      "<TableCells/>",
      "<TableCells><TableCell><X>nan</X><Y>inf</Y><Width>-5</Width><Height>1e39</Height></TableCell></TableCells>",
      "<TableCells><TableCell><Width>60</Width><Height>40</Height><MinHeight>2147483648</MinHeight></TableCell>"
      "</TableCells>",
      "<TableCells><TableCell><Width>60</Width><Height>40</Height><MinHeight>-9</MinHeight><ExpectHeight>nan"
      "</ExpectHeight></TableCell></TableCells>",
      "<TableCells><TableCell><Width>60</Width><Height>40</Height><Text>{\\rtf1{{{{\\bin99999 }</Text>"
      "</TableCell></TableCells>",
      "<TableCells><TableCell><Width>60</Width><Height>40</Height></TableCell>"
      "<TableCell><X>10</X><Width>60</Width><Height>40</Height></TableCell></TableCells>",
      "<TableCells>loose text<!-- a comment --><Other/></TableCells>",
      "<Traits>-1</Traits><Traits>99999999999</Traits>",
  };
  for (const char* body : cases) {
    SCOPED_TRACE(body);
    DGTable& table =
        ReadTable(std::string("<Shape Type=\"Table\"><Transform Width=\"60\" Height=\"40\"/>") + body + "</Shape>");
    for (const auto& cell : table.GetCellList()) {
      // Whatever MinHeight the record gives, negative or huge, the text height must come out
      // between 0 and 1048576.
      EXPECT_GE(cell->GetTextHeight(), 0);
      EXPECT_LE(cell->GetTextHeight(), 1 << 20);
    }
    // The tables of earlier cases are still on the layer, so each pass draws them too.
    target.Paint();
    EXPECT_FALSE(SavedXml(table).empty());
  }
}

// Reading goes past the 10000 cells at which inserting and splitting stop, so a large record is
// not cut down. The cells here give no x or width, only their own y and a height of 1.
TEST_F(TableXmlTest, AHundredThousandCellsLoad) {
  std::string text = "<Shape Type=\"Table\"><Transform Width=\"60\" Height=\"40\"/><TableCells>";
  for (int i = 0; i < 100000; ++i) text += "<TableCell><Y>" + std::to_string(i) + "</Y><Height>1</Height></TableCell>";
  text += "</TableCells></Shape>";
  EXPECT_EQ(ReadTable(text).GetCellList().size(), 100000u);
}

}  // namespace
