/*
 * Builds the page by appending to one string, heading row first, with HtmlEscaped applied to each
 * heading, caption and cell before it joins the markup.
 */
#include "app/frame/report/ReportHtml.h"

#include "app/shell/HtmlText.h"

namespace {

void AppendCells(std::wstring& html, const std::vector<std::wstring>& cells, const wchar_t* tag) {
  html += L"<tr>";
  for (const std::wstring& cell : cells)
    html += L"<" + std::wstring(tag) + L">" + HtmlEscaped(cell) + L"</" + tag + L">";
  html += L"</tr>\n";
}

}  // namespace

std::wstring ReportAsHtml(const ReportTable& table, const std::vector<ReportGridRow>& gridRows) {
  std::wstring html = L"<html><body><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
  AppendCells(html, table.headings, L"th");
  for (const ReportGridRow& row : gridRows) {
    // A caption's tableRow is -1, so it has to be caught before the row serves as an index into
    // the table. With five headings its cell gets colspan 5.
    if (row.IsGroupCaption())
      html += L"<tr><td colspan=\"" + std::to_wstring(table.headings.size()) + L"\"><b>" + HtmlEscaped(row.caption) +
              L"</b></td></tr>\n";
    else
      AppendCells(html, table.rows[row.tableRow], L"td");
  }
  return html + L"</table></body></html>";
}
