/*
 * Registers the kind "Chart", the name InsertSampleChart asks the page for.
 */
#include "model/chart/ChartItemKinds.h"

#include "model/chart/DGChart.h"
#include "model/document/page/ItemKinds.h"

void RegisterChartItemKinds() {
  ItemKinds::Add(ItemKinds::Names::kDocument, "Chart", ItemKinds::MakeTyped<DGChart, eObjChart>);
}
