#pragma once
// The fonts the drawing layer sees: one fontconfig configuration (the
// system's, or a file that pins the fonts, as tests do) with the program's
// aliases of Windows font names (config/fonts/aliases.conf) on top, the
// font files the program adds itself, and the pango font map over them.
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace Gdiplus {

// Font names compare without regard to case, as fontconfig compares them.
bool SameFontName(const std::wstring& a, const std::wstring& b);

class FontSystem {
 public:
  static FontSystem& Instance();
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  // Replaces the system's fonts and rules by those of the fontconfig file,
  // keeping the program's aliases and added fonts. False (nothing changes)
  // when the file cannot be read.
  bool UseConfiguration(const std::filesystem::path& file);
  // Back to the system's configuration.
  void UseSystemConfiguration();

  // Makes the fonts of a file usable by their family names; false when the
  // file holds no font. The families are appended to `families`.
  bool AddFontFile(const std::filesystem::path& file, std::vector<std::wstring>* families);

  // The family a requested name stands for: the installed family of that
  // name (its own spelling) or the face an alias maps it to; empty when
  // neither exists.
  std::wstring ResolveFamily(const std::wstring& name);
  // The face the configuration chooses for a generic family.
  std::wstring GenericFamily(GenericFontFamily generic);
  // Every installed family, sorted, each once.
  std::vector<std::wstring> Families();

  // The font map over the current configuration. Layouts made from it stay
  // valid after a change of configuration, but caches compare Generation to
  // drop them.
  PangoFontMap* FontMap();
  unsigned Generation();

 private:
  FontSystem();
  ~FontSystem() = default;
  void Install(FcConfigPtr config);
  std::wstring MatchFamily(FcPatternPtr request, bool requireNamed);

  std::mutex m_mutex;
  FcConfigPtr m_config;
  GObjectPtr<PangoFontMap> m_fontMap;  // over m_config: released before it
  std::vector<std::filesystem::path> m_addedFiles;
  // Names resolved under the current configuration: every font made from a
  // name asks, and a fontconfig match is far dearer than the look-up.
  std::unordered_map<std::wstring, std::wstring> m_resolved;
  // Read on every string drawn, so it is read without the lock; it only
  // moves on under the lock, with m_resolved cleared.
  std::atomic<unsigned> m_generation = 0;
};

}  // namespace Gdiplus
