#pragma once
// The task list of a Gantt chart as the text export writes it: a header
// line, then a line per task in the chart's order with the fields the
// chart exports for it.
#include <string>
#include <vector>

#include "model/import/TableText.h"

class DGGantt;

// The header texts: ID to Complete (the column's header, else the
// language's name), Resource and Priority when the chart shows them with a
// header, Level, Predecessors, the two comment names, then the header of
// every cost, real-date and custom column in column order.
std::vector<std::wstring> GanttTaskListHeaders(const DGGantt& chart);
// The header row and a row per task (`EncodeTableUtf8` writes them).
std::vector<TableRow> GanttTaskListRows(DGGantt& chart);
