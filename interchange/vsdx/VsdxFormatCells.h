#pragma once
// The format cells of one "Shape" element that the model keeps in its
// line, fill colours, markers, shadow and text background, gathered while
// the shape is read and applied once it is complete: a later cell of the
// element overrides an earlier one, and a cell the element leaves out
// leaves what the item had (from its master) as it was.
#include <cstdint>

#include "model/render/format/DGColor.h"

class DGItem;
struct VsdxCell;

class VsdxFormatCells {
 public:
  // Takes the cell when it is one of the format cells; false for any other.
  bool Read(VsdxCell& cell);
  // The gathered cells into the item's formats; on a page, markers of a
  // line wider than 2 shrink with its width, which draws them that much
  // larger.
  void ApplyTo(DGItem& item, bool onPage) const;
  // The text background, when the shape gave one.
  const DGColor* TextBackground() const { return m_textBackgroundSet ? &m_textBackground : nullptr; }

 private:
  bool ReadFill(const VsdxCell& cell);
  bool ReadLine(VsdxCell& cell);
  bool ReadShadow(VsdxCell& cell);
  void ApplyFill(DGItem& item) const;
  void ApplyLine(DGItem& item, bool onPage) const;
  void ApplyShadow(DGItem& item) const;

  // -1 (or -10000 for offsets and angles, which may be negative): not given.
  DGColor m_fillForeground;
  DGColor m_fillBackground;
  bool m_fillForegroundSet = false;
  bool m_fillBackgroundSet = false;
  DGColor m_lineColor;
  bool m_lineColorSet = false;
  int m_linePattern = -1;
  int m_lineCap = -1;
  float m_lineWeight = -1;
  int m_beginArrow = -1;
  int m_endArrow = -1;
  int m_beginArrowSize = -1;
  int m_endArrowSize = -1;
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
