#pragma once
// The mind-map services: static rules and operations that the layout,
// topic commands and mind-map themes share: the connector style rule, the
// layout of whole maps and the queries for a page's maps.
#include <string>
#include <vector>

#include "model/core/eFlexoStyle.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGItem;
class DGPage;
class DGView;
class DGConnectTo;
struct sLytShapeTarPos;

// How a topic places its sub-topics (misc "Layout"; 0 counts as
// mmLytTreeDown); the numbers are stored in files.
enum eMMLayout : int {
  mmLytTreeDown = 1,    // one row below the topic
  mmLytHangBoth = 5,    // two columns hanging below, one on each side
  mmLytHangLeft = 8,    // one column hanging below, left of the centre
  mmLytHangRight = 9,   // one column hanging below, right of the centre
  mmLytTreeRight = 10,  // one column right of the topic
  mmLytTreeLeft = 11,   // one column left of the topic
  mmLytBalanced = 12,   // a column on each side
};

class mmManager {
 public:
  // The style of the connectors below a topic laid out by `layout` (0
  // counts as 12) whose own connector style is `style`; `top` tells that
  // the topic has no super-topic. Sets `vertical` to the connectors'
  // orientation.
  static eFlexoStyle mmFlexoStyle(int layout, eFlexoStyle style, bool top, bool& vertical);

  // Lays out every map that the item reaches (a topic: its map; a multiple
  // selection: the map of each selected topic, once; a page: the maps of
  // its active layer), each as one move of the operation assistant, and
  // re-glues the connectors that join the topics. splitAnew shares the
  // sub-topics of two-sided layouts out by count rather than by where they
  // stand. Returns the area to repaint; empty when nothing was laid out.
  static Gdiplus::RectF ReLayoutMindMap(DGItem* item, bool splitAnew);

  // Appends the top topics of the page's active layer, in layer order.
  static void mmGetTopShapes(std::vector<DGItem*>& out, DGPage* page);
  // The first central topic of the page's active layer, in layer order;
  // null when there is none.
  static DGItem* mmGetCenterTopic(DGPage* page);
  // Lays out every map on every layer of the page again after a theme
  // change, recording nothing for undo: the theme's own undo step repeats
  // the re-layout.
  static void mmThemeReLayout(DGPage* page);

  // Builds the central topic of a new map from the mind-map library (a
  // non-empty variant picks a variant of it) on the view's active page and
  // centres it on the page. Records nothing for undo and lays nothing out:
  // the caller starts a fresh document.
  static void mmCreateMainIdea(DGView* view, std::wstring variant);
  // The same from an item text that the caller supplies, named name.
  static void mmCreateMainIdea(DGPage* page, const std::string& xml, const std::string& name);
  // A main topic on the active page, unjoined, where its library shape puts
  // it; null when none can be built. The caller docks it.
  static DGItem* mmCreateMainTopic(DGView* view);
  // One topic per line under the parent, each joined by a new connector,
  // then the map laid out again; adds to the caller's pending undo step. A
  // line whose shape cannot be built is skipped.
  static void mmTopicFromString(DGView* view, DGItem* parent, const std::vector<std::wstring>& lines);
  // On a page without a central topic: builds one, centres it and docks the
  // topic (a sub-topic becomes a main topic) under it. False when nothing
  // was built.
  static bool mmDockSingleTopic(DGView* view, DGItem* topic);
  // Builds a new topic under the parent, joined and laid out; null when
  // none can be built.
  static DGItem* mmDockTopicTo(DGView* view, DGItem* parent);

  // Fills both glue records of a hierarchy connector between the super-topic
  // and the sub-topic: the connection point that the super-topic's layout
  // joins on each (added to the shape when missing), its page position and
  // the shape's ID. Nothing when either topic is null.
  static void mmCalcConnection(DGItem* sub, DGItem* super, DGConnectTo& superEnd, DGConnectTo& subEnd);
  // True when a picture inserted into the topic sits among its direct child
  // objects.
  static bool mmHasInsertImage(DGItem* topic);

  // The docking hit test while a topic is dragged over the page: the topic
  // of the active layer's maps that would take the dragged topic as a
  // sub-topic at the pointer, or null. Sets the marker's position (its size
  // is the caller's), the sub-list sibling after which the topic would
  // enter (-1: at the end; 0: at the front) and the docking topic's layout
  // code. Topics flagged kSelPassedOver (the dragged branch) take no part.
  static DGItem* mmCalcDisplayPos(DGPage* page, Gdiplus::PointF pointer, Gdiplus::RectF& marker, int& sibling,
                                  int& layout);
  // The same for the branch of one candidate topic; defaultLayout stands in
  // for a layout code of 0.
  static DGItem* mmCalcSubShapes(DGPage* page, DGItem* candidate, Gdiplus::PointF pointer, Gdiplus::RectF& marker,
                                 int& sibling, int& layout, int defaultLayout);

  // How far beyond the marker gap a topic's docking zone reaches.
  static int s_nExtDist;
  // The ID of the object being dragged (the view's active object) at the
  // last hit test; 0 when none. It never serves as its own sibling.
  static int s_nOpeID;
  // --- layout settings, bullets, detaching and conversion ---
  // Whether the topic may take the layout code below its super-topic: never
  // its current code; any code for a top topic; else the codes its
  // super-topic's layout leaves a sub-topic on its side.
  static bool mmCanChangeLayout(DGItem* topic, int layout);
  // Steps the page's major (across) or minor (down) spacing narrower or
  // wider and lays out every map of the page; the page's values go into a
  // pending undo step. Returns the area to repaint, empty when the step is
  // out of bounds. Narrowing never goes below 0; widening stops at the
  // first value beyond the bound, which only this call enforces.
  static Gdiplus::RectF mmChangeDistance(DGPage* page, bool narrower, bool major);
  static bool mmCanChangeDistance(DGPage* page, bool narrower, bool major);
  // Gives the page the settings' spacings and lays its maps out; empty
  // when it already has them.
  static Gdiplus::RectF mmResetDistance(DGPage* page);
  // The page's major or minor spacing as the layout and the docking hit
  // test use it: a value that a file or the settings give below 0 or above
  // kMaxSpacing counts as that end, so that no map is spread beyond the
  // coordinates its shapes and texts can hold.
  static constexpr int kMaxSpacing = 1000;
  static int mmSpacing(const DGPage& page, bool major);
  // Lays out, recording nothing for undo, each map that a topic (or the
  // topics of a multiple selection, or of the list) belongs to, once per
  // map, after a text-format change: its own step repeats the re-layout.
  static Gdiplus::RectF mmFormatReLayout(DGItem* item);
  static Gdiplus::RectF mmFormatReLayout(const std::vector<DGItem*>& topics);
  // Switches the outline numbers of the topic's branch (mode -1 on, 0 off,
  // 1 on for the first level only, -2 refresh) and re-evaluates their
  // texts; returns the area of the topics whose number text changed.
  static Gdiplus::RectF mmUpdateBullet(DGItem* topic, int mode);
  // Turns the topic into a central topic (15), main topic (16) or
  // sub-topic (17) with the theme level under `parent`; the caller places
  // it in the sub list, so siblingID is not used.
  static void ConvertTopic(DGDocument* document, DGItem* topic, int kind, DGItem* parent, int siblingID,
                           bool noUndoAnalysis);
  // Detaches the topic, or each topic of a multiple selection, from its
  // super-topic: the hierarchy connector goes and a sub-topic becomes the
  // main topic of a map of its own. Returns the changed area.
  static Gdiplus::RectF Disconnect(DGItem* item);

  // While set, two-sided layouts share their sub-topics out by count; lives
  // for one ReLayoutMindMap call.
  static bool s_bUpdateAllDir;
  // While set, every hierarchy connector is refreshed after the move, not
  // only those whose begin was glued anew.
  static bool s_bForceUpCons;

 protected:
  // Lays out the branch below the topic, whose own target must be the
  // last record of `targets`: appends a target for every topic placed,
  // unites the branch into `branch`, restyles and re-glues the hierarchy
  // connectors and appends to `connectors` those that need refreshing after
  // the move. Nothing moves here.
  static void mmReLayout2(DGItem* topic, std::vector<sLytShapeTarPos>& targets, Gdiplus::RectF& branch,
                          std::vector<DGItem*>& connectors);
};
