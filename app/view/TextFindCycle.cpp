#include "app/view/TextFindCycle.h"

#include "model/document/DGDocument.h"
#include "platform/core/Assert.h"

// A string that found nothing is searched afresh the next time: the
// document may have changed meanwhile, and there is no match to step to.
TextFindCycle::Result TextFindCycle::Next(DGDocument* document, const std::wstring& text) {
  if (!document || text.empty()) return Result::kNothing;
  if (text != m_lastText || m_matches.empty()) {
    m_index = 0;
    m_matches.clear();
    std::wstring searched = text;
    document->FindTextStr(searched, m_matches);
    m_lastText = text;
    return m_matches.empty() ? Result::kNoMatch : Result::kFound;
  }
  m_index = (m_index + 1) % m_matches.size();
  return Result::kFound;
}

const sTextFinder& TextFindCycle::Current() const {
  QUILLO_ASSERT(m_index < m_matches.size());
  return m_matches[m_index];
}
