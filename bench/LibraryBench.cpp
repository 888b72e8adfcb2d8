// Shape libraries: opening a library of 500 symbols with their icons
// against decoding the same 500 PNG files alone with gdk-pixbuf, and a
// search over an index of 10,000 symbols against a plain substring scan of
// their names.
#include <benchmark/benchmark.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <unistd.h>

#include "base/Base64Util.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibrarySearch.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

// Builds its own input, then times pairs of benchmarks on it, where the second does the bare
// minimum of the first's work. The library and the index are written to the temporary folder on
// first request, and later requests get only the path. Both the library and the loose PNG files
// come from the same generated icons, and the index and the plain scan share one list of names, so
// each pair works on equal data. Each benchmark fetches its input before its timing loop, which
// keeps the cost of preparing it out of the figures.
constexpr int kLibrarySymbols = 500;
constexpr int kIndexSymbols = 10000;

// The process id in the name keeps two runs at the same time from writing over each other's files.
std::filesystem::path BenchFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("quillo-bench-" + std::to_string(::getpid()) + "-" + name);
}

// Icons that differ, so that no two compress alike.
std::unique_ptr<Gdiplus::Bitmap> BenchIcon(int n) {
  auto icon = std::make_unique<Gdiplus::Bitmap>(64, 64, Gdiplus::PixelFormat24bppRGB);
  Gdiplus::Graphics graphics(icon.get());
  graphics.Clear(Gdiplus::Color(255, 240, 240, 240));
  // The casts wrap modulo 256: n = 40 gives 280, 520 and 1160, stored as 24, 8 and 136. Colours
  // repeat after 256 icons, but the x offset below then differs by 16, so all 500 stay distinct.
  Gdiplus::SolidBrush brush(Gdiplus::Color(255, Gdiplus::BYTE(n * 7), Gdiplus::BYTE(n * 13), Gdiplus::BYTE(n * 29)));
  // The offsets reach at most 23 and 20, so the rectangle ends by 53 across and 44 down, inside
  // the 64 pixel icon.
  graphics.FillRectangle(&brush, 4 + n % 20, 4 + n % 17, 30, 24);
  return icon;
}

const std::wstring& BenchLibraryPath() {
  // The lambda runs once, on the first call, so repeated runs of the benchmark reuse the file.
  static const std::wstring path = [] {
    SymbolLibrary library{"Bench", "Bench", L"", {}, {}};
    for (int n = 0; n < kLibrarySymbols; ++n) {
      const std::string name = "Symbol " + std::to_string(n);
      library.symbols.push_back({name, name, "", "", "<Shape Type=\"Rectangle\" Name=\"" + name + "\"/>"});
      // One icon is added per symbol, in the same order, so both lists have equal length.
      library.icons.push_back(BenchIcon(n));
    }
    const std::wstring file = Platform::Utf8ToWide(BenchFile("library.dgt").string());
    std::string error;
    // Without the file there is nothing to time, so a failed write ends the program.
    if (!WriteLibraryFile(file, library, error)) std::abort();
    return file;
  }();
  return path;
}

// The PNG files the library holds, as bytes.
std::vector<std::string> BenchPngs() {
  ImageList icons;
  for (int n = 0; n < kLibrarySymbols; ++n) icons.push_back(BenchIcon(n));
  const std::string text = ImageUtil::SaveImageListToString(icons);
  std::vector<std::string> pngs;
  // A semicolon closes each entry, the last one too: "AAAA;BBBB;" gives the spans 0 to 4 and 5 to
  // 9, then the search from 10 finds nothing and the loop ends. Text after the last semicolon
  // would be dropped.
  for (size_t at = 0, end; (end = text.find(';', at)) != std::string::npos; at = end + 1)
    pngs.push_back(Base64Util::Decode(text.data() + at, int(end - at)));
  return pngs;
}

void OpenLibraryOf500Symbols(benchmark::State& state) {
  const std::wstring& path = BenchLibraryPath();
  for (auto _ : state) {
    std::string error;
    std::unique_ptr<SymbolLibrary> library = ReadLibraryFile(path, "", error);
    // The icon count is checked as well, so that a library opened with icons lacking does not pass
    // as a fast result.
    if (!library || library->icons.size() != kLibrarySymbols) state.SkipWithError("the library did not open");
    benchmark::DoNotOptimize(library);
  }
}
BENCHMARK(OpenLibraryOf500Symbols)->Unit(benchmark::kMillisecond);

void DecodeThe500PngsWithPixbuf(benchmark::State& state) {
  const std::vector<std::string> pngs = BenchPngs();
  for (auto _ : state) {
    for (const std::string& png : pngs) {
      GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
      gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr);
      // Closing tells the loader that the data is complete and has to come before the last
      // reference is dropped.
      gdk_pixbuf_loader_close(loader, nullptr);
      // The loader owns this pixbuf, so it is used before the unref below.
      benchmark::DoNotOptimize(gdk_pixbuf_loader_get_pixbuf(loader));
      g_object_unref(loader);
    }
  }
}
BENCHMARK(DecodeThe500PngsWithPixbuf)->Unit(benchmark::kMillisecond);

std::vector<std::string> IndexNames() {
  std::vector<std::string> names;
  const char* words[] = {"Rectangle", "Process", "Decision", "Arrow", "Database", "Server", "Cloud", "Ellipse"};
  // One name in eight is a Rectangle, such as "Rectangle 0" and "Rectangle 8", which makes 1,250
  // names containing "rect".
  for (int n = 0; n < kIndexSymbols; ++n) names.push_back(std::string(words[n % 8]) + " " + std::to_string(n));
  return names;
}

const std::wstring& BenchIndexPath() {
  static const std::wstring path = [] {
    std::string text = "<Lib>\n";
    const std::vector<std::string> names = IndexNames();
    for (int library = 0; library < 50; ++library) {
      text += "\t<Template Name=\"L" + std::to_string(library) + "\" Path=\"\\library\\L.dgt\" ID=\"" +
              std::to_string(library + 1) + "\">\n";
      // Each library takes the next 200 names: library 3 with k = 5 gets names[605], "Server 605".
      // The 200 in the subscript is kIndexSymbols / 50 written out, so the two must change
      // together. The names go in unescaped, which holds while they are only letters, digits and
      // spaces.
      for (int k = 0; k < kIndexSymbols / 50; ++k)
        text += "\t\t<Item ID=\"" + std::to_string(k) + "\" Name=\"" + names[library * 200 + k] + "\" Prompt=\"\"/>\n";
      text += "\t</Template>\n";
    }
    text += "</Lib>\n";
    const std::filesystem::path file = BenchFile("index.xml");
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return Platform::Utf8ToWide(file.string());
  }();
  return path;
}

// The whole search: the index file read and matched.
void SearchTheIndexFileOf10000Symbols(benchmark::State& state) {
  const std::wstring& path = BenchIndexPath();
  size_t libraries = 0;
  for (auto _ : state) {
    const std::vector<LibraryMatches> found = LibrarySearch::FindInIndex(path, "RECT");
    libraries = found.size();
    benchmark::DoNotOptimize(found);
  }
  // The size of the last result is shown beside the time, so a search that found nothing stands
  // out as 0.
  state.counters["libraries"] = double(libraries);
}
BENCHMARK(SearchTheIndexFileOf10000Symbols)->Unit(benchmark::kMillisecond);

// The matching alone, against the plain scan below.
void MatchAReadIndexOf10000Symbols(benchmark::State& state) {
  // Loaded once ahead of the loop, so the gap to the benchmark above is the cost of reading the
  // index file.
  const SearchIndex index = SearchIndex::Load(BenchIndexPath());
  size_t libraries = 0;
  for (auto _ : state) {
    const std::vector<LibraryMatches> found = index.Find("RECT");
    libraries = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["libraries"] = double(libraries);
}
BENCHMARK(MatchAReadIndexOf10000Symbols)->Unit(benchmark::kMillisecond);

// Lowercasing is repeated for every name in each round and so counts towards the time; the pattern
// has to be lower case to match.
void PlainSubstringScanOf10000Names(benchmark::State& state) {
  const std::vector<std::string> names = IndexNames();
  for (auto _ : state) {
    std::vector<int> found;
    for (size_t i = 0; i < names.size(); ++i)
      if (LibrarySearch::AsciiLowered(names[i]).find("rect") != std::string::npos) found.push_back(int(i));
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(PlainSubstringScanOf10000Names)->Unit(benchmark::kMillisecond);

}  // namespace
