#pragma once
// The one place where RapidXML trees are filled from files and printed back.
// A load reads the file into the document's own pool and parses it in place;
// a save prints the tree and then clears the document.
#include <cstddef>
#include <cstdio>
#include <string>
#include <system_error>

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
  // The same, giving on failure the line from which on the text is not well
  // formed: counted from 1, in the text as the parser left it (a line break
  // right after an element's name is not counted); 0 when the file could
  // not be read or the failure has no place.
  static bool LoadFile(const std::wstring& path, rapidxml::xml_document<>* document, int flags, int& failedLine);
  // Parses text, `size` characters followed by a zero byte, in place under
  // the same rules as a file; the text must outlive the document. As for
  // the parser, a zero byte within it ends the text.
  static bool LoadBuffer(char* text, size_t size, rapidxml::xml_document<>* document, int flags);
  static bool LoadBuffer(char* text, size_t size, rapidxml::xml_document<>* document, int flags, int& failedLine);

  // Always closes the stream; true when every printed character was written.
  static bool SaveFile(FILE* stream, rapidxml::xml_document<>* document, bool compact);
  // False when the file cannot be written; error then says why. The file at
  // the path is replaced in one step, so a failed save leaves it as it was.
  static bool SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact,
                         std::error_code& error);
  // The same for a caller that needs no reason.
  static bool SaveToFile(const std::wstring& path, rapidxml::xml_document<>* document, bool compact);

  // Appends <?xml version="1.0" encoding="utf-8" standalone="yes|no"?>.
  static void SaveDeclaration(rapidxml::xml_document<>* document, bool standalone);
};
