#include "base/XmlParser.h"

#include <array>
#include <cstring>
#include <iostream>
#include <string_view>

#include "base/StringConversions.h"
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

// False when no character reference of the text can decode to 0, which
// spares walking the parsed tree for one.
bool MayHoldCharacterZero(const char* text) {
  for (const char* at = std::strstr(text, "&#"); at; at = std::strstr(at + 2, "&#"))
    if (IsZeroReference(at)) return true;
  return false;
}

// The pre-scan below reads markup the way RapidXML does, so that it never
// sees fewer open elements than the parser will: a quote opens an attribute
// value only after '=', names may hold quotes, and closing tags and
// declarations end at their first '>'. Like the parser, it reads up to the
// text's terminating zero, at which every scan stops.

// The characters a scan stops at, the terminating zero among them: one
// table look-up per character instead of a comparison for each of them.
using StopSet = std::array<bool, 256>;

constexpr StopSet Stops(std::string_view characters) {
  StopSet stops{};
  stops[0] = true;
  for (const char c : characters) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}

constexpr StopSet kNameEnds = Stops(" \t\n\r/>?");
constexpr StopSet kTagStops = Stops(">\"'");
constexpr StopSet kDoubleQuote = Stops("\"");
constexpr StopSet kSingleQuote = Stops("'");
constexpr StopSet kTagEnd = Stops(">");

// The first position at or after `at` holding a character of the set.
const char* SkipTo(const char* at, const StopSet& stops) {
  while (!stops[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

// The position just past the character at `at`, unless it is the end.
const char* Past(const char* at) { return *at == '\0' ? at : at + 1; }

// The position just past `end` at or after `at`; the end of the text when none.
const char* After(const char* at, const char* end) {
  const char* found = std::strstr(at, end);
  return found ? found + std::strlen(end) : at + std::strlen(at);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when the quote at `quote` opens a value: '=' and blanks before it.
bool OpensValue(const char* from, const char* quote) {
  while (quote != from && IsSpace(quote[-1])) --quote;
  return quote != from && quote[-1] == '=';
}

// The position just past the '>' that closes the start tag at `at`, its
// element name and attribute values skipped.
const char* AfterStartTag(const char* at) {
  at = SkipTo(at + 1, kNameEnds);
  for (const char* from = at;; ++at) {
    at = SkipTo(at, kTagStops);
    if (*at != '"' && *at != '\'') return Past(at);
    if (!OpensValue(from, at)) continue;
    at = SkipTo(at + 1, *at == '"' ? kDoubleQuote : kSingleQuote);
    if (*at == '\0') return at;
    from = at + 1;
  }
}

// The position just past a document type declaration whose keyword ends at
// `at`: its first '>' outside square brackets.
const char* AfterDoctype(const char* at) {
  while (*at != '\0' && *at != '>') {
    if (*at++ != '[') continue;
    for (int depth = 1; depth > 0; ++at) {
      if (*at == '\0') return at;
      depth += (*at == '[') - (*at == ']');
    }
  }
  return Past(at);
}

bool StartsWith(const char* at, std::string_view prefix) {
  return std::strncmp(at, prefix.data(), prefix.size()) == 0;
}

// The position just past the markup starting "<!" at `at`.
const char* AfterDeclaration(const char* at) {
  if (StartsWith(at, "<!--")) return After(at + 4, "-->");
  if (StartsWith(at, "<![CDATA[")) return After(at + 9, "]]>");
  if (StartsWith(at, "<!DOCTYPE") && IsSpace(at[9])) return AfterDoctype(at + 10);
  return After(at + 2, ">");
}

// True when elements nest deeper than the readers allow. The parser and
// every reader of the tree descend recursively, so a file nested many
// thousand levels deep would exhaust the stack instead of failing.
bool NestsTooDeep(const char* text) {
  size_t depth = 0;
  for (const char* at = text;;) {
    at = std::strchr(at, '<');
    if (!at) return false;
    const char kind = at[1];
    if (kind == '!') {
      at = AfterDeclaration(at);
    } else if (kind == '?') {
      at = After(at + 2, "?>");
    } else if (kind == '/') {
      if (depth > 0) --depth;
      at = Past(SkipTo(at + 2, kTagEnd));
    } else {
      const char* end = AfterStartTag(at);
      const bool empty = end - at >= 2 && end[-1] == '>' && end[-2] == '/';
      if (!empty && ++depth > XmlParser::kMaxDepth) return true;
      at = end;
    }
  }
}

bool Parse(char* text, rapidxml::xml_document<>* document, int flags) {
  if (NestsTooDeep(text)) return false;
  // Parsing decodes the references in place, so they are looked at first.
  const bool mayHoldZero = MayHoldCharacterZero(text);
  try {
    if (flags == XmlParser::kKeepComments)
      document->parse<rapidxml::parse_comment_nodes>(text);
    else
      document->parse<rapidxml::parse_default>(text);
  } catch (const rapidxml::parse_error&) {
    return false;  // a malformed file is reported through the result alone
  }
  return !mayHoldZero || !HoldsCharacterZero(*document);
}

}  // namespace

bool XmlParser::LoadFile(FILE* stream, rapidxml::xml_document<>* document, int flags) {
  if (!stream || !document) return false;
  const long length = StreamLength(stream);
  if (length <= 0 || length > kMaxFileSize) return false;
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

bool XmlParser::LoadBuffer(char* text, rapidxml::xml_document<>* document, int flags) {
  return text && document && Parse(text, document, flags);
}

bool XmlParser::SaveFile(FILE* stream, rapidxml::xml_document<>* document, bool compact) {
  const std::string text = PrintXml(*document, compact);
  const size_t written = std::fwrite(text.data(), 1, text.size(), stream);
  std::fclose(stream);
  document->clear();
  return written == text.size();
}

bool XmlParser::SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact) {
  // The whole file is replaced in one step, so a failed or interrupted save
  // leaves the previous file as it was instead of a truncated one.
  const std::string text = PrintXml(*document, compact);
  document->clear();
  std::error_code error;
  if (Platform::ReplaceFileContent(WCSToUTF8(path), text, error)) return true;
  std::cout << error.message() << '\n';
  return false;
}

void XmlParser::SaveDeclaration(rapidxml::xml_document<>* document, bool standalone) {
  if (!document) return;
  auto* declaration = document->allocate_node(rapidxml::node_declaration);
  declaration->append_attribute(document->allocate_attribute("version", "1.0"));
  declaration->append_attribute(document->allocate_attribute("encoding", "utf-8"));
  declaration->append_attribute(document->allocate_attribute("standalone", standalone ? "yes" : "no"));
  document->append_node(declaration);
}
