#include "model/document/support/Version.h"

#include <cstdio>

void Version::FromParseFlag(unsigned parseFlag) {
  m_nMajor = (parseFlag >> 8) & 0xFF;
  m_nMinor = (parseFlag >> 4) & 0xF;
}

unsigned Version::ToParseFlag() const { return ((m_nMajor << 4) | m_nMinor) << 4; }

bool Version::FromString(const char* text) {
  if (!text || !*text) return false;
  // The C scanner reads digits whatever the locale; a text of blanks reports
  // the end of input (EOF), which counts as success and leaves the value.
  if (std::sscanf(text, "%u.%u", &m_nMajor, &m_nMinor) != 0) return true;
  return std::sscanf(text, "%u", &m_nMajor) != 0;
}

std::string Version::ToString() const { return std::to_string(m_nMajor) + "." + std::to_string(m_nMinor); }

bool Version::operator==(const Version& other) const {
  return m_nMajor == other.m_nMajor && m_nMinor == other.m_nMinor;
}

bool Version::operator<(const Version& other) const {
  return m_nMajor != other.m_nMajor ? m_nMajor < other.m_nMajor : m_nMinor < other.m_nMinor;
}

bool Version::Inside(unsigned major1, unsigned minor1, unsigned major2, unsigned minor2) const {
  if (m_nMajor < major1 || m_nMajor > major2) return false;
  if (m_nMajor == major1 && m_nMinor <= minor1) return false;
  if (m_nMajor == major2 && m_nMinor >= minor2) return false;
  return true;
}
