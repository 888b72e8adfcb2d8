// The table export of org charts: the field names, the header and the rows
// of every chart on the pages exported.
#include "model/layout/OrgChartExport.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGPropertySheet.h"

namespace {

// Starts each generated row ID. Row numbers count from 1, so RowId(7) gives "dgID7", and a
// superior is named by the same text in another row's "ReportsTo".
constexpr const wchar_t* kRowIdPrefix = L"dgID";
constexpr const wchar_t* kIdColumn = L"UniqueID";
constexpr const wchar_t* kSuperiorColumn = L"ReportsTo";
constexpr const wchar_t* kAssistantColumn = L"IsAssistant";
constexpr const wchar_t* kLineBreak = L"[br]";

std::wstring RowId(int row) { return kRowIdPrefix + std::to_wstring(row); }

// A value's line breaks as the import reads them back into one.
std::wstring OneLine(std::wstring text) {
  // A "\r\n" pair becomes one mark, not two: "a\r\nb" turns into "a[br]b". At the last character
  // compare sees a single character, so a lone break there counts as length 1. The search goes on
  // behind the inserted mark.
  for (size_t at = text.find_first_of(L"\r\n"); at != std::wstring::npos; at = text.find_first_of(L"\r\n", at)) {
    const size_t length = text.compare(at, 2, L"\r\n") == 0 ? 2 : 1;
    text.replace(at, length, kLineBreak);
    at += std::char_traits<wchar_t>::length(kLineBreak);
  }
  return text;
}

// The order of the fields must stay that of the header in OrgChartTable: ID, one field per label,
// superior, assistant. A missing label still adds an empty field, so the later columns don't
// slide.
TableRow ShapeRow(DGItem& shape, const std::vector<std::wstring>& labels, int row, int parentRow) {
  TableRow fields{RowId(row)};
  for (const std::wstring& label : labels) {
    DGProperty* data = shape.GetPropertySheet().GetByLabel(label);
    fields.push_back(data ? OneLine(data->GetValueString(false)) : std::wstring());
  }
  // Rows count from 1, so the -1 that OrgChartTable passes for a top shape leaves the field empty.
  fields.push_back(parentRow >= 1 ? RowId(parentRow) : std::wstring());
  fields.push_back(ShapeKinds::Of(shape) == ShapeKinds::kOrgChartAssistant ? L"1" : L"0");
  return fields;
}

bool IsComputedColumn(const std::wstring& name) {
  return name == kIdColumn || name == kSuperiorColumn || name == kAssistantColumn;
}

// The members without a superior on the page's foreground layers.
std::vector<DGItem*> TopShapes(DGPage& page) {
  std::vector<DGItem*> tops;
  for (int i = 0; i < page.GetLayerNums(); ++i) {
    DGLayer* layer = page.GetLayerByIndex(i);
    if (!layer || layer->IsBackground()) continue;
    ForEachChildItem(*layer, [&tops](DGItem& item) {
      // Shapes of the assistant kind are not taken as tops, even without a superior.
      if (ShapeKinds::Of(item) == ShapeKinds::kOrgChartShape && item.GetMiscSheet().SuperLevel == 0)
        tops.push_back(&item);
    });
  }
  return tops;
}

std::vector<std::wstring> FieldNames(DGDocument& document, const std::vector<DGItem*>& tops) {
  std::vector<std::wstring> names;
  for (const auto& field : document.GetOrgFieldDisplay().GetFields()) names.push_back(field->m_wsName);
  // The tops come first and their sub-shapes after them, which sets the order in which extra
  // labels are found.
  std::vector<DGItem*> shapes = tops;
  for (DGItem* top : tops) top->GetOrgSubShapes(shapes, true);
  for (DGItem* shape : shapes) {
    const DGPropertySheet& data = shape->GetPropertySheet();
    // Only the row count is compared here, with a list that grows as the loop runs. With 4 names,
    // a shape of 5 rows is read; if it adds 2 labels, the next shape needs at least 7 rows to be
    // read.
    if (static_cast<size_t>(data.GetCount()) <= names.size()) continue;
    for (const DGProperty* row : data)
      if (std::find(names.begin(), names.end(), row->Label) == names.end()) names.push_back(row->Label);
  }
  // Removed only after the loop, so these names still count in the size comparison above.
  std::erase_if(names, IsComputedColumn);
  return names;
}

}  // namespace

void GetOrgChartData(DGItem& shape, const std::vector<std::wstring>& labels, std::vector<TableRow>& rows,
                     int parentRow) {
  const DGPage* page = shape.GetPage();
  if (!ShapeKinds::IsOrgChartShape(shape)) return;
  // Depth first without recursion: charts may be deep.
  std::vector<std::pair<DGItem*, int>> pending{{&shape, parentRow}};
  std::unordered_set<const DGItem*> written;
  while (!pending.empty()) {
    const auto [item, parent] = pending.back();
    pending.pop_back();
    // A shape reached a second time is dropped here, which ends loops in the sub lists; it keeps
    // the superior it was first reached from.
    if (!written.insert(item).second) continue;
    // Counting from the size of rows lets several calls share one numbering: with 3 rows present
    // this shape becomes "dgID4", and its subs get 4 as their parent row.
    const int row = static_cast<int>(rows.size()) + 1;
    rows.push_back(ShapeRow(*item, labels, row, parent));
    // Sub-shapes are stored as IDs that only a page can resolve, so without one the table gets
    // just this shape's row.
    if (!page) continue;
    const std::vector<int>& subs = item->GetMiscSheet().SubLevel;
    // Pushed in reverse because the last entry is popped first: for subs 5 and 8, 5 comes out
    // first and its branch is written before 8.
    for (auto id = subs.rbegin(); id != subs.rend(); ++id) {
      DGItem* sub = DGItem::LookUpShape(*page, *id);
      if (sub && !sub->IsConnector() && ShapeKinds::IsOrgChartShape(*sub)) pending.emplace_back(sub, row);
    }
  }
}

std::vector<TableRow> OrgChartTable(DGDocument& document, bool allPages) {
  std::vector<DGPage*> pages;
  if (allPages) {
    for (int i = 0; i < document.GetPagesCount(); ++i) pages.push_back(document.GetPageByIndex(i));
  } else if (DGPage* active = document.GetActivePage()) {
    pages.push_back(active);
  }
  std::vector<DGItem*> tops;
  for (DGPage* page : pages)
    if (page) std::ranges::move(TopShapes(*page), std::back_inserter(tops));
  if (tops.empty()) return {};
  const std::vector<std::wstring> names = FieldNames(document, tops);
  std::vector<TableRow> table{{kIdColumn}};
  table.front().insert(table.front().end(), names.begin(), names.end());
  table.front().insert(table.front().end(), {kSuperiorColumn, kAssistantColumn});
  // Collected apart from the header, so that the first chart row is "dgID1"; rows appended
  // straight to the table would start at 2.
  std::vector<TableRow> rows;
  for (DGItem* top : tops) GetOrgChartData(*top, names, rows, -1);
  std::ranges::move(rows, std::back_inserter(table));
  return table;
}
