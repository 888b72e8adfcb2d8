#include "app/frame/report/ReportTable.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Utf.h"

namespace {

// Calls visit for every top-level item on the document's foreground layers;
// a child of a layer that is no item ends the walk there, as the document
// holds nothing the report can list after it.
void ForEachReportedItem(const DGDocument& document, const std::function<void(DGItem&)>& visit) {
  for (int pageIndex = 0; pageIndex < document.GetPagesCount(); ++pageIndex) {
    const DGPage* page = document.GetPageByIndex(pageIndex);
    for (int layerIndex = 0; layerIndex < page->GetLayerNums(); ++layerIndex) {
      const DGLayer* layer = page->GetLayerByIndex(layerIndex);
      if (layer->IsBackground()) continue;
      for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
        DGItem* item = child->ObjToItem();
        if (!item) return;
        visit(*item);
      }
    }
  }
}

// The same in any locale, as labels travel with documents between systems.
bool SameLabelIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return Platform::EqualsIgnoringAsciiCase(Platform::WideToUtf8(a), Platform::WideToUtf8(b));
}

std::wstring FirstTextOf(DGItem& item) {
  const DGText* text = item.GetTextSheet().GetAt(0);
  return text ? text->GetPlainText() : std::wstring();
}

std::vector<std::wstring> RowOf(DGItem& item, const std::vector<std::wstring>& headings) {
  std::vector<std::wstring> row(headings.size());
  row[0] = item.GetName();
  row[1] = std::to_wstring(item.GetID());
  row[2] = FirstTextOf(item);
  // A field labelled "ID" or "Text" fills those columns too: the labels of
  // fields and the fixed captions share one name space.
  for (DGProperty* field : item.GetPropertySheet()) {
    const std::wstring value = field->GetValueString(true);
    for (size_t column = 1; column < headings.size(); ++column)
      if (SameLabelIgnoringCase(headings[column], field->Label)) row[column] = value;
  }
  return row;
}

}  // namespace

ReportTable BuildReportTable(const DGDocument* document, const std::wstring& firstHeading) {
  ReportTable table;
  if (!document) return table;
  table.headings = {firstHeading, L"ID", L"Text"};
  ForEachReportedItem(*document, [&](DGItem& item) {
    for (const DGProperty* field : item.GetPropertySheet())
      if (std::ranges::find(table.headings, field->Label) == table.headings.end())
        table.headings.push_back(field->Label);
  });
  ForEachReportedItem(*document, [&](DGItem& item) {
    if (item.GetPropertySheet().GetCount() > 0) table.rows.push_back(RowOf(item, table.headings));
  });
  return table;
}
