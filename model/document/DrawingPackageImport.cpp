#include "model/document/DrawingPackageImport.h"

#include <atomic>

namespace DrawingPackageImport {

namespace {

// Installed once at start, read by every open, possibly on other threads.
std::atomic<Importer> installed{nullptr};

}  // namespace

void Register(Importer importer) { installed.store(importer); }

DocumentLoadResult Open(DGDocument& document, const std::wstring& path, DamageSpot& damage) {
  const Importer importer = installed.load();
  return importer ? importer(document, path, damage) : DocumentLoadResult::kNoImporter;
}

}  // namespace DrawingPackageImport
