// Glue made, rebuilt, queried and removed through the page's records: line
// ends on guides and shapes, sides of boxes on guides, control handles on
// connection points, and the questions layouts ask of the records.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/core/DGConnectInfo.h"
#include "model/core/DGConnectTo.h"
#include "model/core/tests/ItemGeometrySupport.h"
#include "model/document/page/DGConnect.h"

using Gdiplus::PointF;

namespace {

// A page with a vertical guide (pin x 32.5), a horizontal one (pin y 80),
// a 100 x 50 box at (10, 20) with connection point 3 at its top left
// corner, a connector and a box with one gluable handle.
struct GluePage {
  // The body runs after the member initialisers have placed the items, so it adds just what needs
  // them: the connection point on the box and the control handle.
  GluePage() {
    AddCPoint(box, 3, PointF(0, 0));
    // The sheet makes the row and hands back a pointer to it, which the fixture keeps to read the
    // cells and the ID later.
    handle = handles.GetControlSheet().AutoAddControl();
    handle->SetMaster(&handles);
    // The handle tests glue this row, so its CanGlue cell is switched on first.
    handle->CanGlue.SetResultBool(true);
  }
  // The position is in the item's own coordinates: (0, 0) is the top left corner of the box
  // wherever the box lies on the page. The sheet takes ownership of the point.
  static void AddCPoint(DGItem& item, int id, PointF at) {
    auto point = std::make_unique<DGCPoint>();
    point->ID = id;
    point->Position.SetResultPointF(at);
    item.GetCPointsSheet().AppendCPoint(std::move(point));
  }
  // From parts used here are 1, 3 and 6 for the left, right and top side, and 9 and 12 for a
  // line's begin and end. To parts are 1 and 2 for a vertical and a horizontal guide, 3 for the
  // whole shape, and 100 plus the ID for a connection point, so 103 is point 3. The target is a
  // bare ID so that a case can name a shape that does not exist.
  static DGConnect Record(const DGItem& from, ShapeID to, int fromPart, int toPart) {
    return DGConnect{from.GetID(), to, "", "", fromPart, toPart};
  }
  // The formula of a glue to the box's connection point 3.
  std::string ToPoint(const std::string& prefix, const char* axis) const {
    // The inner PARPNT takes the point out of the box and LOCPNT brings it into the coordinates of
    // the glued cell. A line end is measured in the line's parent and needs the prefix "Parent.";
    // a handle is measured in its own item and passes an empty one.
    const std::string s = Shape(box.GetID());
    return "PNT" + std::string(axis) + "(" + prefix + "LOCPNT(" + s + ".PARPNT(" + s + ".CPoints.X3," + s +
           ".CPoints.Y3)))";
  }
  // Both items must exist, unlike in Record, because the target is taken as an item and not as an
  // ID.
  DGConnectInfo Candidate(const DGItem& from, const DGItem& to, int fromPart, int toPart) const {
    return DGConnectInfo{from.GetID(), to.GetID(), fromPart, toPart, {}, {}};
  }
  std::vector<DGConnect>& Records() const { return page.Page().GetConnects(); }
  // Handles are numbered from a base of their own, so a part is the row's ID plus that base.
  // Adding one more to the result names a handle the sheet does not have.
  int HandlePart() const { return handle->ID + DGConnectTo::kPartInwardBase; }

  // The page must stay the first member: members are initialised in the order of declaration, and
  // the references below are made by calls that use it.
  PageWithLayer page;
  // The numbers are width, height, local pin x and y, then pin x and y on the page. For the box,
  // 60 - 50 and 45 - 25 give the corner (10, 20); a guide has no width or no height.
  TestItem& vertical = AddPlaced(page, {0, 400, 0, 200, 32.5f, 200});
  TestItem& horizontal = AddPlaced(page, {400, 0, 200, 0, 200, 80});
  TestItem& box = AddPlaced(page, {100, 50, 50, 25, 60, 45});
  TestItem& line = page.Add(nullptr, eObjConnectLine);
  // The corner lies at 300 - 50 = 250 and 300 - 25 = 275, which the handle test uses to turn a
  // page point into a local one.
  TestItem& handles = AddPlaced(page, {100, 50, 50, 25, 300, 300});
  DGControl* handle = nullptr;
};

// Each row builds a record, gives it to the item it starts from, and checks both traces of a glue:
// the formula in the cell and the entry in the page's list.
TEST(GlueRecordsTest, RecordsAreRebuiltByTheirFromPart) {
  struct Case {
    const char* what;
    // The record, the cell and the formula are functions of the page because the IDs and cells
    // exist only once a row's own page is made.
    std::function<DGConnect(GluePage&)> record;
    std::function<FValue&(GluePage&)> cell;
    std::function<std::string(GluePage&)> formula;
    // Formula and record are checked apart since one can exist without the other.
    bool recorded;
  };
  // An empty string stands for a cell that has no formula.
  const auto none = [](GluePage&) { return std::string(); };
  // The failing rows differ on purpose. A line end on a missing shape, or a missing handle, leaves
  // neither formula nor record. An end on part 7 of the box and a side on a missing guide write no
  // formula, yet their record is kept.
  const Case cases[] = {
      {"begin on a vertical guide", [](GluePage& p) { return p.Record(p.line, p.vertical.GetID(), 9, 1); },
       [](GluePage& p) -> FValue& { return p.line.GetDGBeginPt().X; },
       [](GluePage& p) { return Shape(p.vertical.GetID()) + ".GPinX"; }, true},
      {"end on a horizontal guide", [](GluePage& p) { return p.Record(p.line, p.horizontal.GetID(), 12, 2); },
       [](GluePage& p) -> FValue& { return p.line.GetDGEndPt().Y; },
       [](GluePage& p) { return Shape(p.horizontal.GetID()) + ".GPinY"; }, true},
      {"begin on a whole shape", [](GluePage& p) { return p.Record(p.line, p.box.GetID(), 9, 3); },
       [](GluePage& p) -> FValue& { return p.line.GetDGBeginPt().X; },
       [](GluePage&) { return std::string("AUTOBEGINPNT(BeginTag,EndTag)"); }, true},
      {"end on a connection point", [](GluePage& p) { return p.Record(p.line, p.box.GetID(), 12, 103); },
       [](GluePage& p) -> FValue& { return p.line.GetDGEndPt().Y; },
       [](GluePage& p) { return p.ToPoint("Parent.", "Y"); }, true},
      {"end on a shape that is gone", [](GluePage& p) { return p.Record(p.line, 9999, 12, 103); },
       [](GluePage& p) -> FValue& { return p.line.GetDGEndPt().X; }, none, false},
      {"end on a part that is no target", [](GluePage& p) { return p.Record(p.line, p.box.GetID(), 12, 7); },
       [](GluePage& p) -> FValue& { return p.line.GetDGEndPt().X; }, none, true},
      {"left side on a guide", [](GluePage& p) { return p.Record(p.box, p.vertical.GetID(), 1, 1); },
       [](GluePage& p) -> FValue& { return p.box.GetAlignSheet().AlignLeft; },
       [](GluePage& p) { return Shape(p.vertical.GetID()) + ".GPinX"; }, true},
      {"side on a guide that is gone", [](GluePage& p) { return p.Record(p.box, 9999, 6, 2); },
       [](GluePage& p) -> FValue& { return p.box.GetAlignSheet().AlignTop; }, none, true},
      {"handle on a point", [](GluePage& p) { return p.Record(p.handles, p.box.GetID(), p.HandlePart(), 103); },
       [](GluePage& p) -> FValue& { return p.handle->Position.X; }, [](GluePage& p) { return p.ToPoint("", "X"); },
       true},
      {"a handle that is gone", [](GluePage& p) { return p.Record(p.handles, p.box.GetID(), p.HandlePart() + 1, 103); },
       [](GluePage& p) -> FValue& { return p.handle->Position.X; }, none, false},
  };
  for (const Case& c : cases) {
    // A new page for each row starts with an empty list, so the size after the call is 0 or 1 and
    // entry 0 can only come from this row.
    GluePage p;
    DGConnect record = c.record(p);
    // The starting item is looked up by the record's own ID, so one loop serves lines, boxes and
    // handles.
    DGItem::LookUpShape(p.page.Page(), static_cast<int>(record.FromShape))->ConnectTo(record, true);
    EXPECT_EQ(c.cell(p).GetFormulaU8(), c.formula(p)) << c.what;
    // This must be an assertion that ends the test, since entry 0 is read next.
    ASSERT_EQ(p.Records().size(), c.recorded ? 1u : 0u) << c.what;
    if (c.recorded) {
      EXPECT_EQ(p.Records()[0], record) << c.what;
    }
  }
}

// The last argument of WriteGuideFormula decides between keeping the present distance and snapping
// the side onto the guide.
TEST(GlueRecordsTest, ASideKeepsItsOffsetFromTheGuideUnlessExact) {
  GluePage p;
  // The side is put at 30 while the guide is at 32.5, which gives the offset 30 - 32.5 = -2.5. The
  // formula appends it after a plus sign, hence "+-2.5".
  p.box.GetAlignSheet().AlignLeft = 30.0f;
  DGConnect left = p.Record(p.box, p.vertical.GetID(), 1, 1);
  p.box.WriteGuideFormula(left, false);
  const std::string guide = Shape(p.vertical.GetID());
  EXPECT_EQ(p.box.GetAlignSheet().AlignLeft.GetFormulaU8(), guide + ".GPinX+-2.5");
  // The pin is bound to the side as well, so moving the guide moves the box through AlignLeft.
  EXPECT_EQ(p.box.GetDGParentPin().X.GetFormulaU8(), "AlignLeft+LocPinX");
  EXPECT_FLOAT_EQ(p.box.GetAlignSheet().AlignLeft.ResultFloat(), 30);
  p.box.WriteGuideFormula(left, true);
  EXPECT_EQ(p.box.GetAlignSheet().AlignLeft.GetFormulaU8(), guide + ".GPinX");
  // The side has moved from 30 to the guide's own 32.5.
  EXPECT_FLOAT_EQ(p.box.GetAlignSheet().AlignLeft.ResultFloat(), 32.5f);
  // A turned box keeps its pin's distance from the guide.
  p.box.GetDGAngle().SetResultFloatForce(30);
  // The pin is at y 45 and the guide at y 80, so the pin formula gets the fixed offset 45 - 80 =
  // -35. The upright box used LocPinX here, which does not hold once the box is turned.
  DGConnect top = p.Record(p.box, p.horizontal.GetID(), 6, 2);
  p.box.WriteGuideFormula(top, true);
  EXPECT_EQ(p.box.GetDGParentPin().Y.GetFormulaU8(), "AlignTop+-35");
  // Part 9 is the begin of a line and no side of a box, so the call must leave the cells alone.
  DGConnect notAGuide = p.Record(p.box, p.horizontal.GetID(), 9, 2);
  p.box.WriteGuideFormula(notAGuide, true);
  EXPECT_TRUE(p.box.GetDGBeginPt().X.IsNoFormula());
}

// The first candidate is the guide found for x and the second the one for y. A default candidate
// means that none was found in that direction.
TEST(GlueRecordsTest, DroppedBoxesAndLineEndsGlueToTheGuidesFound) {
  GluePage p;
  DGConnectInfo onVertical = p.Candidate(p.box, p.vertical, 3, 1);
  DGConnectInfo nothing;
  p.box.ConnectToGuideLine(onVertical, nothing, true);
  EXPECT_EQ(p.box.GetAlignSheet().AlignRight.GetFormulaU8(), Shape(p.vertical.GetID()) + ".GPinX");
  // The right side lies beyond the pin, so the local pin is subtracted here where the left side
  // adds it.
  EXPECT_EQ(p.box.GetDGParentPin().X.GetFormulaU8(), "AlignRight-LocPinX");
  ASSERT_EQ(p.Records().size(), 1u);
  EXPECT_EQ(p.Records()[0], p.Record(p.box, p.vertical.GetID(), 3, 1));

  DGConnectInfo endInY = p.Candidate(p.line, p.horizontal, 12, 2);
  // A horizontal guide fixes y alone: the end's Y and its tag get formulas, while its X stays free
  // to slide along the guide.
  p.line.ConnectToGuideLine1D(nothing, endInY);
  EXPECT_EQ(p.line.GetDGEndPt().Y.GetFormulaU8(), Shape(p.horizontal.GetID()) + ".GPinY");
  EXPECT_EQ(p.line.GetDGEndTag().GetFormulaU8(), Shape(p.horizontal.GetID()) + ".XTrans");
  EXPECT_TRUE(p.line.GetDGEndPt().X.IsNoFormula());
  EXPECT_TRUE(p.line.IsConnected(12));
  EXPECT_EQ(p.line.GetConnectedShape(12), &p.horizontal);
}

// Both directions are glued first, so that clearing has two records and four cells to undo.
TEST(GlueRecordsTest, GuideGlueIsRewrittenAfterAResizeAndCleared) {
  GluePage p;
  DGConnectInfo left = p.Candidate(p.box, p.vertical, 1, 1);
  DGConnectInfo top = p.Candidate(p.box, p.horizontal, 6, 2);
  p.box.ConnectToGuideLine(left, top, true);
  p.box.GetAlignSheet().AlignLeft = 40.0f;  // a resize moved the side off the guide
  p.box.RecoverGuideFromula();
  // The offset is taken from the new place of the side, 40 - 32.5 = 7.5, so the resize is kept and
  // the glue as well.
  EXPECT_EQ(p.box.GetAlignSheet().AlignLeft.GetFormulaU8(), Shape(p.vertical.GetID()) + ".GPinX+7.5");
  p.box.ClearGuideConnects();
  EXPECT_TRUE(p.Records().empty());
  // Clearing must free the pin cells too, or the box would stay tied to its sides after the
  // records are gone.
  for (FFloat* cell : {&p.box.GetAlignSheet().AlignLeft, &p.box.GetAlignSheet().AlignTop, &p.box.GetDGParentPin().X,
                       &p.box.GetDGParentPin().Y})
    EXPECT_TRUE(cell->IsNoFormula());
}

TEST(GlueRecordsTest, AHandleGluesToAPointAndComesFree) {
  GluePage p;
  DGConnectTo target;
  target.m_nShapeID = p.box.GetID();
  target.m_nPart = 103;
  // This is a page point. It differs from the box's corner at (10, 20), so the position checked
  // below shows that the handle takes its value from m_pt.
  target.m_pt = PointF(260, 285);
  target.m_strName = "Corner";
  // The first argument is the row's index, not its ID; the record stores the part made from the
  // ID.
  p.handles.CtrlConnectTo(0, target);
  EXPECT_EQ(p.handle->Position.X.GetFormulaU8(), p.ToPoint("", "X"));
  // 260 - 250 and 285 - 275 give (10, 10).
  EXPECT_EQ(p.handle->Position.ResultPointF(), PointF(10, 10));  // the target in the handles' box
  ASSERT_EQ(p.Records().size(), 1u);
  EXPECT_EQ(p.Records()[0], (DGConnect{p.handles.GetID(), p.box.GetID(), "", "Corner", p.HandlePart(), 103}));
  // The target is still valid, so the unchanged count shows that a bad index neither adds a record
  // nor drops the old one.
  p.handles.CtrlConnectTo(5, target);  // no such row
  EXPECT_EQ(p.Records().size(), 1u);
  // A target without a shape takes the glue away: the record and the formula go, but the handle
  // stays where it was.
  target.m_nShapeID = 0;
  p.handles.CtrlConnectTo(0, target);
  EXPECT_TRUE(p.Records().empty());
  EXPECT_TRUE(p.handle->Position.X.IsNoFormula());
  EXPECT_EQ(p.handle->Position.ResultPointF(), PointF(10, 10));
  EXPECT_TRUE(p.handles.RemoveConnect(49999));  // every handle, glued or not
}

// Two shapes count as joined when one connector has an end on each. The relation holds from both
// sides and needs no record that starts at a box.
TEST(GlueRecordsTest, ShapesJoinedThroughOneConnector) {
  GluePage p;
  TestItem& other = AddPlaced(p.page, {20, 20, 10, 10, 400, 400});
  EXPECT_FALSE(p.box.IsShapeCntedTo(&other));
  p.line.MoveBeginPtTo(PointF(), p.box.GetID(), 103);
  p.line.MoveEndPtTo(PointF(), other.GetID(), DGConnectTo::kPartWholeShape);
  EXPECT_TRUE(p.box.IsShapeCntedTo(&other));
  EXPECT_TRUE(other.IsShapeCntedTo(&p.box));
  EXPECT_FALSE(p.box.IsShapeCntedTo(&p.vertical));
  EXPECT_FALSE(p.box.IsShapeCntedTo(nullptr));
  EXPECT_EQ(p.line.GetConnectedShape(9), &p.box);
  EXPECT_EQ(p.line.GetConnectInfo(12)->ToShape, other.GetID());
  // Records belong to the item that is glued, here the line, so the box finds none of its own.
  EXPECT_EQ(p.box.GetConnectInfo(9), nullptr);
  // An item on no page has no list to search; the questions must answer null or false.
  TestItem loose(eObjConnectLine);
  EXPECT_EQ(loose.GetConnectedShape(9), nullptr);
  EXPECT_FALSE(loose.IsShapeCntedTo(&other));
}

}  // namespace
