#pragma once
// One cell of a table: a rectangle in the table's local units with its own
// fill, border line and border edges, and the state bits the table keeps
// on it (selected, being edited). So far what drawing needs: the cell's
// text, margins and editing arrive with the table's editing.
#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
class Matrix;
}  // namespace Gdiplus
class DGTable;

class DGTableCell {
 public:
  // State bits.
  static constexpr unsigned kSelected = 0x8;
  static constexpr unsigned kEditing = 0x10;
  static constexpr unsigned kStale = 0x40;
  // Border edges.
  static constexpr unsigned kBorderTop = 0x1;
  static constexpr unsigned kBorderLeft = 0x2;
  static constexpr unsigned kBorderBottom = 0x4;
  static constexpr unsigned kBorderRight = 0x8;
  static constexpr unsigned kBorderDown = 0x10;  // top left to bottom right
  static constexpr unsigned kBorderUp = 0x20;    // top right to bottom left
  static constexpr unsigned kBorderFrame = 0xF;

  // White fill, grey border on all four edges, stale.
  DGTableCell();
  explicit DGTableCell(const Gdiplus::RectF& rect);
  virtual ~DGTableCell() = default;
  DGTableCell(const DGTableCell&) = delete;
  DGTableCell& operator=(const DGTableCell&) = delete;

  // Copies borders, rectangle and formats; the copy is only stale, and
  // belongs to no table.
  void Assign(const DGTableCell& other);

  DGTable* GetTable() const { return m_table; }
  void SetTable(DGTable* table) { m_table = table; }
  Gdiplus::RectF GetRect() const { return {m_x, m_y, m_width, m_height}; }
  void SetRect(const Gdiplus::RectF& rect);
  unsigned GetState() const { return m_state; }
  void SetState(unsigned state) { m_state = state; }
  bool IsSelected() const { return (m_state & kSelected) != 0; }
  bool IsEditing() const { return (m_state & kEditing) != 0; }
  unsigned GetCellBorders() const { return m_borders; }
  void SetCellBorders(unsigned borders) { m_borders = borders; }
  ShapeFormat& GetCellFormat() { return m_format; }

  // --- drawing (DGTableCellDraw.cpp) ---
  // The fill. `all`: the table's pending preview applies to every cell
  // (no cell is selected), else to selected and edited cells only. `m`:
  // the table's transform when the table is turned (the geometry is then
  // transformed here), null when the graphics already holds it (the
  // rectangle is then snapped to whole pixels). Nothing without a table
  // on a page, or with the items-only flag.
  virtual void Draw(Gdiplus::Graphics& g, unsigned flags, bool all, const Gdiplus::Matrix* m);
  // The border edges, as Draw places them.
  virtual void DrawBorders(Gdiplus::Graphics& g, unsigned flags, bool all, const Gdiplus::Matrix* m);

 private:
  // A copy of the cell format with the table's pending preview applied
  // when it concerns this cell.
  ShapeFormat PreviewedFormat(bool all);

  unsigned m_state = kStale;
  float m_x = 0;
  float m_y = 0;
  float m_width = 0;
  float m_height = 0;
  ShapeFormat m_format;
  unsigned m_borders = kBorderFrame;
  DGTable* m_table = nullptr;
};
