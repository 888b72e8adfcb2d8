#pragma once
// The system's one exception type, thrown and caught by value. An empty
// message stands for the catalogue text of the code; the catalogue
// ("config/ExpMessage_CHN.xml" beside the program) also holds three logging
// switches.
#include <map>
#include <string>
#include <vector>

class DGException {
 public:
  DGException(int code, const char* message);
  explicit DGException(const char* message);

  int GetErrorCode() const { return m_code; }
  std::wstring GetErrorMessage() const;
  std::string GetErrorMessageU8() const;

  static std::wstring GetErrorMessage(int code);
  static std::wstring QuarkExpMessage(int code);

  // Reads the catalogue once per process; later calls do nothing.
  static void _Exp_Init();
  // Writes the formula-failure log and returns the path it was written to
  // (beside the program, or in the user's configuration folder when the
  // program's folder is read-only).
  static std::wstring _Exp_FlushToFile(std::vector<std::string>& lines, std::wstring fileName);

  static bool _Exp_RuntimeLog() { return _exp_runtime_log; }
  static bool _Exp_Exception() { return _exp_exception; }
  // Whether the formulas a drawing import could not translate are written
  // to the parse log (the exception catalogue's parse-log switch).
  static bool _Exp_ParseImportLog() { return _exp_parse_import_log; }

  static bool _exp_init;
  static bool _exp_runtime_log;
  static bool _exp_exception;
  static bool _exp_parse_import_log;
  static std::map<int, std::wstring> _exp_map;

 private:
  int m_code;
  std::string m_message;
};
