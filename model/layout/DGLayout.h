#pragma once
// The automatic layout of organisational charts: trees of member and
// assistant shapes joined by hierarchy connectors. Every shape's target
// pin is computed first, from the tree, each branch's layout code and the
// page's three spacings; the hierarchy connectors are glued to the
// connection points that the layout calls for; then every shape that has
// to move moves in one operation.
//
// The engine works top-down and left to right with per-level contours: for
// every level (row, or column in the horizontal chart) it keeps the
// leftmost and the rightmost extent of what has been placed so far, so that
// a branch placed later is pushed clear of the branches beside it, and a
// parent is centred over (or aligned with) its children once their
// branches have found their room.
#include <vector>

#include "model/layout/sLytShapeTarPos.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGConnectLine;
class DGConnectTo;
class DGItem;
class DGLayer;
class DGPage;
class DGToolSet;

// What the engine hands down a tree and back up.
struct sLytVerTree {
  bool m_bHorizontal = false;  // laid out with code 10 throughout
  bool m_bBounded = false;     // m_fBound is in force
  float m_fBound = 0;          // no level of the branch may start left of it
  float m_fBottom = 0;         // the lowest row bottom plus the row gap reached so far
  int m_nDeepest = 0;          // the deepest level reached so far
};

class DGLayout {
 public:
  // Lays out every org-chart tree that the item stands for: the trees of
  // the members of a multiple selection (each once), every tree on the
  // active layer of a page, or the tree of a shape. Returns the page area
  // to repaint; all zero when nothing was to do. The caller brackets the
  // call with the pending undo step. With forceConnectors every hierarchy
  // connector of the trees is told to follow its shapes, not only those
  // glued anew.
  static Gdiplus::RectF ReLayoutOrgChart(DGItem* item, bool forceConnectors);

  // --- editing org charts around the layout (DGLayoutOrgEdit.cpp) ---
  // Appends the top shapes of the page's active layer: members without a
  // super-shape and every assistant, in layer order.
  static void orgGetTopShapes(std::vector<DGItem*>& list, DGPage* page);
  // Steps the page's spacings wider or narrower (kind 0 horizontal with the
  // assistants' spacing, 1 vertical, other both) and lays the page out;
  // orgCanChangeDistance tells whether the step stays within the limits.
  // orgResetDistance puts back the program's defaults. Both return the area
  // the layout changed; the caller keeps the undo step open.
  static Gdiplus::RectF orgChangeDistance(DGPage* page, bool narrower, int kind);
  static bool orgCanChangeDistance(DGPage* page, bool narrower, int kind);
  static Gdiplus::RectF orgResetDistance(DGPage* page);
  // The ends of the hierarchy connector from the parent to the sub-shape,
  // at the connection points the parent's layout code calls for.
  static void orgCalcConnection(DGItem* sub, DGItem* parent, DGConnectTo& parentEnd, DGConnectTo& subEnd);
  // For a parent laying out in pairs, or an assistant: the side of the sub-
  // shape facing the parent from the proposed position.
  static void orgCalcConByPos(Gdiplus::PointF position, DGItem* sub, DGItem* parent, DGConnectTo& subEnd);
  // Makes a connector drawn between two org-chart shapes a hierarchy
  // connector: one shape becomes the other's parent, both ends are glued
  // and, with layOut, the chart is laid out and its area united into area.
  // False, changing nothing, when both shapes already have a super-shape
  // or the link would put a shape inside its own branch.
  static bool orgGenConnection(DGConnectLine* connector, DGToolSet* tools, DGConnectTo begin, DGConnectTo end,
                               Gdiplus::RectF& area, bool layOut);
  // Where a new shape joins the parent: its proposed pin goes into
  // position; the result is the sub-list entry it follows (the parent's ID:
  // the front, -1: the end), or -2 when there is no proposal.
  static int orgBestAppendPos(DGItem* parent, DGItem* added, Gdiplus::PointF& position);
  // The order of two newly connected members. No ordering is made: the
  // answer is always -1, which leaves the sub list as it stands.
  static int orgBestOrderForCntNew(DGItem* first, DGItem* second);

  // Collapse (Toggle) hides the branch below the item, Drill everything of
  // its chart outside its branch; StopToggle and StopDrill show again what
  // the item hid. Each is one undo step, lays the chart out again where the
  // document asks for it (a drill never does), corrects the view's
  // selection and repaints. Nothing happens without the item's page,
  // document and view, or when there is nothing to hide or show.
  static void Toggle(DGItem* item);
  static void StopToggle(DGItem* item);
  static void Drill(DGItem* item);
  static void StopDrill(DGItem* item);
  // Show what the item hid inside an edit already being recorded: the
  // pending step, when ready, records the shapes and the item first. No
  // layout, selection change or repaint; returns the area of the shapes
  // shown, all zero when the item hid nothing.
  static Gdiplus::RectF StopToggleIn(DGItem* item);
  static Gdiplus::RectF StopDrillIn(DGItem* item);

  // The quick connection of flowchart shapes, in the directions of the
  // floating arrows: 14 up, 15 down, 16 left, 17 right. The shape near the
  // item in that direction to connect to, null when there is none.
  static DGItem* flowConNearShape(DGItem* item, int direction);
  // Where the pin of the placed item goes beside the selected one in the
  // direction, clear of the other shapes of the layer; false, with the
  // position unchanged, without items, page, layer or a direction.
  static bool flowBestConPos(DGItem* selected, DGItem* placed, Gdiplus::PointF& position, int direction);
  // Appends the stretches along one axis (y when vertical) that the
  // layer's shapes beside the rectangle occupy: pairs of start and end,
  // sorted and joined where less than 2 apart.
  static void flowBoxIntervals(DGLayer* layer, Gdiplus::RectF rect, std::vector<float>& intervals, bool vertical);
  // The glue of a quick connection in the direction: `toOther` names the
  // other item and its connection point on the side pointing the arrow's
  // way, `toItem` the item and its point on the side pointing back.
  // Another direction names the items and leaves the parts as they were.
  static void flowCalcConnection(DGItem* item, DGItem* other, DGConnectTo& toOther, DGConnectTo& toItem, int direction);

  // The docking search for a dragged shape that sits inside another one
  // (a shape in a mind-map topic, a mark on a timeline bar, an opening in
  // a wall) at a page point: fills the tool set's docking record, its
  // target null when the shape would dock nowhere. Nothing without page,
  // active layer, item or tool set.
  static void CalcDocking(DGPage* page, DGItem* item, Gdiplus::PointF point, DGToolSet* tools);

  // The gap between a shape and the one placed beside it, how far beyond
  // a shape's own size a neighbour is looked for, and the margin kept
  // between shapes.
  static constexpr float s_flowDockDist = 60;
  static constexpr float s_flowConDist = 120;
  static constexpr float s_flowInterval = 20;

  // Floor-plan wall joints, kept in the user cells "BXM"/"BP" (begin) and
  // "EXM"/"EP" (end) of each wall: a joint code and a formula naming the
  // wall met. hpFillWallEPSI joins the first wall's begin (kinds 1 to 3) or
  // end (11 to 13) to the second wall's end or begin (code 1), to its end
  // of the same name (2) or to its side (3, kept on the first wall alone);
  // it returns the second wall's outline when its cells changed. The first
  // wall is the caller's to back up. hpClearWallEPSI frees the wall's begin
  // and/or end together with the cells of the walls that point back at it,
  // and returns their united outlines. Missing cells are skipped; null
  // arguments do nothing and give an all-zero rectangle.
  static Gdiplus::RectF hpFillWallEPSI(DGItem* first, DGItem* second, int kind);
  static Gdiplus::RectF hpClearWallEPSI(DGPage* page, DGItem* wall, bool clearBegin, bool clearEnd);

  // True only inside a ReLayoutOrgChart call that asked for it.
  static bool s_bForceUpCons;

  // Deeper levels than this are left where they are: the engine recurses
  // once per level, and trees from files may be of any depth.
  static constexpr int kMaxLevels = 1000;

 protected:
  // Lays out the branch below shape, whose own record must be the last of
  // targets, at level: appends the records of the branch, updates both
  // contours (left edges, and right edges plus the row gap, per level) and
  // the tree state for the caller, re-glues hierarchy connectors and
  // appends the connectors that must follow their shapes.
  static void orgReLayout2(DGItem* shape, int level, std::vector<sLytShapeTarPos>& targets, std::vector<float>& left,
                           std::vector<float>& right, sLytVerTree& tree, std::vector<DGItem*>& connectors);

 private:
  friend class OrgBranchLayout;

  // Lays out the tree below the top shape and moves its shapes.
  static Gdiplus::RectF LayOutTree(DGItem& top);
  // Moves every shape whose pin lies more than 1 off its target, with the
  // shapes its collapse hid, and lets the connectors follow; returns the
  // area to repaint.
  static Gdiplus::RectF MoveToTargets(const std::vector<sLytShapeTarPos>& targets,
                                      const std::vector<DGItem*>& connectors);
};
