#pragma once
// A page for the function tests: formulas run in an item's event cell, so
// the item is the one the functions act for.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/formula/engine/tests/FormulaEval.h"
#include "model/formula/engine/tests/ReferenceTestSupport.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/text/DGText.h"

class FunctionTest : public ::testing::Test {
 protected:
  FunctionTest() : shape(&page.AddSized(100, 50)) {}
  ~FunctionTest() override { DGVurIzu::ClearState(); }

  Evaluation Run(const std::string& formula, DGItem* item = nullptr) {
    return Evaluate(formula, &(item ? item : shape)->GetEventDrop());
  }
  // A case: the formula, the code it must give and, on success, its number.
  struct NumberCase {
    const char* formula;
    int code;
    double value;
  };
  void CheckNumbers(std::initializer_list<NumberCase> cases, DGItem* item = nullptr) {
    for (const NumberCase& c : cases) {
      const Evaluation result = Run(c.formula, item);
      EXPECT_EQ(result.code, c.code) << c.formula;
      if (c.code == 1 && result.code == 1) {
        EXPECT_NEAR(result.value.x, c.value, 1e-4) << c.formula;
      }
    }
  }
  std::string Text(const std::string& formula, DGItem* item = nullptr) {
    const Evaluation result = Run(formula, item);
    EXPECT_EQ(result.code, 1) << formula;
    EXPECT_EQ(result.value.kind, ExpVariant::Text) << formula;
    return result.value.text;
  }

  PageWithLayer page;
  TestItem* shape;
};

// A user row with a text value, as template children carry "Guid".
inline void AddUserText(DGItem& item, const std::string& name, const std::string& text) {
  auto made = std::make_unique<DGVariant>();
  DGVariant* row = made.get();
  row->ID = item.GetUserSheet().GetCount() + 1;
  row->Name = name;
  row->Value.SetResultStringForceU8(text);
  item.GetUserSheet().AppendVariant(std::move(made));
  row->SetMaster(&item);
}

// A user row with a number value, as segment counts and angles are kept.
inline DGVariant& AddUserNumber(DGItem& item, const std::string& name, double value) {
  AddUserText(item, name, "");
  DGVariant& row = *item.GetUserSheet().GetAt(item.GetUserSheet().GetCount() - 1);
  row.Value.SetResultDoubleForce(value);
  return row;
}

// A control command run for the item as SHAPECMD hands it on: the command
// text, then the numbers.
inline int ControlCommand(DGItem& item, const std::string& command, std::initializer_list<double> numbers = {}) {
  std::vector<ExpVariant> args(1);
  args[0].kind = ExpVariant::Text;
  args[0].text = command;
  for (double x : numbers) args.push_back(ExpVariant{ExpVariant::Number, x, 0, {}});
  return DGVurIzu::ShapeCmd_Contrl(command, &item, args);
}

// A child that is not an item, appended to the parent (which owns it).
inline void AddPlainChild(DGObject& parent) {
  struct PlainNode : DGObject {
    PlainNode() : DGObject(eObjDefs) {}
    DGObject* Clone(int) override { return new PlainNode; }
  };
  parent.AppendChild(new PlainNode, true);
}

// A text block of that size appended to the item.
inline DGText& AddTextBlock(DGItem& item, float width, float height) {
  DGText& block = *DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
  block.GetDGWidth().SetResultFloatForce(width);
  block.GetDGHeight().SetResultFloatForce(height);
  return block;
}
