/*
 * Compares the dialog's path between rounds of events, within PumpEventsUntil's default limit of
 * five seconds, before choosing the button.
 */
#include "app/testing/FileDialogAnswer.h"

#include <wx/defs.h>
#include <wx/filedlg.h>

#include "app/testing/EventPump.h"

namespace QuilloGuiTest {

int ChooseFile(wxFileDialog& files, const wxString& path) {
  if (path.empty()) return wxID_CANCEL;
  files.SetPath(path);
  return PumpEventsUntil([&] { return files.GetPath() == path; }) ? wxID_OK : wxID_CANCEL;
}

}  // namespace QuilloGuiTest
