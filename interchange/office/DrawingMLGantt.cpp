// A Gantt chart as one group of plain shapes in the package's containers:
// the group carries the chart's name and box, the shared chart drawing
// fills it.
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/GanttChartDrawing.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/gantt/DGGantt.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::SetWhole;
using Gdiplus::PointF;

void DrawingMLWriter::ExportGantt(DGGantt* pGantt, XmlNode* pParent, PointF ptOffset) {
  if (!pGantt || pGantt->GetMiscSheet().IsHidden() || !pParent || !pParent->document()) return;
  XmlNode* group = Append(pParent, m_flavour.group);
  XmlNode* nv = Append(group, m_flavour.groupNames);
  XmlNode* cNvPr = Append(nv, m_flavour.itemName);
  SetWhole(cNvPr, "id", pGantt->GetID());
  DrawingMLNodes::SetText(cNvPr, "name", pGantt->GetName8());
  Append(nv, m_flavour.groupDrawingNames);
  if (m_flavour.appNames) Append(nv, m_flavour.appNames);
  const PointF origin = ExportTransform(pGantt, Append(group, m_flavour.groupProperties), ptOffset, true);
  DrawGanttChart(*this, *pGantt, group, origin);
}
