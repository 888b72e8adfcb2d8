/*
 * Applies each operation on the alignment section to its six cells by walking one table of member
 * pointers and names. The same table drives copying, binding, link handling, loading and saving,
 * so none of them lists the cells itself. Its names are also the XML element names, which ties
 * saved documents to them.
 */
#include "model/formula/sheet/DGAlignmentSheet.h"

#include "base/QuarkManager.h"
#include "model/formula/sheet/SectionXml.h"

// A new cell needs an entry here and a larger bound; changing a name stops elements saved under
// the old one from being matched.
const DGAlignmentSheet::Cell DGAlignmentSheet::kCells[6] = {
    {&DGAlignmentSheet::AlignLeft, "AlignLeft"},     {&DGAlignmentSheet::AlignCenter, "AlignCenter"},
    {&DGAlignmentSheet::AlignRight, "AlignRight"},   {&DGAlignmentSheet::AlignTop, "AlignTop"},
    {&DGAlignmentSheet::AlignMiddle, "AlignMiddle"}, {&DGAlignmentSheet::AlignBottom, "AlignBottom"},
};

DGAlignmentSheet& DGAlignmentSheet::operator=(const DGAlignmentSheet& other) {
  for (const Cell& cell : kCells) this->*cell.cell = other.*cell.cell;
  return *this;
}

void DGAlignmentSheet::SetMaster(DGItem* item) {
  for (const Cell& cell : kCells) (this->*cell.cell).SetMaster(item);
}

void DGAlignmentSheet::BuildDependents() {
  for (const Cell& cell : kCells) (this->*cell.cell).BuildDependents();
}

void DGAlignmentSheet::ClearDependents(bool otherItemsOnly) {
  for (const Cell& cell : kCells) (this->*cell.cell).ClearRelations(otherItemsOnly);
}

void DGAlignmentSheet::GetDepsToMe(std::vector<FValue*>& out) {
  for (const Cell& cell : kCells) (this->*cell.cell).GetDepsDiffMaster(out);
}

// Cells without an element in the node keep their current content, as nothing is reset first.
bool DGAlignmentSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    const int name = SectionXml::NameQuark(*element);
    if (name == QuarkManager::kDocumentUnknown) continue;
    for (const Cell& cell : kCells)
      if (QuarkManager::QuarkFromString4(cell.name) == name) (this->*cell.cell).Parse(element);
  }
  return true;
}

void DGAlignmentSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  rapidxml::xml_node<>* section = nullptr;
  for (const Cell& cell : kCells) {
    FFloat& value = this->*cell.cell;
    if (value.IsNoFormula()) continue;
    // The section is created at the first cell that has a formula, so a sheet without formulas
    // writes no empty element.
    if (!section) section = SectionXml::AppendElement(parent, "Alignment");
    if (!section) return;
    value.SaveTo(section, cell.name, flags);
  }
}
