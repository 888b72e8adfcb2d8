// Writing and reading a page of 10,000 shapes through the page's own XML
// records, beside RapidXML parsing the same bytes alone (the floor) in the
// same run. Every shape carries a geometry section, a shape format that is
// not the default, a text and one shape data row, so each record exercises
// the sections a real drawing writes. The page is built once per run; only
// the write, the read or the parse is timed.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/text/DGText.h"

namespace {

using Gdiplus::Color;

constexpr int kShapes = 10000;
constexpr int kPerRow = 100;
constexpr float kSpacing = 40;
constexpr float kSide = 20;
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

void AddTriangle(DGShape& shape, float x, float y) {
  auto* section = new DGPathSegList(&shape);
  shape.AddPathSegList(section);
  section->MoveTo({x, y}, true);
  section->LineTo({x + kSide, y}, true);
  section->LineTo({x + kSide, y + kSide}, true);
  section->LineTo({x, y}, true);
}

void Decorate(DGShape& shape, int index) {
  ShapeFormat& format = shape.GetFormat();
  format.m_fill.SetSolidColor(DGColor(Color(0xFF000000u | static_cast<unsigned>(index))));
  format.m_line.m_weight = 1.5f;
  DGText* text = DGText::AttachToItem(std::make_unique<DGText>(&shape), &shape);
  const std::wstring label = L"Shape " + std::to_wstring(index);
  text->GetDGWidth().SetResultFloatForce(kSide);
  text->GetDGHeight().SetResultFloatForce(kSide);
  // The stored form of a text is its rich text; the plain text follows it.
  text->CreateTextFromPlainText(label);
  text->SetTextRTF(L"{\\rtf1 " + label + L"}");
  auto property = std::make_unique<DGProperty>();
  property->Name = "Cost";
  property->Label = L"Cost";
  shape.GetPropertySheet().AppendProperty(std::move(property));
}

void FillPage(DGPage& page) {
  auto* layer = static_cast<DGLayer*>(page.CreateObject("Layer", false));
  page.AppendChild(layer, true);
  for (int i = 0; i < kShapes; ++i) {
    auto* shape = static_cast<DGShape*>(page.CreateObject("Shape", false));
    layer->AppendChild(shape, true);
    shape->SetMaster();
    const float x = static_cast<float>(i % kPerRow) * kSpacing;
    const float y = static_cast<float>(i / kPerRow) * kSpacing;
    shape->GetDGWidth().SetResultFloat(kSide);
    shape->GetDGHeight().SetResultFloat(kSide);
    shape->GetDGLocalPin().SetResultPointF({kSide / 2, kSide / 2});
    shape->GetDGParentPin().SetResultPointF({x + kSide / 2, y + kSide / 2});
    AddTriangle(*shape, x, y);
    Decorate(*shape, i);
  }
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

// The floor: RapidXML alone over the same bytes, with the same untimed copy.
void BM_PageXmlParseFloor(benchmark::State& state) {
  const std::string& bytes = PageBytes();
  for (auto _ : state) {
    state.PauseTiming();
    std::string text = bytes;
    state.ResumeTiming();
    rapidxml::xml_document<> document;
    document.parse<0>(text.data());
    benchmark::DoNotOptimize(document.first_node());
  }
  ReportCounters(state, bytes.size());
}
BENCHMARK(BM_PageXmlParseFloor)->Unit(benchmark::kMillisecond);

}  // namespace
