// Saving and opening a package of 10 pages of 1,000 shapes each, beside the
// floor of opening it: zlib inflating the same XML parts and RapidXML
// parsing them, in the same run. Opening also reports its peak heap beside
// the package's uncompressed size and the heap the opened document keeps,
// counted by this binary's operator new (one untimed open; counting is off
// otherwise and costs one test). The document is built and saved once per
// run; only the save, the open or the floor's work is timed.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>
#include <zlib.h>

#include "archive/ZipReader.h"
#include "bench/BenchShapes.h"
#include "model/document/DGDocument.h"
#include "model/document/support/IdsMap.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kPages = 10;
constexpr int kShapesPerPage = 1000;
constexpr int kLevel = 8;  // the package writer's deflate level
constexpr double kMiB = 1024.0 * 1024.0;

struct BenchPackage {
  BenchPackage() {
    for (int n = 1; n <= kPages; ++n) {
      DGPage* page = document.AppendPage(L"Page " + std::to_wstring(n));
      bench_shapes::AddShapes(*page, *page->GetLastChild()->ObjToLayer(), kShapesPerPage);
    }
    path = (folder.Path() / "bench.dgdx").wstring();
    document.SaveToZEV(path, true);
  }
  TestFolder folder;
  DGDocument document;
  std::wstring path;
};

BenchPackage& Package() {
  static BenchPackage package;
  return package;
}

// The XML parts of the package as zlib deflates them alone, with their sizes.
struct DeflatedPart {
  std::string deflated;
  size_t size = 0;
};

std::vector<DeflatedPart> DeflatedParts(const std::wstring& path) {
  std::vector<DeflatedPart> parts;
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path);
  ZipEntry entry;
  for (int i = 0; archive && ZipReader::GetItem(i, entry, archive.get()) == ZR_OK; ++i) {
    std::string bytes;
    if (ZipReader::ExtractItemToMemory(archive.get(), i, bytes) != ZR_OK) continue;
    z_stream stream{};
    deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    parts.push_back({std::move(out), bytes.size()});
  }
  ZipReader::Close(archive);
  return parts;
}

// The heap that operator new hands out while counting is on: the bytes
// allocated less those freed, and the highest that figure reached. Blocks
// made before counting and freed during it count as freed, so the peak is
// what the counted work added to the heap at its fullest.
std::atomic<bool> counting{false};
std::atomic<long long> heapNow{0};
std::atomic<long long> heapPeak{0};

void StartCounting() {
  heapNow = 0;
  heapPeak = 0;
  counting = true;
}

}  // namespace

void* operator new(size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  if (counting) {
    const long long now = heapNow += static_cast<long long>(malloc_usable_size(block));
    for (long long peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
  }
  return block;
}

// The compiler cannot see that this operator new allocates with malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
  if (block && counting) heapNow -= static_cast<long long>(malloc_usable_size(block));
  std::free(block);
}
#pragma GCC diagnostic pop

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace {

void BM_PackageSave(benchmark::State& state) {
  BenchPackage& package = Package();
  const bool thumbnail = state.range(0) != 0;
  const std::wstring path = (package.folder.Path() / "saved.dgdx").wstring();
  for (auto _ : state) benchmark::DoNotOptimize(package.document.SaveToZEV(path, !thumbnail));
  state.counters["shapes_per_second"] =
      benchmark::Counter(static_cast<double>(kPages * kShapesPerPage), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PackageSave)->ArgName("thumbnail")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PackageOpen(benchmark::State& state) {
  BenchPackage& package = Package();
  for (auto _ : state) {
    auto document = std::make_unique<DGDocument>();
    unsigned flags = 0;
    benchmark::DoNotOptimize(document->LoadPackage(package.path, flags));
    state.PauseTiming();
    document.reset();
    ClearIdsMap();
    state.ResumeTiming();
  }
  size_t uncompressed = 0;
  for (const DeflatedPart& part : DeflatedParts(package.path)) uncompressed += part.size;
  StartCounting();
  long long held = 0;
  {
    DGDocument document;
    unsigned flags = 0;
    if (document.LoadPackage(package.path, flags) != DocumentLoadResult::kLoaded)
      state.SkipWithError("the package does not load");
    held = heapNow;
  }
  counting = false;
  state.counters["peak_heap_MiB"] = static_cast<double>(heapPeak) / kMiB;
  state.counters["document_MiB"] = static_cast<double>(held) / kMiB;
  state.counters["uncompressed_MiB"] = static_cast<double>(uncompressed) / kMiB;
}
BENCHMARK(BM_PackageOpen)->Unit(benchmark::kMillisecond);

// The floor: each part inflated by zlib and parsed by RapidXML, nothing built.
void BM_PackageOpenFloor(benchmark::State& state) {
  const std::vector<DeflatedPart> parts = DeflatedParts(Package().path);
  for (auto _ : state) {
    for (const DeflatedPart& part : parts) {
      std::string text(part.size + 1, '\0');
      z_stream stream{};
      inflateInit2(&stream, -MAX_WBITS);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.deflated.data()));
      stream.avail_in = static_cast<uInt>(part.deflated.size());
      stream.next_out = reinterpret_cast<Bytef*>(text.data());
      stream.avail_out = static_cast<uInt>(part.size);
      inflate(&stream, Z_FINISH);
      inflateEnd(&stream);
      rapidxml::xml_document<> document;
      document.parse<0>(text.data());
      benchmark::DoNotOptimize(document.first_node());
    }
  }
}
BENCHMARK(BM_PackageOpenFloor)->Unit(benchmark::kMillisecond);

}  // namespace
