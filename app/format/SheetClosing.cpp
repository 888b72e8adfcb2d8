/*
 * Binds a dialog's OK, close and Esc events to hiding or to the caller's callback.
 */
#include "app/format/SheetClosing.h"

#include <wx/dialog.h>

void HideSheetOnClose(wxDialog& sheet, std::function<void()> onOk) {
  sheet.Bind(
      wxEVT_BUTTON, [onOk = std::move(onOk)](wxCommandEvent&) { onOk(); }, wxID_OK);
  sheet.Bind(wxEVT_CLOSE_WINDOW, [&sheet](wxCloseEvent& event) {
    // Skipping passes a forced close on to the default handling.
    if (!event.CanVeto()) return event.Skip();
    sheet.Hide();
  });
  sheet.Bind(wxEVT_CHAR_HOOK, [&sheet](wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_ESCAPE) return event.Skip();
    sheet.Hide();
  });
}
