#pragma once
// Adds the Gantt chart to the kinds a page makes by name
// (model/document/page/ItemKinds.h).
void RegisterGanttItemKinds();
