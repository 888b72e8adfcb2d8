// XML of a shadow and its effect element, in the current and the old
// lower-case layouts.
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/EffectFormat.h"
#include "model/render/Parser.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"
#include "platform/core/Numbers.h"

namespace {

using Node = rapidxml::xml_node<>;

bool IsKnownMode(int mode) {
  return mode == Shadow::kNone || mode == Shadow::kOuter || mode == Shadow::kInner || mode == Shadow::kPerspective;
}

// A finite number from the text; empty or unusable text leaves the field.
void ReadEffectNumber(std::string_view text, float& field) { Parser::ParseFiniteFloat(text, field); }

// The old layout numbered its outer shadows 1 to 6 and its perspective
// shadows from 7; it had no inner shadows.
int ModeFromOldMode(int mode) {
  if (mode > 6) return Shadow::kPerspective;
  if (mode >= 1) return Shadow::kOuter;
  return Shadow::kNone;
}

}  // namespace

void Shadow::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "Shadow");
  if (!element) return;
  SectionXml::AddAttribute(element, "Mode", std::to_string(Mode));
  if (Mode == kNone) return;
  SectionXml::AddAttribute(element, "Scale", Platform::FormatGeneral(Scale));
  SectionXml::AddAttribute(element, "OffsetX", Platform::FormatGeneral(OffsetX));
  SectionXml::AddAttribute(element, "OffsetY", Platform::FormatGeneral(OffsetY));
  SectionXml::AddAttribute(element, "Angle", Platform::FormatGeneral(Angle));
  SectionXml::AddAttribute(element, "Blur", Platform::FormatGeneral(Blur));
  Color.SaveTo(element, "Color");
}

bool Shadow::Parse(const Node* element) {
  if (!element) return false;
  static constexpr std::string_view kAttributes[] = {"Mode", "Scale", "OffsetX", "OffsetY", "Angle", "Blur", "Color"};
  const auto [mode, scale, offsetX, offsetY, angle, blur, color] = SectionXml::AttributeTextsOf(*element, kAttributes);
  if (!mode.empty()) {
    const int read = SectionXml::ToInt(mode);
    // A kind this program does not know would draw nothing on items but an
    // outer shadow on groups; read as none, it behaves the same everywhere.
    Mode = IsKnownMode(read) ? read : kNone;
  }
  ReadEffectNumber(scale, Scale);
  ReadEffectNumber(offsetX, OffsetX);
  ReadEffectNumber(offsetY, OffsetY);
  ReadEffectNumber(angle, Angle);
  ReadEffectNumber(blur, Blur);
  // The colour is written as a child element; the attribute form is rare.
  if (!color.empty()) ColorUtil::ParseRGB4(color, Color.GetColor());
  if (const Node* colorElement = SectionXml::First(*element, "Color")) Color.Parse(colorElement);
  return true;
}

bool Shadow::Parse3(const Node* element) {
  if (!element) return false;
  Paint fill;
  if (!fill.Parse3(element)) return false;
  // Only a number read from the element is an old one: a missing "mode"
  // keeps the shadow's kind as it is.
  if (int mode = 0; Parser::ParseInt(SectionXml::AttributeText(*element, "mode"), mode)) Mode = ModeFromOldMode(mode);
  if (Mode != kNone) {
    ReadEffectNumber(SectionXml::AttributeText(*element, "scale"), Scale);
    ReadEffectNumber(SectionXml::AttributeText(*element, "offset-x"), OffsetX);
    ReadEffectNumber(SectionXml::AttributeText(*element, "offset-y"), OffsetY);
    ReadEffectNumber(SectionXml::AttributeText(*element, "angle"), Angle);
  }
  Color = fill.GetColorAt(0);
  return true;
}

void EffectFormat::SaveTo(Node* parent) const { Shadow::SaveTo(SectionXml::AppendElement(parent, "EffectFormat")); }

bool EffectFormat::Parse(const Node* element) {
  if (!element) return false;
  for (const Node* child = SectionXml::First(*element, "Shadow"); child; child = child->next_sibling("Shadow"))
    Shadow::Parse(child);
  return true;
}
