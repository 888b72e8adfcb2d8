// The shape-sheet grid of a shape with 2,000 geometry rows and 200 shape
// data rows, built and read cell by cell as the window paints it, against
// walking the same sections and making the same texts directly: segment
// kinds, values and formulas, shape data names, labels and types. The grid
// adds its blocks, rows and cells to what the walk does anyway. Beside them,
// the window's reload after the user typed into one cell: the grid built
// anew and its first screenful painted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/shapesheet/ShapeSheetManager.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr int kGeometryRows = 2000;
constexpr int kDataRows = 200;

class SheetPage {
 public:
  SheetPage() : page(document.AppendPage(L"Page-1")) {
    DGItem* item = page->CreateObject("Shape", true)->ObjToItem();
    page->GetActiveLayer()->AppendChild(item, true);
    shape = item->ObjToShape();
    auto* section = new DGPathSegList(shape);
    shape->AddPathSegList(section);
    section->MoveTo({0, 0}, true);
    for (int i = 1; i < kGeometryRows; ++i) section->LineTo({float(i), float(i % 7)}, true);
    for (int i = 0; i < kDataRows; ++i) shape->GetPropertySheet().AutoAddProperty();
    shape->SetMaster();
  }

  DGDocument document;
  DGPage* page;
  DGShape* shape = nullptr;
};

// What the grid shows of a formula cell.
std::wstring Shown(FValue& cell) {
  const char* formula = cell.GetFormula();
  return formula && *formula ? Platform::Utf8ToWide(formula) : cell.GetValueString();
}

void BM_ShapeSheetGridBuiltAndRead(benchmark::State& state) {
  SheetPage sheet;
  ShapeSheetManager grid;
  for (auto _ : state) {
    grid.ClearSheetBlock();
    grid.InitSheet(sheet.shape);
    size_t characters = 0;
    for (int b = 0; b < grid.GetBlockNum(); ++b) {
      const SheetBlock& block = *grid.GetBlockAt(b);
      for (int r = 0; r < block.GetRowNum(); ++r) {
        const SheetRow& row = *block.GetAt(r);
        for (int c = 0; c < row.GetColumnNum(); ++c) characters += row.GetAt(c)->GetDisplayString(true).size();
      }
    }
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(BM_ShapeSheetGridBuiltAndRead)->Unit(benchmark::kMillisecond);

void BM_ShapeSheetSectionsWalked(benchmark::State& state) {
  SheetPage sheet;
  for (auto _ : state) {
    size_t characters = 0;
    for (int n = 0; n < sheet.shape->GetGeomCount(); ++n) {
      DGPathSegList& section = *sheet.shape->GetPathSegListAt(n);
      for (int k = 0; k < section.GetCount(); ++k) {
        DGPathSeg& segment = *section.GetAt(k);
        characters += std::wstring(segment.GetType() == ePathSegMoveTo ? L"MoveTo" : L"LineTo").size();
        for (FValue* cell : segment.Cells()) characters += Shown(*cell).size();
      }
    }
    for (DGProperty* field : sheet.shape->GetPropertySheet()) {
      characters += (L"Prop." + Platform::Utf8ToWide(field->Name)).size() + std::wstring(field->Label).size() +
                    std::to_wstring(field->Type).size() + std::wstring(field->Prompt).size();
      for (FValue* cell : {static_cast<FValue*>(&field->Format), static_cast<FValue*>(&field->Value),
                           static_cast<FValue*>(&field->Invisible)})
        characters += Shown(*cell).size();
    }
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(BM_ShapeSheetSectionsWalked)->Unit(benchmark::kMillisecond);

// The edit itself is left out of the time: what is timed is what the
// window does after it.
void BM_ShapeSheetReloadAfterOneCellEdit(benchmark::State& state) {
  SheetPage sheet;
  ShapeSheetManager grid;
  Gdiplus::Bitmap screen(800, 600);
  int edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    grid.ClearSheetBlock();
    grid.InitSheet(sheet.shape);
    // The width's formula cell, right of its label.
    const SheetBlock& transform = *grid.GetBlockAt(0);
    grid.GetSheetItemAt(transform.GetLeft() + 150, transform.GetTop() + 30, false);
    grid.CheckFormulaValid(std::to_wstring(100 + ++edits % 50));
    state.ResumeTiming();
    grid.ClearSheetBlock();
    grid.InitSheet(sheet.shape);
    Gdiplus::Graphics graphics(&screen);
    grid.DrawSheet(graphics);
  }
}
BENCHMARK(BM_ShapeSheetReloadAfterOneCellEdit)->Unit(benchmark::kMillisecond);

}  // namespace
