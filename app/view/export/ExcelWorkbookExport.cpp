/*
 * Writes an Excel workbook from either a document or plain table rows, by handing a writer and the
 * fixed package description to the shared Office package code, which reports failure through the
 * reason.
 */
#include "app/view/export/ExcelWorkbookExport.h"

#include "app/view/export/OfficePackageExport.h"
#include "interchange/office/XLCellsExport.h"
#include "interchange/office/XLExport.h"
#include "model/document/settings/Config.h"

namespace ExcelWorkbookExport {

namespace {

constexpr OfficePackageExport::Package kPackage = {L"testXlsx", L"xl",
                                                   "the Excel workbook's parts could not be written"};

}  // namespace

Options OptionsOf(const Config& settings) { return OfficePackageExport::OptionsOf(settings, settings.ExcelExpZoom); }

bool Export(DGDocument& document, const Options& options, const std::wstring& target, std::string& reason) {
  return OfficePackageExport::Export<XLExport>(document, options, kPackage, target, reason);
}

bool ExportRows(const std::vector<TableRow>& rows, const std::wstring& target, std::string& reason) {
  XLCellsExport writer;
  // The lambda captures the local writer and the rows by reference, so it must run before this
  // function returns.
  return OfficePackageExport::WriteAndZip(
      writer, [&] { return writer.Export(kPackage.workFolder, rows); }, kPackage, target, reason);
}

}  // namespace ExcelWorkbookExport
