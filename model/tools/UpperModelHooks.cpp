// The one place where the upper model joins the lower one, when the library
// loads and so before main in every program and test that links it: the
// item kinds it defines join those a page makes by name
// (model/document/page/ItemKinds.h), and it installs what the lower model
// asks of it: connector line jumps (LineJumps.h) and held-back routes
// (HeldRoutes.h), the mind-map and org-chart layouts (PageLayouts.h), all
// three in model/document/page/, a branch's layout settings
// (model/core/BranchLayouts.h), the XML drawing import
// (model/document/DrawingXmlReader.h) and the library list
// (model/document/support/ListedLibraries.h). The lower model's own tests
// link none of this.
#include "model/chart/ChartItemKinds.h"
#include "model/connect/ConnectItemKinds.h"
#include "model/connect/HeldRouting.h"
#include "model/connect/LineJumpHandlers.h"
#include "model/gantt/GanttItemKinds.h"
#include "model/import/DrawingXmlOpen.h"
#include "model/layout/BranchSettings.h"
#include "model/layout/PageLayoutHandlers.h"
#include "model/library/LibraryListReading.h"
#include "model/table/TableItemKinds.h"

namespace {

[[maybe_unused]] const bool kUpperModelJoined = [] {
  RegisterConnectItemKinds();
  RegisterTableItemKinds();
  RegisterChartItemKinds();
  RegisterGanttItemKinds();
  InstallLineJumps();
  InstallHeldRouting();
  InstallPageLayouts();
  InstallBranchLayouts();
  InstallDrawingXmlImport();
  InstallLibraryListReading();
  return true;
}();

}  // namespace
