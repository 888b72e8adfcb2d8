#include "model/tools/PointerTools.h"

#include <memory>

#include "model/tools/DGRectTool.h"
#include "model/tools/DGToolSet.h"

void InstallPointerTools(DGToolSet& tools) {
  tools.InstallTool(std::make_unique<DGSelectTool>(&tools));
  tools.InstallTool(std::make_unique<DGRectTool>(&tools));
}
