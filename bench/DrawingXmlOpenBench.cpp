// Opening another program's XML drawing (".vdx") of 10,000 labelled shapes
// (10 pages of 1,000 boxes, each with its own text, a font and size of its
// own, and the formulas such a drawing's boxes carry) against that
// program's own reading library, libvisio, parsing the same file, in the
// same run. libvisio runs as its tool vsd2raw, a process of its own that
// parses the file and prints what it read; so the open is timed both in this
// process (as a running program opens a file) and as a process of its own
// (QuilloOpenMemory, built with this benchmark), loading included, which is
// the figure to set beside vsd2raw's. All three in wall time. A running
// program keeps the heights and layouts of texts it measured: each open in
// this process reads labels of its own, as a drawing not opened before has.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/StringConversions.h"
#include "bench/OpenedShapes.h"
#include "model/document/DGDocument.h"
#include "model/document/DocumentFiles.h"
#include "platform/testing/TestFolder.h"

namespace {

constexpr int kPages = 10;
constexpr int kShapesPerPage = 1000;
constexpr int kColumns = 40;
// Round r labels its boxes from "Shape (r + 1) * 100000" on.
constexpr int kLabelsPerRound = 100000;
constexpr double kPitch = 0.5;  // inches from one box's pin to the next's
constexpr const char* kFaces[] = {"Arial", "Times New Roman", "Courier New"};
constexpr const char* kSizes[] = {"0.1111", "0.1389", "0.1667"};  // 8, 10 and 12 points

std::string Cell(const std::string& name, const std::string& value, const std::string& formula = {}) {
  return "<" + name + (formula.empty() ? "" : " F='" + formula + "'") + ">" + value + "</" + name + ">";
}

std::string Point(const char* row, int ix, const char* x, const char* xFormula, const char* y, const char* yFormula) {
  return std::string("<") + row + " IX='" + std::to_string(ix) + "'>" + Cell("X", x, xFormula) +
         Cell("Y", y, yFormula) + "</" + row + ">";
}

// A 0.4 by 0.3 inch box drawn from its size, labelled "Shape N" in one of
// three faces and sizes.
std::string LabelledBox(int id, int number, int round) {
  const int column = id % kColumns, row = id / kColumns;
  const std::string place = Cell("PinX", std::to_string(0.5 + column * kPitch)) +
                            Cell("PinY", std::to_string(0.5 + row * kPitch)) + Cell("Width", "0.4") +
                            Cell("Height", "0.3") + Cell("LocPinX", "0.2", "Width*0.5") +
                            Cell("LocPinY", "0.15", "Height*0.5");
  const std::string outline = "<Geom IX='0'>" + Point("MoveTo", 1, "0", "Width*0", "0", "Height*0") +
                              Point("LineTo", 2, "0.4", "Width*1", "0", "Height*0") +
                              Point("LineTo", 3, "0.4", "Width*1", "0.3", "Height*1") +
                              Point("LineTo", 4, "0", "Width*0", "0.3", "Height*1") +
                              Point("LineTo", 5, "0", "Width*0", "0", "Height*0") + "</Geom>";
  const std::string character =
      "<Char IX='0'>" + Cell("Font", std::to_string(number % 3)) + Cell("Size", kSizes[number / 3 % 3]) + "</Char>";
  return "<Shape ID='" + std::to_string(id + 1) + "' Type='Shape'><XForm>" + place + "</XForm>" + character + outline +
         "<Text>Shape " + std::to_string((round + 1) * kLabelsPerRound + number) + "</Text></Shape>";
}

std::string LabelledDrawing(int round) {
  std::string text =
      "<?xml version='1.0' encoding='utf-8'?>\n"
      "<VisioDocument xmlns='http://schemas.microsoft.com/visio/2003/core'><FaceNames>";
  for (int face = 0; face < 3; ++face)
    text += "<FaceName ID='" + std::to_string(face) + "' Name='" + kFaces[face] + "'/>";
  text += "</FaceNames><Pages>";
  for (int page = 0; page < kPages; ++page) {
    text += "<Page ID='" + std::to_string(page) + "' Name='Page-" + std::to_string(page + 1) +
            "'><PageSheet><PageProps>" + Cell("PageWidth", "20.5") + Cell("PageHeight", "13") +
            "</PageProps></PageSheet><Shapes>";
    for (int id = 0; id < kShapesPerPage; ++id) text += LabelledBox(id, page * kShapesPerPage + id, round);
    text += "</Shapes></Page>";
  }
  return text + "</Pages></VisioDocument>";
}

const TestFolder& Folder() {
  static const TestFolder folder;
  return folder;
}

const std::filesystem::path& LabelledDrawingFile() {
  static const std::filesystem::path file = Folder().Write("labels.vdx", LabelledDrawing(0));
  return file;
}

// Runs a program found on the path with the drawing as its one argument,
// its output thrown away, and waits for it; its exit status, or -1 when it
// could not be started or did not end normally.
int RunOnDrawing(const char* program) {
  std::string path = LabelledDrawingFile().string();
  std::string name = program;
  char* const arguments[] = {name.data(), path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failed != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void TimeProcess(benchmark::State& state, const char* program) {
  state.SetLabel(std::filesystem::path(program).filename().string());
  for (auto _ : state)
    if (RunOnDrawing(program) != 0) {
      state.SkipWithError("the program did not read the drawing (is it installed?)");
      break;
    }
}

void BM_DrawingXmlOpenLabels(benchmark::State& state) {
  static int round = 0;
  int shapes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::wstring path = UTF8ToWCS(Folder().Write("round.vdx", LabelledDrawing(++round)).string());
    state.ResumeTiming();
    DGDocument document;
    unsigned parseFlags = 0;
    if (DocumentFiles::Open(document, path, parseFlags) != DocumentLoadResult::kLoaded) {
      state.SkipWithError("the drawing did not open");
      break;
    }
    state.PauseTiming();
    shapes = bench_open::TopLevelShapes(document);
    state.ResumeTiming();
  }
  state.counters["shapes"] = shapes;
}

void BM_DrawingXmlOpenLabelsProcess(benchmark::State& state) { TimeProcess(state, QUILLO_OPEN_MEMORY_PROGRAM); }
void BM_DrawingXmlOpenLabelsLibvisio(benchmark::State& state) { TimeProcess(state, "vsd2raw"); }
BENCHMARK(BM_DrawingXmlOpenLabels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawingXmlOpenLabelsProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawingXmlOpenLabelsLibvisio)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
