#pragma once
// A table that uses every part of the table's record: three rows of 60 by
// 40 whose top row's first two cells are merged, diagonals in the middle,
// a sum statistics row at the bottom, margins of its own in one cell, a
// coloured fill and text with characters outside ASCII.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGPage.h"
#include "model/table/DGTable.h"

namespace table_test {

constexpr unsigned kSumRow = 0x20;

inline DGTable& AddSampleTable(DGObject& parent, float x = 200, float y = 300) {
  auto* table = static_cast<DGTable*>(parent.GetPage()->CreateObject("Table", true));
  parent.AppendChild(table, true);
  table->SetMaster();
  table->GetDGWidth().SetResultFloat(180);
  table->GetDGHeight().SetResultFloat(120);
  table->GetDGLocalPin().SetResultPointF({90, 60});
  table->GetDGParentPin().SetResultPointF({x, y});
  table->SetTableTraits(kSumRow);
  const Gdiplus::RectF boxes[] = {{0, 0, 120, 40},   {120, 0, 60, 40}, {0, 40, 60, 40},  {60, 40, 60, 40},
                                  {120, 40, 60, 40}, {0, 80, 60, 40},  {60, 80, 60, 40}, {120, 80, 60, 40}};
  for (const Gdiplus::RectF& box : boxes) {
    auto cell = std::make_unique<DGTableCell>(box);
    if (box.Y == 80) cell->SetTraits(kSumRow);
    table->AddCell(std::move(cell));
  }
  const auto& cells = table->GetCellList();
  cells[0]->SetCellRtf(L"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Gr\u00fc\u00dfe \\u8364?\\par}");
  cells[3]->SetCellBorders(DGTableCell::kBorderFrame | DGTableCell::kBorderDown | DGTableCell::kBorderUp);
  cells[3]->SetMargins(DGMargins(2, 4, 6, 8));
  cells[4]->GetCellFormat().m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF3366CC)));
  cells[5]->SetCellRtf(L"{\\rtf1\\ansi (Sum)12.500\\par}");
  return *table;
}

// A table of plain rows and columns of the given sizes, its cells in
// row-major order, its pin at its centre and following its size.
inline DGTable& AddGridTable(DGObject& parent, const std::vector<float>& widths, const std::vector<float>& heights) {
  auto* table = static_cast<DGTable*>(parent.GetPage()->CreateObject("Table", true));
  parent.AppendChild(table, true);
  table->SetMaster();
  float width = 0;
  for (const float w : widths) width += w;
  float height = 0;
  for (const float h : heights) height += h;
  table->GetDGWidth().SetResultFloat(width);
  table->GetDGHeight().SetResultFloat(height);
  table->GetDGLocalPin().X.SetFormula("Width*0.5");
  table->GetDGLocalPin().Y.SetFormula("Height*0.5");
  table->GetDGParentPin().SetResultPointF({400, 300});
  table->EvaluateTransFormula();
  table->UpdateTransform();
  table->BuildDependents();
  float y = 0;
  for (const float h : heights) {
    float x = 0;
    for (const float w : widths) {
      table->AddCell(std::make_unique<DGTableCell>(Gdiplus::RectF(x, y, w, h)));
      x += w;
    }
    y += h;
  }
  return *table;
}

// Three columns of 60, 80 and 100 by two rows of 40 and 50, the first and
// the fifth cell with text, the fifth filled: a table whose edits move
// texts and formats along with the cells.
inline DGTable& AddFilledGrid(DGObject& parent) {
  DGTable& table = AddGridTable(parent, {60, 80, 100}, {40, 50});
  table.GetCellAt(0)->SetCellRtf(L"{\\rtf1\\ansi one\\par}");
  table.GetCellAt(4)->SetCellRtf(L"{\\rtf1\\ansi five\\par}");
  table.GetCellAt(4)->GetCellFormat().m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF3366CC)));
  return table;
}

// Gives the cell's empty text the need (margins and one line) by its top
// margin.
inline void SetTextNeed(DGTableCell& cell, float need) {
  DGMargins margins = cell.GetMargins();
  margins.top += need - cell.GetMinSize().Height;
  cell.SetMargins(margins);
}

inline void SetTextNeed(DGTable& table, float need) {
  for (const auto& cell : table.GetCellList()) SetTextNeed(*cell, need);
}

// The cells lie inside the table's box and cover it without overlapping
// (their areas add up to the box's).
inline ::testing::AssertionResult TilesTable(const DGTable& table) {
  double area = 0;
  for (const auto& cell : table.GetCellList()) {
    const Gdiplus::RectF box = cell->GetRect();
    if (box.X < -0.5f || box.Y < -0.5f || box.GetRight() > table.GetWidth() + 0.5f ||
        box.GetBottom() > table.GetHeight() + 0.5f || box.Width < 0 || box.Height < 0)
      return ::testing::AssertionFailure()
             << "a cell at (" << box.X << ", " << box.Y << ") sized " << box.Width << " x " << box.Height
             << " leaves the table of " << table.GetWidth() << " x " << table.GetHeight();
    area += static_cast<double>(box.Width) * box.Height;
  }
  const double box = static_cast<double>(table.GetWidth()) * table.GetHeight();
  if (std::fabs(area - box) > 1 + box * 1e-5)
    return ::testing::AssertionFailure() << "cells cover " << area << " of " << box;
  return ::testing::AssertionSuccess();
}

// Equal traits and cells in the same order: boxes, texts, borders, traits,
// margins and expected heights; each cell linked to its own table.
inline ::testing::AssertionResult SameTables(const DGTable& a, const DGTable& b) {
  if (a.GetTableTraits() != b.GetTableTraits()) return ::testing::AssertionFailure() << "table traits differ";
  if (a.GetCellList().size() != b.GetCellList().size()) return ::testing::AssertionFailure() << "cell counts differ";
  for (size_t i = 0; i < a.GetCellList().size(); ++i) {
    DGTableCell& p = *a.GetCellList()[i];
    DGTableCell& q = *b.GetCellList()[i];
    if (!p.GetRect().Equals(q.GetRect()) || p.GetCellRtf() != q.GetCellRtf() ||
        p.GetCellBorders() != q.GetCellBorders() || p.GetTraits() != q.GetTraits() ||
        !(p.GetMargins() == q.GetMargins()) || p.GetExpectHeight() != q.GetExpectHeight())
      return ::testing::AssertionFailure() << "cell " << i << " differs";
    if (q.GetTable() != &b) return ::testing::AssertionFailure() << "cell " << i << " belongs to no table";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace table_test
