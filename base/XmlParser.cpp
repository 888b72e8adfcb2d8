#include "base/XmlParser.h"

#include <algorithm>
#include <cstring>

#include "base/StringConversions.h"
#include "base/XmlNesting.h"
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

// True when the character reference starting at `at` ("&#...") decodes to
// the character 0 the way RapidXML decodes it: its digit table, its
// wrapping arithmetic.
bool IsZeroReference(const char* at) {
  const bool hex = at[2] == 'x';
  unsigned long code = 0;
  for (const char* digits = at + (hex ? 3 : 2);; ++digits) {
    const unsigned char digit = rapidxml::internal::lookup_tables<0>::lookup_digits[static_cast<unsigned char>(*digits)];
    if (digit == 0xFF) return code == 0;
    code = code * (hex ? 16 : 10) + digit;
  }
}

// The text's end, its first zero, and whether a character reference of
// it may decode to 0.
struct References {
  const char* end;
  bool mayHoldZero;
};

// False for mayHoldZero when no character reference of the text can decode
// to 0, which spares walking the parsed tree for one. The scan looks for
// '&' alone: searching for one character goes several times as fast as
// searching for the pair "&#", and a page holds few. The same pass finds
// the text's end, which the nesting check needs: measuring the text
// beforehand read it once more.
References ScanReferences(const char* text) {
  const char* at = strchrnul(text, '&');
  for (; *at != '\0'; at = strchrnul(at + 1, '&'))
    if (at[1] == '#' && IsZeroReference(at)) return {at + std::strlen(at), true};
  return {at, false};
}

// The line, from 1, of the character at `at` of the text.
int LineOf(const char* text, const char* at) { return 1 + static_cast<int>(std::count(text, at, '\n')); }

bool Parse(char* text, rapidxml::xml_document<>* document, int flags, int& failedLine) {
  failedLine = 0;
  // Parsing decodes the references in place, so they are looked at first.
  const References references = ScanReferences(text);
  if (XmlNesting::NestsDeeperThan({text, references.end}, XmlParser::kMaxDepth)) return false;
  try {
    if (flags == XmlParser::kKeepComments)
      document->parse<rapidxml::parse_comment_nodes>(text);
    else
      document->parse<rapidxml::parse_default>(text);
  } catch (const rapidxml::parse_error& error) {
    // A malformed file is reported through the result and its place.
    const char* where = error.where<char>();
    if (where >= text && where <= references.end) failedLine = LineOf(text, where);
    return false;
  }
  return !references.mayHoldZero || !HoldsCharacterZero(*document);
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
  if (!Parse(buffer, document, flags, failedLine)) return false;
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

bool XmlParser::LoadBuffer(char* text, rapidxml::xml_document<>* document, int flags) {
  int ignored = 0;
  return LoadBuffer(text, document, flags, ignored);
}

bool XmlParser::LoadBuffer(char* text, rapidxml::xml_document<>* document, int flags, int& failedLine) {
  failedLine = 0;
  return text && document && Parse(text, document, flags, failedLine);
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
