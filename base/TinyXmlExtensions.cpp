#include "base/TinyXmlExtensions.h"

#include <cstring>

#include "platform/core/Numbers.h"

namespace TinyXml {

bool LoadStringW(TiXmlDocument& document, const char* text, TiXmlEncoding encoding) {
  if (!text || !*text) return false;
  std::string normalised;
  normalised.reserve(std::strlen(text));
  for (const char* p = text; *p; ++p) {
    if (*p != '\r') {
      normalised += *p;
      continue;
    }
    normalised += '\n';
    if (p[1] == '\n') ++p;
  }
  document.Parse(normalised.c_str(), nullptr, encoding);
  return !document.Error();
}

void SetFloatAttribute(TiXmlElement& element, const char* name, double value) {
  element.SetAttribute(name, Platform::FormatGeneral(value).c_str());
}

std::string PrintOneLine(const TiXmlNode& node) {
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  node.Accept(&printer);
  return printer.Str();
}

}  // namespace TinyXml
