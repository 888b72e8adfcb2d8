// The page's glue written as Visio connections: row IDs turned into row
// indexes, the model's own parts skipped, and glue to what is gone left
// out.
#include "interchange/vsdx/export/tests/VsdxExportTestSupport.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"

namespace {

using namespace vsdx_export_test;

// Glues one connector to one box whose added rows have IDs that differ from their indexes, so a
// test can tell whether an ID was written where an index belongs.
class VsdxConnects : public VsdxExportTest {
 protected:
  // The counts are taken before the new rows are appended, which makes them the indexes of the
  // first added row: ID 30 lies at firstRow, ID 80 at firstRow + 1 and control 50 at firstControl.
  VsdxConnects() : writer(&document), connector(Line(0, 0, 50, 50)), shape(Box(page, 100, 0, 40, 40)) {
    // Connection points of IDs 30 and 80 after the box's own rows; a
    // control of ID 50 after the connector's own.
    firstRow = shape.GetCPointsSheet().GetCount();
    for (const int id : {30, 80}) {
      auto point = std::make_unique<DGCPoint>();
      point->ID = id;
      shape.GetCPointsSheet().AppendCPoint(std::move(point));
    }
    firstControl = connector.GetControlSheet().GetCount();
    auto control = std::make_unique<DGControl>();
    control->ID = 50;
    connector.GetControlSheet().AppendControl(std::move(control));
  }

  // Replaces the page's glue and returns the printed list. The text is made while the local tree
  // still lives; afterwards the writer points to a tree that is gone, so it must be entered again
  // before its next use.
  std::string Written(std::vector<DGConnect> records) {
    page->GetConnects() = std::move(records);
    VsdxExporter::XmlDocument tree;
    Peer::Enter(writer, tree, page, nullptr);
    auto* contents = tree.allocate_node(rapidxml::node_element, "PageContents");
    tree.append_node(contents);
    Peer::Connects(writer, contents);
    return Printed(contents->first_node());
  }

  DGConnect Glue(int fromPart, ShapeID to, int toPart) {
    DGConnect record;
    record.FromShape = connector.GetID();
    record.ToShape = to;
    record.FromPart = fromPart;
    record.ToPart = toPart;
    return record;
  }

  // A null fromCell leaves the attribute out, as expected for glue that starts at a control.
  std::string Connect(int fromPart, const char* fromCell, ShapeID to, int toPart) {
    return "<Connect FromSheet=\"" + std::to_string(connector.GetID()) + "\" FromPart=\"" + std::to_string(fromPart) +
           "\"" + (fromCell ? std::string(" FromCell=\"") + fromCell + "\"" : "") + " ToSheet=\"" + std::to_string(to) +
           "\" ToPart=\"" + std::to_string(toPart) + "\"/>";
  }

  VsdxExporter writer;
  DGLine& connector;
  DGRect& shape;
  int firstRow = 0;
  int firstControl = 0;
};

TEST_F(VsdxConnects, APageWithoutGlueHasAnEmptyList) { EXPECT_EQ(Written({}), "<Connects/>"); }

// Parts from 100 on carry a row ID above that base: 130 means ID 30 and is written as 100 +
// firstRow, and 150 on the connector means control 50. Part 3 names no row and passes unchanged.
TEST_F(VsdxConnects, RowIdsBecomeRowIndexes) {
  const ShapeID to = shape.GetID();
  EXPECT_EQ(Written({Glue(9, to, 130), Glue(12, to, 180), Glue(150, to, 3)}),
            "<Connects>" + Connect(9, "BeginX", to, 100 + firstRow) + Connect(12, "EndX", to, 101 + firstRow) +
                Connect(100 + firstControl, nullptr, to, 3) + "</Connects>");
}

TEST_F(VsdxConnects, GlueToWhatIsGoneOrNotWrittenIsLeftOut) {
  const ShapeID to = shape.GetID();
  DGRect& hidden = Box(page, 0, 100, 10, 10);
  hidden.GetMiscSheet().HideShape.SetResultBoolForce(true);
  // In order: a part of the model's own, connection point 40 and control 60, which do not exist,
  // an unknown shape, and a hidden one. The valid record stands last to show that skipped ones do
  // not end the list.
  EXPECT_EQ(Written({Glue(50000, to, 3), Glue(9, to, 140), Glue(160, to, 3), Glue(12, 999999, 3),
                     Glue(12, hidden.GetID(), 3), Glue(9, to, 3)}),
            "<Connects>" + Connect(9, "BeginX", to, 3) + "</Connects>");
}

TEST_F(VsdxConnects, GlueInACircleIsWrittenAsItStands) {
  DGLine& other = Line(60, 60, 90, 90);
  DGConnect back = Glue(12, connector.GetID(), 3);
  back.FromShape = other.GetID();
  const std::string written = Written({Glue(9, other.GetID(), 3), back});
  // The space after the name keeps the enclosing Connects element out of the count.
  EXPECT_EQ(Count(written, "<Connect "), 2u) << written;
}

TEST_F(VsdxConnects, NothingIsWrittenOutsideADocumentOrWithoutAPage) {
  rapidxml::xml_node<> loose(rapidxml::node_element);
  Peer::Connects(writer, &loose);
  EXPECT_EQ(loose.first_node(), nullptr);
  Peer::Connects(writer, nullptr);
  VsdxExporter::XmlDocument tree;
  // Here the node does lie in a document, so the missing page alone must keep the list from being
  // written; a page without glue would still give an empty Connects element.
  Peer::Enter(writer, tree, nullptr, nullptr);
  auto* contents = tree.allocate_node(rapidxml::node_element, "PageContents");
  tree.append_node(contents);
  Peer::Connects(writer, contents);
  EXPECT_EQ(contents->first_node(), nullptr);
}

}  // namespace
