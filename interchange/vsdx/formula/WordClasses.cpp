#include "interchange/vsdx/formula/WordClasses.h"

#include "model/formula/engine/DGVurIzu.h"

const WordClass& WordClasses::Classify(std::string_view word) {
  if (const auto found = m_classes.find(word); found != m_classes.end()) return found->second;
  if (m_classes.size() >= kMostWords) m_classes.clear();
  std::string key(word);
  WordClass added{0, 0, VisioNames::Find(word)};
  added.code = DGVurIzu::HashName(key.c_str(), added.number);
  return m_classes.emplace(std::move(key), added).first->second;
}
