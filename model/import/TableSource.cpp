/*
 * Chooses a reader by file extension and brings text files and workbooks to the same parsed table.
 * A workbook's rows are first encoded as table text and then decoded and parsed like a file's
 * bytes, so both kinds end in ParseTableText. Failure is reported as an empty result or false,
 * without a reason.
 */
#include "model/import/TableSource.h"

#include <system_error>

#include "model/import/WorkbookReader.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

bool HasExtension(const std::string& extension, std::initializer_list<const char*> candidates) {
  for (const char* candidate : candidates)
    if (Platform::EqualsIgnoringAsciiCase(extension, candidate)) return true;
  return false;
}

// Files shorter than this hold no table: not even a byte-order mark.
constexpr size_t kShortestTableFile = 2;

}  // namespace

TableSourceKind GetTableSourceKind(const std::filesystem::path& path) {
  // Only the last extension counts, so "data.csv.bak" is unreadable here.
  const std::string extension = path.extension().string();
  if (HasExtension(extension, {".csv", ".txt"})) return TableSourceKind::Text;
  if (HasExtension(extension, {".xlsx", ".xlsm", ".xltx", ".xltm"})) return TableSourceKind::Workbook;
  return TableSourceKind::Unreadable;
}

bool ConvertWorkbookToText(const std::filesystem::path& workbook, const std::filesystem::path& textPath) {
  const std::optional<std::vector<TableRow>> rows = ReadWorkbookRows(Platform::WideFromPath(workbook));
  std::error_code error;
  // When the workbook cannot be read the && stops before the write, so an existing text file is
  // not replaced.
  return rows && Platform::ReplaceFileContent(textPath, EncodeTableText(*rows), error);
}

std::optional<TableText> ReadTableSource(const std::filesystem::path& path) {
  switch (GetTableSourceKind(path)) {
    case TableSourceKind::Text: {
      const std::optional<std::string> bytes = Platform::ReadFileContent(path);
      if (!bytes || bytes->size() < kShortestTableFile) return std::nullopt;
      return ParseTableText(DecodeTableBytes(*bytes));
    }
    case TableSourceKind::Workbook: {
      const std::optional<std::vector<TableRow>> rows = ReadWorkbookRows(Platform::WideFromPath(path));
      if (!rows) return std::nullopt;
      // Encoding and decoding again keeps one set of parsing rules for both sources.
      return ParseTableText(DecodeTableBytes(EncodeTableText(*rows)));
    }
    case TableSourceKind::Unreadable:
      break;
  }
  return std::nullopt;
}
