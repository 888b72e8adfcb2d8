#pragma once
// The find-and-replace command over the texts of one page, apart from any
// window: every occurrence replaced as one undo step, named by the
// caller.
#include <string>

class DGDocument;
class DGPage;

namespace TextReplaceEdit {

// False, with nothing replaced and no step, for an empty text to find.
// Editing in place must have ended.
bool ReplaceAll(DGDocument& document, DGPage& page, const std::wstring& find, const std::wstring& replacement,
                const std::wstring& stepName);

}  // namespace TextReplaceEdit
