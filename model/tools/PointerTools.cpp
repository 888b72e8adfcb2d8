#include "model/tools/PointerTools.h"

#include <memory>

#include "model/tools/DGClipTool.h"
#include "model/tools/DGEllipseTool.h"
#include "model/tools/DGLineTool.h"
#include "model/tools/DGMovePageTool.h"
#include "model/tools/DGRectTool.h"
#include "model/tools/DGStyleBrushTool.h"
#include "model/tools/DGTextBlockTool.h"
#include "model/tools/DGTextTool.h"
#include "model/tools/DGToolSet.h"

void InstallPointerTools(DGToolSet& tools) {
  tools.InstallTool(std::make_unique<DGSelectTool>(&tools));
  tools.InstallTool(std::make_unique<DGRectTool>(&tools));
  tools.InstallTool(std::make_unique<DGEllipseTool>(&tools));
  tools.InstallTool(std::make_unique<DGLineTool>(&tools));
  tools.InstallTool(std::make_unique<DGMovePageTool>(&tools));
  tools.InstallTool(std::make_unique<DGClipTool>(&tools));
  tools.InstallTool(std::make_unique<DGTextTool>(&tools));
  tools.InstallTool(std::make_unique<DGTextBlockTool>(&tools));
  tools.InstallTool(std::make_unique<DGStyleBrushTool>(&tools));
}
