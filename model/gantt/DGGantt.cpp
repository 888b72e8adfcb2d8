#include "model/gantt/DGGantt.h"

DGGantt::DGGantt() : DGItem(eObjGantt) {}

DGGantt::~DGGantt() = default;

DGObject* DGGantt::Clone(int flags) {
  auto* copy = new DGGantt;
  copy->Assign(*this, flags);
  return copy;
}

void DGGantt::Assign(const DGObject& other, int flags) {
  DGItem::Assign(other, flags);
  const DGGantt* source = other.ObjToGantt();
  if (!source) return;
  StartDate = source->StartDate;
  FinishDate = source->FinishDate;
  StartTime = source->StartTime;
  FinishTime = source->FinishTime;
  MinorUnit = source->MinorUnit;
  MinorCell = source->MinorCell;
  WorkDays = source->WorkDays;
  TitleHeight = source->TitleHeight;
  CellWidth = source->CellWidth;
  DateFormat = source->DateFormat;
  MajorDates = source->MajorDates;
  MinorDates = source->MinorDates;
  Columns.clear();
  for (const auto& column : source->Columns)
    Columns.push_back(
        std::make_unique<sColumn>(sColumn{column->Type, column->Width, CopyGanttText(column->Header.get())}));
  Tasks.clear();
  for (const auto& task : source->Tasks) Tasks.push_back(std::make_unique<DGGanttTask>(*task));
  Links = source->Links;
  BarFormat = source->BarFormat;
  ProgressFormat = source->ProgressFormat;
}

float DGGantt::GetColPosX(int type) const { return GetColPos(type).X; }

Gdiplus::RectF DGGantt::GetColPos(int type) const {
  Gdiplus::RectF position;
  for (const auto& column : Columns) {
    if (column->Type == type) {
      position.Width = column->Width;
      return position;
    }
    position.X += column->Width;
  }
  return position;
}

DGGanttTask* DGGantt::GetTaskByID(int id) const {
  for (const auto& task : Tasks)
    if (task->ID == id) return task.get();
  return nullptr;
}
