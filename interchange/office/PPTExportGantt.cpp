// A Gantt chart as one group of plain shapes: the group carries the
// chart's name and box, the shared chart drawing fills it.
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/GanttChartDrawing.h"
#include "interchange/office/PPTExport.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/gantt/DGGantt.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::SetWhole;
using Gdiplus::PointF;

void PPTExport::ExportGantt(DGGantt* pGantt, XmlNode* pParent, PointF ptOffset) {
  if (!pGantt || pGantt->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  XmlNode* group = Append(pParent, "p:grpSp");
  XmlNode* nv = Append(group, "p:nvGrpSpPr");
  XmlNode* cNvPr = Append(nv, "p:cNvPr");
  SetWhole(cNvPr, "id", pGantt->GetID());
  DrawingMLNodes::SetText(cNvPr, "name", pGantt->GetName8());
  Append(nv, "p:cNvGrpSpPr");
  Append(nv, "p:nvPr");
  const PointF origin = ExportTransform(pGantt, Append(group, "p:grpSpPr"), ptOffset, true);
  DrawGanttChart(*this, *pGantt, group, origin);
}
