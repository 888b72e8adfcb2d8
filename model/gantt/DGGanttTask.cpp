#include "model/gantt/DGGanttTask.h"

std::unique_ptr<DGGanttText> CopyGanttText(const DGGanttText* text) {
  return text ? std::make_unique<DGGanttText>(*text) : nullptr;
}

DGGanttTask::DGGanttTask(const DGGanttTask& other)
    : ID(other.ID),
      Collapsed(other.Collapsed),
      Hidden(other.Hidden),
      SuperTask(other.SuperTask),
      Level(other.Level),
      PosY(other.PosY),
      Height(other.Height),
      Bar(other.Bar),
      PercentX(other.PercentX),
      Priority(other.Priority),
      BackComment(CopyGanttText(other.BackComment.get())),
      FrontComment(CopyGanttText(other.FrontComment.get())) {
  HyperLinks.Assign(other.HyperLinks);
  for (const DGGanttCell& cell : other.Cells) Cells.push_back(DGGanttCell{cell.Type, CopyGanttText(cell.Text.get())});
}

ShapeFormat* DGGanttTask::GetCellFormat(int type) const {
  for (const DGGanttCell& cell : Cells)
    if (cell.Type == type && cell.Text) return &cell.Text->GetCellFormat();
  return nullptr;
}
