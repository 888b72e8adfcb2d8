#pragma once
// One data field of organisational charts (name, title, department, photo
// ...): its kind, its number format and, when the field shows on the shapes,
// the text line it goes to. The field's text format joins the record with
// the text formats themselves.
#include <string>

struct sOrgField {
  // The type-mask bit of a field shown on the shapes.
  static constexpr unsigned kShown = 0x1;
  // The text line of a field that is not shown.
  static constexpr int kNotShown = -1;

  sOrgField() = default;
  explicit sOrgField(std::wstring name) : m_name(std::move(name)) {}

  // True when the type mask shares a bit with the mask.
  bool IsType(unsigned mask) const { return (m_typeMask & mask) != 0; }

  std::wstring m_name;
  int m_kind = 0;
  unsigned m_typeMask = 0;
  std::string m_nameU;   // UTF-8
  std::string m_format;  // the format text of the field's shape-data property
  int m_textLine = kNotShown;
};
