#include "base/XmlParser.h"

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
// declarations end at their first '>'.

// The position just past `end` at or after `at`; `last` when none.
const char* After(const char* at, const char* last, std::string_view end) {
  const std::string_view rest(at, static_cast<size_t>(last - at));
  const size_t found = rest.find(end);
  return found == std::string_view::npos ? last : at + found + end.size();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when the quote at `quote` opens a value: '=' and blanks before it.
bool OpensValue(const char* from, const char* quote) {
  while (quote != from && IsSpace(quote[-1])) --quote;
  return quote != from && quote[-1] == '=';
}

// The position just past the '>' that closes the start tag at `at`, its
// element name and attribute values skipped; `last` when none.
const char* AfterStartTag(const char* at, const char* last) {
  ++at;
  while (at != last && !IsSpace(*at) && *at != '/' && *at != '>' && *at != '?') ++at;
  for (const char* from = at; at != last; ++at) {
    if (*at == '>') return at + 1;
    if ((*at != '"' && *at != '\'') || !OpensValue(from, at)) continue;
    const char quote = *at++;
    while (at != last && *at != quote) ++at;
    if (at == last) break;
    from = at + 1;
  }
  return last;
}

// The position just past the first '>' at or after `at`; `last` when none.
// Closing tags are short, so a plain loop beats a library search here.
const char* AfterClosingTag(const char* at, const char* last) {
  while (at != last && *at != '>') ++at;
  return at == last ? last : at + 1;
}

// The position just past a document type declaration whose keyword ends at
// `at`: its first '>' outside square brackets; `last` when none.
const char* AfterDoctype(const char* at, const char* last) {
  while (at != last && *at != '>') {
    if (*at++ != '[') continue;
    for (int depth = 1; depth > 0; ++at) {
      if (at == last) return last;
      depth += (*at == '[') - (*at == ']');
    }
  }
  return at == last ? last : at + 1;
}

bool StartsWith(const char* at, const char* last, std::string_view prefix) {
  return static_cast<size_t>(last - at) >= prefix.size() && std::memcmp(at, prefix.data(), prefix.size()) == 0;
}

// The position just past the markup starting "<!" at `at`; `last` when none.
const char* AfterDeclaration(const char* at, const char* last) {
  if (StartsWith(at, last, "<!--")) return After(at + 4, last, "-->");
  if (StartsWith(at, last, "<![CDATA[")) return After(at + 9, last, "]]>");
  if (StartsWith(at, last, "<!DOCTYPE") && last - at > 9 && IsSpace(at[9])) return AfterDoctype(at + 10, last);
  return After(at + 2, last, ">");
}

// True when elements nest deeper than the readers allow. The parser and
// every reader of the tree descend recursively, so a file nested many
// thousand levels deep would exhaust the stack instead of failing.
bool NestsTooDeep(std::string_view text) {
  const char* const last = text.data() + text.size();
  size_t depth = 0;
  for (const char* at = text.data();;) {
    at = static_cast<const char*>(std::memchr(at, '<', static_cast<size_t>(last - at)));
    if (!at) return false;
    const char kind = at + 1 != last ? at[1] : '\0';
    if (kind == '!') {
      at = AfterDeclaration(at, last);
    } else if (kind == '?') {
      at = After(at + 2, last, "?>");
    } else if (kind == '/') {
      if (depth > 0) --depth;
      at = AfterClosingTag(at + 2, last);
    } else {
      const char* end = AfterStartTag(at, last);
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
