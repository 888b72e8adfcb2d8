/*
 * Exports a document as a PowerPoint package by giving PPTExport, the options and the package's
 * names to the shared Office export.
 */
#include "app/view/export/PowerPointExport.h"

#include "app/view/export/OfficePackageExport.h"
#include "interchange/office/PPTExport.h"
#include "model/document/settings/Config.h"

namespace PowerPointExport {

Options OptionsOf(const Config& settings) {
  Options options;
  // OfficeExpZoom holds the presentation's zoom in percent, apart from Word's and Excel's own
  // settings; 76 becomes a scale of about 0.76.
  options.scale = static_cast<float>(settings.OfficeExpZoom) * 0.01f;
  options.asGroup = settings.OfficeExpAsGroup;
  options.background = settings.OfficeExpBkgrd;
  options.activePageOnly = !settings.OfficeExpAllPages;
  return options;
}

bool Export(DGDocument& document, const Options& options, const std::wstring& target, std::string& reason) {
  return OfficePackageExport::Export<PPTExport>(
      document, options, {L"testPPT", L"ppt", "the presentation's parts could not be written"}, target, reason);
}

}  // namespace PowerPointExport
