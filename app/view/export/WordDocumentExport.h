#pragma once
// The Word export without a window: the writer given the options of the
// settings, its package folder zipped into the target, and the folder
// removed whatever happened.
#include <string>
#include <vector>

#include "app/view/export/OfficePackageExport.h"

class Config;
class DGDocument;
struct mmOutlineParagraph;

namespace WordDocumentExport {

using Options = OfficePackageExport::Options;
// The options of the settings, with the zoom of this package.
Options OptionsOf(const Config& settings);

// Writes the Word document to the target, which is replaced only by a
// complete package; false with the reason when it is not written.
[[nodiscard]] bool Export(DGDocument& document, const Options& options, const std::wstring& target,
                          std::string& reason);
// Writes the outline of the document's mind maps as a Word document of
// headings to the target, in the same way.
[[nodiscard]] bool ExportOutline(DGDocument& document, const std::vector<mmOutlineParagraph>& paragraphs,
                                 const std::wstring& target, std::string& reason);

}  // namespace WordDocumentExport
