/*
 * Stores translations by name; a full map is emptied first, even to replace an entry.
 */
#include "interchange/vsdx/formula/NameTranslations.h"

#include <utility>

void NameTranslations::Remember(std::string_view name, Translation translation) {
  if (m_translations.size() >= kMostNames) m_translations.clear();
  m_translations.insert_or_assign(std::string(name), std::move(translation));
}
