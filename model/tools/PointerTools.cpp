/*
 * Creates the selection, drawing, page-moving, text, style and vertex-editing tools of a view and
 * hands them to its tool set.
 */
#include "model/tools/PointerTools.h"

#include <memory>

#include "model/tools/DGClipTool.h"
#include "model/tools/DGDMAddVertexTool.h"
#include "model/tools/DGDMInterpolateTool.h"
#include "model/tools/DGDMPenTool.h"
#include "model/tools/DGDMPencilTool.h"
#include "model/tools/DGDMReduceVertexTool.h"
#include "model/tools/DGDMShapesTool.h"
#include "model/tools/DGDMVertexTool.h"
#include "model/tools/DGEllipseTool.h"
#include "model/tools/DGFreeLineTool.h"
#include "model/tools/DGLineTool.h"
#include "model/tools/DGMovePageTool.h"
#include "model/tools/DGRectTool.h"
#include "model/tools/DGStyleBrushTool.h"
#include "model/tools/DGTextBlockTool.h"
#include "model/tools/DGTextTool.h"
#include "model/tools/DGToolSet.h"

// InstallTool receives each tool as a unique_ptr, so ownership leaves this function at once, while
// the tool gets the address of the set it is installed in. The set passed in therefore has to be
// the view's lasting one, not a temporary that is copied or moved afterwards. A further tool needs
// its header above and one more line here.
void InstallPointerTools(DGToolSet& tools) {
  // DGSelectTool has no header of its own in the list above; its declaration comes in through one
  // of the other includes, so dropping an include that looks unneeded can break this line.
  tools.InstallTool(std::make_unique<DGSelectTool>(&tools));
  tools.InstallTool(std::make_unique<DGRectTool>(&tools));
  tools.InstallTool(std::make_unique<DGEllipseTool>(&tools));
  tools.InstallTool(std::make_unique<DGLineTool>(&tools));
  tools.InstallTool(std::make_unique<DGFreeLineTool>(&tools));
  tools.InstallTool(std::make_unique<DGMovePageTool>(&tools));
  tools.InstallTool(std::make_unique<DGClipTool>(&tools));
  tools.InstallTool(std::make_unique<DGTextTool>(&tools));
  tools.InstallTool(std::make_unique<DGTextBlockTool>(&tools));
  tools.InstallTool(std::make_unique<DGStyleBrushTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMVertexTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMAddVertexTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMReduceVertexTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMInterpolateTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMPenTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMPencilTool>(&tools));
  tools.InstallTool(std::make_unique<DGDMShapesTool>(&tools));
}
