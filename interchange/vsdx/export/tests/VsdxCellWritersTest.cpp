// The cells of the Visio writer: numbers, units and inch conversion, the
// vertical inversion modes with their generated and translated formulas,
// and the value-only writers.
#include <cmath>
#include <limits>

#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FString.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/cells/ValueType.h"

namespace {

using namespace vsdx_export_test;

// The pairs 0.0001 and 0.00001, and 999999 and 1000000, stand on either side of the two switches
// to exponent form. 8.267716 has seven digits and shows the rounding to six.
TEST(VsdxNumbers, SixSignificantDigitsPlainFromATenThousandthBelowAMillion) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.125, "0.125"},
               {8.267716, "8.26772"},
               {-0.01745329, "-0.0174533"},
               {1.15, "1.15"},
               {0.0001, "0.0001"},
               {0.00001, "1e-05"},
               {999999, "999999"},
               {1000000, "1e+06"},
               {0, "0"},
               {std::numeric_limits<double>::quiet_NaN(), "0"},
               {std::numeric_limits<double>::infinity(), "0"}};
  for (const auto& c : cases) EXPECT_EQ(VsdxPartXml::Number(c.value), c.text) << c.value;
}

// Puts the writer in the middle of a page part with no current item; tests whose cells depend on
// an item call Enter again with theirs.
class VsdxCells : public VsdxExportTest {
 protected:
  VsdxCells() : writer(&document) {
    // The unit must be set before Enter, which derives the pixels per inch from it. With inches
    // that is 96, so a model value of 48 is expected as 0.5 throughout these tests.
    page->SetPageUnit(DGUnit_IN, false);
    Peer::Enter(writer, tree, page, nullptr);
  }

  // Hides the base fixture's pointer of the same name. That one stays null here, so the base
  // destructor has no temporary files to remove.
  VsdxExporter writer;
  VsdxExporter::XmlDocument tree;
};

// Miles share the 101.5873 of the metric units, while yards and feet use 96. Pixels are written
// under the name of points, and the two angle units have no name but still set a scale.
TEST_F(VsdxCells, EveryUnitHasItsNameAndPixelsPerInch) {
  const struct {
    int unit;
    const char* name;
    float pixelsPerInch;
  } cases[] = {{DGUnit_MM, "MM", 101.5873f}, {DGUnit_CM, "CM", 101.5873f}, {DGUnit_M, "M", 101.5873f},
               {DGUnit_MI, "MI", 101.5873f}, {DGUnit_KM, "KM", 101.5873f}, {DGUnit_YD, "YD", 96},
               {DGUnit_FT, "FT", 96},        {DGUnit_IN, "IN", 96},        {DGUnit_PT, "PT", 96},
               {DGUnit_PIXEL, "PT", 96},     {DGUnit_DEG, nullptr, 96},    {DGUnit_RAD, nullptr, 96}};
  for (const auto& c : cases) {
    // A unit missing from the map is compared as an empty name, so the case fails with its number
    // instead of reading through the end iterator.
    const auto found = VsdxExporter::s_UnitMap.find(c.unit);
    if (c.name)
      EXPECT_EQ(found != VsdxExporter::s_UnitMap.end() ? found->second : "", c.name) << c.unit;
    else
      EXPECT_EQ(found, VsdxExporter::s_UnitMap.end()) << c.unit;
    Peer::UpdatePixelPerIn(writer, c.unit);
    EXPECT_NEAR(Peer::PixelPerIn(writer), c.pixelsPerInch, 0.001) << c.unit;
  }
}

// In the height mode the value is taken from the item's height before the division by 96: with the
// box 48 high, 12 gives (48 - 12) / 96 = 0.375. The line, in the same mode, is expected to give 0
// and no formula. Angles are negated and turned into radians, so 90 becomes -1.5708.
TEST_F(VsdxCells, NumberCellsConvertByModeAndCarryOrMakeTheirFormula) {
  DGRect& box = Box(page, 0, 0, 192, 48);
  DGLine& line = Line(0, 0, 96, 96);
  const struct {
    DGItem* item;
    float value;
    const char* formula;
    vsInvertMode mode;
    int flags;
    std::string cell;
  } cases[] = {
      // Measured from the item's bottom: a value of 0 is the top edge.
      {&box, 0, nullptr, vsInvHeight, 0, "<Cell N=\"C\" V=\"0.5\" F=\"Height*1\"/>"},
      {&box, 12, nullptr, vsInvHeight, 0, "<Cell N=\"C\" V=\"0.375\" F=\"Height-12\"/>"},
      {&line, 0, nullptr, vsInvHeight, 0, "<Cell N=\"C\" V=\"0\"/>"},
      {&box, 0.0005f, nullptr, vsInvTextHeight, 0, "<Cell N=\"C\" V=\"0\" F=\"TxtHeight\"/>"},
      {&box, 90, nullptr, vsInvAngle, 0, "<Cell N=\"C\" V=\"-1.5708\"/>"},
      {&box, 96, nullptr, vsInvNone, 2, "<Cell N=\"C\" V=\"1.15\"/>"},
      {&box, 48, nullptr, vsInvNegate, 0, "<Cell N=\"C\" V=\"-0.5\"/>"},
      {&box, 48, nullptr, static_cast<vsInvertMode>(6), 0, "<Cell N=\"C\" V=\"0\"/>"},
      {&box, 96, "Width*0.5", vsInvNone, 0, "<Cell N=\"C\" V=\"1\" F=\"Width*0.5\"/>"},
      // A formula over the item's own height turns over with the cell.
      {&box, 12, "Height*0.25", vsInvHeight, 0, "<Cell N=\"C\" V=\"0.375\" F=\"Height*0.75\"/>"},
      // Values that are no numbers are written as 0, never as text.
      {&box, std::numeric_limits<float>::quiet_NaN(), nullptr, vsInvNone, 0, "<Cell N=\"C\" V=\"0\"/>"},
      {&box, std::numeric_limits<float>::infinity(), nullptr, vsInvAngle, 0, "<Cell N=\"C\" V=\"0\"/>"},
      {&box, std::numeric_limits<float>::infinity(), nullptr, vsInvHeight, 0, "<Cell N=\"C\" V=\"0\"/>"},
  };
  for (const auto& c : cases) {
    FFloat cell;
    cell.SetResultFloatForce(c.value);
    // Of the cases with a formula, Height*0.25 agrees with its value 12 on a height of 48. Turned
    // over it is Height*0.75, which is 36 pixels or 0.375 inches, so value and formula still
    // match.
    if (c.formula) cell.SetFormulaForce(c.formula, -1);
    // Entered anew for each case, because the height modes read the current item and the cases
    // switch between the box and the line.
    Peer::Enter(writer, tree, page, c.item);
    EXPECT_EQ(Printed(Peer::Float(writer, cell, "C", c.mode, c.flags)), c.cell) << c.value << " " << c.mode;
  }
}

// With a cell value of 0 the result is the whole height measured from: 96 pixels of the group make
// 1 inch. The formula is then the bare height cell of that sheet, without the factor of 1 that the
// item's own height mode writes.
TEST_F(VsdxCells, ParentAndPageModesMeasureFromTheirHeights) {
  auto* group = static_cast<DGItem*>(page->CreateObject("Group", true));
  page->GetActiveLayer()->AppendChild(group, true);
  Place(*group, 0, 0, 192, 96);
  DGRect& member = Box(page, 0, 0, 10, 10);
  // The member leaves the layer before it joins the group, so that the group becomes the parent
  // the writer measures from.
  page->GetActiveLayer()->RemoveChild(&member, false);
  group->AppendChild(&member, true);
  FFloat cell;
  cell.SetResultFloatForce(0);
  Peer::Enter(writer, tree, page, &member);
  const std::string sheet = "Sheet." + std::to_string(group->GetID()) + "!Height";
  EXPECT_EQ(Printed(Peer::Float(writer, cell, "C", vsInvParentHeight)), "<Cell N=\"C\" V=\"1\" F=\"" + sheet + "\"/>");
  const float pageInches = page->GetHeight() / 96;
  EXPECT_EQ(Printed(Peer::Float(writer, cell, "C", vsInvPageHeight)),
            "<Cell N=\"C\" V=\"" + VsdxPartXml::Number(pageInches) + "\" F=\"ThePage!PageHeight\"/>");
  // An item on a layer has no parent sheet to measure from.
  DGRect& loose = Box(page, 0, 0, 10, 10);
  // For this item the parent mode falls back to the page's height for the value and writes no
  // formula.
  Peer::Enter(writer, tree, page, &loose);
  EXPECT_EQ(Printed(Peer::Float(writer, cell, "C", vsInvParentHeight)),
            "<Cell N=\"C\" V=\"" + VsdxPartXml::Number(pageInches) + "\"/>");
}

// Each formula that cannot be translated adds one to the count, for number and boolean cells
// alike, and the cell is still written with its stored result: 48 pixels as 0.5, the flag as 0.
TEST_F(VsdxCells, UntranslatableFormulasLeaveTheValueAndAreCounted) {
  DGRect& box = Box(page, 0, 0, 96, 96);
  Peer::Enter(writer, tree, page, &box);
  FFloat cell;
  cell.SetResultFloatForce(48);
  cell.SetFormulaForce("Foo+1", -1);
  EXPECT_EQ(Printed(Peer::Float(writer, cell, "C", vsInvNone)), "<Cell N=\"C\" V=\"0.5\"/>");
  FBool flag;
  flag.SetFormulaForce("ROUND(Width,1)", -1);
  EXPECT_EQ(Printed(Peer::Bool(writer, flag, "B")), "<Cell N=\"B\" V=\"0\"/>");
  EXPECT_EQ(writer.GetUntranslatedCount(), 2);
  // The value-only writer neither translates nor counts.
  EXPECT_EQ(Printed(Peer::FloatNF(writer, cell, "C", vsInvNone)), "<Cell N=\"C\" V=\"0.5\"/>");
  EXPECT_EQ(writer.GetUntranslatedCount(), 2);
}

// The control character is dropped from the string, while the angle brackets are kept and escaped
// by the printer. Both coordinates of a point are converted to inches, 96 and 48 becoming 1 and
// 0.5, and so is a plain number in a variant, which carries no unit.
TEST_F(VsdxCells, BooleanTextAndVariantCells) {
  DGRect& box = Box(page, 0, 0, 96, 96);
  Peer::Enter(writer, tree, page, &box);
  FBool flag;
  flag.SetResultBoolForce(true);
  EXPECT_EQ(Printed(Peer::Bool(writer, flag, "B")), "<Cell N=\"B\" V=\"1\"/>");
  flag.SetFormulaForce("Width>1", -1);
  EXPECT_EQ(Printed(Peer::Bool(writer, flag, "B")), "<Cell N=\"B\" V=\"1\" F=\"Width&gt;1\"/>");
  FString text;
  text.SetResultStringForceU8("a<b\x01");
  EXPECT_EQ(Printed(Peer::String(writer, text, "S")), "<Cell N=\"S\" V=\"a&lt;b\"/>");
  FVariant point;
  point.SetResultPoint(96, 48, true);
  EXPECT_EQ(Printed(Peer::Variant(writer, point, "P")), "<Cell N=\"P\" V=\"PNT(1,0.5)\" U=\"PNT\"/>");
  FVariant words;
  words = std::string("yes");
  EXPECT_EQ(Printed(Peer::Variant(writer, words, "T")), "<Cell N=\"T\" V=\"yes\" U=\"STR\"/>");
  FVariant number;
  number = 48.0;
  EXPECT_EQ(Printed(Peer::Variant(writer, number, "N")), "<Cell N=\"N\" V=\"0.5\"/>");
}

// None of these values is converted: 2.5 stays 2.5 although the page has 96 pixels to the inch.
// The fixture has entered no item, so these writers must work without one. Number's six digits
// still apply, as 0.3333333 shows.
TEST_F(VsdxCells, ValueWritersWriteWhatTheyAreGiven) {
  EXPECT_EQ(Printed(Peer::FV(writer, "A", 2.5f, "", "")), "<Cell N=\"A\" V=\"2.5\"/>");
  EXPECT_EQ(Printed(Peer::FV(writer, "A", 0, "OPENTEXTWIN()", "BOOL")),
            "<Cell N=\"A\" V=\"0\" F=\"OPENTEXTWIN()\" U=\"BOOL\"/>");
  EXPECT_EQ(Printed(Peer::ValFloat(writer, 0.3333333f, "F")), "<Cell N=\"F\" V=\"0.333333\"/>");
  EXPECT_EQ(Printed(Peer::ValInt(writer, -7, "I")), "<Cell N=\"I\" V=\"-7\"/>");
  EXPECT_EQ(Printed(Peer::ValString(writer, "1", "S")), "<Cell N=\"S\" V=\"1\"/>");
}

}  // namespace
