/*
 * Applies a mind-map theme to topics and their connectors. ApplyMMTheme sorts an item into one of
 * the two kinds, and the private methods work out its level, look up the entries for it and write
 * them to the item. The lookups copy an entry and recolour the copy through VariantColors, so a
 * change of colour variant does not alter the stored lists. The pointer to the owner is used on
 * each such lookup, so the owner must outlive the theme.
 */
#include "model/render/mmTheme.h"

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/render/ThemeColors.h"
#include "model/render/mmConnectorStyle.h"
#include "model/render/mmThemes.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// A topic's level is its kind less the central topic's.
using ShapeKinds::kCentralTopic;
// DGItem::SetFormat codes: the whole format as it stands, and the whole
// format keeping what the item's locks protect.
constexpr unsigned kWholeFormat = 5;
constexpr unsigned kWholeFormatLocked = 7;
// Face and character set, underline, italic, weight, colour and size.
constexpr unsigned kFontSchemeChanges = 0xF3000000;

// The entry for a level: the last one for deeper or negative levels; null
// for an empty list.
template <typename T>
const T* AtLevel(const std::vector<T>& list, int level) {
  if (list.empty()) return nullptr;
  return level >= 0 && level < static_cast<int>(list.size()) ? &list[static_cast<size_t>(level)] : &list.back();
}

}  // namespace

const ThemeColor* mmTheme::VariantColors(bool& active) const {
  const ThemeColors* library = m_owner ? m_owner->GetThemeColors() : nullptr;
  // A variant whose ID the library does not know leaves this true while the result is null, so
  // callers test the pointer before they recolour.
  active = m_themeClrID != -1 && library;
  return active ? library->GetThemeClrByID(m_themeClrID) : nullptr;
}

DGColor mmTheme::GetPageBackgndClr() {
  // The recoloured value is stored, so after a change of variant the next call starts from this
  // colour and not from the one first loaded.
  m_pageBackgndClr = PageBackgndInVariant();
  return m_pageBackgndClr;
}

DGColor mmTheme::PageBackgndInVariant() const {
  DGColor color = m_pageBackgndClr;
  bool active = false;
  if (const ThemeColor* colors = VariantColors(active)) colors->ReplaceColor(color);
  return color;
}

std::optional<ShapeFormat> mmTheme::TopicFormatAt(int level) const {
  const ShapeFormat* scheme = AtLevel(m_formatSchemes, level);
  if (!scheme) return std::nullopt;
  ShapeFormat format = *scheme;
  bool active = false;
  if (const ThemeColor* colors = VariantColors(active)) colors->ApplyShapeFmt(format);
  return format;
}

std::optional<ShapeFormat> mmTheme::ConnectorFormatAt(int level) const {
  // Topic level 1 takes connector entry 0. Level 0 asks for entry -1, which AtLevel answers with
  // the last entry.
  const ShapeFormat* scheme = AtLevel(m_lineSchemes, level - 1);
  if (!scheme) return std::nullopt;
  ShapeFormat format = *scheme;
  bool active = false;
  if (const ThemeColor* colors = VariantColors(active)) colors->ApplyShapeFmt(format);
  return format;
}

std::optional<FontScheme> mmTheme::FontAt(int level) const {
  const FontScheme* scheme = AtLevel(m_fontSchemes, level);
  if (!scheme) return std::nullopt;
  FontScheme font = *scheme;
  bool active = false;
  if (const ThemeColor* colors = VariantColors(active)) colors->ReplaceColor(font.m_color);
  return font;
}

void mmTheme::ApplyMMTheme(DGItem* item, int level, DGItem* superItem) {
  if (!item) return;
  // A flexible line is recognised first and keeps level -1, since its level can only come from its
  // super-topic; a topic finds its own from its kind.
  if (item->ObjToFlexibleLine())
    ApplyToConnector(*item, level, superItem);
  else if (ShapeKinds::IsMindMapTopic(*item))
    ApplyToTopic(*item, level == -1 ? item->GetMiscSheet().GetShapeType() - kCentralTopic : level);
}

void mmTheme::ApplyToConnector(DGItem& connector, int level, DGItem* superItem) {
  DGItem* super = connector.GetSuperShape();
  if (!super) super = superItem;
  // Found from the super-topic, the level also tells whether the
  // connector starts at the central topic.
  bool fromCentral = false;
  if (level == -1 && super && ShapeKinds::IsMindMapTopic(*super)) {
    const int superKind = super->GetMiscSheet().GetShapeType();
    // Under a central topic this gives 0 + 1 = 1, the level of the topic below, and the decrement
    // that follows turns it into list entry 0.
    level = superKind - kCentralTopic + 1;
    fromCentral = superKind == kCentralTopic;
  }
  // A connector belongs to the level above its topic.
  --level;

  const int* style = AtLevel(m_layoutSchemes, level);
  const auto flexo = static_cast<eFlexoStyle>(style ? *style : 0);
  bool vertical = false;
  // Only the orientation is taken from the rule; the connector receives the theme's own style
  // number. Without a super-topic the layout is 0, which the rule treats as 12.
  mmConnectorStyle(super ? super->GetMiscSheet().Layout : 0, flexo, fromCentral, vertical);
  connector.ObjToFlexibleLine()->SetFlexiStyle(flexo, vertical);

  // Adding 1 undoes the decrement, because ConnectorFormatAt subtracts 1 itself; both lookups
  // therefore use the same entry.
  if (const std::optional<ShapeFormat> format = ConnectorFormatAt(level + 1))
    connector.SetFormat(*format, kWholeFormatLocked);
}

void mmTheme::ApplyToTopic(DGItem& topic, int level) {
  const int* style = AtLevel(m_layoutSchemes, level);
  // The topic stores the connector style for its own level, the entry that connectors starting
  // from it also use. An empty list gives 0.
  topic.GetMiscSheet().FlexoStyle = style ? *style : 0;

  if (const std::optional<ShapeFormat> format = TopicFormatAt(level)) topic.SetFormat(*format, kWholeFormat);
  if (const std::optional<FontScheme> font = FontAt(level))
    for (DGText* text : topic.GetTextSheet()) ApplyFontScheme(text, *font);
  UpdateLineCell(topic);
}

void mmTheme::UpdateLineCell(DGItem& topic) const {
  DGVariant* line = topic.GetUserSheet().GetByName("Line", true);
  // An unchanged value returns before the outline is updated, so applying the same shape style
  // again costs nothing here.
  if (!line || line->Value.ResultInt() == m_shapeStyle) return;
  line->Value.SetResultInt(m_shapeStyle);
  DGOpeAssist::UpdateSetValue(&line->Value, true);
  // The "mmTopic" cell is put through the update with its value unchanged, and before
  // UpdateOutline runs.
  if (DGVariant* level = topic.GetUserSheet().GetByName("mmTopic", true))
    DGOpeAssist::UpdateSetValue(&level->Value, true);
  topic.UpdateOutline(true);
}

void mmTheme::ApplyFontScheme(DGText* text, const FontScheme& font) {
  if (!text) return;
  TextFormat format;
  font.ApplyTo(format);
  text->SetTextFormat(format, kFontSchemeChanges);
  text->GetTextFormat().ClearFormatMask();
}
