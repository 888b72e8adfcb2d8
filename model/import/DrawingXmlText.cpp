#include "model/import/DrawingXmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace DrawingXml {

namespace {

// A number is never longer than this; longer texts are cut (a run of digits
// that long overflows anyway).
constexpr size_t kMaxNumberChars = 64;

std::string NumberText(std::string_view text) {
  return std::string(text.substr(0, std::min(text.size(), kMaxNumberChars)));
}

}  // namespace

const Node* Child(const Node* node, const char* name) { return node ? node->first_node(name) : nullptr; }

std::string_view Attr(const Node& node, const char* name) {
  const auto* attribute = node.first_attribute(name);
  return attribute ? std::string_view(attribute->value(), attribute->value_size()) : std::string_view();
}

std::string_view Text(const Node& node) { return {node.value(), node.value_size()}; }

std::string_view SpaceBefore(const Node& element) {
  const Node* parent = element.parent();
  const Node* before = element.previous_sibling();
  if (element.type() != rapidxml::node_element || element.name_size() == 0 || !parent ||
      parent->type() != rapidxml::node_element || (before && before->type() == rapidxml::node_data))
    return {};
  // Between the tag before, which ends behind the parent's name, and this
  // element's "<" stands nothing but the white space the parser skipped.
  const char* open = element.name() - 1;
  const char* start = open;
  while (start > parent->name() &&
         rapidxml::internal::lookup_tables<0>::lookup_whitespace[static_cast<unsigned char>(start[-1])])
    --start;
  return {start, static_cast<size_t>(open - start)};
}

int ToInt(std::string_view text, int fallback) {
  if (text.empty()) return fallback;
  const long value = std::strtol(NumberText(text).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double ToFloat(std::string_view text, double fallback) {
  if (text.empty()) return fallback;
  // Cells hold plain decimals, read whole where they stand; anything else
  // (a space or sign before, hexadecimal, a tail) as the C library reads it.
  double value = 0;
  const char* end = text.data() + std::min(text.size(), kMaxNumberChars);
  if (const auto [stop, error] = std::from_chars(text.data(), end, value); error != std::errc() || stop != end)
    value = std::strtod(NumberText(text).c_str(), nullptr);
  // Beyond a float's range the model's cells would hold infinities.
  return std::isfinite(value) && std::fabs(value) < 1e30 ? value : 0;
}

int IntAttr(const Node& node, const char* name, int fallback) { return ToInt(Attr(node, name), fallback); }

bool IsTrue(std::string_view text) {
  static constexpr std::string_view kTrue = "TRUE";
  if (text == "1") return true;
  return text.size() == kTrue.size() && std::equal(text.begin(), text.end(), kTrue.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace DrawingXml
