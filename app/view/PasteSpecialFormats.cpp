/*
 * Lists the formats the clipboard holds now, testing the program's own format first and then a
 * fixed table whose order is the order of the result.
 */
#include "app/view/PasteSpecialFormats.h"

#include <array>
#include <utility>

#include "app/shell/CLanguageLibrary.h"
#include "base/StringConversions.h"
#include "model/document/ClipbdManager.h"
#include "platform/core/Clipboard.h"

namespace PasteSpecialFormats {

std::vector<Entry> Offered(Platform::Clipboard& clipboard) {
  using Platform::Clipboard;
  // Two of the formats are known by name and need a number from the clipboard before they can be
  // tested. A number of 0 is passed over without asking the clipboard.
  const unsigned own = clipboard.RegisterFormat(ClipbdManager::kPrivateFormat);
  // Each standard format with the language-library text that describes it.
  const std::array<std::pair<unsigned, unsigned>, 5> standard = {{
      {clipboard.RegisterFormat("Rich Text Format"), 61590},
      {Clipboard::kText, 61591},
      {Clipboard::kEnhancedMetafile, 61582},
      {Clipboard::kDib, 61583},
      {Clipboard::kBitmap, 61584},
  }};
  std::vector<Entry> entries;
  if (own != 0 && clipboard.IsAvailable(own)) entries.push_back({own, UTF8ToWCS(ClipbdManager::kPrivateFormat)});
  for (const auto& [format, description] : standard)
    if (format != 0 && clipboard.IsAvailable(format)) entries.push_back({format, LoadResString(description)});
  return entries;
}

}  // namespace PasteSpecialFormats
