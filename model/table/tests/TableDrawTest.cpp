// Drawing tables on a shown page, in page units (no zoom): the order of
// fills and borders, the transform cells receive upright and turned, the
// items-only pass, border edges, and the overlay of a selected table with
// and without a live preview.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/render/DrawFlags.h"
#include "model/render/tests/PageDrawingSupport.h"
#include "model/table/DGTable.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::RectF;
using page_drawing_test::ShownPage;

namespace {

constexpr unsigned kPageUnits = DrawFlags::kNoZoom;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kNothing = 0;

// A cell that records how the table asks it to draw.
class RecordingCell : public DGTableCell {
 public:
  // The call list is the fixture's and is shared by reference, so the entries of several cells
  // show their order across the whole table.
  RecordingCell(RectF rect, std::vector<std::string>& calls) : DGTableCell(rect), m_calls(calls) {}

  void Draw(Gdiplus::Graphics& g, unsigned flags, bool all, const Gdiplus::Matrix* m) override {
    Record("fill", g, all, m);
    DGTableCell::Draw(g, flags, all, m);
  }
  void DrawBorders(Gdiplus::Graphics& g, unsigned flags, bool all, const Gdiplus::Matrix* m) override {
    Record("border", g, all, m);
    DGTableCell::DrawBorders(g, flags, all, m);
  }

  bool lastAll = false;
  bool lastHadMatrix = false;
  bool graphicsTransformed = false;

 private:
  // Runs before the real drawing, so the world transform it reads is the one the table set for the
  // cell. The flags keep only the latest call's values; the list keeps them all.
  void Record(const char* what, Gdiplus::Graphics& g, bool all, const Gdiplus::Matrix* m) {
    m_calls.push_back(what);
    lastAll = all;
    lastHadMatrix = m != nullptr;
    Gdiplus::Matrix world;
    g.GetTransform(&world);
    graphicsTransformed = !world.IsIdentity();
  }

  std::vector<std::string>& m_calls;
};

class TableDrawTest : public ::testing::Test {
 protected:
  TableDrawTest() {
    table = new DGTable;
    shown.layer->AppendChild(table, true);
    table->SetMaster();
    Place(0);
  }

  // The table 100 x 40 with its top left at (20, 30), turned by the angle.
  void Place(float angle) {
    // The local pin (50, 20) is the table's centre and is put at (70, 50), which leaves the
    // upright top left at (20, 30). Turning goes about the pin, so the centre stays at (70, 50)
    // for every angle.
    table->GetDGWidth().SetResultFloat(100);
    table->GetDGHeight().SetResultFloat(40);
    table->GetDGLocalPin().SetResultPointF({50, 20});
    table->GetDGParentPin().SetResultPointF({70, 50});
    table->GetDGAngle().SetResultFloat(angle);
    // The transform must be brought up to date before the outline, which depends on where the
    // table lies.
    table->UpdateTransform();
    table->UpdateOutline(false);
  }

  // Two cells side by side, each 50 x 40 with a black border; the first
  // red, the second the default white.
  void TwoCells() {
    for (float x : {0.0f, 50.0f}) {
      auto cell = std::make_unique<RecordingCell>(RectF(x, 0, 50, 40), calls);
      // The raw pointer is taken before the move, after which the unique_ptr is empty. The table
      // owns the cells; this list only lets the tests reach them.
      cells.push_back(cell.get());
      table->AddCell(std::move(cell));
    }
    cells[0]->GetCellFormat().m_fill.SetSolidColor(DGColor(Color(kRed)));
    for (RecordingCell* cell : cells) cell->GetCellFormat().m_line.m_paint.SetSolidColor(DGColor(Color(kBlack)));
  }

  void Draw(unsigned flags = kPageUnits) {
    // Each drawing starts with an empty call list and a fresh, fully transparent bitmap, so a
    // pixel left untouched reads as kNothing and earlier calls don't count.
    calls.clear();
    canvas = std::make_unique<Gdiplus::Bitmap>(200, 120, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(canvas.get());
    table->Draw(g, flags);
  }
  // Draws only the overlay on a new bitmap, without the table beneath it, so any colour found
  // comes from the overlay.
  void DrawSelected() {
    canvas = std::make_unique<Gdiplus::Bitmap>(200, 120, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(canvas.get());
    table->DrawSelected(g, kPageUnits);
  }
  // Bitmap pixels match page units here, so the table's first cell covers x 20 to 70 and y 30 to
  // 70, and the second x 70 to 120.
  ARGB At(int x, int y) const {
    Color color;
    canvas->GetPixel(x, y, &color);
    return color.GetValue();
  }

  ShownPage shown{200, 120, 300, 200};
  DGTable* table = nullptr;
  std::vector<RecordingCell*> cells;
  std::vector<std::string> calls;
  std::unique_ptr<Gdiplus::Bitmap> canvas;
};

TEST_F(TableDrawTest, EveryFillComesBeforeAnyBorder) {
  TwoCells();
  Draw();
  EXPECT_EQ(calls, (std::vector<std::string>{"fill", "fill", "border", "border"}));
  EXPECT_EQ(At(40, 50), kRed) << "inside the first cell";
  // The shared edge at x 70 is where the order shows: a fill of the second cell drawn after the
  // first cell's border would cover part of the line.
  EXPECT_EQ(At(70, 50), kBlack) << "the shared edge, drawn after the white neighbour's fill";
  EXPECT_EQ(At(20, 50), kBlack) << "the first cell's left edge";
  EXPECT_EQ(At(100, 50), 0xFFFFFFFFu) << "the second cell's default white";
}

TEST_F(TableDrawTest, UprightCellsGetTheTransformInTheGraphicsTurnedOnesTheMatrix) {
  TwoCells();
  Draw();
  // The transform reaches a cell in one of two ways, never both in these cases: upright in the
  // graphics with a null matrix, turned as a matrix with the graphics left at identity.
  EXPECT_FALSE(cells[0]->lastHadMatrix);
  EXPECT_TRUE(cells[0]->graphicsTransformed);
  Place(30);
  Draw();
  EXPECT_TRUE(cells[0]->lastHadMatrix);
  EXPECT_FALSE(cells[0]->graphicsTransformed);
  // At 30 degrees the exact colour isn't checked, only that the pixel is neither the white fill
  // nor untouched.
  EXPECT_NE(At(70, 50), 0xFFFFFFFFu) << "the shared edge still runs through the centre, over the fills";
  EXPECT_NE(At(70, 50), kNothing);
}

TEST_F(TableDrawTest, PreviewConcernsAllCellsOnlyWithoutSelection) {
  TwoCells();
  Draw();
  EXPECT_TRUE(cells[0]->lastAll);
  cells[1]->SetState(DGTableCell::kSelected);
  Draw();
  // The first cell isn't selected itself; selecting its neighbour is enough to turn the flag off
  // for it.
  EXPECT_FALSE(cells[0]->lastAll);
  EXPECT_EQ(table->GetSelectedCellNum(), 1);
  cells[0]->SetState(DGTableCell::kEditing);
  EXPECT_EQ(table->GetSelectedCellNum(), 2) << "the edited cell counts as selected";
}

TEST_F(TableDrawTest, ItemsOnlyPassDrawsNoBordersAndHiddenTablesNothing) {
  TwoCells();
  Draw(kPageUnits | DrawFlags::kItemsOnly);
  EXPECT_EQ(calls, (std::vector<std::string>{"fill", "fill"}));
  // The point lies on the first cell's left edge, which is black in a full drawing.
  EXPECT_EQ(At(20, 50), kNothing) << "the texts-only pass leaves fills and borders out";
  table->GetMiscSheet().HideShape.SetResultBool(true);
  Draw();
  // Draw clears the list first, so an empty list means the hidden table asked no cell to draw.
  EXPECT_TRUE(calls.empty());
}

TEST_F(TableDrawTest, BorderBitsChooseTheEdges) {
  TwoCells();
  const struct {
    unsigned borders;
    ARGB left, middle, diagonal;
  } cases[] = {
      {DGTableCell::kBorderFrame, kBlack, kRed, kRed},
      {DGTableCell::kBorderDown | DGTableCell::kBorderUp, kRed, kRed, kBlack},
      {0, kRed, kRed, kRed},
  };
  // Without borders on the neighbour, the lines drawn come from the first cell alone.
  cells[1]->SetCellBorders(0);
  for (const auto& c : cases) {
    cells[0]->SetCellBorders(c.borders);
    Draw();
    EXPECT_EQ(At(20, 45), c.left) << c.borders;
    EXPECT_EQ(At(30, 45), c.middle) << c.borders;
    EXPECT_EQ(At(45, 50), c.diagonal) << c.borders << ": the centre, where the diagonals cross";
  }
}

TEST_F(TableDrawTest, SelectionOverlayHighlightsSelectedCellsAndShowsTheGrid) {
  TwoCells();
  DrawSelected();
  EXPECT_EQ(At(40, 50), kNothing) << "no cell selected, nothing highlighted";
  // The point (40, 30) lies on the top edge of the first cell, so it catches a grid line and not
  // the highlight.
  EXPECT_NE(At(40, 30), kNothing) << "the dashed grid shows anyway";
  cells[0]->SetState(DGTableCell::kSelected);
  DrawSelected();
  // The shift leaves only the alpha byte, so the test fixes how opaque the highlight is and not
  // its colour.
  EXPECT_EQ(At(40, 50) >> 24, 0x78u) << "the translucent highlight";
  EXPECT_EQ(At(100, 50), kNothing);
}

TEST_F(TableDrawTest, LivePreviewHidesTheHighlightAndWithoutSelectionTheGrid) {
  TwoCells();
  // The preview stays set for both drawings below, so only the selection differs between them.
  shown.view.SetPreFormat(DGView::kPreviewPageColor);
  DrawSelected();
  EXPECT_EQ(At(40, 30), kNothing) << "no selected cell during a preview: nothing";
  cells[0]->SetState(DGTableCell::kSelected);
  DrawSelected();
  EXPECT_EQ(At(40, 50), kNothing) << "no highlight during a preview";
  EXPECT_NE(At(40, 30), kNothing) << "the grid still shows";
}

TEST_F(TableDrawTest, CopiesHaveTheirOwnCells) {
  TwoCells();
  cells[0]->SetState(DGTableCell::kSelected);
  // The clone belongs to this unique_ptr and not to the page, so it goes when the test ends.
  std::unique_ptr<DGObject> copy(table->Clone(0));
  const DGTable* other = copy->ObjToTable();
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(other->GetCellList().size(), 2u);
  EXPECT_TRUE(other->GetCellList()[1]->GetRect().Equals(RectF(50, 0, 50, 40)));
  EXPECT_EQ(other->GetCellList()[0]->GetState(), DGTableCell::kStale) << "copies are not selected";
  // The copied cell must point to the clone; a link to the source table would make it work on the
  // wrong one.
  EXPECT_EQ(other->GetCellList()[0]->GetTable(), other);
}

}  // namespace
