#pragma once
// How text looks: font, size, weight and styles, text and highlight
// colours, both alignments, paragraph indents and spacing, and bullets. It
// keeps a format mask of the fields the user set by hand, so that applying
// a theme later changes only what the user left alone. A plain value.
#include <cstdint>
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

#include "model/render/DGText_Align.h"
#include "model/render/format/DGColor.h"
#include "platform/core/LogFont.h"
#include "platform/core/ParaFormat.h"

class TextFormat {
 public:
  // Format-mask bits: the fields the user set (stored as "TextFormatMask").
  static constexpr unsigned kSetSize = 0x100;
  static constexpr unsigned kSetFaceName = 0x200;
  static constexpr unsigned kSetWeight = 0x400;
  static constexpr unsigned kSetItalic = 0x800;
  static constexpr unsigned kSetUnderline = 0x1000;
  static constexpr unsigned kSetStrikeOut = 0x2000;
  static constexpr unsigned kSetColor = 0x4000;
  static constexpr unsigned kSetBackColor = 0x8000;
  static constexpr unsigned kSetVAlign = 0x10000;
  static constexpr unsigned kSetHAlign = 0x20000;
  static constexpr unsigned kSetBullet = 0x40000;
  static constexpr unsigned kSetLineSpacing = 0x80000;
  static constexpr unsigned kSetOffset = 0x100000;
  static constexpr unsigned kSetSpaceBefore = 0x200000;
  static constexpr unsigned kSetSpaceAfter = 0x400000;
  static constexpr unsigned kSetHangingIndent = 0x800000;
  static constexpr unsigned kSetStartIndent = 0x1000000;
  static constexpr unsigned kSetRightIndent = 0x2000000;

  // Change-mask bits: which fields a change carries. The low byte names no
  // field; callers keep their own option flags there.
  static constexpr unsigned kChangeFaceName = 0x80000000;
  static constexpr unsigned kChangeUnderline = 0x40000000;
  static constexpr unsigned kChangeItalic = 0x20000000;
  static constexpr unsigned kChangeWeight = 0x10000000;
  static constexpr unsigned kChangeVAlign = 0x8000000;
  static constexpr unsigned kChangeHAlign = 0x4000000;
  static constexpr unsigned kChangeColor = 0x2000000;
  static constexpr unsigned kChangeSize = 0x1000000;
  static constexpr unsigned kChangeBackColor = 0x800000;
  static constexpr unsigned kChangeSubscript = 0x400000;
  static constexpr unsigned kChangeSuperscript = 0x200000;
  static constexpr unsigned kChangeStrikeOut = 0x100000;
  static constexpr unsigned kChangeSpaceAfter = 0x80000;
  static constexpr unsigned kChangeSpaceBefore = 0x40000;
  static constexpr unsigned kChangeBullet = 0x20000;
  static constexpr unsigned kChangeLineSpacing = 0x10000;
  static constexpr unsigned kChangeRightIndent = 0x4000;
  static constexpr unsigned kChangeStartIndent = 0x2000;
  static constexpr unsigned kChangeHangingIndent = 0x1000;

  // The highlight value that means no highlight.
  static constexpr Gdiplus::ARGB kNoBackColor = 0xFFFFFEFD;

  // The defaults Reset gives.
  TextFormat();
  TextFormat(const TextFormat& other) { Assign(other); }
  TextFormat& operator=(const TextFormat& other) {
    Assign(other);
    return *this;
  }

  // The defaults: the settings' font name ("Arial" when empty) and size,
  // centred in the middle, black, no highlight, single spacing, no masks.
  void Reset();
  // Every field but the preview mask.
  void Assign(const TextFormat& src);
  // Exactly the fields whose change bits are set; the masks stay.
  void AssignMask(const TextFormat& src, unsigned changeMask);
  // A theme's text style: every field but those this record's format mask
  // protects. The masks stay.
  void AssignQuickText(const TextFormat& src);
  // The change mask of the fields a theme style may still replace.
  static unsigned ExtractSetFlag(unsigned formatMask);
  // The format-mask bits of the fields a change mask carries: what a change
  // the user made records as set by hand.
  static unsigned SetFlagsOfChange(unsigned changeMask);

  // Font byte for byte, alignments, the colours' red, green and blue,
  // offset, bullet, indents and spacing. Theme indices, tints, alphas, the
  // masks, the line-spacing rule and the numbering are not compared.
  bool operator==(const TextFormat& other) const;
  bool operator!=(const TextFormat& other) const { return !(*this == other); }

  unsigned GetFormatMask() const { return m_formatMask; }
  void SetFormatMask(unsigned mask) { m_formatMask = mask; }
  void ClearFormatMask() { m_formatMask = 0; }

  std::wstring GetFaceName() const { return m_font.lfFaceName; }
  // At most LF_FACESIZE - 1 characters are kept; a longer name is cut.
  void SetFaceName(std::wstring_view name);

  // "TextFormat" with one child per field. Nothing without a parent in a
  // document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // The current layout; a missing child keeps its field. False only for a
  // null element.
  bool Parse(const rapidxml::xml_node<>* element);
  // The oldest, lower-case layout. False only for a null element.
  bool Parse3(const rapidxml::xml_node<>* element);

  // The font and paragraph fields a format keeps, named as in the font
  // and paragraph records of the rich-text control but without the fields
  // no format sets: a text block holds one, and a page many blocks.
  struct Font {
    int32_t lfHeight = 0;  // the size in points
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    wchar_t lfFaceName[LF_FACESIZE] = {};
    bool operator==(const Font&) const = default;
  };
  struct Para {  // twips
    uint16_t wNumbering = 0;
    uint16_t wNumberingStyle = 0;
    int32_t dxStartIndent = 0;
    int32_t dxRightIndent = 0;
    int32_t dxOffset = 0;
    int32_t dySpaceBefore = 0;
    int32_t dySpaceAfter = 0;
    int32_t dyLineSpacing = 0;
    uint8_t bLineSpacingRule = 0;
  };

  Font m_font;
  Para m_para;
  int m_fontOffset = 0;  // above 0 superscript, below 0 subscript
  DGColor m_color;
  Gdiplus::ARGB m_backColor = kNoBackColor;
  int m_hAlign = DGText_Align_Center;
  int m_vAlign = DGText_Align_Middle;
  int m_bullet = 0;
  // Change bits of the fields a live preview changed; a working field that
  // is neither copied, compared nor stored.
  unsigned m_previewMask = 0;

 private:
  unsigned m_formatMask = 0;
};
