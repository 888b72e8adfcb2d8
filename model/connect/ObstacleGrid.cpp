/*
 * Sorts a layer's items once into square cells, so that a query reads only the cells around an
 * area plus a list given every time. The constructor numbers the items in visiting order, and must
 * settle bounds and cell size before it files the first box. Filing and queries both go through
 * CellRange, so they round and clamp alike. A Use publishes a grid through one static pointer,
 * which InUseFor reads.
 */
#include "model/connect/ObstacleGrid.h"

#include <algorithm>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGLayer.h"

using Gdiplus::RectF;

const ObstacleGrid* ObstacleGrid::s_inUse = nullptr;

namespace {

// Cells at most along a side of the grid, and at most for one item: an item
// over more is given for every area.
constexpr int kMostCellsAlong = 1024;
constexpr int kMostCellsOfAnItem = 64;

bool IsFiniteBox(const RectF& box) {
  return std::isfinite(box.X) && std::isfinite(box.Y) && std::isfinite(box.Width) && std::isfinite(box.Height);
}

// A shape whose avoid box is its pin and size: it keeps it while
// connectors are routed around it.
bool HasSteadyBox(DGItem& item) {
  return !item.IsConnector() && !item.GetFirstChild() && item.GetDGAngle().ResultFloat() == 0;
}

int CellOf(float at, float origin, float cell, int count) {
  // Clamped while still a float, since casting a value beyond int's range is undefined; places
  // outside the bounds land in the edge cells.
  const float index = std::floor((at - origin) / cell);
  return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(count - 1)));
}

}  // namespace

ObstacleGrid::ObstacleGrid(DGLayer& layer) : m_layer(&layer) {
  std::vector<RectF> steady;
  std::vector<std::uint32_t> steadyOrders;
  ForEachChildItem(layer, [&](DGItem& item) {
    if (item.ObjToConnectLine() || item.ObjToLine()) return;
    // The order is the item's index in m_items, so sorting orders later restores the layer's
    // order.
    const auto order = static_cast<std::uint32_t>(m_items.size());
    m_items.push_back(&item);
    if (!HasSteadyBox(item)) {
      m_always.push_back(order);
      return;
    }
    // A box that is no number reaches no area.
    const RectF box = item.GetAvoidBox();
    if (!IsFiniteBox(box)) return;
    steady.push_back(box);
    steadyOrders.push_back(order);
    // The first box is joined with itself, so the initial m_bounds does not stretch the result.
    RectF::Union(m_bounds, steady.size() == 1 ? box : m_bounds, box);
  });
  if (steady.empty()) return;
  // About one item a cell.
  const float width = m_bounds.Width;
  const float height = m_bounds.Height;
  // For 400 boxes over 2000 by 1000 this gives sqrt(5000), about 70.7, hence 29 columns and 15
  // rows. Boxes all on one line have no area; the minimums below keep the cell above zero.
  m_cell = std::sqrt(width * height / static_cast<float>(steady.size()));
  m_cell = std::max({m_cell, width / kMostCellsAlong, height / kMostCellsAlong, 1.0f});
  // The product can overflow to infinity, as with sides of 1e20. Every item is then given always,
  // and m_columns stays 0, which makes CellRange refuse.
  if (!std::isfinite(m_cell)) {
    m_always.insert(m_always.end(), steadyOrders.begin(), steadyOrders.end());
    std::sort(m_always.begin(), m_always.end());
    return;
  }
  m_columns = std::min(kMostCellsAlong, static_cast<int>(width / m_cell) + 1);
  m_rows = std::min(kMostCellsAlong, static_cast<int>(height / m_cell) + 1);
  m_cells.resize(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows));
  for (size_t i = 0; i < steady.size(); ++i) File(steadyOrders[i], steady[i]);
  std::sort(m_always.begin(), m_always.end());
}

void ObstacleGrid::File(std::uint32_t order, const RectF& box) {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  CellRange(box, left, top, right, bottom);
  // A box over 8 by 8 cells is still filed; one over 9 by 8 goes to m_always.
  if ((right - left + 1) * (bottom - top + 1) > kMostCellsOfAnItem) {
    m_always.push_back(order);
    return;
  }
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)].push_back(order);
}

// Accepts negative sizes by ordering the sides first. Fails only without cells or on a NaN side; a
// box beyond the bounds still gets edge cells.
bool ObstacleGrid::CellRange(const RectF& box, int& left, int& top, int& right, int& bottom) const {
  const float x0 = std::fmin(box.X, box.X + box.Width);
  const float x1 = std::fmax(box.X, box.X + box.Width);
  const float y0 = std::fmin(box.Y, box.Y + box.Height);
  const float y1 = std::fmax(box.Y, box.Y + box.Height);
  if (m_columns == 0 || std::isnan(x0) || std::isnan(x1) || std::isnan(y0) || std::isnan(y1)) return false;
  left = CellOf(x0, m_bounds.X, m_cell, m_columns);
  right = CellOf(x1, m_bounds.X, m_cell, m_columns);
  top = CellOf(y0, m_bounds.Y, m_cell, m_rows);
  bottom = CellOf(y1, m_bounds.Y, m_cell, m_rows);
  return true;
}

void ObstacleGrid::ItemsNear(const RectF& area, std::vector<DGItem*>& items) const {
  std::vector<std::uint32_t> orders = m_always;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  if (CellRange(area, left, top, right, bottom)) {
    // A cell more around: a box that only touches the area's cells in
    // rounding still comes.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, m_columns - 1);
    bottom = std::min(bottom + 1, m_rows - 1);
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column) {
        const auto& cell =
            m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column)];
        orders.insert(orders.end(), cell.begin(), cell.end());
      }
  }
  // An item filed in several cells was collected several times; sorting brings its copies together
  // for unique to drop.
  std::sort(orders.begin(), orders.end());
  orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
  items.clear();
  items.reserve(orders.size());
  for (const std::uint32_t order : orders) items.push_back(m_items[order]);
}

const ObstacleGrid* ObstacleGrid::InUseFor(const DGLayer& layer) {
  return s_inUse && s_inUse->m_layer == &layer ? s_inUse : nullptr;
}

// Keeps the previous grid so that nested uses unwind in reverse order. Only a pointer is held, so
// the grid must outlive its Use.
ObstacleGrid::Use::Use(const ObstacleGrid& grid) : m_previous(s_inUse) { s_inUse = &grid; }

ObstacleGrid::Use::~Use() { s_inUse = m_previous; }
