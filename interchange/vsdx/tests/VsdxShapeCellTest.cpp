// A shape's single cells through the whole import: formulas translated or
// made from the values, the text block's transform, alignment cells,
// locks, end points walked along their glue, and damaged values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGItem.h"
#include "model/formula/engine/tests/FormulaEval.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/text/DGText.h"
#include "platform/core/Folders.h"

namespace {

using namespace vsdx_test;

// A shape of 2 by 1 inches on a page 11 inches high, with the cells given.
std::string Sheet(const std::string& cells, const std::string& inside = {}) {
  // Extra cells follow Width and Height, and child elements such as sections or Text come after
  // all cells.
  return "<Shape ID='1' NameU='Sheet' Type='Shape'>" + Cell("Width", "2") + Cell("Height", "1") + cells + inside +
         "</Shape>";
}

// One page of the shapes given, imported; the first shape as the item.
struct ImportedPage {
  // The package is read and imported in two steps, not through Open, so that the importer stays at
  // hand and a test can ask it for its parse log. A constructor cannot hold ASSERT, so a failed
  // read is only recorded and the tests check item for null themselves.
  explicit ImportedPage(const std::string& shapes) {
    VsdxPackage package;
    const std::string bytes = Zipped(Drawing({{"ID='0'", Size("8", "11"), Shapes(shapes)}}));
    EXPECT_EQ(package.Read(folder.Write("drawing.vsdx", bytes).wstring()), DocumentLoadResult::kLoaded);
    importer.ImportVsdx(package);
    item = First(*document.GetPageByIndex(0));
  }
  TestFolder folder;
  DGDocument document;
  // Members are built in the order they are declared, so document has to stay above the importer
  // that is given its address.
  VsdxImporter importer{&document};
  DGItem* item = nullptr;
};

TEST(VsdxShapeCellTest, FormulasAreTranslatedOrMadeFromTheStoredValue) {
  using Target = std::function<FValue&(DGItem&)>;
  // The return type is spelled out because a lambda would otherwise return a copy, and the test
  // needs the item's own cell.
  const Target pinX = [](DGItem& item) -> FValue& { return item.GetDGParentPin().X; };
  const Target pinY = [](DGItem& item) -> FValue& { return item.GetDGParentPin().Y; };
  const Target locPinY = [](DGItem& item) -> FValue& { return item.GetDGLocalPin().Y; };
  // Lengths are in units of 96 to the inch and LocPinY is turned to count from the top. A factor
  // becomes its complement, so Height*0.25 gives Height*0.75. A bare 0.25 inch is 24 units and
  // gives Height-24, and the text "No Formula" is treated like a missing formula. Zero, the bottom
  // edge, gives Height*1.
  const struct {
    std::string cell;
    Target target;
    // An empty string means that the cell must end up with a value and no formula.
    const char* formula;
  } cases[] = {
      {Cell("PinX", "3", "IN", "Width*1.5"), pinX, "Width*1.5"},
      // Measured from the top edge: a quarter up is three quarters down.
      {Cell("LocPinY", "0.25", "IN", "Height*0.25"), locPinY, "Height*0.75"},
      {Cell("LocPinY", "0.25", "IN"), locPinY, "Height-24"},
      {Cell("LocPinY", "0.25", "IN", "No Formula"), locPinY, "Height-24"},
      {Cell("LocPinY", "0", "IN"), locPinY, "Height*1"},
      // The page's height is no cell of the item.
      {Cell("PinY", "2", "IN"), pinY, ""},
      // A formula that cannot be translated leaves the value alone.
      {Cell("PinX", "3", "IN", "Width+Sheet.5*2"), pinX, ""},
  };
  for (const auto& c : cases) {
    ImportedPage page(Sheet(c.cell));
    ASSERT_NE(page.item, nullptr) << c.cell;
    FValue& cell = c.target(*page.item);
    EXPECT_EQ(cell.GetFormulaU8(), c.formula) << c.cell;
    // Cases that expect no formula have nothing to evaluate.
    if (cell.GetFormulaU8().empty()) continue;
    // The formula must also agree with the number stored beside it: Width*1.5 is 192 * 1.5 = 288,
    // and both Height*0.75 and Height-24 give 72. This catches a translation that has the expected
    // text but does not fit the value.
    const Evaluation result = Evaluate(cell.GetFormulaU8(), &cell);
    ASSERT_EQ(result.code, 1) << c.cell;
    EXPECT_NEAR(result.value.x, cell.ResultFloat(), 0.01) << c.cell;
  }
}

TEST(VsdxShapeCellTest, FormulasThatFailAreWrittenToTheParseLog) {
  ImportedPage page(Sheet(Cell("PinX", "3", "IN", "Width+Sheet.5*2")));
  const std::vector<std::string> log = page.importer.ParseLog();
  ASSERT_FALSE(log.empty());
  // The logged ID is the item's own after the import, so it is asked for and not written as the 1
  // of the XML. The formula is logged in full, as the package wrote it.
  EXPECT_EQ(log.front(), "Shape Sheet : " + std::to_string(page.item->GetID()) + " : Width+Sheet.5*2");
  // The value survives the failed formula: 3 * 96 = 288.
  EXPECT_FLOAT_EQ(page.item->GetDGParentPin().X.ResultFloat(), 288);
}

}  // namespace

namespace {

TEST(VsdxShapeCellTest, TextBlockCellsPlaceTheFirstTextBlockMeasuredDownward) {
  // The block's pin is turned against the shape's height, 96 - 24 = 72, but its local pin against
  // the block's own height, 48 - 12 = 36. Mixing up the two heights would give 84 for the local
  // pin.
  ImportedPage page(Sheet(Cell("TxtPinX", "0.5") + Cell("TxtPinY", "0.25") + Cell("TxtWidth", "1") +
                          Cell("TxtHeight", "0.5") + Cell("TxtLocPinX", "0.5") + Cell("TxtLocPinY", "0.125") +
                          Cell("TxtAngle", "0.5235987755982988")));
  ASSERT_NE(page.item, nullptr);
  DGText* text = page.item->GetTextSheet().GetAt(0);
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->GetDGParentPin().X.ResultFloat(), 48);
  EXPECT_FLOAT_EQ(text->GetDGParentPin().Y.ResultFloat(), 96 - 24);
  EXPECT_FLOAT_EQ(text->GetDGWidth().ResultFloat(), 96);
  EXPECT_FLOAT_EQ(text->GetDGHeight().ResultFloat(), 48);
  EXPECT_FLOAT_EQ(text->GetDGLocalPin().X.ResultFloat(), 48);
  EXPECT_FLOAT_EQ(text->GetDGLocalPin().Y.ResultFloat(), 48 - 12);
  // The stored angle is in radians, 0.5236 or 30 degrees. Its sign flips because Y now runs
  // downward.
  EXPECT_NEAR(text->GetDGAngle().ResultFloat(), -30, 1e-4);
  EXPECT_EQ(text->GetDGParentPin().Y.GetFormulaU8(), "Height-24");
}

TEST(VsdxShapeCellTest, AShapeWithoutTextGetsADefaultBlockAsLargeAsItself) {
  // The size is in inches, so 0.25 is 18 points at 72 to the inch.
  const std::string character = "<Section N='Character'><Row IX='0'>" + Cell("Size", "0.25") + "</Row></Section>";
  // A missing Text element and an empty one have to give the same block.
  for (const std::string& inside : {character, character + "<Text/>"}) {
    ImportedPage page(Sheet({}, inside));
    ASSERT_NE(page.item, nullptr) << inside;
    ASSERT_EQ(page.item->GetTextSheet().GetCount(), 1) << inside;
    DGText* text = page.item->GetTextSheet().GetAt(0);
    // The block is centred: its pin sits at half the shape's size and its local pin at half its
    // own. The local pin refers to the block's own cells through Text.T1, so it follows the block
    // if that is resized apart from the shape.
    const struct {
      FValue& cell;
      const char* formula;
      float value;
    } cells[] = {
        {text->GetDGWidth(), "Width*1", 192},
        {text->GetDGHeight(), "Height*1", 96},
        {text->GetDGParentPin().X, "Width*0.5", 96},
        {text->GetDGParentPin().Y, "Height*0.5", 48},
        {text->GetDGLocalPin().X, "Text.T1.Width*0.5", 96},
        {text->GetDGLocalPin().Y, "Text.T1.Height*0.5", 48},
    };
    for (const auto& c : cells) {
      EXPECT_EQ(c.cell.GetFormulaU8(), c.formula) << inside;
      EXPECT_FLOAT_EQ(c.cell.ResultFloat(), c.value) << c.formula << " of " << inside;
    }
    EXPECT_TRUE(text->GetPlainText().empty());
    // The block's own format takes the shape's first character row: 18 points.
    EXPECT_EQ(text->GetTextFormat().m_font.lfHeight, 18) << inside;
  }
}

TEST(VsdxShapeCellTest, AlignmentCellsAndLocksReachTheirSheets) {
  // Alignment cells matter through their formulas alone.
  ImportedPage page(Sheet(Cell("AlignLeft", "0.5", "IN", "Width*0.25") + Cell("LockWidth", "1") +
                          Cell("LockRotate", "1") + Cell("LockDelete", "0") + Cell("LockThemeColors", "1") +
                          Cell("LockAspect", "1")));
  ASSERT_NE(page.item, nullptr);
  EXPECT_EQ(page.item->GetAlignSheet().AlignLeft.GetFormulaU8(), "Width*0.25");
  // The whole flag word is compared, so a bit set for LockDelete, which is 0, would fail the test.
  // Four lock cells are 1 but three bits are expected, so not every lock cell adds a bit of its
  // own.
  EXPECT_EQ(page.item->GetProtectionSheet().GetLockFlag(), 0x1u | 0x10u | 0x400000u);
}

TEST(VsdxShapeCellTest, EndPointsMakeTheShapeOneDimensionalAndWalkedOnesFollowTheirGlue) {
  // BeginX carries a glue formula while the other end cells are plain values. The height of 0
  // makes the line flat, which the flag checked below depends on.
  const std::string line = "<Shape ID='1' NameU='Line' Type='Shape'>" + Cell("BeginX", "1", "IN", "_WALKGLUE(1)") +
                           Cell("BeginY", "2") + Cell("EndX", "3") + Cell("EndY", "2") + Cell("Width", "2") +
                           Cell("Height", "0") + "</Shape>";
  ImportedPage page(line);
  ASSERT_NE(page.item, nullptr);
  // The name is not that of a connector, so it is the end point cells that make the item one.
  EXPECT_TRUE(page.item->IsConnector());
  EXPECT_EQ(page.item->GetDGBeginPt().X.GetFormulaU8(), "AUTOBEGINPNT(BeginTag,EndTag)");
  EXPECT_TRUE(page.item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoAlignBox)) << "a flat line";
  // With a height of 1 the same kind of shape must not get the flag. Most cells are left out here,
  // even the name.
  ImportedPage slanted("<Shape ID='1' Type='Shape'>" + Cell("BeginX", "1") + Cell("EndY", "2") + Cell("Height", "1") +
                       "</Shape>");
  ASSERT_NE(slanted.item, nullptr);
  EXPECT_FALSE(slanted.item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kNoAlignBox));
}

TEST(VsdxShapeCellTest, AMemberUsingTheGroupsGradientMakesTheGroupFillAsOne) {
  // The cell stands on the member, but the flag is looked for on the group, which is the page's
  // first shape and so the item.
  const auto group = [](const std::string& member) {
    return "<Shape ID='1' NameU='Group' Type='Group'>" + Cell("Width", "2") + Cell("Height", "1") +
           Shapes("<Shape ID='2' Type='Shape'>" + member + "</Shape>") + "</Shape>";
  };
  ImportedPage uses(group(Cell("UseGroupGradient", "1")));
  ASSERT_NE(uses.item, nullptr);
  EXPECT_TRUE(uses.item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole));
  ImportedPage unused(group(Cell("UseGroupGradient", "0")));
  ASSERT_NE(unused.item, nullptr);
  EXPECT_FALSE(unused.item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole));
  // Without a group around it the shape's own cell has no effect, so the flag cannot simply be
  // copied from the cell.
  ImportedPage alone(Sheet(Cell("UseGroupGradient", "1")));
  ASSERT_NE(alone.item, nullptr);
  EXPECT_FALSE(alone.item->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAsWhole));
}

TEST(VsdxShapeCellTest, DamagedValuesGiveACleanImport) {
  // Each entry is imported alone, so a failure points to one cell. 1e400 overflows a double, 1e300
  // fits a double but no float, and 1e99 fits no integer flag. The rest are text for numbers, an
  // unknown unit, formulas that break off or name no proper sheet, and a cell without a name.
  const std::string cells[] = {
      Cell("PinX", "1e400"),
      Cell("Width", "nan"),
      Cell("Height", "-inf"),
      Cell("PinY", "abc"),
      Cell("Angle", "1e30", "DEG"),
      Cell("LocPinX", "2", "ZZ"),
      Cell("TxtWidth", "1e300"),
      Cell("AlignTop", "x", "MM"),
      Cell("PinX", "1", "IN", "((((Width"),
      Cell("PinY", "1", "IN", "Sheet.!Width"),
      Cell("", "1"),
      Cell("LockWidth", "1e99"),
  };
  for (const std::string& cell : cells) {
    // The shape has no ID and no other cells, so nothing else supplies a size or position when the
    // damaged cell is dropped.
    ImportedPage page("<Shape Type='Shape'>" + cell + "</Shape>");
    ASSERT_NE(page.item, nullptr) << cell;
    // Infinity and NaN both fail this check.
    EXPECT_TRUE(std::isfinite(page.item->GetDGParentPin().X.ResultFloat())) << cell;
    EXPECT_TRUE(std::isfinite(page.item->GetWidth())) << cell;
  }
}

}  // namespace

namespace {

TEST(VsdxShapeCellTest, TheParseLogIsWrittenOnlyWhenTheCatalogueAsks) {
  // The catalogue's switch is off unless its file turns it on: an import
  // with a formula that cannot be translated writes nothing then.
  const std::filesystem::path log = Platform::WritableProgramFile("ParseLog.txt");
  // With an error code the removal reports trouble through it and does not throw, so a file that
  // is not there does no harm.
  std::error_code ignored;
  // A log left by an earlier run would make the last check fail, so it goes before the import.
  std::filesystem::remove(log, ignored);
  TestFolder folder;
  DGDocument document;
  const std::string shapes = Shapes(Sheet(Cell("PinX", "3", "IN", "Width+Sheet.5*2")));
  // This goes through Open, the whole way of loading a document, with the same formula that fills
  // the importer's log in memory in the test above.
  ASSERT_EQ(Open(folder, Zipped(Drawing({{"ID='0'", Size("8", "11"), shapes}})), document),
            DocumentLoadResult::kLoaded);
  EXPECT_FALSE(std::filesystem::exists(log));
}

}  // namespace
