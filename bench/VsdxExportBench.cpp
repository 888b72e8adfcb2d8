// Writing a document as a Visio package against reading that package back
// with the Visio import, in the same run: 20 pages of 250 rectangles each
// (5,000 shapes), every one with a text and a pin placed by a formula, so
// that each shape's cells pass through the formula translator. The export
// writes the package folder, zips it and removes the folder, as the export
// command does; the import opens the zipped package into a new document.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/PackageZip.h"
#include "bench/LabelledBoxPages.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "model/document/DGDocument.h"
#include "model/geometry/DGRect.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kPages = 20;
constexpr int kShapesPerPage = 250;

struct ExportBench {
  ExportBench() {
    // The work folders go below the bench's own folder.
    setenv("XDG_DOCUMENTS_DIR", (folder.Path() / "Documents").c_str(), 1);
    bench_boxes::AddLabelledBoxPages(document, {kPages, kShapesPerPage, 20, 50, 40, 40, 30}, [](DGRect& box) {
      box.GetDGLocalPin().X.SetFormula("Width*0.25");
      box.GetDGLocalPin().X.Evaluate();
    });
    package = folder.Path() / "bench.vsdx";
    exported = Export(package);
  }

  bool Export(const std::filesystem::path& target) {
    VsdxExporter writer(&document);
    std::string reason;
    const bool written =
        writer.Export(L"Bench") &&
        ZipPackageFolder(writer.GetRoot(), {L"_rels", L"docProps", L"visio"}, target.wstring(), reason);
    writer.RemoveTempFiles();
    return written;
  }

  TestFolder folder;
  DGDocument document;
  std::filesystem::path package;
  bool exported = false;
};

ExportBench& Bench() {
  static ExportBench bench;
  return bench;
}

void BM_VsdxExport(benchmark::State& state) {
  ExportBench& bench = Bench();
  const std::filesystem::path target = bench.folder.Path() / "again.vsdx";
  for (auto _ : state)
    if (!bench.Export(target)) state.SkipWithError("the export failed");
}

void BM_VsdxImportOfExport(benchmark::State& state) {
  ExportBench& bench = Bench();
  if (!bench.exported) {
    state.SkipWithError("the export failed");
    return;
  }
  for (auto _ : state) {
    DGDocument opened;
    if (VsdxImporter::OpenPackage(opened, bench.package.wstring()) != DocumentLoadResult::kLoaded)
      state.SkipWithError("the import failed");
  }
}

}  // namespace

BENCHMARK(BM_VsdxExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsdxImportOfExport)->Unit(benchmark::kMillisecond);
