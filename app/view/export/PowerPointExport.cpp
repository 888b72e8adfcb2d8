#include "app/view/export/PowerPointExport.h"

#include <exception>
#include <new>

#include "archive/PackageZip.h"
#include "base/DGException.h"
#include "interchange/office/PPTExport.h"
#include "model/document/settings/Config.h"

namespace PowerPointExport {

namespace {

// The writer's package folder goes when the export ends, whether the
// package was zipped, refused or interrupted.
class PowerPointPackageFolder {
 public:
  explicit PowerPointPackageFolder(PPTExport& writer) : m_writer(writer) {}
  PowerPointPackageFolder(const PowerPointPackageFolder&) = delete;
  PowerPointPackageFolder& operator=(const PowerPointPackageFolder&) = delete;
  ~PowerPointPackageFolder() { m_writer.RemoveTempFiles(); }

 private:
  PPTExport& m_writer;
};

bool WritePowerPointAndZip(PPTExport& writer, const std::wstring& target, std::string& reason) {
  const PowerPointPackageFolder removed(writer);
  if (!writer.Export(L"testPPT") || writer.m_strRootDir.empty()) {
    reason = "the presentation's parts could not be written";
    return false;
  }
  return ZipPackageFolder(writer.m_strRootDir, {L"_rels", L"docProps", L"ppt"}, target, reason);
}

}  // namespace

Options OptionsOf(const Config& settings) {
  Options options;
  options.scale = static_cast<float>(settings.OfficeExpZoom) * 0.01f;
  options.asGroup = settings.OfficeExpAsGroup;
  options.background = settings.OfficeExpBkgrd;
  options.activePageOnly = !settings.OfficeExpAllPages;
  return options;
}

bool Export(DGDocument& document, const Options& options, const std::wstring& target, std::string& reason) {
  PPTExport writer(&document);
  writer.SetOptions(options.scale, options.asGroup, options.background, options.activePageOnly);
  try {
    return WritePowerPointAndZip(writer, target, reason);
  } catch (const std::bad_alloc&) {
    reason = "there is not enough memory";
  } catch (const DGException& error) {
    reason = error.GetErrorMessageU8();
  } catch (const std::exception& error) {
    reason = error.what();
  }
  return false;
}

}  // namespace PowerPointExport
