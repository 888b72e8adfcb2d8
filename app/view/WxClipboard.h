#pragma once
// The system clipboard over the toolkit's. The model's formats keep their
// numbers; each becomes a toolkit format at this boundary: text as the
// desktop's text (converted from and to the code page for the ANSI
// format), the packed bitmaps as the desktop's bitmap, the enhanced
// metafile as "image/emf", rich text as "text/rtf", and every other
// registered name (the drawing's own data among them) as a format of that
// name, which only programs that know it read.
#include <wx/dataobj.h>

#include <optional>

#include "platform/core/Clipboard.h"

class WxClipboard : public Platform::Clipboard {
 public:
  WxClipboard();

  unsigned RegisterFormat(const std::string& name) override;
  bool CanOpen() const override;
  bool IsAvailable(unsigned format) const override;
  std::optional<std::string> GetData(unsigned format) const override;
  bool SetContent(Content content) override;

  // The toolkit's format of a model format; none for a number that is
  // neither standard nor registered.
  static std::optional<wxDataFormat> ToolkitFormat(unsigned format);
};
