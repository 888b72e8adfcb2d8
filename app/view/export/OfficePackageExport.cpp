/*
 * Turns the settings' Office flags and a percentage into writer options: 60 becomes a scale of
 * about 0.6, and all-pages is inverted.
 */
#include "app/view/export/OfficePackageExport.h"

#include "model/document/settings/Config.h"

namespace OfficePackageExport {

Options OptionsOf(const Config& settings, int zoom) {
  Options options;
  options.scale = static_cast<float>(zoom) * 0.01f;
  options.asGroup = settings.OfficeExpAsGroup;
  options.background = settings.OfficeExpBkgrd;
  options.activePageOnly = !settings.OfficeExpAllPages;
  return options;
}

}  // namespace OfficePackageExport
