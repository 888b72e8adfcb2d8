// What every segment kind shares: the section reads back exactly what it
// writes, clones keep the cells, the down-casts and the order of the cells.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegNURBSTo.h"
#include "model/geometry/DGPathSegPolyLineTo.h"
#include "model/geometry/tests/SegmentKindSupport.h"
#include "model/geometry/tests/ShapeTestSupport.h"

using Gdiplus::PointF;
using namespace SegmentKindTest;

namespace {

// One row per segment kind. The fixture puts a move-to at index 0 of the section and then one
// segment per row, so row i of the table is section->GetAt(i + 1). Several tests rely on that
// offset, and some use fixed indices, so rows cannot be reordered freely.
struct Kind {
  const char* element;
  DGPathSegType type;
  // The number of cells that GetValues reports. It counts X and Y along with the lettered cells:
  // an ArcTo has X, Y and A, which gives 3.
  size_t values;
  // Builds a segment whose parent is the given section but does not add it; the fixture passes the
  // result to AddTail.
  std::function<DGPathSeg*(DGPathSegList*)> make;
};

// The numbers here come back as expected values further down, for example 5.25 as the A cell of
// the ArcTo and 15 and 1.5 as cells C and D of the EllipseArcTo. A changed argument has to be
// changed there too.
const Kind kKinds[] = {
    {"ArcTo", ePathSegArcTo, 3,
     [](DGPathSegList* s) { return new DGPathSegArcTo(PointF(40, 10), 5.25f, s, eJointSmooth); }},
    {"EllipseArcTo2", ePathSegArcTo2, 6,
     [](DGPathSegList* s) { return new DGPathSegArcTo2(PointF(50, 40), 30, 20, 10, 90, s, eJointCollinear); }},
    {"CurveTo", ePathSegCurveTo, 6,
     [](DGPathSegList* s) {
       return new DGPathSegCurveTo(PointF(10, 0), PointF(20, 5.5f), PointF(30, 10), s, eJointCollinear);
     }},
    {"EllipseArcTo", ePathSegEllipticalArcTo, 8,
     [](DGPathSegList* s) {
       return new DGPathSegEllipticalArcTo(PointF(60, 20), PointF(40, 30), 15, 1.5f, s, eJointSmooth);
     }},
    {"InfiniteLine", ePathSegInfiniteLine, 4,
     [](DGPathSegList* s) { return new DGPathSegInfiniteLine(PointF(0, 60), PointF(100, 60), s); }},
    {"Ellipse", ePathSegEllipse, 6,
     [](DGPathSegList* s) { return new DGPathSegEllipse(PointF(50, 40), PointF(80, 40), PointF(50, 60), s); }},
    {"PolyLineTo", ePathSegPolyLineTo, 3,
     [](DGPathSegList* s) {
       return new DGPathSegPolyLineTo(PointF(90, 70), "POLYLINE(0,0,10,10,20,0)", s, eJointCollinear);
     }},
    {"NURBSTo", ePathSegNURBSTo, 7,
     [](DGPathSegList* s) {
       return new DGPathSegNURBSTo(PointF(80, 70), 1, 1, 0, 1, "NURBS(1,3,0,0,0.5,0.5,0.5,1)", s, eJointSmooth);
     }},
};

// Saves the section under a throwaway root, because SaveTo appends the section's own "Geometry"
// element to the node it gets. Comparing two such texts covers element order, cells, formulas and
// attributes in one step.
std::string SavedText(DGPathSegList& section) {
  rapidxml::xml_document<> document;
  rapidxml::xml_node<>* root = document.allocate_node(rapidxml::node_element, "Geometries");
  document.append_node(root);
  section.SaveTo(root, 0);
  return PrintXml(*root, true);
}

// A section of a move-to and one segment of each kind in a 120 by 80 shape.
class EveryKind : public ::testing::Test {
 protected:
  void SetUp() override {
    shape = ShapeTest::MakeShape(120, 80);
    section = ShapeTest::AddPolygon(*shape, {{10, 10}});
    // The section is passed twice, once as the parent the segment is built with and once as the
    // list that receives it.
    for (const Kind& kind : kKinds) section->AddTail(kind.make(section));
  }

  std::unique_ptr<DGShape> shape;
  // Borrowed from the shape, which owns its sections, so nothing here deletes it.
  DGPathSegList* section = nullptr;
};

}  // namespace

TEST_F(EveryKind, EachKindWritesItsElementAndTheSectionReadsItBack) {
  const std::string text = SavedText(*section);
  // Searching for the name together with " JointType=" keeps similar names apart: "<EllipseArcTo
  // JointType=" does not match "<EllipseArcTo2 JointType=".
  for (const Kind& kind : kKinds)
    EXPECT_NE(text.find(std::string("<") + kind.element + " JointType="), std::string::npos) << kind.element;
  // RapidXML parses in place: it writes terminators into the buffer, and its nodes point into it.
  // The buffer is therefore a copy that lives as long as the document, and text stays intact for
  // the comparison below.
  std::string buffer = text;
  rapidxml::xml_document<> document;
  document.parse<0>(buffer.data());
  // The copy joins the same shape, so cells relative to the width or height work out against the
  // same 120 by 80 box as the original's.
  auto* copy = new DGPathSegList(shape.get());
  shape->AddPathSegList(copy);
  ASSERT_TRUE(copy->Parse(document.first_node()->first_node("Geometry")));
  // Both hold nine segments, the move-to and eight kinds. The check stops the test here, since the
  // loop below dereferences GetAt without looking for null.
  ASSERT_EQ(copy->GetCount(), section->GetCount());
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    const DGPathSeg* read = copy->GetAt(int(i) + 1);
    EXPECT_EQ(read->GetType(), kKinds[i].type) << kKinds[i].element;
    EXPECT_EQ(read->GetJointType(), section->GetAt(int(i) + 1)->GetJointType()) << kKinds[i].element;
  }
  // Saving what was read must give the same characters, which also covers cells and formulas that
  // the loop above does not look at.
  EXPECT_EQ(SavedText(*copy), text);
  // Reading leaves the arcs' cached radii to the evaluation that follows.
  copy->EvaluateDataFormula();
  // The original is evaluated as well, so both path strings come from freshly evaluated cells.
  section->EvaluateDataFormula();
  EXPECT_EQ(copy->ToPathString(false), section->ToPathString(false));
}

TEST_F(EveryKind, ElementsListTheirCellsInTheirOrder) {
  const struct {
    const char* element;
    const char* children;
  } orders[] = {{"ArcTo", "X Y A "},          {"EllipseArcTo2", "X Y A B C D "},
                {"CurveTo", "X Y A B C D "},  {"EllipseArcTo", "X Y A B C D E F "},
                {"InfiniteLine", "X Y A B "}, {"Ellipse", "X Y A B C D "},
                {"PolyLineTo", "X Y A "},     {"NURBSTo", "X Y A B C D E "}};
  // The segments write into one shared document. That works because Save returns the root's last
  // node, which is the element just appended.
  XmlDocument xml;
  for (size_t i = 0; i < std::size(orders); ++i) {
    const rapidxml::xml_node<>* element = xml.Save(*section->GetAt(int(i) + 1));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(std::string(element->name(), element->name_size()), orders[i].element);
    // Each name is followed by a space, so X, Y and A become "X Y A ". That is why the expected
    // strings end in a space.
    std::string names;
    for (const std::string& name : ChildNames(*element)) names += name + " ";
    EXPECT_EQ(names, orders[i].children) << orders[i].element;
  }
  // This segment has neither a section nor an element to write to. There is no expectation to
  // check: the call only has to return without touching the null node.
  DGPathSegArcTo detachedWriter(PointF(1, 1), 2, nullptr, eJointCorner);
  detachedWriter.SaveTo(nullptr, 0);  // nothing to write into
}

TEST_F(EveryKind, TheInfiniteLineWritesItsFirstPointAsXAndY) {
  XmlDocument xml;
  const rapidxml::xml_node<>* element = xml.Save(*section->GetAt(5));
  // The line has no section, and so no shape whose size a formula could refer to. Its points must
  // come out of the saved cells alone.
  DGPathSegInfiniteLine line(nullptr);
  line.Parse(element);
  EXPECT_EQ(line.GetStartPt(false), PointF(0, 60));
  EXPECT_EQ(line.GetEndPt(false), PointF(100, 60));
}

TEST_F(EveryKind, ClonesKeepFormulasOrHoldPageValues) {
  // With the local pin in the middle, the left edge lands at 160 - 120 / 2 = 100 and the top at
  // 140 - 80 / 2 = 100. Without this move, page and local coordinates would be equal and the two
  // kinds of clone could not be told apart.
  MoveShape(*shape, {160, 140});  // box now spans (100, 100) to (220, 180)
  for (int i = 1; i < section->GetCount(); ++i) {
    DGPathSeg* segment = section->GetAt(i);
    std::vector<FValue*> values;
    segment->GetValues(values);
    EXPECT_EQ(values.size(), kKinds[i - 1].values) << kKinds[i - 1].element;
    // A clone belongs to no section, so the test has to delete it. Clone(false) copies the cells
    // with their formulas, while Clone(true) replaces them by plain page values.
    std::unique_ptr<DGPathSeg> cells(segment->Clone(false));
    std::unique_ptr<DGPathSeg> page(segment->Clone(true));
    EXPECT_EQ(cells->GetType(), segment->GetType());
    EXPECT_EQ(cells->GetParentList(), nullptr);
    EXPECT_EQ(cells->GetDGEndPt().X.GetFormulaU8(), segment->GetDGEndPt().X.GetFormulaU8());
    EXPECT_TRUE(page->GetDGEndPt().Y.IsNoFormula()) << kKinds[i - 1].element;
    // A page clone of a poly line or NURBS keeps its end point in local coordinates. The ArcTo's
    // end (40, 10) becomes (140, 110), whereas the poly line's (90, 70) stays as it is.
    const bool keepsLocal = segment->ToPolyLineTo() || segment->ToNURBSTo();
    // The arc given by radii is left out of the point comparison only; the checks above still
    // apply to it.
    if (!segment->ToEllipticalArcTo2()) {
      EXPECT_EQ(page->GetEndPt(false), segment->GetEndPt(!keepsLocal)) << kKinds[i - 1].element;
    }
  }
}

// Geometry1.<cell><n> in a formula: every cell that a segment kind has is
// read and linked; X and Y of an infinite line are its start point.
TEST_F(EveryKind, FormulasReadAndLinkTheCellsOfEveryKind) {
  constexpr int X = 10114, Y = 10115, A = 10116, B = 10117, C = 10118, D = 10119, E = 10120, F = 10121;
  // The casts are dereferenced unchecked, so these indices must match the order of the kinds
  // table.
  DGPathSegArcTo& arc = *section->GetAt(1)->ToArcTo();
  DGPathSegArcTo2& byRadii = *section->GetAt(2)->ToEllipticalArcTo2();
  DGPathSegCurveTo& curve = *section->GetAt(3)->ToCurveTo();
  DGPathSegEllipticalArcTo& throughPoint = *section->GetAt(4)->ToEllipticalArcTo();
  DGPathSegInfiniteLine& line = *section->GetAt(5)->ToInfiniteLine();
  // Segments count from 1 in a formula and the move-to is number 1, so segment 2 is GetAt(1), the
  // ArcTo. The expected value is a constant where the fixture's argument is stored unchanged, and
  // otherwise the cell's own result.
  const struct {
    int segment, code;
    FValue* cell;
    float value;
  } cases[] = {
      {2, X, &arc.GetDGEndPt().X, 40},
      {2, A, &arc.GetDGDist(), 5.25f},
      {3, A, &byRadii.GetXRadius(), 30},
      {3, B, &byRadii.GetYRadius(), 20},
      {3, C, &byRadii.GetSAngle(), 10},
      {3, D, &byRadii.GetDegree(), 90},
      {4, A, &curve.GetDGFirstCtrlPt().X, curve.GetDGFirstCtrlPt().X.ResultFloat()},
      {4, B, &curve.GetDGFirstCtrlPt().Y, curve.GetDGFirstCtrlPt().Y.ResultFloat()},
      {4, C, &curve.GetDGSecondCtrlPt().X, curve.GetDGSecondCtrlPt().X.ResultFloat()},
      {4, D, &curve.GetDGSecondCtrlPt().Y, curve.GetDGSecondCtrlPt().Y.ResultFloat()},
      {5, A, &throughPoint.GetDGCtrlPt().X, throughPoint.GetDGCtrlPt().X.ResultFloat()},
      {5, B, &throughPoint.GetDGCtrlPt().Y, throughPoint.GetDGCtrlPt().Y.ResultFloat()},
      {5, C, &throughPoint.GetDGAxisRotation(), 15},
      {5, D, &throughPoint.GetDGRadiusRatio(), 1.5f},
      {5, E, &throughPoint.GetDGCenterPt().X, throughPoint.GetDGCenterPt().X.ResultFloat()},
      {5, F, &throughPoint.GetDGCenterPt().Y, throughPoint.GetDGCenterPt().Y.ResultFloat()},
      {6, X, &line.GetDGStartPt().X, 0},
      {6, Y, &line.GetDGStartPt().Y, 60},
      {6, A, &line.GetDGEndPt().X, 100},
      {6, B, &line.GetDGEndPt().Y, 60},
  };
  for (const auto& c : cases) {
    float value = -1;
    EXPECT_TRUE(shape->_FSegmentParams(1, c.segment, c.code, value)) << c.segment << " " << c.code;
    EXPECT_FLOAT_EQ(value, c.value) << c.segment << " " << c.code;
    // A temporary cell that stands for the formula reading the value. It gets registered with the
    // cell it reads from.
    FFloat reader;
    EXPECT_TRUE(shape->_FSegmentDep(1, c.segment, c.code, &reader)) << c.segment << " " << c.code;
    // Success alone would not show which cell was linked, so the link is looked up on the expected
    // one.
    EXPECT_TRUE(c.cell->IsDependent(&reader)) << c.segment << " " << c.code;
    // The reader dies at the end of this pass. Left registered, it would be a dangling pointer in
    // a cell that lives on with the shape.
    c.cell->RemoveDependent(&reader);
  }
  // A cell that the kind lacks reads and links nothing.
  for (const auto& [segment, code] : {std::pair{2, B}, {3, E}, {4, E}, {6, C}, {7, A}, {1, A}}) {
    // Starts at -1 so that the last check can show that a refused read leaves the caller's
    // variable alone.
    float value = -1;
    FFloat reader;
    EXPECT_FALSE(shape->_FSegmentParams(1, segment, code, value)) << segment << " " << code;
    EXPECT_FALSE(shape->_FSegmentDep(1, segment, code, &reader)) << segment << " " << code;
    EXPECT_EQ(value, -1);
  }
}

TEST_F(EveryKind, EachKindCastsToItselfOnly) {
  for (int i = 1; i < section->GetCount(); ++i) {
    DGPathSeg* s = section->GetAt(i);
    // Each cast that succeeds adds one. A sum of 1 means that no kind also answers to a related
    // one's cast, which matters for the two elliptical arcs and the plain arc.
    const int casts = (s->ToCurveTo() != nullptr) + (s->ToEllipticalArcTo() != nullptr) + (s->ToArcTo() != nullptr) +
                      (s->ToEllipticalArcTo2() != nullptr) + (s->ToInfiniteLine() != nullptr) +
                      (s->ToEllipse() != nullptr) + (s->ToPolyLineTo() != nullptr) + (s->ToNURBSTo() != nullptr);
    EXPECT_EQ(casts, 1) << kKinds[i - 1].element;
    // Only the curve has a letter; the other kinds return 0.
    EXPECT_EQ(s->GetTypeAsLetter(), s->ToCurveTo() ? L'C' : 0);
  }
}

TEST(SegmentXml, DamagedElementsReadAsSafeSegments) {
  // Not const, because parsing writes into the text. It mixes numbers out of range, a NaN,
  // unfinished formulas, repeated and missing cells, and joint types that are not numbers.
  std::string text =
      "<Geometry>"
      "<NURBSTo JointType='x'><X>1e999</X><A>nan</A><E>NURBS(</E></NURBSTo>"
      "<PolyLineTo JointType=''><A>POLYLINE(1,2,3</A></PolyLineTo>"
      "<EllipseArcTo><C>1</C><C>45</C><D>0</D></EllipseArcTo>"
      "<ArcTo><A>1e38</A><X>1e38</X></ArcTo>"
      "<EllipseArcTo2><B>-5</B><D>1e30</D></EllipseArcTo2>"
      "</Geometry>";
  rapidxml::xml_document<> document;
  document.parse<0>(text.data());
  // The section has no shape, so the segments must cope without a box to relate to.
  DGPathSegList section(nullptr);
  EXPECT_TRUE(section.Parse(document.first_node()));
  // Five elements give five segments: damage inside an element does not drop it, and the indices
  // below depend on that.
  ASSERT_EQ(section.GetCount(), 5);
  // 'x' is no number, so the joint type falls back to the corner.
  EXPECT_EQ(section.GetAt(0)->GetJointType(), eJointCorner);
  // The formula text is kept as written, without its closing bracket, rather than discarded.
  EXPECT_EQ(section.GetAt(1)->ToPolyLineTo()->GetDGA().ResultStringU8(), "POLYLINE(1,2,3");
  // The element holds C twice, 1 and then 45; the later one wins.
  EXPECT_FLOAT_EQ(section.GetAt(2)->ToEllipticalArcTo()->GetAxisRotation(), 45);
  for (int i = 0; i < section.GetCount(); ++i) {
    Gdiplus::GraphicsPath path = Draw(*section.GetAt(i));
    // Flattening replaces curves by points along them, so the check sees computed positions and
    // not just the control points.
    path.Flatten();
    EXPECT_TRUE(AllFinite(path)) << i;
  }
}

TEST_F(EveryKind, TheSectionDrawsEveryKind) {
  Gdiplus::GraphicsPath path;
  section->AddToPath(path, nullptr);
  EXPECT_TRUE(AllFinite(path));
  const Gdiplus::RectF bounds = Bounds(path);
  EXPECT_LE(bounds.X, 0);  // the infinite line's first point
  EXPECT_GE(bounds.GetRight(), 100);
  EXPECT_GT(path.GetPointCount(), 30);
  // A plain translation by 1000 along X, so each point has to move by exactly that much and none
  // may be added or lost.
  Gdiplus::Matrix shift(1, 0, 0, 1, 1000, 0);
  Gdiplus::GraphicsPath moved;
  section->AddToPath(moved, &shift);
  // The loop below indexes both paths in parallel and needs equal lengths.
  ASSERT_EQ(moved.GetPointCount(), path.GetPointCount());
  for (int i = 0; i < path.GetPointCount(); ++i)
    EXPECT_NEAR(moved.PathPoints()[i].X, path.PathPoints()[i].X + 1000, 1e-2) << i;
}

TEST_F(EveryKind, CellNumbersFollowTheNamesOfEachKind) {
  // A cell's number is 10 * row + column, with rows counted from 1 for the move-to. The ArcTo is
  // row 2, so its three cells are 20, 21 and 22. The elliptical arc in row 5 has numbers for six
  // cells although GetValues reports eight, and the poly line and NURBS have none.
  const struct {
    int row;
    int cells;
  } rows[] = {{2, 3}, {3, 6}, {4, 6}, {5, 6}, {6, 4}, {7, 6}, {8, 0}, {9, 0}};
  for (const auto& r : rows) {
    for (int c = 0; c < 6; ++c) {
      // Columns past the last numbered cell must give null: for the ArcTo, 23 to 25.
      FValue* cell = section->GetValueByID(10 * r.row + c);
      EXPECT_EQ(cell != nullptr, c < r.cells) << r.row << " " << c;
      if (cell) {
        // The two lookups must be inverses of each other.
        EXPECT_EQ(section->GetValueID(cell), 10 * r.row + c);
      }
    }
  }
  // Row 6 is index 5. Its first two columns are the start point and the next two the end point, in
  // the same order as the XML cells.
  auto* line = section->GetAt(5)->ToInfiniteLine();
  EXPECT_EQ(section->GetValueByID(60), &line->GetDGStartPt().X);
  EXPECT_EQ(section->GetValueByID(62), &line->GetDGEndPt().X);
}
