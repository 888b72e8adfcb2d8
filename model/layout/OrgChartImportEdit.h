#pragma once
// The org-chart import as the program's command makes it: the charts built
// from a table of people, filed as one undo step of the document that takes
// the added shapes and pages out and puts the same ones back.
#include <string>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
struct sOrgField;

namespace OrgChartImportEdit {

// Builds the charts of the rows with copies of the template, as
// DGDocument::ImportOrgChartCSV does, and files the step only when the
// import added shapes or pages. Returns the import's area to repaint.
Gdiplus::RectF Import(DGDocument& document, const std::vector<std::vector<std::wstring>>& rows,
                      const std::vector<sOrgField>& columns, DGItem& templateShape, bool onePage);

}  // namespace OrgChartImportEdit
