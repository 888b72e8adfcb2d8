#pragma once
// The cells of a data-driven chart shape that the shape-data import reads
// and writes, each found by its row name (exactly, case counting); a row
// that is missing is skipped. Written cells are collected and carried to
// their dependents together by Apply, without an undo record of their own.
// The setters leave a cell that a "GUARD" formula holds as it is, and a
// number that is not finite is not written.
#include <string>
#include <vector>

class DGItem;
class DGObject;
class DGText;
class FFloat;
class FValue;

class ChartDataCells {
 public:
  explicit ChartDataCells(DGItem& chart) : m_chart(chart) {}

  DGItem& Chart() const { return m_chart; }
  // The value of the chart's user row, or the fallback without one.
  double UserNumber(const char* name, double fallback) const;
  // The value of the chart's shape-data row, or the fallback without one.
  double DataNumber(const char* name, double fallback) const;

  // Shape-data rows of the chart or of one of its parts.
  void SetNumber(const char* name, double value) { SetNumber(m_chart, name, value); }
  void SetNumber(DGItem& item, const char* name, double value);
  void SetText(const char* name, const std::wstring& text);
  // The row's value becomes its list's choice of that index, replacing any
  // formula; nothing when the list is shorter.
  void SetChoice(const char* name, size_t index);
  // A size or position cell of the chart.
  void SetFloat(FFloat& cell, double value);
  // The first control handle's X or Y; nothing without a handle.
  void SetControlX(double value);
  void SetControlY(double value);
  // The text of the item's text block of that index (0 the first).
  void SetBlockText(DGItem& item, int block, const std::wstring& text);

  // Carries the cells written since the last Apply to their dependents.
  void Apply();
  // Runs the chart's action row from the first occurrence of `word` in its
  // formula to the end ("SETNUMBER(...)"), so that the parts are rebuilt for
  // the counts applied, and takes the parts it let go off the page, without
  // an undo record. Nothing without the row or the word.
  void Rebuild(const char* action, const char* word);

 private:
  void Written(FValue& cell) { m_written.push_back(&cell); }
  void DeleteQueuedParts();
  bool IsInChart(const DGObject& object) const;

  DGItem& m_chart;
  std::vector<FValue*> m_written;
};
