/*
 * Holds part texts by name under a shared byte limit: Add counts each text it accepts, and Take
 * moves one out and drops its entry.
 */
#include "model/document/package/PackageParts.h"

#include <string_view>

bool PackageParts::IsPart(const std::wstring& name) {
  const std::wstring_view view(name);
  return view == L"document.xml" || view == L"theme.xml" || view.starts_with(L"pages/") || view.starts_with(L"rels/");
}

bool PackageParts::Add(const std::wstring& name, ZipText text) {
  // Subtracting avoids the wrap-around that m_size + text.size could have; m_size never exceeds
  // kMaxSize.
  if (text.size > kMaxSize - m_size) return false;
  m_size += text.size;
  m_parts.insert_or_assign(name, std::move(text));
  return true;
}

ZipText PackageParts::Take(const std::wstring& name) {
  auto found = m_parts.find(name);
  if (found == m_parts.end()) return {};
  ZipText text = std::move(found->second);
  m_parts.erase(found);
  return text;
}
