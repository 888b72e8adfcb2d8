#pragma once
// The interface of the program's compressed-file classes; CGZip is the one
// there is. Named after the library it wraps.
#include <cstddef>
#include <string>

namespace zlib {

class CZipper {
 public:
  virtual ~CZipper() = default;

  virtual bool SetModeValue(int value) {
    m_modeValue = value;
    return true;
  }
  virtual bool Close() = 0;
  virtual bool HasFile() const = 0;
  virtual bool WriteBytes(const void* bytes, size_t count) = 0;
  virtual bool WriteWideText(const std::wstring& text) = 0;
  virtual int ReadBytes(void* buffer, size_t count) = 0;
  virtual bool ReadAll(std::string& content) = 0;
  virtual bool ApplyParams() = 0;

 protected:
  int m_modeValue = 0;
};

}  // namespace zlib
