#pragma once
// One row of a Gantt chart: its flags, its place in the outline and in the
// table, its dates and progress (OLE dates counted over working days), its
// bar in the time area's coordinates, its bar comments, hyperlinks and one
// cell per column.
#include <memory>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/gantt/DGGanttCell.h"
#include "model/gantt/DGGanttText.h"

class DGGantt;
class ShapeFormat;

class DGGanttTask {
 public:
  // Flag bits: selected, and the working marks of the editing operations,
  // each cleared by the operation that set it.
  static constexpr unsigned kSelected = 0x08;
  static constexpr unsigned kSelectionMark = 0x10;
  static constexpr unsigned kHandled = 0x200;
  static constexpr unsigned kQueued = 0x400;
  // Moved during the current bar drag.
  static constexpr unsigned kDragMoved = 0x800;
  // Its start is being set right now: a link cycle coming back to it stops.
  static constexpr unsigned kBeingMoved = 0x1000;

  // The bar, X from the time area's left edge and Y from the row's top; a
  // Width of 0 marks a milestone.
  struct sBar {
    float X = 0;
    float Y = 10;
    float Width = 80;
    float Height = 10;
  };

  DGGanttTask() = default;
  // A copy of the other task with copies of its texts, cells and
  // hyperlinks; no chart and no flags.
  DGGanttTask(const DGGanttTask& other);
  DGGanttTask& operator=(const DGGanttTask&) = delete;

  // --- cells and texts
  // The format of the text of the first cell of the column type that has a
  // text, or null.
  ShapeFormat* GetCellFormat(int type) const;
  // The first cell of the column type, or null.
  DGGanttCell* GetCellByType(int type);
  const DGGanttCell* GetCellByType(int type) const;
  // A new cell of the column type before index (appended past the end);
  // the texts right of it move right by width.
  DGGanttCell& InsertCell(int index, int type, float width);
  // Removes the cell at index; the texts right of it move left by width.
  // Nothing for an index outside the cells.
  void DeleteCell(int index, float width);
  // The chart becomes the task's master and the parent of its texts.
  void SetMaster(DGGantt* chart);
  DGGantt* GetMaster() const { return m_master; }

  // --- placement of the row
  // The row's top; cell texts follow, comments keep their offset.
  void SetPosY(float y);
  void OffsetY(float dy);
  // The row's top; comments centred on the row, cell texts as high as the
  // row and stale.
  void UpdateSizeH(float y);
  // Moves the task name's text right by dx (left when negative), narrowing
  // it by as much, as indenting the task does.
  void MoveNameText(float dx);
  // Moves every text of the row horizontally: the cell texts from index
  // on and both comments.
  void OffsetTextsX(size_t fromCell, float dx);

  // --- flags
  bool IsSelected() const { return (m_flags & kSelected) != 0; }
  void SetSelected(bool on) { SetFlag(kSelected, on); }
  bool HasFlag(unsigned bits) const { return (m_flags & bits) != 0; }
  void SetFlag(unsigned bits, bool on) { m_flags = on ? m_flags | bits : m_flags & ~bits; }

  // --- record
  // A "Task" element of the row, under a parent inside a document.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // Reads that element; false for null.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

  int ID = 1;
  bool Collapsed = false;
  bool Hidden = false;
  bool SuperTask = false;
  // Indent level, 0 at the top.
  int Level = 0;
  float PosY = 0;
  float Height = 30;
  sBar Bar;
  // The bar's X as the layout placed it; a drag offsets the bar from it.
  float RestBarX = 0;
  // The width of the completed part, from the bar's left end.
  float PercentX = 0;
  // The fraction done, 0 to 1.
  float Percent = 0;
  double Start = 0;
  // Exclusive: a task of whole days ends at the midnight after its last
  // working day.
  double Finish = 0;
  // An ordinary task: the date up to which it is done. A summary task: the
  // sum of Percent × Duration of its ordinary sub-tasks.
  double Progress = 0;
  // Working days.
  double Duration = 0;
  // A summary task: the durations of its ordinary sub-tasks summed.
  double SubDurSum = 0;
  // 1 to 5.
  int Priority = 1;
  std::unique_ptr<DGGanttText> BackComment;
  std::unique_ptr<DGGanttText> FrontComment;
  DGHyperLinkSheet HyperLinks;
  // In column order.
  std::vector<DGGanttCell> Cells;

 private:
  DGGantt* m_master = nullptr;
  unsigned m_flags = 0;
};
