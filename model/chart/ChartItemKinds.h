#pragma once
// Adds the chart to the kinds a page makes by name
// (model/document/page/ItemKinds.h).
void RegisterChartItemKinds();
