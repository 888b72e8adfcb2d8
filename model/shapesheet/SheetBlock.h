#pragma once
// One block of the shape-sheet grid: the rows of one section of the item,
// row 0 being the title row, placed at a position of the grid in pixels.
#include <deque>
#include <string>

#include "model/shapesheet/SheetRow.h"

struct SelectedItem;
namespace Gdiplus {
class Graphics;
}

class SheetBlock {
 public:
  // The section kinds, as bits so that a mask can name several.
  enum Block_Type : unsigned {
    kTransform = 0x1,
    kGeometry = 0x2,
    kControls = 0x4,
    kConnectionPoints = 0x8,
    kProtection = 0x10,
    kMisc = 0x20,
    kShapeLayout = 0x40,
    kTextBlock = 0x80,
    kUntitled = 0x100,
    kCustomProperties = 0x200,
    kActions = 0x400,
    kNumbers = 0x800,
    kConnectors = 0x1000,
    kHyperlinks = 0x2000,
    kEvent = 0x4000,
    kVariants = 0x8000,
    kGroupProperties = 0x10000,
    kAlignment = 0x20000,
  };
  static constexpr int kRowHeight = 20;

  SheetBlock(Block_Type type, int width) : m_type(type), m_width(width) {}
  SheetBlock(const SheetBlock&) = delete;
  SheetBlock& operator=(const SheetBlock&) = delete;

  Block_Type GetBlockType() const { return m_type; }
  int GetIndex() const { return m_index; }
  void SetIndex(int index) { m_index = index; }
  int GetLeft() const { return m_left; }
  int GetTop() const { return m_top; }
  void SetTop(int top) { m_top = top; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return kRowHeight * GetRowNum(); }
  int GetRowNum() const { return static_cast<int>(m_rows.size()); }
  SheetRow* GetAt(int row);
  const SheetRow* GetAt(int row) const;
  // The width a full-width title cell takes: the width given at construction.
  int TitleWidth() const { return m_titleWidth; }

  // Appends an empty row; returns it.
  SheetRow& AddRow();
  // The block takes the width of its widest row.
  void SuitableWidth();
  void Clear() { m_rows.clear(); }

  // The title of a block of the type; null for a type without one.
  static const wchar_t* TitleOf(Block_Type type);
  // The title of the type; the string stays as it is for a type without one.
  void GetTitleName(std::wstring& title) const;
  // Edges included.
  bool IsPtInBlock(int x, int y) const;
  // The cell under the point. Outside exact mode every column boundary owns
  // a resize zone from 8 pixels left to 8 pixels right of it (to 1 pixel
  // right of the last column), which beats the neighbouring cells.
  bool GetItemAt(int x, int y, SelectedItem& hit, bool exact);
  // Widens (or narrows, never below 0) the column whose right edge is that
  // of the given cell, in every row; rows spanning the block keep spanning it.
  void ResizeColumn(int delta, int row, int column);
  // Fills and letters every cell by its type, with the lines between the
  // cells and the block's outline.
  void Draw(Gdiplus::Graphics& graphics, bool showFormulas) const;

 private:
  Block_Type m_type;
  int m_index = 0;
  int m_left = 5;
  int m_top = 5;
  int m_width;
  int m_titleWidth = m_width;
  // A deque keeps every row where it is while rows are appended, as the
  // cells' pointers to their row need, without a block of memory per row.
  std::deque<SheetRow> m_rows;
};
