#include "app/shell/OpenOnDesktop.h"

#include <wx/msgdlg.h>

#include <system_error>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"
#include "platform/core/DesktopOpen.h"
#include "platform/core/Utf.h"

void OpenOnDesktop(const std::string& target) {
  std::error_code error;
  if (Platform::OpenWithDesktop(target, error)) return;
  // Without the desktop's opener the system would only say "No such file
  // or directory", as if the target were missing: name what is missing.
  const std::wstring reason = error == std::errc::no_such_file_or_directory
                                  ? LoadResString(TextIds::Shell::kNoDesktopOpener)
                                  : Platform::Utf8ToWide(error.message());
  ShowMessage(FormatResString(TextIds::Shell::kOpenFailed, {Platform::Utf8ToWide(target), reason}),
              wxOK | wxICON_WARNING);
}
