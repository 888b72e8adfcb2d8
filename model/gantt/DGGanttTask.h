#pragma once
// One row of a Gantt chart: its flags, its place in the chart, its bar in
// the time area's coordinates, its bar comments, hyperlinks and cells.
#include <memory>
#include <vector>

#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/text/DGTextCell.h"

class ShapeFormat;

// The rich-text cell of a Gantt chart.
class DGGanttText : public DGTextCell {};

// A copy of the text, null for null.
std::unique_ptr<DGGanttText> CopyGanttText(const DGGanttText* text);

// A cell of a task; Text is null for a cell without text.
struct DGGanttCell {
  int Type = 0;
  std::unique_ptr<DGGanttText> Text;
};

class DGGanttTask {
 public:
  // The bar, X from the time area's left edge and Y from the row's top; a
  // Width of 0 marks a milestone.
  struct sBar {
    float X = 0;
    float Y = 10;
    float Width = 80;
    float Height = 10;
  };

  DGGanttTask() = default;
  // A copy of the other task with copies of its texts and cells.
  DGGanttTask(const DGGanttTask& other);
  DGGanttTask& operator=(const DGGanttTask&) = delete;

  // The format of the text of the first cell of the column type that has a
  // text, or null.
  ShapeFormat* GetCellFormat(int type) const;

  int ID = 0;
  bool Collapsed = false;
  bool Hidden = false;
  bool SuperTask = false;
  // Indent level, 0 at the top.
  int Level = 0;
  float PosY = 0;
  float Height = 30;
  sBar Bar;
  // The width of the completed part, from the bar's left end.
  float PercentX = 0;
  int Priority = 0;
  std::unique_ptr<DGGanttText> BackComment;
  std::unique_ptr<DGGanttText> FrontComment;
  DGHyperLinkSheet HyperLinks;
  // In column order.
  std::vector<DGGanttCell> Cells;
};
