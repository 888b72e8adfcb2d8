/*
 * The two event cells share owner changes, clearing, reading and writing, but nothing here links
 * or evaluates them, so their formulas are simply carried between file and item.
 */
#include "model/formula/sheet/DGEventSheet.h"

#include "model/formula/sheet/SectionXml.h"

void DGEventSheet::SetMaster(DGItem* item) {
  EventDrop.SetMaster(item);
  EventClick.SetMaster(item);
}

void DGEventSheet::ClearDependents(bool otherItemsOnly) {
  EventDrop.ClearRelations(otherItemsOnly);
  EventClick.ClearRelations(otherItemsOnly);
}

void DGEventSheet::GetDepsToMe(std::vector<FValue*>& out) {
  EventDrop.GetDepsDiffMaster(out);
  EventClick.GetDepsDiffMaster(out);
}

bool DGEventSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  EventDrop.Parse(SectionXml::First(*node, "EventDrop"));
  EventClick.Parse(SectionXml::Last(*node, "EventClick"));
  return true;
}

void DGEventSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Events");
  if (!section) return;
  // A cell that holds just a value is left out, so such a value does not survive saving and
  // reading back.
  if (!EventDrop.IsNoFormula()) EventDrop.SaveTo(section, "EventDrop", flags);
  if (!EventClick.IsNoFormula()) EventClick.SaveTo(section, "EventClick", flags);
}
