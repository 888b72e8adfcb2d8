#pragma once
// Tables kept as text, as spreadsheets save them for other programs: a
// header line of column names and data lines, fields split at commas and
// TABs outside double quotes. The org-chart and Gantt import wizards both
// read their sources through this.
#include <string>
#include <string_view>
#include <vector>

using TableRow = std::vector<std::wstring>;

struct TableText {
  TableRow header;
  std::vector<TableRow> rows;
};

// The text of a table file: UTF-16 in either byte order after its
// byte-order mark, UTF-8 after its mark (the mark dropped) or without one
// when the bytes are valid UTF-8 beyond ASCII, else the ANSI code page.
std::wstring DecodeTableBytes(std::string_view bytes);

// Splits a decoded table. Lines end with CR LF outside quotes; a text
// without any CR LF ends its lines with LF, as files written on this
// system do. The first line is the header: a last column name that is
// empty is dropped. Empty data lines are skipped; a data line keeps every
// field, an empty last one too.
TableText ParseTableText(std::wstring_view text);

// One line's fields: a double quote switches quoting and stays in the
// field, except that two quotes inside quotes stand for one quote; a comma
// or TAB outside quotes ends the field. A finished field loses the quotes
// around it when it starts and ends with one, then its blanks (U+0020) at
// the end and at the start.
TableRow SplitTableLine(std::wstring_view line);

// The rows as lines ended by CR LF, fields joined by the separator. Fields
// holding a comma, TAB, quote or line break are quoted, their quotes
// doubled, so that readers of either separator keep them whole; so is the
// field of a row of one empty field, which would else be an empty line.
std::wstring JoinTableLines(const std::vector<TableRow>& rows, wchar_t separator);

// Appends the field to a line of a table text: as it is, or, when it holds
// a comma, a TAB, a quote or a line break, in quotes with its quotes
// doubled, so that SplitTableLine gives it back whole.
void AppendTableField(std::wstring& text, const std::wstring& field);

// The rows as the text of a Unicode table file: UTF-16 little-endian after
// its byte-order mark, fields joined by TABs, lines ended by CR LF. Fields
// holding a separator, a quote or a line break are quoted, their quotes
// doubled, so ParseTableText gives them back whole.
std::string EncodeTableText(const std::vector<TableRow>& rows);

// The rows as the text of a UTF-8 table file, after its byte-order mark.
std::string EncodeTableUtf8(const std::vector<TableRow>& rows, wchar_t separator);
