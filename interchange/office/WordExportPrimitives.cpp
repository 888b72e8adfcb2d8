// The small shapes a Gantt chart is drawn from, as WordprocessingML
// shapes: each takes the next shape id, names itself directly under the
// "wps:wsp" and ends with body properties.
#include <string>

#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/WordExport.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;

WordExport::XmlNode* WordExport::StartPrimitive(XmlNode* pParent, int id, const std::string& name, bool textBox) {
  XmlNode* shape = Append(pParent, "wps:wsp");
  XmlNode* names = Append(shape, "wps:cNvPr");
  SetWhole(names, "id", id);
  DrawingMLNodes::SetText(names, "name", name);
  XmlNode* drawingNames = Append(shape, "wps:cNvSpPr");
  if (textBox) Set(drawingNames, "txBox", "1");
  return Append(shape, "wps:spPr");
}

void WordExport::EndPrimitive(XmlNode* spPr) {
  if (spPr) Append(spPr->parent(), "wps:bodyPr");
}
