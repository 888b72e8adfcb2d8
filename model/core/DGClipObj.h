#pragma once
// The clipping frame: a rectangle that marks a region of a page, made by
// the clip tool from the corners of a drag. It cannot be turned, glued or
// aligned, and stays out of the page's extent.
#include "model/core/DGItem.h"

class DGPage;

class DGClipObj : public DGItem {
 public:
  DGClipObj();
  explicit DGClipObj(DGObject_Type type);
  // The frame of the rectangle spanned by two page corners, in any order,
  // on the page.
  DGClipObj(Gdiplus::PointF a, Gdiplus::PointF b, DGPage* page);
  ~DGClipObj() override = default;
  // A new frame assigned from this one; null when none can be made.
  DGObject* Clone(int flags) override;
  // The veil over the visible page outside the frame and the dashed frame,
  // in device pixels of the display factor (DGClipObjDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;

  // Switches the denser dash pattern of a frame being dragged on or off.
  void UpdateDynmicFrame() { m_dynamicFrame = !m_dynamicFrame; }
  bool IsDynamicFrame() const { return m_dynamicFrame; }

 private:
  bool m_dynamicFrame = false;
};
