#pragma once
// The text forms of the chart's records: booleans as "TRUE" or "FALSE"
// ("TRUE" in any case or "1" read as true), numbers in the stream's
// general form, wide strings as UTF-8. Every reader leaves its field as it
// was when the text is missing, empty or not a finite number, so a damaged
// record degrades to defaults instead of to garbage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

#include "model/chart/SimpleFont.h"
#include "model/text/SimpleLine.h"

namespace ChartXml {

using Node = rapidxml::xml_node<>;

// Counts read from a file never run past these many elements: points of a
// series, labels of an axis; series of a chart.
inline constexpr int kMaxRecords = 100000;
inline constexpr int kMaxSeries = 1000;

std::string BoolText(bool value);
std::string NumberText(double value);
// The shortest text that reads back as exactly this double: data values
// must survive a save, which six significant digits would round.
std::string ExactNumberText(double value);
inline std::string IntText(long long value) { return std::to_string(value); }

void ReadBool(std::string_view text, bool& field);
void ReadDouble(std::string_view text, double& field);
// Any double the text holds, infinities and not-a-number included; empty
// when the text is missing or holds no number.
std::optional<double> ReadAnyDouble(std::string_view text);
// Also refused: values beyond the float range.
void ReadFloat(std::string_view text, float& field);
void ReadInt(std::string_view text, int32_t& field);
void ReadUnsigned(std::string_view text, uint32_t& field);
// An enumeration read as a number; kept unless within first..last.
template <class E>
void ReadEnum(std::string_view text, E& field, int first, int last) {
  int32_t value = static_cast<int32_t>(field);
  ReadInt(text, value);
  if (value >= first && value <= last) field = static_cast<E>(value);
}
// "#AARRGGBB".
std::string ColorText(uint32_t argb);
void ReadColor(std::string_view text, uint32_t& field);

// The element's attribute or child element text; empty when missing.
std::string_view Attribute(const Node& element, std::string_view name);
std::string_view Child(const Node& element, std::string_view name);

// A font as an element of that name ("Face", "Size", "Style", "Color",
// "Angle"), and back; a null element changes nothing.
void SaveFont(Node* parent, const char* name, const SimpleFont& font);
void ParseFont(const Node* element, SimpleFont& font);

// A small line as an element of that name ("Flag", "Weight", "Color",
// "Style"), and back.
void SaveSimpleLine(Node* parent, const char* name, const SimpleLine& line);
void ParseSimpleLine(const Node* element, SimpleLine& line);

std::string Utf8(const std::wstring& text);
std::wstring Wide(std::string_view text);

}  // namespace ChartXml
