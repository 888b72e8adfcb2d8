#pragma once
// The Word export without a window: the writer given the options of the
// settings, its package folder zipped into the target, and the folder
// removed whatever happened.
#include <string>

class Config;
class DGDocument;

namespace WordDocumentExport {

// The writer's options as the settings hold them. A zoom of 0 or less
// gives a scale the writer refuses, so it keeps its own.
struct Options {
  float scale = 0.6f;
  bool asGroup = true;
  bool background = false;
  bool activePageOnly = false;
};
Options OptionsOf(const Config& settings);

// Writes the Word document to the target, which is replaced only by a
// complete package; false with the reason when it is not written.
[[nodiscard]] bool Export(DGDocument& document, const Options& options, const std::wstring& target,
                          std::string& reason);

}  // namespace WordDocumentExport
