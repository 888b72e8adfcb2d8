// Writing a document as a Visio package against reading that package back
// with the Visio import, in the same run: 20 pages of 250 rectangles each
// (5,000 shapes), every one with a text and a pin placed by a formula, so
// that each shape's cells pass through the formula translator. The export
// writes the package folder, zips it and removes the folder, as the export
// command does; the import opens the zipped package into a new document.
// The translation alone runs the formula translator over what the export
// hands it for the same boxes, so that its time over the export's is the
// share of the export spent translating formulas.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/PackageZip.h"
#include "bench/LabelledBoxPages.h"
#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kPages = 20;
constexpr int kShapesPerPage = 250;

// What the export hands the translator for each of these boxes, as an
// export with the translator's calls logged showed: the formulas of the
// box's and its text's cells, by the kind of each cell, and the kinds of
// the cells whose formula it makes from their value (two angles, a plain
// length and a height).
struct CarriedFormula {
  int kind;
  const char* formula;
};
constexpr CarriedFormula kCarried[] = {
    {VsFormulaProc::kSameSense, "Width*0.25"},        {VsFormulaProc::kItemFrame, "Height*0.5"},
    {VsFormulaProc::kSameSense, "Text.T1.Width*0.5"}, {VsFormulaProc::kTextFrame, "Text.T1.Height*0.5"},
    {VsFormulaProc::kItemFrame, "Height*0.5"},        {VsFormulaProc::kSameSense, "Width*0.5"},
    {VsFormulaProc::kSameSense, "Width*1"},           {VsFormulaProc::kItemFrame, "Height*0.5"},
    {VsFormulaProc::kSameSense, "Width*0.5"},         {VsFormulaProc::kItemFrame, "Height*1"},
};
constexpr int kMadeFromValues[] = {VsFormulaProc::kOppositeAngle, VsFormulaProc::kOppositeAngle,
                                   VsFormulaProc::kSameSense, VsFormulaProc::kItemFrame};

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

void BM_VsdxFormulaTranslation(benchmark::State& state) {
  ExportBench& bench = Bench();
  std::vector<DGItem*> boxes;
  for (int p = 0; p < bench.document.GetPagesCount(); ++p)
    for (DGObject* item = bench.document.GetPageByIndex(p)->GetActiveLayer()->GetFirstChild(); item;
         item = item->GetNext())
      boxes.push_back(item->ObjToItem());
  VsFormulaProc translator;
  size_t written = 0;
  for (auto _ : state)
    for (DGItem* box : boxes) {
      for (const CarriedFormula& carried : kCarried) {
        std::string formula = carried.formula;
        translator.ToVisioFormula(carried.kind, formula, box);
        written += formula.size();
      }
      for (const int kind : kMadeFromValues)
        written += VsFormulaProc::InvertYFormula(kind, box, box->GetHeight() / 2).size();
    }
  benchmark::DoNotOptimize(written);
}

}  // namespace

BENCHMARK(BM_VsdxExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsdxImportOfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsdxFormulaTranslation)->Unit(benchmark::kMillisecond);
