#include "model/document/DrawingXmlReader.h"

#include <atomic>

namespace DrawingXmlReader {

namespace {

// Installed once at start, read by every open, possibly on other threads.
std::atomic<Importer> installedXmlImporter{nullptr};

}  // namespace

void Register(Importer importer) { installedXmlImporter.store(importer); }

bool Open(DGDocument& document, const std::wstring& path) {
  const Importer importer = installedXmlImporter.load();
  return importer && importer(document, path);
}

}  // namespace DrawingXmlReader
