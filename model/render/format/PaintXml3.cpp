// XML of a paint in the old lower-case layout, read only.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"

namespace {

using Node = rapidxml::xml_node<>;

// The order is part of the format's meaning: Parse3 takes the position plus one as the paint type,
// so "solid-color" gives 1 and "hatch" gives 5. It must stay in step with the type constants.
constexpr const char* kOldTypes[] = {
    "solid-color", "single-color-gradient", "double-color-gradient", "preset-gradient", "hatch", "texture"};

std::string Attribute3(const Node& element, std::string_view name) {
  return std::string(SectionXml::AttributeText(element, name));
}

int IntAttribute(const Node& element, std::string_view name, int fallback) {
  Parser::ParseInt(Attribute3(element, name).c_str(), fallback);
  return fallback;
}

// "opcity" (sic) from 0 to 1 as an alpha byte; what lies outside is held
// at the ends, and a missing or unreadable one is opaque.
unsigned char OldAlpha(const Node& element) {
  float opacity = 1;
  // NaN has to be caught here, because clamping does not remove it and its conversion to a byte is
  // undefined. A value of 0.5 gives 127.5, cut to 127.
  if (!Parser::ParseFloat(Attribute3(element, "opcity").c_str(), opacity) || std::isnan(opacity)) opacity = 1;
  return static_cast<unsigned char>(std::clamp(std::trunc(opacity * 255), 0.0f, 255.0f));
}

// "#RRGGBB" with the paint's alpha; anything else is black.
DGColor OldColor(const Node& element, std::string_view name, unsigned char alpha) {
  Gdiplus::Color color(0xFF000000);
  ColorUtil::ParseRGB(SectionXml::AttributeText(element, name), color);
  return DGColor(alpha, color.GetR(), color.GetG(), color.GetB());
}

// Old style numbers: the angle of the linear styles 0 to 15 and the centre
// preset of the rectangular (16 to 21) and radial (22 to 27) ones.
constexpr float kStyleAngles[] = {0, 180, 0, 0, 90, 270, 90, 90, 45, 225, 45, 45, 135, 315, 135, 135};
// Indexed by (style - 16) % 6, so rectangular and radial styles share it: 16 and 22 are top-left,
// 19 and 25 bottom-right. The last two entries are both the middle and differ only in the swap
// that StopChangeOf gives to 21 and 27.
constexpr int kStyleCentres[] = {4, 3, 1, 0, 2, 2};

enum class StopChange { kNone, kMirror, kReverse, kSwap };

// Linear styles come in groups of four with one change for each place: 6 is mirrored, 7 reversed,
// 4 and 5 keep their two stops.
StopChange StopChangeOf(int style) {
  if (style >= 0 && style < 16) {
    if (style % 4 == 2) return StopChange::kMirror;
    if (style % 4 == 3) return StopChange::kReverse;
    return StopChange::kNone;
  }
  return style == 21 || style == 27 ? StopChange::kSwap : StopChange::kNone;
}

}  // namespace

// A missing element leaves the paint alone; with a missing or unknown type it has already been
// cleared when false is returned.
bool Paint::Parse3(const Node* element) {
  if (!element) return false;
  Clear();
  const std::string type = Attribute3(*element, "type");
  const auto found = std::find(std::begin(kOldTypes), std::end(kOldTypes), type);
  if (type.empty() || found == std::end(kOldTypes)) return false;
  m_type = static_cast<short>(found - std::begin(kOldTypes) + 1);
  const unsigned char alpha = OldAlpha(*element);
  const int style = IntAttribute(*element, "gradient-style", 0);
  switch (m_type) {
    case ePaintSolid:
      m_colors[0] = OldColor(*element, "color", alpha);
      return true;
    case ePaintSingleGradient: {
      m_offsets[1] = 1;
      m_colors[0] = OldColor(*element, "color", alpha);
      Gdiplus::Color lighter = m_colors[0].ToColor();
      // The luminance is stored as 0 to 255 and scaled to 0 to 1: 51 becomes 0.2.
      ColorUtil::SetLuminance(lighter, static_cast<float>(IntAttribute(*element, "lumin", 0)) / 255.0f);
      m_colors[1] = DGColor(lighter);
      m_count = 2;
      BuildStyle(style, true);
      return true;
    }
    case ePaintGradient:
      m_offsets[1] = 1;
      m_colors[0] = OldColor(*element, "start-color", alpha);
      m_colors[1] = OldColor(*element, "end-color", alpha);
      m_count = 2;
      // In centred gradients offset 0 is the outer edge, so the swap puts the start colour in the
      // centre. Styles 21 and 27 are swapped once more in BuildStyle, which returns it to the
      // edge.
      if (style >= 16) std::swap(m_colors[0], m_colors[1]);
      BuildStyle(style, true);
      return true;
    case ePaintPresetGradient:
      SetPredefinedColors(IntAttribute(*element, "preset-id", 0));
      // A preset brings its own stops, so the style sets only the shape and its parameter.
      BuildStyle(style, false);
      return true;
    case ePaintHatch: {
      m_colors[0] = OldColor(*element, "fore-color", alpha);
      m_colors[1] = OldColor(*element, "back-color", alpha);
      int hatch = 0;
      if (Parser::ParseInt(Attribute3(*element, "hatch-style").c_str(), hatch)) m_count = CheckedHatchStyle(hatch);
      return true;
    }
    default: {
      const std::string data = Attribute3(*element, "data");
      if (data.empty()) return false;
      m_count = -1;
      m_param = alpha;
      return TakeTextureText(data.c_str());
    }
  }
}

// With apply set, the first two colours, their offsets and m_count must be in place, because the
// changes rearrange them. Styles outside 0 to 27 set only the shape and leave m_param and the
// stops alone.
void Paint::BuildStyle(int style, bool apply) {
  if (style < 0) {
    m_gradientType = eGradientLinear;
    return;
  }
  if (style > 27) {
    m_gradientType = eGradientRadial;
    return;
  }
  if (style < 16) {
    m_gradientType = eGradientLinear;
    m_param = kStyleAngles[style];
  } else {
    m_gradientType = style < 22 ? eGradientRectangular : eGradientRadial;
    m_param = static_cast<float>(kStyleCentres[(style - 16) % 6]);
  }
  if (!apply) return;
  switch (StopChangeOf(style)) {
    case StopChange::kMirror:
      // Colours A, B become A, B, A.
      m_colors[2] = m_colors[0];
      m_offsets = {0, 0.5f, 1};
      m_count = 3;
      break;
    case StopChange::kReverse:
      // Colours A, B become B, A, B. The second colour must be copied before the swap, or the last
      // stop would get A.
      m_colors[2] = m_colors[1];
      std::swap(m_colors[0], m_colors[1]);
      m_offsets = {0, 0.5f, 1};
      m_count = 3;
      break;
    case StopChange::kSwap:
      std::swap(m_colors[0], m_colors[1]);
      break;
    case StopChange::kNone:
      break;
  }
}
