/*
 * Linear searches that match a format code's text against the dialog entries, which the DataFormat
 * parsers split into parts one by one; the first match wins.
 */
#include "model/document/format/FormatEntryLists.h"

#include "model/document/format/DataFormat.h"

int FindCurrencySymbolIndex(const std::vector<std::wstring>& currencies, const std::wstring& symbol) {
  // Handling an empty list here keeps size() - 1 below from becoming -1; the 0 returned for it is
  // not a usable index.
  if (symbol.empty() || currencies.empty()) return 0;
  for (size_t i = 0; i < currencies.size(); ++i) {
    std::wstring sign, code, name;
    DataFormat::ParseCurrencyString(currencies[i], sign, code, name);
    if (sign == symbol || code == symbol || name == symbol) return static_cast<int>(i);
  }
  return static_cast<int>(currencies.size()) - 1;
}

int FindUnitIndex(const std::vector<std::wstring>& units, const std::wstring& unit) {
  if (unit.empty() || units.empty()) return 0;
  for (size_t i = 0; i < units.size(); ++i) {
    std::wstring name, local;
    DataFormat::ParseUnitString(units[i], name, local);
    if (name == unit || local == unit) return static_cast<int>(i);
  }
  return static_cast<int>(units.size()) - 1;
}
