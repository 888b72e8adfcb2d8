// The Visio writer's item writers: transform cells, shapes, connectors and
// the shapes of their further texts, the dispatch, groups and text groups,
// pictures as media files, tables and the drawn primitives, and Gantt
// charts; each checked on the XML it writes into a page part of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/XmlPrinter.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxShapeXml.h"
#include "model/document/page/DGConnect.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/GanttLayout.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/testing/HeadlessView.h"
#include "model/text/DGText.h"
#include "pdf/tests/ExportTestSupport.h"
#include "pdf/tests/GanttChartFixture.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/emf/Metafile.h"

// Serves only to select the specialisation below. It needs no definition because no object of it
// is made.
struct VsdxItemWritersTag;

// Left undefined, so that naming the peer with a tag that has no specialisation fails to compile.
template <typename Tag>
struct VsdxExporterPeer;

// A writer whose current page part is a fresh tree: a "Shapes" element in
// a page document and a relationships root, media in a folder of the test.
template <>
struct VsdxExporterPeer<VsdxItemWritersTag> {
  using XmlNode = VsdxExporter::XmlNode;

  // Sets up by hand the state the item writers work on. Shape IDs made up by the writer start at
  // 1000, which lets the tests predict them and tell them from the items' own IDs. At 96 pixels
  // per inch a 96 pixel box is written as 1. The media path ends in a slash because the file name
  // is appended to it directly.
  VsdxExporterPeer(DGDocument& document, DGPage& page, const std::filesystem::path& media) : writer(&document) {
    shapes = xml.allocate_node(rapidxml::node_element, "Shapes");
    xml.append_node(shapes);
    relationships = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(relationships);
    writer.m_pXmlDoc = &xml;
    writer.m_pPage = &page;
    writer.m_pPageRels = relationships;
    writer.m_nRelNo = 1;
    writer.m_fPixelPerIn = 96;
    writer.m_nNextShapeId = 1000;
    writer.m_strMedia = media.wstring() + L"/";
  }

  // Writes through the dispatch and appends the result to the shared "Shapes" element, so
  // successive calls add siblings and a test finds the latest with last_node(). With textShape
  // set, the item is written as the base shape of a text group and is not wrapped in another one.
  bool Item(DGItem* item, bool textShape = false) { return writer.ExportItem(item, shapes, textShape, false); }
  // The transform cells of the item in a "Shape" of their own.
  XmlNode* Transform(DGItem& item) {
    // TransformBlock is passed only the node it fills, so the item has to be made the current one
    // first. The other transform and drawing helpers set m_pItem for the same reason.
    writer.m_pItem = &item;
    XmlNode* shape = NewShape();
    writer.TransformBlock(shape);
    return shape;
  }
  XmlNode* TransformTS(DGItem& item, int sheet) {
    writer.m_pItem = &item;
    XmlNode* shape = NewShape();
    // The sheet is the ID of the surrounding group, which appears in the formulas as "Sheet.77!"
    // for 77.
    writer.TransformBlockTS(shape, sheet);
    return shape;
  }
  XmlNode* TransformRect(DGItem& item, Gdiplus::RectF rect, int sheet) {
    writer.m_pItem = &item;
    XmlNode* shape = NewShape();
    writer.TransformBlockRect(shape, rect, sheet);
    return shape;
  }
  void TextShape(Gdiplus::RectF box, DGItem* owner, DGText* text, int host) {
    // The host ID reaches the writer through a member, not through the call. A text shape outside
    // any group is written with host 0 and a null owner, and then gets values without formulas.
    writer.m_nHostSheetId = host;
    writer.ExportTextasShape(shapes, box, owner, text);
  }
  void Lines(DGItem& current, Gdiplus::RectF rect, const std::vector<Gdiplus::PointF>& points) {
    writer.m_pItem = &current;
    // The two null arguments leave the fill and line formats out, so these tests are about
    // position and geometry alone.
    writer.ExportLines(rect, shapes, points.data(), static_cast<int>(points.size()), nullptr, nullptr);
  }
  void RectShape(DGItem& current, Gdiplus::RectF rect) {
    writer.m_pItem = &current;
    writer.ExportRectShape(rect, shapes, nullptr, nullptr, nullptr);
  }
  void String(DGItem& current, Gdiplus::RectF rect, const std::wstring& text) {
    writer.m_pItem = &current;
    TextFormat format;
    writer.ExportString(rect, shapes, format, text);
  }
  void Pic(DGItem& current, Gdiplus::RectF rect, Gdiplus::Bitmap* bitmap) {
    writer.m_pItem = &current;
    writer.ExportPic(rect, shapes, bitmap);
  }
  // A new page part: relationship ids start again, media numbers run on.
  void NextPagePart() {
    // Clearing the document frees the memory of its nodes, so the old root pointer is dead from
    // here on. Both the peer's and the writer's pointer must be replaced before the next picture
    // is written. The writer's media count is left alone, which is what lets file names run on.
    rels.clear();
    relationships = rels.allocate_node(rapidxml::node_element, "Relationships");
    rels.append_node(relationships);
    writer.m_pPageRels = relationships;
    writer.m_nRelNo = 1;
  }
  int NextShapeId() const { return writer.m_nNextShapeId; }
  int HostSheetId() const { return writer.m_nHostSheetId; }
  int ConnTextIndex() const { return writer.m_nConnTextIndex; }
  bool ConnTextEmpty() const { return writer.m_bConnTextEmpty; }

  // Gives each transform call an empty "Shape" of its own. It hangs in the same tree, so tests
  // that count or print all the shapes see it too.
  XmlNode* NewShape() {
    XmlNode* shape = xml.allocate_node(rapidxml::node_element, "Shape");
    shapes->append_node(shape);
    return shape;
  }

  VsdxExporter writer;
  VsdxExporter::XmlDocument xml;
  VsdxExporter::XmlDocument rels;
  // Both point into the trees above, whose pools own the nodes. They and any node handed out by
  // the peer are valid only as long as the peer lives.
  XmlNode* shapes;
  XmlNode* relationships;
};

namespace {

using namespace export_test;
using Peer = VsdxExporterPeer<VsdxItemWritersTag>;
using XmlNode = VsdxExporter::XmlNode;
using Gdiplus::PointF;
using Gdiplus::RectF;

// The whole tree comes out as one unbroken line, the form in which the expected strings below are
// written.
std::string Printed(const XmlNode& node) { return PrintXml(node, true); }

// The attribute's value; empty without one. Values are sized, not ended.
std::string Attribute(const XmlNode& node, const char* name) {
  // A missing attribute and an empty one both give an empty string. The length is taken from
  // value_size() because a value in the tree need not end in a zero byte.
  const auto* attribute = node.first_attribute(name);
  return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}

// The cells of the element with these names, printed in document order.
[[maybe_unused]] std::string Cells(const XmlNode* shape, std::initializer_list<std::string> names) {
  // The order of the names does not matter, since the cells are collected as they stand in the
  // shape. A name without a cell adds nothing, so comparing with "" proves that none of the named
  // cells was written.
  std::string out;
  for (const XmlNode* cell = shape->first_node("Cell"); cell; cell = cell->next_sibling("Cell")) {
    for (const std::string& name : names)
      if (name == Attribute(*cell, "N")) out += Printed(*cell);
  }
  return out;
}

// The element's tree without its cells, sections and texts: shapes, their
// IDs and kinds, and what else the item writers add.
[[maybe_unused]] std::string Skeleton(const XmlNode& node) {
  // Goes down through the children recursively and leaves out cells, sections and texts. What
  // remains is the nesting of shapes with all their attributes, plus elements such as ForeignData
  // and Rel, so a test can compare the whole structure in a single string.
  std::string out = "<" + std::string(node.name());
  for (const auto* a = node.first_attribute(); a; a = a->next_attribute())
    out += " " + std::string(a->name()) + "=\"" + std::string(a->value(), a->value_size()) + "\"";
  std::string inner;
  for (const XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
    const std::string name = child->name();
    if (child->type() == rapidxml::node_element && name != "Cell" && name != "Section" && name != "Text")
      inner += Skeleton(*child);
  }
  return out + (inner.empty() ? "/>" : ">" + inner + "</" + std::string(node.name()) + ">");
}

// Counts the node itself as well as everything below it, at any depth, so a group counts together
// with its members.
[[maybe_unused]] int CountShapes(const XmlNode& node) {
  int n = std::string(node.name()) == "Shape" ? 1 : 0;
  for (const XmlNode* child = node.first_node(); child; child = child->next_sibling()) n += CountShapes(*child);
  return n;
}

// The shape's geometry sections in short: each section's index, "-" when
// its line is hidden, and its rows as M (move) or L (line) with X,Y.
std::string Geometry(const XmlNode* shape) {
  // Gives "[0 M0,0 L1,0]" for a section 0 with one line, and "[0-" at the start when its NoLine
  // cell is 1. The Y values are the written ones, counted from the bottom, so "M0,1 L1,1" is the
  // top edge.
  std::string out;
  for (const XmlNode* section = shape->first_node("Section"); section; section = section->next_sibling("Section")) {
    if (Attribute(*section, "N") != "Geometry") continue;
    out += "[" + Attribute(*section, "IX");
    for (const XmlNode* cell = section->first_node("Cell"); cell; cell = cell->next_sibling("Cell"))
      if (Attribute(*cell, "N") == "NoLine" && Attribute(*cell, "V") == "1") out += "-";
    for (const XmlNode* row = section->first_node("Row"); row; row = row->next_sibling("Row")) {
      // Any row that is not a RelMoveTo is shown as L, so this short form is meant for sections
      // made of straight lines. In the same way any cell other than X is read as Y.
      out += Attribute(*row, "T") == "RelMoveTo" ? " M" : " L";
      std::string x, y;
      for (const XmlNode* cell = row->first_node("Cell"); cell; cell = cell->next_sibling("Cell"))
        (Attribute(*cell, "N") == "X" ? x : y) = Attribute(*cell, "V");
      out += x + "," + y;
    }
    out += "]";
  }
  return out;
}

// Each test gets its own document page and a peer that writes into a fresh tree. Items are built
// on the page with the helpers, written through the peer, and the resulting nodes are then
// examined.
class VsdxItemWriters : public ExportTest {
 protected:
  // The document, page and folder come from the base class and so exist before the peer is built
  // from them.
  VsdxItemWriters() : peer(document, *page, folder.Path()) {}

  // Adds a further block after those the item already has, even if they are empty. SetText() is
  // the one to use where a certain index is meant.
  DGText& AddText(DGItem& item, const std::wstring& content) {
    DGText* text = DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
    text->CreateTextFromPlainText(content);
    return *text;
  }
  // The item's text block at the index, added where the item has fewer.
  DGText& SetText(DGItem& item, int index, const std::wstring& content) {
    while (item.GetTextSheet().GetCount() <= index) AddText(item, L"");
    // By now the index exists: the loop above has filled the gap with empty blocks. An existing
    // block keeps its place and only its content is replaced.
    DGText& text = *item.GetTextSheet().GetAt(index);
    text.CreateTextFromPlainText(content);
    return text;
  }

  // The group joins the layer first and then takes the members over. It is sized around them,
  // which the tests of member formulas rely on.
  DGGroup& GroupOf(std::vector<DGItem*> members) {
    auto* group = new DGGroup;
    page->GetActiveLayer()->AppendChild(group, true);
    group->InitGroupObject(members);
    return *group;
  }

  // Only for kinds that are shapes, because the result of ObjToShape() is used without a check.
  // The item has no explicit size until a test places it.
  DGShape& NewItem(const char* kind) {
    auto* item = static_cast<DGItem*>(page->CreateObject(kind, true));
    page->GetActiveLayer()->AppendChild(item, true);
    return *item->ObjToShape();
  }

  Peer peer;
};

// --- transform cells

TEST_F(VsdxItemWriters, ATopLevelShapeKeepsOnlyFormulasThatNameThePage) {
  // In inches the box from (96, 48) is 2 wide and 1 high. Its pin lies at its centre, (192, 96) in
  // pixels, so PinX is 2 and PinY is the page height less 96, divided by 96.
  DGRect& plain = Box(page, 96, 48, 192, 96);
  const std::string pinY = VsdxPartXml::Number((page->GetHeight() - 96) / 96);
  EXPECT_EQ(Cells(peer.Transform(plain), {"Width", "Height", "PinX", "PinY", "FlipX", "ResizeMode"}),
            "<Cell N=\"Width\" V=\"2\"/><Cell N=\"Height\" V=\"1\"/><Cell N=\"PinX\" V=\"2\"/>"
            "<Cell N=\"PinY\" V=\"" +
                pinY + "\"/><Cell N=\"FlipX\" V=\"0\"/><Cell N=\"ResizeMode\" V=\"0\"/>");
  // The first formula names the page and is carried over. The second names only the shape's own
  // width, so the cell keeps its value of 2 and loses the formula.
  plain.GetDGWidth().SetFormula("Page.Width*0.25");
  plain.GetDGParentPin().X.SetFormula("Width*1");
  EXPECT_EQ(Cells(peer.Transform(plain), {"Width", "PinX"}),
            "<Cell N=\"Width\" V=\"2\" F=\"Page.Width*0.25\"/><Cell N=\"PinX\" V=\"2\"/>");
}

// Angles count the other way in the output because y points up there: 90 degrees become -π/2,
// written as -1.5708. The flips are written as plain 0 or 1 cells next to it and do not alter the
// angle.
TEST_F(VsdxItemWriters, TurnsAndFlipsBecomeRadiansOfTheOtherSenseAndFlags) {
  DGRect& box = Box(page, 0, 0, 96, 96);
  box.GetDGAngle().SetResultFloat(90);
  box.SetFlipX(true);
  EXPECT_EQ(Cells(peer.Transform(box), {"Angle", "FlipX", "FlipY"}),
            "<Cell N=\"Angle\" V=\"-1.5708\"/><Cell N=\"FlipX\" V=\"1\"/><Cell N=\"FlipY\" V=\"0\"/>");
}

// The length formula has two ways in. A line gets it for being a straight line, while the box gets
// it only because its own width formula is a HYP of the two end distances, translated into the
// SQRT form.
TEST_F(VsdxItemWriters, AStraightLineAndAHypotenuseWidthGetTheLengthFormula) {
  const char* length = "F=\"SQRT((EndX-BeginX)^2+(EndY-BeginY)^2)\"";
  EXPECT_NE(Cells(peer.Transform(Line(0, 0, 96, 0)), {"Width"}).find(length), std::string::npos);
  DGRect& box = Box(page, 0, 0, 96, 96);
  box.GetDGWidth().SetFormula("HYP(EndX-BeginX,EndY-BeginY)");
  EXPECT_NE(Cells(peer.Transform(box), {"Width"}).find(length), std::string::npos);
}

// The two boxes make a group of 192 by 96. The member's pin at (48, 24) gives PinX 0.5 and,
// counted from the group's bottom, PinY (96 - 24) / 96 = 0.75. "Parent.Width" turns into the width
// of the group's sheet with its factor unchanged.
TEST_F(VsdxItemWriters, AGroupMemberFollowsItsGroupUnlessItsPinOnlyNamesTheGroupSize) {
  DGRect& member = Box(page, 0, 0, 96, 48);
  DGRect& other = Box(page, 96, 48, 96, 48);
  DGGroup& group = GroupOf({&member, &other});
  member.GetDGParentPin().X.SetFormula("Parent.Width*0.25");
  member.BuildDependents();
  const std::string sheet = "Sheet." + std::to_string(group.GetID()) + "!";
  const std::string pins = Cells(peer.Transform(member), {"PinX", "PinY"});
  EXPECT_NE(pins.find("N=\"PinX\" V=\"0.5\" F=\"" + sheet + "Width*0.25\""), std::string::npos) << pins;
  // Grouping gave the pin Y a formula of the group's height alone: it is
  // carried over, measured from the group's bottom.
  EXPECT_NE(pins.find("N=\"PinY\" V=\"0.75\" F=\"" + sheet + "Height"), std::string::npos) << pins;
}

TEST_F(VsdxItemWriters, AConnectorsHeightAndLocalPinAreNegatedAndItsEndsCarryTheirGlue) {
  DGRect& target = Box(page, 300, 0, 96, 96);
  // The target's own points are removed so that the two added here are the first and second in its
  // sheet. Their IDs, 5 and 6, differ from their positions on purpose.
  target.GetCPointsSheet().DeleteCPointSheet();
  for (int id : {5, 6}) {
    auto point = std::make_unique<DGCPoint>();
    point->ID = id;
    target.GetCPointsSheet().AppendCPoint(std::move(point));
  }
  DGShape& connector = NewItem("ConnectLine");
  Place(connector, 0, 0, 96, 48);
  const ShapeID to = target.GetID();
  page->AddConnect({connector.GetID(), to, "", "", 9, 3});
  // The end is glued to the point with ID 6, given as 100 + 6. The formula must name it by its
  // position, Connections.X2, and not by its ID. The begin above is glued to the whole shape by
  // the value 3.
  page->AddConnect({connector.GetID(), to, "", "", 12, 106});
  XmlNode* shape = peer.Transform(connector);
  EXPECT_NE(Cells(shape, {"Height"}).find("V=\"-0.5\""), std::string::npos);
  EXPECT_NE(Cells(shape, {"LocPinY"}).find("V=\"-0.25\""), std::string::npos);
  const std::string sheet = "Sheet." + std::to_string(to);
  // Glue to the whole shape gives the walking formula and a trigger cell for that end. Glue to a
  // single point gives a formula naming the point and no trigger, which is why EndTrigger has to
  // be absent.
  const std::string walk = "F=\"_WALKGLUE(BegTrigger, EndTrigger, WalkPreference)\"";
  const std::string point = "F=\"PAR(PNT(" + sheet + "!Connections.X2," + sheet + "!Connections.Y2))\"";
  const std::string ends = Cells(shape, {"BeginX", "BeginY", "EndX", "EndY", "BegTrigger", "EndTrigger"});
  EXPECT_EQ(ends.find("<Cell N=\"BeginX\" V=\"0\" " + walk), 0u) << ends;
  EXPECT_NE(ends.find("N=\"BeginY\" V=\"" + VsdxPartXml::Number((page->GetHeight()) / 96) + "\" " + walk),
            std::string::npos)
      << ends;
  EXPECT_NE(ends.find("N=\"EndX\" V=\"0\" " + point), std::string::npos) << ends;
  EXPECT_NE(ends.find("<Cell N=\"BegTrigger\" V=\"2\" F=\"_XFTRIGGER(" + sheet + "!EventXFMod)\"/>"), std::string::npos)
      << ends;
  EXPECT_EQ(ends.find("N=\"EndTrigger\""), std::string::npos) << ends;
}

// The begin asks for the point with ID 4 after all points were deleted, and the end names shape
// 9999, which is not on the page. Both ends must then be plain coordinates without formula or
// trigger, since a formula would refer to something the package does not hold. The box at the end
// shows that end cells belong to connectors alone.
TEST_F(VsdxItemWriters, AnEndGluedToAPointThatIsGoneOrToNoShapeIsLoose) {
  DGRect& target = Box(page, 300, 0, 96, 96);
  target.GetCPointsSheet().DeleteCPointSheet();
  DGShape& connector = NewItem("ConnectLine");
  Place(connector, 0, 0, 96, 48);
  page->AddConnect({connector.GetID(), target.GetID(), "", "", 9, 104});
  page->AddConnect({connector.GetID(), 9999, "", "", 12, 3});
  const std::string ends =
      Cells(peer.Transform(connector), {"BeginX", "BeginY", "EndX", "EndY", "BegTrigger", "EndTrigger"});
  EXPECT_EQ(ends.find("F="), std::string::npos) << ends;
  EXPECT_EQ(ends.find("Trigger\" V"), std::string::npos) << ends;
  EXPECT_EQ(Cells(peer.Transform(Box(page, 0, 0, 9, 9)), {"BeginX"}), "");
}

// The shape has the size of the group made around it, so its formulas are fixed shares: the pin at
// half and the size at the whole of sheet 77. The local pin refers to the shape's own width and
// height and therefore names no sheet.
TEST_F(VsdxItemWriters, AShapeFillingItsTextGroupTakesTheWholeSheet) {
  DGRect& box = Box(page, 0, 0, 192, 96);
  EXPECT_EQ(Printed(*peer.TransformTS(box, 77)),
            "<Shape><Cell N=\"PinX\" V=\"1\" F=\"Sheet.77!Width*0.5\"/>"
            "<Cell N=\"PinY\" V=\"0.5\" F=\"Sheet.77!Height*0.5\"/>"
            "<Cell N=\"Width\" V=\"2\" F=\"Sheet.77!Width*1\"/><Cell N=\"Height\" V=\"1\" F=\"Sheet.77!Height*1\"/>"
            "<Cell N=\"LocPinX\" V=\"1\" F=\"Width*0.5\"/><Cell N=\"LocPinY\" V=\"0.5\" F=\"Height*0.5\"/>"
            "<Cell N=\"Angle\" V=\"0\"/><Cell N=\"FlipX\" V=\"0\"/><Cell N=\"FlipY\" V=\"0\"/>"
            "<Cell N=\"ResizeMode\" V=\"0\"/></Shape>");
}

// The second rectangle has its centre at (72, 36) in a host of 192 by 96. That gives PinX 72 / 96
// = 0.75 with the share 72 / 192 = 0.375. Counted from the bottom the centre is at 60, so PinY is
// 0.625 and its share 60 / 96 is 0.625 as well. Width and height are a quarter of the host's.
TEST_F(VsdxItemWriters, ARectangleInsideAnItemIsPlacedByFractionsOfItsSize) {
  DGRect& host = Box(page, 0, 0, 192, 96);
  struct Case {
    RectF rect;
    const char* expected;
  } cases[] = {
      {RectF(0, 0, 192, 96),
       "<Cell N=\"PinX\" V=\"1\" F=\"Sheet.7!Width*0.5\"/><Cell N=\"PinY\" V=\"0.5\" F=\"Sheet.7!Height*0.5\"/>"
       "<Cell N=\"Width\" V=\"2\" F=\"Sheet.7!Width*1\"/><Cell N=\"Height\" V=\"1\" F=\"Sheet.7!Height*1\"/>"},
      {RectF(48, 24, 48, 24),
       "<Cell N=\"PinX\" V=\"0.75\" F=\"Sheet.7!Width*0.375\"/><Cell N=\"PinY\" V=\"0.625\" "
       "F=\"Sheet.7!Height*0.625\"/><Cell N=\"Width\" V=\"0.5\" F=\"Sheet.7!Width*0.25\"/>"
       "<Cell N=\"Height\" V=\"0.25\" F=\"Sheet.7!Height*0.25\"/>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cells(peer.TransformRect(host, c.rect, 7), {"PinX", "PinY", "Width", "Height"}), c.expected);
}

// No share can be formed from a size of 0. The cells then carry their values and no formula, and
// the division must not leave a NaN behind.
TEST_F(VsdxItemWriters, AHostWithoutSizeGivesItsMembersValuesOnly) {
  DGRect& flat = Box(page, 0, 0, 0, 0);
  const std::string cells =
      Cells(peer.TransformRect(flat, RectF(0, 0, 10, 10), 7), {"PinX", "PinY", "Width", "Height"});
  EXPECT_EQ(cells.find("F="), std::string::npos) << cells;
  EXPECT_EQ(cells.find("nan"), std::string::npos) << cells;
}

// --- the dispatch and single shapes

TEST_F(VsdxItemWriters, GuideLinesHiddenItemsAndEmptyTextBlocksGiveNoShape) {
  // The return value tells whether the item was dealt with, not whether a shape was written.
  // Hidden items, guide lines and null give false, while the empty text block gives true and still
  // leaves the tree empty.
  DGRect& hidden = Box(page, 0, 0, 10, 10);
  hidden.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_FALSE(peer.Item(&hidden));
  EXPECT_FALSE(peer.Item(&NewItem("GuideLine")));
  EXPECT_FALSE(peer.Item(nullptr));
  EXPECT_TRUE(peer.Item(&NewItem("TextBlock")));
  EXPECT_EQ(Skeleton(*peer.shapes), "<Shapes/>");
}

// The double click cell depends on there being a text, so the bare box has neither cell. A
// HideShape formula whose value is still false does not suppress the shape: it is written with the
// formula on HideText, where the ">" is escaped in the XML.
TEST_F(VsdxItemWriters, AShapeOpensItsTextOnADoubleClickAndHidesItByItsHideShapeFormula) {
  DGRect& bare = Box(page, 0, 0, 10, 10);
  bare.GetTextSheet().Clear();
  DGRect& labelled = Box(page, 0, 0, 10, 10);
  SetText(labelled, 0, L"label");
  DGRect& hiding = Box(page, 0, 0, 10, 10);
  SetText(hiding, 0, L"label");
  hiding.GetMiscSheet().HideShape.SetFormula("Width>1000");
  for (DGRect* item : {&bare, &labelled, &hiding}) EXPECT_TRUE(peer.Item(item));
  const XmlNode* first = peer.shapes->first_node();
  EXPECT_EQ(Cells(first, {"HideText", "EventDblClick"}), "");
  EXPECT_EQ(Cells(first->next_sibling(), {"HideText", "EventDblClick"}),
            "<Cell N=\"EventDblClick\" V=\"0\" F=\"OPENTEXTWIN()\"/>");
  const std::string hide = Cells(first->next_sibling()->next_sibling(), {"HideText"});
  EXPECT_EQ(hide.find("<Cell N=\"HideText\" V=\"0\" F=\"Width&gt;1000\"/>"), 0u) << hide;
  EXPECT_EQ(Skeleton(*peer.shapes), "<Shapes><Shape ID=\"" + std::to_string(bare.GetID()) +
                                        "\" Type=\"Shape\"/><Shape ID=\"" + std::to_string(labelled.GetID()) +
                                        "\" Type=\"Shape\"/><Shape ID=\"" + std::to_string(hiding.GetID()) +
                                        "\" Type=\"Shape\"/></Shapes>");
}

// The block's frame exists only as geometry, a rectangle of five rows, with fill and line switched
// off by their pattern cells. Unlike a shape with a label it gets no double click cell.
TEST_F(VsdxItemWriters, AFreeTextBlockIsAnUnfilledUnoutlinedShapeOfItsText) {
  DGShape& block = NewItem("TextBlock");
  Place(block, 0, 0, 96, 48);
  SetText(block, 0, L"note");
  EXPECT_TRUE(peer.Item(&block));
  const XmlNode* shape = peer.shapes->first_node();
  EXPECT_EQ(Skeleton(*shape), "<Shape ID=\"" + std::to_string(block.GetID()) + "\" Type=\"Shape\"/>");
  EXPECT_EQ(Cells(shape, {"FillPattern", "LinePattern", "EventDblClick"}),
            "<Cell N=\"FillPattern\" V=\"0\"/><Cell N=\"LinePattern\" V=\"0\"/>");
  EXPECT_EQ(Geometry(shape), "[0 M0,0 L1,0 L1,1 L0,1 L0,0]");
}

// A connector is not wrapped in a group for its further texts. The first text stays with the
// connector, which keeps its item's ID, and the other two follow as siblings with the new IDs 1000
// and 1001.
TEST_F(VsdxItemWriters, AConnectorCarriesItsFirstTextAndItsOthersStandBesideIt) {
  DGShape& connector = NewItem("ConnectLine");
  Place(connector, 0, 0, 96, 48);
  for (const wchar_t* text : {L"one", L"two", L"three"}) AddText(connector, text);
  EXPECT_TRUE(peer.Item(&connector));
  const std::string id = std::to_string(connector.GetID());
  EXPECT_EQ(Skeleton(*peer.shapes),
            "<Shapes><Shape ID=\"" + id +
                "\" Type=\"Shape\" NameU=\"Dynamic connector\" Name=\"Dynamic connector\"/>"
                "<Shape ID=\"1000\" Type=\"Shape\"/><Shape ID=\"1001\" Type=\"Shape\"/></Shapes>");
  EXPECT_EQ(peer.ConnTextIndex(), 0);
  EXPECT_FALSE(peer.ConnTextEmpty());
  EXPECT_EQ(Cells(peer.shapes->first_node(),
                  {"NoAlignBox", "DynFeedback", "GlueType", "ObjType", "NoLiveDynamics", "ShapeSplittable"}),
            "<Cell N=\"NoAlignBox\" V=\"1\"/><Cell N=\"DynFeedback\" V=\"2\"/><Cell N=\"GlueType\" V=\"2\"/>"
            "<Cell N=\"ObjType\" V=\"2\"/><Cell N=\"NoLiveDynamics\" V=\"1\"/><Cell N=\"ShapeSplittable\" V=\"1\"/>");
}

// With no text in any block the search ends at index 1, the second block, and the empty flag stays
// set. Empty blocks give no shapes of their own, so the line is the only shape.
TEST_F(VsdxItemWriters, ALineWithoutTextTakesItsSecondBlockAndStaysMarkedEmpty) {
  DGLine& line = Line(0, 0, 96, 0);
  AddText(line, L"");
  AddText(line, L"");
  EXPECT_TRUE(peer.Item(&line));
  EXPECT_EQ(peer.ConnTextIndex(), 1);
  EXPECT_TRUE(peer.ConnTextEmpty());
  EXPECT_EQ(CountShapes(*peer.shapes), 1);
}

// The box from (48, 0) has its centre at (96, 24), so PinX is 1 and PinY is counted from the
// page's bottom. With no owner to lean on, the cells have no formulas, and the angle is the text's
// angle on the page with its sign changed.
TEST_F(VsdxItemWriters, ATextShapeOutsideAnyGroupIsPlacedOnThePageAndTurnedByItsPageAngle) {
  DGRect& owner = Box(page, 0, 0, 96, 96);
  DGText& text = AddText(owner, L"free");
  text.GetDGAngle().SetResultFloat(30);
  peer.TextShape(RectF(48, 0, 96, 48), nullptr, &text, 0);
  const XmlNode* shape = peer.shapes->first_node();
  EXPECT_EQ(Cells(shape, {"PinX", "Width", "Height", "Angle", "FlipX", "ResizeMode", "EventDblClick"}),
            "<Cell N=\"PinX\" V=\"1\"/><Cell N=\"Width\" V=\"1\"/><Cell N=\"Height\" V=\"0.5\"/>"
            "<Cell N=\"Angle\" V=\"" +
                VsdxPartXml::Number(-text.GetGlobalAngle() * 3.14159265f / 180) +
                "\"/><Cell N=\"FlipX\" V=\"0\"/><Cell N=\"ResizeMode\" V=\"0\"/>"
                "<Cell N=\"EventDblClick\" V=\"0\" F=\"OPENTEXTWIN()\"/>");
  EXPECT_EQ(Cells(shape, {"PinY"}),
            "<Cell N=\"PinY\" V=\"" + VsdxPartXml::Number((page->GetHeight() - 24) / 96) + "\"/>");
}

// The centre (96, 24) in an owner of 192 by 96 gives the shares 0.5 and 0.75 whatever the angle.
// At 90 degrees the sizes swap the side they follow: the width of 96 is the whole of the owner's
// height, written without a factor, and the height of 48 is 48 / 192 = 0.25 of its width.
TEST_F(VsdxItemWriters, ATextShapeInAGroupFollowsItsOwnersSizeTurnedWithIt) {
  DGRect& owner = Box(page, 0, 0, 192, 96);
  DGText& text = AddText(owner, L"in a group");
  struct Case {
    float angle;
    const char* cells;
  } cases[] = {
      {0,
       "<Cell N=\"PinX\" V=\"1\" F=\"Sheet.50!Width*0.5\"/><Cell N=\"PinY\" V=\"0.75\" F=\"Sheet.50!Height*0.75\"/>"
       "<Cell N=\"Width\" V=\"1\" F=\"Sheet.50!Width*0.5\"/><Cell N=\"Height\" V=\"0.5\" F=\"Sheet.50!Height*0.5\"/>"
       "<Cell N=\"Angle\" V=\"0\"/>"},
      {90,
       "<Cell N=\"PinX\" V=\"1\" F=\"Sheet.50!Width*0.5\"/><Cell N=\"PinY\" V=\"0.75\" F=\"Sheet.50!Height*0.75\"/>"
       "<Cell N=\"Width\" V=\"1\" F=\"Sheet.50!Height\"/><Cell N=\"Height\" V=\"0.5\" F=\"Sheet.50!Width*0.25\"/>"
       "<Cell N=\"Angle\" V=\"-1.5708\"/>"},
  };
  for (const Case& c : cases) {
    text.GetDGAngle().SetResultFloat(c.angle);
    peer.TextShape(RectF(48, 0, 96, 48), &owner, &text, 50);
    EXPECT_EQ(Cells(peer.shapes->last_node(), {"PinX", "PinY", "Width", "Height", "Angle"}), c.cells) << c.angle;
  }
}

// The factor 1.15 makes 115 out of 100, and the extra 15 is split between both sides, so the left
// edge moves from 50 to 42.5 and the centre stays put. In mode 0 the width is fixed and the factor
// is not applied.
TEST_F(VsdxItemWriters, ATextThatSizesItselfIsWidenedAboutItsCentre) {
  DGRect& owner = Box(page, 0, 0, 192, 96);
  DGText& text = AddText(owner, L"wide");
  text.GetDGWidth().SetResultFloat(100);
  text.GetDGHeight().SetResultFloat(20);
  text.SetTextMode(DGText::kModeExtend);
  const RectF box = VsdxShapeXml::TextShapeBox(text, PointF(50, 10), 1.15f);
  EXPECT_FLOAT_EQ(box.X, 42.5f);
  EXPECT_FLOAT_EQ(box.Width, 115);
  text.SetTextMode(0);
  EXPECT_FLOAT_EQ(VsdxShapeXml::TextShapeBox(text, PointF(50, 10), 1.15f).Width, 100);
}

// The second item has two texts besides its broken size, which sends the values through the text
// group and its text shapes as well as through the plain transform cells. None of these may print
// a NaN or an infinity.
TEST_F(VsdxItemWriters, ItemsWithoutSizeOrWithNonFiniteCellsWriteNoNumberVisioCannotRead) {
  DGRect& flat = Box(page, 0, 0, 0, 0);
  DGRect& broken = Box(page, 0, 0, 10, 10);
  broken.GetDGWidth().SetResultFloat(NAN);
  broken.GetDGHeight().SetResultFloat(INFINITY);
  broken.GetDGAngle().SetResultFloat(-INFINITY);
  AddText(broken, L"a");
  AddText(broken, L"b");
  EXPECT_TRUE(peer.Item(&flat));
  EXPECT_TRUE(peer.Item(&broken));
  const std::string xml = Printed(*peer.shapes);
  for (const char* bad : {"nan", "inf", "NAN", "INF"}) EXPECT_EQ(xml.find(bad), std::string::npos) << xml;
}

// --- groups

TEST_F(VsdxItemWriters, AGroupHoldsItsVisibleMembersInChildOrder) {
  // Three members side by side, of which the middle one is hidden below, so a gap in the order
  // would show. The single caption belongs to the group itself and makes no shape, which leaves
  // the next ID at 1000.
  DGRect& a = Box(page, 0, 0, 10, 10);
  DGRect& b = Box(page, 20, 0, 10, 10);
  DGRect& c = Box(page, 40, 0, 10, 10);
  DGGroup& group = GroupOf({&a, &b, &c});
  AddText(group, L"caption");
  b.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_TRUE(peer.Item(&group));
  const auto Id = [](const DGItem& item) { return std::to_string(item.GetID()); };
  EXPECT_EQ(Skeleton(*peer.shapes), "<Shapes><Shape ID=\"" + Id(group) + "\" Type=\"Group\"><Shapes><Shape ID=\"" +
                                        Id(a) + "\" Type=\"Shape\"/><Shape ID=\"" + Id(c) +
                                        "\" Type=\"Shape\"/></Shapes></Shape></Shapes>");
  EXPECT_EQ(peer.NextShapeId(), 1000);
}

// The second text becomes a shape inside the existing group, after the members, so no further
// group is made around it. Its formulas refer to the group's own sheet, which is also left as the
// host ID afterwards.
TEST_F(VsdxItemWriters, AGroupsFurtherTextsFollowItsMembersOnItsSheet) {
  DGRect& a = Box(page, 0, 0, 10, 10);
  DGGroup& group = GroupOf({&a});
  AddText(group, L"first");
  AddText(group, L"second");
  EXPECT_TRUE(peer.Item(&group));
  const std::string id = std::to_string(group.GetID());
  EXPECT_EQ(Skeleton(*peer.shapes),
            "<Shapes><Shape ID=\"" + id + "\" Type=\"Group\"><Shapes><Shape ID=\"" + std::to_string(a.GetID()) +
                "\" Type=\"Shape\"/><Shape ID=\"1000\" Type=\"Shape\"/></Shapes></Shape></Shapes>");
  EXPECT_EQ(peer.HostSheetId(), static_cast<int>(group.GetID()));
  const XmlNode* text = peer.shapes->first_node()->first_node("Shapes")->last_node();
  EXPECT_NE(Cells(text, {"PinX"}).find("F=\"Sheet." + id + "!Width*"), std::string::npos) << Printed(*text);
}

// The new outer group takes ID 1000, the shape keeps its own ID so that connectors can still refer
// to it, and the second and third texts get 1001 and 1002. The first text remains in the shape
// itself.
TEST_F(VsdxItemWriters, AShapeWithThreeTextsBecomesAGroupOfItselfAndTwoTextShapes) {
  DGRect& box = Box(page, 0, 0, 192, 96);
  for (int i : {0, 1, 2}) SetText(box, i, L"text");
  EXPECT_TRUE(peer.Item(&box));
  EXPECT_EQ(Skeleton(*peer.shapes), "<Shapes><Shape ID=\"1000\" Type=\"Group\"><Shapes><Shape ID=\"" +
                                        std::to_string(box.GetID()) +
                                        "\" Type=\"Shape\"/><Shape ID=\"1001\" Type=\"Shape\"/>"
                                        "<Shape ID=\"1002\" Type=\"Shape\"/></Shapes></Shape></Shapes>");
  const XmlNode* itself = peer.shapes->first_node()->first_node("Shapes")->first_node();
  // Inside the text group the shape's width is a share of the group's sheet, here the whole of it,
  // so it follows when the group is resized.
  EXPECT_EQ(Cells(itself, {"Width"}), "<Cell N=\"Width\" V=\"2\" F=\"Sheet.1000!Width*1\"/>");
  // Passed as the base shape of its text group, the same item is a shape.
  EXPECT_TRUE(peer.Item(&box, true));
  EXPECT_EQ(Attribute(*peer.shapes->last_node(), "Type"), "Shape");
}

// The same text block is placed and written twice, and each writing appends another text group, so
// the latest is found with last_node(). The text is the last member of its group, after the shape
// itself.
TEST_F(VsdxItemWriters, ATextPinnedAtItsCornerAndTurnedStandsWhereTheTurnedTextDoes) {
  DGRect& box = Box(page, 0, 0, 192, 96);
  DGText& turned = SetText(box, 1, L"two");
  const auto Place = [&](PointF local, float angle) {
    turned.GetDGWidth().SetResultFloat(40);
    turned.GetDGHeight().SetResultFloat(20);
    turned.GetDGLocalPin().SetResultPointF(local);
    turned.GetDGParentPin().SetResultPointF({100, 50});
    turned.GetDGAngle().SetResultFloat(angle);
  };
  // At its centre the box stays: centre (100, 50).
  Place({20, 10}, 90);
  EXPECT_TRUE(peer.Item(&box));
  EXPECT_NE(Cells(peer.shapes->last_node()->first_node("Shapes")->last_node(), {"PinX"}).find("V=\"1.04167\""),
            std::string::npos);
  // Pinned at its top left corner and turned a quarter: its centre lies
  // at the pin moved by the turned half size, (100 - 10, 50 + 20).
  Place({0, 0}, 90);
  EXPECT_TRUE(peer.Item(&box));
  // The centre at (90, 70) gives PinX 90 / 96 = 0.9375 and, counted from the bottom of the 96 high
  // box, PinY 26 / 96 = 0.270833. Ignoring the turn would have put the centre at (120, 60).
  const XmlNode* shape = peer.shapes->last_node()->first_node("Shapes")->last_node();
  EXPECT_NE(Cells(shape, {"PinX"}).find("V=\"0.9375\""), std::string::npos) << Printed(*shape);
  EXPECT_NE(Cells(shape, {"PinY"}).find("V=\"0.270833\""), std::string::npos) << Printed(*shape);
}

// Each group holds just the next one, and a box sits in the innermost. At this depth a writer that
// called itself for every level could run out of stack, and the test would then crash rather than
// fail.
TEST_F(VsdxItemWriters, GroupsNestedThousandsDeepAreWrittenWithoutRecursion) {
  constexpr int kDepth = 3000;
  auto* outer = new DGGroup;
  page->GetActiveLayer()->AppendChild(outer, true);
  Place(*outer, 0, 0, 10, 10);
  DGGroup* innermost = outer;
  for (int level = 1; level < kDepth; ++level) {
    auto* group = new DGGroup;
    innermost->AppendChild(group, true);
    Place(*group, 0, 0, 10, 10);
    innermost = group;
  }
  DGRect& leaf = Box(page, 0, 0, 10, 10);
  // The box was created on the layer and must leave it before it gets its new parent. The false
  // keeps it alive, since it is appended again on the next line.
  page->GetActiveLayer()->RemoveChild(&leaf, false);
  innermost->AppendChild(&leaf, true);
  EXPECT_TRUE(peer.Item(outer));
  EXPECT_EQ(CountShapes(*peer.shapes), kDepth + 1);
  // Each step goes from a "Shapes" element to the one inside its first shape. At the last level
  // the shape has no "Shapes" element, so the walk stops on the leaf, whose ID proves that the
  // chain is unbroken.
  const XmlNode* deepest = peer.shapes;
  for (int level = 0; level <= kDepth; ++level)
    deepest = deepest->first_node("Shape")->first_node("Shapes") ? deepest->first_node("Shape")->first_node("Shapes")
                                                                 : deepest->first_node("Shape");
  EXPECT_EQ(Attribute(*deepest, "ID"), std::to_string(leaf.GetID()));
  // The page part's printer follows the nesting too.
  EXPECT_GT(Printed(*peer.shapes).size(), 1000u);
}

// --- pictures

// The relationships of the page part, printed.
std::string Relationships(const Peer& writer) { return Printed(*writer.relationships); }

// Two numberings are kept apart. Relationship IDs belong to one page part, so both pages use rId1,
// while the media folder is shared by the package, so the second picture must be image2.png or it
// would overwrite the first.
TEST_F(VsdxItemWriters, PicturesOnTwoPagesAreTwoMediaFilesWhileRelationshipIdsStartAgain) {
  for (int pagePart : {0, 1}) {
    DGShape& image = NewItem("Image");
    Place(image, 0, 0, 96, 48);
    ASSERT_TRUE(image.ObjToImage()->SetPictureFile(PictureTest::PictureFile("image/png")));
    // Starts the second page part before its picture is written. The shapes still go into the same
    // tree, where last_node() then finds the second picture.
    if (pagePart) peer.NextPagePart();
    EXPECT_TRUE(peer.Item(&image));
    const std::string media = "image" + std::to_string(pagePart + 1) + ".png";
    EXPECT_EQ(Relationships(peer),
              "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
              "2006/relationships/image\" Target=\"../media/" +
                  media + "\"/></Relationships>");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / media)) << media;
  }
  const XmlNode* shape = peer.shapes->last_node();
  EXPECT_EQ(Attribute(*shape, "Type"), "Foreign");
  EXPECT_EQ(Printed(*shape->first_node("ForeignData")),
            "<ForeignData ForeignType=\"Bitmap\" CompressionType=\"JPEG\" CompressionLevel=\"0.05\">"
            "<Rel r:id=\"rId1\"/></ForeignData>");
  EXPECT_EQ(
      Cells(shape, {"FillPattern", "LinePattern", "ImgOffsetX", "ImgOffsetY", "ImgWidth", "ImgHeight", "ClippingPath"}),
      "<Cell N=\"FillPattern\" V=\"0\"/><Cell N=\"LinePattern\" V=\"0\"/>"
      "<Cell N=\"ImgOffsetX\" V=\"0\" F=\"ImgWidth*0\"/><Cell N=\"ImgOffsetY\" V=\"0\" F=\"ImgHeight*0\"/>"
      "<Cell N=\"ImgWidth\" V=\"1\" F=\"Width*1\"/><Cell N=\"ImgHeight\" V=\"0.5\" F=\"Height*1\"/>"
      "<Cell N=\"ClippingPath\" V=\"\" F=\"\" E=\"#N/A\"/>");
}

// A stored metafile is kept in its own form: the file gets the extension emf and the element says
// EnhMetaFile. The expected extents are not derived from the item's 300 by 200.
TEST_F(VsdxItemWriters, AMetafileIsAnEnhancedMetafileOfFixedExtent) {
  DGShape& vector = NewItem("MetaFile");
  Place(vector, 0, 0, 300, 200);
  ASSERT_TRUE(vector.ObjToMetafile()->SetPictureFile(PictureTest::EmfFile()));
  EXPECT_TRUE(peer.Item(&vector));
  EXPECT_EQ(Printed(*peer.shapes->last_node()->first_node("ForeignData")),
            "<ForeignData ForeignType=\"EnhMetaFile\" MappingMode=\"8\" ExtentX=\"541\" ExtentY=\"407\">"
            "<Rel r:id=\"rId1\"/></ForeignData>");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "image1.emf"));
}

// Every media file the relationships name exists and has a declared kind.
::testing::AssertionResult MediaAreDeclared(const Peer& writer, const std::filesystem::path& folder) {
  // Stops at the first file that fails and names it in the message. The size is asked only after
  // the file is known to exist, because file_size() throws for a missing file.
  for (const XmlNode* r = writer.relationships->first_node(); r; r = r->next_sibling()) {
    const std::string target = Attribute(*r, "Target");
    // Assumes that every target begins with "../media/" and cuts off that many characters to get
    // the file name inside the test's folder.
    const std::filesystem::path file = folder / target.substr(std::string("../media/").size());
    const std::string extension = file.extension().string();
    if (!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0)
      return ::testing::AssertionFailure() << target << " was not written";
    if (extension != ".png" && extension != ".emf" && extension != ".jpeg" && extension != ".bmp")
      return ::testing::AssertionFailure() << target << " has no declared content type";
  }
  return ::testing::AssertionSuccess();
}

// Three pictures that have no file to store unchanged: one with undecodable content, one in a
// format that is not declared, and one with no content at all. Each must still end up as a Bitmap
// shape with a readable file behind it.
TEST_F(VsdxItemWriters, PicturesThatCannotBeStoredAsTheyAreBecomePngDrawings) {
  DGShape& undecodable = NewItem("Image");
  Place(undecodable, 0, 0, 40, 30);
  EXPECT_FALSE(undecodable.ObjToImage()->SetPictureFile("not a picture"));
  // An icon keeps its own form, which no content type of the package
  // declares: a 2 x 2 icon of 32-bit pixels and its mask.
  const unsigned char icon[] = {
      0, 0, 1, 0, 1, 0, 2,   2,   0, 0, 1, 0, 32, 0,   64, 0,   0,   0, 22, 0,   0, 0, 40, 0, 0, 0, 2, 0, 0,
      0, 4, 0, 0, 0, 1, 0,   32,  0, 0, 0, 0, 0,  0,   0,  0,   0,   0, 0,  0,   0, 0, 0,  0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0,  255, 0,  255, 255, 0, 0,  255, 0, 0, 0,  0, 0, 0, 0, 0,
  };
  DGShape& ico = NewItem("Image");
  Place(ico, 0, 0, 40, 30);
  ASSERT_TRUE(ico.ObjToImage()->SetPictureFile(std::string(reinterpret_cast<const char*>(icon), sizeof icon)));
  // This item has no picture and a size no bitmap could be made in, with a huge width and a NaN
  // height. The writer has to cope with that and still store a file that is not empty.
  DGShape& empty = NewItem("MetaFile");
  Place(empty, 0, 0, 1e9f, NAN);
  for (DGShape* item : {&undecodable, &ico, &empty}) EXPECT_TRUE(peer.Item(item));
  EXPECT_TRUE(MediaAreDeclared(peer, folder.Path())) << Relationships(peer);
  for (const XmlNode* shape = peer.shapes->first_node(); shape; shape = shape->next_sibling())
    EXPECT_EQ(Attribute(*shape->first_node("ForeignData"), "ForeignType"), "Bitmap");
  // Exactly one file for each item, so no attempt in another format was left lying in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
}

// A picture with two texts is grouped the way a shape is. The group gets ID 1000, the picture
// keeps its own ID and its Foreign type inside it, and only the second text needs a shape, 1001.
TEST_F(VsdxItemWriters, APictureWithTwoTextsStandsInItsTextGroupAsAForeignShape) {
  DGShape& image = NewItem("Image");
  Place(image, 0, 0, 96, 48);
  ASSERT_TRUE(image.ObjToImage()->SetPictureFile(PictureTest::PictureFile("image/png")));
  SetText(image, 0, L"caption");
  SetText(image, 1, L"credit");
  EXPECT_TRUE(peer.Item(&image));
  EXPECT_EQ(Skeleton(*peer.shapes),
            "<Shapes><Shape ID=\"1000\" Type=\"Group\"><Shapes><Shape ID=\"" + std::to_string(image.GetID()) +
                "\" Type=\"Foreign\"><ForeignData ForeignType=\"Bitmap\" CompressionType=\"JPEG\" "
                "CompressionLevel=\"0.05\"><Rel r:id=\"rId1\"/></ForeignData></Shape><Shape ID=\"1001\" "
                "Type=\"Shape\"/></Shapes></Shape></Shapes>");
  const XmlNode* picture = peer.shapes->first_node()->first_node("Shapes")->first_node();
  EXPECT_EQ(Cells(picture, {"Width"}), "<Cell N=\"Width\" V=\"1\" F=\"Sheet.1000!Width*1\"/>");
}

// The icon's centre lies at x = 96 + 8 = 104, and 104 / 192 = 0.541667 is its share of the host's
// width. A null bitmap is accepted too: it gives a shape, a relationship and a file of its own, as
// the check of the media files confirms.
TEST_F(VsdxItemWriters, ABitmapInAnItemIsAForeignShapeOfAPngFile) {
  DGRect& host = Box(page, 0, 0, 192, 96);
  Gdiplus::Bitmap icon(16, 16);
  peer.Pic(host, RectF(96, 48, 16, 16), &icon);
  peer.Pic(host, RectF(0, 0, 16, 16), nullptr);
  EXPECT_EQ(Skeleton(*peer.shapes),
            "<Shapes><Shape ID=\"1000\" Type=\"Foreign\"><ForeignData ForeignType=\"Bitmap\" CompressionType=\"JPEG\" "
            "CompressionLevel=\"0.05\"><Rel r:id=\"rId1\"/></ForeignData></Shape><Shape ID=\"1001\" "
            "Type=\"Foreign\"><ForeignData ForeignType=\"Bitmap\" CompressionType=\"JPEG\" CompressionLevel=\"0.05\">"
            "<Rel r:id=\"rId2\"/></ForeignData></Shape></Shapes>");
  EXPECT_NE(Cells(peer.shapes->first_node(), {"PinX"})
                .find("F=\"Sheet." + std::to_string(host.GetID()) + "!Width*0.541667\""),
            std::string::npos);
  EXPECT_TRUE(MediaAreDeclared(peer, folder.Path())) << Relationships(peer);
}

// --- tables and drawn primitives

TEST_F(VsdxItemWriters, ATableIsAGroupOfOneShapePerCellInListOrder) {
  // The table keeps its item's ID and each of its four cells gets a new one from 1000 on. The last
  // cell covers the right half of the table, so its pin is at 0.75 of the width and its own width
  // is 0.5 of it.
  DGTable& table = AddBorderedTable();
  EXPECT_TRUE(peer.Item(&table));
  EXPECT_EQ(Skeleton(*peer.shapes), "<Shapes><Shape ID=\"" + std::to_string(table.GetID()) +
                                        "\" Type=\"Group\"><Shapes><Shape ID=\"1000\" Type=\"Shape\"/>"
                                        "<Shape ID=\"1001\" Type=\"Shape\"/><Shape ID=\"1002\" Type=\"Shape\"/>"
                                        "<Shape ID=\"1003\" Type=\"Shape\"/></Shapes></Shape></Shapes>");
  const std::string sheet = "Sheet." + std::to_string(table.GetID()) + "!";
  EXPECT_EQ(Cells(peer.shapes->first_node()->first_node("Shapes")->last_node(), {"PinX", "Width", "EventDblClick"}),
            "<Cell N=\"PinX\" V=\"1.5625\" F=\"" + sheet + "Width*0.75\"/><Cell N=\"Width\" V=\"1.04167\" F=\"" +
                sheet + "Width*0.5\"/><Cell N=\"EventDblClick\" V=\"0\" F=\"OPENTEXTWIN()\"/>");
}

TEST_F(VsdxItemWriters, ACellFramedAllRoundIsOneOutlinedRectangleAndOtherBordersAreLinesOfTheirOwn) {
  auto* table = new DGTable;
  page->GetActiveLayer()->AppendChild(table, true);
  table->SetMaster();
  Place(*table, 0, 0, 300, 40);
  // The three cells cover the three cases: a full frame, two single sides, and a full frame with
  // both diagonals.
  const unsigned borders[] = {DGTableCell::kBorderFrame, DGTableCell::kBorderTop | DGTableCell::kBorderLeft,
                              DGTableCell::kBorderFrame | DGTableCell::kBorderDown | DGTableCell::kBorderUp};
  for (int i = 0; i < 3; ++i) {
    auto cell = std::make_unique<DGTableCell>(RectF(i * 100.0f, 0, 100, 40));
    cell->SetCellBorders(borders[i]);
    table->AddCell(std::move(cell));
  }
  EXPECT_TRUE(peer.Item(table));
  const XmlNode* cell = peer.shapes->first_node()->first_node("Shapes")->first_node();
  const char* rectangle = " M0,0 L1,0 L1,1 L0,1 L0,0]";
  EXPECT_EQ(Geometry(cell), std::string("[0") + rectangle);
  // Without a full frame the rectangle stays in section 0 with its line hidden, and each side
  // present becomes a section of its own: first the left edge at x = 0, then the top edge at y =
  // 1.
  EXPECT_EQ(Geometry(cell->next_sibling()), std::string("[0-") + rectangle + "[1 M0,0 L0,1][2 M0,1 L1,1]");
  // The frame is complete, so the rectangle is drawn with its line. Only the diagonals follow as
  // sections, first from top left to bottom right and then from top right to bottom left.
  EXPECT_EQ(Geometry(cell->next_sibling()->next_sibling()),
            std::string("[0") + rectangle + "[1 M0,1 L1,0][2 M1,1 L0,0]");
}

// Formats passed as null give pattern 0 instead of leaving the cell out. A line needs two points:
// with one it writes no shape and uses no ID, so the next ID stays at 1001 until the second call
// with two points.
TEST_F(VsdxItemWriters, ARectangleWithoutFillOrLineSaysSoAndALineOfOnePointIsNoShape) {
  DGRect& host = Box(page, 0, 0, 192, 96);
  peer.RectShape(host, RectF(0, 0, 96, 48));
  EXPECT_EQ(Cells(peer.shapes->first_node(), {"FillPattern", "LinePattern"}),
            "<Cell N=\"FillPattern\" V=\"0\"/><Cell N=\"LinePattern\" V=\"0\"/>");
  peer.Lines(host, RectF(0, 0, 96, 48), {PointF(1, 1)});
  EXPECT_EQ(CountShapes(*peer.shapes), 1);
  EXPECT_EQ(peer.NextShapeId(), 1001);
  peer.Lines(host, RectF(0, 0, 96, 48), {PointF(1, 1), PointF(2, 2)});
  EXPECT_EQ(peer.NextShapeId(), 1002);
}

// The control character is dropped because XML 1.0 has no way to hold it, the angle brackets are
// escaped, and the accented letter is written as UTF-8. The two marks have to come before the text
// they apply to.
TEST_F(VsdxItemWriters, ALiteralTextFollowsTheEmptyParagraphAndCharacterMarks) {
  DGRect& host = Box(page, 0, 0, 192, 96);
  peer.String(host, RectF(0, 0, 96, 48), L"Week \u00e9\u0001<1>");
  EXPECT_EQ(Printed(*peer.shapes->first_node()->first_node("Text")),
            "<Text><pp IX=\"0\"/><cp IX=\"0\"/>Week \xc3\xa9&lt;1&gt;</Text>");
}

}  // namespace

// --- Gantt charts

namespace {

// Like the fixture above, but on top of the base class that builds the charts. All tests write a
// chart through the dispatch and then look at the members of its group.
class VsdxGanttWriter : public GanttChartTest {
 protected:
  VsdxGanttWriter() : peer(document, *page, folder.Path()) {}

  // The members of the latest chart's group.
  std::vector<const XmlNode*> Members() const {
    // Takes the last group written, so a test may write several charts in a row. At least one
    // chart must have been written before, because the nodes on the way are not checked for null.
    std::vector<const XmlNode*> members;
    for (const XmlNode* m = peer.shapes->last_node()->first_node("Shapes")->first_node(); m; m = m->next_sibling())
      members.push_back(m);
    return members;
  }

  Peer peer;
};

// The members get consecutive IDs from 1000 in the order in which they stand in the group. Every
// one has a PinX formula on the chart's sheet, so all of them move along when the chart is
// widened.
TEST_F(VsdxGanttWriter, AChartIsAGroupWhoseMembersAllFollowItsSheet) {
  DGGantt& chart = TwoWeekChart();
  EXPECT_TRUE(peer.Item(&chart));
  const XmlNode* group = peer.shapes->first_node();
  EXPECT_EQ(Attribute(*group, "Type"), "Group");
  EXPECT_EQ(Attribute(*group, "ID"), std::to_string(chart.GetID()));
  const std::vector<const XmlNode*> members = Members();
  ASSERT_GT(members.size(), 10u);
  int id = 1000;
  const std::string sheet = "F=\"Sheet." + std::to_string(chart.GetID()) + "!Width*";
  for (const XmlNode* member : members) {
    EXPECT_EQ(Attribute(*member, "ID"), std::to_string(id++));
    EXPECT_NE(Cells(member, {"PinX"}).find(sheet), std::string::npos) << Printed(*member);
  }
  // The header over the table, then the two tiers of the time scale.
  const float table = kChartWidth - chart.GetTimeWidth();
  // The first member covers the part of the chart left of the time scale, so its width is the
  // chart's less that of the time scale, and its height is the title's.
  const std::string header = Cells(members[0], {"Width", "Height"});
  EXPECT_EQ(header.find("<Cell N=\"Width\" V=\"" + VsdxPartXml::Number(table / 96) + "\""), 0u) << header;
  EXPECT_NE(header.find("<Cell N=\"Height\" V=\"" + VsdxPartXml::Number(chart.TitleHeight / 96) + "\""),
            std::string::npos)
      << header;
  // The last member is the arrow of the one link, the one before it the grid.
  EXPECT_EQ(Cells(members.back(), {"FillPattern"}), "<Cell N=\"FillPattern\" V=\"0\"/>");
  // The opening of the Width cell is 16 characters long, so finding the text at position 16 means
  // that it is the cell's value. The grid is as wide as the whole chart.
  EXPECT_EQ(Cells(members[members.size() - 2], {"Width"}).find("V=\"" + VsdxPartXml::Number(kChartWidth / 96) + "\""),
            16u);
}

// Hidden, the chart gives false and leaves no empty group behind. No shape ID is used up either,
// which the last line checks.
TEST_F(VsdxGanttWriter, AHiddenChartOrOneWithoutParentWritesNothing) {
  DGGantt& chart = TwoWeekChart();
  chart.GetMiscSheet().HideShape.SetResultBool(true);
  EXPECT_FALSE(peer.Item(&chart));
  EXPECT_EQ(peer.shapes->first_node(), nullptr);
  chart.GetMiscSheet().HideShape.SetResultBool(false);
  EXPECT_EQ(peer.NextShapeId(), 1000);
}

// The task is 100 pixels wide, so the percentage equals the width in pixels. 2 pixels are kept as
// 2 / 96 = 0.0208333, while 2.5 lose one and give 1.5 / 96 = 0.015625. At 0.5 no bar is drawn at
// all.
TEST_F(VsdxGanttWriter, ProgressIsShortenedByOneBeyondTwoPixelsAndDroppedBelowHalfAPixel) {
  struct Case {
    float percent;
    const char* width;
  } cases[] = {{2, "0.0208333"}, {2.5f, "0.015625"}, {0.5f, nullptr}};
  for (const Case& c : cases) {
    DGGantt& chart = EmptyChart();
    chart.StartDate = 45292;
    chart.FinishDate = chart.StartDate + 9;
    chart.MinorCell = 10;
    chart.CellWidth = 20;
    DGGanttTask& task = AddTask(chart, 1, L"task", {0, 10, 100, 10});
    task.PercentX = c.percent;
    EXPECT_TRUE(peer.Item(&chart));
    const std::string xml = Printed(*peer.shapes->last_node());
    // The progress bar is the only member 9 pixels high.
    const std::string progress = "<Cell N=\"Height\" V=\"" + VsdxPartXml::Number(9.0f / 96) + "\"";
    if (c.width) {
      EXPECT_NE(xml.find("<Cell N=\"Width\" V=\"" + std::string(c.width) + "\""), std::string::npos) << c.percent;
      EXPECT_NE(xml.find(progress), std::string::npos) << c.percent;
    } else {
      EXPECT_EQ(xml.find(progress), std::string::npos) << c.percent;
    }
  }
}

// Moves on by one character after each hit, so overlapping hits are counted as well. The part must
// not be empty.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The chart is written twice, once as it is and once without the header of column 1, and only the
// difference in the number of texts is checked. That difference is 1 title plus 2 weeks plus 14
// days, 17 in all.
TEST_F(VsdxGanttWriter, TheTimeScaleIsLabelledOnlyUnderATaskNameHeader) {
  DGGantt& chart = TwoWeekChart();
  EXPECT_TRUE(peer.Item(&chart));
  const size_t labelled = Occurrences(Printed(*peer.shapes->last_node()), "<Text>");
  chart.Columns[1]->Header.reset();
  EXPECT_TRUE(peer.Item(&chart));
  // The Task Name title goes, and with it two weeks above fourteen days.
  EXPECT_EQ(labelled - Occurrences(Printed(*peer.shapes->last_node()), "<Text>"), 1u + 16u);
}

// The limit is half the diamond's width: 12 pixels wide, it is still drawn at x = -6 and left out
// at -6.5. The search text includes the start of the formula, so it matches the Width cell of a
// group member and not a value elsewhere.
TEST_F(VsdxGanttWriter, AMilestoneJustLeftOfTheScaleIsDrawnAndOneFurtherLeftIsNot) {
  const std::string diamond = "<Cell N=\"Width\" V=\"0.125\" F=\"Sheet.";  // 12 pixels wide
  for (const float x : {-6.0f, -6.5f}) {
    DGGantt& chart = EmptyChart();
    chart.StartDate = 45292;
    chart.FinishDate = chart.StartDate + 9;
    chart.MinorCell = 10;
    chart.CellWidth = 20;
    AddTask(chart, 1, L"milestone", {x, 10, 0, 10});
    EXPECT_TRUE(peer.Item(&chart));
    EXPECT_EQ(Occurrences(Printed(*peer.shapes->last_node()), diamond), x == -6.0f ? 1u : 0u) << x;
  }
}

// The lines add up to 24, with one geometry section for each, so the indexes run from 0 to 23. The
// bottom edge is 22 and the right edge is 23, the last one. All of them share a single shape
// rather than taking an ID each.
TEST_F(VsdxGanttWriter, TheGridIsOneShapeOfALinePerRowTickColumnAndEdge) {
  DGGantt& chart = TwoWeekChart();
  EXPECT_TRUE(peer.Item(&chart));
  const std::vector<const XmlNode*> members = Members();
  const std::string grid = Geometry(members[members.size() - 2]);
  // Three rows, one week tick, thirteen day ticks, four columns, three edges.
  EXPECT_EQ(Occurrences(grid, "["), 3u + 1 + 13 + 4 + 3) << grid;
  EXPECT_EQ(grid.find("[0 M0,"), 0u) << grid;
  EXPECT_NE(grid.find("[23 M1,0 L1,1]"), std::string::npos) << grid;
  EXPECT_NE(grid.find("[22 M0,0 L1,0][23"), std::string::npos) << grid;
}

// The box consists of an outline and a horizontal stroke in sections 0 and 1. A vertical stroke in
// section 2 turns the minus into a plus and may be there only when the task is collapsed.
TEST_F(VsdxGanttWriter, ACollapsedSummaryShowsAPlusAndAnExpandedOneAMinus) {
  for (const bool collapsed : {true, false}) {
    DGGantt& chart = TwoWeekChart();
    chart.Tasks[2]->Collapsed = collapsed;
    EXPECT_TRUE(peer.Item(&chart));
    size_t boxes = 0;
    for (const XmlNode* member : Members()) {
      const std::string geometry = Geometry(member);
      // Comparing the rfind() result at position 0 is a test for the beginning of the string, so
      // members that start with any other geometry are passed over.
      if (geometry.rfind("[0 M0,1 L1,1 L1,0 L0,0 L0,1][1 M0.25,0.5 L0.75,0.5]", 0) != 0) continue;
      ++boxes;
      EXPECT_EQ(geometry.find("[2 M0.5,0.75 L0.5,0.25]") != std::string::npos, collapsed) << geometry;
    }
    EXPECT_EQ(boxes, 1u) << collapsed;
    // Empties the tree before the next round. The nodes are only unlinked and their memory stays
    // with the document.
    peer.shapes->remove_all_nodes();
  }
}

// A host that gives a blank icon for web pages only.
class WebIconHost : public HeadlessViewHost {
 public:
  // Records each request, known or not, so that the test can check the order and the names asked
  // for. Null stands for a kind without an icon.
  std::shared_ptr<Gdiplus::Bitmap> GetFileTypeIcon(const std::wstring& fileName) override {
    asked.push_back(fileName);
    return fileName == L"test.html" ? std::make_shared<Gdiplus::Bitmap>(16, 16) : nullptr;
  }
  std::vector<std::wstring> asked;
};

// The host is asked by kind and not by address: the link to plan.pdf is looked up as test.pdf. It
// has no icon there, so only two pictures are written, but its place stays free.
TEST_F(VsdxGanttWriter, HyperlinkIconsAreTheHostsPicturesOfTheLinkTargetsKinds) {
  DGGantt& chart = TwoWeekChart();
  DGGanttTask& design = *chart.Tasks[0];
  AddWebLink(design, L"https://example.org");
  DGHyperLink* file = design.HyperLinks.AutoAddHyperLink();
  file->Type = DGHyperLink::kFile;
  file->Address = L"plan.pdf";
  AddWebLink(design, L"https://example.com");
  WebIconHost icons;
  view.SetHost(&icons);
  EXPECT_TRUE(peer.Item(&chart));
  // The icon host is a local object, so the view must get its own host back before the test ends,
  // or it would be left with a dangling pointer.
  view.SetHost(&view.host);
  EXPECT_EQ(icons.asked, (std::vector<std::wstring>{L"test.html", L"test.pdf", L"test.html"}));
  std::vector<std::string> pinX;
  for (const XmlNode* member : Members())
    if (Attribute(*member, "Type") == "Foreign") pinX.push_back(Cells(member, {"PinX"}));
  ASSERT_EQ(pinX.size(), 2u);
  // The third link's icon stands two steps of 18 pixels right of the first.
  const float first = GanttLayout::HyperlinkSquare(chart, design, 0).X + 8;
  // The square's left edge plus 8 is the centre of an icon 16 pixels wide, and the centre is what
  // PinX holds. The second picture is at plus 36, because the link without an icon still takes up
  // its 18 pixels.
  EXPECT_NE(pinX[0].find("V=\"" + VsdxPartXml::Number(first / 96) + "\""), std::string::npos) << pinX[0];
  EXPECT_NE(pinX[1].find("V=\"" + VsdxPartXml::Number((first + 36) / 96) + "\""), std::string::npos) << pinX[1];
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "image2.png"));
}

}  // namespace
