/*
 * Copies, compares, greys and stores an item's fill, line and shadow together with its quick-style
 * word. The work on each part is passed on to that part, while the bit arithmetic on the word is
 * done here, in unsigned form because the word itself is a signed int. SaveTo and Parse mirror
 * each other through the same element and attribute names, so a name changed in one must change in
 * the other.
 */
#include "model/render/ShapeFormat.h"

#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/format/ColorUtil.h"

namespace {

constexpr int kLastQuickStyle = 49;
// Leaves out the low byte, which the new index fills, and the top four bits, so that the result is
// never negative.
constexpr unsigned kKeptByModify = 0x0FFFFF00;

}  // namespace

void ShapeFormat::Assign(const ShapeFormat& src, bool keepFill, bool keepEffect) {
  if (!keepFill) m_fill.Assign(src.m_fill);
  if (!keepEffect) m_effect.Assign(src.m_effect);
  m_line.Assign(src.m_line);
  // The word is copied even when the fill or effect is kept, so the source's protection bits then
  // stand beside the target's own parts.
  m_nQuickMask = src.m_nQuickMask;
}

bool ShapeFormat::operator==(const ShapeFormat& other) const {
  return m_effect == other.m_effect && m_fill == other.m_fill && m_line == other.m_line &&
         m_nQuickMask == other.m_nQuickMask;
}

void ShapeFormat::SetQuickIndex(int i) { m_nQuickMask = i >= 0 && i <= kLastQuickStyle ? i : 0; }

void ShapeFormat::ModifyQuickIndex(int i) {
  if (i < 0 || i > 255) {
    m_nQuickMask = 0;
    return;
  }
  // With i = 7 the word 0x1105 becomes 0x1107: the index changes and the protection bits 0x1000
  // and 0x100 stay.
  m_nQuickMask = static_cast<int>((static_cast<unsigned>(m_nQuickMask) & kKeptByModify) | static_cast<unsigned>(i));
}

void ShapeFormat::AddQuickMask(unsigned bits) {
  if (m_nQuickMask > 0) m_nQuickMask = static_cast<int>(static_cast<unsigned>(m_nQuickMask) | bits);
}

bool ShapeFormat::IsNeedAlphaPrint() const {
  return m_line.m_paint.IsNeedAlphaPrint() || m_fill.IsNeedAlphaPrint() ||
         (m_effect.GetMode() != Shadow::kNone && m_effect.GetBlur() != 0);
}

void ShapeFormat::ToGray() {
  m_fill.ToGray();
  m_line.m_paint.ToGray();
  DGColor shadow = m_effect.GetColor();
  shadow.SetColor(ColorUtil::ToGray(shadow.GetColor()));
  m_effect.SetColor(shadow);
}

void ShapeFormat::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "ShapeFormat");
  if (!element) return;
  SectionXml::AddAttribute(element, "QuickMask", std::to_string(m_nQuickMask));
  m_fill.SaveTo(element, "FillFormat");
  m_line.SaveTo(element);
  m_effect.SaveTo(element);
}

bool ShapeFormat::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  // Words with the top bit set are written signed; every bit reads back.
  const std::string_view mask = SectionXml::AttributeText(*element, "QuickMask");
  // An absent or empty attribute leaves the word as it was.
  if (!mask.empty()) m_nQuickMask = static_cast<int>(SectionXml::ToFlagWord(mask));
  // These values index kParts, so both lists must keep the same order.
  enum Part { kFill, kLine, kEffect };
  static constexpr std::string_view kParts[] = {"FillFormat", "LineFormat", "EffectFormat"};
  SectionXml::ForEachFirst(*element, kParts, [&](size_t part, const rapidxml::xml_node<>& node) {
    switch (part) {
      case kFill:
        m_fill.Parse(&node, flags);
        break;
      case kLine:
        m_line.Parse(&node, flags);
        break;
      case kEffect:
        m_effect.Parse(&node);
        break;
      default:
        break;
    }
  });
  return true;
}
