#pragma once
// Three process-wide tables that turn names into small numbers and back:
// the open table (from 1, grows with every new name), the document vocabulary
// (501 to 884, else 500) and the formula vocabulary (10001 to 10167, else
// 10000). Readers and the formula engine compare these numbers as constants.
// A null or empty name gives 0 everywhere; names are case-sensitive.
#include <string_view>

class QuarkManager {
 public:
  static constexpr int kDocumentFirst = 501;
  static constexpr int kDocumentUnknown = 500;
  static constexpr int kFormulaFirst = 10001;
  static constexpr int kFormulaUnknown = 10000;

  static int QuarkFromString(const char* name);
  // The pointer stays valid until the next new name enters the open table.
  static const char* QuarkToString(int number);
  // The open table's number of a name without adding it: 0 for a name the
  // table does not hold. Readers of untrusted files use it so that the
  // names a file invents do not grow the process-wide table.
  static int FindQuark(const char* name);

  static int QuarkFromString4(const char* name);
  // The same for a name that is not terminated, such as a parsed element's.
  static int QuarkFromString4(std::string_view name);
  static const char* QuarkToString4(int number);

  static int QuarkFromStringF(const char* name);
  static const char* QuarkToStringF(int number);
};
