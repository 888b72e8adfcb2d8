// Custom axis labels and their list.
#include "model/chart/DGAxisLabel.h"

#include "model/chart/ChartXml.h"
#include "model/formula/sheet/SectionXml.h"

// Saves and reads custom axis labels and manages the list that owns them. Adding, copying and
// parsing all pass through Add with a unique_ptr, whose callback does nothing because a label
// keeps no link to its list. Parse appends to what is there, while Assign clears first.
void DGAxisLabel::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Label");
  if (!element) return;
  if (!m_text.empty()) SectionXml::AddAttribute(element, "Label", ChartXml::Utf8(m_text));
  SectionXml::AddAttribute(element, "AutoMode", ChartXml::BoolText(m_autoMode));
  SectionXml::AddAttribute(element, "From", ChartXml::NumberText(m_from));
  SectionXml::AddAttribute(element, "To", ChartXml::NumberText(m_to));
}

void DGAxisLabel::Parse(const rapidxml::xml_node<>& element, unsigned /*flags*/) {
  m_text = ChartXml::Wide(ChartXml::Attribute(element, "Label"));
  ChartXml::ReadBool(ChartXml::Attribute(element, "AutoMode"), m_autoMode);
  ChartXml::ReadDouble(ChartXml::Attribute(element, "From"), m_from);
  ChartXml::ReadDouble(ChartXml::Attribute(element, "To"), m_to);
}

// The label keeps m_autoMode at true, so AxisAutoLabels replaces the given span when a category
// axis is next scaled.
DGAxisLabel* DGAxisLabelCollection::Add(const std::wstring& text, double from, double to) {
  return Add(std::make_unique<DGAxisLabel>(text, from, to));
}

DGAxisLabel* DGAxisLabelCollection::Add(std::unique_ptr<DGAxisLabel> label) {
  return AddOwned(std::move(label), [](DGAxisLabel&) {});
}

DGAxisLabel* DGAxisLabelCollection::Insert(int index, std::unique_ptr<DGAxisLabel> label) {
  return InsertOwned(index, std::move(label), [](DGAxisLabel&) {});
}

void DGAxisLabelCollection::Assign(const DGAxisLabelCollection& other) {
  // Clearing first would destroy the very labels about to be copied.
  if (&other == this) return;
  Clear();
  Reserve(other.m_items.size());
  for (const auto& label : other.m_items)
    if (label) Add(std::make_unique<DGAxisLabel>(*label));
}

bool DGAxisLabelCollection::operator==(const DGAxisLabelCollection& other) const {
  if (Count() != other.Count()) return false;
  // Compares by position, so the same labels in another order are unequal.
  for (int i = 0; i < Count(); ++i)
    if (!(*(*this)[i] == *other[i])) return false;
  return true;
}

void DGAxisLabelCollection::SaveTo(rapidxml::xml_node<>* parent) const {
  // With no Labels element written, DGAxis::Parse leaves its list untouched.
  if (IsEmpty()) return;
  rapidxml::xml_node<>* labels = SectionXml::AppendElement(parent, "Labels");
  if (!labels) return;
  for (const auto& label : m_items)
    if (label) label->SaveTo(labels);
}

void DGAxisLabelCollection::Parse(const rapidxml::xml_node<>& element, unsigned flags) {
  // Count includes labels already in the list, so the bound holds for the total, not for one call.
  for (const auto* child = SectionXml::FirstElement(element); child && Count() < ChartXml::kMaxRecords;
       child = SectionXml::NextElement(*child)) {
    auto label = std::make_unique<DGAxisLabel>();
    label->Parse(*child, flags);
    Add(std::move(label));
  }
}
