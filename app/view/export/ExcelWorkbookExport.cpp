#include "app/view/export/ExcelWorkbookExport.h"

#include "app/view/export/OfficePackageExport.h"
#include "interchange/office/XLExport.h"
#include "model/document/settings/Config.h"

namespace ExcelWorkbookExport {

Options OptionsOf(const Config& settings) { return OfficePackageExport::OptionsOf(settings, settings.ExcelExpZoom); }

bool Export(DGDocument& document, const Options& options, const std::wstring& target, std::string& reason) {
  return OfficePackageExport::Export<XLExport>(
      document, options, {L"testXlsx", L"xl", "the Excel workbook's parts could not be written"}, target, reason);
}

}  // namespace ExcelWorkbookExport
