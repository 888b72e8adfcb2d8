#pragma once
// One column of a chart legend: the colour column of symbols, or a text
// column of series or point names or of their average, sum, maximum or
// minimum; with one display text (text columns) and one cell width per row.
#include <cstdint>
#include <string>
#include <vector>

#include "model/chart/OwnedList.h"

class DGLegend;

enum Legend_Column_Type : int32_t {
  eLegendColorColumn = 0,
  eLegendTextColumn = 1,
};

class DGLegendColumn {
 public:
  DGLegendColumn() = default;
  DGLegendColumn(const std::wstring& name, Legend_Column_Type type, const std::wstring& text)
      : m_name(name), m_text(text), m_type(type) {}
  // Copies everything but the owner.
  DGLegendColumn(const DGLegendColumn& other) { Assign(other); }
  DGLegendColumn& operator=(const DGLegendColumn&) = delete;
  void Assign(const DGLegendColumn& other);
  bool SameContent(const DGLegendColumn& other) const;

  const std::wstring& GetName() const { return m_name; }
  void SetName(const std::wstring& name) { m_name = name; }
  const std::wstring& GetHeaderText() const { return m_headerText; }
  void SetHeaderText(const std::wstring& text) { m_headerText = text; }
  const std::wstring& GetText() const { return m_text; }
  void SetText(const std::wstring& text) { m_text = text; }
  Legend_Column_Type GetColumnType() const { return m_type; }
  void SetColumnType(Legend_Column_Type type) { m_type = type; }
  DGLegend* GetLegend() const { return m_legend; }
  void SetLegend(DGLegend* legend) { m_legend = legend; }

  std::wstring m_name;
  std::wstring m_headerText;
  std::wstring m_text;  // "LEGENDTEXT", "AVG", "SUM", "MAX", "MIN"; empty for colours
  Legend_Column_Type m_type = eLegendTextColumn;
  std::vector<std::wstring> m_contents;
  std::vector<int32_t> m_widths;
  int32_t m_height = 0;

 private:
  DGLegend* m_legend = nullptr;
};

class DGLegendColumnCollection : public OwnedList<DGLegendColumn> {
 public:
  explicit DGLegendColumnCollection(DGLegend* legend = nullptr) : m_legend(legend) {}

  DGLegendColumn* Add(std::unique_ptr<DGLegendColumn> column);
  DGLegendColumn* Insert(int index, std::unique_ptr<DGLegendColumn> column);
  using OwnedList::Remove;
  // Deletes the first column of that name.
  void Remove(const std::wstring& name);
  // The first column of that name; null when none.
  DGLegendColumn* GetByName(const std::wstring& name) const;
  DGLegendColumn* operator[](const std::wstring& name) const { return GetByName(name); }
  using OwnedList::operator[];
  // Copies of other's columns and its row count.
  void Assign(const DGLegendColumnCollection& other);
  void SetLegend(DGLegend* legend);

  int32_t m_rows = 0;

 private:
  DGLegend* m_legend;
};
