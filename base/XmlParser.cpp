#include "base/XmlParser.h"

#include <algorithm>
#include <cstring>

#include "base/StringConversions.h"
#include "base/XmlPrescan.h"
#include "base/XmlPrinter.h"
#include "platform/core/Files.h"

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

// The line, from 1, of the character at `at` of the text.
int LineOf(const char* text, const char* at) { return 1 + static_cast<int>(std::count(text, at, '\n')); }

bool Parse(char* text, size_t size, rapidxml::xml_document<>* document, int flags, int& failedLine) {
  failedLine = 0;
  // Parsing decodes the references in place, so they are looked at first.
  const XmlPrescan::Finding finding = XmlPrescan::Scan({text, size}, XmlParser::kMaxDepth);
  if (finding == XmlPrescan::Finding::kNestsTooDeep) return false;
  try {
    if (flags == XmlParser::kKeepComments)
      document->parse<rapidxml::parse_comment_nodes>(text);
    else
      document->parse<rapidxml::parse_default>(text);
  } catch (const rapidxml::parse_error& error) {
    // A malformed file is reported through the result and its place.
    const char* where = error.where<char>();
    if (where >= text && where <= text + size) failedLine = LineOf(text, where);
    return false;
  }
  return finding == XmlPrescan::Finding::kClear || !HoldsCharacterZero(*document);
}

// The whole stream into the document's memory, parsed there; the stream is
// closed on success only.
bool LoadStream(FILE* stream, rapidxml::xml_document<>* document, int flags, int& failedLine) {
  failedLine = 0;
  if (!stream || !document) return false;
  const long length = StreamLength(stream);
  if (length <= 0 || length > XmlParser::kMaxFileSize) return false;
  char* buffer = document->allocate_string(nullptr, static_cast<size_t>(length) + 1);
  if (std::fread(buffer, 1, static_cast<size_t>(length), stream) != static_cast<size_t>(length)) return false;
  buffer[length] = '\0';
  if (!Parse(buffer, static_cast<size_t>(length), document, flags, failedLine)) return false;
  std::fclose(stream);
  return true;
}

}  // namespace

bool XmlParser::LoadFile(FILE* stream, rapidxml::xml_document<>* document, int flags) {
  int ignored = 0;  // the caller wants the outcome alone
  return LoadStream(stream, document, flags, ignored);
}

bool XmlParser::LoadFile(const std::wstring& path, rapidxml::xml_document<>* document, int flags) {
  int ignored = 0;
  return LoadFile(path, document, flags, ignored);
}

bool XmlParser::LoadFile(const std::wstring& path, rapidxml::xml_document<>* document, int flags, int& failedLine) {
  failedLine = 0;
  if (!document) return false;
  FILE* stream = std::fopen(WCSToUTF8(path).c_str(), "rb");
  if (!stream) return false;
  if (LoadStream(stream, document, flags, failedLine)) return true;
  std::fclose(stream);
  return false;
}

bool XmlParser::LoadBuffer(char* text, size_t size, rapidxml::xml_document<>* document, int flags) {
  int ignored = 0;
  return LoadBuffer(text, size, document, flags, ignored);
}

bool XmlParser::LoadBuffer(char* text, size_t size, rapidxml::xml_document<>* document, int flags, int& failedLine) {
  failedLine = 0;
  return text && document && Parse(text, size, document, flags, failedLine);
}

bool XmlParser::SaveFile(FILE* stream, rapidxml::xml_document<>* document, bool compact) {
  const std::string text = PrintXml(*document, compact);
  const size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  std::fclose(stream);
  document->clear();
  return written == text.size();
}

bool XmlParser::SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact,
                           std::error_code& error) {
  // The whole file is replaced in one step, so a failed or interrupted save
  // leaves the previous file as it was instead of a truncated one.
  const std::string text = PrintXml(*document, compact);
  document->clear();
  return Platform::ReplaceFileContent(WCSToUTF8(path), text, error);
}

bool XmlParser::SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact) {
  std::error_code ignored;  // the caller wants the outcome alone
  return SaveToFile(path, document, compact, ignored);
}

void XmlParser::SaveDeclaration(rapidxml::xml_document<>* document, bool standalone) {
  if (!document) return;
  auto* declaration = document->allocate_node(rapidxml::node_declaration);
  declaration->append_attribute(document->allocate_attribute("version", "1.0"));
  declaration->append_attribute(document->allocate_attribute("encoding", "utf-8"));
  declaration->append_attribute(document->allocate_attribute("standalone", standalone ? "yes" : "no"));
  document->append_node(declaration);
}
