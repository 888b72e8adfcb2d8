#pragma once
// The drawing of a Gantt chart that every Office writer shares: which
// rectangles, polygons, polylines, labels, pictures and cell texts make up
// the chart, and where. A writer supplies the primitives that put each one
// into its package's markup: ExportRect, ExportLines, ExportLines2,
// ExportString, ExportPic, ExportTextCell and ExportLineFmt, and
// StartPrimitive and EndPrimitive around a shape the drawing builds itself
// (the grid); it befriends GanttChartDrawing.
#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt;

template <class Writer>
class GanttChartDrawing;

// Every shape of the chart into group, placed relative to origin (the
// chart's top left corner in the writer's page pixels).
template <class Writer>
void DrawGanttChart(Writer& writer, DGGantt& chart, rapidxml::xml_node<>* group, Gdiplus::PointF origin);
