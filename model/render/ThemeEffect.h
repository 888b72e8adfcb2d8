#pragma once
// An effect scheme: six effect styles and the connector format, designed
// in placeholder colours (theme index 5) that a quick style's colour column
// replaces. Quick style q (1 to 49) is effect row (q - 1) / 7 drawn in
// colour column (q - 1) % 7.
#include <array>
#include <cassert>

#include <rapidxml/rapidxml.hpp>

#include "model/render/ShapeFormat.h"
#include "model/render/ThemeScheme.h"

class ThemeColor;

class ThemeEffect : public ThemeScheme {
 public:
  static constexpr int kConnectorRow = 6;
  // The colours from which placeholders are recognised: the base and six
  // variants of the reference palette's line row.
  static const std::array<Gdiplus::ARGB, kRows> oriClrs;

  bool operator==(const ThemeEffect& other) const;
  bool operator!=(const ThemeEffect& other) const { return !(*this == other); }

  // Row 0 to 6 itself, for callers that name a row of the table.
  ShapeFormat& RowAt(int row) {
    assert(row >= 0 && row < kRows);
    return m_rows[static_cast<size_t>(row)];
  }
  const ShapeFormat& RowAt(int row) const {
    assert(row >= 0 && row < kRows);
    return m_rows[static_cast<size_t>(row)];
  }

  // The fill, line or effect of row n as an index from a format: a negative
  // n is row 0, n above 6 the variant (-1 row 3). A variant naming none of
  // the rows, as a file may give, answers the default row 3.
  const Paint& GetFillFmtByIdx(int n) const { return RowByIdx(n).m_fill; }
  const LineFormat& GetLineFmtByIdx(int n) const { return RowByIdx(n).m_line; }
  const EffectFormat& GetEffectFmtByIdx(int n) const { return RowByIdx(n).m_effect; }

  // The format becomes row n (above 6 the variant, -1 row 3); false,
  // leaving it, when the row is none of 0 to 6.
  bool GetShapeFmt(ShapeFormat& format, int n) const;
  // Row n (as for GetShapeFmt) becomes the format; false, changing
  // nothing, when the row is none of 0 to 6.
  bool SetShapeFmt(const ShapeFormat& format, int n);
  // The format's quick style drawn from this scheme in its colour column,
  // keeping the parts its quick-style word protects; false, leaving it,
  // without a quick style or when the row is none of 0 to 6.
  bool ApplyShapeFmt(ShapeFormat& format, const ThemeColor& colors) const;
  // Fill and line stops in a reference colour become placeholders in the
  // scheme's matching line-row colour.
  void UpdateColorTint(const ThemeColor& colors);

  // A "ThemeEffect" element with the seven rows. Nothing without a parent
  // in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // The k-th child fills row k when it is a "ShapeFormat"; false for a null
  // element or one with more than seven children.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

 private:
  // The position of the reference colour with the colour's red, green and
  // blue, or -1.
  static int GetColorIdx(Gdiplus::Color color);
  const ShapeFormat& RowByIdx(int n) const;

  std::array<ShapeFormat, kRows> m_rows;
};
