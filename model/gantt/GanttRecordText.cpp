#include "model/gantt/GanttRecordText.h"

#include <charconv>
#include <cmath>

#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace GanttRecordText {

namespace {

template <class T>
std::string ShortestText(T value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

std::string Exact(double value) { return ShortestText(value); }

std::string Exact(float value) { return ShortestText(value); }

// A text without a number reads as 0, as atof gives; one beyond the range
// of the field keeps the field, so that no infinity enters the chart.
void ReadNumber(std::string_view text, double& field) {
  if (text.empty()) return;
  const double value = Platform::ParseDouble(text).value_or(0.0);
  if (std::isfinite(value)) field = value;
}

void ReadNumber(std::string_view text, float& field) {
  if (text.empty()) return;
  const float value = static_cast<float>(Platform::ParseDouble(text).value_or(0.0));
  if (std::isfinite(value)) field = value;
}

void ReadNumber(std::string_view text, int& field) {
  if (text.empty()) return;
  field = SectionXml::ToInt(text);
}

}  // namespace GanttRecordText

std::string_view GetNodeAttrValue(const rapidxml::xml_node<>& element, std::string_view name) {
  return SectionXml::Text(SectionXml::Last(element, name));
}
