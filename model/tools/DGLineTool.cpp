/*
 * Fills in the steps that the rectangle tool's drag leaves open: which press may start drawing,
 * how long the drag must be, which item is made and how it is styled. The sub type, straight from
 * construction on, picks line or curve in the preview as well as in the created item, so both
 * agree.
 */
#include "model/tools/DGLineTool.h"

#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGLine.h"
#include "model/layout/mmTopicBuild.h"
#include "model/render/LineFormat.h"

using Gdiplus::PointF;

namespace {

// The shortest line the tool draws, in page units along either axis.
constexpr float kShortestLine = 5.0f;

// The relationship line carries arrow markers of size 3.
constexpr int kRelationshipMarkerSize = 3;

}  // namespace

DGLineTool::DGLineTool(DGToolSet* toolSet) : DGRectTool(toolSet, eToolLine) { SetToolSubType(kLineToolStraight); }

bool DGLineTool::StartsDrawing(DGOperate_State pressState) const {
  return pressState == kOperateOnSelected || DGRectTool::StartsDrawing(pressState);
}

bool DGLineTool::IsLargeEnough(DGPage& /*page*/, PointF from, PointF to) const {
  // One axis is enough: a drag of (5, 0) passes, while (4, 4) fails although it is about 5.7 units
  // long.
  return std::fabs(to.X - from.X) >= kShortestLine || std::fabs(to.Y - from.Y) >= kShortestLine;
}

DGItem* DGLineTool::CreateBox(DGPage& page, PointF from, PointF to) {
  const bool straight = GetToolSubType() == kLineToolStraight;
  // The cast is unchecked, so both names must stay ones for which the page makes a DGLine.
  auto* line = static_cast<DGLine*>(page.CreateObject(straight ? "Line" : "Curve", true));
  if (!line) return nullptr;
  if (straight)
    line->SetLineSize(from, to);
  else
    line->SetCurveSize(from, to);
  return line;
}

void DGLineTool::StyleDrawnItem(DGItem& item) {
  if (GetToolSubType() == kSubRelationship)
    item.SetLineFormat(mmTopicBuild::RelationshipLine(kRelationshipMarkerSize), FormatCodes::kLine);
}

void DGLineTool::DrawRubberBand(Gdiplus::Graphics& g) {
  if (GetToolSubType() == kLineToolStraight) {
    XDrawAsideLine(&g);
    XDrawLine(&g, GetPressPoint(), GetNowPoint());
  } else {
    XDrawCurve(&g, GetPressPoint(), GetNowPoint());
  }
  XDrawGlueMarker(&g);
}
