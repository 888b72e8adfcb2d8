// Inserting and removing segments and sections rewrites the formulas that
// name the rows or sections behind the edit, wherever those formulas live.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/formula/engine/DGVurIzu.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGShape.h"
#include "model/testing/PageWithLayer.h"

using Gdiplus::PointF;

namespace {

// A shape on a page with two sections: a move-to and line-tos at x = 10, 20
// and 30 (rows 1 to 4), and a move-to with one line-to. A second shape on
// the page and a member of the first read its geometry.
class SectionEditTest : public ::testing::Test {
 protected:
  SectionEditTest() : shape(new DGShape) {
    page.Layer().AppendChild(shape, true);
    shape->SetMaster();
    member = &page.Add(shape);
    other = &page.Add();
    AddSection({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    AddSection({{0, 5}, {40, 5}});
    shape->BuildDependents();
    shape->EvaluateDataFormula();
  }
  ~SectionEditTest() override { DGVurIzu::ClearState(); }

  void AddSection(std::initializer_list<PointF> points) {
    auto* section = new DGPathSegList(shape);
    shape->AddPathSegList(section);
    section->SetMaster(shape);
    bool first = true;
    for (PointF point : points) {
      if (first)
        section->MoveTo(point, true);
      else
        section->LineTo(point, true);
      first = false;
    }
  }
  // Gives the cell the formula, links and evaluates it.
  static void Read(FValue& cell, const std::string& formula) {
    cell.SetFormulaForce(formula);
    ASSERT_EQ(cell.BuildDependents(), 1u) << formula;
    cell.Evaluate();
  }
  std::string OtherPrefix() const { return "Shape" + std::to_string(shape->GetID()) + "."; }
  DGPathSegList& First() const { return *shape->GetPathSegListAt(0); }
  DGPathSeg* NewLineTo(float x) const { return new DGPathSegLineTo(PointF(x, 0), &First(), eJointCorner); }

  PageWithLayer page;
  DGShape* shape;
  TestItem* member = nullptr;
  TestItem* other = nullptr;
};

// Readers in the shape itself, in its member and in another shape; rows
// before, at and after the insertion point.
TEST_F(SectionEditTest, InsertionRenumbersRowsBehindIt) {
  FFloat& own = shape->GetEventDrop();
  Read(own, "Geometry1.X1+Geometry1.X2+Geometry1.X3+Geometry1.X4");
  Read(member->GetDGWidth(), "Parent.Geometry1.X3*2");
  Read(other->GetDGWidth(), OtherPrefix() + "Geometry1.X2+" + OtherPrefix() + "Geometry1.Y4");
  Read(other->GetDGHeight(), OtherPrefix() + "Geometry2.X2");  // another section: left alone

  First().InsertAt(1, NewLineTo(5));
  EXPECT_EQ(own.GetFormulaU8(), "Geometry1.X1+Geometry1.X3+Geometry1.X4+Geometry1.X5");
  EXPECT_EQ(member->GetDGWidth().GetFormulaU8(), "Parent.Geometry1.X4*2");
  EXPECT_EQ(other->GetDGWidth().GetFormulaU8(), OtherPrefix() + "Geometry1.X3+" + OtherPrefix() + "Geometry1.Y5");
  EXPECT_EQ(other->GetDGHeight().GetFormulaU8(), OtherPrefix() + "Geometry2.X2");
  // The rewritten formulas read the same cells, and are linked to them.
  shape->EvaluateDataFormula();
  own.Evaluate();
  member->GetDGWidth().Evaluate();
  EXPECT_EQ(own.ResultFloat(), 60);
  EXPECT_EQ(member->GetDGWidth().ResultFloat(), 40);
  const auto reads = [](DGPathSeg* segment, FValue& cell) {
    std::vector<FValue*> readers;
    segment->GetAllDependents2(readers);
    return std::find(readers.begin(), readers.end(), &cell) != readers.end();
  };
  EXPECT_TRUE(reads(First().GetAt(4), own));
  EXPECT_TRUE(reads(First().GetAt(3), member->GetDGWidth()));
  EXPECT_FALSE(reads(First().GetAt(2), member->GetDGWidth()));
}

TEST_F(SectionEditTest, InsertionPlaceDecidesWhatIsRenumbered) {
  struct Case {
    int index;
    const char* expected;
  } cases[] = {
      {-3, "Geometry1.X2+Geometry1.X5"},  // taken as the front: every row moves
      {0, "Geometry1.X2+Geometry1.X5"},  {3, "Geometry1.X1+Geometry1.X5"},
      {4, "Geometry1.X1+Geometry1.X4"},  // appended: nothing moves
      {99, "Geometry1.X1+Geometry1.X4"},
  };
  FFloat& reader = shape->GetEventDrop();
  for (const Case& c : cases) {
    Read(reader, "Geometry1.X1+Geometry1.X4");
    First().InsertAt(c.index, NewLineTo(1));
    EXPECT_EQ(reader.GetFormulaU8(), c.expected) << c.index;
    First().RemoveAt(std::clamp(c.index, 0, First().GetCount() - 1), true);
    EXPECT_EQ(reader.GetFormulaU8(), "Geometry1.X1+Geometry1.X4") << c.index;
  }
  First().InsertAt(0, nullptr);
  EXPECT_EQ(First().GetCount(), 4);
}

// The operations beside a segment go through the numbered ones: the row
// they touch, and the formulas behind it, are those of the numbered call.
TEST_F(SectionEditTest, OperationsBesideASegmentTouchTheRowsOfTheirPlace) {
  struct Case {
    const char* name;
    std::function<bool(DGPathSegList&, DGPathSeg* third)> edit;
    std::vector<float> xs;  // the section's x values after the edit
    const char* expected;   // the reader of rows 1 and 4 after it
  };
  const auto line = [this](float x) { return std::unique_ptr<DGPathSeg>(NewLineTo(x)); };
  const Case cases[] = {
      {"before",
       [&](DGPathSegList& s, DGPathSeg* third) { return s.InsertBefore(third, line(15)); },
       {0, 10, 15, 20, 30},
       "Geometry1.X1+Geometry1.X5"},
      {"after",
       [&](DGPathSegList& s, DGPathSeg* third) { return s.InsertAfter(third, line(25)); },
       {0, 10, 20, 25, 30},
       "Geometry1.X1+Geometry1.X5"},
      {"after the tail",
       [&](DGPathSegList& s, DGPathSeg*) { return s.InsertAfter(s.GetTail(), line(35)); },
       {0, 10, 20, 30, 35},
       "Geometry1.X1+Geometry1.X4"},
      {"head",
       [&](DGPathSegList& s, DGPathSeg*) {
         s.AddHead(line(-5));
         return true;
       },
       {-5, 0, 10, 20, 30},
       "Geometry1.X2+Geometry1.X5"},
      {"remove",
       [](DGPathSegList& s, DGPathSeg* third) { return s.RemoveSegment(third, true); },
       {0, 10, 30},
       "Geometry1.X1+Geometry1.X3"},
      {"replace",
       [&](DGPathSegList& s, DGPathSeg* third) { return s.ReplaceSegment(third, line(22)); },
       {0, 10, 22, 30},
       "Geometry1.X1+Geometry1.X4"},
  };
  FFloat& reader = shape->GetEventDrop();
  for (const Case& c : cases) {
    while (First().GetCount() > 0) First().RemoveAt(0, true);
    First().MoveTo({0, 0}, true);
    for (float x : {10.f, 20.f, 30.f}) First().LineTo({x, 0}, true);
    Read(reader, "Geometry1.X1+Geometry1.X4");
    ASSERT_TRUE(c.edit(First(), First().GetAt(2))) << c.name;
    std::vector<float> xs;
    for (int i = 0; i < First().GetCount(); ++i) xs.push_back(First().GetAt(i)->GetEndPt(false).X);
    EXPECT_EQ(xs, c.xs) << c.name;
    EXPECT_EQ(reader.GetFormulaU8(), c.expected) << c.name;
  }
}

TEST_F(SectionEditTest, ASegmentOfAnotherSectionIsNoPlaceAndChangesNothing) {
  DGPathSeg* elsewhere = shape->GetPathSegListAt(1)->GetTail();
  const auto line = [this] { return std::unique_ptr<DGPathSeg>(NewLineTo(1)); };
  EXPECT_FALSE(First().InsertBefore(elsewhere, line()));
  EXPECT_FALSE(First().InsertAfter(nullptr, line()));
  EXPECT_FALSE(First().RemoveSegment(elsewhere, true));
  EXPECT_FALSE(First().ReplaceSegment(elsewhere, line()));
  EXPECT_FALSE(First().ReplaceSegment(First().GetTail(), nullptr));
  First().AddHead(nullptr);
  EXPECT_EQ(First().GetCount(), 4);
  EXPECT_EQ(shape->GetPathSegListAt(1)->GetCount(), 2);
}

// The worked example: insert, remove the inserted row, then remove the row
// the formula reads.
TEST_F(SectionEditTest, RemovalRenumbersBackAndDetachesReadersOfTheRow) {
  FFloat& reader = member->GetDGHeight();
  Read(reader, "GUARD(Parent.Geometry1.X3*2)");
  First().InsertAt(2, NewLineTo(15));
  EXPECT_EQ(reader.GetFormulaU8(), "GUARD(Parent.Geometry1.X4*2)");
  First().RemoveAt(2, true);
  EXPECT_EQ(reader.GetFormulaU8(), "GUARD(Parent.Geometry1.X3*2)");
  First().RemoveAt(2, true);
  EXPECT_TRUE(reader.IsNoFormula());
  EXPECT_EQ(reader.ResultFloat(), 40);  // its last value stays
  // Rows that do not exist change nothing.
  for (int index : {-1, 3, 1000}) First().RemoveAt(index, true);
  EXPECT_EQ(First().GetCount(), 3);
}

// Three sections; removing the first renumbers the later ones in the
// readers of their segments and detaches the readers of its own.
TEST_F(SectionEditTest, RemovingASectionRenumbersLaterSections) {
  AddSection({{0, 9}, {50, 9}});
  shape->GetPathSegListAt(2)->BuildDependents();
  shape->EvaluateDataFormula();
  FFloat& reader = other->GetDGWidth();
  Read(reader, OtherPrefix() + "Geometry2.X2+" + OtherPrefix() + "Geometry3.X2");
  FFloat& gone = member->GetDGWidth();
  Read(gone, "Parent.Geometry1.X4");
  shape->RemovePathSegList(0);
  EXPECT_EQ(shape->GetGeomCount(), 2);
  EXPECT_EQ(reader.GetFormulaU8(), OtherPrefix() + "Geometry1.X2+" + OtherPrefix() + "Geometry2.X2");
  reader.Evaluate();
  EXPECT_EQ(reader.ResultFloat(), 90);
  EXPECT_TRUE(gone.IsNoFormula());
  EXPECT_EQ(gone.ResultFloat(), 30);
  for (int index : {-1, 2, 7}) shape->RemovePathSegList(index);
  EXPECT_EQ(shape->GetGeomCount(), 2);
}

}  // namespace
