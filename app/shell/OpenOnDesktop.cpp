#include "app/shell/OpenOnDesktop.h"

#include <wx/msgdlg.h>

#include <system_error>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/ShowMessage.h"
#include "platform/core/DesktopOpen.h"
#include "platform/core/Utf.h"

void OpenOnDesktop(const std::string& target) {
  std::error_code error;
  if (Platform::OpenWithDesktop(target, error)) return;
  ShowMessage(
      FormatResString(ResourceIds::kOpenFailed, {Platform::Utf8ToWide(target), Platform::Utf8ToWide(error.message())}),
      wxOK | wxICON_WARNING);
}
