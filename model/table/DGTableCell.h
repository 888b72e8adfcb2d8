#pragma once
// One cell of a table: a text cell whose owner is a table, drawn with the
// border edges its bits choose instead of a whole frame. So far what
// drawing needs: margins, sizing and the table's own editors arrive with
// the table's editing.
#include "model/text/DGTextCell.h"

class DGTable;

class DGTableCell : public DGTextCell {
 public:
  // The state bits under the names the table uses.
  static constexpr unsigned kSelected = kStateSelected;
  static constexpr unsigned kEditing = kStateEditing;
  static constexpr unsigned kStale = kStateDirty;
  // Border edges.
  static constexpr unsigned kBorderTop = 0x1;
  static constexpr unsigned kBorderLeft = 0x2;
  static constexpr unsigned kBorderBottom = 0x4;
  static constexpr unsigned kBorderRight = 0x8;
  static constexpr unsigned kBorderDown = 0x10;  // top left to bottom right
  static constexpr unsigned kBorderUp = 0x20;    // top right to bottom left
  static constexpr unsigned kBorderFrame = 0xF;

  // A text cell's white fill and grey border, on all four edges; stale, so
  // that its first drawing records it.
  DGTableCell();
  explicit DGTableCell(const Gdiplus::RectF& rect);
  DGTableCell(const DGTableCell&) = delete;
  DGTableCell& operator=(const DGTableCell&) = delete;

  // The text cell's copy, with the borders; the copy belongs to no table.
  void Assign(const DGTableCell& other);

  // The owner, and the table when the owner is one.
  void SetParent(DGItem* owner) override;
  DGTable* GetTable() const { return m_table; }
  unsigned GetCellBorders() const { return m_borders; }
  void SetCellBorders(unsigned borders) { m_borders = borders; }

 protected:
  // Each edge or diagonal whose bit is set.
  void StrokeBorder(Gdiplus::Graphics& g, const Gdiplus::Pen& pen, const Gdiplus::PointF (&corners)[4],
                    bool upright) override;

 private:
  unsigned m_borders = kBorderFrame;
  DGTable* m_table = nullptr;
};
