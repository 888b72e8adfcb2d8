#pragma once
// The pencil of the drawing mode: the stroke drawn with the button held is
// fitted with cubic Beziers as it goes and becomes a new shape on release,
// closed and filled when it ends near its start; a stroke that starts on
// an end vertex of the active shape's open geometry extends that geometry
// from that end instead, as one undo step.
#include "model/tools/DGDMBaseTool.h"
#include "model/tools/StrokeFitter.h"

class DGDMPencilTool : public DGDMBaseTool {
 public:
  static constexpr DGCursor_Style kCursorPencil = 44;
  // A stroke ending this close to where its path starts (in page units,
  // both axes) closes the path.
  static constexpr float kCloseDistance = 8.0f;

  explicit DGDMPencilTool(DGToolSet* toolSet) : DGDMBaseTool(toolSet, eToolDMPencil) {}

  DGCursor_Style GetCursorStyle(Gdiplus::PointF /*point*/, unsigned /*keys*/) override { return kCursorPencil; }
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void Draw(Gdiplus::Graphics& g) override;
  const StrokeFitter& GetStroke() const { return m_stroke; }

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;

 private:
  void MakeShape();
  // Adds the stroke to the active shape's geometry at the end vertex the
  // press was on.
  void ExtendShape();

  StrokeFitter m_stroke;
  // The segment whose end is the vertex the stroke continues from.
  DGPathSeg* m_continuedEnd = nullptr;
};
