// Shape texts on a page: 5,000 boxes on a 2000 x 1500 page shown in a
// client area of the same size, each with a two-line label.
//
// Load, measure and draw: every box's texts are read back from their
// "Texts" element and placed by their formulas, then the whole page is
// painted, which lays out each block once and draws it from that layout.
// Resize one: one box changes its width, the cells that follow its size
// are brought up to date, and only the area they changed is painted
// again; the other 4,999 blocks keep their layouts ("rebuilt" counts the
// blocks whose layout the change made stale).
// Draw cold: the page painted with every block marked changed, as the
// first paint after opening lays out and draws every label. The
// paragraphs kept from the paint before go first (timed, as letting them
// go was part of a paint while only the last few were kept): opening kept
// only those measured at the boxes' widths, narrower than the drawn ones.
// Draw warm: the whole page painted again, every block from the layout it
// kept.
// References: the same box outlines drawn by cairo and the same labels by
// a fresh pango layout each (cold), or by layouts made once (warm)
// (CairoPangoPage.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CairoPangoPage.h"
#include "bench/ShownPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/richtext/WrappedParagraphs.h"

namespace {

using Gdiplus::PointF;
using Gdiplus::RectF;

constexpr int kWidth = 2000;
constexpr int kHeight = 1500;
constexpr int kColumns = 100;
constexpr int kShapes = 5000;
constexpr float kCellW = 20;
constexpr float kCellH = 30;

RectF Union(const RectF& a, const RectF& b) {
  RectF u;
  RectF::Union(u, a, b);
  return u;
}

class TextPage : public ShownPage {
 public:
  TextPage() : ShownPage(kWidth, kHeight) {
    DGLayer* layer = page->GetActiveLayer();
    for (int i = 0; i < kShapes; ++i) {
      const float x = (i % kColumns) * kCellW;
      const float y = static_cast<float>(i / kColumns) * kCellH;
      auto* box = new DGRect;
      layer->AppendChild(box, true);
      box->SetRectSize(PointF(x + 1, y + 1), PointF(x + kCellW - 1, y + kCellH - 1));
      TextFormat small = box->GetTextSheet().GetAt(0)->GetTextFormat();
      small.m_font.lfHeight = 6;
      DGText* text = box->GetTextSheet().GetAt(0);
      text->SetTextFormat(small, TextFormat::kChangeSize);
      text->CreateTextFromPlainText(L"Box " + std::to_wstring(i) + L"\r\nline two");
      auto* holder = saved.allocate_node(rapidxml::node_element, "Shape");
      saved.append_node(holder);
      box->GetTextSheet().SaveTo(holder, 0);
      boxes.push_back(box);
    }
    page->SetPageZero({0, 0});
  }

  // Every box's texts read anew from what was saved, and placed.
  void LoadTexts() {
    const rapidxml::xml_node<>* holder = saved.first_node();
    for (DGRect* box : boxes) {
      DGTextSheet& texts = box->GetTextSheet();
      texts.Clear();
      texts.Parse(holder->first_node("Texts"), box);
      texts.SetMaster(box);
      texts.BuildDependents();
      texts.EvaluateFormula();
      holder = holder->next_sibling();
    }
  }

  std::vector<DGText*> Labels() const {
    std::vector<DGText*> labels;
    for (DGRect* box : boxes) labels.push_back(box->GetTextSheet().GetAt(0));
    return labels;
  }

  int StaleTexts() const {
    int stale = 0;
    for (DGRect* box : boxes)
      for (DGText* text : box->GetTextSheet()) stale += text->IsTextDirty();
    return stale;
  }

  std::vector<DGRect*> boxes;
  rapidxml::xml_document<> saved;
};

TextPage& Shared() {
  static TextPage page;
  return page;
}

void BM_ShapeTextsLoadMeasureDraw(benchmark::State& state) {
  TextPage& bench = Shared();
  for (auto _ : state) {
    bench.LoadTexts();
    bench.view.SetDirty();
    bench.Paint();
  }
  state.counters["texts"] = kShapes;
}
BENCHMARK(BM_ShapeTextsLoadMeasureDraw)->Unit(benchmark::kMillisecond);

void BM_ShapeTextsRedrawAfterResizingOne(benchmark::State& state) {
  TextPage& bench = Shared();
  bench.LoadTexts();
  bench.view.SetDirty();
  bench.Paint();
  DGRect& box = *bench.boxes[kShapes / 2];
  float step = 6;
  int stale = 0;
  for (auto _ : state) {
    const RectF before = box.GetOutline2(0xB);
    box.ScaleOffset(step, 0, 14);
    step = -step;
    std::vector<FValue*> size{&box.GetDGWidth(), &box.GetDGHeight()};
    const RectF changed = DGOpeAssist::UpdateFormulaValue(&box, size, eMsgSize, true);
    stale = bench.StaleTexts();
    bench.view.ViewInvalidateShapes(Union(before, changed), false, false, false);
    bench.Paint();
  }
  state.counters["rebuilt"] = stale;
}
BENCHMARK(BM_ShapeTextsRedrawAfterResizingOne)->Unit(benchmark::kMillisecond);

void BM_ShapeTextsDrawCold(benchmark::State& state) {
  TextPage& bench = Shared();
  const std::vector<DGText*> labels = bench.Labels();
  for (auto _ : state) {
    RichText::WrappedParagraphs::Shared().Clear();
    bench.view.SetDirty();
    for (DGText* label : labels) label->SetTextDirty();
    bench.Paint();
  }
  state.counters["texts"] = kShapes;
}
BENCHMARK(BM_ShapeTextsDrawCold)->Unit(benchmark::kMillisecond);

void BM_ShapeTextsDrawWarm(benchmark::State& state) {
  TextPage& bench = Shared();
  bench.view.SetDirty();
  bench.Paint();
  for (auto _ : state) {
    bench.view.ViewInvalidate(DGView::kRepaintPage, false, false);
    bench.Paint();
  }
  state.counters["texts"] = kShapes;
}
BENCHMARK(BM_ShapeTextsDrawWarm)->Unit(benchmark::kMillisecond);

void BM_CairoPangoSameBoxesAndLabels(benchmark::State& state) {
  TextPage& bench = Shared();
  bench.view.SetDirty();
  bench.Paint();
  const std::vector<CairoPangoPage::FlatShape> flat = CairoPangoPage::Flatten(bench.boxes, *bench.page);
  const std::vector<CairoPangoPage::FlatLabel> labels = CairoPangoPage::FlattenLabels(bench.Labels());
  CairoPangoPage::TimePaints(state, kWidth, kHeight, flat, labels);
  state.counters["texts"] = kShapes;
}
BENCHMARK(BM_CairoPangoSameBoxesAndLabels)->Unit(benchmark::kMillisecond);

// The reference of a warm paint: the same boxes, and the same labels drawn
// from layouts made once before timing.
void BM_CairoPangoSameBoxesKeptLayouts(benchmark::State& state) {
  TextPage& bench = Shared();
  bench.view.SetDirty();
  bench.Paint();
  const std::vector<CairoPangoPage::FlatShape> flat = CairoPangoPage::Flatten(bench.boxes, *bench.page);
  const std::vector<CairoPangoPage::FlatLabel> labels = CairoPangoPage::FlattenLabels(bench.Labels());
  CairoPangoPage::TimePaintsKept(state, kWidth, kHeight, flat, labels);
  state.counters["texts"] = kShapes;
}
BENCHMARK(BM_CairoPangoSameBoxesKeptLayouts)->Unit(benchmark::kMillisecond);

}  // namespace
