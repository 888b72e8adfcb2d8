#pragma once
// The rectangle tool: a pointer tool whose drag on empty page or on an
// unselected item draws a rectangle between the press and the last accepted
// point; every other gesture is the pointer tool's. The other box-drawing
// tools reuse its drag and choose what the release makes.
#include "model/tools/DGSelectTool.h"

class DGItem;
class DGPage;

class DGRectTool : public DGSelectTool {
 public:
  explicit DGRectTool(DGToolSet* toolSet);

  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;

 protected:
  DGRectTool(DGToolSet* toolSet, DGTool_Type type);

  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;
  // The figure the drag would make, dashed, with the aside line it may
  // follow and the marker at the pointer.
  void DrawRubberBand(Gdiplus::Graphics& g) override;
  // Whether a drag from the press state draws rather than selects or moves.
  virtual bool StartsDrawing(DGOperate_State pressState) const;
  // Whether a drag between the two points is large enough to make an item:
  // the smallest valid size on screen, in both directions.
  virtual bool IsLargeEnough(DGPage& page, Gdiplus::PointF from, Gdiplus::PointF to) const;
  // The item a large enough drag from one corner to the other makes, not
  // yet on the page's undo record; null when the page cannot make one.
  virtual DGItem* CreateBox(DGPage& page, Gdiplus::PointF from, Gdiplus::PointF to);
  // Whether the drag draws a line, whose ends glue to connection points;
  // a box's corner does not.
  virtual bool DrawsLine() const { return false; }
  // The look a drawn item takes before its step is filed, so that undo
  // and redo keep it; the item's own by default.
  virtual void StyleDrawnItem(DGItem& /*item*/) {}
  // As a drawing drag starts: the connection point under the press, which
  // the drag then starts from and a drawn line's begin point glues to.
  // Shift or glue turned off meets none.
  void MeetPressTarget(unsigned keys);
  // Puts a drawn item on the page as one undo step and selects it; a line
  // is glued at its ends to the connection points met at the press and at
  // the last point.
  void AddDrawnItem(DGItem& item);
};
