// The page list of another document file (what the hyperlink dialog reads)
// against opening the same package in full, in the same run, beside what
// inflating and parsing every page part would cost, which the list avoids
// by reading each part only up to the page's name: a package of 100 pages
// holding 20,000 shapes together, written once per run.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/shell/CEditorDoc.h"
#include "archive/ZipReader.h"
#include "base/XmlParser.h"
#include "bench/BenchShapes.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kPages = 100;
constexpr int kShapes = 20000;

struct ListedPackage {
  ListedPackage() {
    DGDocument document;
    for (int n = 1; n <= kPages; ++n) {
      DGPage* page = document.AppendPage(L"Page " + std::to_wstring(n));
      bench_shapes::AddShapes(*page, *page->GetLastChild()->ObjToLayer(), kShapes / kPages);
    }
    path = (folder.Path() / "listed.dgdx").wstring();
    saved = DocumentFiles::Save(document, path);
  }
  TestFolder folder;
  std::wstring path;
  bool saved = false;
};

const ListedPackage& Package() {
  static const ListedPackage package;
  return package;
}

void BM_ReadPageNames(benchmark::State& state) {
  const ListedPackage& package = Package();
  if (!package.saved) return state.SkipWithError("the package could not be written");
  for (auto _ : state) {
    CEditorDoc target;
    if (!CEditorDoc::ReadPageNames(package.path, target) || target.GetPagesCount() != kPages)
      return state.SkipWithError("the page list could not be read");
    benchmark::DoNotOptimize(target.GetPagesCount());
  }
}
BENCHMARK(BM_ReadPageNames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every page part inflated and parsed, nothing built from it: what the
// list would cost if it read whole parts.
void BM_InflateAndParsePages(benchmark::State& state) {
  const ListedPackage& package = Package();
  if (!package.saved) return state.SkipWithError("the package could not be written");
  for (auto _ : state) {
    const std::unique_ptr<ZipArchive> archive = ZipReader::Open(package.path);
    if (!archive) return state.SkipWithError("the package could not be opened");
    for (int n = 1; n <= kPages; ++n) {
      ZipEntry entry;
      ZipText text;
      rapidxml::xml_document<> part;
      if (ZipReader::FindItem(archive.get(), L"pages/page" + std::to_wstring(n) + L".xml", entry) != ZR_OK ||
          ZipReader::ExtractItemToText(archive.get(), entry.index, text) != ZR_OK ||
          !XmlParser::LoadBuffer(text.bytes.get(), text.size, &part, 0))
        return state.SkipWithError("a page part could not be read");
      benchmark::DoNotOptimize(part.first_node());
    }
  }
}
BENCHMARK(BM_InflateAndParsePages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The reference: the package opened as the program opens a document.
void BM_OpenPackageInFull(benchmark::State& state) {
  const ListedPackage& package = Package();
  if (!package.saved) return state.SkipWithError("the package could not be written");
  for (auto _ : state) {
    DGDocument document;
    unsigned flags = 0;
    if (DocumentFiles::Open(document, package.path, flags) != DocumentLoadResult::kLoaded)
      return state.SkipWithError("the package could not be opened");
    benchmark::DoNotOptimize(document.GetPagesCount());
  }
}
BENCHMARK(BM_OpenPackageInFull)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
