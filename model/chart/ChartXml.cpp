// The text forms of the chart's records.
#include "model/chart/ChartXml.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/StringConversions.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/format/ColorUtil.h"
#include "platform/core/Numbers.h"

namespace ChartXml {

std::string BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

std::string NumberText(double value) { return CellXml::NumberText(value); }

// std::to_chars without a format gives the shortest digits that read back to the same double, so
// 0.1 is written as "0.1". Such a text has at most 24 characters, so the buffer is large enough
// for every double. No terminator is written, so the length comes from result.ptr.
std::string ExactNumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Has no finite check, unlike ReadDouble; a caller that takes this value must be ready for
// infinities and not-a-number.
std::optional<double> ReadAnyDouble(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return Platform::ParseDouble(text);
}

void ReadBool(std::string_view text, bool& field) {
  if (!text.empty()) field = SectionXml::IsTrueText(text);
}

void ReadDouble(std::string_view text, double& field) {
  if (text.empty()) return;
  const std::optional<double> value = Platform::ParseDouble(text);
  if (value && std::isfinite(*value)) field = *value;
}

// Not-a-number marks "nothing read": ReadDouble leaves it in place when it refuses the text, and
// the finite test then keeps the field. The range is tested before the cast because converting a
// double beyond the float range is undefined; 1e39, for one, leaves the field alone.
void ReadFloat(std::string_view text, float& field) {
  double value = std::numeric_limits<double>::quiet_NaN();
  ReadDouble(text, value);
  if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) field = static_cast<float>(value);
}

void ReadInt(std::string_view text, int32_t& field) {
  if (!text.empty()) field = SectionXml::ToInt(text);
}

void ReadUnsigned(std::string_view text, uint32_t& field) {
  if (!text.empty()) field = SectionXml::ToFlagWord(text);
}

std::string ColorText(uint32_t argb) { return ColorUtil::RGBToString4(Gdiplus::Color(argb)); }

// Parses into a local colour, so the field is written only after a successful parse.
void ReadColor(std::string_view text, uint32_t& field) {
  Gdiplus::Color color;
  if (ColorUtil::ParseRGB4(text, color)) field = color.GetValue();
}

std::string_view Attribute(const Node& element, std::string_view name) {
  return SectionXml::AttributeText(element, name);
}

std::string_view Child(const Node& element, std::string_view name) {
  return SectionXml::Text(SectionXml::First(element, name));
}

// The attribute names must stay the same as those ParseFont looks up, since a name that does not
// match reads as missing and leaves the default.
void SaveFont(Node* parent, const char* name, const SimpleFont& font) {
  Node* element = SectionXml::AppendElement(parent, name);
  if (!element) return;
  SectionXml::AddAttribute(element, "Face", Utf8(font.face));
  SectionXml::AddAttribute(element, "Size", NumberText(font.size));
  SectionXml::AddAttribute(element, "Style", IntText(font.style));
  SectionXml::AddAttribute(element, "Color", ColorText(font.color));
  SectionXml::AddAttribute(element, "Angle", IntText(font.angle));
}

void ParseFont(const Node* element, SimpleFont& font) {
  if (!element) return;
  // An empty face counts as missing, so the font keeps the face it had.
  if (const std::string_view face = Attribute(*element, "Face"); !face.empty()) font.face = Wide(face);
  ReadFloat(Attribute(*element, "Size"), font.size);
  ReadInt(Attribute(*element, "Style"), font.style);
  ReadColor(Attribute(*element, "Color"), font.color);
  ReadInt(Attribute(*element, "Angle"), font.angle);
}

void SaveSimpleLine(Node* parent, const char* name, const SimpleLine& line) {
  Node* element = SectionXml::AppendElement(parent, name);
  if (!element) return;
  SectionXml::AddAttribute(element, "Flag", BoolText(line.flag));
  SectionXml::AddAttribute(element, "Weight", NumberText(line.weight));
  SectionXml::AddAttribute(element, "Color", ColorText(line.color.ToColor().GetValue()));
  SectionXml::AddAttribute(element, "Style", IntText(line.style));
}

void ParseSimpleLine(const Node* element, SimpleLine& line) {
  if (!element) return;
  ReadBool(Attribute(*element, "Flag"), line.flag);
  ReadFloat(Attribute(*element, "Weight"), line.weight);
  // ReadColor works on a packed ARGB value, so the line's present colour is unpacked first. When
  // the attribute is missing or unreadable, that same colour is packed again.
  uint32_t color = line.color.ToColor().GetValue();
  ReadColor(Attribute(*element, "Color"), color);
  line.color = DGColor(Gdiplus::Color(color));
  ReadInt(Attribute(*element, "Style"), line.style);
}

std::string Utf8(const std::wstring& text) { return WCSToUTF8(text); }

std::wstring Wide(std::string_view text) { return UTF8ToWCS(std::string(text)); }

}  // namespace ChartXml
