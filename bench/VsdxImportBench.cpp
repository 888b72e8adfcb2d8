// Importing packaged drawings against the floor of reading them: the same
// archive read into memory and every XML part it holds parsed by RapidXML,
// in the same run. Two drawings: one made at the start, of 20 pages and
// 5,000 shapes whose cells carry formulas (a fifth of them instances of a
// master, stretched to another size), and the largest real drawing of the
// import's tests. The import parses each part once more for every page
// that uses a master, and builds the items, their cells, formulas and
// texts besides.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "base/StringConversions.h"
#include "bench/OpenedShapes.h"
#include "interchange/vsdx/VsdxImporter.h"
#include "interchange/vsdx/VsdxPackage.h"
#include "model/document/DGDocument.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kPages = 20;
constexpr int kShapes = 5000;
// The division must come out whole, here 5000 / 20 = 250, or the drawing holds fewer shapes than
// kShapes says.
constexpr int kShapesPerPage = kShapes / kPages;
// Ids run from 1 to 250 on each page, so multiples of 5 make 50 master instances a page, 1,000 of
// the 5,000.
constexpr int kMasterEvery = 5;

// Nothing is escaped and attributes stand in single quotes, so a name, value or formula must hold
// no quote, ampersand or angle bracket. An empty formula leaves the F attribute out altogether.
std::string CellOf(const std::string& name, const std::string& value, const std::string& formula = {}) {
  return "<Cell N='" + name + "' V='" + value + "'" + (formula.empty() ? "" : " F='" + formula + "'") + "/>";
}

// A rectangle drawn from the shape's size, its pin at its centre.
std::string SizedCells(double width, double height) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  // The outline runs (0,0), (w,0), (w,h), (0,h) and back to (0,0), which closes it. Each
  // coordinate is a multiple of Width or Height, so the same cells serve an instance of another
  // size.
  return CellOf("Width", w) + CellOf("Height", h) + CellOf("LocPinX", std::to_string(width / 2), "Width*0.5") +
         CellOf("LocPinY", std::to_string(height / 2), "Height*0.5") + CellOf("TxtWidth", w, "Width*1") +
         "<Section N='Geometry' IX='0'>" + "<Row T='MoveTo' IX='1'>" + CellOf("X", "0", "Width*0") +
         CellOf("Y", "0", "Height*0") + "</Row><Row T='LineTo' IX='2'>" + CellOf("X", w, "Width*1") +
         CellOf("Y", "0", "Height*0") + "</Row><Row T='LineTo' IX='3'>" + CellOf("X", w, "Width*1") +
         CellOf("Y", h, "Height*1") + "</Row><Row T='LineTo' IX='4'>" + CellOf("X", "0", "Width*0") +
         CellOf("Y", h, "Height*1") + "</Row><Row T='LineTo' IX='5'>" + CellOf("X", "0", "Width*0") +
         CellOf("Y", "0", "Height*0") + "</Row></Section>";
}

std::string PageShape(int id) {
  // Shapes stand on a grid half a unit apart, 20 to a row: id 250 has column 250 % 20 = 10 and row
  // 250 / 20 = 12, so its values are 5.5 and 6.5, inside the 11 by 11 page.
  const std::string place = CellOf("PinX", std::to_string(0.5 + (id % 20) * 0.5)) +
                            CellOf("PinY", std::to_string(0.5 + (id / 20 % 20) * 0.5), "PinX*0.5+1");
  const std::string text = "<Text>Shape " + std::to_string(id) + "</Text>";
  // An instance carries only its place, size and text. The geometry stays in the master, whose
  // shape is 1 by 1, so at 0.75 by 0.25 the cells that hang on Width and Height have other results
  // than there.
  if (id % kMasterEvery == 0)
    return "<Shape ID='" + std::to_string(id) + "' Master='1'>" + place + CellOf("Width", "0.75") +
           CellOf("Height", "0.25") + text + "</Shape>";
  return "<Shape ID='" + std::to_string(id) + "' NameU='Box." + std::to_string(id) + "' Type='Shape'>" + place +
         SizedCells(0.4, 0.3) + text + "</Shape>";
}

// The drawing's parts, written below folder and zipped into drawing.vsdx.
std::filesystem::path WriteGeneratedDrawing(const TestFolder& folder) {
  const std::filesystem::path parts = folder.Path() / "parts";
  // Directories come first because an ofstream does not make missing ones. The stream is a
  // temporary, closed at the end of its statement, so each part is complete before the folder is
  // zipped.
  const auto write = [&parts](const std::string& name, const std::string& text) {
    std::filesystem::create_directories((parts / name).parent_path());
    std::ofstream(parts / name, std::ios::binary) << text;
  };
  write("visio/document.xml", "<VisioDocument><StyleSheets/></VisioDocument>");
  // A master is reached in steps that must agree: a shape's Master='1' names this ID, its Rel
  // names rM, and the relationships part turns rM into master1.xml.
  write("visio/masters/masters.xml", "<Masters><Master ID='1' NameU='Tile'><Rel r:id='rM'/></Master></Masters>");
  write("visio/masters/_rels/masters.xml.rels",
        "<Relationships><Relationship Id='rM' Type='http://x/master' Target='master1.xml'/></Relationships>");
  write("visio/masters/master1.xml", "<MasterContents><Shapes><Shape ID='5' Type='Shape'>" + CellOf("PinX", "0.5") +
                                         CellOf("PinY", "0.5") + SizedCells(1, 1) +
                                         "</Shape></Shapes></MasterContents>");
  std::string pages = "<Pages>";
  std::string relationships = "<Relationships>";
  for (int page = 1; page <= kPages; ++page) {
    const std::string number = std::to_string(page);
    pages += "<Page ID='" + number + "' NameU='Page-" + number + "'><PageSheet>" + CellOf("PageWidth", "11") +
             CellOf("PageHeight", "11") + "</PageSheet><Rel r:id='r" + number + "'/></Page>";
    relationships += "<Relationship Id='r" + number + "' Target='page" + number + ".xml'/>";
    std::string shapes;
    // Ids start again at 1 on each page, so they are unique only within a page and the pages hold
    // the same shapes.
    for (int id = 1; id <= kShapesPerPage; ++id) shapes += PageShape(id);
    write("visio/pages/page" + number + ".xml", "<PageContents><Shapes>" + shapes + "</Shapes></PageContents>");
    write("visio/pages/_rels/page" + number + ".xml.rels",
          "<Relationships><Relationship Id='m' Type='http://x/master' Target='../masters/master1.xml'/>"
          "</Relationships>");
  }
  write("visio/pages/pages.xml", pages + "</Pages>");
  write("visio/pages/_rels/pages.xml.rels", relationships + "</Relationships>");
  const std::filesystem::path drawing = folder.Path() / "drawing.vsdx";
  std::unique_ptr<ZipArchive> archive = ZipWriter::Create(drawing.wstring());
  // The archive counts as written only once it closes without an error; a failure gives an empty
  // path.
  if (!archive || !ZipWriter::AddFolder(archive.get(), parts.wstring(), L"visio") || ZipWriter::Close(archive) != ZR_OK)
    return {};
  return drawing;
}

const std::filesystem::path& GeneratedDrawing() {
  // Both are made once, at the first call, and shared by the two benchmarks of this drawing. The
  // folder comes first because the drawing is written into it.
  static const TestFolder folder;
  static const std::filesystem::path drawing = WriteGeneratedDrawing(folder);
  return drawing;
}

const std::filesystem::path& LargestFixture() {
  static const std::filesystem::path largest = [] {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLO_VSDX_FIXTURES)) {
      // Only a strictly larger file replaces the one held, so of equals the first met stays and an
      // empty file is never chosen. With no .vsdx file the path stays empty.
      if (entry.path().extension() != ".vsdx" || entry.file_size() <= size) continue;
      size = entry.file_size();
      path = entry.path();
    }
    return path;
  }();
  return largest;
}

void Import(benchmark::State& state, const std::filesystem::path& path) {
  state.SetLabel(path.filename().string());
  int shapes = 0;
  for (auto _ : state) {
    // A new document for each pass keeps earlier shapes out. It is destroyed after timing resumes,
    // so its teardown counts in the import's time, while counting the shapes does not.
    DGDocument document;
    if (VsdxImporter::OpenPackage(document, path.wstring()) != DocumentLoadResult::kLoaded)
      state.SkipWithError("the drawing did not open");
    state.PauseTiming();
    shapes = bench_open::TopLevelShapes(document);
    state.ResumeTiming();
  }
  state.counters["shapes"] = shapes;
}

// The names of the archive's XML parts.
std::vector<std::string> XmlParts(const std::filesystem::path& path) {
  std::vector<std::string> names;
  std::unique_ptr<ZipArchive> archive = ZipReader::Open(path.wstring());
  ZipEntry entry;
  // Entries are asked for by index until one is refused; an archive that did not open gives an
  // empty list.
  for (int i = 0; archive && ZipReader::GetItem(i, entry, archive.get()) == ZR_OK; ++i) {
    std::string name = WCSToUTF8(entry.name);
    if (name.ends_with(".xml") || name.ends_with(".rels")) names.push_back(std::move(name));
  }
  ZipReader::Close(archive);
  return names;
}

void ReadAndParse(benchmark::State& state, const std::filesystem::path& path) {
  // The names are gathered before the loop, so listing the archive is not timed; reading the
  // package is, on each pass.
  const std::vector<std::string> parts = XmlParts(path);
  state.SetLabel(path.filename().string());
  for (auto _ : state) {
    VsdxPackage package;
    if (package.Read(path.wstring()) != DocumentLoadResult::kLoaded) state.SkipWithError("the package was not read");
    for (const std::string& part : parts) {
      VsdxXml xml;
      benchmark::DoNotOptimize(package.Parse(part, xml));
    }
  }
}

// The drawing is made while the argument is worked out, before the timed loop starts, so writing
// and zipping it stays out of the measured time.
void BM_VsdxImportGenerated(benchmark::State& state) { Import(state, GeneratedDrawing()); }
void BM_VsdxImportGeneratedFloor(benchmark::State& state) { ReadAndParse(state, GeneratedDrawing()); }
void BM_VsdxImport(benchmark::State& state) { Import(state, LargestFixture()); }
void BM_VsdxImportFloor(benchmark::State& state) { ReadAndParse(state, LargestFixture()); }
BENCHMARK(BM_VsdxImportGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsdxImportGeneratedFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsdxImport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsdxImportFloor)->Unit(benchmark::kMillisecond);

}  // namespace
