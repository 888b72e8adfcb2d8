#pragma once
// A page with one layer on which the reference tests place items. Items
// are bound to the page's ID map and their cells to the items, so formulas
// can walk between them.
#include <memory>
#include <string>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/cells/FValue.h"
#include "model/text/DGText.h"

class TestItem : public DGItem {
 public:
  explicit TestItem(DGObject_Type type) : DGItem(type) {}
  DGObject* Clone(int flags) override {
    auto* copy = new TestItem(GetObjectType());
    copy->Assign(*this, flags);
    return copy;
  }
};

class ReferencePage {
 public:
  ReferencePage() : page(new DGPage(nullptr)) {
    page->AddRef();
    page->SetMaster();
    layer = Add(page, eObjLayer);
  }
  ~ReferencePage() { page->Release(); }
  ReferencePage(const ReferencePage&) = delete;
  ReferencePage& operator=(const ReferencePage&) = delete;

  TestItem* Add(DGObject* parent, DGObject_Type type = eObjShape, float width = 0, float height = 0) {
    auto* item = new TestItem(type);
    parent->AppendChild(item, true);
    item->SetMaster();
    item->GetDGWidth().SetResultFloat(width);
    item->GetDGHeight().SetResultFloat(height);
    return item;
  }
  TestItem* Add(float width, float height = 0) { return Add(layer, eObjShape, width, height); }

  DGPage* page;
  TestItem* layer;
};

// A text block named `name`, appended to the item and bound to it.
inline DGText* AddText(DGItem& item, const std::string& name, float width = 0) {
  auto block = std::make_unique<DGText>(&item);
  block->SetTextName(name);
  DGText* text = item.GetTextSheet().AppendText(std::move(block));
  text->SetMaster(&item);
  text->GetDGWidth().SetResultFloat(width);
  return text;
}

// Gives the cell the formula and builds its links: the code of the build.
inline unsigned Link(FValue& cell, const std::string& formula) {
  cell.SetFormulaForce(formula);
  return cell.BuildDependents();
}

// Runs the formula as the cell's own: the code of the evaluation.
inline unsigned RunFormula(FValue& cell, const std::string& formula) {
  cell.SetFormulaForce(formula);
  return cell.Evaluate();
}
