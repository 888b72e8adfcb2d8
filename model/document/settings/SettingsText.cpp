#include "model/document/settings/SettingsText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Numbers.h"

namespace SettingsText {

std::string FloatText(float value) { return Platform::FormatGeneral(value, 6); }

const char* BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

void ReadInt(std::string_view text, int& member) {
  if (!text.empty()) member = SectionXml::ToInt(text);
}

void ReadUnsigned(std::string_view text, unsigned& member) {
  if (!text.empty()) member = static_cast<unsigned>(SectionXml::ToInt(text));
}

void ReadFloat(std::string_view text, float& member) {
  if (text.empty()) return;
  const double value = Platform::ParseDouble(text).value_or(0.0);
  if (std::isnan(value)) return;
  constexpr double kLimit = std::numeric_limits<float>::max();
  member = static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

void ReadBool(std::string_view text, bool& member) {
  if (!text.empty()) member = SectionXml::IsTrueText(text);
}

}  // namespace SettingsText
