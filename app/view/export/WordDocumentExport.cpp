#include "app/view/export/WordDocumentExport.h"

#include "app/view/export/OfficePackageExport.h"
#include "interchange/office/WordExport.h"
#include "model/document/settings/Config.h"

namespace WordDocumentExport {

Options OptionsOf(const Config& settings) {
  Options options;
  options.scale = static_cast<float>(settings.WordExpZoom) * 0.01f;
  options.asGroup = settings.OfficeExpAsGroup;
  options.background = settings.OfficeExpBkgrd;
  options.activePageOnly = !settings.OfficeExpAllPages;
  return options;
}

bool Export(DGDocument& document, const Options& options, const std::wstring& target, std::string& reason) {
  return OfficePackageExport::Export<WordExport>(
      document, options, {L"testWord", L"word", "the Word document's parts could not be written"}, target, reason);
}

}  // namespace WordDocumentExport
