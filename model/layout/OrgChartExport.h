#pragma once
// Org charts as tables: one row per chart shape, the chart's links kept as
// row IDs ("dgID1", "dgID2", ...), so that the import builds the chart
// again from the table.
#include <string>
#include <vector>

#include "model/import/TableText.h"

class DGDocument;
class DGItem;

// Appends the rows of the shape and of its branch, depth first in sub-list
// order: "dgID" and the row's number (counting on from the rows there),
// the display text of each labelled shape-data row (empty without one),
// the parent's "dgID" (empty below row 1) and "1" for an assistant, else
// "0". Shapes of other kinds, and the branches below them, add nothing;
// each shape comes once however a file's sub lists loop.
void GetOrgChartData(DGItem& shape, const std::vector<std::wstring>& labels, std::vector<TableRow>& rows,
                     int parentRow);

// The document's charts (on every page, or on the active one) as a table:
// the header "UniqueID", the field names and "ReportsTo", "IsAssistant",
// then every chart's rows. The field names are the document's fields, then
// the labels of chart shapes holding more shape data than that, in row
// order; a field named as one of the three columns the export computes
// gives way to it. Empty when no page has a chart.
std::vector<TableRow> OrgChartTable(DGDocument& document, bool allPages);
