#pragma once
// The version record of one of the program's modules, as the version
// resource of a Windows module gives it. Here the modules are the program
// and the libraries of this project that the running process has loaded
// (the program's "quillo.exe", "Shapewell.dll" for libShapewell.so, and so
// on); each reports the version this project was built as. A module the
// process does not have, or a name of none of them, has no record.
#include <cstdint>
#include <string>

// The fixed part of a version record, field for field.
struct VS_FIXEDFILEINFO {
  uint32_t dwSignature;
  uint32_t dwStrucVersion;
  uint32_t dwFileVersionMS;
  uint32_t dwFileVersionLS;
  uint32_t dwProductVersionMS;
  uint32_t dwProductVersionLS;
  uint32_t dwFileFlagsMask;
  uint32_t dwFileFlags;
  uint32_t dwFileOS;
  uint32_t dwFileType;
  uint32_t dwFileSubtype;
  uint32_t dwFileDateMS;
  uint32_t dwFileDateLS;
};

class CFileVersionInfo {
 public:
  static constexpr uint32_t kSignature = 0xFEEF04BD;

  CFileVersionInfo() { Reset(); }
  virtual ~CFileVersionInfo() = default;

  // Reads the record of the module named (a bare Windows module name, as
  // "Shapewell.dll"); false, with everything reset, when it has none. A
  // null name gives false and leaves the object as it was.
  bool Create(const wchar_t* fileName);
  void Reset();

  bool IsValid() const { return m_valid; }
  const VS_FIXEDFILEINFO& GetFixedFileInfo() const { return m_fixed; }
  // The file version as "%d.%d.%d.%d"; "0.0.0.0" without a record.
  std::wstring GetFileVersionText() const;
  // The language and code page of the record's one translation.
  uint32_t GetTranslation() const { return m_translationCount > 0 ? m_translation : 0; }

 private:
  VS_FIXEDFILEINFO m_fixed;
  uint32_t m_translation = 0;
  int m_translationCount = 0;
  bool m_valid = false;
};
