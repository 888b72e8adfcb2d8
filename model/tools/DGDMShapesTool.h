#pragma once
// The figure tool of the drawing mode: a drag draws the figure of the
// tool's sub type (line, quarter arc, helix, rectangle, rounded rectangle,
// ellipse, regular polygon or star) over the dragged extent as a new shape
// (the line as a line with two ends) and keeps the dragged size in the application settings; a double click
// lets the view edit those settings and makes the figure with them at the
// clicked point.
#include <memory>

#include "model/tools/DGDMBaseTool.h"

class DGPathSegList;

class DGDMShapesTool : public DGDMBaseTool {
 public:
  static constexpr DGCursor_Style kCursorShapes = 42;
  // The figures, by sub type.
  static constexpr DGTool_Sub_Type kFigureLine = 3;
  static constexpr DGTool_Sub_Type kFigureArc = 4;
  static constexpr DGTool_Sub_Type kFigureHelix = 5;
  static constexpr DGTool_Sub_Type kFigureRect = 6;
  static constexpr DGTool_Sub_Type kFigureRoundRect = 7;
  static constexpr DGTool_Sub_Type kFigureEllipse = 8;
  static constexpr DGTool_Sub_Type kFigurePolygon = 9;
  static constexpr DGTool_Sub_Type kFigureStar = 10;

  explicit DGDMShapesTool(DGToolSet* toolSet);
  ~DGDMShapesTool() override;

  DGCursor_Style GetCursorStyle(Gdiplus::PointF /*point*/, unsigned /*keys*/) override { return kCursorShapes; }
  void LButtonDown(Gdiplus::PointF point, unsigned keys) override;
  void LButtonUp(Gdiplus::PointF point, unsigned keys) override;
  void LButtonDblClk(Gdiplus::PointF point, unsigned keys) override;
  void Draw(Gdiplus::Graphics& g) override;

  // Empties the section and builds the figure of the sub type into it, in
  // page units: with fromDrag over the press and the current point (with
  // store, the dragged size goes into the settings), otherwise at the
  // current point with the sizes of the settings.
  void InitShapesData(DGPathSegList& section, bool fromDrag, bool store);
  const DGPathSegList& GetPreview() const { return *m_preview; }

 protected:
  void ProcessMouseMove(Gdiplus::PointF point, unsigned keys) override;

 private:
  // The current point with Shift: a line made horizontal or vertical, a
  // box made square.
  Gdiplus::PointF Constrained(Gdiplus::PointF point) const;
  void MakeFigure(bool fromDrag);
  // The line figure is a one-dimensional line between the figure's ends,
  // as the line tool draws it: selected, it shows its two ends, and it
  // glues by them.
  void MakeLine(bool fromDrag);

  std::unique_ptr<DGPathSegList> m_preview;
};
