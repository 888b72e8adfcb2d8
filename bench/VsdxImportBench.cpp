// Importing the largest real packaged drawing of the import's tests,
// against the floor of reading it: the same archive read into memory and
// every XML part it holds parsed by RapidXML, in the same run. The import
// parses each part once more for every page that uses a master, and builds
// the items, their cells, formulas and texts besides.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "archive/ZipReader.h"
#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/VsdxPackage.h"
#include "model/document/DGDocument.h"

namespace {

std::filesystem::path LargestFixture() {
  std::filesystem::path largest;
  std::uintmax_t size = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUILLO_VSDX_FIXTURES)) {
    if (entry.path().extension() != ".vsdx" || entry.file_size() <= size) continue;
    size = entry.file_size();
    largest = entry.path();
  }
  return largest;
}

void BM_VsdxImport(benchmark::State& state) {
  const std::filesystem::path path = LargestFixture();
  state.SetLabel(path.filename().string());
  for (auto _ : state) {
    DGDocument document;
    if (VsdxImporter::OpenPackage(document, path.wstring()) != DocumentLoadResult::kLoaded)
      state.SkipWithError("the drawing did not open");
    benchmark::DoNotOptimize(document.GetPagesCount());
  }
}
BENCHMARK(BM_VsdxImport)->Unit(benchmark::kMillisecond);

// The names of the archive's XML parts.
std::vector<std::string> XmlParts(const std::filesystem::path& path) {
  std::vector<std::string> names;
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path.wstring());
  ZipEntry entry;
  for (int i = 0; archive && ZipReader::GetItem(i, entry, archive.get()) == ZR_OK; ++i) {
    std::string name = WCSToUTF8(entry.name);
    if (name.ends_with(".xml") || name.ends_with(".rels")) names.push_back(std::move(name));
  }
  ZipReader::Close(archive);
  return names;
}

void BM_VsdxImportFloor(benchmark::State& state) {
  const std::filesystem::path path = LargestFixture();
  const std::vector<std::string> parts = XmlParts(path);
  state.SetLabel(path.filename().string());
  for (auto _ : state) {
    VsdxPackage package;
    package.Read(path.wstring());
    for (const std::string& part : parts) {
      VsdxXml xml;
      benchmark::DoNotOptimize(package.Parse(part, xml));
    }
  }
}
BENCHMARK(BM_VsdxImportFloor)->Unit(benchmark::kMillisecond);

}  // namespace
