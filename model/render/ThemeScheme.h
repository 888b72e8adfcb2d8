#pragma once
// What an effect scheme and a text scheme share: a name, a predefined flag
// and a variant, the row that stands in for any row number above 6, over
// seven rows of styles; and the element attributes that carry them.
#include <string>
#include <utility>

#include <rapidxml/rapidxml.hpp>

class ThemeScheme {
 public:
  static constexpr int kRows = 7;
  static constexpr int kDefaultRow = 3;

  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  bool IsPreDefine() const { return m_bPreDefine; }
  void SetPreDefine(bool predefined) { m_bPreDefine = predefined; }
  int GetVariant() const { return m_variant; }
  void SetVariant(int variant) { m_variant = variant; }

 protected:
  bool SameHeader(const ThemeScheme& other) const {
    return m_bPreDefine == other.m_bPreDefine && m_name == other.m_name && m_variant == other.m_variant;
  }
  // Row n, above 6 the variant, -1 the default row; -1 when that is none
  // of the seven rows (a variant read from a file may be any number).
  int ResolveRow(int n) const;
  // "Name" (when not empty), "PreDefine", "Variant" (when not -1).
  void SaveHeader(rapidxml::xml_node<>* element) const;
  // "Name" always (missing: empty); the others when not empty.
  void ParseHeader(const rapidxml::xml_node<>& element);

 private:
  bool m_bPreDefine = false;
  std::wstring m_name = L"SelfDefine1";
  int m_variant = -1;
};
