#pragma once
// A layer of a page: it holds the page's placed items in z-order (first
// child at the back). One layer of a page may be the background layer. The
// layer files its top-level items when asked: each carries the mask of the
// 16 page areas its outline (grown by 20) touches (LayerAreas), and the
// layer keeps the filed rectangles in a finer grid (LayerGrid), so point and
// rectangle queries only ask the items filed near them. The layer does not
// watch its items' geometry: its callers re-file what they change. Filing
// every child (PlaceAllShapes) waits for the next reading of the index (a
// query or FiledAreas), so a page read whole pays for its items' outlines
// when it is first asked, not when it is read. It does keep its connectors
// listed as its children come and go (LayerConnectors), for the line-jump
// pass that follows every edit.
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/LayerConnectors.h"
#include "model/document/page/LayerGrid.h"

class DGConnectLine;

class DGLayer : public DGItem {
 public:
  // The universal name of the first item of a background layer that shows
  // nothing.
  static constexpr const char* kNoBackgroundName = "No background";

  DGLayer();

  const DGLayer* ObjToLayer() const override { return this; }
  DGLayer* ObjToLayer() override { return this; }
  // The item part and the background flag of another layer; other objects
  // change nothing.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // "Type", the names, "Background" for the background layer, then "ID"
  // and the items.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  // The names and "Background"; a name "Background" sets the flag but never
  // clears it.
  void OnSetAttribute(int name, const char* value, unsigned flags) override;
  // The background flag and the layer's objects, unbuilt, under their IDs.
  void BuildStructure(const rapidxml::xml_node<>* element, unsigned flags);
  // Boxes first, then the lines and connectors, which follow the boxes they
  // may be glued to.
  void Zoom3(float factor) override;
  // Asks the children filed in the point's area, back to front; true when the
  // list is not empty afterwards (also for entries it held before).
  bool GetObjectsAt(Gdiplus::PointF point, std::vector<DGItem*>& out) override;

  // The layer's items, unless it is hidden or is the background layer and
  // the flags leave that out; items outside the page's display region are
  // skipped unless the flags ask for every item (DGLayerDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The connection-point marks of the shown items that meet the area.
  void DrawCPoints(Gdiplus::Graphics& g, Gdiplus::RectF area);

  bool IsBackground() const { return m_background; }
  void SetBackground(bool background) { m_background = background; }
  // True when the layer has no child or its first child is the marker item
  // named "No background".
  bool IsEmptyBkground() const;

  // The area 1 to 16 of a page point; 0 while the layer is not on a page.
  int GetAreaIndex(Gdiplus::PointF point) const;
  // The areas a page rectangle touches; 0 while the layer is not on a page.
  unsigned GetAreaMask(const Gdiplus::RectF& rect) const;
  // Files the items (an item inside a group files its top-level ancestor)
  // under the areas their outlines, grown by 20 units, touch.
  void PlaceShapeIntoBSP(DGItem* item);
  void PlaceShapeIntoBSP(const std::vector<DGItem*>& items);
  // Files every direct child item again, at the next reading of the index.
  void PlaceAllShapes();
  // The areas the layer files the item under, once every child waiting for
  // it is filed; none for an item it does not file (a member of a group).
  // Readers of area masks ask here, never the item itself.
  unsigned FiledAreas(const DGItem& item);
  // The children filed in the point's area whose outline, grown by the
  // tolerance, holds the point; true when the list is not empty afterwards.
  bool GetObjectsAtEx(Gdiplus::PointF point, std::vector<DGItem*>& out, float tolerance);
  // The children filed where they overlap the rectangle, back to front:
  // the candidates of a selection rectangle. True when the list is not
  // empty afterwards.
  bool GetObjectsInRect(const Gdiplus::RectF& rect, std::vector<DGItem*>& out);
  // The connectors on the layer and those directly inside its groups, in no
  // set order.
  void GetConLine(std::vector<DGConnectLine*>& out) const;
  // Told by the tree that a child of `parent` came or went, where `parent`
  // is the layer or one of its children: the layer keeps its connectors
  // listed.
  void ChildListChanged(const DGObject& parent, DGObject* added, DGObject* removed);

 protected:
  // A child that leaves while the filing of all waits is filed on its way
  // out: it keeps the areas it was at, as a child filed with the rest does.
  void OnChildrenChanged(DGObject* removed) override;

 private:
  // Files every child when PlaceAllShapes left that waiting; the start of
  // every reading.
  void FileWaitingChildren();
  // The children filed near the point whose mask holds the point's area.
  void FiledAt(Gdiplus::PointF point, std::vector<DGItem*>& out);

  bool m_background = false;
  bool m_fileAllWaiting = false;
  LayerGrid m_grid;
  LayerConnectors m_connectors;
};
