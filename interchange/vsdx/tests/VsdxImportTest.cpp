// Packages built in place through the whole import: pages and background
// pages, page sizes, masters, groups, deleted shapes, the turn of the y
// axis, geometry rows and glue.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "interchange/vsdx/tests/VsdxTestSupport.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/picture/DGImage.h"
#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/ReferenceRendering.h"
#include "model/text/DGText.h"
#include "platform/core/Paths.h"
#include "platform/testing/LetterNames.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace vsdx_test;

// Each test describes a package as a map of part names to XML, lets Import zip and open it, then
// reads the resulting model. The test framework builds a new fixture for every test, so the folder
// and the document start fresh and one Import per test is enough.
class VsdxImportTest : public ::testing::Test {
 protected:
  // The load is checked with EXPECT because an ASSERT can't be used in a function that returns a
  // value. A failed load is therefore recorded but doesn't stop the test, which is why the tests
  // assert page counts or pointers before they go on.
  DGDocument& Import(const Parts& parts) {
    EXPECT_EQ(Open(folder, Zipped(parts), document), DocumentLoadResult::kLoaded);
    return document;
  }
  TestFolder folder;
  DGDocument document;
};

TEST_F(VsdxImportTest, TheFirstForegroundPageFillsTheFirstPageWithItsNameAndSize) {
  // The model has 96 units to an inch: 8.5 inches give 816 and 11 give 1056. The second page shows
  // millimetres, yet its 100 is read as inches too and gives 9600. The first page has both names,
  // and Name is expected to win over NameU.
  Import(Drawing({{"ID='0' Name='Plan' NameU='PlanU'", Size("8.5", "11"), Shapes("")},
                  {"ID='1' Name='Second'", Size("100", "50", "MM"), Shapes("")}}));
  ASSERT_EQ(document.GetPagesCount(), 2);
  DGPage* first = document.GetPageByIndex(0);
  EXPECT_EQ(first->GetName(), L"Plan");
  EXPECT_FLOAT_EQ(first->GetWidth(), 816);
  EXPECT_FLOAT_EQ(first->GetHeight(), 1056);
  // Lengths are kept in inches whatever unit the drawing shows.
  EXPECT_FLOAT_EQ(document.GetPageByIndex(1)->GetWidth(), 9600);
}

TEST_F(VsdxImportTest, APageMarkedOtherwiseThanOneIsAForegroundPage) {
  // Just the value 1 marks a background page. Were 'true' taken for a mark as well, the first page
  // would be kept out of the page list and the count would be 1.
  Import(Drawing({{"ID='0' Background='true'", "", ""}, {"ID='1' Background='0'", "", ""}}));
  EXPECT_EQ(document.GetPagesCount(), 2);
}

TEST_F(VsdxImportTest, ABackgroundPageBecomesTheBackgroundLayerOfTheFirstPageNamingIt) {
  // The background page stands first, so its shapes are known when the pages naming it by ID 4 are
  // read. It gets no page of its own, which leaves two pages out of three.
  Import(Drawing({{"ID='4' Background='1'", Size("8", "4"), Shapes(Box(1, "1", "1"))},
                  {"ID='0' BackPage='4'", Size("8", "4"), Shapes("")},
                  {"ID='1' BackPage='4'", Size("8", "4"), Shapes("")}}));
  ASSERT_EQ(document.GetPagesCount(), 2);
  DGLayer* background = document.GetPageByIndex(0)->GetBkLayer();
  ASSERT_NE(background, nullptr);
  ASSERT_NE(background->GetFirstChild(), nullptr);
  DGItem* shape = background->GetFirstChild()->ObjToItem();
  // A shape moved onto the background layer carries the connector lock, though nothing in its XML
  // asks for it.
  EXPECT_TRUE(shape->IsLockFlag(DGProtectionSheetU::kLockConnector));
  // The second page still has a background layer, but an empty one: the shapes went to the first
  // page that named them and are not copied.
  DGLayer* later = document.GetPageByIndex(1)->GetBkLayer();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->GetFirstChild(), nullptr) << "only the first page takes the background";
}

TEST_F(VsdxImportTest, ABackgroundPageListedAfterItsUserIsLeftOut) {
  // Same link as in the test before with the order turned round. When page 0 is read, page 4 has
  // not been met yet, so the background layer of page 0 stays empty. The background page isn't
  // promoted to a page of its own either, and the count is 1.
  Import(Drawing({{"ID='0' BackPage='4'", "", Shapes("")}, {"ID='4' Background='1'", "", Shapes(Box(1, "1", "1"))}}));
  ASSERT_EQ(document.GetPagesCount(), 1);
  DGLayer* background = document.GetPageByIndex(0)->GetBkLayer();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetFirstChild(), nullptr);
}

TEST_F(VsdxImportTest, ShapesAreTurnedIntoTheModelsDownwardAxis) {
  Import(Drawing({{"ID='0'", Size("8", "11"), Shapes(Box(1, "3", "2"))}}));
  DGItem* box = First(*document.GetPageByIndex(0));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetNameU8(), "Box1");
  // The pin lies 3 inches across, 288 units, and 2 inches above the bottom edge. The model
  // measures down from the top, so its Y is the page height less 192: 1056 - 192 = 864. X is
  // scaled but not turned.
  EXPECT_FLOAT_EQ(box->GetDGParentPin().X.ResultFloat(), 288);
  EXPECT_FLOAT_EQ(box->GetDGParentPin().Y.ResultFloat(), 1056 - 192);
  EXPECT_FLOAT_EQ(box->GetWidth(), 192);
  EXPECT_FLOAT_EQ(box->GetDGLocalPin().Y.ResultFloat(), 48);
}

TEST_F(VsdxImportTest, ADeletedTopLevelShapeIsLeftOutLikeADeletedMember) {
  // This shape sits between the box and the group, so a reader that kept it would change both the
  // count of children and what the first child's neighbour is.
  const std::string deleted = "<Shape ID='2' Type='Shape' Del='1'>" + Cell("PinX", "1") + "</Shape>";
  const std::string group = "<Shape ID='3' NameU='Group' Type='Group'>" + Cell("Width", "4") + Cell("Height", "2") +
                            Shapes(Box(4, "1", "1") + "<Shape ID='5' Type='Shape' Del='1'/>") + "</Shape>";
  Import(Drawing({{"ID='0'", Size("8", "11"), Shapes(Box(1, "3", "2") + deleted + group)}}));
  DGLayer* layer = document.GetPageByIndex(0)->GetActiveLayer();
  ASSERT_EQ(layer->GetChildrenCount(), 2);
  // With the deleted shape gone, the group directly follows the box. Inside it the box with ID 4
  // stays and the member with ID 5, marked deleted, is dropped.
  DGItem* imported = layer->GetFirstChild()->GetNext()->ObjToItem();
  EXPECT_EQ(imported->GetNameU8(), "Group");
  EXPECT_EQ(imported->GetChildrenCount(), 1);
}

TEST_F(VsdxImportTest, AMasterInstanceCopiesItsMastersGeometryAndText) {
  Parts parts =
      Drawing({{"ID='0'", Size("8", "11"), Shapes("<Shape ID='1' Master='7'>" + Cell("PinX", "3") + "</Shape>")}});
  // The master is reached in steps: the shape's Master='7' finds this entry, its r:id 'rM' finds
  // the relationship of that Id in masters.xml.rels, and the Target there names master1.xml. The
  // page's own relationships name the same part. A change to one of these names must be made in
  // the others too.
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='7' NameU='Square'><Rel r:id='rM'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='rM' Type='http://x/master' Target='master1.xml'/></Relationships>";
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='r1' Type='http://x/master' Target='../masters/master1.xml'/></Relationships>";
  // The master's outline is 2 by 2 inches: along the bottom edge, up to a point given as fractions
  // of the size, and back to the start. The last row repeats the coordinates of the first, which
  // is what makes the section count as closed.
  parts["visio/masters/master1.xml"] =
      "<MasterContents><Shapes><Shape ID='5' Type='Shape'>" + Cell("PinX", "1") + Cell("PinY", "1") +
      Cell("Width", "2") + Cell("Height", "2") + "<Section N='Geometry' IX='0'><Row T='MoveTo' IX='1'>" +
      Cell("X", "0") + Cell("Y", "0") + "</Row><Row T='LineTo' IX='2'>" + Cell("X", "2") + Cell("Y", "0") +
      "</Row><Row T='RelLineTo' IX='3'>" + Cell("X", "0.5") + Cell("Y", "0.25") + "</Row><Row T='LineTo' IX='4'>" +
      Cell("X", "0") + Cell("Y", "0") + "</Row></Section><Text>Inside\n</Text></Shape></Shapes></MasterContents>";
  Import(parts);
  DGItem* item = First(*document.GetPageByIndex(0));
  ASSERT_NE(item, nullptr);
  // The page's shape has no name of its own, so it takes the NameU of the master.
  EXPECT_EQ(item->GetNameU8(), "Square");
  EXPECT_FLOAT_EQ(item->GetDGParentPin().X.ResultFloat(), 288);
  // The instance states PinX alone. PinY comes from the master, 1 inch above the bottom, and is
  // turned with the height of the page: 1056 - 96 = 960.
  EXPECT_FLOAT_EQ(item->GetDGParentPin().Y.ResultFloat(), 1056 - 96);
  DGShape* shape = item->ObjToShape();
  ASSERT_NE(shape, nullptr);
  DGPathSegList* section = shape->GetPathSegListAt(0);
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->GetCount(), 4);
  EXPECT_TRUE(section->IsGeometryClosed());
  // The bottom edge, turned; the relative row measures from the top.
  EXPECT_TRUE(PointNear(section->GetAt(1)->GetDGEndPt().ResultPointF(), {192, 192}));
  // The relative row says 0.25 of the height from the bottom, which is 1 - 0.25 = 0.75 from the
  // top. The turn is made in the formula and not just in the value, so the point keeps its place
  // when the shape is resized. At a height of 192 it gives 144.
  EXPECT_EQ(section->GetAt(2)->GetDGEndPt().Y.GetFormulaU8(), "Height*0.75");
  EXPECT_TRUE(PointNear(section->GetAt(2)->GetDGEndPt().ResultPointF(), {96, 144}));
  ASSERT_EQ(item->GetTextSheet().GetCount(), 1);
  // The line break that ends the text in the part is not kept as part of the plain text.
  EXPECT_EQ(item->GetTextSheet().GetAt(0)->GetPlainText(), L"Inside");
}

// A master of 2 by 2 inches whose cells follow its size, used by a page
// shape of 4 by 1 inches: the cells it inherits measure the new size.
TEST_F(VsdxImportTest, CellsInheritedFromAMasterFollowTheInstancesSize) {
  // The last argument of Cell is the cell's formula. The instance's LocPinX has 'Inh' there beside
  // a stored value of 1 inch, so the test can tell whether the stored value or the master's
  // formula is used.
  Parts parts =
      Drawing({{"ID='0'", Size("8", "11"),
                Shapes("<Shape ID='1' Master='7'>" + Cell("PinX", "3") + Cell("PinY", "3") + Cell("Width", "4") +
                       Cell("Height", "1") + Cell("LocPinX", "1", "", "Inh") + "</Shape>")}});
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='7' NameU='Stretch'><Rel r:id='rM'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='rM' Type='http://x/master' Target='master1.xml'/></Relationships>";
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='r1' Type='http://x/master' Target='../masters/master1.xml'/></Relationships>";
  parts["visio/masters/master1.xml"] =
      "<MasterContents><Shapes><Shape ID='5' Type='Shape'>" + Cell("PinX", "1") + Cell("PinY", "1") +
      Cell("Width", "2") + Cell("Height", "2") + Cell("LocPinX", "1", "", "Width*0.5") +
      Cell("LocPinY", "1", "", "Height*0.5") + Cell("TxtWidth", "1", "", "Width*0.5") +
      "<Section N='Geometry' IX='0'><Row T='MoveTo' IX='1'>" + Cell("X", "0", "", "Width*0") +
      Cell("Y", "0", "", "Height*0") + "</Row><Row T='LineTo' IX='2'>" + Cell("X", "2", "", "Width*1") +
      Cell("Y", "2", "", "Height*1") + "</Row></Section></Shape></Shapes></MasterContents>";
  Import(parts);
  DGItem* item = First(*document.GetPageByIndex(0));
  ASSERT_NE(item, nullptr);
  EXPECT_FLOAT_EQ(item->GetWidth(), 384);
  EXPECT_FLOAT_EQ(item->GetHeight(), 96);
  // 'Inh' is replaced by the master's formula and evaluated on the instance: 384 * 0.5 = 192. The
  // value stored beside it would have given 96. LocPinY isn't mentioned by the instance at all and
  // follows in the same way, 96 * 0.5 = 48.
  EXPECT_EQ(item->GetDGLocalPin().X.GetFormulaU8(), "Width*0.5");
  EXPECT_FLOAT_EQ(item->GetDGLocalPin().X.ResultFloat(), 192);
  EXPECT_FLOAT_EQ(item->GetDGLocalPin().Y.ResultFloat(), 48);
  ASSERT_NE(item->GetTextSheet().GetAt(0), nullptr);
  // The text block follows too: half the instance's width of 384, where the master's stored 1 inch
  // would be 96.
  EXPECT_FLOAT_EQ(item->GetTextSheet().GetAt(0)->GetDGWidth().ResultFloat(), 192);
  DGShape* shape = item->ObjToShape();
  ASSERT_NE(shape, nullptr);
  ASSERT_NE(shape->GetPathSegListAt(0), nullptr);
  ASSERT_EQ(shape->GetPathSegListAt(0)->GetCount(), 2);
  // The far corner, measured downward: the top right of the new size.
  EXPECT_TRUE(PointNear(shape->GetPathSegListAt(0)->GetAt(1)->GetDGEndPt().ResultPointF(), {384, 0}));
}

// Each imported text block holds the measure of its final size: that of a
// block no formula touches, and that of a master's instance whose width the
// end-of-page formulas change after its text was read (measuring it again
// changes nothing).
TEST_F(VsdxImportTest, ImportedTextsAreMeasuredAtTheirFinalSize) {
  // The sentence must be longer than one line of the narrow block. If it fitted on one line at
  // either width, a measure taken at the wrong width could have the same height and go unnoticed.
  const std::string words = "<Text>A text long enough to wrap in a narrow block</Text>";
  // A block of its own size and place, which no formula of the page touches.
  const std::string fixedBlock = Cell("TxtWidth", "0.8") + Cell("TxtHeight", "0.5") + Cell("TxtPinX", "0.5") +
                                 Cell("TxtPinY", "0.5") + Cell("TxtLocPinX", "0.4") + Cell("TxtLocPinY", "0.25");
  // Shape 1 inherits TxtWidth as Width*1 and is 4 inches wide against the master's 1, so its block
  // grows from 96 to 384 units once the formulas run. Shape 2 has no master and plain numbers for
  // its block, 0.8 by 0.5 inches.
  Parts parts = Drawing(
      {{"ID='0'", Size("8", "11"),
        Shapes("<Shape ID='1' Master='7'>" + Cell("PinX", "3") + Cell("PinY", "3") + Cell("Width", "4") +
               Cell("Height", "1") + words + "</Shape><Shape ID='2' Type='Shape'>" + Cell("PinX", "3") +
               Cell("PinY", "6") + Cell("Width", "1") + Cell("Height", "1") + fixedBlock + words + "</Shape>")}});
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='7' NameU='Stretch'><Rel r:id='rM'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='rM' Type='http://x/master' Target='master1.xml'/></Relationships>";
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='r1' Type='http://x/master' Target='../masters/master1.xml'/></Relationships>";
  parts["visio/masters/master1.xml"] = "<MasterContents><Shapes><Shape ID='5' Type='Shape'>" + Cell("PinX", "1") +
                                       Cell("PinY", "1") + Cell("Width", "1") + Cell("Height", "1") +
                                       Cell("TxtWidth", "1", "", "Width*1") + "</Shape></Shapes></MasterContents>";
  Import(parts);
  int measured = 0;
  for (DGObject* child = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild(); child;
       child = child->GetNext()) {
    DGText* block = child->ObjToItem() ? child->ObjToItem()->GetTextSheet().GetAt(0) : nullptr;
    ASSERT_NE(block, nullptr);
    // The rectangle is copied before the block is measured again, so the comparison sees what the
    // import left and not the result of the new measurement.
    const CRect stored = block->GetEditRect();
    EXPECT_GT(stored.Height(), 0);
    EXPECT_EQ(stored, block->GetCacheRichEditRect());
    ++measured;
  }
  // The count makes sure that both shapes went through the loop, which would otherwise pass on a
  // page without children.
  EXPECT_EQ(measured, 2);
}

// The import leaves its pages' items unfiled: the layer files them when it
// is first asked, so a page that was never painted still answers, and an
// edit filed after the import is what the next query sees.
TEST_F(VsdxImportTest, AnImportedPageAnswersQueriesBeforeAnyPaintAndSeesLaterEdits) {
  // The pins are at (192, 288) and (576, 768) in model units. The boxes are 192 wide and stand in
  // separate columns, so a point or a rectangle of one can't also hit the other, even after the
  // upper box has moved down.
  Import(Drawing({{"ID='0'", Size("8", "11"), Shapes(Box(1, "2", "8") + Box(2, "6", "3"))}}));
  DGLayer& layer = *document.GetPageByIndex(0)->GetActiveLayer();
  DGItem* upper = First(*document.GetPageByIndex(0));
  ASSERT_NE(upper, nullptr);
  DGItem* lower = upper->GetNext()->ObjToItem();
  ASSERT_NE(lower, nullptr);
  // The centre is worked out from the outline at each call, so after the move the same lambda
  // gives the new place, while upperCentre keeps the old one.
  const auto centre = [](DGItem& item) {
    const Gdiplus::RectF box = item.GetOutline();
    return Gdiplus::PointF(box.X + box.Width / 2, box.Y + box.Height / 2);
  };
  const Gdiplus::PointF upperCentre = centre(*upper);
  std::vector<DGItem*> hits;
  EXPECT_TRUE(layer.GetObjectsAtEx(upperCentre, hits, 0));
  EXPECT_EQ(hits, std::vector<DGItem*>{upper});
  // The area count is read after the first query because that query is what files the items.
  // Nothing in the test has painted the page or filed the box by hand.
  EXPECT_NE(layer.FiledAreas(*upper), 0u);
  std::vector<DGItem*> found;
  EXPECT_TRUE(layer.GetObjectsInRect(lower->GetOutline(), found));
  EXPECT_EQ(found, std::vector<DGItem*>{lower});

  // The order matters: the box is moved 400 units down, its transform and then its outline are
  // brought up to date, and only then is it filed again, so that the filing comes after the box
  // has its new place.
  upper->Move(0, 400, true);
  upper->UpdateTransform();
  upper->UpdateOutline(true);
  layer.PlaceShapeIntoBSP(upper);
  // The list still holds the box from the first query. It is emptied so that the final comparison
  // rests on what was found after the move.
  hits.clear();
  EXPECT_FALSE(layer.GetObjectsAtEx(upperCentre, hits, 0)) << "the moved box left its old place";
  EXPECT_TRUE(layer.GetObjectsAtEx(centre(*upper), hits, 0));
  EXPECT_EQ(hits, std::vector<DGItem*>{upper});
}

TEST_F(VsdxImportTest, MembersOfAStretchedGroupFollowTheGroupsSize) {
  Parts parts = Drawing({{"ID='0'", Size("8", "11"),
                          Shapes("<Shape ID='1' Master='7'>" + Cell("PinX", "3") + Cell("PinY", "3") +
                                 Cell("Width", "4") + Cell("Height", "1") + "</Shape>")}});
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='7' NameU='Pair'><Rel r:id='rM'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='rM' Type='http://x/master' Target='master1.xml'/></Relationships>";
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='r1' Type='http://x/master' Target='../masters/master1.xml'/></Relationships>";
  // The member's formulas name the group as Sheet.10, its ID in the master, while on the page the
  // group has ID 1. The reference has to be carried over to the copied group, or the member would
  // have nothing to follow.
  parts["visio/masters/master1.xml"] =
      "<MasterContents><Shapes><Shape ID='10' Type='Group'>" + Cell("PinX", "1") + Cell("PinY", "1") +
      Cell("Width", "2") + Cell("Height", "2") + Cell("LocPinX", "1", "", "Width*0.5") +
      Cell("LocPinY", "1", "", "Height*0.5") + "<Shapes><Shape ID='11' Type='Shape'>" +
      Cell("PinX", "0.5", "", "Sheet.10!Width*0.25") + Cell("PinY", "1", "", "Sheet.10!Height*0.5") +
      Cell("Width", "1", "", "Sheet.10!Width*0.5") + Cell("Height", "2", "", "Sheet.10!Height*1") +
      Cell("LocPinX", "0.5", "", "Width*0.5") + "</Shape></Shapes></Shape></Shapes></MasterContents>";
  Import(parts);
  DGItem* group = First(*document.GetPageByIndex(0));
  ASSERT_NE(group, nullptr);
  ASSERT_NE(group->GetFirstChild(), nullptr);
  DGItem* member = group->GetFirstChild()->ObjToItem();
  ASSERT_NE(member, nullptr);
  // The group is 384 by 96 on the page. The member gets 384 * 0.5 = 192 for its width, 96 * 1 for
  // its height and 384 * 0.25 = 96 for its pin, and its local pin is half its own new width. The
  // values stored in the master would give 96, 192, 48 and 48, so each check tells the two apart.
  EXPECT_FLOAT_EQ(member->GetWidth(), 192);
  EXPECT_FLOAT_EQ(member->GetHeight(), 96);
  EXPECT_FLOAT_EQ(member->GetDGParentPin().X.ResultFloat(), 96);
  EXPECT_FLOAT_EQ(member->GetDGLocalPin().X.ResultFloat(), 96);
}

TEST_F(VsdxImportTest, MembersCopiedFromAMasterThatNoShapeNamesGetIDsOfThePage) {
  std::string members;
  // The members use the IDs 1 to 150 in the master, and the page's shape has ID 1 as well. The
  // page lists no members for its instance, so their IDs can't be taken from the page's XML, and
  // keeping the master's numbers could clash.
  for (int id = 1; id <= 150; ++id)
    members += "<Shape ID='" + std::to_string(id) + "' Type='Shape'><Cell N='Width' V='1'/></Shape>";
  Parts parts = Drawing({{"ID='0'", Size("8", "11"), Shapes("<Shape ID='1' Master='2'/>")}});
  parts["visio/masters/masters.xml"] = "<Masters><Master ID='2' NameU='Crowd'><Rel r:id='m'/></Master></Masters>";
  parts["visio/masters/_rels/masters.xml.rels"] =
      "<Relationships><Relationship Id='m' Type='master' Target='master1.xml'/></Relationships>";
  parts["visio/pages/_rels/page1.xml.rels"] =
      "<Relationships><Relationship Id='a' Type='master' Target='../masters/master1.xml'/></Relationships>";
  parts["visio/masters/master1.xml"] =
      "<MasterContents><Shapes><Shape ID='500' Type='Group'>" + Shapes(members) + "</Shape></Shapes></MasterContents>";
  Import(parts);
  DGItem* group = First(*document.GetPageByIndex(0));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetChildrenCount(), 150);
  // Uniqueness is checked over the page, since glue and lookups find a shape by its ID alone. The
  // count before it shows that no member was dropped to get there.
  EXPECT_TRUE(IDsAreUnique(*document.GetPageByIndex(0)));
}

// Packages filed and named in every language open, under either locale.
TEST(VsdxHandMadeDrawingTest, OpensFromFilesNamedInEveryLanguage) {
  for (const char* locale : TestLocales()) {
    const ScopedLocale scoped(locale);
    ASSERT_TRUE(scoped.IsSet()) << locale;
    for (const LetterName& name : LetterNames()) {
      const TestFolder folder;
      // The name is used twice, for a folder and for the file within it, so both parts of the path
      // have to survive the conversion to the wide string that OpenPackage takes.
      const std::filesystem::path package = folder.Path() / name.Path() / (std::string(name.utf8) + ".vsdx");
      std::filesystem::create_directories(package.parent_path());
      // The same package is copied each time, so a failure here points to the path or the locale
      // and not to the content of the drawing.
      std::filesystem::copy_file(std::filesystem::path(QUILLO_TEST_DATA_DIR) / "handmade-features.vsdx", package);
      DGDocument document;
      EXPECT_EQ(VsdxImporter::OpenPackage(document, Platform::WideFromPath(package)), DocumentLoadResult::kLoaded)
          << name.language << " under " << locale;
    }
  }
}

// The box of the other reader's test file has quick-style fill colour 106
// (the seventh colour of the first variation, 0xFEC000) and fill matrix 1,
// whose theme style is a plain white solid fill.
TEST(VsdxRealDrawingTest, AQuickStyleBoxIsFilledInItsColourIndexsColour) {
  DGDocument document;
  ASSERT_EQ(VsdxImporter::OpenPackage(document,
                                      (std::filesystem::path(QUILLO_TEST_DATA_DIR) / "libvisio-qs-box.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  DGPage& page = *document.GetPageByIndex(0);
  // An imported shape's ID is the page's ID plus 10 plus the ID in the file, here 75. The tests
  // that look shapes up by number rely on this sum.
  DGObject* box = page.GetObjectByID(static_cast<ShapeID>(page.GetID() + 10 + 75));
  ASSERT_TRUE(box && box->ObjToItem());
  const Paint& fill = box->ObjToItem()->GetFillFormat();
  EXPECT_EQ(fill.GetType(), Paint::ePaintSolid);
  // The expected value is the quick-style colour at full opacity. Had the theme's fill style been
  // used without the colour index, the box would be white.
  EXPECT_EQ(Argb(fill.GetColorAt(0)), 0xFFFEC000u);
}

// Looks through the layers in index order and returns the first item of that name, or null if
// there is none. Only direct children of a layer are compared, so a member of a group is not
// found, and of two items with one name the earlier wins.
DGItem* NamedItem(DGPage& page, const std::string& name) {
  for (int i = 0; i < page.GetLayerNums(); ++i)
    for (DGObject* child = page.GetLayerByIndex(i)->GetFirstChild(); child; child = child->GetNext())
      if (DGItem* item = child->ObjToItem(); item && item->GetNameU8() == name) return item;
  return nullptr;
}

// A real end event: a thick black ring, a black disc with a smaller one
// over it. The black disc's master switches the theme's gradient off and
// fills it black; drawn, the ring between the two radii is black.
TEST(VsdxRealDrawingTest, AnEndEventsRingIsBlack) {
  DGDocument document;
  ASSERT_EQ(VsdxImporter::OpenPackage(
                document, (std::filesystem::path(QUILLO_TEST_DATA_DIR) / "libvisio-testfile1.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  DGPage& page = *document.GetPageByIndex(0);
  DGItem* event = NamedItem(page, "End Event");
  ASSERT_NE(event, nullptr);
  // The event is drawn without the rest of the page, so the ink box is its own extent and no
  // neighbour can colour the sampled pixels.
  const std::unique_ptr<Gdiplus::Bitmap> drawn = reference_rendering::DrawnItems(page, {event});
  const Gdiplus::Rect ink = reference_rendering::InkBox(*drawn);
  // A drawing this wide keeps the sampled points at least 5 pixels inside the edge, clear of its
  // smoothed rim.
  ASSERT_GT(ink.Width, 100);
  // Nine tenths of the radius out from the centre, on each side.
  const int y = ink.Y + ink.Height / 2;
  // A twentieth of the width is a tenth of the radius. With a width of 200, the points are 10
  // pixels in from each side, 90 of the 100 pixels of radius from the centre, which is between the
  // edges of the two discs.
  for (const int x : {ink.X + ink.Width / 20, ink.GetRight() - ink.Width / 20}) {
    Gdiplus::Color pixel;
    ASSERT_EQ(drawn->GetPixel(x, y, &pixel), Gdiplus::Ok);
    EXPECT_EQ(pixel.GetValue(), 0xFF000000u) << "at " << x << ", " << y;
  }
}

// Thin outlines of a real drawing (a third of a drawing unit) drawn at one
// pixel a unit without smoothing: every row of the triangle and the
// pentagon crosses both slanted sides, none falls between dots.
TEST(VsdxRealDrawingTest, ThinSlantedOutlinesAreDrawnUnbroken) {
  DGDocument document;
  ASSERT_EQ(VsdxImporter::OpenPackage(
                document, (std::filesystem::path(QUILLO_TEST_DATA_DIR) / "poi-test_text_extraction.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  DGPage& page = *document.GetPageByIndex(0);
  for (const char* name : {"Triangle", "Pentagon"}) {
    SCOPED_TRACE(name);
    DGItem* item = NamedItem(page, name);
    ASSERT_NE(item, nullptr);
    // A dashed line would have gaps of its own and fail the row count below for another reason, so
    // the line style is settled first.
    EXPECT_EQ(item->GetLineFormat().m_dash.GetID(), 1) << "a solid line";
    const std::unique_ptr<Gdiplus::Bitmap> drawn = reference_rendering::DrawnItems(page, {item});
    const Gdiplus::Rect ink = reference_rendering::InkBox(*drawn);
    ASSERT_GT(ink.Height, 50);
    // Two rows at the top and the bottom are left out, where the sides meet in a corner or run
    // into a level edge and needn't show as two separate crossings.
    for (int y = ink.Y + 2; y < ink.GetBottom() - 2; ++y) {
      int inked = 0;
      for (int x = ink.X; x < ink.GetRight(); ++x) {
        Gdiplus::Color pixel;
        ASSERT_EQ(drawn->GetPixel(x, y, &pixel), Gdiplus::Ok);
        // Any pixel that isn't fully transparent counts as ink, whatever its colour. A row needs
        // one for the left side and one for the right, so a side that slipped between the dots
        // leaves fewer than two.
        inked += pixel.GetAlpha() != 0;
      }
      EXPECT_GE(inked, 2) << "row " << y;
    }
  }
}

// The drawing written for these tests holds what no real fixture does: a
// picture, a hyperlink, a text field and two lines glued at both ends.
TEST(VsdxHandMadeDrawingTest, KeepsItsPictureLinkFieldAndGlue) {
  DGDocument document;
  ASSERT_EQ(VsdxImporter::OpenPackage(
                document, (std::filesystem::path(QUILLO_TEST_DATA_DIR) / "handmade-features.vsdx").wstring()),
            DocumentLoadResult::kLoaded);
  DGPage& page = *document.GetPageByIndex(0);
  // Finds a shape by its number in the file, using the same sum of page ID, 10 and file ID as the
  // import. It gives null for a missing shape, so the three used below are asserted before they
  // are read.
  const auto shape = [&page](int id) {
    DGObject* object = page.GetObjectByID(static_cast<ShapeID>(page.GetID() + 10 + id));
    return object ? object->ObjToItem() : nullptr;
  };
  ASSERT_TRUE(shape(1) && shape(2) && shape(3));
  const DGHyperLink* link = shape(1)->GetHyperLinkSheet().GetByName("Row_1", true);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Address, L"https://example.org/quillo");
  EXPECT_EQ(link->Type, DGHyperLink::kWeb);
  EXPECT_EQ(shape(2)->GetTextSheet().GetAt(0)->GetPlainText(), L"Made by Quillo");
  ASSERT_TRUE(shape(3)->ObjToImage());
  ASSERT_NE(shape(3)->ObjToImage()->GetBitmap(), nullptr);
  EXPECT_EQ(shape(3)->ObjToImage()->GetBitmap()->GetWidth(), 8u);
  std::set<std::pair<ShapeID, ShapeID>> glued;
  for (const DGConnect& glue : page.GetConnects())
    glued.insert({glue.FromShape - page.GetID() - 10, glue.ToShape - page.GetID() - 10});
  EXPECT_EQ(glued, (std::set<std::pair<ShapeID, ShapeID>>{{4, 1}, {4, 2}, {5, 1}, {5, 3}}));
}

TEST_F(VsdxImportTest, GlueRecordsNameThePagesShapesAndTheModelsPointNumbers) {
  const std::string line = "<Shape ID='3' NameU='Line' Type='Shape'>" + Cell("BeginX", "1") + Cell("BeginY", "1") +
                           Cell("EndX", "3") + Cell("EndY", "1") + Cell("Width", "2") + Cell("Height", "0") +
                           "</Shape>";
  const std::string box = Box(1, "4", "1", "<Section N='Connection'/>");
  // FromPart 12 goes with the cell EndX, the end of the line. In the model the same end is looked
  // up as kPartEnd, so the record is found below only if the number was translated.
  const std::string connects =
      "<Connects><Connect FromSheet='3' FromCell='EndX' FromPart='12' ToSheet='1' "
      "ToCell='Connections.X1' ToPart='3'/></Connects>";
  // The line is listed before the box, so it is the layer's first child and the box the next,
  // although its ID in the file is the higher one.
  Import(Drawing({{"ID='0'", Size("8", "11"), Shapes(line + box) + connects}}));
  DGPage* page = document.GetPageByIndex(0);
  DGItem* from = First(*page);
  ASSERT_NE(from, nullptr);
  // The bit 0x100000 of the object type marks a one-dimensional item. The XML says Type='Shape'
  // for the line as for the box, so the begin and end cells have to bring it about.
  EXPECT_TRUE(from->GetObjectType() & 0x100000) << "a line of begin and end points is one-dimensional";
  EXPECT_FLOAT_EQ(from->GetDGBeginPt().Y.ResultFloat(), 1056 - 96);
  const DGItem* to = from->GetNext()->ObjToItem();
  const DGConnect* glue = page->GetConnectFrom(from->GetID(), DGConnectTo::kPartEnd);
  ASSERT_NE(glue, nullptr);
  // The glue is compared with the box's ID in the model, not with the 1 in the file: both ends of
  // a record have to be moved to the page's numbering together with the shapes.
  EXPECT_EQ(glue->ToShape, to->GetID());
}

}  // namespace

namespace {

using namespace vsdx_test;

// The cells go into the row as they are, without escaping, so they must be complete XML. IX is the
// row's place in the section, and the callers count it from 1.
std::string GeometryRow(const std::string& type, int ix, const std::string& cells) {
  return "<Row T='" + type + "' IX='" + std::to_string(ix) + "'>" + cells + "</Row>";
}

// In plain rows the two values are inches from the shape's lower left corner; in the Rel rows they
// are fractions of its width and height.
std::string XY(const std::string& x, const std::string& y) {
  return "<Cell N='X' V='" + x + "'/><Cell N='Y' V='" + y + "'/>";
}

// A 2 by 1 inch shape at the page's corner of the geometry rows given.
std::string ShapeOfRows(const std::string& rows) {
  // In model units the shape is 192 by 96. Its pin is at its middle, so the expected points in the
  // tests below are easy to work out: X is inches times 96, and Y is 96 less that, since the model
  // measures down from the top.
  return "<Shapes><Shape ID='1' Type='Shape'><Cell N='PinX' V='1'/><Cell N='PinY' V='0.5'/><Cell N='Width' V='2'/>"
         "<Cell N='Height' V='1'/><Cell N='LocPinX' V='1'/><Cell N='LocPinY' V='0.5'/>"
         "<Section N='Geometry' IX='0'>" +
         rows + "</Section></Shape></Shapes>";
}

// The tests differ only in the rows of one geometry section. SectionOf wraps the rows in a shape,
// imports the package and hands back the section that came out of it.
class VsdxGeometryTest : public ::testing::Test {
 protected:
  // The reference returned points into the fixture's document, so it is good until the test ends.
  DGPathSegList& SectionOf(const std::string& rows) {
    EXPECT_EQ(Open(folder, Zipped(Drawing({{"ID='0'", "", ShapeOfRows(rows)}})), document),
              DocumentLoadResult::kLoaded);
    DGObject* first = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
    DGShape* shape = first ? first->ObjToShape() : nullptr;
    EXPECT_NE(shape, nullptr);
    // Stands in when the shape or its geometry is missing, since a reference can't be null. It has
    // no rows, so the count the callers assert first fails and they stop before indexing into it.
    static DGPathSegList empty(nullptr);
    return shape && shape->GetPathSegListAt(0) ? *shape->GetPathSegListAt(0) : empty;
  }
  TestFolder folder;
  DGDocument document;
};

TEST_F(VsdxGeometryTest, APolylineBecomesLinesThroughItsListToItsEndPoint) {
  DGPathSegList& section =
      SectionOf(GeometryRow("MoveTo", 1, XY("0", "0")) +
                GeometryRow("PolylineTo", 2, XY("2", "0") + "<Cell N='A' V='POLYLINE(0, 0, 0.5, 1)'/>"));
  // One row becomes two lines: after the MoveTo comes the point in the list, then the row's own X
  // and Y. The list's 0.5 and 1 are fractions, giving 192 * 0.5 = 96 across and the top edge, Y 0.
  // The end point (2, 0) in inches becomes (192, 96).
  ASSERT_EQ(section.GetCount(), 3);
  EXPECT_EQ(section.GetAt(1)->GetType(), ePathSegLineTo);
  EXPECT_TRUE(PointNear(section.GetAt(1)->GetDGEndPt().ResultPointF(), {96, 0}));
  EXPECT_EQ(section.GetAt(1)->GetDGEndPt().X.GetFormulaU8(), "Width*0.5");
  EXPECT_TRUE(PointNear(section.GetAt(2)->GetDGEndPt().ResultPointF(), {192, 96}));
}

TEST_F(VsdxGeometryTest, ANurbsCurveBecomesCubicCurvesToItsEndPoint) {
  DGPathSegList& section = SectionOf(
      GeometryRow("MoveTo", 1, XY("0", "0")) +
      GeometryRow("NURBSTo", 2,
                  XY("2", "0") + "<Cell N='A' V='0'/><Cell N='B' V='1'/><Cell N='C' V='0'/><Cell N='D' V='1'/>"
                                 "<Cell N='E' V='NURBS(1, 3, 0, 0, 0.25, 1, 0, 1, 0.75, 1, 0, 1)'/>"));
  // How many cubic pieces the curve is split into is left open. What is fixed is that each segment
  // after the MoveTo is a cubic and that the last one ends at the row's X and Y.
  ASSERT_GE(section.GetCount(), 2);
  for (int i = 1; i < section.GetCount(); ++i) EXPECT_EQ(section.GetAt(i)->GetType(), ePathSegCurveTo) << i;
  EXPECT_TRUE(PointNear(section.GetTail()->GetDGEndPt().ResultPointF(), {192, 96}));
}

TEST(VsdxConnectorGeometryTest, AConnectorsPointsHalfItsWidthAwayLieOnIt) {
  const std::string connector =
      "<Shapes><Shape ID='1' NameU='Dynamic connector.7' Type='Shape'><Cell N='Width' V='2'/><Cell N='Height' V='0'/>"
      "<Section N='Geometry' IX='0'><Row T='MoveTo' IX='1'><Cell N='X' V='0'/><Cell N='Y' V='0'/></Row>"
      "<Row T='LineTo' IX='2'><Cell N='X' V='1'/><Cell N='Y' V='0'/></Row>"
      "<Row T='LineTo' IX='3'><Cell N='X' V='0.5'/><Cell N='Y' V='0'/></Row></Section></Shape></Shapes>";
  TestFolder folder;
  DGDocument document;
  ASSERT_EQ(Open(folder, Zipped(Drawing({{"ID='0'", "", connector}})), document), DocumentLoadResult::kLoaded);
  DGObject* first = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
  ASSERT_NE(first, nullptr);
  // The shape has Type='Shape' and no begin or end cells, yet it must come out as a connect line,
  // with the '.7' at the end of its name making no difference.
  ASSERT_NE(first->ObjToConnectLine(), nullptr);
  const DGPathSegList* section = first->ObjToShape()->GetPathSegListAt(0);
  ASSERT_EQ(section->GetCount(), 3);
  // The width is 2 inches, so the second point at X = 1 inch is exactly half of it away and is put
  // at 0. The third, at 0.5 inches, is not and keeps its 48 units.
  EXPECT_FLOAT_EQ(section->GetAt(1)->GetDGEndPt().X.ResultFloat(), 0);
  EXPECT_FLOAT_EQ(section->GetAt(2)->GetDGEndPt().X.ResultFloat(), 48);
}

TEST_F(VsdxGeometryTest, AQuadraticCurveIsACubicOneOfTwoEqualControlPoints) {
  DGPathSegList& section =
      SectionOf(GeometryRow("MoveTo", 1, XY("0", "0")) +
                GeometryRow("RelQuadBezTo", 2, XY("1", "0") + "<Cell N='A' V='0.5'/><Cell N='B' V='1'/>"));
  ASSERT_EQ(section.GetCount(), 2);
  auto* curve = static_cast<DGPathSegCurveTo*>(section.GetAt(1));
  // The control point (0.5, 1) is given in fractions: 192 * 0.5 = 96 across and the full height
  // up, which is Y 0 from the top. Both control points of the cubic are this very point, not
  // points two thirds of the way to it, which for the first would be (64, 32).
  EXPECT_TRUE(PointNear(curve->GetDGFirstCtrlPt().ResultPointF(), {96, 0}));
  EXPECT_TRUE(PointNear(curve->GetDGSecondCtrlPt().ResultPointF(), {96, 0}));
}

}  // namespace

namespace {

using namespace vsdx_test;

TEST(VsdxNamedLooksTest, AShadowedBoxGetsItsShadowAndACurvedConnectorItsTextBackground) {
  // The cells state no shadow, fill or text background, so what is checked below comes from the
  // names alone. The first name mixes upper and lower case and ends in a number, and must be
  // recognised all the same.
  const std::string shapes =
      "<Shapes><Shape ID='1' NameU='shadowed BOX.12' Type='Shape'><Cell N='Width' V='1'/><Cell N='Height' V='1'/>"
      "<Text>Boxed</Text></Shape><Shape ID='2' NameU='Line-curve connector' Type='Shape'><Cell N='Width' V='1'/>"
      "<Cell N='Height' V='1'/><Text>Label</Text></Shape></Shapes>";
  TestFolder folder;
  DGDocument document;
  ASSERT_EQ(Open(folder, Zipped(Drawing({{"ID='0'", "", shapes}})), document), DocumentLoadResult::kLoaded);
  DGObject* first = document.GetPageByIndex(0)->GetActiveLayer()->GetFirstChild();
  ASSERT_NE(first, nullptr);
  DGItem* box = first->ObjToItem();
  EXPECT_EQ(box->GetFormat().m_effect.GetMode(), Shadow::kOuter);
  EXPECT_TRUE(PointNear(box->GetFormat().m_effect.GetOffset(), {12, 12}));
  EXPECT_EQ(box->GetFillFormat().GetType(), Paint::ePaintSolid);
  DGItem* connector = first->GetNext()->ObjToItem();
  // The label of the curved connector gets an opaque, nearly white background, though its text
  // states none.
  EXPECT_EQ(connector->GetTextSheet().GetAt(0)->GetTextFormat().m_backColor, 0xFFFCFCFCu);
}

}  // namespace
