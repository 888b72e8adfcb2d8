// The grid's blocks of a rectangle, a group, a connector and a shape with
// every optional section; display strings, hit tests and column resizing.
#include <gtest/gtest.h>

#include <memory>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/tests/ShapeSheetTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

using sheet_test::BlockList;
using sheet_test::RowText;
using Blocks = std::vector<std::wstring>;

class ShapeSheetGridTest : public sheet_test::GridPage {};

// BlockList gives each block's title and row count, so the whole layout is compared at once. The
// two names in the transform title are the NameU and the Name, both Rectangle here.
TEST_F(ShapeSheetGridTest, RectangleShowsItsSectionsInOrder) {
  EXPECT_EQ(BlockList(grid), (Blocks{L"Shape Transform\t(Rectangle)(Rectangle) 5", L"Connection Points 5",
                                     L"Geometry1 8", L"Protection 8", L"Misc 4", L"Event 2", L"Text Blocks 5"}));
  const SheetBlock& transform = *grid.GetBlockAt(0);
  EXPECT_EQ(RowText(*transform.GetAt(1), false), L"Width|40|GPinX|120|FlipX|FALSE");
  EXPECT_EQ(transform.GetLeft(), 5);
  EXPECT_EQ(transform.GetTop(), 5);
  // Three label and formula pairs: 3 * (100 + 160) = 780.
  EXPECT_EQ(transform.GetWidth(), 780);
  EXPECT_EQ(grid.GetBlockAt(1)->GetTop(), 5 + 5 * 20 + 5) << "each block starts 5 pixels below the last";
  // A 5 pixel margin on top, 5 more for each of the 7 blocks, and 37 rows of 20: 5 + 35 + 740 =
  // 780.
  EXPECT_EQ(grid.GetHeight(), 5 + 5 * 7 + 20 * (5 + 5 + 8 + 8 + 4 + 2 + 5));
  EXPECT_EQ(grid.GetWidth(), 1460);
}

// NameU and Name get different values so that a swap would show: the title has NameU first, then
// Name.
TEST_F(ShapeSheetGridTest, RowsShowTheirCellsAsTheGridNumbersThem) {
  Shape().SetNameU(L"Box");
  Shape().SetName(L"Crate");
  // 0x201 sets two bits, and just two of the locks compared below read TRUE, LockWidth and
  // LockEnd, which ties the bits to their cells.
  Shape().SetLockFlag(0x201);
  Build();
  const struct {
    SheetBlock::Block_Type block;
    int row;
    const wchar_t* text;
  } cases[] = {
      {SheetBlock::kTransform, 0, L"Shape Transform\t(Box)(Crate)"},
      {SheetBlock::kTransform, 4, L"NameU|Box|Name|Crate"},
      {SheetBlock::kGeometry, 1,
       L"Geometry1.NoFill|FALSE|Geometry1.NoLine|FALSE|Geometry1.Closed|TRUE|"
       L"Geometry1.NoShow|FALSE"},
      {SheetBlock::kGeometry, 2, L"Name|X|Y|A|B|C|D|E|F"},
      {SheetBlock::kProtection, 1, L"LockWidth|TRUE|LockBegin|FALSE|LockTextEdit|FALSE"},
      {SheetBlock::kProtection, 2, L"LockHeight|FALSE|LockEnd|TRUE|LockVtxEdit|FALSE"},
      {SheetBlock::kProtection, 7, L"LockShadow|FALSE|LockFromConnector|FALSE"},
      {SheetBlock::kMisc, 2, L"HideText|FALSE|HideShape|FALSE|ShapeType|0"},
      {SheetBlock::kEvent, 1, L"EventDrop|0|EventClick|0"},
  };
  for (const auto& c : cases) {
    const SheetBlock* block = BlockOf(c.block);
    ASSERT_TRUE(block && block->GetAt(c.row)) << c.row;
    EXPECT_EQ(RowText(*block->GetAt(c.row)), c.text);
  }
  // Row 0 is the title, row 1 the flags and row 2 the column heads, so the path starts at row 3.
  EXPECT_EQ(BlockOf(SheetBlock::kGeometry)->GetAt(3)->GetAt(0)->GetText(), L"MoveTo");
}

// The group's list has no connection points, geometry or text blocks but gains Group Properties;
// the connector's list opens with Connectors.
TEST_F(ShapeSheetGridTest, GroupAndConnectorGetTheirOwnBlocks) {
  DGItem* group = page->CreateObject("Group", true)->ObjToItem();
  page->GetActiveLayer()->AppendChild(group, true);
  grid.ClearSheetBlock();
  grid.InitSheet(group);
  EXPECT_EQ(BlockList(grid),
            (Blocks{L"Shape Transform 5", L"Protection 8", L"Misc 4", L"Group Properties 2", L"Event 2"}));
  EXPECT_EQ(RowText(*BlockOf(SheetBlock::kGroupProperties)->GetAt(1)), L"SelectMode|1|GroupShadow|FALSE");

  DGItem* connector = page->CreateObject("ConnectLine", true)->ObjToItem();
  page->GetActiveLayer()->AppendChild(connector, true);
  connector->SetMaster();
  grid.ClearSheetBlock();
  grid.InitSheet(connector);
  ASSERT_GE(grid.GetBlockNum(), 2);
  EXPECT_EQ(BlockList(grid).front(), L"Connectors 3");
  EXPECT_EQ(RowText(*grid.GetBlockAt(0)->GetAt(1)).substr(0, 7), L"BeginX|");
  EXPECT_EQ(grid.GetBlockAt(0)->GetWidth(), 520);
}

// One entry is added to each optional section, so a new block such as Variants has 2 rows, its
// title and the entry, while Connection Points grows from 5 rows to 6. The order of the blocks is
// the grid's own and not that of the calls: Hyperlinks comes before Controls although its link is
// added last.
TEST_F(ShapeSheetGridTest, EveryOptionalSectionGetsItsBlock) {
  DGItem& box = Shape();
  box.AddCPoint(Gdiplus::PointF(0, 0), true, false);
  box.GetUserSheet().AutoAddVariant();
  box.GetPropertySheet().AutoAddProperty();
  box.GetActionSheet().AutoAddAction();
  box.GetControlSheet().AutoAddControl();
  box.GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
  // A copy of the first path gives the shape a second one, which shows as Geometry2.
  box.ObjToShape()->AddPathSegList(box.ObjToShape()->GetPathSegListAt(0)->Clone());
  DGHyperLink& link = *box.GetHyperLinkSheet().AutoAddHyperLink();
  link.Description = L"Home";
  link.Address = L"https://example.org/";
  link.Invisible = true;
  Build();
  EXPECT_EQ(BlockList(grid),
            (Blocks{L"Shape Transform\t(Rectangle)(Rectangle) 5", L"Connection Points 6", L"Variants 2",
                    L"Custom Properties 2", L"Actions 2", L"Hyperlinks 2", L"Controls 2", L"Numbers 2", L"Geometry1 8",
                    L"Geometry2 8", L"Protection 8", L"Misc 4", L"Event 2", L"Text Blocks 5"}));
  // The two empty fields are columns 3 and 4, and the TRUE in column 6 comes from Invisible.
  EXPECT_EQ(RowText(*BlockOf(SheetBlock::kHyperlinks)->GetAt(1)),
            L"Hyperlink.H1|Home|https://example.org/|||FALSE|TRUE");
  EXPECT_EQ(BlockOf(SheetBlock::kGeometry, 1)->GetAt(1)->GetAt(0)->GetText(), L"Geometry2.NoFill");
  EXPECT_EQ(RowText(*BlockOf(SheetBlock::kNumbers)->GetAt(1)).substr(0, 8), L"Numbers1");
  const struct {
    SheetBlock::Block_Type block;
    const wchar_t* name;
  } names[] = {
      {SheetBlock::kConnectionPoints, L"CPoints."}, {SheetBlock::kVariants, L"Var."},
      {SheetBlock::kCustomProperties, L"Prop."},    {SheetBlock::kActions, L"Actions."},
      {SheetBlock::kControls, L"Controls."},        {SheetBlock::kHyperlinks, L"Hyperlink."},
  };
  // Display adds the section's prefix even when formulas are shown; editing starts with the bare
  // name.
  for (const auto& c : names) {
    const SheetItem& name = *BlockOf(c.block)->GetAt(1)->GetAt(0);
    EXPECT_EQ(name.GetType(), SheetItemType::kRowName);
    EXPECT_EQ(name.GetDisplayString(true), c.name + std::wstring(name.GetText()));
    EXPECT_EQ(name.GetEditString(true), name.GetText());
  }
}

// Column 0 spans x 5 to 105. Outside exact mode its boundary is grabbed from 98 to 112, so 96 is
// the cell itself and 113 already column 1. In exact mode 105 still belongs to column 0 and 106 to
// column 1. The last boundary, at 785, is grabbed from 778 to 785.
TEST_F(ShapeSheetGridTest, PointsHitCellsAndResizeZones) {
  const SheetBlock& transform = *grid.GetBlockAt(0);
  const int y = transform.GetTop() + 30;  // row 1: 100, 160, 100, 160, 100, 160 wide
  const struct {
    int x;
    bool exact;
    int column;
    bool sizable;
  } cases[] = {
      {5, false, 0, false},   {96, false, 0, false}, {98, false, 0, true},  {112, false, 0, true},
      {113, false, 1, false}, {105, true, 0, false}, {106, true, 1, false}, {776, false, 5, false},
      {784, false, 5, true},  {785, true, 5, false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(grid.GetSheetItemAt(c.x, y, c.exact)) << c.x;
    const SelectedItem& hit = *grid.GetActiveSheetItem();
    EXPECT_EQ(hit.row, 1) << c.x;
    EXPECT_EQ(hit.column, c.column) << c.x << (c.exact ? " exact" : "");
    EXPECT_EQ(hit.sizable, c.sizable) << c.x;
    // The odd columns hold the formula cells, and even these are not editable when the point is in
    // a resize zone, as at 784.
    EXPECT_EQ(hit.IsEditable(), !c.sizable && c.column % 2 == 1) << c.x;
  }
  EXPECT_FALSE(grid.GetSheetItemAt(800, y, false)) << "beyond the block";
  SelectedItem probe;
  // (105 - 5) / 20 gives row 5 of a block whose last row is 4, and GetItemAt steps back by one.
  EXPECT_TRUE(grid.GetSheetItemAt(50, transform.GetTop() + transform.GetHeight(), probe));
  EXPECT_EQ(probe.row, 4) << "the bottom border belongs to the last row";
}

// x 100 lies in the resize zone of the boundary at 105, so the drag moves the edge shared by rows
// 1 and 4. The title has no edge there and is widened at its end instead, from 780 to 810.
TEST_F(ShapeSheetGridTest, ResizedColumnsKeepTitlesSpanningTheBlock) {
  SheetBlock& transform = *grid.GetBlockAt(0);
  ASSERT_TRUE(grid.GetSheetItemAt(100, transform.GetTop() + 30, false));
  grid.ResizeItemColumn(30);
  EXPECT_EQ(transform.GetAt(1)->GetAt(0)->GetWidth(), 130);
  EXPECT_EQ(transform.GetAt(4)->GetAt(0)->GetWidth(), 130);
  EXPECT_EQ(transform.GetAt(0)->GetAt(0)->GetWidth(), 810) << "the title widens with the block";
  EXPECT_EQ(transform.GetWidth(), 810);
  // The current item is still the first column, and 130 - 500 stops at 0.
  grid.ResizeItemColumn(-500);
  EXPECT_EQ(transform.GetAt(1)->GetAt(0)->GetWidth(), 0);
}

// Neither block appears in the full lists compared in the tests above; here each is asked for by
// its own call.
TEST_F(ShapeSheetGridTest, BlocksTheSheetLeavesOutAreBuiltOnRequest) {
  grid.ClearSheetBlock();
  grid.InitShapeLayoutBlock(Shape());
  EXPECT_TRUE(grid.IsSheetEmpty()) << "a box has no line jumps";
  grid.InitAlignment(Shape());
  ASSERT_EQ(grid.GetBlockNum(), 1);
  EXPECT_EQ(RowText(*grid.GetBlockAt(0)->GetAt(2)).substr(0, 9), L"AlignTop|");

  auto* connector = static_cast<DGConnectLine*>(page->CreateObject("ConnectLine", true));
  page->GetActiveLayer()->AppendChild(connector, true);
  connector->SetMaster();
  connector->SetJumpStyle(3);
  grid.ClearSheetBlock();
  grid.InitSheet(connector);
  grid.InitShapeLayoutBlock(*connector);
  const SheetBlock& layout = *grid.GetBlockAt(grid.GetBlockNum() - 1);
  ASSERT_EQ(layout.GetBlockType(), SheetBlock::kShapeLayout);
  EXPECT_EQ(RowText(*layout.GetAt(1)), L"ConLineJumpDirX|" + std::to_wstring(connector->GetConLineJumpDirX()) +
                                           L"|ConLineJumpDirY|" + std::to_wstring(connector->GetConLineJumpDirY()) +
                                           L"|ConLineJumpStyle|3");
  EXPECT_EQ(layout.GetWidth(), 960);
  // The row has six columns of 160, 960 in all, so this is the middle of column 5, the value of
  // ConLineJumpStyle.
  ASSERT_TRUE(grid.GetSheetItemAt(layout.GetLeft() + 160 * 5 + 80, layout.GetTop() + 30, false));
  const int depth = Manager().GetUndoDepth();
  // 10 is just past the range and files no step, while 9 is taken and files exactly one, so
  // Undo(1) takes back that edit alone.
  EXPECT_EQ(grid.CheckFormulaValid(L"10"), ShapeSheetManager::kOutOfRange);
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
  EXPECT_EQ(connector->GetJumpStyle(), 3);
  EXPECT_EQ(grid.CheckFormulaValid(L"9"), ShapeSheetManager::kApplied);
  EXPECT_EQ(grid.GetActiveSheetItem()->cell->GetText(), L"9");
  EXPECT_EQ(Manager().GetUndoDepth(), depth + 1);
  Manager().Undo(1);
  const DGObject* restored = page->GetObjectByID(connector->GetID());
  ASSERT_TRUE(restored && restored->ObjToConnectLine());
  EXPECT_EQ(restored->ObjToConnectLine()->GetJumpStyle(), 3);
}

// The grid drawn into a picture of its own extent.
std::unique_ptr<Gdiplus::Bitmap> Drawn(const ShapeSheetManager& grid) {
  auto picture = std::make_unique<Gdiplus::Bitmap>(grid.GetWidth() + 10, grid.GetHeight() + 10);
  Gdiplus::Graphics graphics(picture.get());
  graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
  grid.DrawSheet(graphics);
  return picture;
}

Gdiplus::ARGB PixelAt(const Gdiplus::Bitmap& picture, int x, int y) {
  Gdiplus::Color color;
  picture.GetPixel(x, y, &color);
  return color.GetValue();
}

// Each fill is read at the end away from the text: titles and formula cells are set to the left
// and labels to the right, so the sampled pixel has no letter on it.
TEST_F(ShapeSheetGridTest, CellsAreFilledByTheirKind) {
  const SheetBlock& transform = *grid.GetBlockAt(0);
  const int left = transform.GetLeft();
  const int row1 = transform.GetTop() + 20 + 10;
  const std::unique_ptr<Gdiplus::Bitmap> picture = Drawn(grid);
  const struct {
    int x;
    int y;
    Gdiplus::ARGB fill;
  } cases[] = {
      {left + transform.GetWidth() - 5, transform.GetTop() + 10, 0xFF01669D},  // the title, right of its text
      {left + 5, row1, 0xFFFAFCDA},                                            // a label, left of its text
      {left + 100 + 150, row1, 0xFFFFFFFF},                                    // a formula cell, right of its text
  };
  for (const auto& c : cases) EXPECT_EQ(PixelAt(*picture, c.x, c.y), c.fill) << c.x << "," << c.y;
}

// A window scrolled down to the last block shows it in full, the blocks
// above its clip left out.
TEST_F(ShapeSheetGridTest, AScrolledClipShowsTheBlocksItReaches) {
  const SheetBlock& last = *grid.GetBlockAt(grid.GetBlockNum() - 1);
  // 60 pixels hold three rows of 20, enough for the title at y 10 and the first row at y 30.
  Gdiplus::Bitmap window(grid.GetWidth() + 10, 60);
  Gdiplus::Graphics graphics(&window);
  graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
  // The shift puts the top of the last block at y 0 of the window, so the visible clip bounds that
  // Draw compares with begin at that block's top in grid pixels.
  graphics.TranslateTransform(0, static_cast<Gdiplus::REAL>(-last.GetTop()));
  grid.DrawSheet(graphics);
  EXPECT_EQ(PixelAt(window, last.GetLeft() + last.GetWidth() - 5, 10), 0xFF01669Du) << "the last block's title";
  EXPECT_EQ(PixelAt(window, last.GetLeft() + 5, 30), 0xFFFAFCDAu) << "its first row's label";
}

// The three presses hit the formula cell, the resize zone of the boundary and a point left of the
// block; only the first makes an editable current cell.
TEST_F(ShapeSheetGridTest, OnlyACurrentCellThatTakesTextIsFramed) {
  const SheetBlock& transform = *grid.GetBlockAt(0);
  const int boundary = transform.GetLeft() + 100;  // between the label Width and its formula cell
  const int y = transform.GetTop() + 20 + 10;
  const struct {
    int pressX;
    bool framed;
  } cases[] = {{boundary + 60, true}, {boundary - 3, false}, {-1, false}};
  for (const auto& c : cases) {
    grid.GetSheetItemAt(c.pressX, y, false);
    // The frame's left side lies on this boundary. Its colour, 0x14 at an alpha of 0xB4, over the
    // grid line's red of 0xAC comes to about 0x41, below 0x60; the bare line stays at 0xAC.
    const Gdiplus::Color frame(PixelAt(*Drawn(grid), boundary, y));
    EXPECT_EQ(frame.GetR() < 0x60, c.framed) << "press at " << c.pressX;
  }
}

// The rows that stand for a place of the item mark it on the drawing view;
// others clear the mark.
TEST_F(ShapeSheetGridTest, ThePickedRowIsMarkedOnTheDrawingView) {
  view.tools.NotifyPageChanged(page);
  // Draws just the mark on white and looks for pure red, testing every second pixel both ways.
  const auto marked = [&] {
    Gdiplus::Bitmap picture(800, 600);
    Gdiplus::Graphics graphics(&picture);
    graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
    view.tools.DrawSSFocus(graphics);
    int red = 0;
    for (int y = 0; y < 600; y += 2)
      for (int x = 0; x < 800; x += 2) red += PixelAt(picture, x, y) == 0xFFFF0000u;
    return red > 0;
  };
  const struct {
    SheetBlock::Block_Type block;
    int row;
    bool marked;
  } cases[] = {
      {SheetBlock::kGeometry, 4, true},         {SheetBlock::kProtection, 1, false}, {SheetBlock::kTextBlock, 2, true},
      {SheetBlock::kConnectionPoints, 1, true}, {SheetBlock::kGeometry, 1, false},
  };
  // The cases share one view, so a false after a true also shows that the earlier mark is gone.
  for (const auto& c : cases) {
    ASSERT_TRUE(Pick(c.block, c.row, 1)) << c.block << " " << c.row;
    EXPECT_EQ(marked(), c.marked) << c.block << " " << c.row;
  }
}

}  // namespace
