#pragma once
// Small converters from attribute text to values, with the vocabulary of
// the older lower-case, SVG-like document layout: lengths with units, font
// attributes, text alignment, line caps and joins, fill rules, dash arrays
// and marker types; and writers that add a text element to a TinyXML tree.
// Each parser returns true when it read the text and wrote the output, and
// false, leaving the output as it was, for null, empty or unreadable text
// (the exceptions are said per parser). Words compare exactly, case and all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/render/DGText_Align.h"
#include "model/render/MarkerType.h"
#include "platform/core/LogFont.h"
#include "platform/gdiplus/GdiplusEnums.h"
#include "platform/gdiplus/drawing/DrawingEnums.h"

class TiXmlElement;
class Version;

class Parser {
 public:
  Parser() = delete;

  // The text a parser reads: a C string (null reads as empty), a string or
  // a view, so that callers holding a view of an attribute need no copy.
  // Implicit on purpose: it stands for any of the three.
  class Text {
   public:
    Text(const char* text) : m_view(text ? text : "") {}
    Text(std::string_view text) : m_view(text) {}
    Text(const std::string& text) : m_view(text) {}
    std::string_view View() const { return m_view; }

   private:
    std::string_view m_view;
  };

  // A number is the longest prefix that the C library's strtod reads
  // (leading white space, sign, decimals, exponent, infinity and NaN);
  // what follows it is ignored.
  static bool ParseFloat(Text text, float& value);
  static bool ParseDouble(Text text, double& value);
  // As ParseFloat, but NaN and infinities (written, or beyond the float
  // range) are not read either: a size or offset from a file stays usable.
  static bool ParseFiniteFloat(Text text, float& value);
  // The number rounded to single precision, then truncated toward zero.
  // Numbers beyond the type's range saturate and NaN is not read, so that
  // "inf", "1e20" or "nan" in a file cannot overflow the conversion.
  static bool ParseInt(Text text, int& value);
  // As ParseInt through a 64-bit integer, of which the low 32 bits are
  // stored: a word written signed (-1) reads back as the same bits.
  static bool ParseUInt(Text text, unsigned& value);
  // The first word after leading white space: "true", "TRUE" or "1", and
  // "false", "FALSE" or "0".
  static bool ParseBoolean(Text text, bool& value);
  // "major.minor", or a single number that sets only the major; false when
  // no number starts the text.
  static bool ParserVersion(Text text, Version& version);

  // A number with an optional unit, in pixels: two letters or digits right
  // behind the number name the unit (px and pt 1, pc 12, in 96, cm 40, mm 4,
  // em and ex the sizes given), "%" takes a share of percentBase, and
  // anything else behind it leaves the number as it is. An unknown unit, or
  // one of another length, is not read.
  static bool ParseLength(Text text, float& value, float percentBase, float emSize, float exSize);

  // 1 to LF_FACESIZE - 1 characters become the face name.
  static bool ParseFontFamily(const wchar_t* text, LOGFONTW& font);
  // A decimal integer with what follows ignored; 0, non-numeric text and
  // values beyond the field are not read.
  static bool ParseFontSize(Text text, LOGFONTW& font);
  // "normal" (400), "bold" (700) or a decimal integer as for the size.
  static bool ParseFontWeight(Text text, LOGFONTW& font);
  // Words separated by blanks, commas, tabs and line ends, in order:
  // "normal" clears italic, "italic" sets it, "all" sets it and ends the
  // list; others are skipped. Italic is stored whatever was found.
  static bool ParseFontStyle(Text text, LOGFONTW& font);
  // The same words: "underline" and "line-through" set their fields,
  // "none" clears both and ends the list. Both are stored.
  static bool ParseTextDecoration(Text text, LOGFONTW& font);
  // "superscript" and "subscript" are the words, but a font record has no
  // field for a raised or lowered text: any text is accepted and nothing is
  // stored.
  static bool ParseTextOffset(Text text, LOGFONTW& font);
  // "Left", "Center", "Right"; any other text justifies.
  static bool ParseTextAlignH(Text text, DGText_Align& align);
  // "Top", "Middle"; any other text aligns to the bottom.
  static bool ParseTextAlignV(Text text, DGText_Align& align);
  // "butt", "round", "square".
  static bool ParseLineCap(Text text, Gdiplus::LineCap& cap);
  // "miter", "round", "bevel".
  static bool ParseLineJoin(Text text, Gdiplus::LineJoin& join);
  // "nonzero" (winding), "evenodd" (alternate).
  static bool ParseFillRule(Text text, Gdiplus::FillMode& mode);
  // "none", or numbers separated by white space and commas up to the end or
  // the first place that holds no number. The values, or null with a count
  // of 0 when there are none; true in both cases.
  static bool ParseDashArray(Text text, std::unique_ptr<float[]>& values, int& count);
  // "stroke", "fill".
  static bool ParseMarkerType(Text text, MarkerType& type);

  // Appends to the element a child of the name holding one text node: the
  // text, the number in six significant digits, the integer, or "TRUE" or
  // "FALSE". Nothing for a null element or name.
  static void SaveAsNode(TiXmlElement* element, const char* name, const char* text);
  static void SaveAsNode(TiXmlElement* element, const char* name, float value);
  static void SaveAsNode(TiXmlElement* element, const char* name, int value);
  static void SaveAsNode(TiXmlElement* element, const char* name, bool value);
};
