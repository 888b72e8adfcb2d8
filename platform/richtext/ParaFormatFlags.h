#pragma once
// The mask bits and values of the rich-edit paragraph-format record
// (PARAFORMAT2, platform/core/ParaFormat.h).
#include <cstdint>

#include "platform/core/ParaFormat.h"

constexpr uint32_t PFM_STARTINDENT = 0x00000001;
constexpr uint32_t PFM_RIGHTINDENT = 0x00000002;
constexpr uint32_t PFM_OFFSET = 0x00000004;
constexpr uint32_t PFM_ALIGNMENT = 0x00000008;
constexpr uint32_t PFM_TABSTOPS = 0x00000010;
constexpr uint32_t PFM_NUMBERING = 0x00000020;
constexpr uint32_t PFM_SPACEBEFORE = 0x00000040;
constexpr uint32_t PFM_SPACEAFTER = 0x00000080;
constexpr uint32_t PFM_LINESPACING = 0x00000100;
constexpr uint32_t PFM_NUMBERINGSTYLE = 0x00002000;
constexpr uint32_t PFM_NUMBERINGTAB = 0x00004000;
constexpr uint32_t PFM_NUMBERINGSTART = 0x00008000;
constexpr uint32_t PFM_RTLPARA = 0x00010000;
// With PFM_STARTINDENT on a setter: the start indent is added to the
// current one instead of replacing it.
constexpr uint32_t PFM_OFFSETINDENT = 0x80000000;
// Every attribute this layer keeps.
constexpr uint32_t PFM_ALL2 = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS |
                              PFM_NUMBERING | PFM_SPACEBEFORE | PFM_SPACEAFTER | PFM_LINESPACING | PFM_NUMBERINGSTYLE |
                              PFM_NUMBERINGTAB | PFM_NUMBERINGSTART;

constexpr uint16_t PFA_LEFT = 1;
constexpr uint16_t PFA_RIGHT = 2;
constexpr uint16_t PFA_CENTER = 3;
constexpr uint16_t PFA_JUSTIFY = 4;

// Numbering kinds (wNumbering).
constexpr uint16_t PFN_BULLET = 1;
constexpr uint16_t PFN_ARABIC = 2;
constexpr uint16_t PFN_LCLETTER = 3;
constexpr uint16_t PFN_UCLETTER = 4;
constexpr uint16_t PFN_LCROMAN = 5;
constexpr uint16_t PFN_UCROMAN = 6;

// Numbering styles (wNumberingStyle): what surrounds the number.
constexpr uint16_t PFNS_PAREN = 0x000;   // 1)
constexpr uint16_t PFNS_PARENS = 0x100;  // (1)
constexpr uint16_t PFNS_PERIOD = 0x200;  // 1.
constexpr uint16_t PFNS_PLAIN = 0x300;   // 1

// Line-spacing rules (bLineSpacingRule); 3 and 4 read dyLineSpacing in
// twips, 5 in twentieths of a line.
constexpr uint8_t kLineSpacingSingle = 0;
constexpr uint8_t kLineSpacingOneAndHalf = 1;
constexpr uint8_t kLineSpacingDouble = 2;
constexpr uint8_t kLineSpacingAtLeast = 3;
constexpr uint8_t kLineSpacingExactly = 4;
constexpr uint8_t kLineSpacingMultiple = 5;
