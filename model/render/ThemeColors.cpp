/*
 * Loads colour schemes and a shared colour pool from one file, finds schemes by ID and draws
 * random colours. Parse walks the root's children in file order, appending schemes to this library
 * and passing pool elements to ParseColorPool. The pool is static, so all library objects share
 * it, and ParseColorPool fills it only while it is empty. Drawing a colour also works without a
 * pool, from a built-in palette.
 */
#include "model/render/ThemeColors.h"

#include <ctime>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/format/ColorUtil.h"
#include "platform/core/CrtRandom.h"

std::vector<Gdiplus::Color> ThemeColors::vecColorPool;

bool ThemeColors::Parse(const std::wstring& path) {
  return ThemeLibraryFile::Read(path, nullptr, [this](const rapidxml::xml_node<>& root, unsigned flags) {
    for (const auto* child = SectionXml::FirstElement(root); child; child = SectionXml::NextElement(*child)) {
      const std::string_view name(child->name(), child->name_size());
      if (name == "ThemeColor") {
        ThemeColor theme;
        theme.Parse(child, flags);
        m_schemes.push_back(theme);
      } else if (name == "ColorPool") {
        ParseColorPool(child, flags);
      }
    }
  });
}

bool ThemeColors::ParseColorPool(const rapidxml::xml_node<>* element, unsigned /*flags*/) {
  if (!vecColorPool.empty() || !element) return false;
  // A malformed entry repeats the colour before it, as the files expect.
  Gdiplus::Color color(0xFF000000);
  for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    const std::string_view text = SectionXml::Text(child);
    if (text.empty()) continue;
    Gdiplus::Color read;
    // Alpha is forced to 255. An entry "#102030" followed by a malformed one adds (16, 32, 48)
    // twice; a malformed first entry adds opaque black.
    if (ColorUtil::ParseRGB(text, read)) color = Gdiplus::Color(255, read.GetR(), read.GetG(), read.GetB());
    vecColorPool.push_back(color);
  }
  return true;
}

// The pointer goes into m_schemes, so adding or deleting a scheme can invalidate it. With
// duplicate IDs the first scheme wins.
const ThemeColor* ThemeColors::GetThemeClrByID(int id) const {
  for (const ThemeColor& theme : m_schemes)
    if (theme.GetID() == id) return &theme;
  return nullptr;
}

namespace {

// Fill, line and accents of the first shipped scheme: what a shape gets
// when the pool holds nothing to choose from.
constexpr Gdiplus::ARGB kDefaultPalette[] = {0xFF2E6DA4, 0xFF1F4E79, 0xFFE07A2E, 0xFF5B9E47, 0xFF8A5BA8, 0xFF2FA3B5};

}  // namespace

Gdiplus::Color ThemeColors::GetRandColorFromPool(bool reseed, bool exclude) {
  // The clock is read in whole seconds, so reseeding twice within one second restarts the same
  // sequence.
  if (reseed) Platform::CrtSrand(static_cast<unsigned>(std::time(nullptr)));
  const int kExcluded = 9;
  // Signed arithmetic lets a small pool give 0 or less instead of wrapping. With 60 colours and
  // exclude set, choices is 51 and a random 100 picks index 49; with 9 colours choices is 0 and
  // the default palette is used.
  const int choices = static_cast<int>(vecColorPool.size()) - (exclude ? kExcluded : 0);
  const int random = Platform::CrtRand();
  if (choices <= 0) return Gdiplus::Color(kDefaultPalette[random % std::size(kDefaultPalette)]);
  return vecColorPool[static_cast<size_t>(random % choices)];
}
