#pragma once
// The zoom and scroll position of a page, recorded before the user zooms;
// undo and redo exchange them with the page's and show the page.
#include "model/undo/PageAction.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class PageZoomAction : public PageAction {
 public:
  // Records nothing without a document or a page.
  PageZoomAction(DGDocument* document, DGPage* page);

 protected:
  bool Perform() override { return Swap(); }
  bool Revert() override { return Swap(); }

 private:
  bool Swap();

  float m_zoom = 1;
  Gdiplus::Point m_scroll;
};
