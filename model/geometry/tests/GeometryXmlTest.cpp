// The "Geometry" element and the older "path" element: writing, reading,
// round trips and damaged input.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "base/QuarkManager.h"
#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/tests/ShapeTestSupport.h"

using Gdiplus::PointF;
using Node = rapidxml::xml_node<>;

namespace {

// A parsed XML text that stays alive with its tree.
struct XmlText {
  // rapidxml parses in place: it writes terminators into the text and its nodes point into that
  // same memory. The text is therefore moved into a member first, and the parse runs in the body,
  // once both members exist.
  explicit XmlText(std::string text) : buffer(std::move(text)) { document.parse<0>(buffer.data()); }
  const Node* Root() const { return document.first_node(); }
  std::string buffer;
  rapidxml::xml_document<> document;
};

// Calling first_node without a name visits text nodes as well as elements. A text node has an
// empty name, so stray text would show up as an empty string in the list.
std::vector<std::string> ChildNames(const Node& element) {
  std::vector<std::string> names;
  for (const Node* child = element.first_node(); child; child = child->next_sibling())
    names.emplace_back(child->name());
  return names;
}

// The parsed tree dies when this returns, so the section must have taken its own copy of whatever
// it needs from the XML. The owner may be null for rows of plain values; cases whose formulas
// mention Width or Height pass a shape.
std::unique_ptr<DGPathSegList> Read(const std::string& text, DGShape* owner = nullptr) {
  XmlText xml(text);
  auto section = std::make_unique<DGPathSegList>(owner);
  EXPECT_TRUE(section->Parse(xml.Root()));
  return section;
}

TEST(GeometryXml, ElementNamesAreTheVocabularysNumbers) {
  const struct {
    const char* name;
    int quark;
  } names[] = {{"NoFill", 725}, {"NoLine", 726}, {"NoShow", 727}, {"Closed", 728},
               {"NoSnap", 729}, {"MoveTo", 731}, {"LineTo", 732}, {"ClosePath", 742}};
  // The numbers are written out literally, so a shift in the vocabulary fails here under the name
  // concerned. They are not one unbroken run: NoSnap is 729 but MoveTo is 731.
  for (const auto& n : names) EXPECT_EQ(QuarkManager::QuarkFromString4(n.name), n.quark) << n.name;
}

TEST(GeometryXml, WritesTheFlagsFirstThenTheSegments) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {30, 20}});
  section->GetAt(1)->SetJointType(eJointCollinear);
  rapidxml::xml_document<> document;
  Node* root = document.allocate_node(rapidxml::node_element, "Geometries");
  document.append_node(root);
  section->SaveTo(root, 0);
  const Node* geometry = root->first_node("Geometry");
  ASSERT_NE(geometry, nullptr);
  // The order is part of the check, and NoShow comes after Closed.
  EXPECT_EQ(ChildNames(*geometry),
            (std::vector<std::string>{"NoFill", "NoLine", "Closed", "NoShow", "NoSnap", "MoveTo", "LineTo"}));
  const Node* line = geometry->first_node("LineTo");
  EXPECT_STREQ(line->first_attribute("JointType")->value(), "2");
  EXPECT_EQ(ChildNames(*line), (std::vector<std::string>{"X", "Y"}));
  // The point (30, 20) in a shape 120 wide is written as a share of the width: 30 / 120 = 0.25.
  EXPECT_STREQ(line->first_node("X")->first_attribute("F")->value(), "Width*0.25");

  // Nothing is written outside a document.
  Node loose(rapidxml::node_element);
  // New rapidxml nodes come from a document's memory pool, which a node finds through its parents.
  // This one has no parent, so there is nowhere to allocate children, and a null target has to be
  // accepted just as quietly.
  section->SaveTo(&loose, 0);
  section->SaveTo(nullptr, 0);
  EXPECT_EQ(loose.first_node(), nullptr);
}

TEST(GeometryXml, EverySegmentKindReadsBackAsItWasWritten) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {60, 0}, {60, 40}});
  // The polygon fills indices 0 to 2, so the close-path is row 3, the second move is row 4 and the
  // line to (120, 80) is row 5, the one given the smooth joint below.
  section->AddTail(new DGPathSegClosePath(section));  // a close-path in the middle
  section->MoveTo({90, 40}, true);
  section->LineTo({120, 80}, true);
  section->GetAt(5)->SetJointType(eJointSmooth);
  section->SetGeometryNoFill(false);
  rapidxml::xml_document<> document;
  Node* root = document.allocate_node(rapidxml::node_element, "Geometries");
  document.append_node(root);
  section->SaveTo(root, 0);

  DGPathSegList copy(shape.get());
  // The tree that SaveTo built is parsed directly, without being printed to text and parsed again,
  // so this round trip does not cover escaping. The copy has the same owner as the original, which
  // makes the formulas comparable.
  copy.Parse(root->first_node());
  ASSERT_EQ(copy.GetCount(), section->GetCount());
  for (int i = 0; i < copy.GetCount(); ++i) {
    EXPECT_EQ(copy.GetAt(i)->GetType(), section->GetAt(i)->GetType()) << i;
    EXPECT_EQ(copy.GetAt(i)->GetJointType(), section->GetAt(i)->GetJointType()) << i;
    EXPECT_EQ(copy.GetAt(i)->GetDGEndPt().X.GetFormulaU8(), section->GetAt(i)->GetDGEndPt().X.GetFormulaU8()) << i;
    EXPECT_EQ(copy.GetAt(i)->GetEndPt(false), section->GetAt(i)->GetEndPt(false)) << i;
  }
  // The saved element carries a Closed cell, so the close-path in the middle returns as a row and
  // does not turn the whole section into a closed one.
  EXPECT_FALSE(copy.IsGeometryClosed());
  EXPECT_FALSE(copy.IsGeometryNoFill());
  EXPECT_EQ(copy.ToPathString(false), section->ToPathString(false));
}

TEST(GeometryXml, AClosePathWithoutAClosedCellClosesTheSection) {
  auto section = Read("<Geometry><MoveTo><X>1</X><Y>2</Y></MoveTo><ClosePath/></Geometry>");
  EXPECT_TRUE(section->IsGeometryClosed());
  // The close-path has been folded into the Closed flag, which leaves the move as the one row.
  ASSERT_EQ(section->GetCount(), 1);
  EXPECT_EQ(section->GetAt(0)->GetEndPt(false), PointF(1, 2));
  // Missing flags keep the defaults.
  EXPECT_TRUE(section->IsGeometryNoFill());
  EXPECT_TRUE(section->IsGeometryNoSnap());
}

// With a Closed cell anywhere in the section, before or after it, a
// close-path is a row of its own and the cell alone says whether the
// section is closed.
TEST(GeometryXml, AClosedCellAnywhereKeepsTheClosePathARow) {
  // The third text puts loose text between the elements, so the search for a Closed cell must go
  // past text nodes and not stop at the first one.
  const char* texts[] = {
      "<Geometry><Closed>0</Closed><MoveTo><X>1</X></MoveTo><ClosePath/><LineTo><X>2</X></LineTo></Geometry>",
      "<Geometry><MoveTo><X>1</X></MoveTo><ClosePath/><LineTo><X>2</X></LineTo><Closed>0</Closed></Geometry>",
      "<Geometry><MoveTo><X>1</X></MoveTo><ClosePath/>text<LineTo><X>2</X></LineTo>text<Closed>0</Closed></Geometry>",
  };
  for (const char* text : texts) {
    auto section = Read(text);
    EXPECT_FALSE(section->IsGeometryClosed()) << text;
    ASSERT_EQ(section->GetCount(), 3) << text;
    EXPECT_EQ(section->GetAt(1)->GetType(), ePathSegClosePath) << text;
    EXPECT_EQ(section->GetAt(2)->GetEndPt(false).X, 2) << text;
  }
}

TEST(GeometryXml, UnknownElementsAreSkipped) {
  // JointType is known as an attribute and SplineKnot as a row of the foreign format, but as child
  // elements here neither makes a row. PolyLineTo is a row and has to survive among them.
  auto section = Read(
      "<Geometry><Closed>1</Closed>"
      "<MoveTo JointType=\"2\"><X>1</X><Y>2</Y></MoveTo>"
      "<PolyLineTo><X>5</X><A>POLYLINE(0,0,1,1)</A></PolyLineTo>"
      "<Spiral/><JointType/><SplineKnot/>text"
      "<LineTo JointType=\"\"><X>3</X></LineTo></Geometry>");
  EXPECT_TRUE(section->IsGeometryClosed());
  ASSERT_EQ(section->GetCount(), 3);
  EXPECT_EQ(section->GetAt(0)->GetJointType(), eJointCollinear);
  EXPECT_EQ(section->GetAt(1)->GetType(), ePathSegPolyLineTo);
  EXPECT_EQ(section->GetAt(2)->GetType(), ePathSegLineTo);
  // An empty JointType attribute reads as a corner, the same as text that is no number.
  EXPECT_EQ(section->GetAt(2)->GetJointType(), eJointCorner);
  EXPECT_EQ(section->GetAt(2)->GetEndPt(false), PointF(3, 0));  // missing Y stays 0
}

// Rows are told apart by exact, case-sensitive names: each flag element
// sets its own cell (every one away from its default here), and names that
// differ only by case or by a suffix are not rows.
TEST(GeometryXml, EachFlagAndRowIsKnownByItsExactName) {
  // The near misses follow the proper elements and carry opposite values. If case were ignored,
  // "noline" would set NoLine back to 0 and "lineto" would add a row ending at 9.
  auto section = Read(
      "<Geometry><NoFill>0</NoFill><NoLine>1</NoLine><NoShow>1</NoShow><Closed>1</Closed><NoSnap>0</NoSnap>"
      "<noline>0</noline><NoLineX>0</NoLineX><lineto><X>9</X></lineto><LineTo2><X>9</X></LineTo2>"
      "<MoveTo><X>1</X></MoveTo><LineTo><X>2</X></LineTo><Ellipse><X>3</X></Ellipse>"
      "<EllipseArcTo><X>4</X></EllipseArcTo><EllipseArcTo2><X>5</X></EllipseArcTo2><ClosePath/></Geometry>");
  EXPECT_FALSE(section->IsGeometryNoFill());
  EXPECT_TRUE(section->IsGeometryNoLine());
  EXPECT_TRUE(section->IsGeometryNoShow());
  EXPECT_TRUE(section->IsGeometryClosed());
  EXPECT_FALSE(section->IsGeometryNoSnap());
  // EllipseArcTo and EllipseArcTo2 share a beginning but give different segment types, so
  // comparing prefixes would confuse them. The close-path is counted as a row because the section
  // has a Closed cell.
  const DGPathSegType types[] = {ePathSegMoveTo,          ePathSegLineTo, ePathSegEllipse,
                                 ePathSegEllipticalArcTo, ePathSegArcTo2, ePathSegClosePath};
  ASSERT_EQ(section->GetCount(), int(std::size(types)));
  for (int i = 0; i < section->GetCount(); ++i) EXPECT_EQ(section->GetAt(i)->GetType(), types[i]) << i;
  EXPECT_EQ(section->GetAt(1)->GetEndPt(false).X, 2);
}

TEST(GeometryXml, AnEndPointTakesTheFirstChildOfEachNameInAnyOrder) {
  // In the first row XX is passed over and the later X of 9 and Y of 7 lose to the earlier 1 and
  // 5. A coordinate that is absent reads as 0 and is not carried over from the row before: the
  // last row ends at (0, 0), not at (0, 3).
  auto section = Read(
      "<Geometry><MoveTo><Y>5</Y><XX>8</XX><X>1</X><X>9</X><Y>7</Y></MoveTo>"
      "<LineTo><Y>3</Y></LineTo><LineTo><A>4</A></LineTo></Geometry>");
  ASSERT_EQ(section->GetCount(), 3);
  EXPECT_EQ(section->GetAt(0)->GetEndPt(false), PointF(1, 5));
  EXPECT_EQ(section->GetAt(1)->GetEndPt(false), PointF(0, 3));
  EXPECT_EQ(section->GetAt(2)->GetEndPt(false), PointF(0, 0));
}

TEST(GeometryXml, DamagedValuesNeverStopTheReader) {
  // The joint type of the second row does not fit a 32-bit integer and 1e999 does not fit a
  // double. Read expects Parse to return true all the same, and both rows must remain.
  auto section = Read(
      "<Geometry><NoFill>maybe</NoFill>"
      "<MoveTo JointType=\"abc\"><X>abc</X><Y>1e999</Y></MoveTo>"
      "<LineTo JointType=\"99999999999999\"><X F=\"\">7</X><Y>-</Y></LineTo></Geometry>");
  ASSERT_EQ(section->GetCount(), 2);
  EXPECT_EQ(section->GetAt(0)->GetJointType(), eJointCorner);
  // An empty F attribute counts as no formula, so the plain value 7 stands.
  EXPECT_EQ(section->GetAt(1)->GetEndPt(false).X, 7);
  // Building the path string has to cope with whatever the unreadable coordinates turned into.
  EXPECT_FALSE(section->ToPathString(false).empty());
}

TEST(GeometryXml, LongSectionsReadWhole) {
  std::string text = "<Geometry><MoveTo><X>0</X><Y>0</Y></MoveTo>";
  for (int i = 1; i <= 2000; ++i) text += "<LineTo><X>" + std::to_string(i) + "</X><Y>1</Y></LineTo>";
  text += "</Geometry>";
  auto shape = ShapeTest::MakeShape(120, 80);
  auto section = Read(text, shape.get());
  // One move and 2000 lines.
  EXPECT_EQ(section->GetCount(), 2001);
  EXPECT_EQ(section->GetTail()->GetEndPt(false), PointF(2000, 1));
}

TEST(GeometryXml, SectionsAroundTheInlineRowCountReadWholeAndGrow) {
  // The range is meant to span the number of rows a section holds inline, so it must be widened if
  // that number ever goes beyond 8. The NoFill cell is no row and does not add to the count.
  for (int rows = 1; rows <= 8; ++rows) {
    std::string text = "<Geometry><NoFill>0</NoFill>";
    for (int i = 0; i < rows; ++i) text += "<LineTo><X>" + std::to_string(i) + "</X><Y>1</Y></LineTo>";
    text += "</Geometry>";
    auto shape = ShapeTest::MakeShape(120, 80);
    auto section = Read(text, shape.get());
    // One more row after the read makes the storage grow when the read has just filled it; the
    // loop below then checks that the earlier rows came through the growth unchanged.
    section->LineTo(PointF(50, 2), true);
    ASSERT_EQ(section->GetCount(), rows + 1) << rows;
    for (int i = 0; i < rows; ++i) EXPECT_EQ(section->GetAt(i)->GetEndPt(false), PointF(i, 1)) << rows;
    EXPECT_EQ(section->GetTail()->GetEndPt(false), PointF(50, 2)) << rows;
  }
}

// Each flag and segment cell's owner, formula and precedents.
using CellState = std::tuple<const DGItem*, std::string, std::vector<FValue*>>;

std::vector<CellState> SectionCells(DGPathSegList& section) {
  std::vector<FValue*> cells;
  // Walks the flag cells by number, which relies on the numbers from kClosedNumber to
  // kNoSnapNumber being consecutive and each leading to a cell. GetValues is then handed the same
  // vector to add the segment cells to.
  for (int number = DGPathSegList::kClosedNumber; number <= DGPathSegList::kNoSnapNumber; ++number)
    cells.push_back(section.GetValueByID(number));
  section.GetValues(cells);
  std::vector<CellState> states;
  for (const FValue* cell : cells) states.emplace_back(cell->GetMaster(), cell->GetFormulaU8(), cell->GetPrecedents());
  return states;
}

// The first binding and linking after a read may pass over what the read
// settled; after whatever else happened to the rows in between, the cells
// must end bound to the section's owner and as a full relink leaves them.
TEST(GeometryXml, TheFirstBindingAfterAReadLeavesTheCellsAsAFullOne) {
  // The values stored beside these formulas agree with the 120 by 80 owner: Width*0.5 is 60 and
  // Height*0.25 is 20.
  const std::string settled = R"(<Geometry><NoFill>0</NoFill>)"
                              R"(<MoveTo><X F="Width*0.5" R="0.5" M="1">60</X><Y>0</Y></MoveTo>)"
                              R"(<LineTo><X>0</X><Y F="Height*0.25">20</Y></LineTo></Geometry>)";
  // Here the stored values do not match the formulas: Height*2+Width is 80*2+120 = 280 for the
  // owner, while the text says 20.
  const std::string unsettled =
      R"(<Geometry><MoveTo><X F="Width*0.5" R="0.5" M="1">60</X><Y F="Geometry1.X2">0</Y></MoveTo>)"
      R"(<LineTo><X>0</X><Y F="Height*2+Width">20</Y></LineTo></Geometry>)";
  // Settled rows behind a flag whose formula only the first linking can link.
  const std::string flagFormula = R"(<Geometry><NoShow F="Width&gt;100">0</NoShow>)"
                                  R"(<MoveTo><X>0</X><Y>0</Y></MoveTo></Geometry>)";
  auto owner = ShapeTest::MakeShape(120, 80);
  auto other = ShapeTest::MakeShape(40, 30);
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything; the second shape is
    // passed in as an argument instead.
    void (*between)(DGPathSegList& section, DGShape& other);
  } cases[] = {
      {"nothing", [](DGPathSegList&, DGShape&) {}},
      {"a new owner", [](DGPathSegList& section, DGShape& to) { section.SetParent(&to); }},
      {"bound to another item", [](DGPathSegList& section, DGShape& to) { section.SetMaster(&to); }},
      {"frozen rows", [](DGPathSegList& section, DGShape&) { section.ClearSegmentsData(); }},
      {"page values", [](DGPathSegList& section, DGShape&) { section.UpdateToAbsValue(); }},
      {"relative again", [](DGPathSegList& section, DGShape&) { section.InitRelativeData(false); }},
      {"copied rows",
       [](DGPathSegList& section, DGShape&) {
         // The section ends up with rows that came from a copy and not from the parser, so nothing
         // noted about the read rows may be applied to them. The parent is set on the copy before
         // it is assigned back.
         DGPathSegList copy(section);
         copy.SetParent(section.GetParent());
         section = copy;
       }},
  };
  for (const std::string& text : {settled, unsettled, flagFormula}) {
    for (const auto& c : cases) {
      // Each of the 21 pairs of text and case starts from a newly read section, because it is the
      // first binding after the read that is under test.
      auto section = Read(text, owner.get());
      c.between(*section, *other);
      // Binding comes before linking, since names such as Width are looked up on the item the
      // cells belong to.
      section->SetMaster(section->GetParent());
      section->BuildDependents();
      const std::vector<CellState> first = SectionCells(*section);
      // Compared with the section's parent and not with "owner", because the "a new owner" case
      // has replaced it with the other shape.
      for (const CellState& cell : first) EXPECT_EQ(std::get<0>(cell), section->GetParent()) << c.name;
      // The second pass serves as the reference: by now the first has used up whatever the read
      // left settled. Equal states mean the first pass skipped nothing that mattered.
      section->SetMaster(section->GetParent());
      section->BuildDependents();
      EXPECT_EQ(SectionCells(*section), first) << c.name << " " << text;
    }
  }
}

TEST(GeometryXml, AFlagFormulaIsLinkedByTheFirstLinkingAfterARead) {
  auto owner = ShapeTest::MakeShape(120, 80);
  auto section =
      Read(R"(<Geometry><NoShow F="Width&gt;100">0</NoShow><MoveTo><X>0</X><Y>0</Y></MoveTo></Geometry>)", owner.get());
  section->SetMaster(owner.get());
  section->BuildDependents();
  FBool& noShow = section->GetDGNoShow();
  EXPECT_EQ(noShow.GetMaster(), owner.get());
  // The constant 100 adds no precedent, so Width is the single one. The next line checks the link
  // from the other end.
  EXPECT_EQ(noShow.GetPrecedents(), std::vector<FValue*>{&owner->GetDGWidth()});
  EXPECT_TRUE(owner->GetDGWidth().IsDependent(&noShow));
  section->EvaluateDataFormula();
  // The text stored 0, but the owner is 120 wide and 120 > 100, so evaluation turns the flag on.
  EXPECT_TRUE(section->IsGeometryNoShow());
}

TEST(GeometryXml, OlderPathElementsReadValuesFormulasAndGuards) {
  XmlText xml(
      "<path nofill=\"0\" noline=\"TRUE\" path-closed=\"1\" noshow=\"\">"
      "<move-to x=\"10\" y=\"20\" joint-type=\"1\"/>"
      "<line-to x=\"=Width*0.5\" y=\"Height*0.25\"/>"
      "<line-to/>"
      "<close-path/></path>");
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList section(shape.get());
  EXPECT_TRUE(section.Parse3(xml.Root(), shape.get()));
  EXPECT_FALSE(section.IsGeometryNoFill());
  EXPECT_TRUE(section.IsGeometryNoLine());
  EXPECT_TRUE(section.IsGeometryClosed());
  EXPECT_FALSE(section.IsGeometryNoShow());
  // Unlike a ClosePath beside a Closed cell in the newer element, the close-path here adds no row
  // although path-closed is given.
  ASSERT_EQ(section.GetCount(), 3);
  EXPECT_EQ(section.GetAt(0)->GetEndPt(false), PointF(10, 20));
  EXPECT_EQ(section.GetAt(0)->GetJointType(), eJointSmooth);
  // The leading "=" in the attribute is what makes the formula guarded; "Height*0.25" without it
  // is kept as written.
  EXPECT_EQ(section.GetAt(1)->GetDGEndPt().X.GetFormulaU8(), "GUARD(Width*0.5)");
  EXPECT_EQ(section.GetAt(1)->GetDGEndPt().Y.GetFormulaU8(), "Height*0.25");
  // Parse3 has already bound the cell to the shape, with no separate SetMaster call.
  EXPECT_EQ(section.GetAt(1)->GetDGEndPt().Y.GetMaster(), shape.get());
  EXPECT_EQ(section.GetAt(2)->GetEndPt(false), PointF(0, 0));
  EXPECT_FALSE(section.Parse3(nullptr, shape.get()));
}

TEST(GeometryXml, OlderPathElementsStopAtTheFirstUnknownChild) {
  XmlText xml("<path><move-to x=\"1\" y=\"1\"/><spiral-to/><line-to x=\"5\" y=\"5\"/></path>");
  DGPathSegList section(nullptr);
  // This differs from the Geometry element, where unknown children are passed over. Here the
  // result is false, the move already read stays in the section and the line after the unknown
  // child is not reached.
  EXPECT_FALSE(section.Parse3(xml.Root(), nullptr));
  EXPECT_EQ(section.GetCount(), 1);
}

}  // namespace
