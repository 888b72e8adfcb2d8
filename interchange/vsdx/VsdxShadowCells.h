#pragma once
// The shadow cells of one "Shape" element and its text background: the
// format cells that the fill and line cells (VsdxFillLineCells) leave,
// gathered while the shape is read and applied once it is complete. A
// later cell of the element overrides an earlier one, and a cell the
// element leaves out leaves what the item had (from its master) as it was.
#include "model/render/format/DGColor.h"

class DGItem;
struct VsdxCell;

class VsdxShadowCells {
 public:
  // Takes the cell when it is a shadow cell or the text background; false
  // for any other.
  bool Read(VsdxCell& cell);
  // The gathered shadow cells into the item's shadow.
  void ApplyTo(DGItem& item) const;
  // The text background, when the shape gave one.
  const DGColor* TextBackground() const { return m_textBackgroundSet ? &m_textBackground : nullptr; }

 private:
  bool ReadShadow(VsdxCell& cell);

  // -1 (or -10000 for offsets and angles, which may be negative): not given.
  DGColor m_shadowColor;
  bool m_shadowColorSet = false;
  int m_shadowAlpha = -1;
  int m_shadowType = -1;
  int m_shadowPattern = -1;
  float m_shadowAngle = -10000;
  float m_shadowOffsetX = -10000;
  float m_shadowOffsetY = -10000;
  float m_shadowScale = -1;
  float m_shadowBlur = -1;
  DGColor m_textBackground;
  bool m_textBackgroundSet = false;
};
