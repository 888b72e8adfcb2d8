#pragma once
// Tables as Python's own readers see them, for the tests that hand our
// files to an independent reader: each field followed by a unit separator
// (0x1F) and each row by a record separator (0x1E), as the readers print
// them.
#include <filesystem>
#include <string>
#include <vector>

#include "model/import/TableText.h"
#include "platform/core/Utf.h"
#include "platform/testing/PythonChild.h"

namespace python_rows {

// Python's csv module on a UTF-8 file, its byte-order mark dropped.
inline constexpr const char* kCsvReader = R"(import csv, sys
for row in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')):
    sys.stdout.buffer.write(''.join(f + '\x1f' for f in row).encode() + b'\x1e')
)";

// The first worksheet of a workbook as openpyxl reads it; a cell that holds
// no text is printed as "not a text". The reader pads every row to the
// widest, so the empty fields at the end of a row are left out.
inline constexpr const char* kWorkbookReader = R"(import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows(values_only=True):
    fields = ['' if v is None else v if isinstance(v, str) else 'not a text' for v in row]
    while fields and fields[-1] == '':
        fields.pop()
    sys.stdout.buffer.write(''.join(f + '\x1f' for f in fields).encode() + b'\x1e')
)";

// What the reader prints of the file; empty when Python did not start.
inline std::string Read(const char* reader, const std::filesystem::path& file) {
  PythonChild python({"-c", reader, file.string()}, 1);
  return python.ReadOutput();
}

// Whether Debian's Python has the workbook reader.
inline bool HasWorkbookReader() {
  PythonChild python({"-c", "import openpyxl; print('ok')"}, 1);
  return python.ReadOutput() == "ok\n";
}

// The rows as the readers print them.
inline std::string Separated(const std::vector<TableRow>& rows) {
  std::string text;
  for (const TableRow& row : rows) {
    for (const std::wstring& field : row) text += Platform::WideToUtf8(field) + '\x1f';
    text += '\x1e';
  }
  return text;
}

}  // namespace python_rows
