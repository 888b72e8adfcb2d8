#pragma once
// A mind-map theme: by topic level, the shape format of a topic, the font
// style of its text, the format of the connector that joins it to its
// super-topic and that connector's style; and the page background colour.
// The last entry of each list serves every deeper level. A theme can be
// drawn in a colour variant: a colour scheme of its owner's library, by ID.
#include <optional>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/render/FontScheme.h"
#include "model/render/ShapeFormat.h"
#include "model/render/format/DGColor.h"

class DGItem;
class DGText;
class ThemeColor;
class mmThemes;

class mmTheme {
 public:
  explicit mmTheme(mmThemes* owner) : m_owner(owner) {}
  mmTheme(const mmTheme&) = delete;
  mmTheme& operator=(const mmTheme&) = delete;

  int GetID() const { return m_id; }
  void SetID(int id) { m_id = id; }
  int GetThemeClrID() const { return m_themeClrID; }
  // -1: no colour variant.
  void SetThemeClrID(int id) { m_themeClrID = id; }
  int GetShapeStyle() const { return m_shapeStyle; }
  void SetShapeStyle(int style) { m_shapeStyle = style; }

  std::vector<ShapeFormat>& FormatSchemes() { return m_formatSchemes; }
  const std::vector<ShapeFormat>& FormatSchemes() const { return m_formatSchemes; }
  std::vector<ShapeFormat>& LineSchemes() { return m_lineSchemes; }
  const std::vector<ShapeFormat>& LineSchemes() const { return m_lineSchemes; }
  std::vector<FontScheme>& FontSchemes() { return m_fontSchemes; }
  const std::vector<FontScheme>& FontSchemes() const { return m_fontSchemes; }
  std::vector<int>& LayoutSchemes() { return m_layoutSchemes; }
  const std::vector<int>& LayoutSchemes() const { return m_layoutSchemes; }
  void SetPageBackgndClr(const DGColor& color) { m_pageBackgndClr = color; }

  // The background colour, first re-derived in the colour variant when
  // the owner's library holds it (the stored colour changes).
  DGColor GetPageBackgndClr();
  // The background colour in the colour variant, the stored one unchanged.
  DGColor PageBackgndInVariant() const;

  // What a level's topic and the connector that joins it to its
  // super-topic take, in the colour variant: its shape format, that
  // connector's format (a connector belongs to the level above its topic)
  // and its font style; nothing when the theme has no entry at all.
  std::optional<ShapeFormat> TopicFormatAt(int level) const;
  std::optional<ShapeFormat> ConnectorFormatAt(int level) const;
  std::optional<FontScheme> FontAt(int level) const;

  // Formats a topic (kinds 15 to 17) or a flexible connector for its level;
  // level -1 lets the theme find it from the topic's kind or the
  // connector's super-topic (or superItem). Other items are left alone.
  void ApplyMMTheme(DGItem* item, int level, DGItem* superItem);
  // A reset text format in the font style, given to the block with its
  // face, styles, colour and size; the block's format mask is cleared.
  static void ApplyFontScheme(DGText* text, const FontScheme& font);

  // An "mmTheme" element. Nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Appends the element's schemes to the lists; always true.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

 private:
  // The colour variant's scheme; null without one or when the owner's
  // library lacks it. `active` tells whether a variant applies at all.
  const ThemeColor* VariantColors(bool& active) const;
  void ApplyToConnector(DGItem& connector, int level, DGItem* superItem);
  void ApplyToTopic(DGItem& topic, int level);
  // The topic's "Line" user cell takes the shape style.
  void UpdateLineCell(DGItem& topic) const;

  int m_id = 0;
  int m_themeClrID = -1;
  int m_shapeStyle = 1;
  mmThemes* m_owner;
  std::vector<ShapeFormat> m_formatSchemes;
  std::vector<ShapeFormat> m_lineSchemes;
  std::vector<FontScheme> m_fontSchemes;
  std::vector<int> m_layoutSchemes;
  DGColor m_pageBackgndClr{Gdiplus::Color(0xFFFFFFFF)};
};
