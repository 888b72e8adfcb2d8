// Rebuilding a glue from a connection record: the formulas that make the
// glued part follow its target, written by the record's from part, and the
// record entered in the page's table; and the glue of a control handle to a
// connection point.
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeCellName.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"

namespace {

constexpr int kLastGuidePart = 6;
constexpr int kLastControlPartId = 49999;
// To parts of a line end held by a guide: x by a vertical, y by a
// horizontal one.
constexpr int kEndOnVerticalGuide = 1;
constexpr int kEndOnHorizontalGuide = 2;
constexpr int kLastPartCode = 99;

void GlueControlRow(DGControl& row, ShapeID target, int toPart) {
  const int point = toPart - DGConnectTo::kPartInwardBase;
  row.Position.X.SetConCtrlXFormula(target, point);
  row.Position.Y.SetConCtrlYFormula(target, point);
  row.Position.X.RebuildDependents();
  row.Position.Y.RebuildDependents();
}

}  // namespace

void DGItem::ConnectTo(DGConnect& record, bool exact) {
  DGPage* page = GetPage();
  if (!page) return;
  const int from = record.FromPart;
  if (from >= 1 && from <= kLastGuidePart) {
    WriteGuideFormula(record, exact);
  } else if (from == DGConnectTo::kPartBegin || from == DGConnectTo::kPartEnd) {
    FPoint& end = from == DGConnectTo::kPartBegin ? m_beginPt : m_endPt;
    if (record.ToPart == kEndOnVerticalGuide) {
      end.X.SetFormula(ShapeCellName(record.ToShape, "GPinX"));
      end.X.RebuildDependents();
    } else if (record.ToPart == kEndOnHorizontalGuide) {
      end.Y.SetFormula(ShapeCellName(record.ToShape, "GPinY"));
      end.Y.RebuildDependents();
    } else if (record.ToPart == DGConnectTo::kPartWholeShape || record.ToPart > kLastPartCode) {
      // The glue call enters the record itself, and none at all for a
      // target that is missing.
      DGConnectTo target;
      target.m_nShapeID = record.ToShape;
      target.m_nPart = record.ToPart;
      target.m_strName = record.ToName;
      ConnectToCPoint(target, from == DGConnectTo::kPartBegin);
      return;
    }
  } else if (from >= DGConnectTo::kPartInwardBase && from <= kLastControlPartId) {
    DGControl* row = m_controlSheet.GetByID(from - DGConnectTo::kPartInwardBase);
    if (!row) return;
    if (row->CanGlue.ResultBool() && record.ToShape != 0) GlueControlRow(*row, record.ToShape, record.ToPart);
  }
  page->AddConnect(record);
}

void DGItem::CtrlConnectTo(int index, DGConnectTo& target) {
  DGPage* page = GetPage();
  DGControl* row = m_controlSheet.GetAt(index);
  if (!page || !row) return;
  const int fromPart = row->ID + DGConnectTo::kPartInwardBase;
  // The old glue's formulas go with its record, so that a handle set free
  // stops following the old point.
  RemoveConnect(fromPart);
  if (!row->CanGlue.ResultBool() || target.m_nShapeID == 0) return;
  GlueControlRow(*row, target.m_nShapeID, target.m_nPart);
  Gdiplus::PointF local = target.m_pt;
  ToLocal(local);
  row->Position.X = local.X;
  row->Position.Y = local.Y;
  DGConnect record;
  record.FromShape = GetID();
  record.ToShape = target.m_nShapeID;
  record.FromPart = fromPart;
  record.ToPart = target.m_nPart;
  record.ToName = target.m_strName;
  page->AddConnect(record);
}
