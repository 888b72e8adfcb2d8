#pragma once
// A document as a small static web site: the chosen file is a two-frame
// page whose left frame lists the pages and whose right frame shows one
// page at a time, as a PNG picture with a clickable area over each shape
// hyperlink. Beside the chosen file, in the folder B.files (B the chosen
// name without its extension), stand "nav.htm" and for page N (from 1)
// "page_N.htm" and "page_N.png". The markup is built as TinyXML trees and
// printed indented, with TinyXML's escaping; names that XML cannot hold
// lose the characters it cannot hold.
#include <filesystem>
#include <string>

class DGDocument;
class TiXmlElement;

// True when every file was written; false for no document or the first
// file that could not be written (the files before it stay).
[[nodiscard]] bool ExportDocumentToHtml(const std::wstring& path, DGDocument* document);

// The frameset page at the path, its frames in the folder named.
[[nodiscard]] bool WriteHtmlFrameset(const std::filesystem::path& path, const std::string& folderName,
                                     const std::string& title);
// The navigation page: one link per page, in order.
[[nodiscard]] bool WriteHtmlNavPage(const std::filesystem::path& path, DGDocument& document);
// page_N.htm and page_N.png of the page at the 0-based index into the
// folder; false for an index outside the pages and when either file could
// not be written.
[[nodiscard]] bool WriteHtmlPage(int index, DGDocument& document, const std::filesystem::path& folder);
// Appends the head with its title and content type to an "html" element;
// nothing for another element.
void WriteHtmlHead(const std::string& title, TiXmlElement& html);
