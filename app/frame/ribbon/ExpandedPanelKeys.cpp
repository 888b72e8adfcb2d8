/*
 * Lends the main window's keyboard to an expanded ribbon panel. A press on the shrunk panel hooks
 * the keys of the opened window, and each key then closes the panel, runs a main-window command or
 * passes on.
 */
#include "app/frame/ribbon/ExpandedPanelKeys.h"

#include <wx/accel.h>
#include <wx/ribbon/panel.h>
#include <wx/toplevel.h>

namespace {

void OnExpandedPanelKey(wxKeyEvent& key, wxRibbonPanel& panel, wxWindow& mainWindow) {
  if (key.GetKeyCode() == WXK_ESCAPE && !key.HasAnyModifiers()) {
    panel.HideExpanded();
    return;
  }
  const wxAcceleratorTable* shortcuts = mainWindow.GetAcceleratorTable();
  const int command = shortcuts && shortcuts->IsOk() ? shortcuts->GetCommand(key) : -1;
  // Skipping lets a key that is no shortcut go on to the focused control, so typing still works.
  if (command == -1) return key.Skip();
  wxCommandEvent run(wxEVT_MENU, command);
  run.SetEventObject(&mainWindow);
  mainWindow.ProcessWindowEvent(run);
}

}  // namespace

void WatchExpandedPanelKeys(wxRibbonPanel& panel, wxWindow& mainWindow) {
  // The toolkit opens the window on the press; its keys are watched once
  // the press is done.
  panel.Bind(wxEVT_LEFT_DOWN, [&panel, &mainWindow](wxMouseEvent& press) {
    press.Skip();
    panel.CallAfter([&panel, &mainWindow] {
      wxRibbonPanel* expanded = panel.GetExpandedPanel();
      // A press need not have opened anything.
      if (!expanded) return;
      wxGetTopLevelParent(expanded)->Bind(
          wxEVT_CHAR_HOOK, [&panel, &mainWindow](wxKeyEvent& key) { OnExpandedPanelKey(key, panel, mainWindow); });
    });
  });
}
