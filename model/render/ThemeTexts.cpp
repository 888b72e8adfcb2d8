/*
 * Keeps a list of text schemes and passes it to the ThemeLibraryFile helpers for reading, writing,
 * lookup, adding and deleting, with one root name shared by Parse and SaveTo.
 */
#include "model/render/ThemeTexts.h"

#include "model/render/ThemeLibraryFile.h"

namespace {

constexpr const char* kRoot = "ThemeTexts";

}  // namespace

bool ThemeTexts::Parse(const std::wstring& path) { return ThemeLibraryFile::ReadAll(path, kRoot, m_themes); }

bool ThemeTexts::SaveTo(const std::wstring& path, bool predefined) const {
  return ThemeLibraryFile::WriteAll(path, kRoot, m_themes, predefined);
}

const ThemeText* ThemeTexts::GetThemeTxtAt(int i) const { return ThemeLibraryFile::At(m_themes, i); }

ThemeText* ThemeTexts::GetThemeTxtAt(int i) { return ThemeLibraryFile::At(m_themes, i); }

// Falls back to the first theme when the lookup gives null, so the list must hold at least one:
// front() on an empty vector is undefined.
const ThemeText& ThemeTexts::operator[](int i) const {
  const ThemeText* theme = GetThemeTxtAt(i);
  return theme ? *theme : m_themes.front();
}

int ThemeTexts::GetThemeTxtIdx(const ThemeText& theme) const { return ThemeLibraryFile::IndexOf(m_themes, theme); }

bool ThemeTexts::AddTxtTheme(ThemeText& theme) { return ThemeLibraryFile::AddUnique(m_themes, theme); }

bool ThemeTexts::DeleteTxtTheme(int i) { return ThemeLibraryFile::Delete(m_themes, i); }
