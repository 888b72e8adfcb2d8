/*
 * Writes page outlines as CSV, as plain lines, or as the bytes of a UTF-8 file. The two text forms
 * return wide strings, which mmOutlineFileBytes encodes as the last step.
 */
#include "model/layout/mmOutlineText.h"

#include <algorithm>

#include "model/import/TableText.h"
#include "platform/core/Utf.h"

namespace {

constexpr const wchar_t* kLineEnd = L"\r\n";

// One page's rows. c is the column the row has reached, p the level of the
// last topic below the top; both start at 1.
void AppendCsvPage(std::wstring& csv, const mmOutlinePage& page) {
  const int deepest = page.levels.empty() ? 0 : *std::max_element(page.levels.begin(), page.levels.end());
  // The count can be negative: after a text in the deepest column, column is deepest + 1.
  // Unclamped, -1 would become a huge unsigned length.
  const auto commas = [&csv](int count) { csv.append(std::max(count, 0), L','); };
  int column = 1;
  int previous = 1;
  for (size_t i = 0; i < page.texts.size() && i < page.levels.size(); ++i) {
    const int level = page.levels[i];
    if (level == 0) {
      AppendTableField(csv, page.texts[i]);
      commas(1 + std::max(deepest - 2, 0));
      column = deepest;
      continue;
    }
    // With a deepest level of 2, texts a, b, c at levels 1, 2, 1 below a top topic give the rows
    // "a,b" and "c,": b continues the row of a, and c starts a new one.
    if (level > previous) {
      commas(level - column);
    } else {
      commas(deepest - column);
      csv += kLineEnd;
      commas(level - 1);
    }
    AppendTableField(csv, page.texts[i]);
    if (level < deepest) csv += L',';
    // The comma just written has already moved the row on to the next column.
    column = level + 1;
    previous = level;
  }
}

}  // namespace

std::wstring mmOutlineCsv(const std::vector<mmOutlinePage>& pages) {
  std::wstring csv;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i) csv += kLineEnd;
    AppendCsvPage(csv, pages[i]);
  }
  return csv;
}

// Levels are ignored here: the lines are not indented.
std::wstring mmOutlineLines(const std::vector<mmOutlinePage>& pages) {
  std::wstring lines;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i) lines += kLineEnd;
    for (const std::wstring& text : pages[i].texts) lines += text + kLineEnd;
  }
  return lines;
}

// The mark lets programs that would otherwise assume a local code page recognise the text as
// UTF-8.
std::string mmOutlineFileBytes(const std::wstring& text) { return "\xEF\xBB\xBF" + Platform::WideToUtf8(text); }
