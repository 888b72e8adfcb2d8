#pragma once
// The line that joins a topic to its sub-topics in mind maps and trees. The
// layout code sets its two ends (the user cannot drag them apart); its path
// is one of the seven flexible styles, drawn in the box between the ends in
// a horizontal or a vertical orientation, and is built afresh whenever the
// style or the orientation changes. The style lives in the misc section's
// FlexoStyle, the orientation in its Vertical bit, and the rounded styles
// keep their corner radius in the user cells R1 and R2.
#include "model/core/eFlexoStyle.h"
#include "model/geometry/DGShape.h"

class DGFlexibleLine : public DGShape {
 public:
  DGFlexibleLine();
  explicit DGFlexibleLine(DGObject_Type type);
  const DGFlexibleLine* ObjToFlexibleLine() const override { return this; }
  DGFlexibleLine* ObjToFlexibleLine() override { return this; }
  ~DGFlexibleLine() override = default;
  DGObject* Clone(int flags) override;

  // Gives a new line its ends (page points), cells and geometry. Styles
  // outside 1 to 7 are kept and draw nothing.
  void InitFlexoData(Gdiplus::PointF begin, Gdiplus::PointF end, eFlexoStyle style, bool vertical);
  // Sets style and orientation and rebuilds the path; nothing for a line
  // that was neither initialised nor loaded, or when both are current.
  void SetFlexiStyle(eFlexoStyle style, bool vertical);
  void SetFlexo(eFlexoStyle style);
  void SetOritation(bool vertical);

  eFlexoStyle GetFlexo() const { return static_cast<eFlexoStyle>(GetMiscSheet().FlexoStyle); }
  bool IsVertical() const { return GetMiscSheet().IsMiscFlag(DGMiscSheet::kVertical); }

 protected:
  // Replaces the first section by the path of the current style and
  // orientation; hand edits of that section are lost.
  void GenerateGeoms();

 private:
  void StoreStyle(eFlexoStyle style, bool vertical);
  // The corner radius R1 (always rewritten) and the control distance R2
  // (created once, so that a user's formula survives restyling).
  void SetUpRadiusCells(const char* radiusFormula);
  // The user row of that name, added and owned by the line when missing;
  // `added` tells which.
  DGVariant* RadiusRow(const char* name, bool& added);
};
