#pragma once
// What the theme libraries share: an ordered list of schemes held by value,
// read from and written to a library file, where an added scheme takes a
// name no other scheme has. The libraries give these operations their own
// names.
#include <string>
#include <vector>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeLibraryFile.h"

template <typename Scheme>
class ThemeLibrary {
 public:
  int GetCount() const { return static_cast<int>(m_schemes.size()); }

 protected:
  explicit ThemeLibrary(const char* rootName) : m_rootName(rootName) {}

  // Every child of the root, whatever its name, read as a scheme and
  // appended. False, with nothing added, when the file cannot be read or
  // parsed or its root has another name.
  bool ParseAll(const std::wstring& path) {
    return ThemeLibraryFile::Read(path, m_rootName, [this](const ThemeLibraryFile::Node& root, unsigned flags) {
      for (const auto* child = SectionXml::FirstElement(root); child; child = SectionXml::NextElement(*child)) {
        Scheme scheme;
        scheme.Parse(child, flags);
        m_schemes.push_back(scheme);
      }
    });
  }
  // The schemes whose predefined flag differs from `predefined`.
  bool SaveAll(const std::wstring& path, bool predefined) const {
    return ThemeLibraryFile::Write(path, m_rootName, [this, predefined](ThemeLibraryFile::Node* root) {
      for (const Scheme& scheme : m_schemes)
        if (scheme.IsPreDefine() != predefined) scheme.SaveTo(root);
    });
  }

  // Scheme i, or null when i is out of range.
  const Scheme* At(int i) const { return i >= 0 && i < GetCount() ? &m_schemes[static_cast<size_t>(i)] : nullptr; }
  Scheme* At(int i) { return i >= 0 && i < GetCount() ? &m_schemes[static_cast<size_t>(i)] : nullptr; }
  // The first scheme when i is out of range; the library must not be empty.
  const Scheme& AtOrFirst(int i) const {
    const Scheme* scheme = At(i);
    return scheme ? *scheme : m_schemes.front();
  }
  // The first scheme with exactly that name, or null.
  const Scheme* ByName(const std::wstring& name) const {
    for (const Scheme& scheme : m_schemes)
      if (scheme.GetName() == name) return &scheme;
    return nullptr;
  }
  // The first scheme equal to `scheme`, or -1.
  int IndexOf(const Scheme& scheme) const {
    for (int i = 0; i < GetCount(); ++i)
      if (m_schemes[static_cast<size_t>(i)] == scheme) return i;
    return -1;
  }
  // False for an empty name. Otherwise "1" is appended to the caller's name
  // until no scheme has it, and a copy goes to the front of the list. With
  // a capacity, a full library first gives up its last scheme that is not
  // predefined (never the first one).
  bool Add(Scheme& scheme, int capacity = 0) {
    if (scheme.GetName().empty()) return false;
    while (HasName(scheme.GetName())) scheme.SetName(scheme.GetName() + L"1");
    if (capacity > 0 && GetCount() >= capacity) RemoveLastUserScheme();
    m_schemes.insert(m_schemes.begin(), scheme);
    return true;
  }
  bool Delete(int i) {
    if (!At(i)) return false;
    m_schemes.erase(m_schemes.begin() + i);
    return true;
  }

  std::vector<Scheme> m_schemes;

 private:
  void RemoveLastUserScheme() {
    for (int i = GetCount() - 1; i >= 1; --i)
      if (!m_schemes[static_cast<size_t>(i)].IsPreDefine()) {
        m_schemes.erase(m_schemes.begin() + i);
        return;
      }
  }
  bool HasName(const std::wstring& name) const { return ByName(name) != nullptr; }

  const char* m_rootName;
};
