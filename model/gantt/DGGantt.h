#pragma once
// The Gantt chart item: a task table on the left and a time-scaled bar
// chart on the right under a two-tier time scale. The chart keeps its whole
// layout stored (row positions, column widths, bar rectangles in the time
// area's coordinates, the start date of every time-scale cell), so that the
// writers that draw it only place these values.
//
// This is the part of the chart that the writers read; its editing, its
// layout and its record come with the chart's own operations.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/gantt/DGGanttTask.h"
#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt : public DGItem {
 public:
  // The unit of a time-scale tier.
  enum eDateUnit { kYear = 0, kQuarter = 1, kMonth = 2, kWeek = 3, kDay = 4, kHour = 5 };
  // The column types the writers treat specially.
  enum ePreCols { kTaskNameColumn = 2, kPriorityColumn = 12, kHyperlinkColumn = 13 };

  struct sColumn {
    int Type = 0;
    float Width = 0;
    // May be null; its text format is the one the time-scale labels take.
    std::unique_ptr<DGGanttText> Header;
  };

  // A dependency: the successor EndID starts after the predecessor BeginID.
  struct sLink {
    int BeginID = 0;
    int EndID = 0;
    bool BFromB = false;
    bool EFromB = false;
  };

  DGGantt();
  ~DGGantt() override;

  const DGGantt* ObjToGantt() const override { return this; }
  DGGantt* ObjToGantt() override { return this; }
  DGObject* Clone(int flags) override;
  // The item part, the scale, the formats and copies of the other chart's
  // columns, tasks and links; only the item part when other is no chart.
  void Assign(const DGObject& other, int flags) override;

  // The left edge of the first column of the type: the widths of the
  // columns before it summed, all widths summed when no column has it.
  float GetColPosX(int type) const;
  // That left edge as x with the column's width (0 without the column).
  Gdiplus::RectF GetColPos(int type) const;
  // The first task with the id, or null.
  DGGanttTask* GetTaskByID(int id) const;

  // OLE dates (days, whole days) of the ends of the time scale.
  double StartDate = 0;
  double FinishDate = 0;
  // Minutes after midnight of the first and last hour of the hour scale.
  int StartTime = 480;
  int FinishTime = 960;
  int MinorUnit = kDay;
  // How many lower-tier cells the time scale holds.
  int MinorCell = 0;
  // Sunday first.
  std::array<bool, 7> WorkDays = {false, true, true, true, true, true, false};
  float TitleHeight = 0;
  float CellWidth = 22;
  std::string DateFormat = "yyyy/M/d";
  // The start date of every upper-tier and lower-tier cell, the first one
  // the start date; for the hour unit the lower list holds one per day.
  std::vector<double> MajorDates;
  std::vector<double> MinorDates;

  std::vector<std::unique_ptr<sColumn>> Columns;
  // In row order.
  std::vector<std::unique_ptr<DGGanttTask>> Tasks;
  std::vector<sLink> Links;

  // Fill and line of the bars, summary bars and milestones.
  ShapeFormat BarFormat;
  // The fill of the completed part of a bar.
  ShapeFormat ProgressFormat;
};
