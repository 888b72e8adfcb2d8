/*
 * Turns font family names into installed families through a fontconfig configuration, and keeps a
 * pango font map bound to that same configuration. Install swaps the two together under m_mutex.
 * Both Install and AddFontFile empty the cache of resolved names and raise m_generation, which
 * marks earlier answers as stale. ResolveFamily and GenericFamily build a request and hand it to
 * MatchFamily, which does the matching and frees it.
 */
#include "platform/gdiplus/FontSystem.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cwctype>

#include "platform/core/Folders.h"
#include "platform/core/Utf.h"

namespace Gdiplus {

namespace {

// The result points into the string's own buffer, so a temporary argument serves only until the
// end of the full expression that uses it.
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
  // The collected pointers still belong to the pattern and must not outlive it.
  std::vector<const FcChar8*> names;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i)
    if (binding != FcValueBindingWeak && value.type == FcTypeString) names.push_back(value.u.s);
  return names;
}

}  // namespace

bool SameFontName(const std::wstring& a, const std::wstring& b) {
  // Passing both end iterators makes the lengths count as well, so a name never equals a longer
  // one that merely starts with it.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

FontSystem& FontSystem::Instance() {
  static FontSystem instance;
  return instance;
}

FontSystem::FontSystem() { UseSystemConfiguration(); }

FontSystem::~FontSystem() {
  if (m_fontMap) g_object_unref(m_fontMap);
  if (m_config) FcConfigDestroy(m_config);
}

bool FontSystem::UseConfiguration(const std::filesystem::path& file) {
  FcConfig* config = FcConfigCreate();
  // On failure the configuration in use stays as it was, because Install is reached only after a
  // successful load.
  if (!FcConfigParseAndLoad(config, Fc(file.string()), FcTrue)) {
    FcConfigDestroy(config);
    return false;
  }
  Install(config);
  return true;
}

// FcInitLoadConfig reads the rules without scanning for fonts; Install adds the aliases and then
// does the scan.
void FontSystem::UseSystemConfiguration() { Install(FcInitLoadConfig()); }

// Takes ownership of config, which the destructor or the next Install releases.
void FontSystem::Install(FcConfig* config) {
  // A missing alias file leaves the Windows names to the system's own rules.
  FcConfigParseAndLoad(config, Fc(AliasFile().string()), FcFalse);
  // The scan can be slow, so it runs before the lock is taken and lookups meanwhile go on with the
  // old configuration.
  FcConfigBuildFonts(config);
  std::lock_guard lock(m_mutex);
  // Fonts added by the program belong to one configuration only, so they are added again to each
  // new one.
  for (const auto& file : m_addedFiles) FcConfigAppFontAddFile(config, Fc(file.string()));
  if (m_fontMap) g_object_unref(m_fontMap);
  if (m_config) FcConfigDestroy(m_config);
  m_config = config;
  // The FreeType kind is asked for by name because only a fontconfig-based map can take the
  // configuration set below.
  m_fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_fontMap), m_config);
  m_resolved.clear();
  ++m_generation;
}

bool FontSystem::AddFontFile(const std::filesystem::path& file, std::vector<std::wstring>* families) {
  int count = 0;
  FcBlanks* blanks = nullptr;
  std::lock_guard lock(m_mutex);
  FcPattern* first = FcFreeTypeQuery(Fc(file.string()), 0, blanks, &count);
  if (first == nullptr) return false;
  // A collection file holds several faces, and the query for face 0 also reports how many. At
  // least one round is run so that the first pattern is freed even if the count is zero.
  for (int face = 0; face < std::max(count, 1); ++face) {
    FcPattern* pattern = face == 0 ? first : FcFreeTypeQuery(Fc(file.string()), face, blanks, nullptr);
    FcChar8* family = nullptr;
    if (pattern && FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && families)
      families->push_back(Wide(family));
    if (pattern) FcPatternDestroy(pattern);
  }
  if (!FcConfigAppFontAddFile(m_config, Fc(file.string()))) return false;
  m_addedFiles.push_back(file);
  // Pango caches what it has looked up, so it must be told that the font set has changed.
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_fontMap));
  m_resolved.clear();
  ++m_generation;
  return true;
}

// Consumes request, and takes m_mutex itself; ResolveFamily has let go of it by the time it calls.
// With requireNamed, a fallback font gives an empty string.
std::wstring FontSystem::MatchFamily(FcPattern* request, bool requireNamed) {
  std::lock_guard lock(m_mutex);
  // Substitution adds the alias families and their bindings to the request, so it has to come
  // before both the match and NamedFamilies. FcFontMatch picks the nearest font even for an
  // unknown name, hence the check that follows.
  FcConfigSubstitute(m_config, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result;
  FcPattern* match = FcFontMatch(m_config, request, &result);
  // The matched font answers for the request when one of its names (a
  // face may have several) is one the request binds, not a mere fallback.
  const std::vector<const FcChar8*> named = NamedFamilies(request);
  bool answers = !requireNamed;
  FcChar8* found = nullptr;
  for (int i = 0; match && !answers && FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i)
    answers = std::any_of(named.begin(), named.end(),
                          [&](const FcChar8* name) { return FcStrCmpIgnoreCase(name, found) == 0; });
  std::wstring family;
  if (answers && match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch) family = Wide(found);
  if (match) FcPatternDestroy(match);
  // The names in `named` point into the request, so it is freed only after the comparison.
  FcPatternDestroy(request);
  return family;
}

std::wstring FontSystem::ResolveFamily(const std::wstring& name) {
  if (name.empty()) return {};
  unsigned generation = 0;
  {
    std::lock_guard lock(m_mutex);
    if (const auto known = m_resolved.find(name); known != m_resolved.end()) return known->second;
    generation = m_generation;
  }
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, Fc(Platform::WideToUtf8(name)));
  std::wstring family = MatchFamily(request, true);
  // Say generation 3 was read and Install raised it to 4 during the match: the answer is still
  // returned, but not cached. Empty answers are cached too, which spares repeated searches for
  // absent fonts.
  std::lock_guard lock(m_mutex);
  // A configuration installed meanwhile may answer otherwise: keep nothing.
  if (generation == m_generation) m_resolved.emplace(name, family);
  return family;
}

std::wstring FontSystem::GenericFamily(GenericFontFamily generic) {
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(GenericName(generic)));
  // A generic name is seldom a face's own name, so whatever font matches is accepted.
  return MatchFamily(request, false);
}

std::vector<std::wstring> FontSystem::Families() {
  std::lock_guard lock(m_mutex);
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(m_config, pattern, objects);
  std::vector<std::wstring> families;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) families.push_back(Wide(family));
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  // std::unique drops only neighbouring duplicates, so the list must be sorted first.
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

PangoFontMap* FontSystem::FontMap() {
  std::lock_guard lock(m_mutex);
  // The pointer is borrowed: Install drops this object's reference, so keeping the map beyond that
  // takes a reference of one's own.
  return m_fontMap;
}

unsigned FontSystem::Generation() { return m_generation; }

}  // namespace Gdiplus
