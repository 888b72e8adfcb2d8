// The formulas the import gives the real drawings' cells, evaluated on the
// imported shapes, against the values the drawings stored beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "interchange/vsdx/VsdxImporter.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/tests/FormulaEval.h"
#include "model/text/DGText.h"

namespace {

const std::filesystem::path kFormulaData = QUILLO_TEST_DATA_DIR;

// The drawings store values to about six digits and the model keeps them
// as floats: a hundredth of a drawing unit (a ten-thousandth of an inch)
// or a ten-thousandth of the value, whichever is larger.
bool Agree(double evaluated, double stored) {
  return std::fabs(evaluated - stored) <= std::max(0.01, 1e-4 * std::fabs(stored));
}

struct NamedCell {
  const char* name;
  FFloat* cell;
};

std::vector<NamedCell> TransformCells(DGItem& item) {
  std::vector<NamedCell> cells{{"PinX", &item.GetDGParentPin().X},   {"PinY", &item.GetDGParentPin().Y},
                               {"Width", &item.GetDGWidth()},        {"Height", &item.GetDGHeight()},
                               {"LocPinX", &item.GetDGLocalPin().X}, {"LocPinY", &item.GetDGLocalPin().Y},
                               {"Angle", &item.GetDGAngle()}};
  if (DGText* text = item.GetTextSheet().GetAt(0)) {
    cells.push_back({"TxtPinX", &text->GetDGParentPin().X});
    cells.push_back({"TxtPinY", &text->GetDGParentPin().Y});
    cells.push_back({"TxtLocPinY", &text->GetDGLocalPin().Y});
  }
  return cells;
}

// User cells ("Var." in the formula language) and control handles
// ("Controls.") are read by the readers of their sections after the
// shape's single cells, whose values therefore still hold what the file
// stored; their rows are checked by the section readers' own tests.
bool NamesSectionRows(const std::string& formula) {
  return formula.find("Var.") != std::string::npos || formula.find("Controls.") != std::string::npos;
}

class VsdxFormulaCellTest : public ::testing::TestWithParam<const char*> {};

TEST_P(VsdxFormulaCellTest, TranslatedFormulasGiveTheValuesTheDrawingStored) {
  DGDocument document;
  ASSERT_EQ(VsdxImporter::OpenPackage(document, (kFormulaData / GetParam()).wstring()), DocumentLoadResult::kLoaded);
  int compared = 0;
  for (DGPage* page : document.GetPages()) {
    DGObject* node = nullptr;
    while (page->PreTraverseIterate(node, true)) {
      DGItem* item = node->ObjToItem();
      if (!item || !item->GetPage()) continue;
      for (const NamedCell& named : TransformCells(*item)) {
        const std::string formula = named.cell->GetFormulaU8();
        if (formula.empty()) continue;
        const Evaluation result = Evaluate(formula, named.cell);
        if (NamesSectionRows(formula)) continue;
        EXPECT_EQ(result.code, 1) << item->GetNameU8() << " " << named.name << ": " << formula;
        if (result.code != 1) continue;
        ++compared;
        EXPECT_PRED2(Agree, result.value.x, named.cell->ResultFloat())
            << item->GetNameU8() << " " << named.name << ": " << formula;
      }
    }
  }
  EXPECT_GT(compared, 0) << "no formula of the drawing was compared";
}

INSTANTIATE_TEST_SUITE_P(RealDrawings, VsdxFormulaCellTest,
                         ::testing::Values("libvisio-bgcolor.vsdx", "libvisio-qs-box.vsdx",
                                           "libvisio-tdf136564-WhiteTextBackground.vsdx", "libvisio-testfile1.vsdx",
                                           "poi-test.vsdx", "poi-test_text_extraction.vsdx"));

}  // namespace
