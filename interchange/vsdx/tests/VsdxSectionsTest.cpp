// The shape-sheet sections read into the item's rows: connection points,
// hyperlinks, shape data, user cells, scratch numbers, actions and control
// handles, from packages built in place and from the real packages, and
// damaged sections that the import reads what it can of.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGLayer.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"

namespace {

using namespace vsdx_test;

// The folder comes from the build as a macro. Only the test on real packages at the end needs it,
// since the others build their packages in memory.
const std::filesystem::path kSectionPackages = QUILLO_TEST_DATA_DIR;

// The value is pasted in as it stands, so a caller has to write an ampersand as its XML entity,
// and a single quote would end the attribute early. With no unit the U attribute is left out
// altogether, not written empty.
std::string SheetCell(const std::string& name, const std::string& value, const std::string& unit = {}) {
  return "<Cell N='" + name + "' V='" + value + "'" + (unit.empty() ? "" : " U='" + unit + "'") + "/>";
}

// The attributes land in the opening tag, which is how a test marks a whole section as deleted
// with Del='1'.
std::string Section(const std::string& name, const std::string& rows, const std::string& attributes = {}) {
  return "<Section N='" + name + "' " + attributes + ">" + rows + "</Section>";
}

// A test that calls Imported in a loop loads every package into the same document, so it takes its
// item anew from each call and does not carry one over.
class VsdxSectionsTest : public ::testing::Test {
 protected:
  // The only shape of a page: a box of 2 by 1 inches (a connector of the
  // width given when named one) with the sections given.
  DGItem& Imported(const std::string& sections, const std::string& name = "Box", const std::string& width = "2") {
    // Lengths without a unit are inches and come out at 96 units to the inch, so the default box
    // measures 192 by 96. The local pin stays at 1 and 0.5, the middle of the default box, even
    // when another width is passed.
    const std::string shape = "<Shape ID='1' NameU='" + name + "' Type='Shape'>" + SheetCell("PinX", "2") +
                              SheetCell("PinY", "2") + SheetCell("Width", width) + SheetCell("Height", "1") +
                              SheetCell("LocPinX", "1") + SheetCell("LocPinY", "0.5") + sections + "</Shape>";
    const Parts parts = Drawing(
        {{"ID='0'", SheetCell("PageWidth", "8") + SheetCell("PageHeight", "4"), "<Shapes>" + shape + "</Shapes>"}});
    // EXPECT is used because ASSERT returns from the function without a value, which does not
    // compile where a reference has to be returned.
    EXPECT_EQ(Open(folder, Zipped(parts), document), DocumentLoadResult::kLoaded);
    DGObject* child = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
    EXPECT_NE(child, nullptr);
    return *child->ObjToItem();
  }
  TestFolder folder;
  DGDocument document;
};

TEST_F(VsdxSectionsTest, ConnectionRowsArePointsNumberedFromOneAndTurnedInTheShape) {
  // The rows stand out of order, 2 before 0, so IDs handed out in reading order would fail here.
  // IX counts from zero and point IDs from one: IX 2 becomes ID 3 and IX 0 becomes ID 1.
  DGItem& box =
      Imported(Section("Connection", "<Row IX='2' N='Top'>" + SheetCell("X", "0.5") + SheetCell("Y", "0.25") +
                                         SheetCell("Type", "1") + SheetCell("AutoGen", "1") + "</Row><Row IX='0'/>"));
  const DGCPoint* top = box.GetCPointsSheet().GetByID(3);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Name, "Top");
  // X is 0.5 * 96 = 48. Y is stored upward from the bottom edge, so 0.25 inch gives 24 units,
  // taken from the height of 96 to leave 72.
  EXPECT_FLOAT_EQ(top->Position.X.ResultFloat(), 48);
  EXPECT_FLOAT_EQ(top->Position.Y.ResultFloat(), 96 - 24) << "measured down from the top";
  EXPECT_EQ(top->Type, 1);
  EXPECT_TRUE(top->Dynamic);
  EXPECT_NE(box.GetCPointsSheet().GetByID(1), nullptr) << "a row without cells still makes its point";
}

TEST_F(VsdxSectionsTest, HyperlinksAreTypedByTheirAddresses) {
  // The address decides the type: a SubAddress alone stays in the document, an https address is a
  // web link and a drive path is a file. The last case has neither address and shows that the file
  // type is also the fallback.
  const struct {
    const char* cells;
    int type;
  } kCases[] = {{"<Cell N='SubAddress' V='Page-2'/>", DGHyperLink::kInDocument},
                {"<Cell N='Address' V='https://example.org/a'/>", DGHyperLink::kWeb},
                {"<Cell N='Address' V='C:\\plans\\a.txt'/>", DGHyperLink::kFile},
                {"<Cell N='Description' V='Nothing'/>", DGHyperLink::kFile}};
  for (const auto& entry : kCases) {
    SCOPED_TRACE(entry.cells);
    DGItem& box = Imported(Section("Hyperlink", std::string("<Row N='Link'>") + entry.cells + "</Row>"));
    const DGHyperLink* link = box.GetHyperLinkSheet().GetByName("Link", true);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Type, entry.type);
  }
}

TEST_F(VsdxSectionsTest, ShapeDataRowsTakeTheirTypesLabelsAndValuesAndDeletedRowsAreSkipped) {
  // Type 4 in the package becomes type 7 in the item, so the numbers are mapped and not copied.
  // Del is written as 'True' here and as '1' in other tests, and both spellings have to count as
  // deleted.
  DGItem& box = Imported(Section(
      "Property", "<Row N='Cost'>" + SheetCell("Value", "12.5") + SheetCell("Label", "Cost") + SheetCell("Type", "4") +
                      SheetCell("Invisible", "1") + "</Row><Row N='Gone' Del='True'>" + SheetCell("Label", "Gone") +
                      "</Row><Row N='Owner'>" + SheetCell("Value", "Ann", "STR") + SheetCell("Type", "9") + "</Row>"));
  const DGPropertySheet& data = box.GetPropertySheet();
  const DGProperty* cost = data.GetByName("Cost", true);
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->Label, L"Cost");
  EXPECT_EQ(cost->Type, 7) << "a variable list";
  // A value without a unit stays a plain number: 12.5 is not multiplied by 96 as the X and Y cells
  // of other sections are.
  EXPECT_FLOAT_EQ(cost->Value.ResultFloat(), 12.5f);
  EXPECT_TRUE(cost->Invisible.ResultBool());
  EXPECT_EQ(data.GetByName("Gone", true), nullptr);
  const DGProperty* owner = data.GetByName("Owner", true);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->Value.ResultStringU8(), "Ann");
  // Comparing with a freshly made property keeps the test valid if the default type changes.
  EXPECT_EQ(owner->Type, DGProperty().Type) << "an unknown type leaves the field's";
}

TEST_F(VsdxSectionsTest, UserRowsOfOneNameAreOneRowAndDeletedOnesAreRead) {
  // The second Count row is merged into the first: its Value 2 replaces 1, while the Prompt stays
  // because the second row has none. Unlike in shape data, Del='1' does not stop the row from
  // being read.
  DGItem& box = Imported(Section("User", "<Row N='Count'>" + SheetCell("Value", "1") + SheetCell("Prompt", "first") +
                                             "</Row><Row N='Count' Del='1'>" + SheetCell("Value", "2") + "</Row>"));
  const DGVariant* count = box.GetUserSheet().GetByName("Count", true);
  ASSERT_NE(count, nullptr);
  EXPECT_FLOAT_EQ(count->Value.ResultFloat(), 2);
  EXPECT_EQ(count->Prompt.ResultStringU8(), "first");
  // Positions count from zero, so nothing at 1 means that the two rows became one.
  EXPECT_EQ(box.GetUserSheet().GetAt(1), nullptr);
}

TEST_F(VsdxSectionsTest, ScratchRowsAreFoundByPositionAndNewOnesAppended) {
  // The first IX 0 makes row 0. IX 5 has no row yet, so it goes to the end, at position 1, without
  // filling the gap. The second IX 0 finds row 0 again and adds Y beside the X already there,
  // giving 96 and 192.
  DGItem& box = Imported(Section("Scratch", "<Row IX='0'>" + SheetCell("X", "1") + "</Row><Row IX='5'>" +
                                                SheetCell("D", "0.5", "IN") + "</Row><Row IX='0'>" +
                                                SheetCell("Y", "2") + "</Row>"));
  const DGVariableSheet& scratch = box.GetVariableSheet();
  ASSERT_NE(scratch.GetAt(1), nullptr);
  EXPECT_EQ(scratch.GetAt(2), nullptr) << "position 5 is appended as the second row";
  EXPECT_FLOAT_EQ(scratch.GetAt(0)->X.ResultFloat(), 96);
  EXPECT_FLOAT_EQ(scratch.GetAt(0)->Y.ResultFloat(), 192);
  EXPECT_FLOAT_EQ(scratch.GetAt(1)->D.ResultFloat(), 48);
}

TEST_F(VsdxSectionsTest, ActionsLoseTheirAccessKeyMarks) {
  // The XML entity is read as a plain ampersand first, and the import then drops that mark, so the
  // menu text is "Open".
  DGItem& box =
      Imported(Section("Actions", "<Row N='Open'>" + SheetCell("Menu", "&amp;Open") + SheetCell("Action", "3") +
                                      SheetCell("Checked", "1") + SheetCell("Invisible", "0") + "</Row>"));
  const DGAction* open = box.GetActionSheet().GetByName("Open", true);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Menu.ResultStringU8(), "Open");
  EXPECT_FLOAT_EQ(open->Action.ResultFloat(), 3);
  EXPECT_TRUE(open->Checked.ResultBool());
  EXPECT_FALSE(open->Invisible.ResultBool());
}

TEST_F(VsdxSectionsTest, AConnectorsHandleAtItsMiddleIsKeptAtZero) {
  // The width of 0.0208333333 inch is 2 units, so the middle lies at 1. The first handle is at
  // 0.01046875 * 96 = 1.005, close enough to the middle to be stored as 0. The second is at
  // 0.010625 * 96 = 1.02 and keeps its place. The tolerance therefore has to lie between 0.005 and
  // 0.02 units.
  const struct {
    const char* x;  // inches
    float expected;
  } kCases[] = {{"0.010468750", 0}, {"0.010625", 1.02f}};
  for (const auto& entry : kCases) {
    SCOPED_TRACE(entry.x);
    // A connector 2 drawing units wide.
    DGItem& connector = Imported(
        Section("Control", "<Row N='Row_1'>" + SheetCell("X", entry.x, "IN") + SheetCell("Prompt", "Move") + "</Row>"),
        "Dynamic connector", "0.0208333333");
    const DGControl* handle = connector.GetControlSheet().GetByName("Row_1", true);
    ASSERT_NE(handle, nullptr);
    EXPECT_NEAR(handle->Position.X.ResultFloat(), entry.expected, 1e-4);
    EXPECT_EQ(handle->Prompt, L"Move");
  }
}

TEST_F(VsdxSectionsTest, DamagedSectionsAreReadAsFarAsTheyGo) {
  // The indexes include one too large for 32 bits, negative ones, and 2147483647, where adding one
  // for the point's ID would overflow an int. Other rows lack a name, an index or a value, 1e300
  // fits no integer type, and the last two sections have an unknown name and no name at all.
  DGItem& box =
      Imported(Section("Connection", "<Row IX='99999999999'/><Row IX='-7'/><Row IX='2147483647'/><Row><Cell/></Row>") +
               Section("Scratch", "<Row IX='2147483647'/><Row IX='-1'/>") +
               Section("User", "<Row/><Row><Cell N='Value'/></Row>") +
               Section("Property", "<Row N='Kept'><Cell N='Type' V='1e300'/></Row>", "Del='1'") +
               Section("Hyperlink", "<Row N='x'><Cell N='Default' V='nan'/></Row>") + Section("Nonsense", "<Row/>") +
               "<Section/>");
  EXPECT_EQ(box.GetPropertySheet().GetByName("Kept", true), nullptr) << "a deleted section is left out";
  // A bad cell costs at most that cell: the row around it is still made.
  EXPECT_NE(box.GetHyperLinkSheet().GetByName("x", true), nullptr);
  EXPECT_TRUE(IDsAreUnique(*document.GetPageByIndex(0)));
}

// Rows of the real packages' shapes as their parts write them.
TEST(VsdxRealSectionsTest, UserCellsPointsAndShapeDataOfRealShapesReadBack) {
  DGDocument classic;
  ASSERT_EQ(VsdxImporter::OpenPackage(classic, (kSectionPackages / "poi-test.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  DGPage* page = classic.GetPageByIndex(0);
  // Page shapes get the drawing's IDs plus the page's and 10.
  DGObject* object = page->GetObjectByID(page->GetID() + 10 + 3);
  // The pointer is tested before ObjToItem is called on it, and a failure ends the test before the
  // dereference below.
  ASSERT_TRUE(object && object->ObjToItem());
  DGItem& shape = *object->ObjToItem();
  const DGVariant* base = shape.GetUserSheet().GetByName("BaseColor", true);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->Value.ResultStringU8(), "#c7c7c7");
  const DGCPoint* first = shape.GetCPointsSheet().GetByID(1);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->Position.X.ResultFloat(), 1.418963254593176 * 96, 1e-3);
  // The stored Y of about 3.784 inches is 363.25 units up from the bottom, so it is taken from the
  // shape's height.
  EXPECT_NEAR(first->Position.Y.ResultFloat(), shape.GetHeight() - 3.783902012248468 * 96, 1e-2);
  // By the numbering from one, ID 12 stands for the row with IX 11, so the later rows were read
  // too.
  EXPECT_NE(shape.GetCPointsSheet().GetByID(12), nullptr);

  DGDocument events;
  ASSERT_EQ(VsdxImporter::OpenPackage(events, (kSectionPackages / "libvisio-testfile1.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  // Both pointers are set again to the second document; the ID is worked out from its own page,
  // since page IDs may differ.
  page = events.GetPageByIndex(0);
  object = page->GetObjectByID(page->GetID() + 10 + 3);
  ASSERT_TRUE(object && object->ObjToItem());
  const DGPropertySheet& data = object->ObjToItem()->GetPropertySheet();
  const DGProperty* categories = data.GetByName("BpmnCategories", true);
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(categories->Label, L"Categories");
  const DGProperty* id = data.GetByName("BpmnId", true);
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(id->Invisible.ResultBool());
}

}  // namespace
