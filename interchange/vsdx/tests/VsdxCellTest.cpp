// Cell values: the numbers read from V, the unit table, the kinds a value
// is stored with, and the quick-style words.
#include <gtest/gtest.h>

#include <string>

#include "base/XmlParser.h"
#include "interchange/vsdx/VsdxCell.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FVariant.h"

namespace {

// The cell element's text parsed; the text lives as long as the record.
struct CellElement {
  // rapidxml parses in place, so the tree's nodes point into text; a node must not be used once
  // its CellElement is gone.
  explicit CellElement(const std::string& xml) : text(xml.begin(), xml.end()) {
    // The terminator goes in before data() is taken, because push_back may move the buffer. The
    // length passed on is that of the XML without it.
    text.push_back('\0');
    parsed = XmlParser::LoadBuffer(text.data(), xml.size(), &tree, 0);
  }
  const rapidxml::xml_node<>& Node() const { return *tree.first_node(); }
  std::vector<char> text;
  rapidxml::xml_document<> tree;
  bool parsed = false;
};

// The element and its buffer end with this call, so only the filled cell may leave it. asLength
// picks between two parse entry points, which differ for cells in MM.
VsdxCell ReadCellXml(const std::string& xml, bool asLength = true) {
  CellElement element(xml);
  EXPECT_TRUE(element.parsed) << xml;
  VsdxCell cell;
  asLength ? VsdxCells::ParseCell(cell, element.Node()) : VsdxCells::ParseCellNode(cell, element.Node());
  return cell;
}

// A drawing unit is 1/96 inch: a foot gives 12 * 96 = 1152, a centimetre 96 / 2.54 = 37.795. PT
// scales like IN, since such a value is already in inches, and P counts sixths of an inch, so 2
// give 32. DEG holds radians and comes out in degrees. Units are matched by case: "mm" passes its
// value through unchanged, as an empty unit does.
TEST(VsdxCellTest, UnitsConvertIntoDrawingUnitsAndDegrees) {
  const struct {
    const char* unit;
    double value;
    double converted;
  } cases[] = {
      {"IN", 2, 192},
      {"DL", 2, 192},
      {"PT", 1, 96},
      {"FT", 1, 1152},
      {"YD", 1, 3456},
      {"CM", 1, 37.79527559},
      {"M", 1, 3779.527559},
      {"P", 2, 32},
      {"DA", 2, 2},
      {"RAD", 2, 2},
      {"DEG", 1.5707963267948966, 90},
      {"mm", 5, 5},
      {"", 5, 5},
      {"BOOL", 1, 1},
  };
  for (const auto& entry : cases) {
    VsdxCell cell;
    cell.Value = entry.value;
    cell.U = entry.unit;
    EXPECT_NEAR(VsdxCells::ConvertCellValue(cell, true), entry.converted, 1e-6) << entry.unit;
  }
}

// ParseCell makes 1.5 * 96 = 144 of this cell, while ParseCellNode leaves the unit standing, so
// the conversion gives 1.5 / 25.4 * 96 = 5.669. Swapping the two parsers changes the size of a
// shape by a factor of 25.4.
TEST(VsdxCellTest, MillimetreCellsAreReadAsInchesThroughTheShapeReader) {
  VsdxCell asLength = ReadCellXml("<Cell N='Width' V='1.5' U='MM'/>");
  FFloat width;
  VsdxCells::SetLengthCell(asLength, VsdxInvert::kNone, width);
  EXPECT_FLOAT_EQ(width.ResultFloat(), 144);
  const VsdxCell plain = ReadCellXml("<Cell N='Width' V='1.5' U='MM'/>", false);
  EXPECT_NEAR(VsdxCells::ConvertCellValue(plain, true), 5.669291338, 1e-6);
}

// Trailing letters end a number without spoiling it. A point without numbers and a value too large
// for a double both read as 0, so no infinity gets into the geometry.
TEST(VsdxCellTest, ValuesAreReadAsNumbersAndPoints) {
  const struct {
    const char* xml;
    double value;
    double valueY;
  } cases[] = {
      {"<Cell N='a' V='PNT(0.5,-0.25)'/>", 0.5, -0.25},
      {"<Cell N='a' V='PNT(1e-3,2E2)'/>", 0.001, 200},
      {"<Cell N='a' V='12abc'/>", 12, 0},
      {"<Cell N='a' V='PNT(nothing)'/>", 0, 0},
      {"<Cell N='a' V='1e999'/>", 0, 0},
  };
  for (const auto& entry : cases) {
    const VsdxCell cell = ReadCellXml(entry.xml);
    EXPECT_DOUBLE_EQ(cell.Value, entry.value) << entry.xml;
    EXPECT_DOUBLE_EQ(cell.ValueY, entry.valueY) << entry.xml;
  }
}

// A bare length counts as inches, 2 * 96 = 192. A bare angle counts as radians, so a quarter turn
// is 90 degrees, and kOpposite then flips its sign.
TEST(VsdxCellTest, LengthsAndAnglesWithoutUnitTakeTheirDefaults) {
  VsdxCell length = ReadCellXml("<Cell N='X' V='2'/>");
  FFloat x;
  VsdxCells::SetLengthCell(length, VsdxInvert::kNone, x);
  EXPECT_FLOAT_EQ(x.ResultFloat(), 192);
  VsdxCell angle = ReadCellXml("<Cell N='Angle' V='1.5707963267948966'/>");
  FFloat turned;
  VsdxCells::SetAngleCell(angle, VsdxInvert::kOpposite, turned);
  EXPECT_FLOAT_EQ(turned.ResultFloat(), -90) << "an angle of the opposite sense";
}

// Both cells go into the same FFloat in this order: the second shows that a formula other than Inh
// clears the one that the first left in place.
TEST(VsdxCellTest, AnInheritedFormulaStaysWhileItsValueIsStored) {
  FFloat cell;
  cell.SetFormulaForce("Width*0.5");
  VsdxCell inherited = ReadCellXml("<Cell N='PinX' V='1' F='Inh'/>");
  VsdxCells::SetLengthCell(inherited, VsdxInvert::kNone, cell);
  EXPECT_EQ(cell.GetFormulaU8(), "Width*0.5");
  EXPECT_FLOAT_EQ(cell.ResultFloat(), 96);
  VsdxCell own = ReadCellXml("<Cell N='PinX' V='2' F='Width*2'/>");
  VsdxCells::SetLengthCell(own, VsdxInvert::kNone, cell);
  EXPECT_TRUE(cell.IsNoFormula()) << "the value the drawing computed stands alone";
  EXPECT_FLOAT_EQ(cell.ResultFloat(), 192);
}

TEST(VsdxCellTest, VariantCellsKeepTheirTypedValues) {
  FVariant text;
  VsdxCells::SetVariantCell(ReadCellXml("<Cell N='a' V='Hello' U='STR'/>"), text);
  EXPECT_EQ(text.ResultStringU8(), "Hello");
  FVariant point;
  VsdxCells::SetVariantCell(ReadCellXml("<Cell N='a' V='PNT(1,2)' U='PNT'/>"), point);
  EXPECT_FLOAT_EQ(point.ResultFloat(), 1);
  EXPECT_FLOAT_EQ(point.ResultFloat2(), 2);
  // A PER cell must not overwrite the variant, so it starts at 0.75 to differ from the cell's 0.5.
  FVariant kept;
  kept = 0.75;
  VsdxCells::SetVariantCell(ReadCellXml("<Cell N='a' V='0.5' U='PER'/>"), kept);
  EXPECT_DOUBLE_EQ(kept.ResultDouble(), 0.75);
  FBool flag;
  VsdxCells::SetBoolCell(ReadCellXml("<Cell N='a' V='1'/>"), flag);
  EXPECT_TRUE(flag.ResultBool());
}

// The first index takes the highest byte and -1 is stored as FE, so 3, -1, 0, 7 become 03 FE 00
// 07. An index of 300 does not fit its byte and is stored as FE too, rather than spilling into its
// neighbour.
TEST(VsdxCellTest, QuickStyleIndexesPackIntoOneWordAndBack) {
  const uint32_t word = VsdxCells::PackQuickStyle(3, -1, 0, 7);
  EXPECT_EQ(word, 0x03FE0007u);
  int a = 0, b = 0, c = 0, d = 0;
  VsdxCells::UnpackQuickStyle(word, a, b, c, d);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({3, -1, 0, 7}));
  VsdxCells::UnpackQuickStyle(0xFEFEFEFE, a, b, c, d);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({-1, -1, -1, -1}));
  EXPECT_EQ(VsdxCells::PackQuickStyle(300, 0, 0, 0) >> 24, 0xFEu) << "an index beyond a byte counts as not given";
}

}  // namespace
