#pragma once
// The steps every one-click Office export shares: the writer given the
// options, its package folder zipped into the target, and the folder
// removed whatever happened, a failure told with its reason.
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "archive/PackageZip.h"
#include "base/DGException.h"

class Config;
class DGDocument;

namespace OfficePackageExport {

// A writer's options as the settings hold them. A scale of 0 or less is
// one the writers refuse, so they keep their own.
struct Options {
  float scale = 0;
  bool asGroup = true;
  bool background = false;
  bool activePageOnly = false;
};
// The options of the settings' Office flags with the package's zoom
// setting in percent.
Options OptionsOf(const Config& settings, int zoom);

// What the package is named after and made of: the writer's work-folder
// name, the package's content folder beside "_rels" and "docProps", and
// what a failure to write the parts is told as.
struct Package {
  const wchar_t* workFolder;
  const wchar_t* contentFolder;
  const char* partsFailure;
};

// The writer's package folder goes when the export ends, whether the
// package was zipped, refused or interrupted.
template <class Writer>
class RemovedPackageFolder {
 public:
  explicit RemovedPackageFolder(Writer& writer) : m_writer(writer) {}
  RemovedPackageFolder(const RemovedPackageFolder&) = delete;
  RemovedPackageFolder& operator=(const RemovedPackageFolder&) = delete;
  ~RemovedPackageFolder() { m_writer.RemoveTempFiles(); }

 private:
  Writer& m_writer;
};

// Runs write, which fills the writer's package folder, and zips the folder
// into the target, which is replaced only by a complete package; false
// with the reason when it is not.
template <class Writer, class Write>
bool WriteAndZip(Writer& writer, Write write, const Package& package, const std::wstring& target, std::string& reason) {
  try {
    const RemovedPackageFolder<Writer> removed(writer);
    if (!write() || writer.m_strRootDir.empty()) {
      reason = package.partsFailure;
      return false;
    }
    return ZipPackageFolder(writer.m_strRootDir, {L"_rels", L"docProps", package.contentFolder}, target, reason);
  } catch (const std::bad_alloc&) {
    reason = "there is not enough memory";
  } catch (const DGException& error) {
    reason = error.GetErrorMessageU8();
  } catch (const std::exception& error) {
    reason = error.what();
  }
  return false;
}

// Writes the document with the writer to the target, as WriteAndZip does.
template <class Writer>
bool Export(DGDocument& document, const Options& options, const Package& package, const std::wstring& target,
            std::string& reason) {
  Writer writer(&document);
  writer.SetOptions(options.scale, options.asGroup, options.background, options.activePageOnly);
  return WriteAndZip(
      writer, [&] { return writer.Export(package.workFolder); }, package, target, reason);
}

}  // namespace OfficePackageExport
