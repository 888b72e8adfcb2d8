#include "model/gantt/DGGanttText.h"

#include <cstring>
#include <string>

#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Utf.h"

void DGGanttText::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/, const char* name) {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, name ? name : "GanttText");
  if (!element) return;
  SaveBox(element);
  SectionXml::AppendText(element, "ExtendMode", std::to_string(GetExtendMode()));
  SectionXml::AppendText(element, "Text", Platform::WideToUtf8(GetCellRtf()));
  if (name && (std::strcmp(name, kBackComment) == 0 || std::strcmp(name, kFrontComment) == 0))
    GetCellTextFormat().SaveTo(element);
}

std::unique_ptr<DGGanttText> CopyGanttText(const DGGanttText* text) {
  return text ? std::make_unique<DGGanttText>(*text) : nullptr;
}
