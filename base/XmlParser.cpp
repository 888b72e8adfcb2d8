#include "base/XmlParser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "base/StringConversions.h"
#include "base/XmlPrinter.h"

namespace {

// Returns the stream's length, or -1 when it cannot be measured.
long StreamLength(FILE* stream) {
  if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(stream);
  if (std::fseek(stream, 0, SEEK_SET) != 0) return -1;
  return length;
}

bool HoldsZero(const char* text, size_t size) { return size != 0 && std::memchr(text, 0, size) != nullptr; }

// RapidXML decodes &#0; (and &#x;) into a character 0, which no XML text may
// hold: kept, it would end the value early for every reader and make the
// saved file unreadable.
bool HoldsCharacterZero(const rapidxml::xml_node<>& node) {
  if (HoldsZero(node.value(), node.value_size())) return true;
  for (auto* a = node.first_attribute(); a; a = a->next_attribute())
    if (HoldsZero(a->value(), a->value_size())) return true;
  for (auto* child = node.first_node(); child; child = child->next_sibling())
    if (HoldsCharacterZero(*child)) return true;
  return false;
}

bool Parse(char* text, rapidxml::xml_document<>* document, int flags) {
  try {
    if (flags == XmlParser::kKeepComments)
      document->parse<rapidxml::parse_comment_nodes>(text);
    else
      document->parse<rapidxml::parse_default>(text);
  } catch (const rapidxml::parse_error&) {
    return false;  // a malformed file is reported through the result alone
  }
  return !HoldsCharacterZero(*document);
}

}  // namespace

bool XmlParser::LoadFile(FILE* stream, rapidxml::xml_document<>* document, int flags) {
  if (!stream || !document) return false;
  const long length = StreamLength(stream);
  if (length <= 0) return false;
  char* buffer = document->allocate_string(nullptr, static_cast<size_t>(length) + 1);
  if (std::fread(buffer, 1, static_cast<size_t>(length), stream) != static_cast<size_t>(length)) return false;
  buffer[length] = '\0';
  if (!Parse(buffer, document, flags)) return false;
  std::fclose(stream);
  return true;
}

bool XmlParser::LoadFile(const std::wstring& path, rapidxml::xml_document<>* document, int flags) {
  if (!document) return false;
  FILE* stream = std::fopen(WCSToUTF8(path).c_str(), "rb");
  if (!stream) return false;
  if (LoadFile(stream, document, flags)) return true;
  std::fclose(stream);
  return false;
}

bool XmlParser::SaveFile(FILE* stream, rapidxml::xml_document<>* document, bool compact) {
  const std::string text = PrintXml(*document, compact);
  const size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  std::fclose(stream);
  document->clear();
  return written == text.size();
}

bool XmlParser::SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact) {
  std::ofstream file(WCSToUTF8(path), std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file) {
    std::cout << std::strerror(errno) << '\n';
    document->clear();
    return false;
  }
  const std::string text = PrintXml(*document, compact);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  document->clear();
  return true;
}

void XmlParser::SaveDeclaration(rapidxml::xml_document<>* document, bool standalone) {
  if (!document) return;
  auto* declaration = document->allocate_node(rapidxml::node_declaration);
  declaration->append_attribute(document->allocate_attribute("version", "1.0"));
  declaration->append_attribute(document->allocate_attribute("encoding", "utf-8"));
  declaration->append_attribute(document->allocate_attribute("standalone", standalone ? "yes" : "no"));
  document->append_node(declaration);
}
