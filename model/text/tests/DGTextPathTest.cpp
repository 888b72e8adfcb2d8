// Text on a path: glyph figures become geometry sections, the box fits the
// letters, the pin goes where the command asked, and holes stay holes.
#include <gtest/gtest.h>

#include <memory>

#include "model/formula/sheet/DGMiscSheet.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGTextPath.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/text/FontFamily.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/gdiplus/text/StringFormat.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Turns GDI+ paths into DGTextPath shapes on a page layer and checks their sections, pins, hit
// tests, scaling and copies. Make builds a glyph path from a string and passes it to Place, which
// appends a new shape to the layer and then fills it with InitData; tests with a hand-made path
// call Place directly. The references handed out are used only while the fixture's page lives.
class DGTextPathTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  // A text path of the glyphs of text, 100 units high, on the page's
  // layer with its pin at (300, 200).
  DGTextPath& Make(const wchar_t* text) {
    GraphicsPath glyphs;
    const Gdiplus::FontFamily family(L"Arial");
    // The length -1 reads up to the terminating null. The origin (10, 10) lies far from the pin,
    // so a shape that kept the glyphs' own position would miss (300, 200).
    glyphs.AddString(text, -1, &family, Gdiplus::FontStyleRegular, 100, PointF(10, 10),
                     Gdiplus::StringFormat::GenericTypographic());
    return Place(glyphs);
  }

  DGTextPath& Place(GraphicsPath& glyphs) {
    auto* shape = new DGTextPath;
    page.Layer().AppendChild(shape, true);
    shape->InitData(glyphs, PointF(300, 200));
    return *shape;
  }

  PageWithLayer page;
};

TEST_F(DGTextPathTest, ALetterWithAHoleGivesTwoClosedFilledSections) {
  DGTextPath& o = Make(L"o");
  EXPECT_EQ(o.GetObjectType(), eObjTextPath);
  // With alternate filling a point inside both contours counts as outside, which is what keeps the
  // centre of the "o" open.
  EXPECT_TRUE(o.GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAlternate));
  ASSERT_EQ(o.GetGeomCount(), 2) << "outer and inner contour";
  for (DGPathSegList* section : o.GetGeomsList()) {
    EXPECT_TRUE(section->IsGeometryClosed());
    EXPECT_FALSE(section->IsGeometryNoFill());
  }
  o.GetFillFormat().SetDefault();
  // The ring of the "o" is hit, its centre is the hole.
  const RectF box = o.GetOutline2(0);
  EXPECT_FALSE(o.IsPtOnObj(PointF(300, 200), false)) << "the inside of the o";
  // Three units in from the left edge, at the height of the pin, lies within the stroke of a
  // letter 100 units high.
  EXPECT_TRUE(o.IsPtOnObj(PointF(box.X + 3, 200), false)) << "its left stroke";
}

TEST_F(DGTextPathTest, ThePinGoesToThePointAndTheLocalPinToTheCentre) {
  DGTextPath& h = Make(L"H");
  EXPECT_GT(h.GetWidth(), 10);
  EXPECT_GT(h.GetHeight(), 50);
  EXPECT_FLOAT_EQ(h.GetDGParentPin().X.ResultFloat(), 300);
  EXPECT_FLOAT_EQ(h.GetDGParentPin().Y.ResultFloat(), 200);
  EXPECT_FLOAT_EQ(h.GetDGLocalPin().X.ResultFloat(), h.GetWidth() / 2);
  EXPECT_FLOAT_EQ(h.GetDGLocalPin().Y.ResultFloat(), h.GetHeight() / 2);
  EXPECT_FLOAT_EQ(h.GetDGAngle().ResultFloat(), 0);
  // The local pin is half the size and the parent pin is (300, 200), so the outline must be
  // centred there; the half unit of tolerance absorbs rounding.
  const RectF box = h.GetOutline2(0);
  EXPECT_NEAR(box.X + box.Width / 2, 300, 0.5);
  EXPECT_NEAR(box.Y + box.Height / 2, 200, 0.5);
}

TEST_F(DGTextPathTest, ResizingTheShapeScalesTheLetters) {
  DGTextPath& h = Make(L"H");
  GraphicsPath before;
  h.GetPath(before, false);
  RectF small;
  before.GetBounds(&small);
  // Only the width cell is doubled, so the bounds must grow in x and keep their height.
  // RebuildData runs before the second GetPath so that the path is taken from the new size.
  h.GetDGWidth().SetResultFloatForce(h.GetWidth() * 2);
  h.RebuildData();
  GraphicsPath after;
  h.GetPath(after, false);
  RectF large;
  after.GetBounds(&large);
  EXPECT_NEAR(large.Width, small.Width * 2, 0.5);
  EXPECT_NEAR(large.Height, small.Height, 0.5);
}

TEST_F(DGTextPathTest, AnOpenFigureKeepsTheCellsOfANewSection) {
  GraphicsPath line;
  line.AddLine(PointF(0, 0), PointF(40, 30));
  DGTextPath& shape = Place(line);
  ASSERT_EQ(shape.GetGeomCount(), 1);
  // A new section serves as the reference instead of fixed values, so the test still holds if the
  // defaults of a section change.
  DGPathSegList fresh(nullptr);
  EXPECT_EQ(shape.GetPathSegListAt(0)->IsGeometryClosed(), fresh.IsGeometryClosed());
  EXPECT_EQ(shape.GetPathSegListAt(0)->IsGeometryNoFill(), fresh.IsGeometryNoFill());
  EXPECT_EQ(shape.GetPathSegListAt(0)->GetCount(), 2) << "a move-to and a line-to";
}

TEST_F(DGTextPathTest, AnEmptyPathGivesAShapeWithoutGeometry) {
  GraphicsPath empty;
  DGTextPath& shape = Place(empty);
  EXPECT_EQ(shape.GetGeomCount(), 0);
  // The pin is set even when there is no figure to build a section from.
  EXPECT_FLOAT_EQ(shape.GetDGParentPin().X.ResultFloat(), 300);
}

TEST_F(DGTextPathTest, CopiesAndTheDocumentReaderMakeTextPaths) {
  DGTextPath& o = Make(L"o");
  // The clone is not appended to the layer, so the test owns it and the unique_ptr deletes it; the
  // same goes for the object created by the page below.
  std::unique_ptr<DGObject> copy(o.Clone(0));
  ASSERT_NE(dynamic_cast<DGTextPath*>(copy.get()), nullptr);
  EXPECT_EQ(copy->ObjToShape()->GetGeomCount(), 2);
  EXPECT_TRUE(copy->ObjToItem()->GetMiscSheet().IsMiscFlag(DGMiscSheet::kFillAlternate));
  std::unique_ptr<DGObject> read(page.Page().CreateObject("TextPath", false));
  EXPECT_NE(dynamic_cast<DGTextPath*>(read.get()), nullptr);
}

}  // namespace
