/*
 * Makes, copies, writes and reads one task's table cell: a type, a number, a string and a text
 * object that may be absent. A new field needs a line in Copy, SaveTo and Parse alike.
 */
#include "model/gantt/DGGanttCell.h"

#include "model/formula/sheet/SectionXml.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttRecordText.h"
#include "platform/core/Utf.h"

bool DGGanttCell::HasNoText(int type) {
  return type == DGGantt::kPriorityColumn || type == DGGantt::kHyperlinkColumn || type == DGGantt::kSymbolsColumn;
}

DGGanttCell DGGanttCell::OfType(int type) {
  DGGanttCell cell;
  cell.Type = type;
  // Text stays null for the three types above, so code that uses it must test it first.
  if (!HasNoText(type)) cell.Text = std::make_unique<DGGanttText>();
  return cell;
}

DGGanttCell DGGanttCell::Copy() const {
  DGGanttCell copy;
  copy.Type = Type;
  // The unique_ptr rules out a plain member copy, so the new cell gets its own text object.
  copy.Text = CopyGanttText(Text.get());
  copy.StrValue = StrValue;
  copy.Value = Value;
  return copy;
}

void DGGanttCell::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "GanttCell");
  if (!element) return;
  SectionXml::AppendText(element, "Type", std::to_string(Type));
  SectionXml::AppendText(element, "Value", GanttRecordText::Exact(Value));
  SectionXml::AppendText(element, "StrValue", Platform::WideToUtf8(StrValue));
  // A cell without a text writes no GanttText element.
  if (Text) Text->SaveTo(element, flags, "GanttText");
}

bool DGGanttCell::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  GanttRecordText::ReadNumber(SectionXml::Text(SectionXml::First(*element, "Type")), Type);
  GanttRecordText::ReadNumber(SectionXml::Text(SectionXml::First(*element, "Value")), Value);
  StrValue = Platform::Utf8ToWide(GetNodeAttrValue(*element, "StrValue"));
  // The record, not the type, decides here: without this element Text keeps what it held before.
  if (const auto* text = SectionXml::Last(*element, "GanttText")) {
    Text = std::make_unique<DGGanttText>();
    Text->Parse(text, flags);
  }
  return true;
}
