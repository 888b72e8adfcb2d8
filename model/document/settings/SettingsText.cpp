#include "model/document/settings/SettingsText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace SettingsText {

std::string Text(int value) { return std::to_string(value); }

std::string Text(unsigned value) { return std::to_string(value); }

std::string Text(float value) { return Platform::FormatGeneral(value, 6); }

std::string Text(bool value) { return value ? "TRUE" : "FALSE"; }

void Read(std::string_view text, int& member) {
  if (!text.empty()) member = SectionXml::ToInt(text);
}

// The writer prints the whole unsigned range, so the reader takes it back:
// read as a signed number, a value above 2^31 would saturate and change on
// the next save.
void Read(std::string_view text, unsigned& member) {
  if (!text.empty()) member = SectionXml::ToFlagWord(text);
}

void Read(std::string_view text, float& member) {
  if (text.empty()) return;
  const double value = Platform::ParseDouble(text).value_or(0.0);
  if (std::isnan(value)) return;
  constexpr double kLimit = std::numeric_limits<float>::max();
  member = static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

void Read(std::string_view text, bool& member) {
  if (!text.empty()) member = SectionXml::IsTrueText(text);
}

}  // namespace SettingsText
