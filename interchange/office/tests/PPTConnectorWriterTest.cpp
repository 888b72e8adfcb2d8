// The connector writer: a straight line as a connection shape and the glue
// of its two ends, by the glued shape's ID and the row of its connection
// point.
#include "interchange/office/tests/PPTExportFixture.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGPathSegList.h"

namespace {

using namespace ppt_test;

// Checks how a line becomes a connection shape and how its glue records become the start and end
// links inside it. A test puts lines and boxes on the page, adds glue records that join them, and
// then has the exporter write one line into a scratch parent. Glues cuts the link element out of
// that markup, and Cxn builds the text expected for one end. A record's FromPart tells the end, 9
// for the start and 12 for the finish, and its ToPart is 100 plus a connection point's ID. The
// records live on the page, so they must be added before the line is written.
constexpr int kBegin = 9, kEnd = 12;

class PPTConnectorWriter : public PPTExportTest {
 protected:
  // A box whose connection points have the IDs given, in that row order.
  DGRect& Target(std::initializer_list<int> pointIds) {
    // The box's own points are dropped first, so that the row of a point is simply its place in
    // the list given.
    DGRect& box = Box(page, 300, 300, 100, 50);
    box.GetCPointsSheet().DeleteCPointSheet();
    for (int id : pointIds) {
      auto point = std::make_unique<DGCPoint>();
      point->ID = id;
      box.GetCPointsSheet().AppendCPoint(std::move(point));
    }
    return box;
  }

  // Records are appended in call order, and that order matters when one end has several.
  void Glue(DGItem& line, int end, DGItem& target, int toPart) {
    DGConnect record;
    record.FromShape = line.GetID();
    record.FromPart = end;
    record.ToShape = target.GetID();
    record.ToPart = toPart;
    page->AddConnect(record);
  }

  // Gives the whole link element as text. An end left out yields the bare "<p:cNvCxnSpPr/>", while
  // a line that is not written at all would yield an empty string, so the two outcomes cannot be
  // confused.
  std::string Glues(DGLine& line) {
    return FirstElement(Markup([&](auto* root) {
                          exporter.ExportConnector(&line, root, {0, 0}, false, false);
                        }),
                        "p:cNvCxnSpPr");
  }

  // The index is the row of the point in the target's sheet, not the point's ID.
  static std::string Cxn(const char* name, DGItem& target, int index) {
    return std::string("<") + name + " id=\"" + std::to_string(target.GetID()) + "\" idx=\"" + std::to_string(index) +
           "\"/>";
  }

  OpenPPTExport exporter{&document};
};

TEST_F(PPTConnectorWriter, ALineIsAConnectionShapeOfThePresetLine) {
  DGLine& line = Line(10, 20, 110, 20);
  line.SetName8("Link");
  const std::string markup = Markup([&](auto* root) { exporter.ExportConnector(&line, root, {0, 0}, true, true); });
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the markup begins with this text.
  EXPECT_EQ(markup.rfind("<p:cxnSp><p:nvCxnSpPr><p:cNvPr id=\"" + std::to_string(line.GetID()) +
                             "\" name=\"Link\"/><p:cNvCxnSpPr/><p:nvPr/></p:nvCxnSpPr><p:spPr><a:xfrm>",
                         0),
            0u)
      << markup;
  EXPECT_NE(markup.find("</a:xfrm><a:prstGeom prst=\"line\"><a:avLst/></a:prstGeom>"), std::string::npos);
  EXPECT_EQ(FirstElement(markup, "a:effectLst"), "");
  // The two closing flags make no difference to this line: on or off, the markup is the same.
  EXPECT_EQ(markup, Markup([&](auto* root) { exporter.ExportConnector(&line, root, {0, 0}, false, false); }));
}

TEST_F(PPTConnectorWriter, GluedEndsNameTheShapeAndTheRowOfItsConnectionPoint) {
  DGLine& line = Line(10, 20, 110, 20);
  DGRect& start = Target({1, 3, 5});
  DGRect& end = Target({7});
  // Point 3 stands in row 1 of {1, 3, 5} and point 7 in row 0 of {7}, so the indexes expected are
  // 1 and 0.
  Glue(line, kBegin, start, 100 + 3);
  Glue(line, kEnd, end, 100 + 7);
  EXPECT_EQ(Glues(line), "<p:cNvCxnSpPr>" + Cxn("a:stCxn", start, 1) + Cxn("a:endCxn", end, 0) + "</p:cNvCxnSpPr>");
}

TEST_F(PPTConnectorWriter, EndsGluedToAPartOrAMissingPointTakeTheFirstSite) {
  DGLine& line = Line(10, 20, 110, 20);
  DGRect& target = Target({2, 4});
  // A part of 1 lies below 100 and names no point, and point 9 is not among {2, 4}. Both ends keep
  // their link and fall back to row 0.
  Glue(line, kBegin, target, 1);
  Glue(line, kEnd, target, 100 + 9);
  EXPECT_EQ(Glues(line), "<p:cNvCxnSpPr>" + Cxn("a:stCxn", target, 0) + Cxn("a:endCxn", target, 0) + "</p:cNvCxnSpPr>");
}

TEST_F(PPTConnectorWriter, EndsGluedToGroupsLinesOrNothingAreLeftOut) {
  DGLine& line = Line(10, 20, 110, 20);
  DGRect& member = Target({1});
  auto* group = new DGGroup;
  page->GetActiveLayer()->AppendChild(group, true);
  std::vector<DGItem*> members{&member};
  group->InitGroupObject(members);
  Glue(line, kEnd, *group, 100 + 1);
  EXPECT_EQ(Glues(line), "<p:cNvCxnSpPr/>");
  DGLine& other = Line(0, 0, 10, 10);
  // The record to the group is still on the page, so this checks a start glued to a line and an
  // end glued to a group together.
  Glue(line, kBegin, other, 100 + 1);
  EXPECT_EQ(Glues(line), "<p:cNvCxnSpPr/>");
  DGLine& dangling = Line(0, 0, 10, 10);
  DGConnect gone;
  gone.FromShape = dangling.GetID();
  gone.FromPart = kBegin;
  // No shape has this ID, so the record is filled in by hand instead of through Glue, which needs
  // a real target. The finish must still be written: each end is resolved by itself. Its target is
  // the box inside the group, which counts although the group itself does not.
  gone.ToShape = 999999;
  gone.ToPart = 101;
  page->AddConnect(gone);
  Glue(dangling, kEnd, member, 101);
  EXPECT_EQ(Glues(dangling), "<p:cNvCxnSpPr>" + Cxn("a:endCxn", member, 0) + "</p:cNvCxnSpPr>");
}

TEST_F(PPTConnectorWriter, EndsGluedToShapesTheSlideLacksAreLeftOut) {
  DGLine& line = Line(10, 20, 110, 20);
  DGRect& hidden = Target({1});
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  Glue(line, kBegin, hidden, 101);
  DGRect& member = Target({1});
  auto* group = new DGGroup;
  page->GetActiveLayer()->AppendChild(group, true);
  std::vector<DGItem*> members{&member};
  group->InitGroupObject(members);
  // A box in a plain group is a valid target, as the test before shows. The toggler ID on the
  // group is what takes this one off the slide.
  group->GetMiscSheet().TogglerID = 4;
  Glue(line, kEnd, member, 101);
  EXPECT_EQ(Glues(line), "<p:cNvCxnSpPr/>");

  DGLine& back = Line(10, 20, 110, 20);
  auto& behind = *static_cast<DGRect*>(page->CreateObject("Rectangle", true));
  page->GetBkLayer()->AppendChild(&behind, true);
  behind.SetRectSize(Gdiplus::PointF(0, 0), Gdiplus::PointF(100, 100));
  Glue(back, kEnd, behind, 1);
  EXPECT_EQ(Glues(back), "<p:cNvCxnSpPr>" + Cxn("a:endCxn", behind, 0) + "</p:cNvCxnSpPr>");
  // The same glue was written a moment ago. The options stay with the exporter, and with these the
  // shape on the background layer no longer counts as part of the slide.
  exporter.SetOptions(0.76f, true, false, false);
  EXPECT_EQ(Glues(back), "<p:cNvCxnSpPr/>");
}

TEST_F(PPTConnectorWriter, TheFirstGlueRecordOfAnEndCounts) {
  DGLine& line = Line(10, 20, 110, 20);
  DGRect& first = Target({1, 2});
  DGRect& second = Target({1, 2});
  // Point 2 is in row 1 of the first box and point 1 in row 0 of the second, so taking the wrong
  // record would change both the ID and the index.
  Glue(line, kBegin, first, 100 + 2);
  Glue(line, kBegin, second, 100 + 1);
  EXPECT_EQ(Glues(line), "<p:cNvCxnSpPr>" + Cxn("a:stCxn", first, 1) + "</p:cNvCxnSpPr>");
}

TEST_F(PPTConnectorWriter, HiddenLinesAndLinesShowingNoGeometryAreNotWritten) {
  DGLine& hidden = Line(10, 20, 110, 20);
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_EQ(Markup([&](auto* root) { exporter.ExportConnector(&hidden, root, {0, 0}, false, false); }), "");
  DGLine& bare = Line(10, 20, 110, 20);
  // Each geometry of the line is switched off, since one still showing would leave something to
  // draw.
  for (int i = 0; i < bare.GetGeomCount(); ++i) bare.GetPathSegListAt(i)->SetGeometryNoShow(true);
  EXPECT_EQ(Markup([&](auto* root) { exporter.ExportConnector(&bare, root, {0, 0}, false, false); }), "");
}

}  // namespace
