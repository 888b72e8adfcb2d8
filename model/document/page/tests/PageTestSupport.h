#pragma once
// Pages for the page tests: a page of a given size with one layer, boxes of
// a fixed outline, and a headless view that records what the page asks of it.
#include <vector>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"

namespace page_test {

// An item whose page outline is a fixed rectangle and which is hit inside it.
class Box : public DGItem {
 public:
  explicit Box(Gdiplus::RectF box, DGObject_Type type = eObjShape) : DGItem(type) { m_outline = box; }
  DGObject* Clone(int) override { return new Box(m_outline, GetObjectType()); }
  Gdiplus::RectF GetOutline2(unsigned) override { return m_outline; }
  bool GetObjectsAt(Gdiplus::PointF point, std::vector<DGItem*>& out) override {
    if (!m_outline.Contains(point)) return false;
    out.insert(out.begin(), this);
    return true;
  }
  void Move(float dx, float dy, bool) override { m_outline.Offset(dx, dy); }
  void UpdateOutline(bool) override {}
};

class RecordingView : public HeadlessView {
 public:
  void ViewInvalidateShapes(Gdiplus::RectF rect, bool, bool, bool) override { shapeRepaints.push_back(rect); }
  void ViewInvalidateClient(unsigned level, bool, bool) override { clientLevels.push_back(level); }
  CRect GetClientRect() const override { return client; }
  Gdiplus::PointF ClientToPage(Gdiplus::Point point) const override {
    return {static_cast<float>(point.X) / 2, static_cast<float>(point.Y) / 2};
  }
  bool SetPreShapeFmt(ShapeFormat&, unsigned lockWord, int mode) override {
    previews.push_back({lockWord, mode});
    return true;
  }
  void ScrollToPosition(Gdiplus::Point position) override { scrolls.push_back(position); }
  void ViewEventsProc(int event, int param) override { events.push_back({event, param}); }
  void RefreshPageInfo(unsigned what) override { refreshes.push_back(what); }

  CRect client{0, 0, 1000, 800};
  std::vector<Gdiplus::RectF> shapeRepaints;
  std::vector<unsigned> clientLevels;
  std::vector<std::pair<int, int>> events;
  std::vector<unsigned> refreshes;
  std::vector<Gdiplus::Point> scrolls;
  std::vector<std::pair<unsigned, int>> previews;
};

// A page (of a document with a view, when asked) with one active layer.
struct LayeredPage {
  explicit LayeredPage(bool withView = false) : page(withView ? &document : nullptr) {
    if (withView) document.SetDGView(&view);
    layer = new DGLayer;
    page.AppendChild(layer, true);
    page.SetActiveLayer(layer);
  }
  // Sets the page's size cells only, as a page read from a file has them.
  void SetSize(float w, float h) {
    page.GetDGWidth().SetResultFloat(w);
    page.GetDGHeight().SetResultFloat(h);
  }
  Box& Add(Gdiplus::RectF box) {
    auto* item = new Box(box);
    layer->AppendChild(item, true);
    layer->PlaceShapeIntoBSP(item);
    return *item;
  }

  RecordingView view;
  ModifiedDocument document;
  DGPage page;
  DGLayer* layer;
};

}  // namespace page_test
