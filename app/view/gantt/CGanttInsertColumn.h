#pragma once
// Asks which columns to add to a Gantt chart: a check box per column type
// that can be inserted. A predefined type the chart shows already cannot
// be chosen again; the custom types can, as often as the user likes. After
// OK the chosen types are listed in one fixed order, which is the order in
// which the columns then stand in the chart.
#include <array>
#include <vector>

#include <wx/dialog.h>

class DGGantt;

class CGanttInsertColumn : public wxDialog {
 public:
  // A check box's window id and the column type it offers.
  struct ColumnBox {
    int id;
    int type;
  };
  // In the order of the result list.
  static const std::array<ColumnBox, 18> kBoxes;

  CGanttInsertColumn(wxWindow* parent, const DGGantt& chart);

  // What OK does before closing: the result becomes the checked types in
  // the order of kBoxes.
  void ReadChoices();
  // The result; empty until OK.
  const std::vector<int>& GetColumns() const { return m_columns; }

 private:
  void OnOK(wxCommandEvent& event);

  std::vector<int> m_columns;
};
