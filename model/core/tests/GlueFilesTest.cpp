// Glue and the super/sub-shape tree through files: a page saved and read
// back the same, its glue still working; and glue records and trees as
// damaged files hold them, rebuilt and moved without harm.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/core/DGConnectTo.h"
#include "model/core/XmlFlags.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/testing/RepeatCount.h"
#include "platform/testing/TestFolder.h"

using Gdiplus::PointF;

namespace {

// A page of a document with boxes and connectors made as the tools make
// them.
class GluedPage {
 public:
  // Its layers carry their universal names, as those of pages read from
  // files do.
  explicit GluedPage(DGDocument& document) : m_page(*document.AppendPage(L"Glue")) {
    for (DGObject* child = m_page.GetFirstChild(); child; child = child->GetNext())
      if (DGLayer* layer = child->ObjToLayer()) layer->SetNameU8(layer->GetName8());
  }

  DGItem& Box(float x, float y) {
    // The cast isn't checked, so it relies on this name creating a DGRect. The box is 40 x 30 with
    // its pin in the middle: one made at (100, 100) has its centre at (120, 115).
    auto* box = static_cast<DGRect*>(m_page.CreateObject("Rectangle", true));
    m_page.GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(PointF(x, y), PointF(x + 40, y + 30));
    box->AutoSpawnCPoints(false);
    return *box;
  }
  DGItem& Connector() {
    DGItem* line = m_page.CreateObject("ConnectLine", true)->ObjToItem();
    m_page.GetActiveLayer()->AppendChild(line, true);
    line->SetMaster();
    return *line;
  }
  DGItem& Guide(float x) {
    DGItem* guide = m_page.CreateObject("GuideLine", true)->ObjToItem();
    m_page.GetActiveLayer()->AppendChild(guide, true);
    guide->SetMaster();
    guide->GetDGParentPin().X.SetResultFloat(x);
    return *guide;
  }
  // A part of kPartWholeShape asks for dynamic glue; from 100 upwards the part names a connection
  // point, 100 plus its ID. The last argument chooses which end is glued.
  static void Glue(DGItem& connector, const DGItem& target, int part, bool begin) {
    DGConnectTo to;
    to.m_nShapeID = target.GetID();
    to.m_nPart = part;
    connector.ConnectToCPoint(to, begin);
  }
  // Every cell that depends on the item's position takes its move.
  static void Moved(DGItem& item) { DGOpeAssist::UpdateSetValue(&item.GetDGParentPin().X, false); }
  // The dependants are told last, because glued ends are worked out from the item's matrix and
  // outline, which must already show the new pin.
  static void MoveTo(DGItem& item, PointF pin) {
    item.GetDGParentPin().SetResultPointF(pin);
    item.UpdateTransform();
    item.UpdateOutline(false);
    Moved(item);
  }

  // The document owns the page, so this object mustn't outlive the document it was made from.
  DGPage& m_page;
};

// Both pages are written with the same version flags, so their texts can be compared directly. The
// nodes live in the local document's memory, which is why the text is printed before returning.
std::string PageXml(DGPage& page) {
  rapidxml::xml_document<> xml;
  auto* root = xml.allocate_node(rapidxml::node_element, "Saved");
  xml.append_node(root);
  page.SaveTo(root, XmlFlags::WithVersion(0, XmlFlags::kCurrentMajor, XmlFlags::kCurrentMinor));
  return PrintXml(*root, true);
}

DGItem* ItemOf(DGPage& page, ShapeID id) { return DGItem::LookUpShape(page, static_cast<int>(id)); }

TEST(GlueFilesTest, GlueAndTreesAreReadBackAndKeepWorking) {
  ModifiedDocument original;
  GluedPage made(original);
  DGItem& super = made.Box(100, 100);
  DGItem& sub = made.Box(100, 300);
  DGItem& hierarchy = made.Connector();
  GluedPage::Glue(hierarchy, super, DGConnectTo::kPartWholeShape, true);
  GluedPage::Glue(hierarchy, sub, DGConnectTo::kPartWholeShape, false);
  // The tree is stored in both directions: the super-shape lists the connector and the sub-shape,
  // and each of those names the super-shape in SuperLevel. Both halves are needed for the walks
  // checked after loading.
  super.AddSubShape(static_cast<int>(hierarchy.GetID()), -1, false);
  super.AddSubShape(static_cast<int>(sub.GetID()), -1, false);
  sub.GetMiscSheet().SuperLevel = static_cast<int>(super.GetID());
  hierarchy.GetMiscSheet().SuperLevel = static_cast<int>(super.GetID());
  DGItem& toPoint = made.Connector();
  // Part 103 is the connection point with ID 3.
  GluedPage::Glue(toPoint, sub, 103, true);
  DGItem& guided = made.Box(300, 500);
  DGItem& guide = made.Guide(400);
  DGConnect onGuide{guided.GetID(), guide.GetID(), "", "", 1, 1};
  guided.ConnectTo(onGuide, false);
  // Lets the cells that depend on the super-shape take its position before the page is saved.
  GluedPage::Moved(super);

  TestFolder folder;
  std::wstring file = (folder.Path() / "glue.dgx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(original, file));
  ModifiedDocument loaded;
  unsigned flags = 0;
  // An assertion rather than an expectation, since the lines below use the first page of the
  // loaded document.
  ASSERT_EQ(DocumentFiles::Open(loaded, file, flags), DocumentLoadResult::kLoaded);
  DGPage& page = *loaded.GetPageByIndex(0);
  EXPECT_EQ(PageXml(page), PageXml(made.m_page));
  EXPECT_EQ(page.GetConnects(), made.m_page.GetConnects());

  // IDs survive saving and loading, so the originals' IDs find their counterparts on the loaded
  // page.
  DGItem& readSuper = *ItemOf(page, super.GetID());
  DGItem& readSub = *ItemOf(page, sub.GetID());
  DGItem& readHierarchy = *ItemOf(page, hierarchy.GetID());
  EXPECT_EQ(readSub.GetConnectorBtwSuper(nullptr), &readHierarchy);
  EXPECT_EQ(readHierarchy.GetShapeConToSuperViaMe(), &readSub);
  EXPECT_EQ(readSub.GetLevelIndex(), 1);
  EXPECT_TRUE(readSuper.IsShapeCntedTo(&readSub));
  // Moved beside the super-shape, the sub-shape pulls the ends round.
  GluedPage::MoveTo(readSub, PointF(400, 115));
  // The super-shape spans 100 to 140 across and 100 to 130 down, so the middle of its right side
  // is (140, 115). The sub-shape's centre is now at x = 400, and its left side is 20 before that,
  // at 380.
  EXPECT_EQ(readHierarchy.GetBeginPt(true), PointF(140, 115));
  EXPECT_EQ(readHierarchy.GetEndPt(true), PointF(380, 115));
}

// Records of every kind of damage: parts out of range, shapes that are gone,
// the layer, the page, the glued item itself, points and rows that do not
// exist. Rebuilt and followed by moves of every shape, the page keeps no
// line-end record that names a missing shape or point.
TEST(GlueFilesTest, DamagedRecordsAreRebuiltAndMovedWithoutHarm) {
  ModifiedDocument document;
  GluedPage made(document);
  std::vector<DGItem*> shapes = {&made.Box(0, 0), &made.Box(200, 0), &made.Box(0, 200)};
  std::vector<DGItem*> connectors = {&made.Connector(), &made.Connector()};
  DGItem& guide = made.Guide(50);
  const std::vector<ShapeID> targets = {shapes[0]->GetID(),
                                        shapes[1]->GetID(),
                                        connectors[0]->GetID(),
                                        guide.GetID(),
                                        made.m_page.GetActiveLayer()->GetID(),
                                        made.m_page.GetID(),
                                        0,
                                        99999};
  const std::vector<int> fromParts = {0, 1, 4, 6, 7, 9, 12, 99, 100, 101, 49999, 50001, -1};
  const std::vector<int> toParts = {0, 1, 2, 3, 4, 5, 99, 100, 101, 104, 109, 50001, -7};
  // The fixed seed makes the run repeatable, as the standard defines the numbers this generator
  // gives. The remainder is used because the library's distributions may differ between platforms.
  std::mt19937 random(20261216);
  const auto pick = [&random](const auto& values) { return values[random() % values.size()]; };
  const int records = RepeatCount("QUILLO_DAMAGED_GLUE_RECORDS", 2000);
  for (int i = 0; i < records; ++i) {
    // Both connectors and all three boxes can be the glued item, so records also arise in which an
    // item is glued to itself.
    std::vector<DGItem*> from = connectors;
    from.insert(from.end(), shapes.begin(), shapes.end());
    DGItem& glued = *pick(from);
    // Braces evaluate the picks from left to right, so the same seed builds the same record with
    // any compiler; function arguments wouldn't promise that.
    DGConnect record{glued.GetID(), pick(targets), "", "", pick(fromParts), pick(toParts)};
    glued.ConnectTo(record, random() % 2 == 0);
    // Moves the boxes between records, so that glue made so far has to follow while more is added.
    // With 2000 records this happens 20 times.
    if (i % 100 == 0)
      for (DGItem* shape : shapes) {
        const PointF pin = shape->GetDGParentPin().ResultPointF();
        GluedPage::MoveTo(*shape, PointF(pin.X + 5, pin.Y + 3));
      }
  }
  // Checks only records that start at a line end and lead to a whole shape or a connection point;
  // other parts are passed over because they promise neither.
  for (const DGConnect& record : made.m_page.GetConnects()) {
    if (record.FromPart != DGConnectTo::kPartBegin && record.FromPart != DGConnectTo::kPartEnd) continue;
    if (record.ToPart != DGConnectTo::kPartWholeShape && record.ToPart < DGConnectTo::kPartInwardBase) continue;
    DGItem* target = ItemOf(made.m_page, record.ToShape);
    // Stops the test here, because the target is used just below.
    ASSERT_NE(target, nullptr) << record.ToShape;
    if (record.ToPart != DGConnectTo::kPartWholeShape) {
      // The part minus 100 is the point's ID, so part 104 needs a row with ID 4 to exist.
      EXPECT_NE(target->GetCPointsSheet().GetByID(record.ToPart - 100), nullptr);
    }
  }
}

// Super IDs and sub lists as a damaged file may hold them: every walk up
// and down comes to an end.
TEST(GlueFilesTest, DamagedTreesEndEveryWalk) {
  ModifiedDocument document;
  GluedPage made(document);
  std::vector<DGItem*> shapes;
  for (int i = 0; i < 12; ++i) shapes.push_back(&made.Box(50.0f * i, 0));
  // Twelve boxes and one connector make 13 shapes, the bound used for levels and lines further
  // down.
  shapes.push_back(&made.Connector());
  // Four IDs that name no shape in the tree, followed by the 13 real ones, so 4 of 17 draws on
  // average are bad links.
  std::vector<int> ids = {0, -3, 99999, static_cast<int>(made.m_page.GetActiveLayer()->GetID())};
  for (DGItem* shape : shapes) ids.push_back(static_cast<int>(shape->GetID()));
  std::mt19937 random(1216);
  const int rounds = RepeatCount("QUILLO_DAMAGED_TREES", 200);
  for (int round = 0; round < rounds; ++round) {
    for (DGItem* shape : shapes) {
      // Super IDs and sub lists are drawn independently, so they can contradict each other, repeat
      // an entry, point back at the shape itself or close a loop.
      shape->GetMiscSheet().SuperLevel = ids[random() % ids.size()];
      // Emptied first so that entries from the round before don't pile up; 0 to 5 new ones follow.
      shape->GetMiscSheet().SubLevel.clear();
      for (unsigned n = random() % 6; n > 0; --n) shape->GetMiscSheet().SubLevel.push_back(ids[random() % ids.size()]);
      shape->GetMiscSheet().SetShapeType(random() % 2 ? 16 : 20);
    }
    // A second loop, so that the walks start once every shape has its new links and not halfway
    // through.
    for (DGItem* shape : shapes) {
      std::vector<DGItem*> out;
      std::vector<std::wstring> lines;
      std::vector<int> levels;
      // The result is dropped on purpose: that the call returns at all is what is tested, here and
      // in the other calls without an expectation.
      shape->GetTopLvShape();
      // A walk up that goes round a loop must stop by the time it has counted 13 levels.
      EXPECT_LE(shape->GetLevelIndex(), static_cast<int>(shapes.size()));
      shape->GetConnectorBtwSuper(nullptr);
      shape->GetOrgSubShapes(out, true);
      shape->GetmmSubShapes(out, true, false, false);
      shape->GetLevelOutline(true, true);
      shape->mmExportDataStr(lines, levels, 0, true);
      // The export may write at most one line per shape, even when several lists name the same
      // one.
      EXPECT_LE(lines.size(), shapes.size());
      // Allows four characters for each of the kMaxBulletDepth levels, so a loop can't make the
      // text grow without end.
      EXPECT_LE(shape->mmBulletStr(true).size(), 4u * DGItem::kMaxBulletDepth);
    }
  }
}

}  // namespace
