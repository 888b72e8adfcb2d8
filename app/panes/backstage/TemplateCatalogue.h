#pragma once
// The template catalogue of the backstage New page: categories ("Gallery"
// elements under the root "Galleries") holding templates ("Templates"
// elements), each naming the libraries it opens ("Template" elements). The
// user's list of recently used templates has the same form with a single
// category. Reading never trusts the file: a file that is missing, too
// large, nested too deep or not well formed reads as no catalogue.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TemplateLibrary {
  std::wstring path;  // relative to the program folder
  std::wstring download;
};

struct TemplateEntry {
  std::wstring name;
  std::wstring key;  // "nameu", else the name
  std::wstring icon;
  std::wstring description;
  std::wstring help;
  std::wstring solution;  // "eMind", "eOrg", "eFloorPlan", "eGantt", "eChart" or empty
  std::wstring baseon;    // a document relative to the program folder
  std::wstring drawingscale;
  std::wstring theme;
  std::vector<TemplateLibrary> libraries;
};

struct TemplateCategory {
  std::wstring name;
  std::wstring key;  // "nameu", else the name
  std::wstring description;
  std::wstring help;
  std::wstring theme;
  std::vector<TemplateEntry> templates;
};

// A template found by a search, with the key of the category it was found in.
struct TemplateSearchHit {
  const TemplateEntry* entry;
  std::wstring categoryKey;
};

class TemplateCatalogue {
 public:
  // The key of the recent-templates category, which the page lists last.
  static constexpr wchar_t kRecentKey[] = L"Recent Templates";
  // Files larger than this are refused unread.
  static constexpr size_t kMaxFileBytes = 8u << 20;

  // Reads the file; false, with the catalogue empty, when it cannot be read.
  [[nodiscard]] bool Load(const std::filesystem::path& file);
  [[nodiscard]] bool Parse(std::string_view utf8);
  // Writes the catalogue as UTF-8 without a byte-order mark; false when the
  // file cannot be written.
  [[nodiscard]] bool Save(const std::filesystem::path& file) const;

  // The category of exactly that key; null when none.
  const TemplateCategory* FindCategory(std::wstring_view key) const;
  // The first template over all categories whose key equals the key in any
  // letter case, with its theme taken from its category when it has none.
  // False when no template matches.
  bool FindTemplate(std::wstring_view key, TemplateEntry& found) const;
  // The key of the first category holding the template; empty for none.
  std::wstring CategoryOf(std::wstring_view templateKey) const;
  // Templates whose description contains the text or whose key equals it,
  // in any letter case; each key once, in catalogue order. An empty or blank
  // text finds nothing.
  std::vector<TemplateSearchHit> Search(std::wstring_view text) const;

  // The recent list: whether its first category holds the key (any letter
  // case), and the template put first in it (the list is made when it has
  // no category yet, with the category named `recentName`).
  bool IsRecentTemplate(std::wstring_view key) const;
  void AddRecentTemplate(const TemplateEntry& entry, const std::wstring& recentName);

  std::wstring defaultKey;
  std::vector<TemplateCategory> categories;
};
