#pragma once
// What the window timing programs share: the package of 10 pages of 1,000
// shapes they open (or another number of pages and shapes), opening it headless (the reference the window's share is
// measured against) and the median of their rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchShapes.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "platform/testing/TestFolder.h"

namespace timing_package {

constexpr int kPages = 10;
constexpr int kShapesPerPage = 1000;

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The package's path in folder; the program ends when it cannot be written.
inline std::wstring WritePackage(const TestFolder& folder, int pages = kPages, int shapesPerPage = kShapesPerPage) {
  DGDocument document;
  for (int n = 1; n <= pages; ++n) {
    DGPage* page = document.AppendPage(L"Page " + std::to_wstring(n));
    bench_shapes::AddShapes(*page, *page->GetLastChild()->ObjToLayer(), shapesPerPage);
  }
  std::wstring path = (folder.Path() / "timing.dgdx").wstring();
  if (!DocumentFiles::Save(document, path)) {
    std::fprintf(stderr, "the package could not be written\n");
    std::exit(1);
  }
  return path;
}

// The package read as a model document; the program ends when it cannot be.
inline std::unique_ptr<DGDocument> Open(const std::wstring& path) {
  auto document = std::make_unique<DGDocument>();
  unsigned flags = 0;
  if (DocumentFiles::Open(*document, path, flags) != DocumentLoadResult::kLoaded) {
    std::fprintf(stderr, "the package could not be opened\n");
    std::exit(1);
  }
  return document;
}

inline double OpenHeadless(const std::wstring& path) {
  const Clock::time_point start = Clock::now();
  const std::unique_ptr<DGDocument> document = Open(path);
  return Milliseconds(Clock::now() - start);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// One line of the median and the fastest of the spans, in milliseconds.
inline void Report(const char* what, const std::vector<double>& spans, int decimals = 1) {
  std::printf("%-18s median %9.*f ms   fastest %9.*f ms\n", what, decimals, Median(spans), decimals,
              spans.empty() ? 0 : *std::min_element(spans.begin(), spans.end()));
}

}  // namespace timing_package
