// Every cursor style a tool asks for shows a cursor of its meaning, never
// the arrow left for styles no tool uses.
#include <gtest/gtest.h>

#include <gdk/gdk.h>
#include <wx/cursor.h>

#include <optional>

#include "app/view/CEditorView.h"

namespace {

// Compares the cursors the editor view hands out for its style numbers with the stock cursors
// expected for them. Both sides are reduced to their GDK cursor type, since two wxCursor objects
// cannot be compared by meaning. A style drawn with a picture has no stock type, so for it the
// test shows only that some picture is used, not which one.
GdkCursorType TypeOf(const wxCursor& cursor) { return gdk_cursor_get_cursor_type(cursor.GetCursor()); }

// Goes through a real wxCursor, so the expected type comes from the same toolkit mapping as the
// one shown.
GdkCursorType StockType(wxStockCursor stock) { return TypeOf(wxCursor(stock)); }

TEST(CursorTableTest, EveryStyleOfTheToolsShowsACursorOfItsMeaning) {
  // The table is filled first, as GetCursorHandle is asked for its entries below.
  CEditorView::FillCursorTable();
  struct Case {
    DGCursor_Style style;
    const char* meaning;
    std::optional<wxStockCursor> stock;  // none: a picture of our own
  };
  const Case cases[] = {
      {kCursorHand, "page panning", wxCURSOR_HAND},
      {3, "page dragged", std::nullopt},
      {4, "a shape that runs a formula", wxCURSOR_HAND},
      {6, "a point", wxCURSOR_CROSS},
      {kCursorSizeNWSE, "corner", wxCURSOR_SIZENWSE},
      {kCursorSizeNS, "edge", wxCURSOR_SIZENS},
      {kCursorMove, "move", wxCURSOR_SIZING},
      {12, "copy", std::nullopt},
      {kCursorRotate, "rotate handle", std::nullopt},
      {14, "rotating", std::nullopt},
      {15, "rotation centre", wxCURSOR_BULLSEYE},
      {17, "format painter", wxCURSOR_PAINT_BRUSH},
      {26, "connector", std::nullopt},
      {27, "text tool", wxCURSOR_IBEAM},
      {28, "crop", std::nullopt},
      {34, "outline point", wxCURSOR_SIZING},
      {38, "add a point", wxCURSOR_CROSS},
      {42, "drawn figure", wxCURSOR_CROSS},
      {43, "pen", wxCURSOR_PENCIL},
      {45, "column border", wxCURSOR_SIZEWE},
      {46, "row border", wxCURSOR_SIZENS},
      {47, "row from the right", std::nullopt},
      {48, "row from the left", std::nullopt},
      {49, "column from above", std::nullopt},
      {50, "column from below", std::nullopt},
      {51, "cell", wxCURSOR_RIGHT_ARROW},
      {52, "library shape to place", std::nullopt},
  };
  for (const Case& c : cases) {
    // The check does not stop at a mismatch, so one run reports every wrong style with its number
    // and meaning.
    const GdkCursorType shown = TypeOf(CEditorView::GetCursorHandle(c.style));
    EXPECT_EQ(shown, c.stock ? StockType(*c.stock) : GDK_CURSOR_IS_PIXMAP) << c.style << " " << c.meaning;
  }
  EXPECT_EQ(TypeOf(CEditorView::GetCursorHandle(kCursorArrow)), StockType(wxCURSOR_ARROW));
}

}  // namespace
