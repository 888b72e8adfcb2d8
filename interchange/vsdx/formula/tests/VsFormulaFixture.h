#pragma once
// A group with a member, a loose shape and a connector on a page, the
// translator the import uses on them, and formulas evaluated in a
// member's cell.
#include <string>

#include <gtest/gtest.h>

#include "interchange/vsdx/formula/VsFormulaProc.h"
#include "model/formula/engine/tests/FormulaEval.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"

struct FormulaCase {
  const char* formula;
  int kind;
  const char* expected;
};

class VsFormulaFixture : public ::testing::Test {
 protected:
  // Sheet.5! of the package names the group.
  static constexpr unsigned long kGroupSheet = 5;

  VsFormulaFixture() {
    group = &page.AddSized(100, 50, nullptr, eObjGroup);
    member = &page.AddSized(40, 20, group);
    loose = &page.AddSized(12, 6);
    member->SetNameU8("Box");
    AddText(*member, "T1", 30);
    translator.SetSheetIdOffset(group->GetID() - kGroupSheet);
  }

  std::string Imported(std::string formula, int kind = VsFormulaProc::kSameSense, DGItem* item = nullptr) {
    translator.FromVisioFormula(item ? item : member, formula, kind);
    return formula;
  }
  std::string Exported(std::string formula, int kind = VsFormulaProc::kSameSense, DGItem* item = nullptr) {
    translator.ToVisioFormula(kind, formula, item ? item : member);
    return formula;
  }
  // The formula's value in the member's cell; a failure as its code.
  ::testing::AssertionResult Value(const std::string& formula, double& value, DGItem* item = nullptr) {
    const Evaluation result = Evaluate(formula, &(item ? item : member)->GetEventDrop());
    value = result.value.x;
    if (result.code == 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << formula << " failed with " << result.code;
  }

  PageWithLayer page;
  TestItem* group;
  TestItem* member;
  TestItem* loose;
  VsFormulaProc translator;
};
