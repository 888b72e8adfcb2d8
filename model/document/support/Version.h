#pragma once
// A document format version (major.minor) and the parse flag that carries it
// to every record reader: major in bits 8 to 15, minor in bits 4 to 7. A minor
// number above 15 does not fit its four bits and spills into the major.
#include <string>

class Version {
 public:
  Version() = default;
  Version(unsigned major, unsigned minor) : m_nMajor(major), m_nMinor(minor) {}
  explicit Version(unsigned parseFlag) { FromParseFlag(parseFlag); }

  void FromParseFlag(unsigned parseFlag);
  unsigned ToParseFlag() const;

  // "7.9" reads as 7.9 and "8" as major 8 with the minor kept; false, with the
  // value kept, for a null or empty text or one that starts with no number.
  bool FromString(const char* text);
  std::string ToString() const;

  bool operator==(const Version& other) const;
  bool operator!=(const Version& other) const { return !(*this == other); }
  bool operator<(const Version& other) const;
  bool operator>(const Version& other) const { return other < *this; }

  // Strictly between major1.minor1 and major2.minor2.
  bool Inside(unsigned major1, unsigned minor1, unsigned major2, unsigned minor2) const;

  unsigned m_nMajor = 0;
  unsigned m_nMinor = 0;
};
