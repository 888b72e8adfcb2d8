#pragma once
// A document theme: one colour scheme, one effect scheme and one text
// scheme under a name. It hands out the quick styles of the format
// galleries: 49 shape styles (seven effect rows by seven colour columns),
// the connector styles (the connector row in each colour column) and the
// text styles. Colour column c draws in palette row c + 3 (Fill, Line,
// Accent1 to Accent5).
#include <string>
#include <utility>

#include <rapidxml/rapidxml.hpp>

#include "model/render/ThemeColor.h"
#include "model/render/ThemeEffect.h"
#include "model/render/ThemeText.h"

class Theme {
 public:
  // Quick shape styles 0 to 48; a format records style n as n + 1.
  static constexpr int kQuickShapeStyles = 49;
  // A connector style records colour column c as this plus c.
  static constexpr int kFirstConnectorMask = 43;
  // Quick text styles 0 to 250.
  static constexpr int kMaxQuickText = 250;

  // Predefined flag, name and the three schemes; the default flag is a
  // library's choice and does not make two themes differ.
  bool operator==(const Theme& other) const;
  bool operator!=(const Theme& other) const { return !(*this == other); }

  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  bool IsPreDefine() const { return m_bPreDefine; }
  void SetPreDefine(bool predefined) { m_bPreDefine = predefined; }
  bool IsDefault() const { return m_bDefault; }
  void SetDefault(bool isDefault) { m_bDefault = isDefault; }

  ThemeColor& GetThemeColor() { return m_colors; }
  const ThemeColor& GetThemeColor() const { return m_colors; }
  ThemeEffect& GetThemeEffect() { return m_effect; }
  const ThemeEffect& GetThemeEffect() const { return m_effect; }
  ThemeText& GetThemeText() { return m_text; }
  const ThemeText& GetThemeText() const { return m_text; }

  // Shape style n: its effect row in its colour column, the quick-style
  // word n + 1. A style outside the grid (negative ones included) takes the
  // variant row in the first column and records no quick style.
  void GetQuickShapeFormat(ShapeFormat& format, int n) const;
  // The effect row that shape style n draws from takes the format, so that
  // items given style n look like it from then on.
  void SetQuickShapeFormat(const ShapeFormat& format, int n);
  // The connector row in the colour column of style n.
  void GetQuickConnectorFormat(ShapeFormat& format, int n) const;
  // The connector style in the colour column of shape style n.
  static int ToConnectorQM(int n);
  // Text style n (0 outside 0 to 250): text row n / 7, a theme colour
  // re-based on colour column n % 7.
  void GetQuickTextFormat(TextFormat& format, int n) const;
  void GetQuickConnectorTextFormat(TextFormat& format, int n) const;

  // The effect scheme's quick style, then this scheme's colours; true.
  bool ApplyShapeFmt(ShapeFormat& format) const;
  // Quick text style word n (n >= 0: style n - 1, 0 counting as 1; below 0
  // no style), then the colour re-derived from this scheme. The text
  // scheme's result, true for n below 0.
  bool ApplyTextFmt(TextFormat& format, int n) const;
  // Text style 3 (row 0, colour column 3) in this scheme's colours.
  void GetDefaultTextFormat(TextFormat& format) const;
  // The scheme's text colour, the base text colour and the first font
  // style's colour become the plain colour.
  void SetTextColor(Gdiplus::Color color);

  // A "Theme" element with the three schemes. Nothing without a parent in
  // a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Missing schemes keep their values; schemes of files older than 5.7
  // get their connector row from the first effect row. False only for a
  // null element.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

 private:
  // Re-bases a theme-coloured text on colour column `column`.
  void RebaseTextColor(TextFormat& format, int column) const;

  bool m_bDefault = false;
  bool m_bPreDefine = false;
  std::wstring m_name = L"SelfDefine1";
  ThemeColor m_colors;
  ThemeEffect m_effect;
  ThemeText m_text;
};
