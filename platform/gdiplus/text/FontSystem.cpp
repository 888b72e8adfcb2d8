/*
 * Holds the fontconfig configuration and the pango font map built over it, and answers which
 * family a name stands for. Install and AddFontFile are the two ways the fonts change; both clear
 * m_resolved and raise the generation under the mutex, which tells caches elsewhere to start
 * afresh. ResolveFamily and GenericFamily each build a request and hand it to MatchFamily, which
 * locks for itself.
 */
#include "platform/gdiplus/text/FontSystem.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cwctype>

#include "platform/core/Folders.h"
#include "platform/core/Utf.h"

namespace Gdiplus {

namespace {

// The pointer lives only as long as the string. A temporary lasts until the end of the call it is
// passed to, so the result must not be stored.
const FcChar8* Fc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

std::wstring Wide(const FcChar8* text) { return Platform::Utf8ToWide(reinterpret_cast<const char*>(text)); }

std::filesystem::path AliasFile() { return Platform::ProgramFolder() / "config" / "fonts" / "aliases.conf"; }

const char* GenericName(GenericFontFamily generic) {
  switch (generic) {
    case GenericFontFamilySerif:
      return "serif";
    case GenericFontFamilyMonospace:
      return "monospace";
    default:
      return "sans-serif";
  }
}

// The configuration's families with bindings other than weak: the name
// asked for and the faces aliases bind to it.
std::vector<const FcChar8*> NamedFamilies(FcPattern* pattern) {
  // The names point into the pattern and are valid only while it lives.
  std::vector<const FcChar8*> names;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
    if (binding != FcValueBindingWeak && value.type == FcTypeString) names.push_back(value.u.s);
  return names;
}

}  // namespace

bool SameFontName(const std::wstring& a, const std::wstring& b) {
  // With both ends given, names of different length compare unequal instead of being read past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

FontSystem& FontSystem::Instance() {
  static FontSystem instance;
  return instance;
}

FontSystem::FontSystem() { UseSystemConfiguration(); }

bool FontSystem::UseConfiguration(const std::filesystem::path& file) {
  FcConfigPtr config(FcConfigCreate());
  // Loading happens before Install, so on failure the current configuration is still in place.
  if (!FcConfigParseAndLoad(config.get(), Fc(file.string()), FcTrue)) return false;
  Install(std::move(config));
  return true;
}

void FontSystem::UseSystemConfiguration() { Install(FcConfigPtr(FcInitLoadConfig())); }

void FontSystem::Install(FcConfigPtr config) {
  // A missing alias file leaves the Windows names to the system's own rules.
  FcConfigParseAndLoad(config.get(), Fc(AliasFile().string()), FcFalse);
  FcConfigBuildFonts(config.get());
  // The work above touches a configuration no other thread can reach yet; from here on shared
  // members are used.
  std::lock_guard lock(m_mutex);
  // A new configuration knows nothing of fonts added earlier, so they are registered again.
  for (const auto& file : m_addedFiles) FcConfigAppFontAddFile(config.get(), Fc(file.string()));
  // The old map rests on the old configuration and goes first, as the assignment below lets go of
  // that configuration.
  m_fontMap.reset();
  m_config = std::move(config);
  // The FreeType kind is asked for because the cast below needs a map based on fontconfig.
  m_fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_fontMap.get()), m_config.get());
  m_resolved.clear();
  ++m_generation;
}

bool FontSystem::AddFontFile(const std::filesystem::path& file, std::vector<std::wstring>* families) {
  int count = 0;
  FcBlanks* blanks = nullptr;
  std::lock_guard lock(m_mutex);
  FcPattern* first = FcFreeTypeQuery(Fc(file.string()), 0, blanks, &count);
  if (first == nullptr) return false;
  // The first query also gave the number of faces, and its pattern is reused for face 0; a file of
  // three faces needs two more queries.
  for (int face = 0; face < std::max(count, 1); ++face) {
    const FcPatternPtr pattern(face == 0 ? first : FcFreeTypeQuery(Fc(file.string()), face, blanks, nullptr));
    FcChar8* family = nullptr;
    // Names are appended before the file is registered, so `families` may have grown even if the
    // call then returns false.
    if (pattern && FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) == FcResultMatch && families)
      families->push_back(Wide(family));
  }
  if (!FcConfigAppFontAddFile(m_config.get(), Fc(file.string()))) return false;
  // Remembered so that Install can carry the file over to the next configuration.
  m_addedFiles.push_back(file);
  // Pango must be told, or it would go on using what it cached for the old set of fonts.
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_fontMap.get()));
  m_resolved.clear();
  ++m_generation;
  return true;
}

std::wstring FontSystem::MatchFamily(FcPatternPtr request, bool requireNamed) {
  // The mutex is not recursive, so callers must not hold it here.
  std::lock_guard lock(m_mutex);
  // Fontconfig expects both substitutions before a match. The first also adds the alias names to
  // the request, which is why the bound names are collected afterwards.
  FcConfigSubstitute(m_config.get(), request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result;
  const FcPatternPtr match(FcFontMatch(m_config.get(), request.get(), &result));
  // The matched font answers for the request when one of its names (a
  // face may have several) is one the request binds, not a mere fallback.
  const std::vector<const FcChar8*> named = NamedFamilies(request.get());
  bool answers = !requireNamed;
  FcChar8* found = nullptr;
  // Fontconfig returns its nearest font even for an unknown name. If "Foo" has neither a font nor
  // an alias, the match's names are not among the bound ones and the result stays empty; without
  // requireNamed the loop is skipped and the nearest font accepted.
  for (int i = 0; match && !answers && FcPatternGetString(match.get(), FC_FAMILY, i, &found) == FcResultMatch; ++i)
    answers = std::any_of(named.begin(), named.end(),
                          [&](const FcChar8* name) { return FcStrCmpIgnoreCase(name, found) == 0; });
  std::wstring family;
  // The first name is returned even if a later one matched, so a face's alternative names lead to
  // one family.
  if (answers && match && FcPatternGetString(match.get(), FC_FAMILY, 0, &found) == FcResultMatch) family = Wide(found);
  return family;
}

std::wstring FontSystem::ResolveFamily(const std::wstring& name) {
  if (name.empty()) return {};
  unsigned generation = 0;
  {
    // The block releases the lock before MatchFamily takes it.
    std::lock_guard lock(m_mutex);
    // An empty result is a stored answer too, so a missing name is not matched again under the
    // same configuration.
    if (const auto known = m_resolved.find(name); known != m_resolved.end()) return known->second;
    generation = m_generation;
  }
  FcPatternPtr request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, Fc(Platform::WideToUtf8(name)));
  std::wstring family = MatchFamily(std::move(request), true);
  std::lock_guard lock(m_mutex);
  // A configuration installed meanwhile may answer otherwise: keep nothing.
  if (generation == m_generation) m_resolved.emplace(name, family);
  return family;
}

std::wstring FontSystem::GenericFamily(GenericFontFamily generic) {
  FcPatternPtr request(FcPatternCreate());
  FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(GenericName(generic)));
  return MatchFamily(std::move(request), false);
}

std::vector<std::wstring> FontSystem::Families() {
  std::lock_guard lock(m_mutex);
  // An empty pattern matches every font.
  const FcPatternPtr pattern(FcPatternCreate());
  const FcObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  const FcFontSetPtr set(FcFontList(m_config.get(), pattern.get(), objects.get()));
  std::vector<std::wstring> families;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) families.push_back(Wide(family));
  }
  std::sort(families.begin(), families.end());
  // unique removes only neighbouring equals, so it depends on the sort; names differing in case
  // both stay.
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

PangoFontMap* FontSystem::FontMap() {
  std::lock_guard lock(m_mutex);
  // The pointer is borrowed: a later Install drops this map, so a caller that keeps it needs its
  // own reference.
  return m_fontMap.get();
}

unsigned FontSystem::Generation() { return m_generation; }

}  // namespace Gdiplus
