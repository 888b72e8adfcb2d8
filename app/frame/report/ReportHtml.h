#pragma once
// The report grid as an HTML page for printing: one table of the headings
// and the grid's rows in grid order, a group's caption row spanning every
// column. Every text is escaped, so cells print as they are.
#include <string>
#include <vector>

#include "app/frame/report/ReportGrouping.h"
#include "app/frame/report/ReportTable.h"

std::wstring ReportAsHtml(const ReportTable& table, const std::vector<ReportGridRow>& gridRows);
