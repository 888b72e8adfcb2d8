#pragma once
// The texts of workbook cell values: which number formats show dates, and
// stored numbers as the text of a number or of a date.
#include <string>
#include <string_view>

// True for the built-in date and time formats and for format codes that
// hold a day, month, year or hour outside quotes and brackets.
bool IsDateNumberFormat(int id, std::string_view formatCode);

// The stored number in its shortest exact form; the text as it is when it
// is no number.
std::string WorkbookNumberText(std::string_view stored);
// The stored day count (from 1900, or from 1904 for such workbooks) as
// "yyyy-mm-dd", with " hh:mm:ss" when it has a time; the number's text
// when it is no date the calendar can show.
std::string WorkbookDateText(std::string_view stored, bool from1904);
