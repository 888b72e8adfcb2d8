#pragma once
// File, folder and project names with letters beyond ASCII, and the process
// locales a test runs them under. The standard library converts a path
// built from a wide string through the "C" locale whatever the process
// locale is, so every path the program takes from the user is tested with
// these names under both locales a test machine may have.
#include <clocale>
#include <filesystem>
#include <locale>
#include <string>
#include <vector>

struct LetterName {
  const char* language;
  const char* utf8;  // a name without an extension

  std::filesystem::path Path() const { return std::filesystem::path(utf8); }
};

inline const std::vector<LetterName>& LetterNames() {
  static const std::vector<LetterName> names = {
      {"German", "K\u00FCche \u00DCbersicht"},
      {"French", "Caf\u00E9 \u00E9l\u00E8ve"},
      {"Chinese", "\u9879\u76EE\u56FE"},
      {"Emoji", "Plan \U0001F680"},
  };
  return names;
}

// The locales a test runs under: the classic one, as a service or a bare
// container has, and the UTF-8 one of a desktop.
inline const std::vector<const char*>& TestLocales() {
  static const std::vector<const char*> locales = {"C", "C.UTF-8"};
  return locales;
}

// Sets the process locale (the C library's and the standard library's
// global one) for the scope; false from IsSet when the system lacks it.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : m_saved(std::setlocale(LC_ALL, nullptr)) {
    m_set = std::setlocale(LC_ALL, name) != nullptr;
    if (m_set) m_savedGlobal = std::locale::global(std::locale(name));
  }
  ~ScopedLocale() {
    std::setlocale(LC_ALL, m_saved.c_str());
    std::locale::global(m_savedGlobal);
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool IsSet() const { return m_set; }

 private:
  std::string m_saved;
  std::locale m_savedGlobal;
  bool m_set = false;
};
