// Importing a 5,000-row table into one org chart on one page, against its
// floor in the same run: the shipped card template cloned 5,000 times,
// linked into the same tree and laid out once. The import should stay
// within 1.5 times the floor.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/render/DGView.h"

namespace {

// A head, 50 managers below, 99 staff below each: 5,000 rows, three
// levels deep.
constexpr int kManagers = 50;
constexpr int kStaffEach = 99;
// The import's clone of a row's shape: without the template's data and
// texts, which the row brings.
constexpr int kRowCopy =
    DGObject::kCopyChildren | DGItem::kCopyLeaveHierarchy | DGItem::kCopyNoShapeData | DGItem::kCopyNoTexts;

using Table = std::vector<std::vector<std::wstring>>;

// Name, Title, Key, Reports To; a row's superior precedes it.
Table PeopleTable() {
  Table rows{{L"Head", L"Director", L"0", L""}};
  int key = 1;
  for (int m = 0; m < kManagers; ++m) {
    const std::wstring manager = std::to_wstring(key++);
    rows.push_back({L"Manager " + manager, L"Manager", manager, L"0"});
    for (int s = 0; s < kStaffEach; ++s) {
      const std::wstring staff = std::to_wstring(key++);
      rows.push_back({L"Staff " + staff, L"Staff", staff, manager});
    }
  }
  return rows;
}

std::vector<sOrgField> PeopleColumns() {
  std::vector<sOrgField> columns{sOrgField(L"Name"), sOrgField(L"Title"), sOrgField(L"Key"), sOrgField(L"Reports To")};
  for (int text = 1; text <= 2; ++text) {
    sOrgField& shown = columns[static_cast<size_t>(text - 1)];
    shown.m_nFlags = sOrgField::kInShapeData | sOrgField::kShown;
    shown.m_nTextID = text;
  }
  columns[2].m_nFlags = sOrgField::kKey;
  columns[3].m_nFlags = sOrgField::kSuperiorKey;
  return columns;
}

// A view without a window.
class WindowlessView : public DGView {
 public:
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
};

// A document with a view and an empty page, and the shipped card shape
// built on a page of its own.
struct ChartDocument {
  ChartDocument() {
    page = document.AppendPage(L"Chart");
    view.AttachDocument(&document);
    DGPage* shapes = library.AppendPage(L"Library");
    std::string error;
    const std::unique_ptr<SymbolLibrary> cards =
        ReadLibraryFile(ResolveLibraryPath(L"\\library\\Orgchart\\Card Shapes.dgt"), "", error);
    if (cards && !cards->symbols.empty())
      card = DGItem::FromString(shapes, cards->symbols.front().xml, 0, cards->symbols.front().name);
    DGPage::s_vecConnects.clear();
  }

  DGDocument document;
  DGPage* page = nullptr;
  WindowlessView view;
  DGDocument library;
  DGItem* card = nullptr;
};

void BM_ImportFiveThousandRows(benchmark::State& state) {
  const Table rows = PeopleTable();
  const std::vector<sOrgField> columns = PeopleColumns();
  for (auto _ : state) {
    state.PauseTiming();
    auto chart = std::make_unique<ChartDocument>();
    if (!chart->card) {
      state.SkipWithError("the shipped card template is missing");
      return;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(chart->document.ImportOrgChartCSV(rows, columns, chart->card, true));
    state.PauseTiming();
    chart.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportFiveThousandRows)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor: the same 5,000 clones on the page, linked as the table links
// them, and the tree laid out once.
void BM_CloneTemplateAndLayOutOnce(benchmark::State& state) {
  const Table rows = PeopleTable();
  for (auto _ : state) {
    state.PauseTiming();
    auto chart = std::make_unique<ChartDocument>();
    if (!chart->card) {
      state.SkipWithError("the shipped card template is missing");
      return;
    }
    state.ResumeTiming();
    std::vector<DGItem*> shapes;
    shapes.reserve(rows.size());
    for (const auto& row : rows) {
      DGItem* shape = chart->card->Clone(kRowCopy)->ObjToItem();
      shape->SetPage(chart->page);
      shape->BuildDependents();
      shape->UpdateTransform();
      shape->UpdateOutline(false);
      chart->page->AddObject(shape, false);
      if (!row[3].empty()) {
        DGItem& superior = *shapes[static_cast<size_t>(std::stoi(row[3]))];
        superior.AddSubShape(static_cast<int>(shape->GetID()), -1, false);
        shape->GetMiscSheet().SuperLevel = static_cast<int>(superior.GetID());
      }
      shapes.push_back(shape);
    }
    benchmark::DoNotOptimize(DGLayout::ReLayoutOrgChart(shapes.front(), false));
    state.PauseTiming();
    chart.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CloneTemplateAndLayOutOnce)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
