#include "base/TinyXmlExtensions.h"

#include <cstring>

#include "platform/core/Numbers.h"

namespace TinyXml {
namespace {

constexpr size_t kLongestUtf8Sequence = 4;

bool noReturn = true;

}  // namespace

bool LoadStringW(TiXmlDocument& document, const char* text, TiXmlEncoding encoding) {
  if (!text || !*text) return false;
  std::string normalised;
  normalised.reserve(std::strlen(text) + kLongestUtf8Sequence);
  for (const char* p = text; *p; ++p) {
    if (*p != '\r') {
      normalised += *p;
      continue;
    }
    normalised += '\n';
    if (p[1] == '\n') ++p;
  }
  // TinyXML steps over a whole UTF-8 sequence by its lead byte, so a text
  // that ends inside one would have it read past the terminator. The copy
  // ends in as many NULs as the longest step, so every read stays inside it.
  normalised.append(kLongestUtf8Sequence, '\0');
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

bool NoReturn() { return noReturn; }

void SetNoReturn(bool value) { noReturn = value; }

std::string Print(const TiXmlNode& node) {
  if (noReturn) return PrintOneLine(node);
  TiXmlPrinter printer;
  printer.SetIndent("    ");
  node.Accept(&printer);
  return printer.Str();
}

}  // namespace TinyXml
