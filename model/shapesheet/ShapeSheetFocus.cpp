// The drawing view marks what the current row of the grid stands for: the
// text block's frame, a geometry row's end point, a connection point or a
// control handle.
#include <array>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

// Kind 0 marks nothing. A point focus fills only the first entry, and the other three stay at
// zero.
struct Focus {
  int kind = 0;
  std::array<Gdiplus::PointF, 4> points{};
};

// A point of the item's own coordinates on the page.
Focus PointOfItem(DGItem& item, Gdiplus::PointF point) {
  // The point arrives in the item's own coordinates and is transformed in place, so the result
  // must be built after this call.
  Gdiplus::Matrix transform;
  item.GetGlobalTransformWithoutScale(transform);
  transform.TransformPoints(&point);
  return {DGToolSet::kFocusPoint, {point}};
}

// The frame starts as a rectangle at the block's own origin, its corners listed in order around
// the edge: width 2 and height 1 give (0,0), (2,0), (2,1), (0,1). The text block's transform, not
// the item's, then moves all four. An index without a text block gives the empty focus.
Focus TextBlockFrame(DGItem& item, int index) {
  DGText* text = item.GetTextSheet().GetAt(index);
  if (!text) return {};
  const float w = text->GetDGWidth().ResultFloat();
  const float h = text->GetDGHeight().ResultFloat();
  Focus frame{DGToolSet::kFocusFigure, {{{0, 0}, {w, 0}, {w, h}, {0, h}}}};
  Gdiplus::Matrix transform;
  text->GetGlobalTransformWithoutScale(transform);
  transform.TransformPoints(frame.points.data(), 4);
  return frame;
}

// An item that is no shape, a missing section or a row without a segment each end in the empty
// focus. The end point is passed on as the segment gives it, with no transform applied here.
Focus SegmentEnd(DGItem& item, int sectionIndex, int segmentIndex) {
  const DGShape* shape = item.ObjToShape();
  const DGPathSegList* section = shape ? shape->GetPathSegListAt(sectionIndex) : nullptr;
  const DGPathSeg* segment = section && segmentIndex >= 0 ? section->GetAt(segmentIndex) : nullptr;
  if (!segment) return {};
  return {DGToolSet::kFocusPoint, {segment->GetEndPt(true)}};
}

Focus FocusOf(DGItem& item, const SelectedItem& current) {
  const int row = current.row;
  switch (current.block->GetBlockType()) {
    case SheetBlock::kTextBlock:
      return TextBlockFrame(item, current.block->GetIndex());
    case SheetBlock::kGeometry:
      // Segments start at row 3, so row 5 is segment 2. Rows 0 to 2 come out negative, which
      // SegmentEnd turns away before it asks the section.
      return SegmentEnd(item, current.block->GetIndex(), row - 3);
    case SheetBlock::kConnectionPoints: {
      // Row 1 is the point at index 0; row 0 has no point behind it and must not reach GetAt as
      // -1.
      const DGCPoint* point = row >= 1 ? item.GetCPointsSheet().GetAt(row - 1) : nullptr;
      return point ? PointOfItem(item, *point) : Focus{};
    }
    case SheetBlock::kControls: {
      const DGControl* control = row >= 1 ? item.GetControlSheet().GetAt(row - 1) : nullptr;
      return control ? PointOfItem(item, control->Position) : Focus{};
    }
    default:
      return {};
  }
}

}  // namespace

void ShapeSheetManager::SetShapeFocus() {
  // FocusOf reads the current block without checking it, so a missing block has to stop here,
  // along with a missing page, view or tool set.
  DGPage* page = m_item && m_current.block ? m_item->GetPage() : nullptr;
  DGView* view = page ? page->GetView() : nullptr;
  DGToolSet* tools = view ? view->GetToolSet() : nullptr;
  if (!tools) return;
  const Focus focus = FocusOf(*m_item, m_current);
  // An empty focus is sent too, so that moving to a row with nothing to mark replaces the earlier
  // mark.
  tools->SetSSFocus(focus.kind, focus.points);
  view->ViewInvalidateClient(DGView::kRepaintOverlay, true, false);
}
