/*
 * Registers a factory that makes DGGantt objects under "Gantt".
 */
#include "model/gantt/GanttItemKinds.h"

#include "model/document/page/ItemKinds.h"
#include "model/gantt/DGGantt.h"

void RegisterGanttItemKinds() { ItemKinds::Add(ItemKinds::Names::kDocument, "Gantt", ItemKinds::Make<DGGantt>); }
