/*
 * Keeps the list of mind-map themes, reads and writes it through ThemeLibraryFile and looks themes
 * up by position or ID. Each theme gets a pointer back to this list, through which it reaches the
 * colour library.
 */
#include "model/render/mmThemes.h"

#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeLibraryFile.h"

bool mmThemes::Parse(const std::wstring& path) {
  return ThemeLibraryFile::Read(path, "mmThemes", [this](const ThemeLibraryFile::Node& root, unsigned flags) {
    for (const auto* child = SectionXml::FirstElement(root); child; child = SectionXml::NextElement(*child))
      AddMMTheme()->Parse(child, flags);
  });
}

bool mmThemes::SaveTo(const std::wstring& path, bool /*predefined*/) const {
  return ThemeLibraryFile::Write(path, "mmThemes", [this](ThemeLibraryFile::Node* root) {
    for (const auto& theme : m_themes) theme->SaveTo(root);
  });
}

mmTheme* mmThemes::GetMMThemeAt(int i) const {
  return i >= 0 && i < Count() ? m_themes[static_cast<size_t>(i)].get() : nullptr;
}

mmTheme* mmThemes::GetMMThemeByID(int id) const {
  for (const auto& theme : m_themes)
    if (theme->GetID() == id) return theme.get();
  return nullptr;
}

mmTheme* mmThemes::AddMMTheme() {
  // Themes are held by pointer, so those handed out earlier stay valid when the vector grows.
  m_themes.push_back(std::make_unique<mmTheme>(this));
  return m_themes.back().get();
}
