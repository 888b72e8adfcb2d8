#include "model/geometry/DGRect.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/DGPathSeg.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The box's corners as factors of Width and Height, segment by segment:
// a move to the top-left corner, then round the box back to it.
constexpr struct {
  float x;
  float y;
} kCornerFactors[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

// The major format version travels in bits 8 to 15 of the parse flags.
int MajorVersion(unsigned flags) { return static_cast<int>((flags >> 8) & 0xFF); }

}  // namespace

DGRect::DGRect() : DGRect(eObjRect) {}

DGRect::DGRect(DGObject_Type type) : DGShape(type) {
  SetName8("Rectangle");
  SetNameU8("Rectangle");
}

DGObject* DGRect::Clone(int flags) {
  auto* copy = new DGRect;
  copy->Assign(*this, flags);
  return copy;
}

void DGRect::OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  const DGPathSegList* section = GetPathSegListAt(0);
  if (MajorVersion(flags) < 4 && GetObjectType() == eObjRect && section && section->IsGeometryNoFill() &&
      section->IsGeometryNoLine())
    SetObjectType(eObjTextBlock);
  DGShape::OnPostBuild(element, flags);
}

void DGRect::UpdateOutline(bool notify) {
  // A text block has no geometry to measure: its outline is its box.
  if (GetObjectType() == eObjTextBlock)
    DGItem::UpdateOutline(notify);
  else
    DGShape::UpdateOutline(notify);
}

void DGRect::SetRectSize(PointF a, PointF b) {
  const RectF box(std::min(a.X, b.X), std::min(a.Y, b.Y), std::fabs(a.X - b.X), std::fabs(a.Y - b.Y));
  auto* section = new DGPathSegList(this);
  section->MoveTo(PointF(box.X, box.Y), true);
  section->LineTo(PointF(box.X + box.Width, box.Y), true);
  section->LineTo(PointF(box.X + box.Width, box.Y + box.Height), true);
  section->LineTo(PointF(box.X, box.Y + box.Height), true);
  section->LineTo(PointF(box.X, box.Y), true);
  section->SetGeometryClosed(true);
  section->SetGeometryNoFill(false);
  AddPathSegList(section);
  InitRectData(box);
}

void DGRect::InitRectData(RectF box) {
  PlaceInRect(box);
  DGPathSegList* section = GetPathSegListAt(0);
  for (int k = 0; section && k < static_cast<int>(std::size(kCornerFactors)); ++k) {
    DGPathSeg* segment = section->GetPathSegAt(k);
    if (!segment) break;
    segment->GetDGEndPt().X.SetWidthFormula(kCornerFactors[k].x, false);
    segment->GetDGEndPt().Y.SetHeightFormula(kCornerFactors[k].y, false);
  }
  if (GetObjectType() == eObjTextBlock) {
    if (section) {
      section->SetGeometryNoFill(true);
      section->SetGeometryNoLine(true);
    }
  } else {
    AutoSpawnCPoints(false);
  }
  AttachBoxText();
  SetMaster();
  BuildDependents();
  SetDefaultFormats();
  RemoveSelFlag(kSelFrozen, false);
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  UpdateOutline(false);
  CalcAlginment(false);
}
