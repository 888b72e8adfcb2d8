// The Gantt chart placed from the shipped library, which the chart's
// import builds on.
#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/gantt/DGGantt.h"
#include "model/render/DGView.h"

namespace {

constexpr const char* kGanttLibrary = "Project\\Gantt";
constexpr const char* kGanttShape = "Gantt";
// The item text rebuilt with fresh IDs, its glue records kept aside; the
// built item told it came from a library.
constexpr unsigned kLibraryShapeBuild = XmlFlags::kFreshIDs | XmlFlags::kConnectsToStaticList;
constexpr unsigned kLibraryPostBuild = XmlFlags::kFreshIDs;

}  // namespace

DGGantt* DGDocument::CreateGanttFromLib() {
  DGView* view = GetDGView();
  DGPage* page = GetActivePage();
  if (!view || !page) return nullptr;
  std::string name;
  const std::string text = view->GetLibShapeData(kGanttLibrary, kGanttShape, name);
  if (text.empty()) return nullptr;
  DGPage::s_vecConnects.clear();
  DGItem* item = DGItem::FromString(page, text, kLibraryShapeBuild, name);
  if (!item) {
    ClearIdsMap();
    return nullptr;
  }
  DGGantt* chart = item->ObjToGantt();
  if (!chart) {
    item->Release();
    ClearIdsMap();
    return nullptr;
  }
  page->AddObject(chart, false);
  chart->OnPostPageBuild(kLibraryPostBuild);
  ClearIdsMap();
  chart->ApplyDefaultTheme();
  chart->UpdateOutline(true);
  chart->MoveToHorizontalCenter();
  chart->MoveToVerticalMiddle();
  chart->UpdateLocalStr();
  return chart;
}
