#include "model/import/TableText.h"

#include <algorithm>
#include <utility>

#include "base/StringConversions.h"
#include "platform/core/Utf.h"

namespace {

constexpr wchar_t kTableQuote = L'"';

bool IsTableSeparator(wchar_t c) { return c == L',' || c == L'\t'; }

// Quotes come off before blanks, so a blank before an opening quote keeps
// the quotes in the field.
std::wstring FinishTableField(std::wstring field) {
  if (field.size() >= 2 && field.front() == kTableQuote && field.back() == kTableQuote)
    field = field.substr(1, field.size() - 2);
  field.erase(field.find_last_not_of(L' ') + 1);
  field.erase(0, field.find_first_not_of(L' '));
  return field;
}

struct ScannedTableLine {
  TableRow fields;
  bool empty = true;           // the line held no character
  bool lastFieldEmpty = true;  // before finishing
};

// Reads the line at pos and moves pos past its end; a line end inside
// quotes belongs to the field, so quoted line breaks come back whole.
ScannedTableLine ScanTableLine(std::wstring_view text, size_t& pos, std::wstring_view lineEnd) {
  ScannedTableLine line;
  std::wstring field;
  bool quoted = false;
  while (pos < text.size()) {
    if (!quoted && !lineEnd.empty() && text.compare(pos, lineEnd.size(), lineEnd) == 0) {
      pos += lineEnd.size();
      break;
    }
    line.empty = false;
    const wchar_t c = text[pos++];
    if (c == kTableQuote && quoted && pos < text.size() && text[pos] == kTableQuote) {
      field += kTableQuote;
      ++pos;
      continue;
    }
    if (c == kTableQuote) quoted = !quoted;
    if (!quoted && IsTableSeparator(c)) {
      line.fields.push_back(FinishTableField(std::move(field)));
      field.clear();
      continue;
    }
    field += c;
  }
  line.lastFieldEmpty = field.empty();
  line.fields.push_back(FinishTableField(std::move(field)));
  return line;
}

std::wstring DecodeUtf16BE(std::string_view bytes) {
  std::string swapped(bytes.substr(0, bytes.size() & ~size_t{1}));
  for (size_t i = 0; i < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return Platform::DecodeUtf16LE(swapped);
}

// Spreadsheets here save their tables as UTF-8 without a mark; text in the
// ANSI code page with any character beyond ASCII is almost never valid
// UTF-8, so valid UTF-8 is read as such.
bool IsUtf8BeyondAscii(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  const bool beyondAscii =
      std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return beyondAscii && Platform::WideToUtf8(Platform::Utf8ToWide(text)) == text;
}

}  // namespace

std::wstring DecodeTableBytes(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Platform::DecodeUtf16LE(bytes.substr(2));
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16BE(bytes.substr(2));
  if (bytes.starts_with("\xEF\xBB\xBF")) return Platform::Utf8ToWide(bytes.substr(3));
  // Like the code page's text, it ends at its first zero byte.
  if (IsUtf8BeyondAscii(bytes)) return Platform::Utf8ToWide(bytes.substr(0, bytes.find('\0')));
  return MBSToWCS(std::string(bytes).c_str());
}

TableRow SplitTableLine(std::wstring_view line) {
  size_t pos = 0;
  return ScanTableLine(line, pos, {}).fields;
}

TableText ParseTableText(std::wstring_view text) {
  const std::wstring_view lineEnd = text.find(L"\r\n") == std::wstring_view::npos ? L"\n" : L"\r\n";
  TableText table;
  size_t pos = 0;
  ScannedTableLine header = ScanTableLine(text, pos, lineEnd);
  if (header.lastFieldEmpty) header.fields.pop_back();
  table.header = std::move(header.fields);
  while (pos < text.size()) {
    ScannedTableLine line = ScanTableLine(text, pos, lineEnd);
    if (!line.empty) table.rows.push_back(std::move(line.fields));
  }
  return table;
}

namespace {

bool NeedsTableQuotes(const std::wstring& field) { return field.find_first_of(L"\",\t\r\n") != std::wstring::npos; }

}  // namespace

void AppendTableField(std::wstring& text, const std::wstring& field) {
  if (!NeedsTableQuotes(field)) {
    text += field;
    return;
  }
  text += kTableQuote;
  for (const wchar_t c : field) {
    if (c == kTableQuote) text += kTableQuote;
    text += c;
  }
  text += kTableQuote;
}

std::wstring JoinTableLines(const std::vector<TableRow>& rows, wchar_t separator) {
  std::wstring text;
  for (const TableRow& row : rows) {
    // An empty line reads as no row at all, so a row of one empty field
    // writes that field in quotes.
    if (row.size() == 1 && row[0].empty()) text += L"\"\"";
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) text += separator;
      AppendTableField(text, row[i]);
    }
    text += L"\r\n";
  }
  return text;
}

std::string EncodeTableText(const std::vector<TableRow>& rows) {
  return "\xFF\xFE" + Platform::EncodeUtf16LE(JoinTableLines(rows, L'\t'));
}

std::string EncodeTableUtf8(const std::vector<TableRow>& rows, wchar_t separator) {
  return "\xEF\xBB\xBF" + Platform::WideToUtf8(JoinTableLines(rows, separator));
}
