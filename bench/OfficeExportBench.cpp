// Writing a document as a PowerPoint package against its floor, and as a
// Word and an Excel package against the PowerPoint one, in the same run: 10
// pages of 500 rectangles each (5,000 shapes), every one with a text. Each
// export writes the package folder, zips it and removes the folder, as the
// export commands do. The floor writes, part by part, as
// many XML elements of the same printed size through the same XML writer,
// copies the package's other files, and zips and removes the folder in the
// same way: all the writing, none of the model work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "archive/PackageZip.h"
#include "base/FileHelpers.h"
#include "base/XmlParser.h"
#include "bench/LabelledBoxPages.h"
#include "interchange/office/PPTExport.h"
#include "interchange/office/WordExport.h"
#include "interchange/office/XLExport.h"
#include "model/document/DGDocument.h"
#include "platform/core/Files.h"
#include "platform/testing/TestFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 10;
constexpr int kShapesPerPage = 500;
const std::vector<std::wstring> kPackageFolders = {L"_rels", L"docProps", L"ppt"};

// Writes the package with the writer, zips it into the target and removes
// its folder, as the export commands do.
template <class Writer>
bool ExportPackage(DGDocument& document, const wchar_t* topFolder, const fs::path& target) {
  Writer writer(&document);
  std::string reason;
  const bool written =
      writer.Export(L"Bench") &&
      ZipPackageFolder(writer.m_strRootDir, {L"_rels", L"docProps", topFolder}, target.wstring(), reason);
  writer.RemoveTempFiles();
  return written;
}

// What one part of the package holds: its XML elements and printed bytes,
// or, for a file that is no XML, its bytes to copy.
// The written package's size, so that a run shows what each export costs
// on disk beside its time.
void ReportFileSize(benchmark::State& state, const fs::path& package) {
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(package, error);
  if (!error) state.counters["bytes"] = double(bytes);
}

struct PartSize {
  fs::path name;  // relative to the package root
  size_t elements = 0;
  size_t bytes = 0;
  std::string copied;
};

size_t CountElements(const rapidxml::xml_node<>* node) {
  size_t count = 0;
  for (const rapidxml::xml_node<>* child = node->first_node(); child; child = child->next_sibling())
    if (child->type() == rapidxml::node_element) count += 1 + CountElements(child);
  return count;
}

PartSize MeasurePart(const fs::path& root, const fs::path& file) {
  PartSize part{fs::relative(file, root), 0, fs::file_size(file), {}};
  const std::string extension = file.extension().string();
  std::optional<std::string> content = Platform::ReadFileContent(file);
  if (!content) return part;
  if (extension != ".xml" && extension != ".rels") {
    part.copied = std::move(*content);
    return part;
  }
  rapidxml::xml_document<> document;
  content->push_back('\0');
  document.parse<0>(content->data());
  part.elements = CountElements(&document);
  return part;
}

struct PresentationBench {
  PresentationBench() {
    // The work folders go below the bench's own folder.
    setenv("XDG_DOCUMENTS_DIR", (folder.Path() / "Documents").c_str(), 1);
    bench_boxes::AddLabelledBoxPages(document, {kPages, kShapesPerPage, 25, 40, 30, 36, 26});
    MeasureOnePackage();
  }

  // The sizes of the parts of one export, kept for the floor.
  void MeasureOnePackage() {
    PPTExport writer(&document);
    if (!writer.Export(L"Measured")) return;
    const fs::path root(writer.m_strRootDir);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) parts.push_back(MeasurePart(root, entry.path()));
    writer.RemoveTempFiles();
  }

  // The same elements and bytes written part by part with no model work.
  bool WriteFloor(const fs::path& target) {
    const fs::path root = folder.Path() / "floor";
    bool written = true;
    for (const PartSize& part : parts) {
      const fs::path file = root / part.name;
      fs::create_directories(file.parent_path());
      if (part.elements == 0) {
        std::error_code error;
        written = Platform::ReplaceFileContent(file, part.copied, error) && written;
        continue;
      }
      written = XmlParser::SaveToFile(file.wstring(), FloorTree(part), false) && written;
    }
    std::string reason;
    written = ZipPackageFolder(root.wstring() + L"/", kPackageFolders, target.wstring(), reason) && written;
    DeleteFolder(root.wstring());
    return written;
  }

  // As many elements under one root, each with an attribute whose value
  // brings the printed part to about its size.
  rapidxml::xml_document<>* FloorTree(const PartSize& part) {
    floorDocument.clear();
    constexpr size_t kElementMarkup = 16;  // "  <a:e v=\"\"/>\n" and indentation
    const size_t perElement = part.bytes / part.elements;
    value.assign(perElement > kElementMarkup ? perElement - kElementMarkup : 0, 'x');
    rapidxml::xml_node<>* root = floorDocument.allocate_node(rapidxml::node_element, "p:root");
    floorDocument.append_node(root);
    for (size_t i = 1; i < part.elements; ++i) {
      rapidxml::xml_node<>* element = floorDocument.allocate_node(rapidxml::node_element, "a:e");
      element->append_attribute(floorDocument.allocate_attribute("v", floorDocument.allocate_string(value.c_str())));
      root->append_node(element);
    }
    return &floorDocument;
  }

  TestFolder folder;
  DGDocument document;
  std::vector<PartSize> parts;
  rapidxml::xml_document<> floorDocument;
  std::string value;
};

PresentationBench& Bench() {
  static PresentationBench bench;
  return bench;
}

void BM_PPTExport(benchmark::State& state) {
  PresentationBench& bench = Bench();
  const fs::path target = bench.folder.Path() / "deck.pptx";
  for (auto _ : state)
    if (!ExportPackage<PPTExport>(bench.document, L"ppt", target)) state.SkipWithError("the export failed");
  ReportFileSize(state, target);
}

void BM_WordExport(benchmark::State& state) {
  PresentationBench& bench = Bench();
  const fs::path target = bench.folder.Path() / "report.docx";
  for (auto _ : state)
    if (!ExportPackage<WordExport>(bench.document, L"word", target)) state.SkipWithError("the export failed");
  ReportFileSize(state, target);
}

void BM_ExcelExport(benchmark::State& state) {
  PresentationBench& bench = Bench();
  const fs::path target = bench.folder.Path() / "book.xlsx";
  for (auto _ : state)
    if (!ExportPackage<XLExport>(bench.document, L"xl", target)) state.SkipWithError("the export failed");
  ReportFileSize(state, target);
}

void BM_PPTWriteAndZipFloor(benchmark::State& state) {
  PresentationBench& bench = Bench();
  if (bench.parts.empty()) {
    state.SkipWithError("the export failed");
    return;
  }
  const fs::path target = bench.folder.Path() / "floor.pptx";
  for (auto _ : state)
    if (!bench.WriteFloor(target)) state.SkipWithError("the floor could not be written");
}

}  // namespace

BENCHMARK(BM_PPTExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PPTWriteAndZipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExcelExport)->Unit(benchmark::kMillisecond);
