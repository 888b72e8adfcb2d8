// The connector record: its routing settings, the older layout and jump
// list, and the route points refilled after reading; copies of a connector.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ParsedXml.h"

namespace {

// Read passes these flags to both the build and the post-build step, so a test for an older record
// hands in its own version instead, as the 0.3.0 one does.
constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);

// Each test gets a fresh page with one layer. Connectors made by Read hang on that layer, so a
// returned reference stays usable while the page lives, and several records can be read side by
// side in one test.
class ConnectLineRecordTest : public ::testing::Test {
 protected:
  // The AddRef here is paired with the Release in the destructor. The layer is told its page
  // before it is appended and is not freed separately by the fixture.
  ConnectLineRecordTest() : page(new DGPage(nullptr)), layer(new DGLayer) {
    page->AddRef();
    page->SetMaster();
    layer->SetPage(page);
    page->AppendChild(layer, true);
  }
  ~ConnectLineRecordTest() override { page->Release(); }

  // Builds one record through the layer and picks the newest child as the result, which is why
  // earlier connectors on the same layer do not get in the way.
  DGConnectLine& Read(const std::string& text, unsigned flags = kCurrent) {
    ParsedXml xml(text);
    layer->OnBuildChild(xml.Root(), flags, 0);
    auto* connector = layer->GetLastChild()->ObjToItem()->ObjToConnectLine();
    EXPECT_NE(connector, nullptr);
    // Called by hand because a single child is built here, not a page. The flags must be the ones
    // the record was built with.
    connector->OnPostPageBuild(flags);
    return *connector;
  }
  // SaveTo fills an element it is given, so the root is made here. The node belongs to the
  // document's pool and dies with it; the caller gets plain text that can be compared.
  std::string Write(DGConnectLine& connector) {
    rapidxml::xml_document<> document;
    auto* root = document.allocate_node(rapidxml::node_element, "Shape");
    document.append_node(root);
    connector.SaveTo(root, 0);
    return PrintXml(document, true);
  }

  DGPage* page;
  DGLayer* layer;
};

// Expected lists depend on this order: jump style, fixed code, jump code, direction X, direction
// Y, type. The fixed code comes before the jump code.
std::vector<int> Settings(const DGConnectLine& c) {
  return {c.GetJumpStyle(),       c.GetConFixedCode(),    c.GetJumpCode(),
          c.GetConLineJumpDirX(), c.GetConLineJumpDirY(), c.GetConLineType()};
}

TEST_F(ConnectLineRecordTest, LayoutIsWrittenLastAndReadBack) {
  auto* connector = static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", false));
  layer->AppendChild(connector, true);
  connector->SetJumpStyle(2);
  connector->SetConFixedCode(5);
  connector->SetJumpCode(7);
  connector->SetConLineJumpDirX(1);
  connector->SetConLineJumpDirY(3);
  connector->SetConLineType(2);
  const std::string first = Write(*connector);
  ParsedXml xml(first);
  // Taking the last child, not searching by name, is what proves that the layout comes after the
  // rest of the record.
  const auto* layout = xml.Root()->last_node();
  ASSERT_NE(layout, nullptr);
  EXPECT_STREQ(layout->name(), "ShapeLayout");
  std::vector<std::string> names;
  for (auto* child = layout->first_node(); child; child = child->next_sibling()) names.emplace_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"ConLineJumpStyle", "ConLineFixCode", "ConLineJumpCode", "ConLineJumpDirX",
                                             "ConLineJumpDirY", "ConLineType"}));
  DGConnectLine& read = Read(first);
  EXPECT_EQ(Settings(read), (std::vector<int>{2, 5, 7, 1, 3, 2}));
  // Read onto the same page, the copy takes a new ID; nothing else changes.
  std::string expected = first;
  // The closing quote is part of the search, so ID="1" cannot match the start of ID="12". If the
  // ID were not written at all, find would return npos and replace would throw.
  const std::string oldId = "ID=\"" + std::to_string(connector->GetID()) + "\"";
  expected.replace(expected.find(oldId), oldId.size(), "ID=\"" + std::to_string(read.GetID()) + "\"");
  EXPECT_EQ(Write(read), expected);
}

TEST_F(ConnectLineRecordTest, MissingOrEmptySettingsKeepTheirValues) {
  DGConnectLine& read =
      Read(R"(<Shape Type="ConnectLine"><ShapeLayout><ConLineJumpStyle>2</ConLineJumpStyle>)"
           R"(<ConLineJumpCode></ConLineJumpCode><ConLineType>1x</ConLineType></ShapeLayout></Shape>)");
  // Style 2 is read. The empty jump code and the three missing settings stay 0, and "1x" gives 1
  // because the leading digits count.
  EXPECT_EQ(Settings(read), (std::vector<int>{2, 0, 0, 0, 0, 1}));
}

TEST_F(ConnectLineRecordTest, OlderLayoutAndJumpListAreRead) {
  DGConnectLine& read =
      Read(R"(<shape type="connectline" id="5"><shapelayout jumpstyle="1" fixcode="3" conlinetype="2"/>)"
           R"(<jump-list><jump/><jump jumpbegin="1.5" jumpend="nan" segindex="2" jumpdir="2"/>)"
           R"(</jump-list></shape>)",
           XmlFlags::WithVersion(0, 3, 0));
  // The old form keeps settings as attributes of one lower-case element. The three it does not
  // carry, jump code and both directions, stay 0.
  EXPECT_EQ(Settings(read), (std::vector<int>{1, 3, 0, 0, 0, 2}));
  ASSERT_EQ(read.GetJumps().size(), 2u);
  const auto& plain = read.GetJumps()[0];
  EXPECT_EQ(plain.Begin, 0);
  EXPECT_EQ(plain.End, 0);
  // A missing segindex leaves -1, which differs from a stored index of 0.
  EXPECT_EQ(plain.SegmentIndex, -1);
  EXPECT_TRUE(plain.Horizontal);
  const auto& vertical = read.GetJumps()[1];
  EXPECT_FLOAT_EQ(vertical.Begin, 1.5f);
  EXPECT_EQ(vertical.End, 0);  // not a finite number: the default stays
  EXPECT_EQ(vertical.SegmentIndex, 2);
  // The record has jumpdir 2, while the entry without that attribute came out horizontal.
  EXPECT_FALSE(vertical.Horizontal);
}

TEST_F(ConnectLineRecordTest, OtherSpellingsOfTheOldLayoutAreNotIt) {
  // The names differ from the old one by inner capitals or by one extra letter at the end. Each
  // carries style 2, so a match would show up as 2 instead of 0.
  for (const char* name : {"ShapeLayOut", "shapeLayout", "shapelayouts"}) {
    DGConnectLine& read = Read(std::string("<Shape Type=\"ConnectLine\"><") + name + " jumpstyle=\"2\"/></Shape>");
    EXPECT_EQ(read.GetJumpStyle(), 0) << name;
  }
}

TEST_F(ConnectLineRecordTest, RoutePointsAreRefilledAfterReading) {
  DGConnectLine& read = Read(R"(<Shape Type="ConnectLine"><ConPoints><BeginX>0</BeginX><BeginY>0</BeginY>)"
                             R"(<EndX>30</EndX><EndY>20</EndY></ConPoints><Geometries><Geometry>)"
                             R"(<MoveTo><X>0</X><Y>0</Y></MoveTo><LineTo><X>10</X><Y>0</Y></LineTo>)"
                             R"(<LineTo><X>10</X><Y>20</Y></LineTo><LineTo><X>30</X><Y>20</Y></LineTo>)"
                             R"(</Geometry></Geometries></Shape>)");
  // The begin point is the origin, so the page points equal the numbers in the geometry.
  const std::vector<Gdiplus::PointF> expected = {{0, 0}, {10, 0}, {10, 20}, {30, 20}};
  // Stops the test on a wrong count, since the loop below indexes by the expected size.
  ASSERT_EQ(read.GetBackupPoints().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(read.GetBackupPoints()[i].X, expected[i].X, 1e-3) << i;
    EXPECT_NEAR(read.GetBackupPoints()[i].Y, expected[i].Y, 1e-3) << i;
  }
  // Without geometry there is no route, and none is made up.
  EXPECT_TRUE(Read(R"(<Shape Type="ConnectLine"/>)").GetBackupPoints().empty());
}

TEST_F(ConnectLineRecordTest, CopiesTakeSettingsAndRouteButNotJumps) {
  DGConnectLine& source = Read(R"(<Shape Type="ConnectLine"><ConPoints><BeginX>0</BeginX><BeginY>0</BeginY>)"
                               R"(<EndX>30</EndX><EndY>0</EndY></ConPoints><Geometries><Geometry>)"
                               R"(<MoveTo><X>0</X><Y>0</Y></MoveTo><LineTo><X>30</X><Y>0</Y></LineTo></Geometry>)"
                               R"(</Geometries><ShapeLayout><ConLineJumpStyle>1</ConLineJumpStyle>)"
                               R"(<ConLineFixCode>3</ConLineFixCode><ConLineJumpCode>4</ConLineJumpCode>)"
                               R"(<ConLineJumpDirX>1</ConLineJumpDirX><ConLineJumpDirY>2</ConLineJumpDirY>)"
                               R"(<ConLineType>2</ConLineType></ShapeLayout><jump-list><jump/></jump-list></Shape>)");
  // Makes sure the source does have a jump; otherwise the empty list in the copy would prove
  // nothing.
  ASSERT_EQ(source.GetJumps().size(), 1u);
  // The clone is not put on the layer, so the test owns it and must delete it.
  std::unique_ptr<DGObject, void (*)(DGObject*)> copy(source.Clone(0), [](DGObject* o) { delete o; });
  auto* connector = copy->ObjToItem()->ObjToConnectLine();
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(Settings(*connector), (std::vector<int>{1, 3, 4, 1, 2, 2}));
  EXPECT_TRUE(connector->GetJumps().empty());
  ASSERT_EQ(source.GetBackupPoints().size(), 2u);
  EXPECT_EQ(connector->GetBackupPoints().size(), 2u);

  // A plain shape is no connector: nothing is taken from it.
  auto* plain = static_cast<DGShape*>(page->CreateObject("Shape", false));
  // A name of its own makes it visible if Assign took even the base fields from the shape.
  plain->SetName8("Plain");
  connector->Assign(*plain, 0);
  EXPECT_EQ(connector->GetName8(), source.GetName8());
  EXPECT_EQ(Settings(*connector), (std::vector<int>{1, 3, 4, 1, 2, 2}));
  delete plain;
}

}  // namespace
