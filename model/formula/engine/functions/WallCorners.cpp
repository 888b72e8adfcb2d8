// Corners of floor-plan walls. A wall is drawn along its local x axis from
// 0 to its width W, its thickness H below, so that its long edges are the
// lines y = 0 and y = -H. Its user rows "BP" and "EP" name by formula the
// wall joined at its begin and at its end; walls carry a row "hpDi". A
// corner is where the joined wall's chosen edge crosses one of the own
// edges; without a joined wall, or for nearly parallel edges, it is the
// own edge's end.
#include <cmath>
#include <string>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/functions/ControlCommands.h"
#include "model/formula/engine/functions/ShapeCommands.h"

using Gdiplus::PointF;

namespace {

constexpr float kSnap = 0.1f;
constexpr float kParallel = 0.5f;

struct Corner {
  const char* command;
  const char* joinRow;  // names the joined wall
  bool lowerEdge;       // own edge y = -H, else y = 0
  bool atEnd;           // the corner lies at x = W, else x = 0
};

constexpr Corner kCorners[] = {
    {"hpWA", "BP", false, false},
    {"hpWB", "BP", true, false},
    {"hpWC", "EP", false, true},
    {"hpWD", "EP", true, true},
};

const Corner* CornerOf(const std::string& command) {
  for (const Corner& corner : kCorners)
    if (command == corner.command) return &corner;
  return nullptr;
}

DGItem* JoinedWall(DGItem& wall, const char* row) {
  const DGVariant* join = ControlCommands::UserRow(wall, row);
  DGPage* page = wall.GetPage();
  if (!join || !page) return nullptr;
  const int id = DGVurIzu::GetIDFromString(join->Value.GetFormulaU8());
  if (id == 0) return nullptr;
  DGObject* found = page->GetObjectByID(static_cast<unsigned long>(id));
  DGItem* joined = found ? found->ObjToItem() : nullptr;
  return joined && ControlCommands::UserRow(*joined, "hpDi") ? joined : nullptr;
}

// Mode 1: the joined wall's edge on the own edge's side; 2: the other one;
// 3: the side of the probe point (the own far end); false for another mode.
bool PickLowerEdge(DGItem& wall, DGItem& joined, const Corner& corner, int mode, bool& lower) {
  if (mode == 1 || mode == 2) {
    lower = (mode == 1) == corner.lowerEdge;
    return true;
  }
  if (mode != 3) return false;
  PointF probe = corner.atEnd ? wall.GetBeginPt(true) : wall.GetEndPt(true);
  joined.ToLocal(probe);
  lower = probe.Y < 0;
  return true;
}

// The crossing of the joined wall's edge with the own edge, snapped to the
// wall's end and edge; false for nearly parallel edges.
bool Crossing(DGItem& wall, DGItem& joined, bool lowerEdge, const Corner& corner, PointF& at) {
  const float y = lowerEdge ? -joined.GetHeight() : 0;
  PointF edge[2] = {PointF(0, y), PointF(joined.GetWidth(), y)};
  joined.ToWorld(edge, 2);
  wall.ToLocal(edge, 2);
  if (std::fabs(edge[1].Y - edge[0].Y) <= kParallel) return false;
  const float e = corner.lowerEdge ? -wall.GetHeight() : 0;
  float x = edge[0].X + (edge[0].Y - e) * (edge[0].X - edge[1].X) / (edge[1].Y - edge[0].Y);
  const float end = corner.atEnd ? wall.GetWidth() : 0;
  if (std::fabs(x - end) <= kSnap) x = end;
  at = PointF(x, e);
  return true;
}

}  // namespace

FormulaResult WallCorner(FunctionCall& call) {
  const Corner* corner = CornerOf(call.Text(0));
  if (!corner) return FR_Done;
  DGItem& wall = call.item;
  PointF at(corner->atEnd ? wall.GetWidth() : 0, corner->lowerEdge ? -wall.GetHeight() : 0);
  const int mode = call.Count() == 2 && call.IsNumber(1) ? call.Integer(1) : 0;
  DGItem* joined = mode != 0 ? JoinedWall(wall, corner->joinRow) : nullptr;
  bool lower = false;
  if (joined && PickLowerEdge(wall, *joined, *corner, mode, lower)) Crossing(wall, *joined, lower, *corner, at);
  return call.DonePoint(at.X, at.Y);
}
