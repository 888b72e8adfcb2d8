/*
 * Exercises the object side of a page: its defaults, how ids are handed out and repaired, how
 * objects are created by name, placed in a layer, searched, deleted and copied. Each test builds
 * its own page, either bare or with one active layer, and some attach a recording view that
 * collects repaint and event calls. Ids come from a counter and a change map that are shared
 * beyond a single page, so the tests compute expected ids from the current counter, clear the map
 * around its use and unbind stack objects. Sibling order in a layer is the stacking order, with
 * the last child on top.
 */
#include <gtest/gtest.h>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/tests/PageTestSupport.h"
#include "model/document/settings/Config.h"
#include "model/document/support/IdsMap.h"
#include "model/geometry/DGRect.h"
#include "model/undo/UndoItemData.h"

using Gdiplus::RectF;
using page_test::Box;
using page_test::LayeredPage;

namespace {

// The defaults come from two places: colours are compared with the global configuration, while
// paper, breaks and scales are fixed numbers. Changing a default in the page therefore has to be
// matched here.
TEST(PageObjectTest, NewPagesTakeTheSettingsAndALandscapeTile) {
  DGPage page(nullptr);
  const Config& config = GetGlobalConfig();
  EXPECT_EQ(page.GetPageMarginColor(), config.PaperBkColor);
  EXPECT_EQ(page.GetPageBackColor(), config.PaperColor);
  EXPECT_EQ(page.GetGridColor(), config.PageGridColor);
  EXPECT_EQ(page.GetPreDefinedPaper(), 13);
  EXPECT_EQ(page.GetPageUnitStr(), "mm");
  // A4 at zoom 1 is 840 by 1188 drawing pixels; a new page lies on its side.
  EXPECT_FLOAT_EQ(page.GetWidth(), 1188);
  EXPECT_FLOAT_EQ(page.GetHeight(), 840);
  EXPECT_FLOAT_EQ(page.GetPageBreakWidth(), 1188);
  // The custom size is in page units, the width in drawing pixels: 297 mm at 4 pixels to the
  // millimetre gives the 1188 checked above, and 210 mm gives 840.
  EXPECT_FLOAT_EQ(page.GetCustomPageSize().Width, 297);
  EXPECT_FLOAT_EQ(page.GetCustomPageSize().Height, 210);
  EXPECT_EQ(page.GetHPageBreaks(), 1);
  EXPECT_EQ(page.GetVPageBreaks(), 1);
  EXPECT_EQ(page.GetTopLeftPt(), Gdiplus::PointF(500, 500));
  EXPECT_EQ(page.GetScrollPoint(), Gdiplus::Point(-1, -1));
  EXPECT_FLOAT_EQ(page.GetHpScale(), 50);
  EXPECT_EQ(page.GetHpPrecision(), "0.0");
  EXPECT_EQ(page.GetSolution(), eNone);
  EXPECT_EQ(page.GetGridSubdivisions(), 2);
  EXPECT_EQ(page.GetGridStyle(), 3);
  EXPECT_EQ(page.GetMMThemeID(), 2);
  EXPECT_EQ(page.GetMMThemeClrID(), -1);
  EXPECT_FLOAT_EQ(page.GetZoomFactor(), 1);
  EXPECT_EQ(page.GetActiveLayer(), nullptr);
  EXPECT_EQ(page.GetPage(), &page);
}

// Binding by hand does not have to advance the counter. With next and next + 1 taken, GetUniqueID
// must step over both and return next + 2.
TEST(PageObjectTest, IdsComeFromTheSharedCounterAndSkipBoundOnes) {
  DGPage page(nullptr);
  // Read from the live counter, because it is static and other tests move it; a fixed number would
  // depend on the test order.
  const unsigned next = DGPage::currentMaxID;
  Box a({0, 0, 1, 1});
  Box b({0, 0, 1, 1});
  page.BindObjectToID(&a, next);
  page.BindObjectToID(&b, next + 1);
  EXPECT_EQ(page.GetUniqueID(), next + 2);
  EXPECT_EQ(page.GetObjectByID(next + 1), &b);
  // Binding null removes the entry. The boxes are declared after the page and so die before it,
  // which makes unbinding them necessary to leave no dangling pointers in its lookup.
  page.BindObjectToID(nullptr, next + 1);
  EXPECT_EQ(page.GetObjectByID(next + 1), nullptr);
  page.BindObjectToID(nullptr, next);
  EXPECT_EQ(page.GetObjectByID(next), nullptr);
}

// A read id is kept when it is free or already belongs to the same object. If another object holds
// it, the newcomer gets a fresh id, which is returned and also stored in the object, so callers
// must go on with the returned value.
TEST(PageObjectTest, ObjectsReadFromFilesKeepTheirIdsUnlessTheyCollide) {
  DGPage page(nullptr);
  Box first({0, 0, 1, 1});
  Box second({0, 0, 1, 1});
  Box unnamed({0, 0, 1, 1});
  // Well above the counter, so the id is free at the first binding and the later clash comes from
  // this test alone.
  const unsigned long fileID = DGPage::currentMaxID + 1000;
  EXPECT_EQ(page.BindReadObject(&first, fileID), fileID);
  EXPECT_EQ(page.BindReadObject(&first, fileID), fileID) << "binding again is no collision";
  const unsigned long repaired = page.BindReadObject(&second, fileID);
  EXPECT_NE(repaired, fileID);
  EXPECT_EQ(page.GetObjectByID(fileID), &first);
  EXPECT_EQ(page.GetObjectByID(repaired), &second);
  EXPECT_EQ(second.GetID(), repaired);
  // An id of 0 means the object came without one, so it gets a fresh id, which is never below 100.
  const unsigned long fresh = page.BindReadObject(&unnamed, 0);
  EXPECT_GE(fresh, 100u);
  EXPECT_EQ(page.GetObjectByID(fresh), &unnamed);
  EXPECT_EQ(page.BindReadObject(nullptr, 5), 0u);
  for (unsigned long id : {fileID, repaired, fresh}) page.BindObjectToID(nullptr, id);
}

// The callback notes that id 7 became 140, and ReplaceTempConnect then rewrites both ends of the
// glue records from those notes. The record 7 to 9 becomes 140 to 9, and 3 to 7 becomes 3 to 140;
// ids without a note stay as they are.
TEST(PageObjectTest, ChangedIdsReadFromFilesAreRecordedForTheGlueRecords) {
  DGPage page(nullptr);
  // The map is shared state, so notes left by an earlier test would change the result. It is
  // cleared again below for the same reason.
  ClearIdsMap();
  page.GetIDChangedProc()(7, 140, nullptr);
  std::vector<DGConnect> records{{7, 9, "", "", 9, 0}, {3, 7, "", "", 12, 0}};
  DGPage::ReplaceTempConnect(records);
  EXPECT_EQ(records[0].FromShape, 140u);
  EXPECT_EQ(records[0].ToShape, 9u);
  EXPECT_EQ(records[1].ToShape, 140u);
  ClearIdsMap();
  DGPage::ReplaceTempConnect(records);
  EXPECT_EQ(records[0].FromShape, 140u) << "an empty map changes nothing";
}

// Two sets of type names must lead to the same object types, and some pairs differ in more than
// case, such as "Rectangle" and "rect" or "Group" and "g".
TEST(PageObjectTest, FactoryCreatesTheBuiltKindsOfBothVocabularies) {
  DGPage page(nullptr);
  const struct {
    const char* name;
    DGObject_Type type;
  } made[] = {
      {"Layer", eObjLayer},
      {"Shape", eObjShape},
      {"Connector", eObjConnector},
      {"ConnectLine", eObjConnectLine},
      {"Rectangle", eObjRect},
      {"TextBlock", eObjTextBlock},
      {"layer", eObjLayer},
      {"shape", eObjShape},
      {"connector", eObjConnector},
      {"connectline", eObjConnectLine},
      {"rect", eObjRect},
      {"frameobj", eObjShape},
      {"Line", eObjLine},
      {"Bezier", eObjBezier},
      {"Arc", eObjArc},
      {"Curve", eObjCurve},
      {"line", eObjLine},
      {"arc", eObjArc},
      {"bezier", eObjBezier},
      {"FlexibleLine", eObjFlexibleLine},
      {"GuideLine", eObjGuideLine},
      {"Ellipse", eObjEllipse},
      {"ellipse", eObjEllipse},
      {"FreeLine", eObjFreeLine},
      {"freeline", eObjFreeLine},
      {"Group", eObjGroup},
      {"g", eObjGroup},
      {"defs", eObjDefs},
      {"style", eObjStyle},
      {"Image", eObjImage},
      {"image", eObjImage},
      {"MetaFile", eObjMetafile},
      {"metafile", eObjMetafile},
      {"symbol", eObjMetafile},
      {"OLE", eObjOle},
      {"ole-item", eObjOle},
  };
  for (const auto& c : made) {
    // Passing false leaves the id at 0. The object knows its page but has not been added to a
    // layer, so the test has to delete it.
    DGObject* object = page.CreateObject(c.name, false);
    ASSERT_NE(object, nullptr) << c.name;
    EXPECT_EQ(object->GetObjectType(), c.type) << c.name;
    EXPECT_EQ(object->GetPage(), &page);
    EXPECT_EQ(object->GetID(), 0u);
    delete object;
  }
  // Matching is exact, including case: "Rect" fails although "rect" and "Rectangle" work, and
  // "curve" fails although "Curve" works. Unknown names give null, so callers must check the
  // result.
  for (const char* name : {"Page", "circle", "Rect", "text", "", "curve"})
    EXPECT_EQ(page.CreateObject(name, false), nullptr) << name;
  EXPECT_EQ(page.CreateObject(nullptr, true), nullptr);
}

TEST(PageObjectTest, FactoryGivesAndBindsFreshIdsWhenAsked) {
  DGPage page(nullptr);
  DGObject* object = page.CreateObject("Connector", true);
  ASSERT_NE(object, nullptr);
  EXPECT_GE(object->GetID(), 100u);
  EXPECT_EQ(page.GetObjectByID(object->GetID()), object);
  delete object;  // unbinds itself
  // 0 is the id of objects without a number, so looking it up must find nothing.
  EXPECT_TRUE(page.GetObjectByID(0) == nullptr);
}

// Items of the page tests: a box of a shape kind, or a connector.
DGItem* Kind(int kind) {
  // The caller must hand the new item to a layer or page, as the tests do; nothing here deletes
  // it.
  auto* item = new Box({0, 0, 10, 10});
  item->GetMiscSheet().SetShapeType(kind);
  return item;
}

// Lists the children from bottom to top, so back() is the topmost object.
std::vector<DGObject*> Children(const DGLayer& layer) {
  std::vector<DGObject*> out;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext()) out.push_back(child);
  return out;
}

// With the flag set, AddObject puts a connector below the first shape but above connectors already
// lying there: a, b becomes a, c, b. The new object also gets an id and is bound to it.
TEST(PageObjectTest, ConnectorsGoBehindTheShapesWhenAsked) {
  LayeredPage p;
  auto* a = new DGConnectLine;
  DGItem* b = Kind(0);
  p.layer->AppendChild(a, true);
  p.layer->AppendChild(b, true);
  auto* c = new DGConnectLine;
  EXPECT_TRUE(p.page.AddObject(c, true));
  EXPECT_EQ(Children(*p.layer), (std::vector<DGObject*>{a, c, b}));
  EXPECT_NE(c->GetID(), 0u);
  EXPECT_EQ(p.page.GetObjectByID(c->GetID()), c);

  // The same flag has no such effect for a plain connector passed through AddObjects, so the two
  // calls are not interchangeable.
  auto* d = new DGConnectLine;
  EXPECT_TRUE(p.page.AddObjects({d}, true));
  EXPECT_EQ(Children(*p.layer).back(), d) << "plain connectors go on top through AddObjects";
  auto* e = new DGConnectLine;
  EXPECT_TRUE(p.page.AddObject(e, false));
  EXPECT_EQ(Children(*p.layer).back(), e);
}

// A wall, kind 35, goes directly below the first room, kind 36, even though the flag is false: x,
// room, z becomes x, wall, room, z.
TEST(PageObjectTest, WallsGoBelowTheFirstRoom) {
  LayeredPage p;
  DGItem* x = Kind(0);
  DGItem* y = Kind(36);
  DGItem* z = Kind(0);
  for (DGItem* item : {x, y, z}) p.layer->AppendChild(item, true);
  DGItem* wall = Kind(35);
  p.page.AddObject(wall, false);
  EXPECT_EQ(Children(*p.layer), (std::vector<DGObject*>{x, wall, y, z}));

  // When the room is already the lowest child, the wall is appended instead of being put at the
  // bottom.
  LayeredPage q;
  DGItem* room = Kind(36);
  DGItem* other = Kind(0);
  q.layer->AppendChild(room, true);
  q.layer->AppendChild(other, true);
  DGItem* wall2 = Kind(35);
  q.page.AddObject(wall2, false);
  EXPECT_EQ(Children(*q.layer).back(), wall2) << "a room first puts the wall on top";
}

TEST(PageObjectTest, AddingNeedsAnActiveLayerAndItems) {
  DGPage page(nullptr);
  // A stack object will do here because a refused add must not take ownership of it.
  Box box({0, 0, 1, 1});
  EXPECT_FALSE(page.AddObject(&box, false));
  EXPECT_FALSE(page.AddObjects({&box}, false));
  LayeredPage p;
  EXPECT_FALSE(p.page.AddObject(nullptr, false));
  EXPECT_FALSE(p.page.AddObjects({}, false));
}

// Deleting an object must not leave formulas that point to it. Cells that read it lose the formula
// and the link but keep their last result.
TEST(PageObjectTest, DeletingTurnsReadersIntoValuesRepaintsAndRefitsTiles) {
  LayeredPage p(true);
  Box& gone = p.Add({100, 100, 50, 50});
  Box& reader = p.Add({300, 100, 50, 50});
  gone.SetMaster();
  reader.SetMaster();
  // 42 differs from the box's own width of 50, so the check below can tell a kept result from one
  // computed anew.
  reader.GetDGWidth().SetResultFloatForce(42);
  reader.GetDGWidth().SetFormulaForce("Sheet." + std::to_string(gone.GetID()) + "!Width");
  // The formula is stored as text, so the dependency that deletion follows is set up by hand.
  gone.GetDGWidth().AddRelation(&reader.GetDGWidth());
  const unsigned long goneID = gone.GetID();

  // The same object is listed twice on purpose: it must be removed and repainted once. Its id was
  // saved beforehand because the reference must not be used after this call.
  p.page.DeleteObjects({&gone, &gone});
  EXPECT_EQ(p.page.GetObjectByID(goneID), nullptr);
  EXPECT_EQ(p.layer->GetChildrenCount(), 1);
  EXPECT_TRUE(reader.GetDGWidth().IsNoFormula());
  EXPECT_TRUE(reader.GetDGWidth().GetPrecedents().empty());
  EXPECT_FLOAT_EQ(reader.GetWidth(), 42);
  ASSERT_EQ(p.view.shapeRepaints.size(), 1u);
  EXPECT_EQ(p.view.shapeRepaints[0], RectF(100, 100, 50, 50));
  EXPECT_TRUE(p.document.IsModified());

  p.page.DeleteObjects({});
  EXPECT_EQ(p.view.shapeRepaints.size(), 1u) << "an empty list changes nothing";
}

// The member comes first in the list, yet its removal must be covered by that of its group.
// Handling both would touch the member twice.
TEST(PageObjectTest, DeletingAGroupWithItsMemberRemovesTheGroupOnce) {
  LayeredPage p(true);
  auto* group = new Box({0, 0, 10, 10}, eObjGroup);
  p.layer->AppendChild(group, true);
  auto* member = new Box({0, 0, 0, 0});
  group->AppendChild(member, true);
  p.page.DeleteObjects({member, group});
  EXPECT_EQ(p.layer->GetChildrenCount(), 0);
  // Either kind of repaint will do, but there must be exactly one.
  EXPECT_EQ(p.view.clientLevels.size() + p.view.shapeRepaints.size(), 1u);
}

// Name searches and the chart check look at user layers and pass over the background layer. Names
// are compared with case, so "title" is not a match for "Title".
TEST(PageObjectTest, SearchesSkipTheBackgroundLayer) {
  LayeredPage p;
  auto* back = new DGLayer;
  back->SetBackground(true);
  p.page.AddChild(back, nullptr, true);
  auto* hidden = new Box({0, 0, 1, 1});
  hidden->SetName8("Title");
  back->AppendChild(hidden, true);
  Box& first = p.Add({0, 0, 1, 1});
  first.SetName8("Title");
  p.Add({0, 0, 1, 1}).SetName8("title");
  std::vector<DGItem*> found;
  p.page.GetShapesByName(found, L"Title");
  EXPECT_EQ(found, std::vector<DGItem*>{&first});

  EXPECT_FALSE(p.page.HasOrgChart());
  // Kind 20 counts as part of a chart but sits on the background layer here, so the answer stays
  // false.
  hidden->GetMiscSheet().SetShapeType(20);
  EXPECT_FALSE(p.page.HasOrgChart());
  DGItem* org = Kind(21);
  p.layer->AppendChild(org, true);
  EXPECT_TRUE(p.page.HasOrgChart());
  // An item carrying this flag no longer counts, although it is still in the layer.
  org->AddSelFlag(0x10, false);
  EXPECT_FALSE(p.page.HasOrgChart());
}

// Each item's kind adds its bit to the mask. Kinds 16 and 37 together give 5, and kind 20 adds 2
// to make 7. An empty layer and a page without an active layer both give 0.
TEST(PageObjectTest, SolutionMaskOfTheActiveLayer) {
  LayeredPage p;
  EXPECT_EQ(p.page.GetShapeSolMask(), 0);
  for (int kind : {16, 37}) p.layer->AppendChild(Kind(kind), true);
  EXPECT_EQ(p.page.GetShapeSolMask(), 1 | 4);
  p.layer->AppendChild(Kind(20), true);
  EXPECT_EQ(p.page.GetShapeSolMask(), 1 | 2 | 4);
  DGPage bare(nullptr);
  EXPECT_EQ(bare.GetShapeSolMask(), 0);
}

// The view hears of a change when the value differs and the second argument asks for it. Setting
// eNone again changes nothing, and eMind is set silently, so eOrg causes the single event.
TEST(PageObjectTest, SolutionChangesNotifyTheViewOnlyWhenTheyChange) {
  LayeredPage p(true);
  p.page.SetSolution(eNone, true);
  EXPECT_TRUE(p.view.events.empty());
  p.page.SetSolution(eMind, false);
  EXPECT_TRUE(p.view.events.empty());
  p.page.SetSolution(eOrg, true);
  EXPECT_EQ(p.view.events, (std::vector<std::pair<int, int>>{{13, -1}}));
  EXPECT_EQ(p.page.GetSolution(), eOrg);
}

TEST(PageObjectTest, UndoValuesRoundTripTheLayoutParameters) {
  DGPage page(nullptr);
  page.SetNumbLevel(3);
  page.SetHpPrecision("0.00");
  UndoItemData data;
  page.GetUndoVals(&data);
  // The order of the integers is the record's format: SetUndoVals reads them back by position,
  // with the numbering level first. The other five are the defaults of a new page.
  EXPECT_EQ(data.integers, (std::vector<int>{3, 20, 10, 16, 16, 8}));
  EXPECT_EQ(data.strings, std::vector<std::string>{"0.00"});
  DGPage other(nullptr);
  other.SetUndoVals(&data, false);
  EXPECT_EQ(other.GetNumbLevel(), 3);
  EXPECT_EQ(other.GetHpPrecision(), "0.00");
  UndoItemData shortRecord;
  other.SetUndoVals(&shortRecord, false);  // reads zeros, never past the end
  // The level drops from 3 to 0, so values absent from a record overwrite the page instead of
  // leaving it alone.
  EXPECT_EQ(other.GetNumbLevel(), 0);
}

// A clone carries the page's own state, such as solution, glue records and breaks, but none of its
// layers. A copied active layer would point into the source page, so it must be null.
TEST(PageObjectTest, CopiesTakeThePageStateButNotTheActiveLayer) {
  LayeredPage p;
  p.page.SetSolution(eFloorPlan, false);
  p.page.AddConnect({101, 102, "", "", 9, 0});
  // Two tiles side by side, so that the breaks and width compared below differ from those of a new
  // page.
  p.page.SetPageBreaks(0, 0, 2, 1);
  DGObject* copy = p.page.Clone(0);
  DGPage* page = copy->ObjToPage();
  EXPECT_EQ(page->GetSolution(), eFloorPlan);
  EXPECT_EQ(page->GetConnects().size(), 1u);
  EXPECT_EQ(page->GetHPageBreaks(), 2);
  EXPECT_FLOAT_EQ(page->GetWidth(), p.page.GetWidth());
  EXPECT_EQ(page->GetActiveLayer(), nullptr);
  EXPECT_EQ(page->GetFirstChild(), nullptr);
  delete copy;
}

}  // namespace
