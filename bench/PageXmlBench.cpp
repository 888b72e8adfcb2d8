// Writing and reading a page of 10,000 shapes through the page's own XML
// records, beside RapidXML parsing the same bytes alone (the floor) in the
// same run, from memory and from a file. Every shape carries a geometry section, a shape format that is
// not the default, a text and one shape data row, so each record exercises
// the sections a real drawing writes. The page is built once per run; only
// the write, the read or the parse is timed.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlParser.h"
#include "base/XmlPrescan.h"
#include "base/XmlPrinter.h"
#include "bench/BenchShapes.h"
#include "model/core/XmlFlags.h"
#include "model/document/support/IdsMap.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kShapes = 10000;
constexpr unsigned kFlags = XmlFlags::WithVersion(0, 7, 9);

// A page held by its own reference, released with the holder.
struct OwnedPage {
  OwnedPage() : page(new DGPage(nullptr)) {
    page->AddRef();
    page->SetMaster();
  }
  ~OwnedPage() { page->Release(); }
  OwnedPage(const OwnedPage&) = delete;
  OwnedPage& operator=(const OwnedPage&) = delete;
  DGPage* page;
};

void FillPage(DGPage& page) {
  auto* layer = static_cast<DGLayer*>(page.CreateObject("Layer", false));
  page.AppendChild(layer, true);
  bench_shapes::AddShapes(page, *layer, kShapes);
}

std::string Write(DGPage& page) {
  rapidxml::xml_document<> document;
  auto* root = document.allocate_node(rapidxml::node_element, "Page");
  document.append_node(root);
  page.SaveTo(root, kFlags);
  return PrintXml(document, true);
}

// The written bytes of the benchmark page, made once for the run.
const std::string& PageBytes() {
  static const std::string bytes = [] {
    OwnedPage page;
    FillPage(*page.page);
    return Write(*page.page);
  }();
  return bytes;
}

void ReportCounters(benchmark::State& state, size_t bytes) {
  state.counters["bytes_per_shape"] = static_cast<double>(bytes) / kShapes;
  state.counters["shapes_per_second"] =
      benchmark::Counter(static_cast<double>(kShapes), benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_PageXmlWrite(benchmark::State& state) {
  OwnedPage page;
  FillPage(*page.page);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = Write(*page.page);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  ReportCounters(state, bytes);
}
BENCHMARK(BM_PageXmlWrite)->Unit(benchmark::kMillisecond);

// Parse and build into a fresh page, as opening a file does; the copy of
// the bytes the in-place parser needs, the emptied map of renumbered IDs and
// the page's release stay untimed.
void BM_PageXmlRead(benchmark::State& state) {
  const std::string& bytes = PageBytes();
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = bytes;
    auto page = std::make_unique<OwnedPage>();
    ClearIdsMap();
    state.ResumeTiming();
    rapidxml::xml_document<> document;
    document.parse<0>(text.data());
    page->page->Build(document.first_node(), kFlags);
    benchmark::DoNotOptimize(page->page->GetFirstChild());
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
  ReportCounters(state, bytes.size());
}
BENCHMARK(BM_PageXmlRead)->Unit(benchmark::kMillisecond);

// Times one parse per iteration of a fresh copy of the page bytes, which
// the in-place parser needs, made outside the timing.
template <typename ParseFn>
void TimeParses(benchmark::State& state, ParseFn parse) {
  const std::string& bytes = PageBytes();
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = bytes;
    state.ResumeTiming();
    rapidxml::xml_document<> document;
    if (!parse(text.data(), document)) state.SkipWithError("the page bytes did not load");
    benchmark::DoNotOptimize(document.first_node());
  }
  ReportCounters(state, bytes.size());
}

// The floor: RapidXML alone over the same bytes, with the same untimed copy.
void BM_PageXmlParseFloor(benchmark::State& state) {
  TimeParses(state, [](char* text, rapidxml::xml_document<>& document) {
    document.parse<0>(text);
    return true;
  });
}
BENCHMARK(BM_PageXmlParseFloor)->Unit(benchmark::kMillisecond);

// The checked load that files go through: the floor plus the pass over the
// text for nesting depth and references to the character 0.
void BM_PageXmlCheckedLoad(benchmark::State& state) {
  TimeParses(state, [](char* text, rapidxml::xml_document<>& document) {
    return XmlParser::LoadBuffer(text, PageBytes().size(), &document, 0);
  });
}
BENCHMARK(BM_PageXmlCheckedLoad)->Unit(benchmark::kMillisecond);

// The pass alone that the checked load makes before it parses: all that
// the load adds to the floor.
void BM_PageXmlPrescan(benchmark::State& state) {
  TimeParses(state, [](char* text, rapidxml::xml_document<>&) {
    return XmlPrescan::Scan({text, PageBytes().size()}, XmlParser::kMaxDepth) == XmlPrescan::Finding::kClear;
  });
}
BENCHMARK(BM_PageXmlPrescan)->Unit(benchmark::kMillisecond);

// The page bytes in a file of their own, written once for the run.
const std::filesystem::path& PageFile() {
  static const TestFolder folder;
  static const std::filesystem::path path = folder.Write("page.xml", PageBytes());
  return path;
}

// The floor of loading a file: RapidXML parsing the page file read whole
// into its document's pool, as the loader reads it.
void BM_PageXmlFileFloor(benchmark::State& state) {
  const std::filesystem::path& path = PageFile();
  for (auto _ : state) {
    rapidxml::xml_document<> document;
    FILE* stream = std::fopen(path.c_str(), "rb");
    std::fseek(stream, 0, SEEK_END);
    const auto length = static_cast<size_t>(std::ftell(stream));
    std::fseek(stream, 0, SEEK_SET);
    char* text = document.allocate_string(nullptr, length + 1);
    if (std::fread(text, 1, length, stream) != length) state.SkipWithError("the page file could not be read");
    text[length] = '\0';
    std::fclose(stream);
    document.parse<0>(text);
    benchmark::DoNotOptimize(document.first_node());
  }
  ReportCounters(state, PageBytes().size());
}
BENCHMARK(BM_PageXmlFileFloor)->Unit(benchmark::kMillisecond);

// Loading the page file as every file is loaded, checks and all.
void BM_PageXmlFileLoad(benchmark::State& state) {
  const std::wstring path = PageFile().wstring();
  for (auto _ : state) {
    rapidxml::xml_document<> document;
    if (!XmlParser::LoadFile(path, &document, 0)) state.SkipWithError("the page file did not load");
    benchmark::DoNotOptimize(document.first_node());
  }
  ReportCounters(state, PageBytes().size());
}
BENCHMARK(BM_PageXmlFileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
