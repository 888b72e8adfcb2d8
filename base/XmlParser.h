#pragma once
// The one place where RapidXML trees are filled from files and printed back.
// A load reads the file into the document's own pool and parses it in place;
// a save prints the tree and then clears the document.
#include <cstddef>
#include <cstdio>
#include <string>

#include <rapidxml/rapidxml.hpp>

class XmlParser {
 public:
  // Flag value that keeps comment nodes; any other value parses with the
  // default flags (comments, declaration and processing instructions skipped).
  static constexpr int kKeepComments = 64;
  // Elements nested deeper than this fail a load: no document comes near
  // it, and the recursive readers of a tree must not run out of stack.
  static constexpr size_t kMaxDepth = 1024;
  // Files larger than this fail a load before anything is read: the whole
  // file is held in memory, and no document comes near the size.
  static constexpr long kMaxFileSize = 512L << 20;

  // On success the stream is closed; on failure it is left open for the
  // caller. A file that is not well formed fails, and so does one whose
  // text refers to the character 0 (&#0;), which no XML text may hold, and
  // one nested deeper than kMaxDepth or larger than kMaxFileSize.
  static bool LoadFile(FILE* stream, rapidxml::xml_document<>* document, int flags);
  static bool LoadFile(const std::wstring& path, rapidxml::xml_document<>* document, int flags);
  // Parses text, `size` characters followed by a zero byte, in place under
  // the same rules as a file; the text must outlive the document. As for
  // the parser, a zero byte within it ends the text.
  static bool LoadBuffer(char* text, size_t size, rapidxml::xml_document<>* document, int flags);

  // Always closes the stream; true when every printed character was written.
  static bool SaveFile(FILE* stream, rapidxml::xml_document<>* document, bool compact);
  // False (with the C library's error text on standard output) when the file
  // cannot be created.
  static bool SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact);

  // Appends <?xml version="1.0" encoding="utf-8" standalone="yes|no"?>.
  static void SaveDeclaration(rapidxml::xml_document<>* document, bool standalone);
};
