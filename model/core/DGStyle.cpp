/*
 * Reads, compares and copies the drawing attributes of a style record. OnBuildChild hands each
 * child element to ParseAttribute, which picks the m_look field by the element's name. A field for
 * which no element comes keeps its default from Look. A field added to Look is cloned with the
 * struct, but operator== must be given it by hand.
 */
#include "model/core/DGStyle.h"

#include <cmath>
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"

namespace {

constexpr float kWidthTolerance = 0.00001f;

// The number in the element's text; false, the value kept, when it is
// empty, unreadable or not finite.
bool ReadFloat(const rapidxml::xml_node<>& element, float& value) {
  // The text comes as a view, which need not end in a zero; the copy supplies the one that c_str()
  // promises the parser.
  const std::string text(SectionXml::Text(&element));
  return !text.empty() && Parser::ParseFiniteFloat(text.c_str(), value);
}

// The index of the text among the words; the value kept for other texts.
template <size_t N>
void ReadWord(std::string_view text, const char* const (&words)[N], int& value) {
  for (size_t i = 0; i < N; ++i)
    if (text == words[i]) value = static_cast<int>(i);
}

}  // namespace

DGStyle::DGStyle() : DGObject(eObjStyle) {}

bool DGStyle::operator==(const DGObject& other) const {
  const auto* style = dynamic_cast<const DGStyle*>(&other);
  if (!style) return false;
  // Only the stroke width has a tolerance; the other numbers, miter limit and dash offset among
  // them, must match exactly.
  const Look& a = m_look;
  const Look& b = style->m_look;
  return a.fill == b.fill && a.fillRule == b.fillRule && a.stroke == b.stroke &&
         std::fabs(a.strokeWidth - b.strokeWidth) < kWidthTolerance && a.lineCap == b.lineCap &&
         a.lineJoin == b.lineJoin && a.miterLimit == b.miterLimit && a.dash == b.dash &&
         a.dashOffset == b.dashOffset && a.startMarker == b.startMarker && a.endMarker == b.endMarker &&
         a.shadow == b.shadow;
}

DGObject* DGStyle::Clone(int flags) {
  auto* copy = new DGStyle;
  copy->DGObject::Assign(*this, flags);
  copy->m_look = m_look;
  return copy;
}

void DGStyle::OnBuildChild(const rapidxml::xml_node<>* element, unsigned /*flags*/, int /*index*/) {
  ParseAttribute(element);
}

bool DGStyle::ParseAttribute(const rapidxml::xml_node<>* element) {
  if (!element || element->type() != rapidxml::node_element) return false;
  const std::string_view name(element->name(), element->name_size());
  const std::string_view text = SectionXml::Text(element);
  // The comma drops the parser's result: true means that the name is known, not that the value
  // could be read.
  if (name == "fill") return m_look.fill.Parse3(element), true;
  if (name == "stroke") return m_look.stroke.Parse3(element), true;
  if (name == "marker-start") return m_look.startMarker.Parse3(element), true;
  if (name == "marker-end") return m_look.endMarker.Parse3(element), true;
  if (name == "shadow") return m_look.shadow.Parse(element), true;
  if (name == "stroke-width") return ReadFloat(*element, m_look.strokeWidth), true;
  if (name == "stroke-miterlimit") return ReadFloat(*element, m_look.miterLimit), true;
  if (name == "stroke-dashoffset") return ReadFloat(*element, m_look.dashOffset), true;
  if (name == "stroke-dash") {
    m_look.dash.SetID(SectionXml::ToInt(text));
    return true;
  }
  if (name == "fill-rule") {
    if (text == "nonzero") m_look.fillRule = 1;
    if (text == "evenodd") m_look.fillRule = 0;
    return true;
  }
  if (name == "stroke-linecap") {
    // The order of the words is the stored number: "butt" gives 0, "square" 1, "round" 2.
    // Reordering them would change what old files mean.
    ReadWord(text, {"butt", "square", "round"}, m_look.lineCap);
    return true;
  }
  if (name == "stroke-linejoin") {
    ReadWord(text, {"miter", "bevel", "round"}, m_look.lineJoin);
    return true;
  }
  return false;
}

DGObject* DGDefs::Clone(int flags) {
  auto* copy = new DGDefs;
  // DGDefs adds no fields of its own, so the base part is all there is to copy.
  copy->DGObject::Assign(*this, flags);
  return copy;
}
