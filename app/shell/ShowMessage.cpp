#include "app/shell/ShowMessage.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

int ShowMessage(const std::wstring& text, long style) {
  wxWindow* owner = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quillo");
  return wxMessageBox(text, caption, style, owner);
}
