#pragma once
// One data field of organisational charts (name, title, department, photo
// ...): its shape-data type, its format, its universal name and, when the
// field shows on the shapes, the number of the shape text that shows it.
#include <string>

#include "model/render/TextFormat.h"

struct DGProperty;

struct sOrgField {
  // Bits of m_nFlags.
  static constexpr unsigned kShown = 0x01;        // shown as a text block (m_nTextID says which)
  static constexpr unsigned kInShapeData = 0x02;  // kept in the shapes' shape data
  static constexpr unsigned kSuperiorKey = 0x04;  // import: the key of each row's superior
  static constexpr unsigned kKey = 0x08;          // import: the key the superior column names
  static constexpr unsigned kAssistant = 0x20;    // import: a positive number marks an assistant
  static constexpr unsigned kJoinedAfter = 0x40;  // import: preceded by the kJoinedBefore column and a space
  static constexpr unsigned kJoinedBefore = 0x80;
  static constexpr unsigned kMarked = 0x100;  // transient mark of SetProperties
  // The text number of a field that is not shown.
  static constexpr int kNotShown = -1;

  sOrgField() = default;
  explicit sOrgField(std::wstring name) : m_wsName(std::move(name)) {}
  // A field of a shape-data property: its label, type, row name, format
  // text and bound text; no flags.
  explicit sOrgField(const DGProperty& property);

  // True when the flags share a bit with the mask.
  bool IsType(unsigned mask) const { return (m_nFlags & mask) != 0; }

  std::wstring m_wsName;
  int m_nType = 0;
  unsigned m_nFlags = 0;
  std::string m_sNameU;   // UTF-8
  std::string m_sFormat;  // the format text of the field's shape-data property
  int m_nTextID = kNotShown;
  // The format of the text that shows the field.
  TextFormat m_textFormat;
};
