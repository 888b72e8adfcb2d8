#pragma once
// The rich-edit paragraph-format record, as a text format stores its
// paragraph and as the rich-text layer will take it. Members keep their
// Windows order and units (twips; with line-spacing rule 5 the spacing
// counts twentieths of a line); users set cbSize and dwMask themselves.
#include <cstdint>

constexpr int MAX_TAB_STOPS = 32;

struct PARAFORMAT2 {
  uint32_t cbSize = sizeof(PARAFORMAT2);
  uint32_t dwMask = 0;
  uint16_t wNumbering = 0;
  uint16_t wEffects = 0;
  int32_t dxStartIndent = 0;
  int32_t dxRightIndent = 0;
  int32_t dxOffset = 0;
  uint16_t wAlignment = 0;
  int16_t cTabCount = 0;
  int32_t rgxTabs[MAX_TAB_STOPS] = {};
  int32_t dySpaceBefore = 0;
  int32_t dySpaceAfter = 0;
  int32_t dyLineSpacing = 0;
  int16_t sStyle = 0;
  uint8_t bLineSpacingRule = 0;
  uint8_t bOutlineLevel = 0;
  uint16_t wShadingWeight = 0;
  uint16_t wShadingStyle = 0;
  uint16_t wNumberingStart = 0;
  uint16_t wNumberingStyle = 0;
  uint16_t wNumberingTab = 0;
  uint16_t wBorderSpace = 0;
  uint16_t wBorderWidth = 0;
  uint16_t wBorders = 0;
};
